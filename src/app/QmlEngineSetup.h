#pragma once

class QQmlEngine;

namespace vantorel {

class IconStorage;

// What every QML engine of the app needs before it loads a view: the record icons from
// `icons`, and no way to the network.
void setUpQmlEngine(QQmlEngine &engine, const IconStorage &icons);

} // namespace vantorel

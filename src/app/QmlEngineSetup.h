#pragma once

class QQmlEngine;

namespace vantorel {

class IconStorage;

// What every QML engine of the app needs before it loads a view: the record icons from
// `icons`, no way to the network, and password fields that keep their text from screen readers.
void setUpQmlEngine(QQmlEngine &engine, const IconStorage &icons);

} // namespace vantorel

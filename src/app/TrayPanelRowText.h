#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// The key line of a panel row. Unlike the main window, the panel asks whether a key is
// stored at all: a key of spaces is shown (as bullets) and can be copied.
class TrayPanelRowText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TrayPanelRowText(QObject *parent = nullptr);

    Q_INVOKABLE static bool hasStoredKey(const QString &licenseKey) { return !licenseKey.isEmpty(); }
    // "No key saved", the key itself while revealed, or sixteen bullets.
    Q_INVOKABLE static QString keyLine(const QString &licenseKey, bool isRevealed);
};

} // namespace vantorel

#pragma once

#include <QObject>

namespace vantorel {

// One Vantorel per user session: the first process owns a name on the session bus; a
// later launch asks it to show its main window and then exits. Two processes would each
// cache the vault and overwrite each other's changes.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.vantorel.Vantorel")

public:
    static inline const QString serviceName = QStringLiteral("app.vantorel.Vantorel");
    static inline const QString objectPath = QStringLiteral("/app/vantorel/Vantorel");

    explicit SingleInstance(QObject *parent = nullptr);

    // True when this process is the one instance (or no session bus lets us tell).
    bool claim();
    // Asks the running instance to show its main window.
    static bool activateRunningInstance();

public slots:
    Q_SCRIPTABLE void Activate();

signals:
    void activationRequested();
};

} // namespace vantorel

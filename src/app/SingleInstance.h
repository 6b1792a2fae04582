#pragma once

#include <QObject>

namespace vantorel {

// One Vantorel per user session: the first process owns a name on the session bus; a later
// launch asks it to show its main window and then exits. Two processes would each cache the
// vault and overwrite each other's changes. Without a session bus every launch runs alone.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.vantorel.Vantorel")

public:
    static inline const QString serviceName = QStringLiteral("app.vantorel.Vantorel");
    static inline const QString objectPath = QStringLiteral("/app/vantorel/Vantorel");
    // How long a later launch waits for the running instance to answer.
    static constexpr int answerTimeoutSeconds = 2;

    enum class Claim {
        Owned,        // this process is the instance, or no session bus lets us tell
        HandedOver,   // the running instance shows its main window
        NotAnswering, // the running instance holds the name but did not answer in time
    };

    explicit SingleInstance(QObject *parent = nullptr);

    // Claims the name, or else asks its owner to show its main window; an owner that leaves
    // without answering leaves the name to this process.
    Claim claim();

public slots:
    Q_SCRIPTABLE void Activate();

signals:
    void activationRequested();
};

} // namespace vantorel

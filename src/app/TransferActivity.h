#pragma once

#include "platform/BackgroundRunner.h"
#include "services/AuthenticationManager.h"
#include "vault/LicenseStore.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

namespace vantorel {

// What the vault's transfers are busy with, shared by every one of them: one step at a time,
// its slow work (a backup's key takes a second to derive) on a runner of its own so the
// window stays responsive, every step needing the vault unlocked and dropped when it locks.
class TransferActivity : public QObject {
    Q_OBJECT

public:
    TransferActivity(AuthenticationManager &authentication, BackgroundRunner &runner, QObject *parent = nullptr);

    bool isBusy() const { return !m_busyText.isEmpty(); }
    QString busyText() const { return m_busyText; }
    bool isUnlocked() const { return m_authentication.isUnlocked(); }
    // Whether a step may begin: the vault unlocked and no other step running.
    bool canBegin() const { return isUnlocked() && !isBusy(); }
    // Changes each time the vault locks: a callback holding an older one is too late.
    std::uint64_t generation() const { return m_generation; }

    // Runs work on the runner and done on the GUI thread, unless the vault locked meanwhile.
    void run(const QString &busyText, std::function<void()> work, std::function<void()> done);
    // Forgets what every step waits with, then asks the owner's authentication; granted runs
    // when allowed, unless the vault locked meanwhile.
    void authorize(const QString &reason, std::function<void()> granted);
    // Forgets a CSV waiting for its columns, an opened backup and an unused authorization.
    void cancel();
    void finish(const QString &title, const QString &message);
    // The store's outcome of a change: the message on success, else the store's error, told
    // here, where the user asked; the main window need not tell it again.
    void finishChange(LicenseStore &store, const QString &title, bool stored, const QString &message);

signals:
    void busyChanged();
    // Every step lets go of what it was waiting with.
    void cancelled();
    // A step ended: what the user reads about it.
    void finished(const QString &title, const QString &message);
    // The vault locked: every dialog of a transfer closes.
    void dropped();

private:
    void setBusyText(const QString &text);
    void drop();

    AuthenticationManager &m_authentication;
    BackgroundRunner &m_runner;
    std::uint64_t m_generation = 0;
    QString m_busyText;
};

} // namespace vantorel

#pragma once

#include "platform/OwnerAuthenticator.h"
#include "platform/Scheduler.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vantorel {

class AppSettings;
class SecureClipboard;

// The gate in front of the vault: unlocks through owner authentication, locks after the
// idle delay since the last recorded activity, on request and on system events (each lock
// also clears the clipboard), and decides whether a key may be shown in clear.
class AuthenticationManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isUnlocked READ isUnlocked NOTIFY isUnlockedChanged)
    Q_PROPERTY(bool isAuthenticating READ isAuthenticating NOTIFY isAuthenticatingChanged)
    Q_PROPERTY(bool hasAttemptedAuthentication READ hasAttemptedAuthentication NOTIFY hasAttemptedAuthenticationChanged)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged)
    Q_PROPERTY(bool hasErrorMessage READ hasErrorMessage NOTIFY errorMessageChanged)

public:
    static QString cancelTitle() { return tr("Keep Locked"); }
    static QString unlockReason() { return tr("Unlock your saved license keys"); }
    static QString revealReason() { return tr("Reveal this license key"); }
    static QString exportReason() { return tr("Export your license keys"); }
    static QString backupReason() { return tr("Back up your license keys"); }
    static QString unavailableMessage() { return tr("Authentication with your login password is unavailable."); }

    // In demo mode the vault starts unlocked and no prompt is ever needed to see it.
    AuthenticationManager(AppSettings &settings, OwnerAuthenticator &authenticator, Scheduler &scheduler,
                          SecureClipboard &clipboard, bool isDemoMode, QObject *parent = nullptr);
    ~AuthenticationManager() override;

    bool isUnlocked() const { return m_isUnlocked; }
    bool isAuthenticating() const { return m_isAuthenticating; }
    bool hasAttemptedAuthentication() const { return m_hasAttemptedAuthentication; }
    std::optional<QString> errorMessage() const { return m_errorMessage; }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    bool hasErrorMessage() const { return m_errorMessage.has_value(); }

    // Starts the unlock prompt unless unlocked or already prompting.
    Q_INVOKABLE void authenticate();
    // The prompt opens by itself only once after launch.
    Q_INVOKABLE void authenticateIfNeeded();
    Q_INVOKABLE void lock();
    // Recorded activity: restarts the countdown while unlocked.
    Q_INVOKABLE void resetAutoLockTimer();
    // Answers on the GUI thread whether a key may be shown now; at once when no
    // authentication is asked for revealing.
    void authorizeReveal(std::function<void(bool)> completion);
    // Asks the owner's authentication for the reason whatever the settings say (keys leave
    // the vault), and answers on the GUI thread whether it was given.
    void authorizeOwner(const QString &reason, std::function<void(bool)> completion);

signals:
    void isUnlockedChanged();
    void isAuthenticatingChanged();
    // The unlock prompt is gone: answered, refused, cancelled or ended by a lock.
    void unlockPromptEnded(bool unlocked);
    void hasAttemptedAuthenticationChanged();
    void errorMessageChanged();

private:
    void scheduleAutoLock();
    void handleUnlockReply(quint64 prompt, const AuthenticationReply &reply);
    void disposeLater(std::unique_ptr<AuthenticationContext> context);
    void handleOwnerReply(AuthenticationContext *context, bool success, const std::function<void(bool)> &completion);
    void setUnlocked(bool unlocked);
    void setAuthenticating(bool authenticating);
    void setHasAttemptedAuthentication();
    void setErrorMessage(std::optional<QString> message);

    AppSettings &m_settings;
    OwnerAuthenticator &m_authenticator;
    Scheduler &m_scheduler;
    SecureClipboard &m_clipboard;

    bool m_isUnlocked = false;
    bool m_isAuthenticating = false;
    bool m_hasAttemptedAuthentication = false;
    std::optional<QString> m_errorMessage;
    std::unique_ptr<AuthenticationContext> m_context;
    quint64 m_promptSerial = 0; // which prompt m_context is
    std::vector<std::unique_ptr<AuthenticationContext>> m_ownerContexts;
    std::vector<std::unique_ptr<AuthenticationContext>> m_finishedContexts;
    std::shared_ptr<ScheduledTask> m_autoLockTask;
};

} // namespace vantorel

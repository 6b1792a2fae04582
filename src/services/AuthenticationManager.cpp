/*
 * Tracks whether the vault is unlocked and drives the platform authenticator. authenticate() opens
 * one unlock prompt held in m_context; its reply is passed to the GUI thread, sets the state and
 * starts the auto-lock countdown. lock() cancels the countdown, invalidates the unlock prompt and
 * any owner prompts, and clears the clipboard. authorizeOwner() runs separate prompts kept in
 * m_ownerContexts, each removed when it answers. Finished contexts are parked in
 * m_finishedContexts and freed on a later event-loop turn rather than inside their own reply.
 */
#include "AuthenticationManager.h"

#include "AppSettings.h"
#include "SecureClipboard.h"

#include "platform/LogCategories.h"

#include <QCoreApplication>
#include <QPointer>

namespace vantorel {

namespace {

// Replies may arrive on any thread; they are handed to the GUI thread, holding only a weak
// reference to the manager, and dropped if it is gone.
template <typename Handler>
void onGuiThread(QPointer<AuthenticationManager> manager, Handler handler)
{
    // Posting to the application object with a queued connection runs the handler on a later loop
    // turn, even when the reply already came on the GUI thread.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [manager, handler = std::move(handler)] {
            if (manager)
                handler(manager.data());
        },
        Qt::QueuedConnection);
}

} // namespace

AuthenticationManager::AuthenticationManager(AppSettings &settings, OwnerAuthenticator &authenticator,
                                             Scheduler &scheduler, SecureClipboard &clipboard, bool isDemoMode,
                                             QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_authenticator(authenticator)
    , m_scheduler(scheduler)
    , m_clipboard(clipboard)
{
    // Marking an attempt as made keeps authenticateIfNeeded() from ever opening a prompt in demo
    // mode.
    if (isDemoMode) {
        m_isUnlocked = true;
        m_hasAttemptedAuthentication = true;
    }
    // A new delay takes effect at once, measured from the change.
    connect(&m_settings, &AppSettings::autoLockSecondsChanged, this, &AuthenticationManager::resetAutoLockTimer);
}

AuthenticationManager::~AuthenticationManager()
{
    // Every live context is invalidated; queued handlers that are still pending see the weak
    // pointer go null and do nothing.
    if (m_autoLockTask)
        m_autoLockTask->cancel();
    if (m_context)
        m_context->invalidate();
    for (auto &context : m_ownerContexts)
        context->invalidate();
}

void AuthenticationManager::authenticate()
{
    if (m_isUnlocked || m_isAuthenticating)
        return;

    auto context = m_authenticator.createContext();
    context->setCancelTitle(cancelTitle());
    const AuthenticationAvailability availability = context->canEvaluate();
    // The context is dropped at once, but the attempt still counts, and the platform's reason, or
    // the generic message, is shown.
    if (!availability.canEvaluate) {
        setHasAttemptedAuthentication();
        setErrorMessage(availability.error.value_or(unavailableMessage()));
        return;
    }

    m_context = std::move(context);
    // Each prompt gets a new serial so a reply can be matched to its prompt: if lock() ends prompt
    // 3 and a new one starts as 4, a late reply for 3 is ignored.
    const quint64 prompt = ++m_promptSerial;
    setAuthenticating(true);
    setHasAttemptedAuthentication();
    setErrorMessage(std::nullopt);
    QPointer<AuthenticationManager> self(this);
    m_context->evaluate(unlockReason(), [self, prompt](AuthenticationReply reply) {
        onGuiThread(self, [prompt, reply](AuthenticationManager *manager) { manager->handleUnlockReply(prompt, reply); });
    });
}

void AuthenticationManager::handleUnlockReply(quint64 prompt, const AuthenticationReply &reply)
{
    // A prompt that lock() ended never unlocks anything.
    if (!m_context || prompt != m_promptSerial)
        return;
    qCDebug(logAuth).noquote() << (reply.success ? QStringLiteral("unlocked")
                                                 : QStringLiteral("not unlocked: ") + reply.error.value_or(QStringLiteral("cancelled")));
    // State is set first and the signal is emitted last, so listeners of unlockPromptEnded see the
    // final state.
    setAuthenticating(false);
    setUnlocked(reply.success);
    setErrorMessage(reply.success ? std::nullopt : reply.error);
    // Moving out leaves m_context empty, so any further reply for this prompt fails the check
    // above.
    disposeLater(std::move(m_context));
    if (reply.success)
        scheduleAutoLock();
    emit unlockPromptEnded(reply.success);
}

// A context may still be inside its own reply machinery when we are done with it: it is
// kept until the next turn of the loop (or until the manager goes).
void AuthenticationManager::disposeLater(std::unique_ptr<AuthenticationContext> context)
{
    // Each call posts its own clear; the first one to run frees every parked context, including
    // those parked since it was posted.
    m_finishedContexts.push_back(std::move(context));
    QPointer<AuthenticationManager> self(this);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self] {
            if (self)
                self->m_finishedContexts.clear();
        },
        Qt::QueuedConnection);
}

void AuthenticationManager::authenticateIfNeeded()
{
    if (!m_hasAttemptedAuthentication)
        authenticate();
}

void AuthenticationManager::lock()
{
    // The countdown is dropped so that it does not fire after a manual lock.
    if (m_autoLockTask) {
        m_autoLockTask->cancel();
        m_autoLockTask.reset();
    }
    // Recorded before m_context is moved out: only a lock that ends an unlock prompt announces
    // unlockPromptEnded.
    const bool endsPrompt = bool(m_context);
    if (m_context) {
        m_context->invalidate();
        // A late reply for this prompt is rejected in handleUnlockReply, because m_context is now
        // empty.
        disposeLater(std::move(m_context));
    }
    // A reveal prompt still on screen has nothing left to reveal.
    for (auto &context : m_ownerContexts)
        context->invalidate();
    setAuthenticating(false);
    setUnlocked(false);
    setErrorMessage(std::nullopt);
    // The clipboard is cleared on every lock, manual or from the countdown.
    m_clipboard.clear();
    if (endsPrompt)
        emit unlockPromptEnded(false);
}

void AuthenticationManager::resetAutoLockTimer()
{
    // While locked there is no countdown to restart, so recorded activity does nothing.
    if (m_isUnlocked)
        scheduleAutoLock();
}

void AuthenticationManager::scheduleAutoLock()
{
    if (m_autoLockTask) {
        m_autoLockTask->cancel();
        m_autoLockTask.reset();
    }
    const double seconds = m_settings.autoLockSeconds();
    // Written as !(seconds > 0) so that zero, negative values and NaN all mean never lock
    // automatically.
    if (!(seconds > 0))
        return;
    QPointer<AuthenticationManager> self(this);
    // The weak pointer makes a task that fires after the manager is gone do nothing.
    m_autoLockTask = m_scheduler.schedule(seconds, [self] {
        if (self)
            self->lock();
    });
}

void AuthenticationManager::authorizeReveal(std::function<void(bool)> completion)
{
    // Without the reveal setting, the answer is yes, given synchronously, and the request counts
    // as activity.
    if (!m_settings.authenticateToReveal()) {
        resetAutoLockTimer();
        completion(true);
        return;
    }
    authorizeOwner(revealReason(), std::move(completion));
}

void AuthenticationManager::authorizeOwner(const QString &reason, std::function<void(bool)> completion)
{
    // Unlike authenticate(), this does not check the unlocked state or a running prompt, so
    // several owner prompts can be open at once.
    auto context = m_authenticator.createContext();
    const AuthenticationAvailability availability = context->canEvaluate();
    if (!availability.canEvaluate) {
        setErrorMessage(availability.error.value_or(unavailableMessage()));
        completion(false);
        return;
    }
    // The raw pointer identifies this prompt in its reply, since ownership moves into the vector
    // on the next line.
    AuthenticationContext *started = context.get();
    m_ownerContexts.push_back(std::move(context));
    QPointer<AuthenticationManager> self(this);
    started->evaluate(reason, [self, started, completion = std::move(completion)](AuthenticationReply reply) {
        onGuiThread(self, [started, completion, success = reply.success](AuthenticationManager *manager) {
            manager->handleOwnerReply(started, success, completion);
        });
    });
}

void AuthenticationManager::handleOwnerReply(AuthenticationContext *context, bool success,
                                              const std::function<void(bool)> &completion)
{
    // The context is found by address; if it is not listed, nothing is disposed and the completion
    // still runs.
    for (auto it = m_ownerContexts.begin(); it != m_ownerContexts.end(); ++it) {
        if (it->get() == context) {
            disposeLater(std::move(*it));
            m_ownerContexts.erase(it);
            break;
        }
    }
    qCDebug(logAuth) << "owner" << (success ? "authorized" : "not authorized");
    // A granted owner prompt counts as activity while unlocked; while locked it starts no
    // countdown.
    if (success && m_isUnlocked)
        scheduleAutoLock();
    completion(success);
}

void AuthenticationManager::setUnlocked(bool unlocked)
{
    // These setters emit even when the value does not change.
    m_isUnlocked = unlocked;
    emit isUnlockedChanged();
}

void AuthenticationManager::setAuthenticating(bool authenticating)
{
    m_isAuthenticating = authenticating;
    emit isAuthenticatingChanged();
}

void AuthenticationManager::setHasAttemptedAuthentication()
{
    m_hasAttemptedAuthentication = true;
    emit hasAttemptedAuthenticationChanged();
}

void AuthenticationManager::setErrorMessage(std::optional<QString> message)
{
    m_errorMessage = std::move(message);
    emit errorMessageChanged();
}

} // namespace vantorel

/*
 * Coordinates transfer steps. A non-empty busy text marks a step as running. The generation
 * counter, raised on each lock, makes queued callbacks stale. cancel tells every step to let go of
 * pending state, and finish logs the outcome and emits it for the user.
 */
#include "TransferActivity.h"

#include "platform/LogCategories.h"

#include <QPointer>

namespace vantorel {

TransferActivity::TransferActivity(AuthenticationManager &authentication, BackgroundRunner &runner, QObject *parent)
    : QObject(parent), m_authentication(authentication), m_runner(runner)
{
    // Any move to locked drops the current step; unlocking does nothing here.
    connect(&m_authentication, &AuthenticationManager::isUnlockedChanged, this, [this] {
        if (!m_authentication.isUnlocked())
            drop();
    });
}

void TransferActivity::run(const QString &busyText, std::function<void()> work, std::function<void()> done)
{
    setBusyText(busyText);
    QPointer<TransferActivity> self(this);
    // Example: work posted at generation 3 finishes after a lock raised it to 4, so done never
    // runs and drop has already cleared the busy text.
    m_runner.post(std::move(work), [self, generation = m_generation, done = std::move(done)] {
        if (!self || self->m_generation != generation)
            return;
        self->setBusyText(QString());
        done();
    });
}

void TransferActivity::authorize(const QString &reason, std::function<void()> granted)
{
    // Refused silently while a step runs or the vault is locked.
    if (!canBegin())
        return;
    cancel();
    QPointer<TransferActivity> self(this);
    m_authentication.authorizeOwner(reason, [self, generation = m_generation, granted = std::move(granted)](bool allowed) {
        // Answers that come after a lock, after this object is destroyed, or while the vault is
        // locked are dropped.
        if (!self || self->m_generation != generation || !self->isUnlocked())
            return;
        if (!allowed) {
            // A cancelled prompt says nothing; one that could not be shown says why.
            if (const auto message = self->m_authentication.errorMessage())
                self->finish(QStringLiteral("Vantorel"), *message);
            return;
        }
        granted();
    });
}

void TransferActivity::cancel()
{
    emit cancelled();
}

void TransferActivity::finish(const QString &title, const QString &message)
{
    qCDebug(logTransfer).noquote() << title + QStringLiteral(": ") + message;
    emit finished(title, message);
}

void TransferActivity::finishChange(LicenseStore &store, const QString &title, bool stored, const QString &message)
{
    if (stored)
        return finish(title, message);
    // Empty when the store has no message; dismissing it leaves the error told only here, e.g. as
    // "Restore Failed".
    const QString reason = store.errorMessage().value_or(QString());
    store.dismissErrorMessage();
    finish(title + QStringLiteral(" Failed"), reason);
}

void TransferActivity::setBusyText(const QString &text)
{
    if (m_busyText == text)
        return;
    m_busyText = text;
    emit busyChanged();
}

void TransferActivity::drop()
{
    // The generation rises before cancelled and dropped go out, so every callback still queued
    // finds itself stale.
    ++m_generation;
    cancel();
    setBusyText(QString());
    emit dropped();
}

} // namespace vantorel

/*
 * Holds one authentication question and its reply callback for the QML dialog. ask() stores them;
 * submitFrom(), submit() and cancel() answer through finish(), which takes the callback out before
 * calling it and wipes the answer afterwards. A submitted answer keeps the dialog shown as
 * checking under its conversation id until the next ask(), conversationEnded() or close().
 */
#include "QmlAuthenticationPrompt.h"

#include "platform/SecretWipe.h"

#include <QMetaObject>
#include <QVariant>


namespace vantorel {

QmlAuthenticationPrompt::QmlAuthenticationPrompt(QObject *parent) : QObject(parent) {}

void QmlAuthenticationPrompt::ask(const AuthenticationQuestion &question,
                                  std::function<void(std::optional<QString>)> answer)
{
    // A question that replaces an open one cancels the open one.
    if (m_answer)
        finish(std::nullopt);
    // Cancelled while its last answer was checked: the retry is refused unseen.
    if (question.conversationId != 0 && question.conversationId == m_cancelledConversation) {
        // The refusal goes straight back to the caller; no state changes and nothing is shown.
        answer(std::nullopt);
        return;
    }
    m_question = question;
    m_answer = std::move(answer);
    // A new question ends any checking state, so the dialog is open again for the retry.
    m_checkingConversation = 0;
    emit changed();
}

void QmlAuthenticationPrompt::close()
{
    if (!m_answer && !m_checkingConversation)
        return;
    m_answer = nullptr;
    m_checkingConversation = 0;
    m_question = {};
    emit changed();
}

void QmlAuthenticationPrompt::conversationEnded(quint64 conversationId)
{
    // Only the conversation being checked, and only while no new question is open, hides the
    // dialog; id 0 never matches.
    if (conversationId == 0 || conversationId != m_checkingConversation || m_answer)
        return;
    m_checkingConversation = 0;
    m_question = {};
    emit changed();
}

QString QmlAuthenticationPrompt::cancelTitle() const
{
    return m_question.cancelTitle.isEmpty() ? tr("Cancel") : m_question.cancelTitle;
}

QString QmlAuthenticationPrompt::fieldLabel() const
{
    return fieldLabel(m_question.prompt, m_question.account);
}

QString QmlAuthenticationPrompt::fieldLabel(const QString &prompt, const QString &account)
{
    QString label = prompt.trimmed();
    if (label.endsWith(QLatin1Char(':')))
        label.chop(1);
    label = label.trimmed();
    // For example, "password: " trims to "password", matches case-insensitively, and with account
    // alice becomes "Password for alice".
    if (label.isEmpty() || label.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0)
        return account.isEmpty() ? tr("Password") : tr("Password for %1").arg(account);
    return label;
}

void QmlAuthenticationPrompt::submitFrom(QObject *field)
{
    QString text;
    if (field) {
        text = field->property("text").toString();
        // Clearing drops the field's own reference, so ours is the last one to wipe.
        QMetaObject::invokeMethod(field, "clear");
    }
    submit(std::move(text));
}

void QmlAuthenticationPrompt::submit(QString text)
{
    if (!m_answer) {
        wipeSecret(text);
        return;
    }
    // Stay on screen while the answer is checked, until the attempt asks again or ends.
    m_checkingConversation = m_question.conversationId;
    // finish() receives its own copy and wipes it; the local copy is wiped after.
    finish(text);
    wipeSecret(text);
}

void QmlAuthenticationPrompt::cancel()
{
    // Cancelling during checking remembers that conversation, so ask() refuses its retry.
    if (!m_answer)
        m_cancelledConversation = std::exchange(m_checkingConversation, 0);
    m_checkingConversation = 0;
    finish(std::nullopt);
}

void QmlAuthenticationPrompt::finish(std::optional<QString> answer)
{
    // The callback is moved out before it is called, so a callback that calls ask() again keeps
    // its new one.
    auto reply = std::move(m_answer);
    m_answer = nullptr;
    // While checking, the question stays so the dialog can keep showing it.
    if (!isChecking())
        m_question = {};
    emit changed();
    if (reply)
        reply(answer);
    if (answer)
        wipeSecret(*answer);
}

} // namespace vantorel

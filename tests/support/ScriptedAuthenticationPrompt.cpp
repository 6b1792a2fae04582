/*
 * Plays a test's queue of steps against each question: answerWith, cancelNext and stayOpen append
 * steps, and ask takes the first one and schedules its answer on the event loop. A serial counter,
 * bumped by ask, close and answerOpenQuestion, lets a queued answer tell whether its question is
 * still the open one.
 */
#include "support/ScriptedAuthenticationPrompt.h"

#include <QMetaObject>

namespace vantorel::fakes {

void ScriptedAuthenticationPrompt::answerWith(const QString &text)
{
    m_script.append({Step::Kind::Answer, text});
}

void ScriptedAuthenticationPrompt::cancelNext()
{
    m_script.append({Step::Kind::Cancel, {}});
}

void ScriptedAuthenticationPrompt::stayOpen()
{
    m_script.append({Step::Kind::StayOpen, {}});
}

void ScriptedAuthenticationPrompt::ask(const AuthenticationQuestion &question,
                                       std::function<void(std::optional<QString> answer)> answer)
{
    m_questions.append(question);
    m_openAnswer = std::move(answer);
    const std::uint64_t serial = ++m_openSerial;
    // An empty script leaves the question open, just as a stayOpen step would.
    const Step step = m_script.isEmpty() ? Step{Step::Kind::StayOpen, {}} : m_script.takeFirst();
    if (step.kind != Step::Kind::StayOpen) {
        const std::optional<QString> scripted =
            step.kind == Step::Kind::Answer ? std::optional<QString>(step.text) : std::nullopt;
        // A close() before this runs takes the question away unanswered, as with a real dialog.
        QMetaObject::invokeMethod(this, [this, serial, scripted] {
            if (serial == m_openSerial)
                answerOpenQuestion(scripted);
        }, Qt::QueuedConnection);
    }
    emit asked();
}

void ScriptedAuthenticationPrompt::close()
{
    ++m_closeCount;
    ++m_openSerial;
    m_openAnswer = nullptr;
    emit closed();
}

void ScriptedAuthenticationPrompt::answerOpenQuestion(std::optional<QString> answer)
{
    if (!m_openAnswer)
        return;
    // Bumping the serial first turns any queued answer for this question into a no-op, and the
    // callback is taken out before it runs so it may call ask again.
    ++m_openSerial;
    auto callback = std::exchange(m_openAnswer, nullptr);
    callback(std::move(answer));
}

} // namespace vantorel::fakes

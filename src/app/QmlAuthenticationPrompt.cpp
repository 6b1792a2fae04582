#include "QmlAuthenticationPrompt.h"

namespace vantorel {

namespace {

void wipe(QString &text)
{
    text.detach();
    std::fill(text.begin(), text.end(), QChar(u'\0'));
    text.clear();
}

} // namespace

QmlAuthenticationPrompt::QmlAuthenticationPrompt(QObject *parent) : QObject(parent) {}

void QmlAuthenticationPrompt::ask(const AuthenticationQuestion &question,
                                  std::function<void(std::optional<QString>)> answer)
{
    // A question that replaces an open one cancels the open one.
    if (m_answer)
        finish(std::nullopt);
    m_question = question;
    m_answer = std::move(answer);
    emit changed();
}

void QmlAuthenticationPrompt::close()
{
    if (!m_answer)
        return;
    m_answer = nullptr;
    m_question = {};
    emit changed();
}

void QmlAuthenticationPrompt::submit(QString text)
{
    if (!m_answer) {
        wipe(text);
        return;
    }
    finish(text);
    wipe(text);
}

void QmlAuthenticationPrompt::cancel()
{
    finish(std::nullopt);
}

void QmlAuthenticationPrompt::finish(std::optional<QString> answer)
{
    auto reply = std::move(m_answer);
    m_answer = nullptr;
    m_question = {};
    emit changed();
    if (reply)
        reply(answer);
    if (answer)
        wipe(*answer);
}

} // namespace vantorel

#pragma once

#include "platform/AuthenticationPrompt.h"

#include <QList>
#include <QObject>

#include <cstdint>

namespace vantorel::fakes {

// A dialog that plays a script: each question takes the next step, and a question stays open
// once the script has run out. Like a real dialog, it answers later on the GUI thread.
class ScriptedAuthenticationPrompt final : public QObject, public AuthenticationPrompt {
    Q_OBJECT

public:
    void answerWith(const QString &text);
    void cancelNext();
    void stayOpen();

    void ask(const AuthenticationQuestion &question,
             std::function<void(std::optional<QString> answer)> answer) override;
    void close() override;

    // Answers the question on screen as a user would; nothing happens when none is open.
    void answerOpenQuestion(std::optional<QString> answer);

    bool isOpen() const { return bool(m_openAnswer); }
    const QList<AuthenticationQuestion> &questions() const { return m_questions; }
    int closeCount() const { return m_closeCount; }

signals:
    void asked();
    void closed();

private:
    struct Step {
        enum class Kind { Answer, Cancel, StayOpen } kind;
        QString text;
    };

    QList<Step> m_script;
    QList<AuthenticationQuestion> m_questions;
    std::function<void(std::optional<QString>)> m_openAnswer;
    std::uint64_t m_openSerial = 0;
    int m_closeCount = 0;
};

} // namespace vantorel::fakes

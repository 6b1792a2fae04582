#pragma once

#include "platform/AuthenticationPrompt.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// The authentication dialog's state for QML: the dialog shows while isOpen and answers
// with submit() or cancel(). Typed text is wiped once it is handed on.
class QmlAuthenticationPrompt : public QObject, public AuthenticationPrompt {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the authentication prompt.")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(QString cancelTitle READ cancelTitle NOTIFY changed)
    Q_PROPERTY(QString prompt READ prompt NOTIFY changed)
    Q_PROPERTY(bool echoOff READ echoOff NOTIFY changed)
    Q_PROPERTY(QStringList messages READ messages NOTIFY changed)

public:
    explicit QmlAuthenticationPrompt(QObject *parent = nullptr);

    void ask(const AuthenticationQuestion &question, std::function<void(std::optional<QString>)> answer) override;
    void close() override;

    bool isOpen() const { return bool(m_answer); }
    QString reason() const { return m_question.reason; }
    QString cancelTitle() const { return m_question.cancelTitle; }
    QString prompt() const { return m_question.prompt; }
    bool echoOff() const { return m_question.echoOff; }
    QStringList messages() const { return m_question.messages; }

    // The dialog's text is passed by value so the caller's copy can be wiped too.
    Q_INVOKABLE void submit(QString text);
    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    void finish(std::optional<QString> answer);

    AuthenticationQuestion m_question;
    std::function<void(std::optional<QString>)> m_answer;
};

} // namespace vantorel

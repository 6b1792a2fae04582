#pragma once

#include "platform/AuthenticationPrompt.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// The authentication dialog's state for QML: the dialog shows while isShown and answers
// with submitFrom() or cancel(). After an answer it stays, checking, until the attempt asks
// again (a mistyped password) or ends, so a retry happens in the same dialog.
class QmlAuthenticationPrompt : public QObject, public AuthenticationPrompt {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the authentication prompt.")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY changed)
    Q_PROPERTY(bool isShown READ isShown NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)
    Q_PROPERTY(QString cancelTitle READ cancelTitle NOTIFY changed)
    Q_PROPERTY(QString prompt READ prompt NOTIFY changed)
    Q_PROPERTY(QString fieldLabel READ fieldLabel NOTIFY changed)
    Q_PROPERTY(bool echoOff READ echoOff NOTIFY changed)
    Q_PROPERTY(QStringList messages READ messages NOTIFY changed)

public:
    explicit QmlAuthenticationPrompt(QObject *parent = nullptr);

    void ask(const AuthenticationQuestion &question, std::function<void(std::optional<QString>)> answer) override;
    void close() override;
    void conversationEnded(quint64 conversationId) override;

    bool isOpen() const { return bool(m_answer); }
    bool isChecking() const { return m_checkingConversation != 0; }
    bool isShown() const { return isOpen() || isChecking(); }
    QString reason() const { return m_question.reason; }
    QString cancelTitle() const;
    QString prompt() const { return m_question.prompt; }
    bool echoOff() const { return m_question.echoOff; }
    QStringList messages() const { return m_question.messages; }
    // "Password for <user>" for the plain password question, else the stack's own prompt.
    QString fieldLabel() const;
    static QString fieldLabel(const QString &prompt, const QString &account);

    // Takes the text out of the dialog's field and clears the field, so the typed secret
    // never becomes a script value and no copy stays in the field.
    Q_INVOKABLE void submitFrom(QObject *field);
    // For callers that hold the text already; the caller's copy is theirs to wipe.
    void submit(QString text);
    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    void finish(std::optional<QString> answer);

    AuthenticationQuestion m_question;
    std::function<void(std::optional<QString>)> m_answer;
    quint64 m_checkingConversation = 0;
    quint64 m_cancelledConversation = 0;
};

} // namespace vantorel

#pragma once

#include "platform/AuthenticationPrompt.h"
#include "platform/OwnerAuthenticator.h"
#include "platform/Result.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

struct pam_message;
struct pam_response;

namespace vantorel {

// One PAM attempt, shared by its context on the GUI thread and the detached worker thread that
// runs PAM, so either side may go first. The worker waits in the conversation while a question
// is on screen; the GUI thread answers or cancels it. The worker gives the reply, once.
class PamConversation final : public std::enable_shared_from_this<PamConversation> {
public:
    PamConversation(AuthenticationPrompt &prompt, QString serviceName, std::optional<QString> userName);
    ~PamConversation();

    PamConversation(const PamConversation &) = delete;
    PamConversation &operator=(const PamConversation &) = delete;

    // Whether PAM can be asked about the account now; cheap enough for the GUI thread.
    static AuthenticationAvailability availability(const QString &serviceName,
                                                   const std::optional<QString> &userName);
    static QString canceledText() { return QCoreApplication::translate("PamConversation", "Authentication was canceled."); }
    // Tries of a mistyped password in one attempt, as sudo allows.
    static constexpr int maxAttempts = 3;

    // GUI thread. Starts the worker and returns at once; a second start fails at once.
    void start(const QString &reason, const QString &cancelTitle,
               std::function<void(AuthenticationReply)> reply);
    // GUI thread. Takes away our question if it is on screen and wakes the worker.
    void cancel();

private:
    static Result<QByteArray> accountName(const std::optional<QString> &userName);
    static int converse(int count, const pam_message **messages, pam_response **responses, void *data);
    static void delayAfterFailure(int status, unsigned microseconds, void *data);

    // Worker thread.
    void run();
    AuthenticationReply authenticate();
    bool respond(const pam_message &message, pam_response &response);
    std::optional<QByteArray> ask(const QString &prompt, bool echoOff);
    void finish(AuthenticationReply reply);
    bool isCancelled();

    // GUI thread.
    void show(AuthenticationQuestion question);
    void receive(std::optional<QString> &answer);

    const quint64 m_id; // names this conversation's questions to the prompt
    AuthenticationPrompt &m_prompt;
    const QString m_serviceName;
    const std::optional<QString> m_userName;
    QString m_reason;
    QString m_cancelTitle;
    QStringList m_messages; // worker only: PAM's info and error texts so far
    QString m_account;      // worker only: the account asked for

    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_started = false;
    bool m_cancelled = false;
    bool m_questionOpen = false;
    std::optional<QByteArray> m_answer;
    std::function<void(AuthenticationReply)> m_reply;
};

} // namespace vantorel

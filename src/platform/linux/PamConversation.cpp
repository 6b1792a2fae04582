#include "PamConversation.h"

#include "platform/SecretWipe.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <security/pam_appl.h>

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace vantorel {

namespace {

void release(pam_response *responses, int count)
{
    for (int i = 0; i < count; ++i) {
        if (char *text = responses[i].resp) {
            explicit_bzero(text, std::strlen(text));
            std::free(text);
        }
    }
    std::free(responses);
}

QString pamText(int status)
{
    // Linux-PAM does not look at the handle here, and ours may already be gone.
    return QString::fromLocal8Bit(pam_strerror(nullptr, status));
}

AuthenticationReply failure(QString text)
{
    return {false, std::move(text)};
}

// Zeroes the vector registers, where the C library's string functions leave 32 bytes of
// whatever they last copied or measured (the password among them); the next time the
// registers are saved to the stack (a lazily bound call, a signal) would copy it there.
[[gnu::noinline]] void clearVectorRegisters()
{
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx512f")) {
        asm volatile("vpxord %%zmm16, %%zmm16, %%zmm16\n vpxord %%zmm17, %%zmm17, %%zmm17\n"
                     "vpxord %%zmm18, %%zmm18, %%zmm18\n vpxord %%zmm19, %%zmm19, %%zmm19\n"
                     "vpxord %%zmm20, %%zmm20, %%zmm20\n vpxord %%zmm21, %%zmm21, %%zmm21\n"
                     "vpxord %%zmm22, %%zmm22, %%zmm22\n vpxord %%zmm23, %%zmm23, %%zmm23\n"
                     "vpxord %%zmm24, %%zmm24, %%zmm24\n vpxord %%zmm25, %%zmm25, %%zmm25\n"
                     "vpxord %%zmm26, %%zmm26, %%zmm26\n vpxord %%zmm27, %%zmm27, %%zmm27\n"
                     "vpxord %%zmm28, %%zmm28, %%zmm28\n vpxord %%zmm29, %%zmm29, %%zmm29\n"
                     "vpxord %%zmm30, %%zmm30, %%zmm30\n vpxord %%zmm31, %%zmm31, %%zmm31\n" ::: "memory");
    }
    if (__builtin_cpu_supports("avx")) {
        asm volatile("vzeroall" ::: "memory");
    } else {
        asm volatile("pxor %%xmm0, %%xmm0\n pxor %%xmm1, %%xmm1\n pxor %%xmm2, %%xmm2\n pxor %%xmm3, %%xmm3\n"
                     "pxor %%xmm4, %%xmm4\n pxor %%xmm5, %%xmm5\n pxor %%xmm6, %%xmm6\n pxor %%xmm7, %%xmm7\n"
                     "pxor %%xmm8, %%xmm8\n pxor %%xmm9, %%xmm9\n pxor %%xmm10, %%xmm10\n pxor %%xmm11, %%xmm11\n"
                     "pxor %%xmm12, %%xmm12\n pxor %%xmm13, %%xmm13\n pxor %%xmm14, %%xmm14\n pxor %%xmm15, %%xmm15\n"
                     ::: "memory");
    }
#endif
}

// Overwrites the stack below the caller, where PAM modules leave the password in buffers of
// their own (pam_matrix parses its password file there) on a thread whose stack outlives the
// attempt.
[[gnu::noinline]] void wipeStackBelow()
{
    char area[128 * 1024];
    explicit_bzero(area, sizeof area);
    // The wipe must not be dropped as a write to memory that is never read.
    asm volatile("" : : "r"(area) : "memory");
}

// What PAM's modules left of the password on the thread that ran them; the registers first,
// so that nothing saves them onto the wiped stack again.
void forgetPamsTraces()
{
    clearVectorRegisters();
    wipeStackBelow();
}

// Only our own conversation may run during the check, and it refuses to talk.
int refuseToConverse(int, const pam_message **, pam_response **responses, void *)
{
    *responses = nullptr;
    return PAM_CONV_ERR;
}

} // namespace

namespace {
std::atomic<quint64> lastConversationId{0};
}

PamConversation::PamConversation(AuthenticationPrompt &prompt, QString serviceName,
                                 std::optional<QString> userName)
    : m_id(++lastConversationId)
    , m_prompt(prompt)
    , m_serviceName(std::move(serviceName))
    , m_userName(std::move(userName))
{
}

PamConversation::~PamConversation()
{
    if (m_answer)
        wipeSecret(*m_answer);
}

Result<QByteArray> PamConversation::accountName(const std::optional<QString> &userName)
{
    const QByteArray requested = userName ? userName->toLocal8Bit() : QByteArray();
    if (userName && (requested.isEmpty() || requested.contains('\0')))
        return Error{QCoreApplication::translate("PamConversation", "No account was found for the user \"%1\".").arg(*userName)};

    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    int status = 0;
    for (;;) {
        status = userName ? getpwnam_r(requested.constData(), &entry, buffer.data(), buffer.size(), &found)
                          : getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
        if (status != ERANGE || buffer.size() >= (std::size_t(1) << 20))
            break;
        buffer.resize(buffer.size() * 2);
    }
    if (status == 0 && found && found->pw_name && *found->pw_name)
        return QByteArray(found->pw_name);
    if (userName)
        return Error{QCoreApplication::translate("PamConversation", "No account was found for the user \"%1\".").arg(*userName)};
    return Error{QCoreApplication::translate("PamConversation", "No account was found for the user ID %1.").arg(geteuid())};
}

AuthenticationAvailability PamConversation::availability(const QString &serviceName,
                                                         const std::optional<QString> &userName)
{
    const auto account = accountName(userName);
    if (!account)
        return {false, account.error().description};
    const pam_conv conversation{&refuseToConverse, nullptr};
    pam_handle_t *handle = nullptr;
    const int status = pam_start(serviceName.toLocal8Bit().constData(), account.value().constData(),
                                 &conversation, &handle);
    if (status != PAM_SUCCESS)
        return {false, pamText(status)};
    pam_end(handle, PAM_SUCCESS);
    return {true, std::nullopt};
}

void PamConversation::start(const QString &reason, const QString &cancelTitle,
                            std::function<void(AuthenticationReply)> reply)
{
    std::optional<AuthenticationReply> refusal;
    {
        std::lock_guard lock(m_mutex);
        if (m_started)
            refusal = failure(QCoreApplication::translate("PamConversation", "This authentication has already been started."));
        else if (m_cancelled)
            refusal = failure(canceledText());
        else
            m_reply = std::move(reply);
        m_started = true;
    }
    if (refusal) {
        reply(*refusal);
        return;
    }

    m_reason = reason;
    m_cancelTitle = cancelTitle.isEmpty() ? QCoreApplication::translate("PamConversation", "Cancel") : cancelTitle;
    try {
        // Detached: a PAM module may take its time, and nobody should wait for it on exit.
        std::thread([self = shared_from_this()] { self->run(); }).detach();
    } catch (const std::system_error &) {
        finish(failure(QCoreApplication::translate("PamConversation", "The authentication could not be started.")));
    }
}

void PamConversation::cancel()
{
    bool closeQuestion = false;
    {
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
        closeQuestion = std::exchange(m_questionOpen, false);
    }
    m_condition.notify_all();
    if (closeQuestion)
        m_prompt.close();
}

void PamConversation::run()
{
    AuthenticationReply reply = authenticate();
    forgetPamsTraces();
    finish(std::move(reply));
}

AuthenticationReply PamConversation::authenticate()
{
    const auto account = accountName(m_userName);
    if (!account)
        return failure(account.error().description);

    const pam_conv conversation{&PamConversation::converse, this};
    pam_handle_t *handle = nullptr;
    int status = pam_start(m_serviceName.toLocal8Bit().constData(), account.value().constData(),
                           &conversation, &handle);
    if (status != PAM_SUCCESS)
        return failure(pamText(status));

    // PAM's own delay after a failure would keep a cancelled attempt waiting.
    pam_set_item(handle, PAM_FAIL_DELAY, reinterpret_cast<const void *>(&PamConversation::delayAfterFailure));
    m_account = QString::fromLocal8Bit(account.value());
    // A mistyped password is asked for again in the same dialog, with PAM's reason, as
    // sudo and polkit agents do; only the last failure is the reply.
    for (int attempt = 1;; ++attempt) {
        status = pam_authenticate(handle, 0);
        if (status != PAM_AUTH_ERR || attempt >= maxAttempts || isCancelled())
            break;
        m_messages = {pamText(status)};
    }
    if (status == PAM_SUCCESS) {
        status = pam_acct_mgmt(handle, 0);
        // An expired password still proves the owner; renewing it is the login's business.
        if (status == PAM_NEW_AUTHTOK_REQD)
            status = PAM_SUCCESS;
    }
    pam_end(handle, status);
    if (status == PAM_SUCCESS)
        return {true, std::nullopt};
    return failure(pamText(status));
}

bool PamConversation::isCancelled()
{
    std::lock_guard lock(m_mutex);
    return m_cancelled;
}

void PamConversation::finish(AuthenticationReply reply)
{
    std::function<void(AuthenticationReply)> callback;
    {
        std::lock_guard lock(m_mutex);
        if (m_cancelled)
            reply = failure(canceledText());
        callback = std::exchange(m_reply, nullptr);
    }
    // The dialog may still show its last answer being checked: it can go now.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(application, [&prompt = m_prompt, id = m_id] { prompt.conversationEnded(id); },
                                  Qt::QueuedConnection);
    }
    if (callback)
        callback(std::move(reply));
}

int PamConversation::converse(int count, const pam_message **messages, pam_response **responses, void *data)
{
    if (!responses)
        return PAM_CONV_ERR;
    *responses = nullptr;
    if (count <= 0 || count > PAM_MAX_NUM_MSG || !messages || !data)
        return PAM_CONV_ERR;

    auto *self = static_cast<PamConversation *>(data);
    auto *answers = static_cast<pam_response *>(std::calloc(std::size_t(count), sizeof(pam_response)));
    if (!answers)
        return PAM_BUF_ERR;
    for (int i = 0; i < count; ++i) {
        if (!messages[i] || !self->respond(*messages[i], answers[i])) {
            release(answers, count);
            return PAM_CONV_ERR;
        }
    }
    *responses = answers;
    return PAM_SUCCESS;
}

void PamConversation::delayAfterFailure(int status, unsigned microseconds, void *data)
{
    // PAM calls this after every attempt and leaves the success case to us.
    if (status == PAM_SUCCESS)
        return;
    auto *self = static_cast<PamConversation *>(data);
    std::unique_lock lock(self->m_mutex);
    self->m_condition.wait_for(lock, std::chrono::microseconds(microseconds),
                               [self] { return self->m_cancelled; });
}

bool PamConversation::respond(const pam_message &message, pam_response &response)
{
    const QString text = QString::fromLocal8Bit(message.msg ? message.msg : "");
    switch (message.msg_style) {
    case PAM_TEXT_INFO:
    case PAM_ERROR_MSG:
        m_messages.append(text);
        return true;
    case PAM_PROMPT_ECHO_OFF:
    case PAM_PROMPT_ECHO_ON: {
        auto answer = ask(text, message.msg_style == PAM_PROMPT_ECHO_OFF);
        if (!answer)
            return false;
        // PAM takes this copy and frees it; ours is wiped.
        char *secret = static_cast<char *>(std::malloc(std::size_t(answer->size()) + 1));
        if (secret) {
            std::memcpy(secret, answer->constData(), std::size_t(answer->size()));
            secret[answer->size()] = '\0';
        }
        wipeSecret(*answer);
        response.resp = secret;
        response.resp_retcode = 0;
        return secret != nullptr;
    }
    default:
        return false;
    }
}

std::optional<QByteArray> PamConversation::ask(const QString &prompt, bool echoOff)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return std::nullopt;
    {
        std::lock_guard lock(m_mutex);
        if (m_cancelled)
            return std::nullopt;
    }

    AuthenticationQuestion question;
    question.conversationId = m_id;
    question.account = m_account;
    question.prompt = prompt;
    question.echoOff = echoOff;
    question.messages = m_messages;
    QMetaObject::invokeMethod(application, [self = shared_from_this(), question]() mutable {
        self->show(std::move(question));
    }, Qt::QueuedConnection);

    // No timeout: a question may stay on screen as long as the user likes; cancel() wakes us.
    std::unique_lock lock(m_mutex);
    m_condition.wait(lock, [this] { return m_cancelled || m_answer.has_value(); });
    if (m_cancelled) {
        if (m_answer)
            wipeSecret(*m_answer);
        m_answer.reset();
        return std::nullopt;
    }
    return std::exchange(m_answer, std::nullopt);
}

void PamConversation::show(AuthenticationQuestion question)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_cancelled)
            return;
        m_questionOpen = true;
    }
    question.reason = m_reason;
    question.cancelTitle = m_cancelTitle;
    m_prompt.ask(question, [weak = weak_from_this()](std::optional<QString> answer) {
        if (auto self = weak.lock())
            self->receive(answer);
        if (answer)
            wipeSecret(*answer);
    });
}

void PamConversation::receive(std::optional<QString> &answer)
{
    std::lock_guard lock(m_mutex);
    // A late answer to a question already taken away changes nothing.
    if (!std::exchange(m_questionOpen, false) || m_cancelled)
        return;
    // UTF-8, the encoding Qt takes every Unix locale to have: toLocal8Bit() gives the same
    // bytes but frees a working copy of its own unwiped.
    if (answer)
        m_answer = answer->toUtf8();
    else
        m_cancelled = true;
    m_condition.notify_all();
}

} // namespace vantorel

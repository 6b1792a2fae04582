// The PAM authenticator against the real PAM library, run under pam_wrapper: service files in a
// temporary folder stand in for /etc/pam.d, and pam_matrix checks passwords from a file.
#include "platform/linux/PamConversation.h"
#include "platform/linux/PamOwnerAuthenticator.h"
#include "support/EventLoopWait.h"
#include "support/PamWrapper.h"
#include "support/ProcessMemory.h"
#include "support/ScriptedAuthenticationPrompt.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <security/pam_appl.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace vantorel {
namespace {

using ::testing::HasSubstr;
using vantorel::fakes::ScriptedAuthenticationPrompt;
using vantorel::fakes::waitUntil;

// The password that the vantorel, vantorel-echo, vantorel-chatty and vantorel-elsewhere passdb
// files hold for the process owner.
const QString rightPassword = QStringLiteral("right-password");
// The NonAsciiPassword case succeeds only if these characters reach pam_matrix as the same bytes
// that the vantorel-unicode passdb holds.
const QString unicodePassword = QStringLiteral("pässwörd-✓");
// A reply carries this text after a Cancel in the prompt, an invalidate, a destroyed context, or
// an evaluate on an invalidated context, as the tests below expect.
const QString canceledText = QStringLiteral("Authentication was canceled.");

// Expected failures are compared with whatever pam_strerror gives for the status, not with a fixed
// English string, so a translated PAM still matches.
QString pamText(int status)
{
    return QString::fromLocal8Bit(pam_strerror(nullptr, status));
}

// The PAM services the tests use. The plain ones come from the shared helper; the others
// differ from it in one line each, which is what their cases are about.
class PamServiceFolder {
public:
    // The && chain stops at the first write that fails and leaves m_written false, so isValid
    // reports the failure to main instead of letting tests run against half a folder.
    PamServiceFolder()
    {
        // Each passdb names the process owner, because a context made without a user asks for that
        // account (RepliesAfterItsQuestions checks question.account).
        const QString user = fakes::processOwnerName();
        const QString path = m_folder.path();
        // Each passdb line is user:password:service. vantorel-echo passes pam_matrix the echo
        // option, which EchoedPrompt expects to turn echoOff false. vantorel-chatty puts
        // pam_chatty with info and error first. vantorel-elsewhere names another service in its
        // passdb line, so the right password passes auth and the account step then refuses.
        m_written = fakes::writePamMatrixService(path, QStringLiteral("vantorel"), user, rightPassword)
            && fakes::writePamMatrixService(path, QStringLiteral("vantorel-unicode"), user, unicodePassword)
            && addVariant(QStringLiteral("vantorel-echo"), {}, QStringLiteral("echo"),
                          user + ':' + rightPassword + QStringLiteral(":vantorel-echo"))
            && addVariant(QStringLiteral("vantorel-chatty"),
                          QStringLiteral("auth required %1 info error\n")
                              .arg(fakes::pamWrapperModule(QStringLiteral("pam_chatty.so"))),
                          {}, user + ':' + rightPassword + QStringLiteral(":vantorel-chatty"))
            && addVariant(QStringLiteral("vantorel-elsewhere"), {}, {},
                          user + ':' + rightPassword + QStringLiteral(":elsewhere"))
            // PAM falls back to "other" for a missing service; here it knows nobody.
            && addVariant(QStringLiteral("other"), {}, {}, {});
        // The variable is set only after the files exist. It must be in place before any PAM call,
        // which is why main builds this object before RUN_ALL_TESTS.
        qputenv("PAM_WRAPPER_SERVICE_DIR", QFile::encodeName(path));
    }

    bool isValid() const { return m_folder.isValid() && m_written; }

private:
    // Builds a stack with an optional first auth line, then auth and account lines that both use
    // pam_matrix against <service>.passdb. For "other", every part is empty, so the passdb holds
    // only a newline and names no user.
    bool addVariant(const QString &service, const QString &firstAuthLine, const QString &authOptions,
                    const QString &passdbLine)
    {
        const QString matrix = fakes::pamWrapperModule(QStringLiteral("pam_matrix.so"));
        const QString passdb = m_folder.filePath(service + QStringLiteral(".passdb"));
        const QString stack = firstAuthLine
            + QStringLiteral("auth required %1 %2 passdb=%3\n").arg(matrix, authOptions, passdb)
            + QStringLiteral("account required %1 passdb=%2\n").arg(matrix, passdb);
        // The passdb is written only when the stack file was written.
        return write(m_folder.filePath(service), stack) && write(passdb, passdbLine + '\n');
    }

    // QFile::write returns -1 on error, and that is the only result counted as failure here.
    static bool write(const QString &path, const QString &text)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // The passdb files hold passwords in plain text, so only the owner may read them.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return file.write(text.toUtf8()) >= 0;
    }

    // QTemporaryDir deletes the folder and all its files when this object dies, at the end of
    // main.
    QTemporaryDir m_folder;
    bool m_written = false;
};

// Keeps replies from whichever thread gives them; a late one finds its state still alive.
class ReplyRecorder {
public:
    // The lambda holds its own copy of the shared_ptr, so State stays alive as long as any
    // callback does, even after the recorder is gone. Each reply is appended under the mutex,
    // whatever thread delivers it.
    std::function<void(AuthenticationReply)> callback()
    {
        return [state = m_state](AuthenticationReply reply) {
            std::lock_guard lock(state->mutex);
            state->replies.push_back(std::move(reply));
        };
    }

    // Returns a copy taken under the lock, so callers can index it while later replies are still
    // being appended.
    std::vector<AuthenticationReply> replies() const
    {
        std::lock_guard lock(m_state->mutex);
        return m_state->replies;
    }

private:
    struct State {
        std::mutex mutex;
        std::vector<AuthenticationReply> replies;
    };
    // Made at construction, so callback() and replies() never see a null state.
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Members are destroyed in reverse order, so recorder goes first, then authenticator, then the
// prompt it was built with.
class PamAuthenticatorTest : public ::testing::Test {
protected:
    // Replaces any earlier authenticator. Tests that need a second context from the same one call
    // authenticator->createContext directly.
    std::unique_ptr<AuthenticationContext> contextFor(const QString &service,
                                                      std::optional<QString> user = std::nullopt)
    {
        authenticator = std::make_unique<PamOwnerAuthenticator>(prompt, service, std::move(user));
        return authenticator->createContext();
    }

    // Uses >= so the wait does not hang if extra replies arrive. Tests then assert the exact
    // count.
    bool waitForReplies(std::size_t count) { return waitUntil([&] { return recorder.replies().size() >= count; }); }

    // Answers, cancels or holds each question from the queue the test filled beforehand, and
    // records every question it was shown.
    ScriptedAuthenticationPrompt prompt;
    std::unique_ptr<PamOwnerAuthenticator> authenticator;
    ReplyRecorder recorder;
};

// How an attempt ends: success, the cancellation text, or PAM's text for a status.
enum class Outcome { Success, Canceled, PamFailure };

// One row per parameterised case. answer is queued once per expected question, and the remaining
// fields describe the reply and the first question.
struct OutcomeCase {
    const char *name;
    QString service;
    std::optional<QString> answer; // none: the user presses Cancel
    // When empty, no title is set, and the question is expected to carry "Cancel".
    std::optional<QString> cancelTitle;
    Outcome outcome;
    // Used only for PamFailure rows and for the message shown on each retry.
    int pamStatus = PAM_SUCCESS;
    bool echoOff = true;
    // The messages expected on the first question only.
    QStringList messages = {};
    int questions = 1; // a mistyped password is asked for again, up to three times
};

// Makes gtest print the row's name when a case fails, rather than a byte dump of the struct.
void PrintTo(const OutcomeCase &row, std::ostream *out)
{
    *out << row.name;
}

// Built in a lambda so that keepLocked is shared by the rows. WrongPassword and EmptyPassword
// queue their answer three times and expect three questions, because an empty string is an answer,
// not a Cancel. The chatty row expects all six messages on the first question, the three info
// lines before the three error lines.
const std::vector<OutcomeCase> outcomeCases = [] {
    const QString keepLocked = QStringLiteral("Keep Locked");
    return std::vector<OutcomeCase>{
        {"RightPassword", "vantorel", rightPassword, keepLocked, Outcome::Success},
        {"DefaultCancelTitle", "vantorel", rightPassword, std::nullopt, Outcome::Success},
        {"WrongPasswordGivesPamTextAfterThreeTries", "vantorel", "wrong", keepLocked, Outcome::PamFailure, PAM_AUTH_ERR,
         true, {}, 3},
        {"EmptyPasswordIsAnAnswer", "vantorel", "", keepLocked, Outcome::PamFailure, PAM_AUTH_ERR, true, {}, 3},
        {"CancelInPrompt", "vantorel", std::nullopt, keepLocked, Outcome::Canceled},
        {"AccountRefusedAfterRightPassword", "vantorel-elsewhere", rightPassword, keepLocked, Outcome::PamFailure,
         PAM_PERM_DENIED},
        {"NonAsciiPassword", "vantorel-unicode", unicodePassword, keepLocked, Outcome::Success},
        {"EchoedPrompt", "vantorel-echo", rightPassword, keepLocked, Outcome::Success, PAM_SUCCESS, false},
        {"InfoAndErrorMessagesShownWithPrompt", "vantorel-chatty", rightPassword, keepLocked, Outcome::Success,
         PAM_SUCCESS, true,
         QStringList(3, "Authentication succeeded") + QStringList(3, "Authentication generated an error")},
    };
}();

// Each instance gets a fresh fixture, so prompt queues and recorders never carry over between
// rows.
class PamOutcomeTest : public PamAuthenticatorTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(PamOutcomeTest, RepliesAfterItsQuestions)
{
    const OutcomeCase &row = GetParam();
    // One queued answer per expected question, or a single cancel for rows without an answer.
    if (row.answer)
        for (int i = 0; i < row.questions; ++i)
            prompt.answerWith(*row.answer);
    else
        prompt.cancelNext();
    auto context = contextFor(row.service);
    // Set before evaluate so that the first question already carries the title.
    if (row.cancelTitle)
        context->setCancelTitle(*row.cancelTitle);

    // Checked first, so a failure here points at the account rather than at the conversation.
    ASSERT_TRUE(context->canEvaluate().canEvaluate);
    context->evaluate(QStringLiteral("Unlock your saved license keys"), recorder.callback());
    // The callback is expected exactly once per evaluate, so after waiting for one reply the size
    // must be exactly one.
    ASSERT_TRUE(waitForReplies(1));

    const auto replies = recorder.replies();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].success, row.outcome == Outcome::Success);
    switch (row.outcome) {
    case Outcome::Success: EXPECT_EQ(replies[0].error, std::nullopt); break;
    case Outcome::Canceled: EXPECT_EQ(replies[0].error, canceledText); break;
    // pam_wrapper answers pam_strerror only once PAM has been started, so the text is read here.
    case Outcome::PamFailure: EXPECT_EQ(replies[0].error, pamText(row.pamStatus)); break;
    }

    // For WrongPassword this proves asking stops after the third try. No fourth answer is queued,
    // so a fourth question could not be answered anyway.
    ASSERT_EQ(prompt.questions().size(), row.questions);
    // Each retry names why the last try failed.
    for (int i = 1; i < row.questions; ++i)
        EXPECT_EQ(prompt.questions()[i].messages, QStringList{pamText(row.pamStatus)});
    // reason is the text given to evaluate. prompt and echoOff come from what the PAM module sent,
    // and the conversation id must be set.
    const AuthenticationQuestion &question = prompt.questions().first();
    EXPECT_EQ(question.account, fakes::processOwnerName());
    EXPECT_NE(question.conversationId, 0u);
    EXPECT_EQ(question.reason, QStringLiteral("Unlock your saved license keys"));
    EXPECT_EQ(question.cancelTitle, row.cancelTitle.value_or(QStringLiteral("Cancel")));
    EXPECT_EQ(question.prompt, QStringLiteral("Password: "));
    EXPECT_EQ(question.echoOff, row.echoOff);
    EXPECT_EQ(question.messages, row.messages);
    // The prompt has to be closed once the reply has arrived.
    EXPECT_FALSE(prompt.isOpen());
}

// Each instance is named by its row, for example
// Pam/PamOutcomeTest.RepliesAfterItsQuestions/CancelInPrompt.
INSTANTIATE_TEST_SUITE_P(Pam, PamOutcomeTest, ::testing::ValuesIn(outcomeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A mistyped password followed by the right one gives one successful reply. The retry shows PAM's
// PAM_AUTH_ERR text and keeps the first question's conversation id.
TEST_F(PamAuthenticatorTest, MistypedThenRightPasswordSucceedsInOneAttempt)
{
    prompt.answerWith(QStringLiteral("wrong"));
    prompt.answerWith(rightPassword);
    auto context = contextFor(QStringLiteral("vantorel"));
    context->evaluate(QStringLiteral("Unlock your saved license keys"), recorder.callback());
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_TRUE(recorder.replies()[0].success);
    ASSERT_EQ(prompt.questions().size(), 2);
    EXPECT_EQ(prompt.questions()[1].messages, QStringList{pamText(PAM_AUTH_ERR)});
    EXPECT_EQ(prompt.questions()[0].conversationId, prompt.questions()[1].conversationId) << "one dialog";
}

// A Cancel on the second question ends the attempt with the cancellation text, and no third
// question is asked.
TEST_F(PamAuthenticatorTest, CancelAtTheRetryEndsTheAttempt)
{
    prompt.answerWith(QStringLiteral("wrong"));
    prompt.cancelNext();
    auto context = contextFor(QStringLiteral("vantorel"));
    context->evaluate(QStringLiteral("Unlock your saved license keys"), recorder.callback());
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_FALSE(recorder.replies()[0].success);
    EXPECT_EQ(recorder.replies()[0].error, canceledText);
    EXPECT_EQ(prompt.questions().size(), 2);
}

TEST_F(PamAuthenticatorTest, ProcessOwnerCanBeEvaluated)
{
    const auto availability = contextFor(QStringLiteral("vantorel"))->canEvaluate();
    EXPECT_TRUE(availability.canEvaluate);
    EXPECT_EQ(availability.error, std::nullopt);
}

// An unknown user makes canEvaluate fail with an error that names the user. evaluate still replies
// exactly once with that same error and never opens a question.
TEST_F(PamAuthenticatorTest, UnknownUserCannotBeEvaluatedNorAsked)
{
    auto context = contextFor(QStringLiteral("vantorel"), QStringLiteral("no-such-vantorel-user"));
    const auto availability = context->canEvaluate();
    EXPECT_FALSE(availability.canEvaluate);
    ASSERT_TRUE(availability.error.has_value());
    EXPECT_THAT(availability.error->toStdString(), HasSubstr("no-such-vantorel-user"));

    context->evaluate(QStringLiteral("Unlock your saved license keys"), recorder.callback());
    ASSERT_TRUE(waitForReplies(1));
    ASSERT_EQ(recorder.replies().size(), 1u);
    EXPECT_FALSE(recorder.replies()[0].success);
    EXPECT_EQ(recorder.replies()[0].error, availability.error);
    EXPECT_TRUE(prompt.questions().isEmpty());
}

// stayOpen leaves the question unanswered, so PAM stays blocked in its conversation.
TEST_F(PamAuthenticatorTest, InvalidateClosesOpenQuestionWhileGuiStaysResponsive)
{
    prompt.stayOpen();
    auto context = contextFor(QStringLiteral("vantorel"));
    context->evaluate(QStringLiteral("Unlock your saved license keys"), recorder.callback());
    ASSERT_TRUE(waitUntil([&] { return prompt.isOpen(); }));

    bool timerFired = false;
    // A zero-delay timer fires only if the GUI event loop keeps turning while PAM waits. The
    // recorder must still be empty at that point.
    QTimer::singleShot(0, [&] { timerFired = true; });
    ASSERT_TRUE(waitUntil([&] { return timerFired; }));
    EXPECT_TRUE(recorder.replies().empty());

    // The close is checked right after invalidate with no wait, so closing happens inside the
    // call. The canceled reply may come later.
    context->invalidate();
    EXPECT_FALSE(prompt.isOpen());
    EXPECT_EQ(prompt.closeCount(), 1);
    ASSERT_TRUE(waitForReplies(1));
    ASSERT_EQ(recorder.replies().size(), 1u);
    EXPECT_FALSE(recorder.replies()[0].success);
    EXPECT_EQ(recorder.replies()[0].error, canceledText);

    // A second invalidate must not close anything again.
    context->invalidate();
    EXPECT_EQ(prompt.closeCount(), 1);
}

// Destroying the context closes the open question at once and still delivers one canceled reply to
// the recorder, whose state outlives the context.
TEST_F(PamAuthenticatorTest, DestroyingContextCancelsOpenQuestion)
{
    prompt.stayOpen();
    auto context = contextFor(QStringLiteral("vantorel"));
    context->evaluate(QStringLiteral("Reveal this license key"), recorder.callback());
    ASSERT_TRUE(waitUntil([&] { return prompt.isOpen(); }));

    context.reset();
    EXPECT_FALSE(prompt.isOpen());
    ASSERT_TRUE(waitForReplies(1));
    ASSERT_EQ(recorder.replies().size(), 1u);
    EXPECT_EQ(recorder.replies()[0].error, canceledText);
}

// The authenticator is released while its context has a question open. Answering still gives
// success, so the context does not depend on the authenticator staying alive.
TEST_F(PamAuthenticatorTest, ContextOutlivesItsAuthenticator)
{
    prompt.stayOpen();
    auto context = contextFor(QStringLiteral("vantorel"));
    context->evaluate(QStringLiteral("Unlock your saved license keys"), recorder.callback());
    ASSERT_TRUE(waitUntil([&] { return prompt.isOpen(); }));

    authenticator.reset();
    prompt.answerOpenQuestion(rightPassword);
    ASSERT_TRUE(waitForReplies(1));
    ASSERT_EQ(recorder.replies().size(), 1u);
    EXPECT_TRUE(recorder.replies()[0].success);
}

// An invalidated context answers evaluate with the cancellation text without opening any question,
// so there is nothing to close.
TEST_F(PamAuthenticatorTest, InvalidatedContextRefusesToEvaluate)
{
    auto context = contextFor(QStringLiteral("vantorel"));
    context->invalidate();
    context->evaluate(QStringLiteral("Unlock your saved license keys"), recorder.callback());

    ASSERT_TRUE(waitForReplies(1));
    ASSERT_EQ(recorder.replies().size(), 1u);
    EXPECT_EQ(recorder.replies()[0].error, canceledText);
    EXPECT_TRUE(prompt.questions().isEmpty());
    EXPECT_EQ(prompt.closeCount(), 0);
}

// A second evaluate on a busy context fails with its own reply. The first attempt keeps its single
// question and still succeeds.
TEST_F(PamAuthenticatorTest, SecondEvaluateFailsWithoutDisturbingTheFirst)
{
    prompt.stayOpen();
    auto context = contextFor(QStringLiteral("vantorel"));
    ReplyRecorder second;
    context->evaluate(QStringLiteral("Unlock your saved license keys"), recorder.callback());
    context->evaluate(QStringLiteral("Unlock your saved license keys"), second.callback());
    ASSERT_TRUE(waitUntil([&] { return !second.replies().empty(); }));
    ASSERT_EQ(second.replies().size(), 1u);
    EXPECT_FALSE(second.replies()[0].success);

    ASSERT_TRUE(waitUntil([&] { return prompt.isOpen(); }));
    prompt.answerOpenQuestion(rightPassword);
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_TRUE(recorder.replies()[0].success);
    EXPECT_EQ(prompt.questions().size(), 1);
}

// The queue is used in order: the first context's question takes the cancel and the second
// context's question takes the password. Both contexts come from one authenticator.
TEST_F(PamAuthenticatorTest, NewContextSucceedsAfterCancelledOne)
{
    prompt.cancelNext();
    prompt.answerWith(rightPassword);
    auto cancelled = contextFor(QStringLiteral("vantorel"));
    cancelled->evaluate(QStringLiteral("Unlock your saved license keys"), recorder.callback());
    ASSERT_TRUE(waitForReplies(1));

    auto retry = authenticator->createContext();
    retry->evaluate(QStringLiteral("Unlock your saved license keys"), recorder.callback());
    ASSERT_TRUE(waitForReplies(2));

    const auto replies = recorder.replies();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].error, canceledText);
    EXPECT_TRUE(replies[1].success);
    EXPECT_EQ(replies[1].error, std::nullopt);
}

// Copies a text onto the stack, a character at a time, so that no heap copy of it is made.
template <std::size_t size>
std::size_t onStack(std::array<char, size> &buffer, std::initializer_list<const char *> pieces)
{
    // The copy stops at size and writes no terminating NUL; the returned length marks where the
    // text ends. The five pieces below give 3+3+4+4+2 = 16 characters.
    std::size_t length = 0;
    for (const char *piece : pieces)
        for (const char *c = piece; *c && length < size; ++c)
            buffer[length++] = *c;
    return length;
}

// No copy of a typed password stays in the process once PAM has answered, in the heap, a
// thread's arena or the stack of the thread that ran PAM, whose modules copy the password into
// stack buffers of their own. What pam_matrix reads of its password file (a whole line of it,
// in a freed stdio buffer) is its own and not the typed password's; it is left aside.
TEST_F(PamAuthenticatorTest, NoCopyOfTheTypedPasswordStaysInMemory)
{
    // Zero-filled, with room for 32 characters.
    std::array<char, 32> password{};
    // Built from pieces, so no literal in the program holds the whole password, and any copy found
    // later was made at run time.
    const std::size_t length = onStack(password, {"Qz7", "-un", "lock", "-9Vx", "#m"});
    // A view over the stack buffer, so the later edit of its last character is seen through typed.
    const QByteArrayView typed(password.data(), qsizetype(length));
    const QByteArray user = fakes::processOwnerName().toLocal8Bit();
    // The passdb line user:password:vantorel-memory, built on the stack as well.
    std::array<char, 128> line{};
    const std::size_t lineLength = onStack(line, {user.constData(), ":", "Qz7", "-un", "lock", "-9Vx", "#m",
                                                  ":vantorel-memory\n"});
    // Read back from the environment that PamServiceFolder set in main.
    const QByteArray folder = qgetenv("PAM_WRAPPER_SERVICE_DIR");
    {
        // The stack file holds no password, so QFile may write it. The passdb line is written with
        // open and write straight from the stack buffer, mode 0600, with no QByteArray copy of it.
        QFile stack(QFile::decodeName(folder + "/vantorel-memory"));
        ASSERT_TRUE(stack.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray matrix = QFile::encodeName(fakes::pamWrapperModule(QStringLiteral("pam_matrix.so")));
        stack.write("auth required " + matrix + " passdb=" + folder + "/vantorel-memory.passdb\n" + "account required "
                    + matrix + " passdb=" + folder + "/vantorel-memory.passdb\n");
        const int passdb = ::open(folder + "/vantorel-memory.passdb", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(passdb, 0);
        ASSERT_EQ(::write(passdb, line.data(), lineLength), ssize_t(lineLength));
        ::close(passdb);
    }
    // Passed to the scan so that matches that are part of this line, as pam_matrix read it, are
    // left aside.
    const QByteArrayView passdbLine(line.data(), qsizetype(lineLength));

    // First a successful attempt, then one that fails after every try.
    const struct {
        const char *name;
        bool right;
    } cases[] = {{"right password", true}, {"mistyped three times", false}};
    for (const auto &c : cases) {
        // A mistyped password differs in its last character only.
        password[length - 1] = c.right ? 'm' : 'n';
        // One answer for the right password. For the wrong one, as many answers as
        // PamConversation::maxAttempts, so every question PAM asks gets one.
        for (int i = 0; i < (c.right ? 1 : PamConversation::maxAttempts); ++i)
            prompt.answerWith(QString::fromLatin1(typed));
        // A fresh recorder per case, so the wait below sees only this case's reply.
        ReplyRecorder replies;
        auto context = contextFor(QStringLiteral("vantorel-memory"));
        context->evaluate(QStringLiteral("Unlock your saved license keys"), replies.callback());
        ASSERT_TRUE(waitUntil([&] { return !replies.replies().empty(); }));
        EXPECT_EQ(replies.replies().front().success, c.right) << c.name;
        // The scan runs only after the context is destroyed, so it checks what remains once the
        // whole attempt is over.
        context.reset();
        EXPECT_EQ(fakes::copiesInMemory(::getpid(), typed, fakes::Stacks::skipped, passdbLine), 0u) << c.name;
    }
    // Clears the test's own stack copies before returning.
    password.fill(0);
    line.fill(0);
}

} // namespace
} // namespace vantorel

// pam_wrapper works only when preloaded, so the program starts itself once more with it.
int main(int argc, char **argv)
{
    // On the first run PAM_WRAPPER is unset. The process sets it and re-executes itself, and the
    // re-run takes the branch below. The variable therefore also keeps the program from
    // re-executing for ever.
    if (!qEnvironmentVariableIsSet("PAM_WRAPPER")) {
        const QString library = vantorel::fakes::pamWrapperLibrary();
        // An empty path means the library was not found.
        if (library.isEmpty()) {
            std::fputs("libpam_wrapper.so was not found; install libpam-wrapper.\n", stderr);
            return 1;
        }
        // The wrapper goes first in LD_PRELOAD, and any preloads already set follow it.
        QByteArray preload = QFile::encodeName(library);
        if (const QByteArray existing = qgetenv("LD_PRELOAD"); !existing.isEmpty())
            preload += ' ' + existing;
        qputenv("LD_PRELOAD", preload);
        qputenv("PAM_WRAPPER", "1");
        // /proc/self/exe re-runs the same binary whatever argv[0] says, with argv unchanged so
        // gtest flags survive. execv returns only on failure.
        execv("/proc/self/exe", argv);
        std::perror("execv");
        return 1;
    }

    // InitGoogleTest removes its own flags from argc and argv before QGuiApplication sees them.
    testing::InitGoogleTest(&argc, argv);
    // A caller's choice of platform is kept. Otherwise offscreen lets the tests run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Provides the event loop that waitUntil and QTimer::singleShot rely on.
    QGuiApplication application(argc, argv);
    // Lives until RUN_ALL_TESTS returns, so every test finds its service files.
    vantorel::PamServiceFolder services;
    if (!services.isValid()) {
        std::fputs("The PAM service folder could not be written.\n", stderr);
        return 1;
    }
    return RUN_ALL_TESTS();
}

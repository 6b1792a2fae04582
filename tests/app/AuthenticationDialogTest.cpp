/*
 * Tests the prompt that answers authentication questions and the host that shows it as a QML
 * dialog window. The prompt is driven through ask, submit, cancel and conversationEnded, keyed by
 * conversation id. A submitted answer keeps the dialog shown while it is checked, a retry in the
 * same conversation reuses it, and only that conversation's end hides it. A conversation cancelled
 * while checking refuses its retry, and a question with id 0 closes on its answer. The host tests
 * create the real dialog from resources and check its placement, owner window, focus and keys.
 * They also scan process memory to confirm no copy of the typed password remains.
 */
#include "AppFixture.h"

#include "app/AuthenticationDialogHost.h"
#include "app/QmlAuthenticationPrompt.h"
#include "support/ProcessMemory.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <array>
#include <cstring>

using namespace vantorel;

namespace {

// Builds a question for one conversation, with an account, a reason, a cancel title and a plain
// password prompt.
AuthenticationQuestion passwordQuestion(quint64 conversation)
{
    AuthenticationQuestion question;
    question.conversationId = conversation;
    question.account = QStringLiteral("alice");
    question.reason = QStringLiteral("Unlock your saved license keys");
    question.cancelTitle = QStringLiteral("Keep Locked");
    question.prompt = QStringLiteral("Password: ");
    return question;
}

TEST(AuthenticationPromptText, FieldIsNamedForTheAccount)
{
    struct Case {
        const char *name;
        QString prompt;
        QString account;
        QString expected;
    };
    // A prompt asking only for a password becomes a label naming the account, in any case and with
    // or without a colon. Without an account the label is just the word. Any other prompt is kept,
    // with its trailing colon and space removed.
    const Case cases[] = {
        {"plain password question", QStringLiteral("Password: "), QStringLiteral("alice"), QStringLiteral("Password for alice")},
        {"any case, no colon", QStringLiteral("password"), QStringLiteral("bob"), QStringLiteral("Password for bob")},
        {"no prompt at all", QString(), QStringLiteral("bob"), QStringLiteral("Password for bob")},
        {"no account known", QStringLiteral("Password:"), QString(), QStringLiteral("Password")},
        {"the stack's own question stays", QStringLiteral("Enter PIN for token: "), QStringLiteral("alice"),
         QStringLiteral("Enter PIN for token")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QmlAuthenticationPrompt::fieldLabel(c.prompt, c.account), c.expected) << c.name;
}

TEST(AuthenticationPromptState, StaysWhileCheckingAndAsksAgainInTheSameDialog)
{
    QmlAuthenticationPrompt prompt;
    std::vector<std::optional<QString>> answers;
    const auto record = [&](std::optional<QString> answer) { answers.push_back(answer); };
    int hidden = 0;
    // Counts each change notice at which the dialog is not shown, so any hide between attempts
    // would be seen.
    QObject::connect(&prompt, &QmlAuthenticationPrompt::changed, [&] {
        if (!prompt.isShown())
            ++hidden;
    });

    prompt.ask(passwordQuestion(7), record);
    prompt.submit(QStringLiteral("wrong"));
    // After submit the question is no longer open, but the dialog stays shown in its checking
    // state.
    EXPECT_FALSE(prompt.isOpen());
    EXPECT_TRUE(prompt.isChecking()) << "the answer is being checked";
    EXPECT_TRUE(prompt.isShown());
    EXPECT_EQ(prompt.reason(), QStringLiteral("Unlock your saved license keys")) << "the dialog keeps its text";

    // The attempt asks again with the stack's reason: the same dialog, never hidden between.
    AuthenticationQuestion retry = passwordQuestion(7);
    retry.messages = {QStringLiteral("Authentication failure")};
    // Asking again in conversation 7 reopens the same dialog, leaves the checking state and shows
    // the stack's messages.
    prompt.ask(retry, record);
    EXPECT_TRUE(prompt.isOpen());
    EXPECT_FALSE(prompt.isChecking());
    EXPECT_EQ(prompt.messages(), retry.messages);
    prompt.submit(QStringLiteral("right"));
    EXPECT_EQ(hidden, 0);

    // Another attempt's end changes nothing; this one's end hides the dialog.
    prompt.conversationEnded(8);
    EXPECT_TRUE(prompt.isShown());
    prompt.conversationEnded(7);
    EXPECT_FALSE(prompt.isShown());
    EXPECT_EQ(hidden, 1);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], QStringLiteral("wrong"));
    EXPECT_EQ(answers[1], QStringLiteral("right"));
}

TEST(AuthenticationPromptState, CancelWhileCheckingRefusesTheRetry)
{
    QmlAuthenticationPrompt prompt;
    std::vector<std::optional<QString>> answers;
    const auto record = [&](std::optional<QString> answer) { answers.push_back(answer); };
    prompt.ask(passwordQuestion(3), record);
    prompt.submit(QStringLiteral("wrong"));
    // Cancelling while the answer is checked hides the dialog and marks conversation 3 as
    // cancelled.
    prompt.cancel();
    EXPECT_FALSE(prompt.isShown());

    // The same conversation asking again is answered at once with nullopt instead of showing.
    prompt.ask(passwordQuestion(3), record);
    EXPECT_FALSE(prompt.isShown()) << "the retry of a cancelled attempt never shows";
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], std::nullopt);

    // A later attempt asks as usual.
    prompt.ask(passwordQuestion(4), record);
    EXPECT_TRUE(prompt.isOpen());
}

TEST(AuthenticationPromptState, QuestionsWithoutAnAttemptCloseOnAnswer)
{
    QmlAuthenticationPrompt prompt;
    // Conversation 0 has no attempt whose end would be reported, so the answer itself hides the
    // dialog.
    prompt.ask(passwordQuestion(0), [](std::optional<QString>) {});
    prompt.submit(QStringLiteral("x"));
    EXPECT_FALSE(prompt.isShown());
}

TEST(AuthenticationDialogPlacement, CentredOnTheScreenWithoutAnOwner)
{
    const QSize dialog(380, 200);
    // The expected point is half the spare width and a third of the spare height: (1600 - 380) / 2
    // = 610, and (1000 - 200) / 3 = 266, rounded down.
    EXPECT_EQ(AuthenticationDialogHost::placement(dialog, QRect(0, 0, 1600, 1000)), QPoint(610, 266));
    // Offsets are added to the screen's origin: 1600 + (800 - 380) / 2 = 1810, and 24 + (576 -
    // 200) / 3 = 149.
    EXPECT_EQ(AuthenticationDialogHost::placement(dialog, QRect(1600, 24, 800, 576)), QPoint(1810, 149))
        << "on the screen it belongs to, below a panel";
    // A 380 by 200 dialog does not fit a 300 by 150 screen, so the expected position is held at
    // the screen's origin instead of going negative.
    EXPECT_EQ(AuthenticationDialogHost::placement(dialog, QRect(0, 0, 300, 150)), QPoint(0, 0)) << "a tiny screen";
}

class AuthenticationDialogHostTest : public fakes::AppFixture {
protected:
    // Creates the dialog from resources with the prompt and appearance as initial properties. It
    // records a failure if creation fails, and the cast yields null when the root is not a window.
    QQuickWindow *createDialog()
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Vantorel/AuthenticationDialog.qml")));
        QObject *object = component.createWithInitialProperties(
            {{QStringLiteral("prompt"), QVariant::fromValue(&prompt)},
             {QStringLiteral("appearance"), QVariant::fromValue(&appearance)}});
        if (!object)
            ADD_FAILURE() << component.errorString().toStdString();
        return qobject_cast<QQuickWindow *>(object);
    }

    QmlAuthenticationPrompt prompt;
};

TEST_F(AuthenticationDialogHostTest, ShowsWithNoOtherWindowAndTakesTheFocus)
{
    // The main window closed, the panel hidden: nothing to be transient for.
    QQuickWindow closedMainWindow;
    // The host takes the prompt, a factory for its dialog and a function returning the window to
    // be transient for. Here that function returns null because the main window is never shown.
    AuthenticationDialogHost host(prompt, [this] { return createDialog(); },
                                  [&]() -> QWindow * { return closedMainWindow.isVisible() ? &closedMainWindow : nullptr; });
    prompt.ask(passwordQuestion(1), [](std::optional<QString>) {});
    QCoreApplication::processEvents();

    QQuickWindow *dialog = host.dialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible()) << "the prompt never waits for a hidden window";
    EXPECT_EQ(dialog->transientParent(), nullptr);
    auto *field = dialog->findChild<QQuickItem *>(QStringLiteral("passwordField"));
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(dialog->findChild<QQuickItem *>(QStringLiteral("fieldLabel"))->property("text").toString(),
              QStringLiteral("Password for alice"));

    // Typed, submitted: the field is emptied at once and the dialog waits for the verdict.
    field->setProperty("text", QStringLiteral("typed secret"));
    // Return submits. The field is emptied at once and disabled while the answer is checked, and
    // the dialog stays until conversation 1 ends.
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_EQ(field->property("text").toString(), QString());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(field->isEnabled());
    prompt.conversationEnded(1);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(AuthenticationDialogHostTest, BelongsToTheShownWindowThatAsks)
{
    QQuickWindow panel;
    panel.setFlags(Qt::Tool | Qt::FramelessWindowHint);
    // A property on the owning window that the dialog is expected to take over.
    panel.setProperty("followsDesktop", true);
    panel.setGeometry(900, 40, 390, 460);
    panel.show();
    AuthenticationDialogHost host(prompt, [this] { return createDialog(); }, [&]() -> QWindow * { return &panel; });
    prompt.ask(passwordQuestion(2), [](std::optional<QString>) {});
    ASSERT_TRUE(host.dialog());
    EXPECT_EQ(host.dialog()->transientParent(), &panel);
    EXPECT_TRUE(host.dialog()->property("followsDesktop").toBool()) << "the panel's colours";

    // Escape cancels.
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.dialog()));
    QTest::keyClick(host.dialog(), Qt::Key_Escape);
    EXPECT_FALSE(prompt.isShown());
    EXPECT_FALSE(host.dialog()->isVisible());
}

// Whether a byte sequence lies anywhere in the process's writable anonymous memory (the heap,
// the script engine's pages); the stack, where the test keeps its own copy, is not searched.
bool inWritableMemory(const void *needle, std::size_t length)
{
    // The scan covers this process with stacks skipped. A scan that yields no count is treated as
    // no copy found.
    return fakes::copiesInMemory(::getpid(), QByteArrayView(static_cast<const char *>(needle), qsizetype(length)),
                                 fakes::Stacks::skipped)
        .value_or(0) > 0;
}

TEST_F(AuthenticationDialogHostTest, NoCopyOfTheTypedPasswordStaysInMemory)
{
    // Built on the stack, a character at a time, so the only heap copies are the program's.
    std::array<char, 15> typed{};
    const char *pieces[] = {"Qz7", "-un", "lock", "-9Vx", "#m"};
    std::size_t length = 0;
    for (const char *piece : pieces)
        for (const char *c = piece; *c; ++c)
            typed[length++] = *c;
    std::array<char16_t, 15> wide{};
    for (std::size_t i = 0; i < length; ++i)
        wide[i] = char16_t(typed[i]);

    AuthenticationDialogHost host(prompt, [this] { return createDialog(); }, [] { return nullptr; });
    bool answered = false;
    // What the authentication stack does with an answer: its own bytes, wiped after use.
    prompt.ask(passwordQuestion(5), [&](std::optional<QString> answer) {
        ASSERT_TRUE(answer);
        QByteArray bytes = answer->toLocal8Bit();
        answered = std::memcmp(bytes.constData(), typed.data(), length) == 0 && std::size_t(bytes.size()) == length;
        explicit_bzero(bytes.data(), std::size_t(bytes.size()));
    });
    ASSERT_TRUE(host.dialog());
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.dialog()));
    for (std::size_t i = 0; i < length; ++i)
        QTest::keyClick(host.dialog(), typed[i]);
    // Before submitting, the scan must find the field's UTF-16 text. This shows it would see a
    // copy if one stayed.
    ASSERT_TRUE(inWritableMemory(wide.data(), length * sizeof(char16_t))) << "the scan sees the field's text";
    QTest::keyClick(host.dialog(), Qt::Key_Return);
    prompt.conversationEnded(5);
    QCoreApplication::processEvents();
    // The conversation is ended and the emptied field is polished, with events processed, before
    // memory is scanned.
    host.dialog()->findChild<QQuickItem *>(QStringLiteral("passwordField"))->polish();
    QCoreApplication::processEvents();

    EXPECT_TRUE(answered);
    EXPECT_FALSE(inWritableMemory(wide.data(), length * sizeof(char16_t))) << "a copy as UTF-16";
    EXPECT_FALSE(inWritableMemory(typed.data(), length)) << "a copy as UTF-8";
    // The test's own stack copies are wiped last, after the scans that compare against them.
    explicit_bzero(typed.data(), typed.size());
    explicit_bzero(wide.data(), wide.size() * sizeof(char16_t));
}

} // namespace

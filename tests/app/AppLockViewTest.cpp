/*
 * Drives the lock view, shown with only the authentication object, against a scripted
 * authenticator. One test checks that the view's first showing prompts once by itself, reports a
 * failed answer and does not prompt again when shown later. The other checks that an unavailable
 * authenticator leaves an enabled button that retries the availability check.
 */
#include "AppFixture.h"

#include <QQmlProperty>

using namespace vantorel;

namespace {

class AppLockViewTest : public fakes::AppFixture {};

TEST_F(AppLockViewTest, PromptsByItselfOnceAndShowsWhyItFailed)
{
    openVault({record("A")});
    ASSERT_TRUE(show(QStringLiteral("AppLockView"), {QStringLiteral("authentication")}));
    EXPECT_EQ(authenticator.prompts.size(), 1u) << "the first showing after launch prompts";
    auto *button = find(QStringLiteral("unlockButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Authenticating\u2026"));
    EXPECT_FALSE(button->isEnabled());

    // A refusal with a message returns the button to its idle text and enables it, and the message
    // becomes visible.
    authenticator.answer(false, QStringLiteral("Authentication was canceled."));
    QCoreApplication::processEvents();
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Unlock"));
    EXPECT_TRUE(button->isEnabled());
    auto *error = find(QStringLiteral("errorText"));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->property("text").toString(), QStringLiteral("Authentication was canceled."));

    // Shown again later: no prompt of its own.
    delete view;
    view = nullptr;
    // A second view over the same authentication manager must not prompt by itself, so the prompt
    // count stays at one.
    ASSERT_TRUE(show(QStringLiteral("AppLockView"), {QStringLiteral("authentication")}));
    EXPECT_EQ(authenticator.prompts.size(), 1u);
}

TEST_F(AppLockViewTest, UnavailableAuthenticationLeavesAnEnabledRetry)
{
    openVault({});
    authenticator.availability = {false, std::nullopt};
    ASSERT_TRUE(show(QStringLiteral("AppLockView"), {QStringLiteral("authentication")}));
    auto *button = find(QStringLiteral("unlockButton"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(find(QStringLiteral("errorText"))->property("text").toString(),
              QStringLiteral("Authentication with your login password is unavailable."));
    // Invoking the clicked signal runs the button's handler with no mouse event. One check had
    // already been made before the click.
    QMetaObject::invokeMethod(button, "clicked");
    EXPECT_EQ(authenticator.checkCount, 2) << "the button retries the check";
}

} // namespace

/*
 * Exercises the window's main menu in the vault view and in the lock view. The fixture's helpers
 * find the menu by object name, open it with its button, and trigger its entries. choose asserts
 * that an entry exists and is enabled before firing its triggered signal, so a disabled entry
 * fails the test instead of silently doing nothing. The tests watch the view's settingsRequested
 * and quitRequested signals and the authentication state to see each entry's effect.
 */
#include "VaultViewFixture.h"

#include <QAccessible>
#include <QSignalSpy>

using namespace vantorel;

namespace {

// The window's own main menu: the way to Settings, Lock and Quit without a tray.
class MainMenuTest : public fakes::VaultViewFixture {
protected:
    // Null while no view is shown, so callers can assert instead of crashing.
    QObject *menu() const { return view ? view->findChild<QObject *>(QStringLiteral("mainMenu")) : nullptr; }
    QObject *entry(const QString &name) const { return menu() ? menu()->findChild<QObject *>(name) : nullptr; }

    void openMenu()
    {
        click(find(QStringLiteral("mainMenuButton")));
        ASSERT_TRUE(menu());
        ASSERT_TRUE(menu()->property("visible").toBool()) << "the button opens the menu";
    }
    void choose(const QString &name)
    {
        QObject *chosen = entry(name);
        ASSERT_TRUE(chosen) << name.toStdString();
        ASSERT_TRUE(chosen->property("enabled").toBool()) << name.toStdString();
        // Fires the entry's triggered signal directly rather than clicking it, so the check covers
        // what the entry does, not where it is drawn.
        QMetaObject::invokeMethod(chosen, "triggered");
        settle();
    }
};

TEST_F(MainMenuTest, TheVaultsHeaderMenuIsNamedAndReachesSettingsLockAndQuit)
{
    openVault({record("A")});
    showVault();
    auto *button = find(QStringLiteral("mainMenuButton"));
    ASSERT_TRUE(button);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Main Menu"));
    // F10 opens it, as the main menu of GNOME's apps.
    window.requestActivate();
    // Key clicks reach only an active window, so activation is awaited before F10 is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F10);
    settle();
    ASSERT_TRUE(menu());
    EXPECT_TRUE(menu()->property("visible").toBool()) << "F10";
    // Escape closes the menu again, so the following openMenu starts from a closed menu.
    QTest::keyClick(&window, Qt::Key_Escape);
    settle();

    QSignalSpy settings(view, SIGNAL(settingsRequested()));
    QSignalSpy quit(view, SIGNAL(quitRequested()));
    openMenu();
    choose(QStringLiteral("settingsItem"));
    EXPECT_EQ(settings.count(), 1);
    openMenu();
    choose(QStringLiteral("quitItem"));
    EXPECT_EQ(quit.count(), 1);
    openMenu();
    // Lock comes last, because after it the vault is locked.
    choose(QStringLiteral("lockItem"));
    EXPECT_FALSE(authentication->isUnlocked());
}

TEST_F(MainMenuTest, TheLockScreenHasTheMenuWithLockOff)
{
    openVault({record("A")});
    ASSERT_TRUE(show(QStringLiteral("AppLockView"), {QStringLiteral("authentication")}));
    authenticator.answer(false, QStringLiteral("Authentication was canceled."));
    settle();
    QSignalSpy settings(view, SIGNAL(settingsRequested()));
    openMenu();
    // Read directly rather than through choose, which would assert that the entry is enabled.
    EXPECT_FALSE(entry(QStringLiteral("lockItem"))->property("enabled").toBool()) << "nothing to lock";
    choose(QStringLiteral("settingsItem"));
    EXPECT_EQ(settings.count(), 1);
}

TEST_F(MainMenuTest, ALockScreenOpenedMinimisedAtLoginDoesNotPromptByItself)
{
    openVault({record("A")});
    ASSERT_TRUE(show(QStringLiteral("AppLockView"), {QStringLiteral("authentication")},
                     {{QStringLiteral("promptsByItself"), false}}));
    // With promptsByItself set to false, showing the lock view asks the authenticator nothing.
    EXPECT_TRUE(authenticator.prompts.empty());
    EXPECT_FALSE(authentication->hasAttemptedAuthentication()) << "the first opening still prompts";
}

} // namespace

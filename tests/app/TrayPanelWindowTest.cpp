/*
 * Builds the tray panel's QML window through a TrayIcon in each of its two styles, then checks its
 * window flags, title, size, placement and whether it stays when it loses focus. The fixture first
 * opens a vault with an empty argument list and supplies a fake tray host and a manual scheduler.
 * Each icon gets a factory, not a window: the factory loads the panel's QML with a null app and
 * the fixture's prompt, and the icon calls it when togglePanel opens the panel. A third test hangs
 * an authentication dialog off whichever panel is shown and checks that the panel is its parent.
 */
#include "AppFixture.h"

#include "app/AuthenticationDialogHost.h"
#include "app/TrayPanelPlacement.h"
#include "app/QmlAuthenticationPrompt.h"
#include "app/TrayIcon.h"
#include "app/VantorelApp.h"
#include "app/WindowFitter.h"

#include "support/FakeTrayHosts.h"
#include "support/ManualScheduler.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

using namespace vantorel;

namespace {

// The tray panel's window as the application builds it, in either of its styles.
class TrayPanelWindowTest : public fakes::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        openVault({});
    }

    QQuickWindow *createPanel()
    {
        QVariantMap properties = shared();
        properties.insert(QStringLiteral("app"), QVariant::fromValue<VantorelApp *>(nullptr));
        properties.insert(QStringLiteral("prompt"), QVariant::fromValue(&prompt));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Vantorel/TrayPanelWindow.qml")));
        // A load or type error leaves the cast null. The component's error string is then reported
        // as a failure and the null is returned, so each caller's ASSERT_TRUE on the panel stops
        // the test there.
        auto *panel = qobject_cast<QQuickWindow *>(component.createWithInitialProperties(properties));
        if (!panel)
            ADD_FAILURE() << component.errorString().toStdString();
        return panel;
    }

    std::unique_ptr<TrayIcon> tray(TrayIcon::PanelStyle style)
    {
        // The icon gets empty menu actions and a factory it calls itself, so each test sees the
        // window as TrayIcon sets it up for the given style.
        return std::make_unique<TrayIcon>(hosts, scheduler, appearance, [this] { return createPanel(); },
                                          TrayIcon::MenuActions{}, style);
    }

    // Another window of the application takes the focus, as a click elsewhere gives it.
    void activateAnotherWindow()
    {
        window.show();
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QmlAuthenticationPrompt prompt;
    // No tray: the panel is opened directly, as a click on the icon opens it.
    fakes::FakeTrayHosts hosts;
    fakes::ManualScheduler scheduler;
};

TEST_F(TrayPanelWindowTest, WhereTheAppPlacesWindowsThePanelIsAFramelessPopupByTheIcon)
{
    auto icon = tray(TrayIcon::PanelStyle::PopupByIcon);
    icon->togglePanel();
    QQuickWindow *panel = icon->shownPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(panel->flags().testFlag(Qt::Tool));
    EXPECT_EQ(panel->title(), QStringLiteral("Vantorel"));
    EXPECT_EQ(panel->size(), QSize(390, 460));
    // No icon geometry here: at the pointer.
    const QRect free = panel->screen()->availableGeometry();
    // An empty QRect means no icon geometry, so the expected corner comes from the pointer
    // position, the screen's free area and the panel's 390 x 460 size.
    EXPECT_EQ(panel->position(), TrayPanelPlacement::topLeft(QRect(), QCursor::pos(), free, panel->size()));

    // The panel must hold the focus before another window takes it; otherwise hiding on focus loss
    // would not be exercised.
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
    activateAnotherWindow();
    EXPECT_FALSE(panel->isVisible()) << "a click elsewhere hides it";
}

TEST_F(TrayPanelWindowTest, WhereTheDesktopPlacesWindowsThePanelIsATitledWindowThatStays)
{
    auto icon = tray(TrayIcon::PanelStyle::DesktopPlacedWindow);
    icon->togglePanel();
    QQuickWindow *panel = icon->shownPanel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(panel->flags().testFlag(Qt::Tool));
    EXPECT_FALSE(panel->flags().testFlag(Qt::WindowStaysOnTopHint));
    // Masking the type bits must leave plain Qt::Window, so the window is no dialog, popup or
    // tool.
    EXPECT_EQ(panel->flags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_EQ(panel->title(), QStringLiteral("Vantorel Quick Access")) << "told apart from the main window";
    EXPECT_TRUE(panel->findChild<WindowFitter *>()) << "fitted to the screen like the other windows";
    // The frame, title bar included, lies inside the free area, as the WindowFitter found above
    // fits it.
    EXPECT_TRUE(panel->screen()->availableGeometry().contains(panel->frameGeometry()));

    ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
    EXPECT_TRUE(panel->findChild<QQuickItem *>(QStringLiteral("lockedContent"))) << "the panel's own content";
    activateAnotherWindow();
    EXPECT_TRUE(panel->isVisible()) << "a window of its own stays";

    // Escape closes it; the tray's next click opens it again.
    panel->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(icon->shownPanel());
    // Each try calls togglePanel again until a panel shows, and qWaitFor runs the event loop
    // between tries, so a close that finishes only after some events does not fail the test.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        icon->togglePanel();
        return icon->shownPanel() != nullptr;
    }));
}

TEST_F(TrayPanelWindowTest, APromptOverThePanelWearsTheDesktopsColoursInEitherStyle)
{
    for (const auto style : {TrayIcon::PanelStyle::PopupByIcon, TrayIcon::PanelStyle::DesktopPlacedWindow}) {
        SCOPED_TRACE(style == TrayIcon::PanelStyle::PopupByIcon ? "popup" : "window");
        auto icon = tray(style);
        icon->togglePanel();
        ASSERT_TRUE(icon->shownPanel());
        // The host builds the dialog from AuthenticationDialog.qml when the prompt asks. It picks
        // the parent through the last lambda, which here is whatever panel the icon shows at that
        // moment.
        AuthenticationDialogHost host(
            prompt,
            [this] {
                QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Vantorel/AuthenticationDialog.qml")));
                return qobject_cast<QQuickWindow *>(component.createWithInitialProperties(
                    {{QStringLiteral("prompt"), QVariant::fromValue(&prompt)},
                     {QStringLiteral("appearance"), QVariant::fromValue(&appearance)}}));
            },
            [&]() -> QWindow * { return icon->shownPanel(); });
        AuthenticationQuestion question;
        question.conversationId = 1;
        question.reason = QStringLiteral("Unlock your saved license keys");
        // The answer callback ignores the result; only the dialog's parent and its followsDesktop
        // property are checked.
        prompt.ask(question, [](std::optional<QString>) {});
        ASSERT_TRUE(host.dialog());
        EXPECT_EQ(host.dialog()->transientParent(), icon->shownPanel());
        EXPECT_TRUE(host.dialog()->property("followsDesktop").toBool());
        // Cancelling ends the question, so the next style's pass starts with no dialog pending.
        prompt.cancel();
    }
}

} // namespace

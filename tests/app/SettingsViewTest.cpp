#include "AppFixture.h"

#include "app/SettingsOptions.h"

#include <QTest>

using namespace vantorel;

namespace {

class SettingsViewTest : public fakes::AppFixture {
protected:
    QQuickItem *showSettings(AppSettings *own = nullptr)
    {
        QStringList names{QStringLiteral("authentication"), QStringLiteral("launchAtLogin"), QStringLiteral("clipboard"),
                          QStringLiteral("appearance"), QStringLiteral("transfer")};
        QVariantMap extra;
        if (own)
            extra.insert(QStringLiteral("settings"), QVariant::fromValue(own));
        else
            names.append(QStringLiteral("settings"));
        return show(QStringLiteral("SettingsView"), names, extra);
    }

    void click(QQuickItem *target)
    {
        ASSERT_TRUE(target);
        QTest::mouseClick(&window, Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        QCoreApplication::processEvents();
    }

    // Picks an option the way the keyboard does: the picker steps to it and reports it.
    void choose(const QString &picker, int index)
    {
        auto *combo = find(picker);
        ASSERT_TRUE(combo) << picker.toStdString();
        combo->setProperty("currentIndex", index - 1);
        QMetaObject::invokeMethod(combo, "incrementCurrentIndex");
        QCoreApplication::processEvents();
    }
};

TEST_F(SettingsViewTest, EveryControlIsStoredAtOnce)
{
    openVault({});
    ASSERT_TRUE(showSettings());

    struct Case {
        const char *name;
        std::function<void()> act;
        std::function<bool(const AppSettings &)> stored;
    };
    const Case cases[] = {
        {"default sorting", [&] { choose(QStringLiteral("sortOrderPicker"), 2); },
         [](const AppSettings &s) { return s.sortOrder() == LicenseSortOrder::Name; }},
        {"auto-lock", [&] { choose(QStringLiteral("autoLockPicker"), 3); },
         [](const AppSettings &s) { return s.autoLockSeconds() == 1800; }},
        {"clear copied keys", [&] { choose(QStringLiteral("clipboardClearPicker"), 2); },
         [](const AppSettings &s) { return s.clipboardClearSeconds() == 60; }},
        {"lock on sleep", [&] { click(find(QStringLiteral("lockOnSleepSwitch"))); },
         [](const AppSettings &s) { return !s.lockOnSleep(); }},
        {"authenticate to reveal", [&] { click(find(QStringLiteral("authenticateToRevealSwitch"))); },
         [](const AppSettings &s) { return !s.authenticateToReveal(); }},
        {"appearance", [&] { choose(QStringLiteral("appearancePicker"), 2); },
         [](const AppSettings &s) { return s.appearance() == AppAppearance::Dark; }},
        {"accent color", [&] { choose(QStringLiteral("accentPicker"), 4); },
         [](const AppSettings &s) { return s.accent() == AccentChoice::Pink; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int writes = defaults.writeCount;
        c.act();
        EXPECT_GT(defaults.writeCount, writes);
        EXPECT_TRUE(c.stored(settings)) << "the shared settings follow";
        const AppSettings reread(defaults);
        EXPECT_TRUE(c.stored(reread)) << "and the value is already stored";
    }
}

TEST_F(SettingsViewTest, AStoredAutoLockOutsideTheChoicesShowsNoSelectionUntilOneIsPicked)
{
    openVault({});
    defaults.setNumber(AppSettings::autoLockSecondsKey, 120);
    AppSettings own(defaults);
    ASSERT_TRUE(showSettings(&own));
    auto *picker = find(QStringLiteral("autoLockPicker"));
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->property("currentIndex").toInt(), -1);
    EXPECT_EQ(picker->property("displayText").toString(), QString());
    EXPECT_EQ(own.autoLockSeconds(), 120) << "kept and used";

    choose(QStringLiteral("autoLockPicker"), 1);
    EXPECT_EQ(own.autoLockSeconds(), 300);
    EXPECT_EQ(picker->property("displayText").toString(), QStringLiteral("5 minutes"));
    // Changed elsewhere: the picker follows.
    own.setAutoLockSeconds(600);
    EXPECT_EQ(picker->property("displayText").toString(), QStringLiteral("10 minutes"));
    delete view;
    view = nullptr;
}

TEST_F(SettingsViewTest, LockNowAndClearClipboardNowEmptyTheClipboard)
{
    openVault({record(QStringLiteral("A"), QStringLiteral("KEY"))});
    unlock();
    ASSERT_TRUE(showSettings());

    clipboardActions.copy(QStringLiteral("KEY"));
    click(find(QStringLiteral("lockNowButton")));
    EXPECT_FALSE(authentication->isUnlocked());
    EXPECT_FALSE(pasteboard.string().has_value());

    // Already locked: still clears what another application put there.
    pasteboard.writeFromElsewhere(QStringLiteral("elsewhere"));
    click(find(QStringLiteral("lockNowButton")));
    EXPECT_FALSE(pasteboard.string().has_value());

    pasteboard.writeFromElsewhere(QStringLiteral("elsewhere"));
    click(find(QStringLiteral("clearClipboardButton")));
    EXPECT_FALSE(pasteboard.string().has_value());
}

TEST_F(SettingsViewTest, ARefusedLaunchAtLoginSpringsBackAndShowsWhy)
{
    openVault({});
    loginItems.registerFailure = Error{QStringLiteral("The autostart folder is read-only.")};
    ASSERT_TRUE(showSettings());
    auto *message = find(QStringLiteral("launchAtLoginMessage"));
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->isVisible());

    auto *toggle = find(QStringLiteral("launchAtLoginSwitch"));
    click(toggle);
    EXPECT_EQ(loginItems.registerCount, 1);
    EXPECT_FALSE(toggle->property("checked").toBool());
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("The autostart folder is read-only."));

    loginItems.registerFailure.reset();
    click(toggle);
    EXPECT_TRUE(toggle->property("checked").toBool());
    EXPECT_TRUE(launchAtLogin.isEnabled());
}

TEST(SettingsOptionsTest, ChoicesInOrderWithTheirStoredValues)
{
    const auto titles = [](const std::vector<SettingsOptions::Option> &options) {
        QStringList list;
        for (const auto &option : options)
            list.append(option.title + QLatin1Char('=') + QString::number(option.value));
        return list;
    };
    EXPECT_EQ(titles(SettingsOptions::sortOrderOptions()),
              (QStringList{"Favorites First=0", "Recently Updated=1", "Name=2"}));
    EXPECT_EQ(titles(SettingsOptions::autoLockOptions()),
              (QStringList{"1 minute=60", "5 minutes=300", "10 minutes=600", "30 minutes=1800"}));
    EXPECT_EQ(titles(SettingsOptions::clipboardClearOptions()),
              (QStringList{"After 15 seconds=15", "After 30 seconds=30", "After 60 seconds=60"}));
    EXPECT_EQ(titles(SettingsOptions::appearanceOptions()), (QStringList{"System=0", "Light=1", "Dark=2"}));
    EXPECT_EQ(titles(SettingsOptions::accentOptions()),
              (QStringList{"Monochrome=0", "Teal=1", "Blue=2", "Purple=3", "Pink=4", "Orange=5"}));

    const SettingsOptions options;
    EXPECT_EQ(SettingsOptions::indexOf(options.autoLockDelays(), 600), 2);
    EXPECT_EQ(SettingsOptions::indexOf(options.autoLockDelays(), 120), -1);
    EXPECT_EQ(SettingsOptions::indexOf(options.autoLockDelays(), 600.5), -1);
}

} // namespace

namespace {

class SettingsWindowTest : public fakes::AppFixture {};

TEST_F(SettingsWindowTest, EscapeAndCtrlWCloseTheWindow)
{
    openVault({});
    for (const auto &[name, key, modifiers] : {std::tuple{"Escape", Qt::Key_Escape, Qt::KeyboardModifiers()},
                                               std::tuple{"Ctrl+W", Qt::Key_W, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Vantorel/SettingsWindow.qml")));
        std::unique_ptr<QObject> object(component.createWithInitialProperties(shared()));
        auto *settingsWindow = qobject_cast<QQuickWindow *>(object.get());
        ASSERT_TRUE(settingsWindow) << component.errorString().toStdString();
        settingsWindow->show();
        settingsWindow->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(settingsWindow));
        QTest::keyClick(settingsWindow, key, modifiers);
        QCoreApplication::processEvents();
        EXPECT_FALSE(settingsWindow->isVisible()) << name;
    }
}

} // namespace

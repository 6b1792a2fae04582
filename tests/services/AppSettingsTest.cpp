/*
 * Tests AppSettings over an in-memory defaults store. Construction reads the stored values and
 * keeps each one only when its kind and range fit, otherwise using the default; setters write and
 * notify without validating. The store's writeCount shows that loading never writes. Further tests
 * cover the titles, raw values and display order of the choice lists, and how reminderDays reads
 * its stored value.
 */
#include "services/AppSettings.h"

#include "support/MemoryDefaultsStore.h"

#include <QSignalSpy>

#include <cmath>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

TEST(AppSettings, DefaultsWithNothingStoredAndNothingWritten)
{
    fakes::MemoryDefaultsStore defaults;
    AppSettings settings(defaults);
    // With nothing stored, the defaults are 300 seconds to auto-lock, 15 to clear the clipboard,
    // both switches on, Favorites, System and Monochrome.
    EXPECT_EQ(settings.autoLockSeconds(), 300);
    EXPECT_EQ(settings.clipboardClearSeconds(), 15);
    EXPECT_TRUE(settings.lockOnSleep());
    EXPECT_TRUE(settings.authenticateToReveal());
    EXPECT_EQ(settings.sortOrder(), LicenseSortOrder::Favorites);
    EXPECT_EQ(settings.appearance(), AppAppearance::System);
    EXPECT_EQ(settings.accent(), AccentChoice::Monochrome);
    // Reading defaults stores nothing, so a default is only persisted once a setter runs.
    EXPECT_TRUE(defaults.isEmpty());
    EXPECT_EQ(defaults.writeCount, 0);
}

TEST(AppSettings, StoredValuesLoadOnlyWhenUsable)
{
    // The rules these rows show: timer values must be positive, finite numbers (0, -5 and NaN fall
    // back), and switches need the Boolean kind, so the string "false" and the number 0 are
    // ignored. Choices must match their lowercase raw value exactly, so "DARK", "Name" and unknown
    // names fall back.
    const struct {
        const char *name;
        QString key;
        DefaultsValue stored;
        std::function<bool(const AppSettings &)> check;
    } cases[] = {
        {"auto-lock 120", AppSettings::autoLockSecondsKey, DefaultsValue::fromNumber(120),
         [](const AppSettings &s) { return s.autoLockSeconds() == 120; }},
        {"auto-lock 0", AppSettings::autoLockSecondsKey, DefaultsValue::fromNumber(0),
         [](const AppSettings &s) { return s.autoLockSeconds() == 300; }},
        {"auto-lock -5", AppSettings::autoLockSecondsKey, DefaultsValue::fromNumber(-5),
         [](const AppSettings &s) { return s.autoLockSeconds() == 300; }},
        {"auto-lock NaN", AppSettings::autoLockSecondsKey, DefaultsValue::fromNumber(std::nan("")),
         [](const AppSettings &s) { return s.autoLockSeconds() == 300; }},
        {"auto-lock a Boolean", AppSettings::autoLockSecondsKey, DefaultsValue::fromBoolean(true),
         [](const AppSettings &s) { return s.autoLockSeconds() == 300; }},
        {"auto-lock a string", AppSettings::autoLockSecondsKey, DefaultsValue::fromString("60"),
         [](const AppSettings &s) { return s.autoLockSeconds() == 300; }},
        {"clipboard 0", AppSettings::clipboardClearSecondsKey, DefaultsValue::fromNumber(0),
         [](const AppSettings &s) { return s.clipboardClearSeconds() == 15; }},
        {"clipboard 60", AppSettings::clipboardClearSecondsKey, DefaultsValue::fromNumber(60),
         [](const AppSettings &s) { return s.clipboardClearSeconds() == 60; }},
        {"lock on sleep false", AppSettings::lockOnSleepKey, DefaultsValue::fromBoolean(false),
         [](const AppSettings &s) { return !s.lockOnSleep(); }},
        {"lock on sleep the word false", AppSettings::lockOnSleepKey, DefaultsValue::fromString("false"),
         [](const AppSettings &s) { return s.lockOnSleep(); }},
        {"lock on sleep the number 0", AppSettings::lockOnSleepKey, DefaultsValue::fromNumber(0),
         [](const AppSettings &s) { return s.lockOnSleep(); }},
        {"reveal false", AppSettings::authenticateToRevealKey, DefaultsValue::fromBoolean(false),
         [](const AppSettings &s) { return !s.authenticateToReveal(); }},
        {"reveal data", AppSettings::authenticateToRevealKey, DefaultsValue::fromData("\x00"),
         [](const AppSettings &s) { return s.authenticateToReveal(); }},
        {"sort recentlyUpdated", AppSettings::sortOrderKey, DefaultsValue::fromString("recentlyUpdated"),
         [](const AppSettings &s) { return s.sortOrder() == LicenseSortOrder::RecentlyUpdated; }},
        {"sort renewalDate", AppSettings::sortOrderKey, DefaultsValue::fromString("renewalDate"),
         [](const AppSettings &s) { return s.sortOrder() == LicenseSortOrder::RenewalDate; }},
        {"sort a later version's order", AppSettings::sortOrderKey, DefaultsValue::fromString("purchaseDate"),
         [](const AppSettings &s) { return s.sortOrder() == LicenseSortOrder::Favorites; }},
        {"sort Name capitalised", AppSettings::sortOrderKey, DefaultsValue::fromString("Name"),
         [](const AppSettings &s) { return s.sortOrder() == LicenseSortOrder::Favorites; }},
        {"sort a number", AppSettings::sortOrderKey, DefaultsValue::fromNumber(2),
         [](const AppSettings &s) { return s.sortOrder() == LicenseSortOrder::Favorites; }},
        {"appearance dark", AppSettings::appearanceKey, DefaultsValue::fromString("dark"),
         [](const AppSettings &s) { return s.appearance() == AppAppearance::Dark; }},
        {"appearance DARK", AppSettings::appearanceKey, DefaultsValue::fromString("DARK"),
         [](const AppSettings &s) { return s.appearance() == AppAppearance::System; }},
        {"accent teal", AppSettings::accentKey, DefaultsValue::fromString("teal"),
         [](const AppSettings &s) { return s.accent() == AccentChoice::Teal; }},
        {"accent unknown", AppSettings::accentKey, DefaultsValue::fromString("green"),
         [](const AppSettings &s) { return s.accent() == AccentChoice::Monochrome; }},
    };
    // A fresh store per row keeps the rows from affecting one another.
    for (const auto &c : cases) {
        fakes::MemoryDefaultsStore defaults;
        defaults.put(c.key, c.stored);
        AppSettings settings(defaults);
        EXPECT_TRUE(c.check(settings)) << c.name;
        // Only the kind is compared: loading neither deletes nor rewrites a value it rejects.
        EXPECT_EQ(defaults.value(c.key).kind, c.stored.kind) << c.name << ": a rejected value stays stored";
    }
}

TEST(AppSettings, EverySetWritesAndNotifiesEvenWhenUnchanged)
{
    fakes::MemoryDefaultsStore defaults;
    AppSettings settings(defaults);
    // Only the appearance signal is spied on; the later setters are checked through the store.
    QSignalSpy spy(&settings, &AppSettings::appearanceChanged);
    settings.setAppearance(AppAppearance::Dark);
    settings.setAppearance(AppAppearance::Dark);
    // Two identical sets give two signals and two writes, as no comparison with the current value
    // is made.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(defaults.writeCount, 2);
    EXPECT_EQ(defaults.value(AppSettings::appearanceKey).string, QStringLiteral("dark"));

    // The setter accepts -1, the getter returns it, and the store keeps it as a Number.
    settings.setAutoLockSeconds(-1);
    EXPECT_EQ(settings.autoLockSeconds(), -1) << "sets are not validated";
    EXPECT_EQ(defaults.value(AppSettings::autoLockSecondsKey).kind, DefaultsValue::Kind::Number);
    settings.setLockOnSleep(false);
    EXPECT_EQ(defaults.value(AppSettings::lockOnSleepKey).kind, DefaultsValue::Kind::Boolean);
    settings.setSortOrder(LicenseSortOrder::RecentlyUpdated);
    EXPECT_EQ(defaults.value(AppSettings::sortOrderKey).string, QStringLiteral("recentlyUpdated"));
    settings.setAccent(AccentChoice::Orange);

    // A second instance over the same store goes through the load rules again: -1 falls back to
    // 300, while the other values round-trip.
    AppSettings reread(defaults);
    EXPECT_EQ(reread.appearance(), AppAppearance::Dark);
    EXPECT_EQ(reread.autoLockSeconds(), 300) << "a stored -1 loads as the default";
    EXPECT_FALSE(reread.lockOnSleep());
    EXPECT_EQ(reread.sortOrder(), LicenseSortOrder::RecentlyUpdated);
    EXPECT_EQ(reread.accent(), AccentChoice::Orange);
}

TEST(SettingsChoices, RawValuesTitlesAndOrder)
{
    QStringList sortTitles, appearanceTitles, accentTitles, accentRaw;
    // Iterating the all* arrays fixes the display order that the expected lists below check.
    for (auto order : allLicenseSortOrders)
        sortTitles << title(order);
    for (auto appearance : allAppAppearances)
        appearanceTitles << title(appearance);
    for (auto accent : allAccentChoices) {
        accentTitles << title(accent);
        accentRaw << rawValue(accent);
        // Each raw value maps back to the same accent.
        EXPECT_EQ(accentChoiceFromRawValue(rawValue(accent)), accent);
    }
    EXPECT_EQ(sortTitles, (QStringList{"Favorites First", "Recently Updated", "Name", "Renewal Date"}));
    EXPECT_EQ(appearanceTitles, (QStringList{"System", "Light", "Dark"}));
    EXPECT_EQ(accentTitles, (QStringList{"Monochrome", "Teal", "Blue", "Purple", "Pink", "Orange"}));
    EXPECT_EQ(accentRaw, (QStringList{"monochrome", "teal", "blue", "purple", "pink", "orange"}));
    EXPECT_EQ(rawValue(LicenseSortOrder::RecentlyUpdated), QStringLiteral("recentlyUpdated"));
    // System yields an empty result, while Dark and Light map to their schemes.
    EXPECT_FALSE(colorScheme(AppAppearance::System));
    EXPECT_EQ(colorScheme(AppAppearance::Dark), ColorScheme::Dark);
    EXPECT_EQ(colorScheme(AppAppearance::Light), ColorScheme::Light);
}

TEST(AppSettingsReminders, AStoredLeadTimeIsAWholeNumberOfDaysElseAWeek)
{
    struct Case {
        const char *name;
        DefaultsValue stored;
        double read;
    };
    // Unlike auto-lock, 0 is accepted here and means off; negatives, fractions such as 2.5 and
    // text fall back to 7.
    const Case cases[] = {
        {"missing", DefaultsValue::absent(), 7},
        {"off", DefaultsValue::fromNumber(0), 0},
        {"two weeks", DefaultsValue::fromNumber(14), 14},
        {"negative", DefaultsValue::fromNumber(-1), 7},
        {"a fraction", DefaultsValue::fromNumber(2.5), 7},
        {"a text", DefaultsValue::fromString(QStringLiteral("3")), 7},
    };
    for (const Case &c : cases) {
        fakes::MemoryDefaultsStore defaults;
        // Only Number and String rows are written, so the "missing" row leaves the key absent.
        if (c.stored.kind == DefaultsValue::Kind::Number)
            defaults.setNumber(AppSettings::reminderDaysKey, c.stored.number);
        else if (c.stored.kind == DefaultsValue::Kind::String)
            defaults.setString(AppSettings::reminderDaysKey, c.stored.string);
        EXPECT_EQ(AppSettings(defaults).reminderDays(), c.read) << c.name;
    }
}

} // namespace

/*
 * Checks the settings key table against AppSettings' Qt properties, and each setting's stored
 * form. settingCases() gives one row per setting, in the same order as settingsKeys::all. Each row
 * holds the default, a non-default value with its stored form, stored values that read as
 * something usable, and stored values of the wrong kind or out of range. The tests expand the
 * settingsKeys::all tuple with std::apply and fold expressions, so each key keeps its own type and
 * read function. Each key is matched to its row by property name and exercised through fresh
 * MemoryDefaultsStore instances.
 */
#include "services/AppSettings.h"
#include "services/SettingsKeys.h"

#include "support/MemoryDefaultsStore.h"

#include <QMetaProperty>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

using namespace vantorel;

namespace {

// A stored value with what the settings read from it.
struct Stored {
    const char *name;
    DefaultsValue value;
    // What the property must return once the store holds value.
    QVariant read;
};

// One row for each setting: a usable value other than the default and its stored form, more
// usable stored values at the edges, and stored values of the wrong kind or out of range.
struct SettingCase {
    // Name of the AppSettings property, also matched against each key's property.
    const char *property;
    QVariant defaultValue;
    QVariant other;
    // The form other must take in the store after a write through the property, compared with
    // sameValue.
    DefaultsValue otherStored;
    std::vector<Stored> usable;
    // Labelled stored values; each must read as defaultValue and stay in the store unchanged.
    std::vector<std::pair<const char *, DefaultsValue>> unusable;
};

// NaN never equals itself, so sameValue needs an explicit isnan check to match two stored NaNs.
const double nan = std::nan("");
const double infinity = std::numeric_limits<double>::infinity();

std::vector<SettingCase> settingCases()
{
    // Shorthands for building stored values in the table below.
    const auto number = DefaultsValue::fromNumber;
    const auto text = [](const char *s) { return DefaultsValue::fromString(QString::fromUtf8(s)); };
    // Row order must match settingsKeys::all, since the first test compares the two lists in
    // order. The rows encode these rules: durations must be positive (0.5 is accepted, and
    // infinity is accepted for the clipboard delay), and enums are stored as exact lowercase
    // strings. reminderDays takes whole numbers from 0 to 366.
    return {
        {"autoLockSeconds", 300.0, 120.0, number(120), {{"half a second", number(0.5), 0.5}},
         {{"0", number(0)}, {"negative", number(-5)}, {"NaN", number(nan)}, {"a Boolean", DefaultsValue::fromBoolean(true)},
          {"a string", text("60")}, {"data", DefaultsValue::fromData("60")}, {"another kind", DefaultsValue::other()}}},
        {"clipboardClearSeconds", 15.0, 60.0, number(60), {{"endless", number(infinity), infinity}},
         {{"0", number(0)}, {"negative", number(-1)}, {"a string", text("15")}, {"a Boolean", DefaultsValue::fromBoolean(false)}}},
        {"lockOnSleep", true, false, DefaultsValue::fromBoolean(false), {},
         {{"the word false", text("false")}, {"the number 0", number(0)}, {"data", DefaultsValue::fromData("\x00")}}},
        {"authenticateToReveal", true, false, DefaultsValue::fromBoolean(false), {},
         {{"the word false", text("false")}, {"data", DefaultsValue::fromData("\x00")}}},
        {"sortOrder", QVariant::fromValue(LicenseSortOrder::Favorites), QVariant::fromValue(LicenseSortOrder::RecentlyUpdated),
         text("recentlyUpdated"), {{"renewal date", text("renewalDate"), QVariant::fromValue(LicenseSortOrder::RenewalDate)}},
         {{"a later version's order", text("purchaseDate")}, {"capitalised", text("Name")}, {"its number", number(2)},
          {"empty", text("")}}},
        {"appearance", QVariant::fromValue(AppAppearance::System), QVariant::fromValue(AppAppearance::Dark), text("dark"), {},
         {{"upper case", text("DARK")}, {"its number", number(2)}}},
        {"accent", QVariant::fromValue(AccentChoice::Monochrome), QVariant::fromValue(AccentChoice::Teal), text("teal"),
         {{"orange", text("orange"), QVariant::fromValue(AccentChoice::Orange)}},
         {{"unknown", text("green")}, {"as data", DefaultsValue::fromData("teal")}}},
        {"reminderDays", 7.0, 14.0, number(14), {{"off", number(0), 0.0}, {"a year", number(366), 366.0}},
         {{"negative", number(-1)}, {"a fraction", number(2.5)}, {"over a year", number(367)}, {"NaN", number(nan)},
          {"endless", number(infinity)}, {"a string", text("3")}}},
    };
}

QVariant propertyValue(const AppSettings &settings, const char *property)
{
    return settings.property(property);
}

// Compares kinds first, then only the field that kind uses.
bool sameValue(const DefaultsValue &a, const DefaultsValue &b)
{
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case DefaultsValue::Kind::Number: return a.number == b.number || (std::isnan(a.number) && std::isnan(b.number));
    case DefaultsValue::Kind::Boolean: return a.boolean == b.boolean;
    case DefaultsValue::Kind::String: return a.string == b.string;
    case DefaultsValue::Kind::Data: return a.data == b.data;
    // Kinds with no payload, such as other(), are equal whenever their kinds match.
    default: return true;
    }
}

TEST(SettingsKeys, EveryKeyHasOneRowAndEveryRowOneKey)
{
    QStringList keys;
    QStringList names;
    // Each key appends its property name and its stored key; the comma fold visits the tuple in
    // order, so keys lines up with the table rows.
    std::apply([&](const auto &...key) { ((keys << QString::fromUtf8(key.property), names << key.name), ...); },
               settingsKeys::all);
    QStringList rows;
    for (const SettingCase &c : settingCases())
        rows << QString::fromUtf8(c.property);
    EXPECT_EQ(keys, rows);
    // A set drops duplicates, so a set smaller than the list means two settings share a stored
    // key.
    EXPECT_EQ(QSet<QString>(names.cbegin(), names.cend()).size(), names.size()) << "no two settings share a stored key";

    // Each key names a property the views use.
    const QMetaObject &meta = AppSettings::staticMetaObject;
    // Counts only the properties AppSettings declares itself, excluding inherited ones, so a
    // property with no key fails here.
    EXPECT_EQ(meta.propertyCount() - meta.propertyOffset(), keys.size()) << "every property is in the table";
    for (const QString &key : keys)
        EXPECT_GE(meta.indexOfProperty(key.toUtf8().constData()), 0) << key.toStdString();
}

TEST(SettingsKeys, EverySettingDefaultsRoundTripsAndFallsBackFromWhatItCannotUse)
{
    const auto cases = settingCases();
    // Each key gets its own immediately invoked lambda, so a failed ASSERT_NE returns only from
    // that key's checks and the other keys still run.
    std::apply(
        [&](const auto &...key) {
            (
                [&](const auto &key) {
                    const auto row = std::find_if(cases.begin(), cases.end(), [&](const SettingCase &c) {
                        return qstrcmp(c.property, key.property) == 0;
                    });
                    ASSERT_NE(row, cases.end()) << key.property;
                    const SettingCase &c = *row;
                    const std::string name = c.property;

                    // Nothing stored: the default, and nothing written.
                    fakes::MemoryDefaultsStore empty;
                    AppSettings fresh(empty);
                    EXPECT_EQ(propertyValue(fresh, c.property), c.defaultValue) << name;
                    // key.read must agree with the property on an empty store.
                    EXPECT_EQ(QVariant::fromValue(key.read(empty)), c.defaultValue) << name;
                    // Reading must not write the defaults into the store.
                    EXPECT_EQ(empty.writeCount, 0) << name;

                    // Set through the property: stored in its form, notified, read back by the next start.
                    fakes::MemoryDefaultsStore defaults;
                    AppSettings settings(defaults);
                    const QMetaProperty property = AppSettings::staticMetaObject.property(
                        AppSettings::staticMetaObject.indexOfProperty(c.property));
                    // The spy listens to the notify signal found through the meta-object, so each
                    // setting's signal is checked without being named.
                    QSignalSpy changed(&settings, property.notifySignal());
                    ASSERT_TRUE(property.write(&settings, c.other)) << name;
                    EXPECT_EQ(changed.count(), 1) << name;
                    EXPECT_EQ(propertyValue(settings, c.property), c.other) << name;
                    EXPECT_TRUE(sameValue(defaults.value(key.name), c.otherStored)) << name << ": stored form";
                    // A new AppSettings over the same store must read what the first one wrote, as
                    // the next start would.
                    EXPECT_EQ(propertyValue(AppSettings(defaults), c.property), c.other) << name << ": read back";

                    for (const Stored &stored : c.usable) {
                        fakes::MemoryDefaultsStore edge;
                        edge.put(key.name, stored.value);
                        EXPECT_EQ(propertyValue(AppSettings(edge), c.property), stored.read) << name << ": " << stored.name;
                    }
                    for (const auto &[what, value] : c.unusable) {
                        fakes::MemoryDefaultsStore bad;
                        bad.put(key.name, value);
                        // Taking the count after put() measures only writes by AppSettings: an
                        // unusable value must be neither rewritten nor removed.
                        const int writes = bad.writeCount;
                        EXPECT_EQ(propertyValue(AppSettings(bad), c.property), c.defaultValue) << name << ": " << what;
                        EXPECT_TRUE(sameValue(bad.value(key.name), value)) << name << ": " << what << " stays stored";
                        EXPECT_EQ(bad.writeCount, writes) << name << ": " << what;
                    }
                }(key),
                ...);
        },
        settingsKeys::all);
}

} // namespace

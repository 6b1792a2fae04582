/*
 * Builds the pickers' options as title and value pairs. Enum choices go through titled, and the
 * delay and reminder lists are fixed in ascending order. The stored-value overloads add an entry
 * for a value none offers. toList turns a list into QVariantMaps for QML, and indexOf finds the
 * stored value in such a list.
 */
#include "SettingsOptions.h"

#include "services/SettingsChoices.h"

#include <QLocale>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vantorel {

namespace {

// Each choice's title paired with its enumerator's integer value, in the collection's order.
template <typename Choices>
std::vector<SettingsOptions::Option> titled(const Choices &choices)
{
    std::vector<SettingsOptions::Option> options;
    for (const auto choice : choices)
        options.push_back({title(choice), double(int(choice))});
    return options;
}

// A stored count as a whole number, when it is one %Ln can show.
std::optional<int> whole(double count)
{
    // Examples: 90 gives 90; 1.5 gives nullopt; 1e10 gives nullopt because it is past int's range.
    if (count == std::trunc(count) && std::abs(count) <= std::numeric_limits<int>::max())
        return int(count);
    return std::nullopt;
}

std::vector<SettingsOptions::Option> including(std::vector<SettingsOptions::Option> options, double value,
                                               const QString &title)
{
    // Relies on ascending values: 450 stored seconds lands before 600, between 300 and 600; 600
    // already exists and nothing is added; 4000 finds no larger value and is appended.
    const auto at = std::find_if(options.begin(), options.end(), [value](const auto &o) { return o.value >= value; });
    if (at == options.end() || at->value != value)
        options.insert(at, {title, value});
    return options;
}

} // namespace

SettingsOptions::SettingsOptions(QObject *parent) : QObject(parent) {}

std::vector<SettingsOptions::Option> SettingsOptions::sortOrderOptions()
{
    return titled(allLicenseSortOrders);
}

std::vector<SettingsOptions::Option> SettingsOptions::autoLockOptions()
{
    // Values are seconds and titles are minutes, so 5 minutes is stored as 300.
    return {{tr("%Ln minutes", nullptr, 1), 60},
            {tr("%Ln minutes", nullptr, 5), 300},
            {tr("%Ln minutes", nullptr, 10), 600},
            {tr("%Ln minutes", nullptr, 30), 1800}};
}

std::vector<SettingsOptions::Option> SettingsOptions::clipboardClearOptions()
{
    return {{tr("After %Ln seconds", nullptr, 15), 15},
            {tr("After %Ln seconds", nullptr, 30), 30},
            {tr("After %Ln seconds", nullptr, 60), 60}};
}

std::vector<SettingsOptions::Option> SettingsOptions::autoLockOptions(double storedSeconds)
{
    // Whatever the file holds: whole minutes, whole seconds, or a fraction of seconds.
    const auto minutes = storedSeconds >= 60 && std::fmod(storedSeconds, 60) == 0 ? whole(storedSeconds / 60) : std::nullopt;
    const auto seconds = whole(storedSeconds);
    return including(autoLockOptions(), storedSeconds,
                     minutes   ? tr("%Ln minutes", nullptr, *minutes)
                     : seconds ? tr("%Ln seconds", nullptr, *seconds)
                               //: A fraction of seconds, as in "1.5 seconds".
                               : tr("%1 seconds").arg(QLocale().toString(storedSeconds)));
}

std::vector<SettingsOptions::Option> SettingsOptions::clipboardClearOptions(double storedSeconds)
{
    const auto seconds = whole(storedSeconds);
    return including(clipboardClearOptions(), storedSeconds,
                     seconds ? tr("After %Ln seconds", nullptr, *seconds)
                             //: A fraction of seconds, as in "After 1.5 seconds".
                             : tr("After %1 seconds").arg(QLocale().toString(storedSeconds)));
}

std::vector<SettingsOptions::Option> SettingsOptions::reminderOptions(double storedDays)
{
    const auto days = whole(storedDays);
    // Example: 10 stored days gives "10 days", placed between the 7 and 14 entries.
    return including(reminderOptions(), storedDays,
                     days ? tr("%Ln days", nullptr, *days)
                          //: A fraction of days, as in "1.5 days".
                          : tr("%1 days").arg(QLocale().toString(storedDays)));
}

std::vector<SettingsOptions::Option> SettingsOptions::appearanceOptions()
{
    return titled(allAppAppearances);
}

std::vector<SettingsOptions::Option> SettingsOptions::accentOptions()
{
    return titled(allAccentChoices);
}

std::vector<SettingsOptions::Option> SettingsOptions::reminderOptions()
{
    //: No renewal reminders.
    return {{tr("Off"), 0},
            {tr("%Ln days", nullptr, 1), 1},
            {tr("%Ln days", nullptr, 3), 3},
            {tr("%Ln weeks", nullptr, 1), 7},
            {tr("%Ln weeks", nullptr, 2), 14},
            {tr("%Ln days", nullptr, 30), 30}};
}

int SettingsOptions::indexOf(const QVariantList &options, double value)
{
    for (int i = 0; i < options.size(); ++i) {
        // Exact equality: 300 matches the 5-minute entry, while 300.5 gives -1 unless the list was
        // built with it.
        if (options.at(i).toMap().value(QStringLiteral("value")).toDouble() == value)
            return i;
    }
    return -1;
}

QVariantList SettingsOptions::toList(const std::vector<Option> &options)
{
    QVariantList list;
    for (const Option &option : options)
        list.append(QVariantMap{{QStringLiteral("title"), option.title}, {QStringLiteral("value"), option.value}});
    return list;
}

} // namespace vantorel

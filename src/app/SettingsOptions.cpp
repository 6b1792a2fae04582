#include "SettingsOptions.h"

#include "services/SettingsChoices.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace vantorel {

namespace {

template <typename Choices>
std::vector<SettingsOptions::Option> titled(const Choices &choices)
{
    std::vector<SettingsOptions::Option> options;
    for (const auto choice : choices)
        options.push_back({title(choice), double(int(choice))});
    return options;
}

// "1 day", "2 days", "1.5 days": a stored number and its unit, whatever it holds.
QString counted(double count, const QString &unit)
{
    return QString::number(count) + QLatin1Char(' ') + unit + (count == 1 ? QString() : QStringLiteral("s"));
}

std::vector<SettingsOptions::Option> including(std::vector<SettingsOptions::Option> options, double value,
                                               const QString &title)
{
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
    return {{QStringLiteral("1 minute"), 60},
            {QStringLiteral("5 minutes"), 300},
            {QStringLiteral("10 minutes"), 600},
            {QStringLiteral("30 minutes"), 1800}};
}

std::vector<SettingsOptions::Option> SettingsOptions::clipboardClearOptions()
{
    return {{QStringLiteral("After 15 seconds"), 15},
            {QStringLiteral("After 30 seconds"), 30},
            {QStringLiteral("After 60 seconds"), 60}};
}

std::vector<SettingsOptions::Option> SettingsOptions::autoLockOptions(double storedSeconds)
{
    const bool wholeMinutes = storedSeconds >= 60 && std::fmod(storedSeconds, 60) == 0;
    return including(autoLockOptions(), storedSeconds,
                     wholeMinutes ? counted(storedSeconds / 60, QStringLiteral("minute"))
                                  : counted(storedSeconds, QStringLiteral("second")));
}

std::vector<SettingsOptions::Option> SettingsOptions::clipboardClearOptions(double storedSeconds)
{
    return including(clipboardClearOptions(), storedSeconds,
                     QStringLiteral("After ") + counted(storedSeconds, QStringLiteral("second")));
}

std::vector<SettingsOptions::Option> SettingsOptions::reminderOptions(double storedDays)
{
    return including(reminderOptions(), storedDays, counted(storedDays, QStringLiteral("day")));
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
    return {{QStringLiteral("Off"), 0},     {QStringLiteral("1 day"), 1},   {QStringLiteral("3 days"), 3},
            {QStringLiteral("1 week"), 7},  {QStringLiteral("2 weeks"), 14}, {QStringLiteral("30 days"), 30}};
}

int SettingsOptions::indexOf(const QVariantList &options, double value)
{
    for (int i = 0; i < options.size(); ++i) {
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

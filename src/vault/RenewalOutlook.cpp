/*
 * Places renewal dates against a local "today": a window fixes today's date, the reminder lead and
 * the time zone; each renewal timestamp becomes a local date and a day count from that window;
 * dates are worded as short relative hints in days, months or whole years.
 */
#include "RenewalOutlook.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdlib>

namespace vantorel {

namespace {

// Whole calendar months from `from` to `to` (to not before from).
int wholeMonths(const QDate &from, const QDate &to)
{
    int months = (to.year() - from.year()) * 12 + (to.month() - from.month());
    // The raw month difference can overshoot: from Jan 31 to Mar 15 it is 2, but Jan 31 plus 2
    // months is Mar 31, past Mar 15, so only 1 whole month counts.
    if (months > 0 && from.addMonths(months) > to)
        --months;
    return months;
}

} // namespace

RenewalWindow RenewalWindow::at(Timestamp now, int reminderDays)
{
    const LocalDates dates;
    // The same LocalDates sets today and is kept, so every renewal is read in the zone today came
    // from.
    return {dates.of(now), reminderDays, dates};
}

RenewalOutlook RenewalOutlook::of(Timestamp date, const RenewalWindow &window)
{
    RenewalOutlook outlook;
    outlook.date = window.dates.of(date);
    outlook.days = window.today.daysTo(outlook.date);
    // Lead 7 marks days 0 to 7; a past date is never soon.
    outlook.isSoon = window.reminderDays > 0 && outlook.days >= 0 && outlook.days <= window.reminderDays;
    return outlook;
}

QString RenewalOutlook::relativeText(const QDate &date, const QDate &today)
{
    const qint64 days = today.daysTo(date);
    //: When a license renews, as a hint beside it.
    if (days == 0)
        return QCoreApplication::translate("RenewalOutlook", "today");
    if (days == 1)
        return QCoreApplication::translate("RenewalOutlook", "tomorrow");
    if (days == -1)
        return QCoreApplication::translate("RenewalOutlook", "yesterday");
    // Days while they are few, then months, and years for whole years (yearly renewals).
    const int months = days > 0 ? wholeMonths(today, date) : wholeMonths(date, today);
    // Under two whole months the hint stays in days, such as "in 45 days".
    if (months < 2)
        return days > 0 ? QCoreApplication::translate("RenewalOutlook", "in %Ln days", nullptr, int(days))
                        : QCoreApplication::translate("RenewalOutlook", "%Ln days ago", nullptr, int(-days));
    // Years only for a multiple of twelve: 24 months reads "in 2 years", 13 months "in 13 months".
    if (const int years = months / 12; months % 12 == 0)
        return days > 0 ? QCoreApplication::translate("RenewalOutlook", "in %Ln years", nullptr, years)
                        : QCoreApplication::translate("RenewalOutlook", "%Ln years ago", nullptr, years);
    return days > 0 ? QCoreApplication::translate("RenewalOutlook", "in %Ln months", nullptr, months)
                    : QCoreApplication::translate("RenewalOutlook", "%Ln months ago", nullptr, months);
}

} // namespace vantorel

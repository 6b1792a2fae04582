#include "RenewalOutlook.h"

#include "CountedText.h"

#include <QDateTime>

#include <cstdlib>

namespace vantorel {

namespace {

// Whole calendar months from `from` to `to` (to not before from).
int wholeMonths(const QDate &from, const QDate &to)
{
    int months = (to.year() - from.year()) * 12 + (to.month() - from.month());
    if (months > 0 && from.addMonths(months) > to)
        --months;
    return months;
}

} // namespace

RenewalWindow RenewalWindow::at(Timestamp now, int reminderDays)
{
    const LocalDates dates;
    return {dates.of(now), reminderDays, dates};
}

RenewalOutlook RenewalOutlook::of(Timestamp date, const RenewalWindow &window)
{
    RenewalOutlook outlook;
    outlook.date = window.dates.of(date);
    outlook.days = window.today.daysTo(outlook.date);
    outlook.isSoon = window.reminderDays > 0 && outlook.days >= 0 && outlook.days <= window.reminderDays;
    return outlook;
}

QString RenewalOutlook::relativeText(const QDate &date, const QDate &today)
{
    const qint64 days = today.daysTo(date);
    if (days == 0)
        return QStringLiteral("today");
    if (days == 1)
        return QStringLiteral("tomorrow");
    if (days == -1)
        return QStringLiteral("yesterday");
    // Days while they are few, then months, and years for whole years (yearly renewals).
    const int months = days > 0 ? wholeMonths(today, date) : wholeMonths(date, today);
    QString span;
    if (months < 2)
        span = countedText(std::abs(days), QStringLiteral("day"));
    else if (months % 12 == 0)
        span = countedText(months / 12, QStringLiteral("year"));
    else
        span = countedText(months, QStringLiteral("month"));
    return days > 0 ? QStringLiteral("in ") + span : span + QStringLiteral(" ago");
}

} // namespace vantorel

/*
 * Pins down RenewalOutlook's date arithmetic with two table-driven tests. The first checks how
 * relativeText words a date against a given today, moving from days to months to whole years. The
 * second checks what of() sets on days, isSoon and isPast when a renewal is measured against a
 * RenewalWindow built from today and a reminder lead. Each row is checked on its own and prints
 * its inputs when it fails.
 */
#include "vault/RenewalOutlook.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

TEST(RenewalOutlookTest, RelativeTextCountsDaysThenMonthsThenWholeYears)
{
    // Jan 31 makes the month counting meet short months: Feb 28 and Mar 30 stay in days, and Mar
    // 31 is the first date that counts as two months.
    const QDate today(2027, 1, 31);
    const struct {
        QDate date;
        const char *expected;
    } cases[] = {
        {today, "today"},
        {today.addDays(1), "tomorrow"},
        {today.addDays(-1), "yesterday"},
        {today.addDays(5), "in 5 days"},
        {today.addDays(-3), "3 days ago"},
        // Days until two whole months have passed: Mar 30 is not yet two after Jan 31.
        {QDate(2027, 2, 28), "in 28 days"},
        {QDate(2027, 3, 30), "in 58 days"},
        {QDate(2027, 3, 31), "in 2 months"},
        {QDate(2027, 12, 30), "in 10 months"},
        {QDate(2028, 1, 31), "in 1 year"},
        {QDate(2028, 3, 1), "in 13 months"},
        {QDate(2029, 1, 31), "in 2 years"},
        {QDate(2026, 11, 30), "2 months ago"},
        {QDate(2026, 1, 31), "1 year ago"},
    };
    // The ISO date is streamed into the failure message, so a failing row can be told apart from
    // the others.
    for (const auto &c : cases)
        EXPECT_EQ(RenewalOutlook::relativeText(c.date, today), QString::fromUtf8(c.expected))
            << c.date.toString(Qt::ISODate).toStdString();
}

TEST(RenewalOutlookTest, SoonMeansFromTheDayItselfToTheReminderDaysAhead)
{
    // Noon, so that the local day is the UTC day in any zone within 11 hours of UTC.
    const auto noon = [](const QDate &date) {
        // All timestamps are at noon UTC, so the test does not depend on the time of day.
        return Timestamp::fromDateTime(QDateTime(date, QTime(12, 0), Qt::UTC));
    };
    const QDate today(2027, 4, 19);
    const struct {
        int daysAhead;
        int reminderDays;
        bool soon;
        bool past;
    } cases[] = {
        {0, 7, true, false}, {7, 7, true, false}, {8, 7, false, false}, {-1, 7, false, true},
        {1, 1, true, false}, {2, 1, false, false}, {0, 0, false, false}, {-30, 0, false, true},
    };
    for (const auto &c : cases) {
        // The renewal is measured against a window that opens at today's noon with the row's lead.
        // For example, a lead of 7 makes days 0 to 7 soon and day 8 not. A lead of 0 makes nothing
        // soon, not even day 0, while past dates still report isPast.
        const RenewalOutlook outlook = RenewalOutlook::of(noon(today.addDays(c.daysAhead)), RenewalWindow::at(noon(today), c.reminderDays));
        EXPECT_EQ(outlook.days, c.daysAhead);
        EXPECT_EQ(outlook.isSoon, c.soon) << c.daysAhead << " days ahead, reminders " << c.reminderDays;
        EXPECT_EQ(outlook.isPast(), c.past) << c.daysAhead;
    }
}

} // namespace

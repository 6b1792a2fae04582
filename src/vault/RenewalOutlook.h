#pragma once

#include "platform/LocalDates.h"
#include "platform/Timestamp.h"

#include <QDate>
#include <QString>

namespace vantorel {

// The day renewals are reckoned from and how many days ahead a reminder looks (0 when
// reminders are off). Lists and the detail pane mark renewals against it.
struct RenewalWindow {
    QDate today;
    int reminderDays = 0;
    // The time zone the dates are read in, the system's when the window was made.
    LocalDates dates;

    static RenewalWindow at(Timestamp now, int reminderDays);
    bool operator==(const RenewalWindow &) const = default;
};

// Where one renewal date stands within a window.
struct RenewalOutlook {
    // The renewal's local calendar date, and the days from today to it: 0 on the day,
    // negative once past.
    QDate date;
    qint64 days = 0;
    // On the day or within the reminder days ahead of it; never while reminders are off.
    bool isSoon = false;

    static RenewalOutlook of(Timestamp date, const RenewalWindow &window);

    bool isPast() const { return days < 0; }
    // "today", "in 5 days", "3 days ago", "in 4 months", "in 1 year"...
    static QString relativeText(const QDate &date, const QDate &today);
};

} // namespace vantorel

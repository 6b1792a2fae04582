#pragma once

#include "Timestamp.h"

#include <QDate>
#include <QTimeZone>

namespace vantorel {

// Local calendar dates of many timestamps, in the system time zone as it was when made.
// Timestamp::localDate() asks the C library, which reads the zone file again for every
// call when TZ is unset, as on most desktops (microseconds apiece); this reads the zone's
// rules once and looks each date up in them.
class LocalDates {
public:
    LocalDates() : m_zone(QTimeZone::systemTimeZone()) {}

    // The same date as time.localDate().
    QDate of(Timestamp time) const
    {
        // A zone Qt cannot read (a TZ rule it does not know) is left to the C library.
        return m_zone.isValid() ? time.toDateTime().toTimeZone(m_zone).date() : time.localDate();
    }

    bool operator==(const LocalDates &) const = default;

private:
    QTimeZone m_zone;
};

} // namespace vantorel

#include "platform/LocalDates.h"

#include "support/ScopedEnvironment.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <optional>

using namespace vantorel;

namespace {

// The dates LocalDates reads from the zone's rules are the C library's, in every kind of
// zone: the system's own (TZ unset), daylight saving changes at midnight, half-hour and
// quarter-hour offsets, a day skipped across the date line, a POSIX rule, and a zone neither
// knows (read as UTC by both).
TEST(LocalDatesTest, AgreesWithTheCLibraryInEveryKindOfZone)
{
    const std::optional<QByteArray> zones[] = {
        std::nullopt,
        QByteArray("Europe/Berlin"),
        QByteArray("America/Santiago"),    // changes at midnight
        QByteArray("Asia/Beirut"),         // changes at midnight
        QByteArray("Australia/Lord_Howe"), // half an hour of daylight saving
        QByteArray("Asia/Kathmandu"),      // +05:45
        QByteArray("Pacific/Apia"),        // skipped 30 December 2011
        QByteArray("America/St_Johns"),
        QByteArray("CET-1CEST,M3.5.0,M10.5.0/3"),
        QByteArray("Nowhere/Atlantis"),
    };
    const Timestamp first = Timestamp::fromDateTime(QDateTime(QDate(2008, 1, 1), QTime(0, 0), Qt::UTC));
    const Timestamp last = Timestamp::fromDateTime(QDateTime(QDate(2045, 1, 1), QTime(0, 0), Qt::UTC));
    // Every 3 hours and 17 minutes: each hour of the day, and so each side of every
    // midnight, is met many times over the years.
    const double step = 3 * 3600 + 17 * 60;
    for (const auto &zone : zones) {
        SCOPED_TRACE(zone ? zone->constData() : "TZ unset");
        const fakes::ScopedEnvironment tz("TZ", zone);
        const LocalDates dates;
        int disagreements = 0;
        for (double seconds = first.secondsSinceReferenceDate(); seconds < last.secondsSinceReferenceDate();
             seconds += step) {
            const Timestamp time(seconds);
            if (dates.of(time) != time.localDate() && ++disagreements <= 3)
                ADD_FAILURE() << time.toDateTime().toString(Qt::ISODate).toStdString() << ": "
                              << dates.of(time).toString(Qt::ISODate).toStdString() << " against "
                              << time.localDate().toString(Qt::ISODate).toStdString();
        }
        EXPECT_EQ(disagreements, 0);
    }
}

} // namespace

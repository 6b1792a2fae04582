#pragma once

#include <QDateTime>

#include <compare>

namespace vantorel {

// An absolute instant as seconds (fractional) since 2001-01-01 00:00:00 UTC,
// the form the vault stores. A double keeps microseconds for any date of this era.
class Timestamp {
public:
    static constexpr double referenceToUnixSeconds = 978307200.0;

    constexpr Timestamp() = default;
    constexpr explicit Timestamp(double secondsSinceReferenceDate)
        : m_seconds(secondsSinceReferenceDate) {}

    static constexpr Timestamp fromUnixSeconds(double unixSeconds)
    {
        return Timestamp(unixSeconds - referenceToUnixSeconds);
    }
    static Timestamp fromDateTime(const QDateTime &dateTime);

    constexpr double secondsSinceReferenceDate() const { return m_seconds; }
    constexpr double unixSeconds() const { return m_seconds + referenceToUnixSeconds; }
    // Millisecond precision: for display and pickers only.
    QDateTime toDateTime() const;
    // The calendar date in the local time zone, as the user reads it.
    QDate localDate() const { return toDateTime().toLocalTime().date(); }

    constexpr auto operator<=>(const Timestamp &) const = default;

private:
    double m_seconds = 0.0;
};

} // namespace vantorel

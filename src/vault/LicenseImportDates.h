#pragma once

#include "platform/Timestamp.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace vantorel::LicenseImport {

// Which number comes first in a date written as numbers, such as 03/04/2024.
enum class DayOrder { dayFirst, monthFirst };

// The order the locale's short date form writes.
DayOrder dayOrderOf(const QLocale &locale);

// A date written as three numbers (day, month and year in either order, the year last, 2 or 4
// digits, separated by '/', '.' or '-'), before its order is known.
struct NumericDate {
    int first = 0;
    int second = 0;
    int year = 0;

    // The order the numbers themselves prove (one of them above 12), none when both read.
    std::optional<DayOrder> provenOrder() const;
    std::optional<Timestamp> in(DayOrder order) const;
};

std::optional<NumericDate> numericDate(const QString &text);

// A date as stored: a day without a time is that day at noon UTC, which is the same calendar
// day from UTC-12 to UTC+11, wherever the file was written and wherever it is shown.
Timestamp calendarDay(const QDate &date);

// A text that is not a numeric date: ISO 8601 (a date, or a date and time), seconds or
// milliseconds since 1970 as some exports write them, or the locale's short date form.
std::optional<Timestamp> parseOtherDate(const QString &text, const QLocale &locale);

} // namespace vantorel::LicenseImport

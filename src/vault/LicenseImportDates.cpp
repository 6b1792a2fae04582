/*
 * Reads dates from import text. numericDate splits a numeric date into its three numbers without
 * deciding their order. provenOrder settles that order only when one number is above 12, and in()
 * builds the date for a chosen order, which dayOrderOf can supply from the locale. parseOtherDate
 * tries the remaining forms in turn: ISO date, ISO date and time, digits since 1970, then the
 * locale's short form. Each date that has no time goes through calendarDay, so it is stored as
 * noon UTC.
 */
#include "LicenseImportDates.h"

#include <QDateTime>
#include <QRegularExpression>

namespace vantorel::LicenseImport {

DayOrder dayOrderOf(const QLocale &locale)
{
    const QString form = locale.dateFormat(QLocale::ShortFormat);
    // Positions of the first 'd' and 'M' in the short form. For example, "dd.MM.yy" gives 0 and 3,
    // so day first. A form that lacks either letter falls back to month first.
    const qsizetype day = form.indexOf(u'd');
    const qsizetype month = form.indexOf(u'M');
    return day >= 0 && month >= 0 && day < month ? DayOrder::dayFirst : DayOrder::monthFirst;
}

std::optional<DayOrder> NumericDate::provenOrder() const
{
    // 13/04 can only be day first and 04/13 only month first. Both 05/06 and 13/14 prove nothing.
    if (first > 12 && second <= 12)
        return DayOrder::dayFirst;
    if (second > 12 && first <= 12)
        return DayOrder::monthFirst;
    return std::nullopt;
}

std::optional<Timestamp> NumericDate::in(DayOrder order) const
{
    // A day that cannot exist, such as 31 in April, or a month above 12, makes the QDate invalid,
    // so none is returned.
    const QDate date = order == DayOrder::dayFirst ? QDate(year, second, first) : QDate(year, first, second);
    if (!date.isValid())
        return std::nullopt;
    return calendarDay(date);
}

std::optional<NumericDate> numericDate(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{2}|\\d{4})$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    NumericDate date{match.captured(1).toInt(), match.captured(3).toInt(), match.captured(4).toInt()};
    // Two-digit years: 00-49 this century, 50-99 the last.
    if (match.capturedLength(4) == 2)
        date.year += date.year < 50 ? 2000 : 1900;
    return date;
}

Timestamp calendarDay(const QDate &date)
{
    return Timestamp::fromDateTime(QDateTime(date, QTime(12, 0), Qt::UTC));
}

std::optional<Timestamp> parseOtherDate(const QString &value, const QLocale &locale)
{
    // Only exactly ten characters are tried as a plain ISO date such as 2024-03-04. Anything else
    // goes on to the date-and-time parse.
    if (value.size() == 10)
        if (const QDate day = QDate::fromString(value, Qt::ISODate); day.isValid())
            return calendarDay(day);
    if (const QDateTime moment = QDateTime::fromString(value, Qt::ISODateWithMs); moment.isValid())
        return Timestamp::fromDateTime(moment);
    // Seconds (10 digits this era) or milliseconds (13) since 1970.
    static const QRegularExpression epoch(QStringLiteral("^\\d{9,13}$"));
    if (epoch.match(value).hasMatch()) {
        const double number = value.toDouble();
        // More than 11 digits counts as milliseconds, so 1700000000000 becomes 1700000000 seconds;
        // 9 to 11 digits are taken as seconds.
        return Timestamp::fromUnixSeconds(value.size() > 11 ? number / 1000 : number);
    }
    // The short form, with the year in four digits as spreadsheets often write it, or in the
    // form's two (00-49 this century, 50-99 the last).
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    QDate date;
    // A form with two-digit years is first tried widened to four, so "04/03/2024" reads. The
    // two-digit form is tried only when that fails.
    if (!shortFormat.contains(QStringLiteral("yyyy")))
        date = locale.toDate(value, QString(shortFormat).replace(QStringLiteral("yy"), QStringLiteral("yyyy")));
    if (!date.isValid()) {
        date = locale.toDate(value, shortFormat);
        // A year read before 1950 moves a century later, so 1949 becomes 2049 and 1950 stays.
        if (date.isValid() && date.year() < 1950)
            date = date.addYears(100);
    }
    if (!date.isValid())
        return std::nullopt;
    return calendarDay(date);
}

} // namespace vantorel::LicenseImport

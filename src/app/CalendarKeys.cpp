/*
 * Date arithmetic for the picker. Each QDate overload does the work, and the matching QVariant
 * overload wraps its result for QML, turning an invalid date into a null variant.
 */
#include "CalendarKeys.h"

#include <QLocale>

namespace vantorel {

CalendarKeys::CalendarKeys(QObject *parent) : QObject(parent) {}

QDate CalendarKeys::moved(QDate from, int key, Qt::KeyboardModifiers modifiers, bool mirrored)
{
    if (!from.isValid())
        return {};
    const bool byYear = modifiers.testFlag(Qt::ShiftModifier);
    switch (key) {
    // In a grid laid out right to left, Left means the next day, so the offsets swap; Up and Down
    // keep their meaning.
    case Qt::Key_Left: return from.addDays(mirrored ? 1 : -1);
    case Qt::Key_Right: return from.addDays(mirrored ? -1 : 1);
    case Qt::Key_Up: return from.addDays(-7);
    case Qt::Key_Down: return from.addDays(7);
    case Qt::Key_PageUp: return monthsLater(from, byYear ? -12 : -1);
    case Qt::Key_PageDown: return monthsLater(from, byYear ? 12 : 1);
    default: return {};
    }
}

QVariant CalendarKeys::moved(int year, int month, int day, int key, int modifiers, bool mirrored)
{
    // An impossible date, such as month 13 or 30 February, builds an invalid QDate, and moved
    // answers that with null.
    const QDate target = moved(QDate(year, month, day), key, Qt::KeyboardModifiers(modifiers), mirrored);
    return target.isValid() ? QVariant(target) : QVariant();
}

QDate CalendarKeys::monthsLater(QDate from, int months)
{
    // addMonths moves to the last day of a shorter month: 31 January plus one month gives 28 or 29
    // February.
    return from.isValid() ? from.addMonths(months) : QDate();
}

QVariant CalendarKeys::monthsLater(int year, int month, int day, int months)
{
    const QDate target = monthsLater(QDate(year, month, day), months);
    return target.isValid() ? QVariant(target) : QVariant();
}

QDate CalendarKeys::parsed(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QDate date = QDate::fromString(trimmed, Qt::ISODate);
    const QLocale locale;
    // ISO 8601 is tried first. The loop then tries the locale's short and long forms, and then the
    // fixed forms, in order until one parses, so for an ambiguous text such as 03/04/2025 the
    // first format that fits decides.
    for (const QString &format : {locale.dateFormat(QLocale::ShortFormat), locale.dateFormat(QLocale::LongFormat),
                                  QStringLiteral("MMM d, yyyy"), QStringLiteral("MMMM d, yyyy"),
                                  QStringLiteral("d MMM yyyy"), QStringLiteral("d.M.yyyy"), QStringLiteral("yyyy/M/d")}) {
        if (date.isValid())
            break;
        date = locale.toDate(trimmed, format);
    }
    return date;
}

QVariant CalendarKeys::parse(const QString &text)
{
    const QDate date = parsed(text);
    return date.isValid() ? QVariant(date) : QVariant();
}

} // namespace vantorel

#pragma once

#include <QDate>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// The date picker's keyboard: arrows move by a day (left, right; the other way in a grid
// laid out right to left) or a week (up, down), PageUp/PageDown by a month, and with Shift
// by a year; a day past the end of a shorter
// month lands on its last day. A typed date reads as ISO 8601 or in the locale's forms.
class CalendarKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CalendarKeys(QObject *parent = nullptr);

    // The day a key moves to from year-month-day (month 1-12); null for other keys.
    Q_INVOKABLE static QVariant moved(int year, int month, int day, int key, int modifiers, bool mirrored = false);
    static QDate moved(QDate from, int key, Qt::KeyboardModifiers modifiers, bool mirrored = false);
    // The same day some months later (earlier when negative), on the month's last day when
    // the month is shorter; null for an invalid date. The calendar's month buttons use it.
    Q_INVOKABLE static QVariant monthsLater(int year, int month, int day, int months);
    static QDate monthsLater(QDate from, int months);
    // The date typed, or null when the text is no date.
    Q_INVOKABLE static QVariant parse(const QString &text);
    static QDate parsed(const QString &text);
};

} // namespace vantorel

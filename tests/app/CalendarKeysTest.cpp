/*
 * Checks CalendarKeys' pure date functions against tables of cases. moved turns a key press into a
 * new date for a date picker, monthsLater steps by whole months, and parsed reads typed text.
 * Month and year steps clamp the day to the end of the target month, and bad input or an unhandled
 * key gives a null date.
 */
#include "app/CalendarKeys.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

TEST(CalendarKeys, KeysMoveByDayWeekMonthAndYear)
{
    // One key press: the date before, the key and its modifiers, the date expected after it, and
    // whether the layout runs right to left (false unless given).
    struct Case {
        const char *name;
        QDate from;
        int key;
        Qt::KeyboardModifiers modifiers;
        QDate expected;
        bool mirrored = false;
    };
    // Shown worked cases: January 31 plus a month clamps to February 29 in 2024, and
    // Shift+PageDown from 2024-02-29 gives 2025-02-28. With mirrored set only Left and Right swap;
    // Up and Down keep their week steps.
    const Case cases[] = {
        {"right is tomorrow", {2024, 2, 28}, Qt::Key_Right, {}, {2024, 2, 29}},
        {"left across a year", {2024, 1, 1}, Qt::Key_Left, {}, {2023, 12, 31}},
        {"down is next week", {2024, 4, 25}, Qt::Key_Down, {}, {2024, 5, 2}},
        {"up is last week", {2024, 4, 3}, Qt::Key_Up, {}, {2024, 3, 27}},
        {"page down is next month", {2024, 4, 25}, Qt::Key_PageDown, {}, {2024, 5, 25}},
        {"page down from the 31st keeps to the month", {2024, 1, 31}, Qt::Key_PageDown, {}, {2024, 2, 29}},
        {"page up is last month", {2024, 3, 15}, Qt::Key_PageUp, {}, {2024, 2, 15}},
        {"shift page up is last year", {2024, 4, 25}, Qt::Key_PageUp, Qt::ShiftModifier, {2023, 4, 25}},
        {"shift page down from a leap day", {2024, 2, 29}, Qt::Key_PageDown, Qt::ShiftModifier, {2025, 2, 28}},
        {"other keys move nothing", {2024, 4, 25}, Qt::Key_A, {}, {}},
        {"right to left, left is tomorrow", {2024, 2, 28}, Qt::Key_Left, {}, {2024, 2, 29}, true},
        {"right to left, right is yesterday", {2024, 1, 1}, Qt::Key_Right, {}, {2023, 12, 31}, true},
        {"right to left, down is still next week", {2024, 4, 25}, Qt::Key_Down, {}, {2024, 5, 2}, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CalendarKeys::moved(c.from, c.key, c.modifiers, c.mirrored), c.expected) << c.name;

    // From a purchase in 2026 to one in 2019: seven keystrokes, not ninety clicks.
    QDate date(2026, 12, 12);
    // Each Shift+PageUp steps back one year, so seven presses go from 2026 to 2019; mirrored is
    // left at its default.
    for (int i = 0; i < 7; ++i)
        date = CalendarKeys::moved(date, Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(date, QDate(2019, 12, 12));
}

TEST(CalendarKeys, MonthButtonsKeepTheDayInsideTheMonth)
{
    struct Case {
        const char *name;
        QDate from;
        int months;
        QDate expected;
    };
    // Negative counts step backwards, 12 months make a year, 0 leaves the date alone, and a null
    // date stays null.
    const Case cases[] = {
        {"next month", {2024, 4, 25}, 1, {2024, 5, 25}},
        {"previous month across a year", {2024, 1, 15}, -1, {2023, 12, 15}},
        {"the 31st into a 30-day month", {2024, 5, 31}, 1, {2024, 6, 30}},
        {"the 31st back into February of a leap year", {2024, 3, 31}, -1, {2024, 2, 29}},
        {"a year on from a leap day", {2024, 2, 29}, 12, {2025, 2, 28}},
        {"a year back", {2024, 4, 25}, -12, {2023, 4, 25}},
        {"no months", {2024, 4, 25}, 0, {2024, 4, 25}},
        {"no date", {}, 1, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CalendarKeys::monthsLater(c.from, c.months), c.expected) << c.name;
    // The overload that takes year, month and day as ints answers with a QVariant: null when the
    // parts name no real day, such as February 30, and otherwise the moved QDate.
    EXPECT_EQ(CalendarKeys::monthsLater(2024, 2, 30, 1), QVariant()) << "a day that does not exist";
    EXPECT_EQ(CalendarKeys::monthsLater(2024, 1, 31, 1), QVariant(QDate(2024, 2, 29))) << "from QML's parts";
}

TEST(CalendarKeys, TypedDatesInIsoAndLocaleForms)
{
    // The current default locale is captured before it is replaced, so the locale forms below are
    // read as United States English and the default is put back at the end.
    const QLocale original;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        const char *name;
        QString text;
        QDate expected;
    };
    // Surrounding spaces are ignored, and short and full month names are read in the default
    // locale. An impossible day, a word, or empty text gives a null date.
    const Case cases[] = {
        {"ISO 8601", QStringLiteral("2019-03-15"), {2019, 3, 15}},
        {"spaces around", QStringLiteral("  2019-03-15 "), {2019, 3, 15}},
        {"as the picker shows it", QStringLiteral("Mar 15, 2019"), {2019, 3, 15}},
        {"the month in full", QStringLiteral("March 15, 2019"), {2019, 3, 15}},
        {"slashes, year first", QStringLiteral("2019/3/15"), {2019, 3, 15}},
        {"not a day", QStringLiteral("2019-02-30"), {}},
        {"no date", QStringLiteral("soon"), {}},
        {"empty", QString(), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CalendarKeys::parsed(c.text), c.expected) << c.name;
    QLocale::setDefault(original);
}

} // namespace

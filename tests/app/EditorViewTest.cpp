/*
 * Drives the QML editor sheet as a user would, with real mouse clicks and key presses sent to the
 * fixture's window, and checks what reaches the store's draft and saved items. click presses at
 * the centre of a visible item, and type sends one key per character to the focused field; both
 * then process events so bindings settle before the test checks anything. ScopedTimeZone moves the
 * process to a time zone west of UTC for the date tests and puts back the earlier TZ on
 * destruction. The tests cover enabling Save, masking the key, the date switches and calendar,
 * detail rows, scrolling focus into view, and keyboard-only use.
 */
#include "AppFixture.h"

#include <QQmlProperty>
#include <QTest>

#include <ctime>

using namespace vantorel;

namespace {

// The process's time zone for one test.
class ScopedTimeZone {
public:
    // Keeps both the old value and whether TZ was set at all, because an unset variable and an
    // empty one are not the same to the C runtime.
    explicit ScopedTimeZone(const char *zone) : m_previous(qgetenv("TZ")), m_hadZone(qEnvironmentVariableIsSet("TZ"))
    {
        // tzset makes the C library reread TZ; without it, local-time conversions would keep the
        // old zone.
        qputenv("TZ", zone);
        ::tzset();
    }
    ~ScopedTimeZone()
    {
        // Restores the earlier value, or removes the variable if it was not set before, then
        // rereads it.
        if (m_hadZone)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        ::tzset();
    }
    // Not copyable, so exactly one object restores the zone.
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    QByteArray m_previous;
    bool m_hadZone;
};

class EditorViewTest : public fakes::AppFixture {
protected:
    QQuickItem *showEditor()
    {
        return show(QStringLiteral("EditorView"), {QStringLiteral("store")});
    }

    void click(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->isVisible());
        // The centre is mapped to scene coordinates and clicked through the window, so hit testing
        // chooses the receiver just as it would for a real click.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
        QCoreApplication::processEvents();
    }

    void type(const QString &objectName, const QString &text)
    {
        QQuickItem *field = find(objectName);
        ASSERT_TRUE(field) << objectName.toStdString();
        field->forceActiveFocus();
        // Each character is sent as one key click to the window, so it reaches whichever item has
        // focus.
        for (const QChar character : text)
            QTest::keyClick(&window, character.toLatin1());
        QCoreApplication::processEvents();
    }
};

TEST_F(EditorViewTest, TypingANameEnablesSaveWhichAddsTheRecordAndClosesTheSheet)
{
    openVault({});
    store->beginAdd();
    ASSERT_TRUE(showEditor());
    window.requestActivate();
    auto *save = find(QStringLiteral("saveButton"));
    auto *title = find(QStringLiteral("titleText"));
    ASSERT_TRUE(save && title);
    EXPECT_FALSE(save->isEnabled());
    // A new record starts with Save disabled and the "New License" title.
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("New License"));

    // Two spaces change the title to "Edit License" but leave Save disabled, so a name made only
    // of whitespace does not count.
    type(QStringLiteral("appNameField"), QStringLiteral("  "));
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Edit License"));

    type(QStringLiteral("appNameField"), QStringLiteral("Nova"));
    // The empty entry between the two commas is dropped, giving exactly the two tags checked
    // below.
    type(QStringLiteral("tagsField"), QStringLiteral("design, , photo"));
    EXPECT_TRUE(save->isEnabled());
    click(save);

    // A successful save also closes the sheet.
    EXPECT_FALSE(store->isShowingEditor());
    ASSERT_EQ(store->itemCount(), 1);
    EXPECT_EQ(store->items()[0].appName, QStringLiteral("Nova"));
    EXPECT_EQ(store->items()[0].tags, QStringList({QStringLiteral("design"), QStringLiteral("photo")}));
}

TEST_F(EditorViewTest, TheKeyIsTypedIntoTheDraftButNeverShown)
{
    openVault({});
    store->beginAdd();
    ASSERT_TRUE(showEditor());
    window.requestActivate();
    type(QStringLiteral("licenseKeyField"), QStringLiteral("SECRET-1234"));
    EXPECT_EQ(store->draft().licenseKey, QStringLiteral("SECRET-1234"));
    auto *field = find(QStringLiteral("licenseKeyField"));
    // The field's displayText must not show any part of the typed key, even though the draft holds
    // all of it.
    EXPECT_FALSE(field->property("displayText").toString().contains(QStringLiteral("SECRET")));
    EXPECT_FALSE(field->property("displayText").toString().contains(QStringLiteral("1234")));
}

TEST_F(EditorViewTest, ThePurchasedPickerShowsOnlyWhileItsSwitchIsOn)
{
    LicenseItem item = record(QStringLiteral("Affinity"));
    openVault({item});
    store->beginEdit(item);
    ASSERT_TRUE(showEditor());
    auto *toggle = find(QStringLiteral("purchaseDateSwitch"));
    auto *picker = find(QStringLiteral("purchasedPicker"));
    ASSERT_TRUE(toggle && picker);
    // The purchase switch starts off for this record, so its picker is hidden.
    EXPECT_FALSE(picker->isVisible());

    click(toggle);
    EXPECT_TRUE(store->draft().hasPurchaseDate);
    EXPECT_TRUE(picker->isVisible());

    click(toggle);
    EXPECT_FALSE(store->draft().hasPurchaseDate);
    EXPECT_FALSE(picker->isVisible());
    // Turning the purchase switch on and off never shows the renewal picker.
    EXPECT_FALSE(find(QStringLiteral("renewsPicker"))->isVisible());
}

// The calendar opens on the draft's month; a day picked after paging a month on becomes the
// draft's day, whatever the time zone's distance from UTC.
TEST_F(EditorViewTest, ADayPickedInTheCalendarBecomesTheDraftsDate)
{
    // West of UTC, a calendar date read as local time would fall on the day before.
    const ScopedTimeZone zone("America/New_York");
    LicenseItem item = record(QStringLiteral("Affinity"));
    // Entered as 9:30 local time on 1 December in New York, which is 14:30 UTC on the same day.
    item.purchaseDate = Timestamp::fromDateTime(QDateTime(QDate(2023, 12, 1), QTime(9, 30), Qt::LocalTime));
    openVault({item});
    store->beginEdit(item);
    ASSERT_TRUE(showEditor());
    auto *picker = find(QStringLiteral("purchasedPicker"));
    click(picker);
    auto *grid = picker->findChild<QQuickItem *>(QStringLiteral("monthGrid"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->property("month").toInt(), 11);
    EXPECT_EQ(grid->property("year").toInt(), 2023);
    // The grid's content item is read afresh on each call, because paging to another month can
    // replace its day cells.
    const auto days = [grid] { return grid->property("contentItem").value<QQuickItem *>()->childItems(); };
    QStringList selected;
    for (QQuickItem *day : days())
        if (day->property("isSelected").toBool())
            selected.append(QStringLiteral("%1/%2").arg(day->property("day").toInt()).arg(day->property("month").toInt() + 1));
    EXPECT_EQ(selected, QStringList(QStringLiteral("1/12"))) << "the draft's day is marked";

    click(picker->findChild<QQuickItem *>(QStringLiteral("nextMonthButton")));
    // Paging forward from December 2023 wraps to month 0 of 2024.
    EXPECT_EQ(grid->property("month").toInt(), 0);
    EXPECT_EQ(grid->property("year").toInt(), 2024);

    QQuickItem *first = nullptr;
    // The grid also shows days from the months on either side, so a cell is matched on both its
    // day and its month.
    for (QQuickItem *day : days())
        if (day->property("day").toInt() == 1 && day->property("month").toInt() == 0)
            first = day;
    click(first);
    const QDateTime picked = store->draft().purchaseDate.toDateTime().toLocalTime();
    EXPECT_EQ(picked.date(), QDate(2024, 1, 1));
    // Picking a day changes only the date; the draft keeps its 9:30 time of day.
    EXPECT_EQ(picked.time(), QTime(9, 30));
}

// By keyboard alone: Tab walks the form (out of the notes too), Space turns a date on and
// opens its calendar, the keys move by day, month and year, Return chooses; a typed date
// is taken too. A purchase seven years back is a few keystrokes, whatever the time zone.
TEST_F(EditorViewTest, DetailsAreAddedFromTheSuggestionsMovedByKeyboardMarkedSecretAndRemoved)
{
    LicenseItem item = record(QStringLiteral("Nova"));
    item.details = {{QStringLiteral("Seats"), QStringLiteral("5"), false},
                    {QStringLiteral("Version"), QStringLiteral("2"), false}};
    openVault({item});
    store->beginEdit(item.idText());
    ASSERT_TRUE(showEditor());
    window.requestActivate();
    // Key clicks only reach the form once the window is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Finds the row item named detailRow<row> and then the named control inside it; returns null
    // if the row does not exist.
    auto field = [this](int row, const char *name) -> QQuickItem * {
        QQuickItem *rowItem = findItem(view, QStringLiteral("detailRow%1").arg(row));
        return rowItem ? findItem(rowItem, QLatin1String(name)) : nullptr;
    };
    ASSERT_TRUE(field(1, "detailNameField"));
    EXPECT_EQ(field(0, "detailNameField")->property("text").toString(), QStringLiteral("Seats"));
    EXPECT_EQ(field(1, "detailValueField")->property("text").toString(), QStringLiteral("2"));

    // Alt+Up moves the row the keyboard is in, and the keyboard goes with it.
    field(1, "detailNameField")->forceActiveFocus();
    // On row 1 ("Version"), Alt+Up swaps it with row 0, giving Version, Seats.
    QTest::keyClick(&window, Qt::Key_Up, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(store->draft().details.at(0).name, QStringLiteral("Version"));
    EXPECT_TRUE(field(0, "detailNameField")->hasActiveFocus());
    EXPECT_EQ(field(0, "detailNameField")->property("text").toString(), QStringLiteral("Version"));
    // Moving a row counts as an unsaved change.
    EXPECT_TRUE(drafts->hasUnsavedChanges());

    // A secret one is typed masked.
    click(field(0, "detailSecretButton"));
    EXPECT_TRUE(store->draft().details.at(0).secret);
    constexpr int passwordEcho = 2; // TextInput.Password
    EXPECT_EQ(field(0, "detailValueField")->property("echoMode").toInt(), passwordEcho);

    // A suggestion not used yet adds a row named after it, ready for its value.
    QQuickItem *box = find(QStringLiteral("addDetailBox"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->property("model").toStringList().first(), QStringLiteral("Licensed To"));
    // Calls the combo box's activated signal for index 0 directly, as if the user had picked the
    // first suggestion.
    QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 0));
    QCoreApplication::processEvents();
    ASSERT_EQ(store->draft().details.size(), 3);
    EXPECT_EQ(store->draft().details.at(2).name, QStringLiteral("Licensed To"));
    ASSERT_TRUE(field(2, "detailValueField"));
    EXPECT_TRUE(field(2, "detailValueField")->hasActiveFocus());

    // After the move the rows are Version, Seats, Licensed To; removing row 0 leaves Seats first
    // and two rows in total.
    click(field(0, "detailRemoveButton"));
    ASSERT_EQ(store->draft().details.size(), 2);
    EXPECT_EQ(store->draft().details.at(0).name, QStringLiteral("Seats"));
}

TEST_F(EditorViewTest, TheKeyboardsFocusIsScrolledIntoView)
{
    openVault({});
    store->beginAdd();
    // A window only 320 high makes the form taller than its view, so moving focus has to scroll
    // it.
    window.resize(620, 320);
    ASSERT_TRUE(showEditor());
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QQuickItem *form = find(QStringLiteral("form"));
    ASSERT_TRUE(form);
    ASSERT_FALSE(isShownIn(QStringLiteral("renewalDateSwitch"), form)) << "short enough to scroll";
    ASSERT_TRUE(tabTo(QStringLiteral("renewalDateSwitch"), Qt::Key_Tab));
    EXPECT_TRUE(isShownIn(QStringLiteral("renewalDateSwitch"), form));
    // Scrolling down to the renewal switch moves the name field out of view; Backtab back to it
    // must scroll up again.
    EXPECT_FALSE(isShownIn(QStringLiteral("appNameField"), form));
    ASSERT_TRUE(tabTo(QStringLiteral("appNameField"), Qt::Key_Backtab));
    EXPECT_TRUE(isShownIn(QStringLiteral("appNameField"), form));
}

TEST_F(EditorViewTest, FormAndCalendarByKeyboard)
{
    const ScopedTimeZone zone("America/New_York");
    LicenseItem item = record(QStringLiteral("Affinity"));
    // A purchase on 12 December 2026, so seven Shift+PageUp presses reach 2019.
    item.purchaseDate = Timestamp::fromDateTime(QDateTime(QDate(2026, 12, 12), QTime(9, 30), Qt::LocalTime));
    openVault({item});
    store->beginEdit(item);
    ASSERT_TRUE(showEditor());
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(focusedName(), QStringLiteral("appNameField"));
    ASSERT_TRUE(tabTo(QStringLiteral("purchasedPicker")));
    QTest::keyClick(&window, Qt::Key_Space);
    auto *picker = find(QStringLiteral("purchasedPicker"));
    QObject *calendar = picker->property("calendar").value<QObject *>();
    ASSERT_TRUE(calendar && calendar->property("opened").toBool());
    // Shift+PageUp moves back a year, PageDown forward a month, Right one day and Down one week;
    // Return takes the date and closes the calendar.
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(&window, Qt::Key_PageUp, Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_PageDown);
    QTest::keyClick(&window, Qt::Key_Right);
    QTest::keyClick(&window, Qt::Key_Down);
    QTest::keyClick(&window, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(calendar->property("opened").toBool());
    // Dec 12, 2019 -> Jan 12, 2020 -> Jan 13 -> Jan 20.
    EXPECT_EQ(store->draft().purchaseDate.toDateTime().toLocalTime().date(), QDate(2020, 1, 20));

    // Typed: ISO 8601.
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(calendar->property("opened").toBool());
    auto *input = picker->findChild<QQuickItem *>(QStringLiteral("dateInput"));
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    // Iterating the QByteArray covers its ten characters only, with no terminator.
    for (const char c : QByteArrayLiteral("2019-03-15"))
        QTest::keyClick(&window, c);
    QTest::keyClick(&window, Qt::Key_Return);
    // A date typed in ISO form and confirmed with Return replaces the one chosen with the arrow
    // keys.
    EXPECT_EQ(store->draft().purchaseDate.toDateTime().toLocalTime().date(), QDate(2019, 3, 15));

    // Escape closes the calendar without a change, and Tab goes on past the notes.
    QTest::keyClick(&window, Qt::Key_Space);
    // Escape closes only the calendar; the editor sheet stays open.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(calendar->property("opened").toBool());
    EXPECT_TRUE(store->isShowingEditor());
    ASSERT_TRUE(tabTo(QStringLiteral("notesEditor")));
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_NE(focusedName(), QStringLiteral("notesEditor"));
    // Tab in the notes moves focus on and does not insert a tab character, so the notes stay
    // empty.
    EXPECT_EQ(store->draft().notes, QString()) << "Tab moved on, it typed nothing";
}

} // namespace

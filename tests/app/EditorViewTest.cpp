#include "AppFixture.h"

#include <QQmlProperty>
#include <QTest>

#include <ctime>

using namespace vantorel;

namespace {

// The process's time zone for one test.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char *zone) : m_previous(qgetenv("TZ")), m_hadZone(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        ::tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_hadZone)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        ::tzset();
    }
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
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
        QCoreApplication::processEvents();
    }

    void type(const QString &objectName, const QString &text)
    {
        QQuickItem *field = find(objectName);
        ASSERT_TRUE(field) << objectName.toStdString();
        field->forceActiveFocus();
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
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("New License"));

    type(QStringLiteral("appNameField"), QStringLiteral("  "));
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Edit License"));

    type(QStringLiteral("appNameField"), QStringLiteral("Nova"));
    type(QStringLiteral("tagsField"), QStringLiteral("design, , photo"));
    EXPECT_TRUE(save->isEnabled());
    click(save);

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
    EXPECT_FALSE(picker->isVisible());

    click(toggle);
    EXPECT_TRUE(store->draft().hasPurchaseDate);
    EXPECT_TRUE(picker->isVisible());

    click(toggle);
    EXPECT_FALSE(store->draft().hasPurchaseDate);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_FALSE(find(QStringLiteral("renewsPicker"))->isVisible());
}

// The calendar opens on the draft's month; a day picked after paging a month on becomes the
// draft's day, whatever the time zone's distance from UTC.
TEST_F(EditorViewTest, ADayPickedInTheCalendarBecomesTheDraftsDate)
{
    // West of UTC, a calendar date read as local time would fall on the day before.
    const ScopedTimeZone zone("America/New_York");
    LicenseItem item = record(QStringLiteral("Affinity"));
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
    const auto days = [grid] { return grid->property("contentItem").value<QQuickItem *>()->childItems(); };
    QStringList selected;
    for (QQuickItem *day : days())
        if (day->property("isSelected").toBool())
            selected.append(QStringLiteral("%1/%2").arg(day->property("day").toInt()).arg(day->property("month").toInt() + 1));
    EXPECT_EQ(selected, QStringList(QStringLiteral("1/12"))) << "the draft's day is marked";

    click(picker->findChild<QQuickItem *>(QStringLiteral("nextMonthButton")));
    EXPECT_EQ(grid->property("month").toInt(), 0);
    EXPECT_EQ(grid->property("year").toInt(), 2024);

    QQuickItem *first = nullptr;
    for (QQuickItem *day : days())
        if (day->property("day").toInt() == 1 && day->property("month").toInt() == 0)
            first = day;
    click(first);
    const QDateTime picked = store->draft().purchaseDate.toDateTime().toLocalTime();
    EXPECT_EQ(picked.date(), QDate(2024, 1, 1));
    EXPECT_EQ(picked.time(), QTime(9, 30));
}

} // namespace

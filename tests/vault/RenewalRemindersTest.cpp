#include "vault/RenewalReminders.h"

#include "support/FakeSystemEvents.h"
#include "support/ManualClock.h"
#include "support/ManualScheduler.h"
#include "support/MemoryDefaultsStore.h"
#include "support/ScopedEnvironment.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

using namespace vantorel;

namespace {

// Notifications kept as "summary | body | show key", taken by a service at once unless told
// to refuse them or to hold the answers back.
class RecordedNotifications final : public Notifications {
public:
    void notify(const QString &summary, const QString &body, const QString &showKey, Delivered delivered) override
    {
        sent.append(summary + QStringLiteral(" | ") + body + QStringLiteral(" | ") + showKey);
        if (holdAnswers)
            held.push_back(std::move(delivered));
        else if (delivered)
            delivered(serviceRuns);
    }
    QStringList take() { return std::exchange(sent, {}); }
    void answerHeld(bool taken)
    {
        for (Delivered &delivered : std::exchange(held, {}))
            delivered(taken);
    }
    QStringList sent;
    bool serviceRuns = true;
    bool holdAnswers = false;
    std::vector<Delivered> held;
};

class RenewalRemindersTest : public ::testing::Test {
protected:
    // Noon UTC (the tests run in UTC) on the day given.
    static Timestamp noon(int year, int month, int day)
    {
        return Timestamp::fromDateTime(QDateTime(QDate(year, month, day), QTime(12, 0), Qt::UTC));
    }

    // A reminders object as the app makes one at start; again for a restart.
    void start()
    {
        reminders = std::make_unique<RenewalReminders>(RenewalReminders::Environment{
            settings, defaults, clock, scheduler, events, notifications,
            [this](Timestamp from, Timestamp until) {
                // As the app does: only the records asked for.
                std::vector<RenewalReminders::Renewal> asked;
                for (const RenewalReminders::Renewal &renewal : renewals)
                    if (renewal.date >= from && renewal.date < until)
                        asked.push_back(renewal);
                return asked;
            },
            [this] { return unlocked; }, [](Timestamp date) { return date.toDateTime().toUTC().date().toString(Qt::ISODate); }});
        reminders->start();
    }

    // The clock and the scheduler move together.
    void advanceDays(double days)
    {
        clock.advance(days * 86400);
        scheduler.advance(days * 86400);
    }

    fakes::ManualClock clock{noon(2027, 4, 19)};
    fakes::ManualScheduler scheduler;
    fakes::MemoryDefaultsStore defaults;
    fakes::FakeSystemEvents events;
    RecordedNotifications notifications;
    AppSettings settings{defaults};
    std::vector<RenewalReminders::Renewal> renewals{{"id-sublime", "Sublime Text", noon(2027, 4, 25)},
                                                    {"id-far", "Far Away", noon(2027, 9, 1)}};
    bool unlocked = true;
    std::unique_ptr<RenewalReminders> reminders;
};

TEST_F(RenewalRemindersTest, ARenewalInSixDaysIsAnnouncedOnceNamedOnlyWhenUnlocked)
{
    start();
    EXPECT_EQ(notifications.take(), QStringList{"Sublime Text renews on 2027-04-25 | In 6 days. | id-sublime"});

    reminders.reset();
    start(); // a restart
    events.sendDidWake();
    EXPECT_TRUE(notifications.take().isEmpty()) << "never twice";

    // Locked, the next one names no record.
    unlocked = false;
    renewals.push_back({"id-tower", "Tower", noon(2027, 4, 22)});
    renewals.push_back({"id-nova", "Nova", noon(2027, 4, 21)});
    reminders->check();
    EXPECT_EQ(notifications.take(), QStringList{"2 licenses renew this week | Unlock Vantorel to see which. | id-nova"})
        << "Show opens the soonest";
}

// A team's licences renewing on one date: a few are named one by one, soonest first; more
// share one notification naming the first of them, and all count as sent.
TEST_F(RenewalRemindersTest, ManyAtOnceShareOneNotificationNamingTheSoonest)
{
    const auto renewing = [this](int count, int day) {
        std::vector<RenewalReminders::Renewal> made;
        for (int i = count; i >= 1; --i)
            made.push_back({QStringLiteral("id-%1").arg(i), QStringLiteral("App %1").arg(i), noon(2027, 4, day)});
        return made;
    };
    renewals = renewing(RenewalReminders::namedLimit - 1, 22);
    renewals.push_back({"id-sublime", "Sublime Text", noon(2027, 4, 21)});
    start();
    EXPECT_EQ(notifications.take(), (QStringList{"Sublime Text renews on 2027-04-21 | In 2 days. | id-sublime",
                                                 "App 1 renews on 2027-04-22 | In 3 days. | id-1",
                                                 "App 2 renews on 2027-04-22 | In 3 days. | id-2"}));

    reminders.reset();
    defaults.remove(RenewalReminders::sentKey);
    renewals = renewing(5, 19);
    for (auto &renewal : renewing(2, 23))
        renewals.push_back({renewal.id + QStringLiteral("-later"), renewal.name + QStringLiteral(" Later"), renewal.date});
    start();
    EXPECT_EQ(notifications.take(),
              (QStringList{"5 licenses renew today | App 1, App 2, App 3 and 2 more. | id-1",
                           "App 1 Later renews on 2027-04-23 | In 4 days. | id-1-later",
                           "App 2 Later renews on 2027-04-23 | In 4 days. | id-2-later"}));
    reminders.reset();
    start();
    EXPECT_TRUE(notifications.take().isEmpty()) << "every record of the shared notification counts as sent";
}

TEST_F(RenewalRemindersTest, LeadTimesAndTheDayItself)
{
    struct Case {
        double lead;
        int daysAhead;
        const char *expected; // "" for none
    };
    const Case cases[] = {
        {1, 1, "X renews on 2027-04-20 | Tomorrow. | x"},
        {1, 2, ""},
        {3, 3, "X renews on 2027-04-22 | In 3 days. | x"},
        {14, 10, "X renews on 2027-04-29 | In 10 days. | x"},
        {30, 31, ""},
        {7, 0, "X renews today |  | x"},
        {7, -1, ""},
        {0, 0, ""}, // Off: nothing, not even on the day
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "lead " << c.lead << ", " << c.daysAhead << " days ahead");
        reminders.reset();
        defaults.remove(RenewalReminders::sentKey);
        settings.setReminderDays(c.lead);
        renewals = {{"x", "X", Timestamp(clock.now().secondsSinceReferenceDate() + c.daysAhead * 86400.0)}};
        start();
        const QStringList sent = notifications.take();
        EXPECT_EQ(sent, *c.expected ? QStringList{c.expected} : QStringList());
    }
}

// The window is of local days, from the first minute of today to the last of the lead's last
// day, in zones as far from UTC as there are.
TEST_F(RenewalRemindersTest, TheWindowIsOfLocalDaysInEveryTimeZone)
{
    settings.setReminderDays(3);
    for (const char *zone : {"Pacific/Kiritimati", "Etc/GMT+12", "America/St_Johns", "Asia/Kathmandu"}) {
        SCOPED_TRACE(zone);
        const fakes::ScopedEnvironment tz("TZ", QByteArray(zone));
        const QTimeZone local(zone);
        const QDate today = clock.now().localDate();
        const auto at = [&](int days, QTime time) {
            return Timestamp::fromDateTime(QDateTime(today.addDays(days), time, local));
        };
        renewals = {{"first", "First", at(0, QTime(0, 0))},
                    {"last", "Last", at(3, QTime(23, 59))},
                    {"yesterday", "Yesterday", at(-1, QTime(23, 59))},
                    {"too-far", "Too Far", at(4, QTime(0, 0))}};
        reminders.reset();
        defaults.remove(RenewalReminders::sentKey);
        start();
        QStringList shown;
        for (const QString &notification : notifications.take())
            shown.append(notification.section(QStringLiteral(" | "), 2));
        EXPECT_EQ(shown, (QStringList{"first", "last"}));
    }
}

TEST_F(RenewalRemindersTest, MidnightAndTheDayBringTheSecondNoticeAndAChangedDateANewOne)
{
    settings.setReminderDays(3);
    start();
    EXPECT_TRUE(notifications.take().isEmpty()) << "six days ahead, three days' notice";

    advanceDays(3); // midnight after midnight: the 22nd, three days before
    EXPECT_EQ(notifications.take(), QStringList{"Sublime Text renews on 2027-04-25 | In 3 days. | id-sublime"});
    advanceDays(3);
    EXPECT_EQ(notifications.take(), QStringList{"Sublime Text renews today |  | id-sublime"});

    // Renewed: a date a year on is announced afresh when it comes near.
    renewals.front().date = noon(2028, 4, 25);
    advanceDays(363); // 2028 is a leap year: the 22nd of April
    EXPECT_EQ(notifications.take(), QStringList{"Sublime Text renews on 2028-04-25 | In 3 days. | id-sublime"});
    const DefaultsValue stored = defaults.value(RenewalReminders::sentKey);
    EXPECT_EQ(stored.string, "id-sublime|2028-04-25|soon") << "past dates are let go";
}

TEST_F(RenewalRemindersTest, AWakeAfterASleepOverMidnightChecksAtOnce)
{
    settings.setReminderDays(1);
    start();
    EXPECT_TRUE(notifications.take().isEmpty());
    clock.advance(5 * 86400); // asleep: the scheduler's timers did not run
    events.sendDidWake();
    EXPECT_EQ(notifications.take(), QStringList{"Sublime Text renews on 2027-04-25 | Tomorrow. | id-sublime"});
}

TEST_F(RenewalRemindersTest, ALongerLeadChosenLaterIsCheckedAtOnce)
{
    settings.setReminderDays(1);
    start();
    settings.setReminderDays(7);
    EXPECT_EQ(notifications.take().size(), 1);
    settings.setReminderDays(1);
    settings.setReminderDays(7);
    EXPECT_TRUE(notifications.take().isEmpty()) << "a lead shortened and lengthened again repeats nothing";
}

TEST(RenewalRemindersTexts, RenewingTexts)
{
    struct Case {
        const char *name;
        qsizetype count;
        int days;
        const char *expected;
    };
    const Case cases[] = {
        {"today", 2, 0, "2 licenses renew today"},
        {"one, tomorrow", 1, 1, "1 license renews tomorrow"},
        {"three days", 2, 3, "2 licenses renew within 3 days"},
        {"a week", 1, 7, "1 license renews this week"},
        {"two weeks", 4, 14, "4 licenses renew within 2 weeks"},
        {"thirty days", 3, 30, "3 licenses renew within 30 days"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RenewalReminders::renewingText(c.count, c.days), QString::fromUtf8(c.expected)) << c.name;
}

TEST_F(RenewalRemindersTest, OnlyWhatANotificationServiceTookIsRemembered)
{
    const QString sixDays = QStringLiteral("Sublime Text renews on 2027-04-25 | In 6 days. | id-sublime");
    // No service yet (a login where it starts after us): tried again at the next check.
    notifications.serviceRuns = false;
    start();
    EXPECT_EQ(notifications.take(), QStringList{sixDays});
    events.sendDidWake();
    EXPECT_EQ(notifications.take(), QStringList{sixDays});

    // While the service has not answered, another check does not send it twice.
    notifications.serviceRuns = true;
    notifications.holdAnswers = true;
    events.sendDidWake();
    settings.setReminderDays(14);
    EXPECT_EQ(notifications.take(), QStringList{sixDays});
    notifications.answerHeld(false);
    events.sendDidWake();
    EXPECT_EQ(notifications.take(), QStringList{sixDays}) << "refused, so tried again";
    notifications.answerHeld(true);

    reminders.reset();
    notifications.holdAnswers = false;
    start();
    EXPECT_TRUE(notifications.take().isEmpty()) << "taken once, never again";
}

TEST_F(RenewalRemindersTest, AnAnswerAfterTheRemindersAreGoneIsIgnored)
{
    notifications.holdAnswers = true;
    start();
    reminders.reset();
    notifications.answerHeld(true);
    EXPECT_TRUE(defaults.value(RenewalReminders::sentKey).string.isEmpty());
}

} // namespace

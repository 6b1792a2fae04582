// Renewals in a large vault: the reminder check the app runs on the GUI thread at start, at
// midnight and after a wake, and the calendar file of every renewal date.

#include "BenchMain.h"
#include "BenchStatistics.h"
#include "RecordGenerator.h"

#include "support/FakeSystemEvents.h"
#include "support/ManualClock.h"

#include "platform/linux/JsonDefaultsStore.h"
#include "platform/linux/QtScheduler.h"
#include "services/AppSettings.h"
#include "vault/RenewalCalendar.h"
#include "vault/RenewalReminders.h"
#include "vault/RenewalsBetween.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vantorel;

namespace {

// Within the generator's renewal dates (2016 to 2025): about seventy of 100,000 records renew
// in the week ahead.
const Timestamp midYear = Timestamp::fromDateTime(QDateTime(QDate(2020, 6, 15), QTime(12, 0), Qt::UTC));

// Takes every notification, or refuses every one so that nothing is remembered as sent.
class CountingNotifications final : public Notifications {
public:
    explicit CountingNotifications(bool taken) : m_taken(taken) {}
    void notify(const QString &, const QString &, const QString &, Delivered delivered) override
    {
        ++count;
        if (delivered)
            delivered(m_taken);
    }
    std::int64_t count = 0;

private:
    bool m_taken;
};

// The reminders as the app makes them, over the generated records, unlocked.
class ReminderFixture {
public:
    ReminderFixture(const std::vector<LicenseItem> &items, bool taken)
        : m_defaults(m_folder.filePath(QStringLiteral("defaults.json"))), m_notifications(taken),
          m_reminders(RenewalReminders::Environment{
              m_settings, m_defaults, m_clock, m_scheduler, m_events, m_notifications,
              [&items](Timestamp from, Timestamp until) { return renewalsBetween(items, from, until); },
              [] { return true; }, [](Timestamp date) { return date.toDateTime().date().toString(); }})
    {
    }
    RenewalReminders &reminders() { return m_reminders; }
    std::int64_t notified() const { return m_notifications.count; }

private:
    QTemporaryDir m_folder;
    JsonDefaultsStore m_defaults;
    AppSettings m_settings{m_defaults};
    fakes::ManualClock m_clock{midYear};
    QtScheduler m_scheduler;
    fakes::FakeSystemEvents m_events;
    CountingNotifications m_notifications;
    RenewalReminders m_reminders;
};

// A later check, at midnight or after a wake: everything near was announced already.
void BM_ReminderCheck(benchmark::State &state)
{
    ReminderFixture fixture(generatedRecords(state.range(0)), true);
    fixture.reminders().check();
    const std::int64_t first = fixture.notified();
    for (auto _ : state)
        fixture.reminders().check();
    if (fixture.notified() != first)
        state.SkipWithError("a later check announced again");
    state.counters["notifications"] = double(first);
}

// The first check, with no notification remembered: every renewal near is announced.
void BM_ReminderCheckFirst(benchmark::State &state)
{
    ReminderFixture fixture(generatedRecords(state.range(0)), false);
    for (auto _ : state)
        fixture.reminders().check();
    state.counters["notifications"] = double(fixture.notified()) / double(state.iterations());
}

// The file of a vault of that many records: the app hands over those with a renewal date,
// about three in ten.
void BM_RenewalCalendar(benchmark::State &state)
{
    std::vector<LicenseItem> items;
    for (const LicenseItem &item : generatedRecords(state.range(0)))
        if (item.renewalDate)
            items.push_back(item);
    QByteArray calendar;
    for (auto _ : state) {
        calendar = RenewalCalendar::write(items, 7, midYear);
        benchmark::DoNotOptimize(calendar.data());
    }
    state.counters["events"] = double(RenewalCalendar::eventCount(items));
    state.counters["bytes"] = double(calendar.size());
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"records"})
        ->Arg(10'000)
        ->Arg(100'000)
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", fastest);
}

BENCHMARK(BM_ReminderCheck)->Apply(sizes);
BENCHMARK(BM_ReminderCheckFirst)->Apply(sizes);
BENCHMARK(BM_RenewalCalendar)->Apply(sizes);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}

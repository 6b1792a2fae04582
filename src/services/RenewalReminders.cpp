/*
 * Sends desktop notifications for licenses whose renewal falls within the reminder lead time, at
 * most once per license, date and kind. check() builds the window from the clock, sorts due
 * renewals into today and soon, and skips entries already stored in the defaults store or still
 * awaiting a reply. It also prunes stored entries for past dates, then sends either grouped
 * anonymous notices while locked or one notice per license while unlocked. It runs at start(),
 * when the lead time changes, after wake and just past each local midnight, with
 * scheduleMidnight() rearming itself each time.
 */
#include "RenewalReminders.h"

#include "CountedText.h"

#include <QDateTime>
#include <QPointer>
#include <QTimeZone>

namespace vantorel {

namespace {

// "1 license renews", "2 licenses renew".
QString licensesText(qsizetype count, const QString &singular, const QString &plural)
{
    // The verb form follows the count: 1 takes the singular, as in "1 license renews".
    return countedText(count, QStringLiteral("license")) + u' ' + (count == 1 ? singular : plural);
}

} // namespace

RenewalReminders::RenewalReminders(Environment environment, QObject *parent)
    : QObject(parent), m_environment(std::move(environment))
{
    // The day change and the check are both run again, and the midnight timer is rearmed from the
    // current time.
    connect(&m_environment.events, &SystemEvents::didWake, this, [this] {
        // Timers do not run while asleep: the midnight may have passed.
        emit dayChanged();
        check();
        scheduleMidnight();
    });
    connect(&m_environment.settings, &AppSettings::reminderDaysChanged, this, &RenewalReminders::check);
}

void RenewalReminders::start()
{
    check();
    scheduleMidnight();
}

QString RenewalReminders::withinText(int days)
{
    // E.g. 1 gives "tomorrow", 7 "this week", 14 "within 2 weeks" and 10 "within 10 days".
    if (days == 1)
        return QStringLiteral("tomorrow");
    if (days == 7)
        return QStringLiteral("this week");
    if (days % 7 == 0)
        return QStringLiteral("within %1 weeks").arg(days / 7);
    return QStringLiteral("within %1 days").arg(days);
}

QSet<QString> RenewalReminders::sentEntries() const
{
    const DefaultsValue stored = m_environment.defaults.value(sentKey);
    // Anything but a string, including a missing key, reads as nothing sent.
    if (stored.kind != DefaultsValue::Kind::String)
        return {};
    const QStringList lines = stored.string.split(u'\n', Qt::SkipEmptyParts);
    return QSet<QString>(lines.cbegin(), lines.cend());
}

void RenewalReminders::storeSent(const QSet<QString> &entries)
{
    QStringList lines(entries.cbegin(), entries.cend());
    // Sorted so the same set always produces the same stored text.
    lines.sort();
    m_environment.defaults.setString(sentKey, lines.join(u'\n'));
}

void RenewalReminders::check()
{
    // The lead time is truncated to whole days; anything below 1 turns reminders off.
    const int lead = int(m_environment.settings.reminderDays());
    if (lead <= 0)
        return;
    const RenewalWindow window = RenewalWindow::at(m_environment.clock.now(), lead);
    const QSet<QString> sent = sentEntries();
    struct Announcement {
        Renewal renewal;
        qint64 days;
        QString entry;
    };
    std::vector<Announcement> soon;
    std::vector<Announcement> today;
    for (Renewal &renewal : m_environment.renewals()) {
        const RenewalOutlook outlook = RenewalOutlook::of(renewal.date, window);
        if (!outlook.isSoon)
            continue;
        const QString kind = outlook.days == 0 ? QStringLiteral("today") : QStringLiteral("soon");
        // The key joins id, ISO date and kind with '|', so one renewal can be announced once as
        // soon and again on the day itself.
        QString entry = renewal.id + u'|' + outlook.date.toString(Qt::ISODate) + u'|' + kind;
        // In-flight entries are skipped so that a check running before a reply arrives does not
        // send the same notice again.
        if (sent.contains(entry) || m_inFlight.contains(entry))
            continue;
        (outlook.days == 0 ? today : soon).push_back({std::move(renewal), outlook.days, std::move(entry)});
    }
    // Entries of dates gone by are let go; those still ahead are kept, whatever the lead time
    // now, so that a lead shortened and lengthened again repeats nothing.
    QSet<QString> kept;
    // Field 1 of an entry is its date; pruning reads only the stored set, so entries sent by this
    // check are not in it yet.
    for (const QString &entry : sent)
        if (QDate::fromString(entry.section(u'|', 1, 1), Qt::ISODate) >= window.today)
            kept.insert(entry);
    // The store is written only when something was dropped.
    if (kept != sent)
        storeSent(kept);
    const auto entries = [](const std::vector<Announcement> &announcements) {
        QStringList all;
        for (const Announcement &announcement : announcements)
            all.append(announcement.entry);
        return all;
    };

    // While locked, names stay hidden: one notice per group opens at its first renewal, and all
    // entries of the group are marked together.
    if (!m_environment.isUnlocked()) {
        const QString unlock = QStringLiteral("Unlock Vantorel to see which.");
        if (!today.empty())
            send(licensesText(qsizetype(today.size()), QStringLiteral("renews today"), QStringLiteral("renew today")),
                 unlock, today.front().renewal.id, entries(today));
        if (!soon.empty())
            send(licensesText(qsizetype(soon.size()), QStringLiteral("renews ") + withinText(lead),
                              QStringLiteral("renew ") + withinText(lead)),
                 unlock, soon.front().renewal.id, entries(soon));
        return;
    }
    // Unlocked, each renewal gets its own notice, named and dated.
    for (const Announcement &day : today)
        send(QStringLiteral("%1 renews today").arg(day.renewal.name), QString(), day.renewal.id, {day.entry});
    for (const Announcement &ahead : soon)
        send(QStringLiteral("%1 renews on %2").arg(ahead.renewal.name, m_environment.dateText(ahead.renewal.date)),
             ahead.days == 1 ? QStringLiteral("Tomorrow.") : QStringLiteral("In %1 days.").arg(ahead.days),
             ahead.renewal.id, {ahead.entry});
}

// Remembered as sent only once a notification service took it: without one (not yet
// started at login, say) the next check tries again. Until the answer, it is not sent twice.
void RenewalReminders::send(const QString &summary, const QString &body, const QString &showKey,
                            const QStringList &entries)
{
    // Marked in flight before the request, so a check that runs while it is pending skips these
    // entries.
    for (const QString &entry : entries)
        m_inFlight.insert(entry);
    QPointer<RenewalReminders> self(this);
    m_environment.notifications.notify(summary, body, showKey, [self, entries](bool delivered) {
        if (!self)
            return;
        for (const QString &entry : entries)
            self->m_inFlight.remove(entry);
        if (!delivered)
            return;
        // The stored set is read again at reply time, so entries stored by other replies in the
        // meantime are kept.
        QSet<QString> sent = self->sentEntries();
        for (const QString &entry : entries)
            sent.insert(entry);
        self->storeSent(sent);
    });
}

void RenewalReminders::scheduleMidnight()
{
    // Any earlier timer is cancelled so that only one midnight task is ever pending.
    if (m_midnight)
        m_midnight->cancel();
    // Midnight is taken in local time, matching the user's calendar day.
    const QDateTime now = m_environment.clock.now().toDateTime().toLocalTime();
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0), Qt::LocalTime);
    // A second past, so the new day has begun when the check reads the clock.
    m_midnight = m_environment.scheduler.schedule(double(now.secsTo(midnight)) + 1, [this] {
        emit dayChanged();
        check();
        scheduleMidnight();
    });
}

} // namespace vantorel

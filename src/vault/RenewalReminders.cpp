#include "RenewalReminders.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QTimeZone>

#include <algorithm>

namespace vantorel {

namespace {

// A renewal to announce and its entry among those sent.
struct Announcement {
    RenewalReminders::Renewal renewal;
    qint64 days;
    QString entry;
};

// "Sublime Text, Tower, Things 3 and 2 more."
QString namesText(const std::vector<Announcement> &group)
{
    QStringList names;
    for (const Announcement &announcement : group) {
        if (names.size() == RenewalReminders::namedLimit)
            break;
        names.append(announcement.renewal.name);
    }
    const QString text = names.join(QStringLiteral(", "));
    if (qsizetype(group.size()) == names.size())
        return text + u'.';
    //: %1 is a list of application names; the count is of those left unnamed.
    return RenewalReminders::tr("%1 and %Ln more.", nullptr, int(group.size() - names.size())).arg(text);
}

} // namespace

RenewalReminders::RenewalReminders(Environment environment, QObject *parent)
    : QObject(parent), m_environment(std::move(environment))
{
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

QString RenewalReminders::renewingText(qsizetype count, int days)
{
    const int n = int(count);
    if (days == 0)
        return tr("%Ln licenses renew today", nullptr, n);
    if (days == 1)
        return tr("%Ln licenses renew tomorrow", nullptr, n);
    if (days == 7)
        return tr("%Ln licenses renew this week", nullptr, n);
    // The weeks and days are two or more: the reminder's lead time in the settings.
    if (days % 7 == 0)
        return tr("%Ln licenses renew within %1 weeks", nullptr, n).arg(QLocale().toString(days / 7));
    return tr("%Ln licenses renew within %1 days", nullptr, n).arg(QLocale().toString(days));
}

QSet<QString> RenewalReminders::sentEntries() const
{
    const DefaultsValue stored = m_environment.defaults.value(sentKey);
    if (stored.kind != DefaultsValue::Kind::String)
        return {};
    const QStringList lines = stored.string.split(u'\n', Qt::SkipEmptyParts);
    return QSet<QString>(lines.cbegin(), lines.cend());
}

void RenewalReminders::storeSent(const QSet<QString> &entries)
{
    QStringList lines(entries.cbegin(), entries.cend());
    lines.sort();
    m_environment.defaults.setString(sentKey, lines.join(u'\n'));
}

void RenewalReminders::check()
{
    const int lead = int(m_environment.settings.reminderDays());
    if (lead <= 0)
        return;
    const RenewalWindow window = RenewalWindow::at(m_environment.clock.now(), lead);
    const QSet<QString> sent = sentEntries();
    std::vector<Announcement> soon;
    std::vector<Announcement> today;
    // Only the records near the window are asked for, so that a large vault costs little: a
    // day more on either side than any time zone's offset from UTC. Each one's local day is
    // reckoned below.
    const auto utcMidnight = [](const QDate &day) { return Timestamp::fromDateTime(QDateTime(day, QTime(0, 0), Qt::UTC)); };
    const Timestamp from = utcMidnight(window.today.addDays(-1));
    const Timestamp until = utcMidnight(window.today.addDays(lead + 2));
    for (Renewal &renewal : m_environment.renewals(from, until)) {
        const RenewalOutlook outlook = RenewalOutlook::of(renewal.date, window);
        if (!outlook.isSoon)
            continue;
        const QString kind = outlook.days == 0 ? QStringLiteral("today") : QStringLiteral("soon");
        QString entry = renewal.id + u'|' + outlook.date.toString(Qt::ISODate) + u'|' + kind;
        if (sent.contains(entry) || m_inFlight.contains(entry))
            continue;
        (outlook.days == 0 ? today : soon).push_back({std::move(renewal), outlook.days, std::move(entry)});
    }
    // Entries of dates gone by are let go; those still ahead are kept, whatever the lead time
    // now, so that a lead shortened and lengthened again repeats nothing.
    QSet<QString> kept;
    for (const QString &entry : sent)
        if (QDate::fromString(entry.section(u'|', 1, 1), Qt::ISODate) >= window.today)
            kept.insert(entry);
    if (kept != sent)
        storeSent(kept);
    // The soonest first: a notice for several names the nearest first and opens it.
    for (std::vector<Announcement> *group : {&today, &soon})
        std::stable_sort(group->begin(), group->end(), [](const Announcement &a, const Announcement &b) {
            return a.days != b.days ? a.days < b.days : a.renewal.name.localeAwareCompare(b.renewal.name) < 0;
        });

    const bool unlocked = m_environment.isUnlocked();
    const auto announce = [&](const std::vector<Announcement> &group, int days) {
        if (group.empty())
            return;
        // Locked, or too many to show one by one (a team's licences renewing on one date):
        // one notice for the lot.
        if (!unlocked || qsizetype(group.size()) > namedLimit) {
            QStringList entries;
            for (const Announcement &announcement : group)
                entries.append(announcement.entry);
            send(renewingText(qsizetype(group.size()), days), unlocked ? namesText(group) : tr("Unlock Vantorel to see which."),
                 group.front().renewal.id, entries);
            return;
        }
        for (const Announcement &one : group) {
            if (one.days == 0)
                //: %1 is the application's name.
                send(tr("%1 renews today").arg(one.renewal.name), QString(), one.renewal.id, {one.entry});
            else
                //: %1 is the application's name, %2 the date.
                send(tr("%1 renews on %2").arg(one.renewal.name, m_environment.dateText(one.renewal.date)),
                     one.days == 1 ? tr("Tomorrow.") : tr("In %Ln days.", nullptr, int(one.days)),
                     one.renewal.id, {one.entry});
        }
    };
    announce(today, 0);
    announce(soon, lead);
}

// Remembered as sent only once a notification service took it: without one (not yet
// started at login, say) the next check tries again. Until the answer, it is not sent twice.
void RenewalReminders::send(const QString &summary, const QString &body, const QString &showKey,
                            const QStringList &entries)
{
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
        QSet<QString> sent = self->sentEntries();
        for (const QString &entry : entries)
            sent.insert(entry);
        self->storeSent(sent);
    });
}

void RenewalReminders::scheduleMidnight()
{
    if (m_midnight)
        m_midnight->cancel();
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

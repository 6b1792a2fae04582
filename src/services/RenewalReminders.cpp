#include "RenewalReminders.h"

#include <QDateTime>
#include <QTimeZone>

namespace vantorel {

namespace {

QString licensesText(qsizetype count, const QString &singular, const QString &plural)
{
    return count == 1 ? QStringLiteral("1 license ") + singular : QStringLiteral("%1 licenses ").arg(count) + plural;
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

QString RenewalReminders::withinText(int days)
{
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
    if (stored.kind != DefaultsValue::Kind::String)
        return {};
    const QStringList lines = stored.string.split(u'\n', Qt::SkipEmptyParts);
    return QSet<QString>(lines.cbegin(), lines.cend());
}

void RenewalReminders::check()
{
    const int lead = int(m_environment.settings.reminderDays());
    if (lead <= 0)
        return;
    const RenewalWindow window = RenewalWindow::at(m_environment.clock.now(), lead);
    const QSet<QString> sent = sentEntries();
    QSet<QString> kept;
    std::vector<std::pair<Renewal, qint64>> soon;
    std::vector<Renewal> today;
    for (Renewal &renewal : m_environment.renewals()) {
        const RenewalOutlook outlook = RenewalOutlook::of(renewal.date, window);
        if (!outlook.isSoon)
            continue;
        const qint64 days = outlook.days;
        const QString kind = days == 0 ? QStringLiteral("today") : QStringLiteral("soon");
        const QString entry = renewal.id + u'|' + RenewalOutlook::localDate(renewal.date).toString(Qt::ISODate) + u'|' + kind;
        kept.insert(entry);
        if (sent.contains(entry))
            continue;
        if (days == 0)
            today.push_back(std::move(renewal));
        else
            soon.emplace_back(std::move(renewal), days);
    }
    // Entries of dates gone by are let go; those still ahead are kept.
    if (kept != sent || !soon.empty() || !today.empty()) {
        QStringList lines(kept.cbegin(), kept.cend());
        lines.sort();
        m_environment.defaults.setString(sentKey, lines.join(u'\n'));
    }
    if (soon.empty() && today.empty())
        return;

    Notifications &notifications = m_environment.notifications;
    if (!m_environment.isUnlocked()) {
        const QString unlock = QStringLiteral("Unlock Vantorel to see which.");
        if (!today.empty())
            notifications.notify(licensesText(qsizetype(today.size()), QStringLiteral("renews today"),
                                              QStringLiteral("renew today")),
                                 unlock, today.front().id);
        if (!soon.empty())
            notifications.notify(licensesText(qsizetype(soon.size()), QStringLiteral("renews ") + withinText(lead),
                                              QStringLiteral("renew ") + withinText(lead)),
                                 unlock, soon.front().first.id);
        return;
    }
    for (const Renewal &renewal : today)
        notifications.notify(QStringLiteral("%1 renews today").arg(renewal.name), QString(), renewal.id);
    for (const auto &[renewal, days] : soon)
        notifications.notify(QStringLiteral("%1 renews on %2").arg(renewal.name, m_environment.dateText(renewal.date)),
                             days == 1 ? QStringLiteral("Tomorrow.") : QStringLiteral("In %1 days.").arg(days),
                             renewal.id);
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

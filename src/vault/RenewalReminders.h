#pragma once

#include "RenewalOutlook.h"

#include "services/AppSettings.h"

#include "platform/Clock.h"
#include "platform/DefaultsStore.h"
#include "platform/Notifications.h"
#include "platform/Scheduler.h"
#include "platform/SystemEvents.h"
#include "platform/Timestamp.h"

#include <QDate>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>
#include <vector>

namespace vantorel {

// Announces renewals ahead of time: a desktop notification when a record's renewal date
// comes within the chosen number of days, and one on the day. Each (record, date, kind) is
// announced once, remembered in the preferences across restarts once a notification service
// took it; a changed date is new.
// Checked when started, at each local midnight, after a wake and when the setting changes.
// While the vault is locked a notification names no record.
// Several at once are announced soonest first; more than namedLimit share one notification.
class RenewalReminders : public QObject {
    Q_OBJECT
public:
    // A record with a renewal date, as the reminders see it.
    struct Renewal {
        QString id;
        QString name;
        Timestamp date;
    };
    struct Environment {
        AppSettings &settings;
        DefaultsStore &defaults;
        const Clock &clock;
        Scheduler &scheduler;
        SystemEvents &events;
        Notifications &notifications;
        // The records whose renewal date lies from `from` up to, not including, `until`.
        std::function<std::vector<Renewal>(Timestamp from, Timestamp until)> renewals;
        std::function<bool()> isUnlocked;
        // A date as the user reads it, such as "Apr 25, 2027".
        std::function<QString(Timestamp)> dateText;
    };

    // More renewals than this at once, of the same kind, share one notification that names
    // the first few, rather than a notification each.
    static constexpr qsizetype namedLimit = 3;

    // What was sent, one entry a line: "<id>|<yyyy-MM-dd>|soon" or "...|today".
    static inline const QString sentKey = QStringLiteral("reminders.sent");

    explicit RenewalReminders(Environment environment, QObject *parent = nullptr);

    // The first check and the midnight timer.
    void start();
    void check();

    // "2 licenses renew this week", "1 license renews tomorrow" and so on: `count` licenses
    // renewing within a lead time of `days` days, 0 for today.
    static QString renewingText(qsizetype count, int days);

signals:
    // A new local day began (midnight passed, or the machine woke, perhaps on another day).
    void dayChanged();

private:
    void scheduleMidnight();
    QSet<QString> sentEntries() const;
    void storeSent(const QSet<QString> &entries);
    void send(const QString &summary, const QString &body, const QString &showKey, const QStringList &entries);

    Environment m_environment;
    std::shared_ptr<ScheduledTask> m_midnight;
    // Entries whose notification is on its way to the notification service.
    QSet<QString> m_inFlight;
};

} // namespace vantorel

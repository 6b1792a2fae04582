#pragma once

#include <QObject>

#include <memory>

namespace vantorel {

class ScheduledTask;
class Scheduler;
class TrayHosts;

// When the tray icon can be made, and whether a tray shows it now.
//
// Desktops start their panel after their autostart programs, and panels restart. Qt asks
// once per process whether a StatusNotifier host is there and keeps the answer, so the icon
// is made only once a tray is known: at once when a StatusNotifier host is registered, or
// whenever one registers later; else on X11 when an XEmbed tray holds its selection, looked
// for a few times. Qt's StatusNotifier icon registers itself again with a watcher that
// restarts, so the icon is made once.
class TrayAvailability : public QObject {
    Q_OBJECT

public:
    static constexpr int attempts = 6;
    static constexpr double retrySeconds = 2.0;

    enum class State {
        // No tray yet; still looking.
        Waiting,
        // The icon is in a tray that is there.
        Shown,
        // No tray: none came while looking, or the StatusNotifier host showing the icon left.
        Missing,
    };

    TrayAvailability(TrayHosts &hosts, Scheduler &scheduler, QObject *parent = nullptr);
    ~TrayAvailability() override;

    void start();
    // As announced; an XEmbed tray's departure is not announced and is seen only by isShown().
    State state() const { return m_state; }
    // Whether the tray the icon went to is there at this moment.
    bool isShown() const;
    bool isFound() const { return m_found; }

signals:
    // Make the icon now (once): a tray is there.
    void found();
    void stateChanged(vantorel::TrayAvailability::State state);

private:
    void look();
    void statusNotifierHostChanged(bool present);
    void setFound(bool viaStatusNotifier);
    void setState(State state);

    TrayHosts &m_hosts;
    Scheduler &m_scheduler;
    std::shared_ptr<ScheduledTask> m_retry;
    int m_attemptsLeft = attempts;
    bool m_found = false;
    // Whether the icon went to a StatusNotifier host rather than an XEmbed tray.
    bool m_viaStatusNotifier = false;
    State m_state = State::Waiting;
};

} // namespace vantorel

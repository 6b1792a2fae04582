/*
 * Looks for a tray to put the icon in. look checks for a StatusNotifier host, then an XEmbed tray,
 * retrying through the scheduler until the attempts run out, then reports Missing.
 * statusNotifierHostChanged, connected in start, ends the search when a host appears and later
 * follows that host. setFound emits found and moves the state to Shown.
 */
#include "TrayAvailability.h"

#include "platform/Scheduler.h"
#include "platform/TrayHosts.h"

#include <cstdio>

namespace vantorel {

TrayAvailability::TrayAvailability(TrayHosts &hosts, Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_hosts(hosts), m_scheduler(scheduler)
{
}

TrayAvailability::~TrayAvailability()
{
    // The pending retry captures this, so it is cancelled before the object goes.
    if (m_retry)
        m_retry->cancel();
}

void TrayAvailability::start()
{
    connect(&m_hosts, &TrayHosts::statusNotifierHostChanged, this, &TrayAvailability::statusNotifierHostChanged);
    look();
}

bool TrayAvailability::isShown() const
{
    if (!m_found)
        return false;
    return m_viaStatusNotifier ? m_hosts.hasStatusNotifierHost() : m_hosts.hasXEmbedTray();
}

void TrayAvailability::look()
{
    // The task that called this has fired, so it is let go.
    m_retry.reset();
    // A StatusNotifier host first: asking Qt before one is there would keep it from ever using one.
    if (m_hosts.hasStatusNotifierHost()) {
        setFound(true);
        return;
    }
    if (m_hosts.hasXEmbedTray()) {
        setFound(false);
        return;
    }
    // With 6 attempts, look runs once from start and then five more times 2 seconds apart, about
    // 10 seconds in all, before the tray counts as Missing.
    if (--m_attemptsLeft > 0) {
        m_retry = m_scheduler.schedule(retrySeconds, [this] { look(); });
        return;
    }
    std::fputs("Vantorel: no system tray is available; use the main window.\n", stderr);
    setState(State::Missing);
}

void TrayAvailability::statusNotifierHostChanged(bool present)
{
    if (!m_found) {
        if (!present)
            return;
        if (m_retry)
            m_retry->cancel();
        m_retry.reset();
        setFound(true);
        return;
    }
    // An icon placed in an XEmbed tray ignores host changes; one placed with a StatusNotifier host
    // shows or goes missing as that host comes and goes.
    if (m_viaStatusNotifier)
        setState(present ? State::Shown : State::Missing);
}

void TrayAvailability::setFound(bool viaStatusNotifier)
{
    m_found = true;
    m_viaStatusNotifier = viaStatusNotifier;
    emit found();
    setState(State::Shown);
}

void TrayAvailability::setState(State state)
{
    // A repeated state sends no stateChanged.
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

} // namespace vantorel

#include "WindowFitter.h"

#include "WindowFit.h"
#include "WindowingSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace vantorel {

WindowFitter::WindowFitter(QWindow &window)
    : QObject(&window)
    , m_window(window)
    , m_wanted(window.size())
    , m_minimum(window.minimumSize())
    , m_fixedSize(window.minimumSize() == window.maximumSize())
    , m_placesWindows(WindowingSystem::clientPlacesWindows(QGuiApplication::platformName()))
{
    window.installEventFilter(this);
}

QRect WindowFitter::usableArea(const QRect &available, bool clientPlacesWindows, qreal devicePixelRatio)
{
    QRect area = available;
    if (!clientPlacesWindows)
        area.adjust(0, 0, -unknownPanelRoom, -unknownPanelRoom);
    // Qt rounds the free area and the frame to whole units, each by up to one too few.
    if (devicePixelRatio != std::floor(devicePixelRatio))
        area.adjust(roundingRoom, roundingRoom, -roundingRoom, -roundingRoom);
    return area;
}

bool WindowFitter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowStateChange:
        // Sent before the window is mapped: the window manager learns the fitted place. A window
        // shown minimised is fitted when it is first restored: placing it would restore it.
        if (!m_fitted && m_window.isVisible() && !(m_window.windowStates() & Qt::WindowMinimized)) {
            m_fitted = true;
            fit(m_window.frameMargins());
        }
        break;
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
        // The frame shows up some time after mapping, possibly in steps, and the window manager
        // may place the window elsewhere: until it lies whole with its frame, it is fitted again.
        if (m_fitted && !m_settled && m_window.isVisible()) {
            const QMargins frame = m_window.frameMargins();
            if (liesWhole(frame)) {
                // Settled once the window manager has framed it where it was asked to be; a
                // placement of its own may still be on its way.
                m_settled = !frame.isNull() && (!m_placesWindows || m_window.geometry() == m_asked);
            } else if (m_refitsLeft > 0) {
                --m_refitsLeft;
                // Not from inside the platform's own geometry handling.
                QMetaObject::invokeMethod(this, [this, frame] { fit(frame); }, Qt::QueuedConnection);
            }
        }
        break;
    default:
        break;
    }
    return false;
}

bool WindowFitter::liesWhole(const QMargins &frame) const
{
    const QScreen *screen = m_window.screen();
    if (!screen)
        return true;
    const QRect area = usableArea(screen->availableGeometry(), m_placesWindows, m_window.devicePixelRatio());
    const QRect box = m_window.geometry().marginsAdded(frame);
    // Where the compositor places the window, the client knows only the sizes.
    return m_placesWindows ? area.contains(box) : box.width() <= area.width() && box.height() <= area.height();
}

void WindowFitter::fit(const QMargins &frame)
{
    const QScreen *screen = m_window.screen();
    if (!screen)
        return;
    const WindowFit fit =
        WindowFit::within(usableArea(screen->availableGeometry(), m_placesWindows, m_window.devicePixelRatio()), frame,
                          m_wanted, m_minimum);
    m_window.setMinimumSize(fit.minimumSize);
    if (m_fixedSize)
        m_window.setMaximumSize(fit.geometry.size());
    m_asked = fit.geometry;
    if (m_placesWindows)
        m_window.setGeometry(fit.geometry);
    else
        m_window.resize(fit.geometry.size());
}

} // namespace vantorel

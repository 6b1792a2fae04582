#include "WindowFitter.h"

#include "WindowFit.h"
#include "WindowingSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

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

QRect WindowFitter::usableArea(const QRect &available, bool clientPlacesWindows)
{
    if (clientPlacesWindows)
        return available;
    return available.adjusted(0, 0, -unknownPanelRoom, -unknownPanelRoom);
}

bool WindowFitter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Sent before the window is mapped: the window manager learns the fitted place.
        if (!m_fitted) {
            m_fitted = true;
            fit();
        }
        break;
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
        if (m_fitted && !m_frameChecked && m_window.isVisible() && !m_window.frameMargins().isNull()) {
            m_frameChecked = true;
            // Not from inside the platform's own geometry handling.
            if (!liesWhole())
                QMetaObject::invokeMethod(this, &WindowFitter::fit, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return false;
}

bool WindowFitter::liesWhole() const
{
    const QScreen *screen = m_window.screen();
    if (!screen)
        return true;
    const QRect area = usableArea(screen->availableGeometry(), m_placesWindows);
    const QRect frame = m_window.frameGeometry();
    // Where the compositor places the window, the client knows only the sizes.
    return m_placesWindows ? area.contains(frame) : frame.width() <= area.width() && frame.height() <= area.height();
}

void WindowFitter::fit()
{
    const QScreen *screen = m_window.screen();
    if (!screen)
        return;
    const WindowFit fit = WindowFit::within(usableArea(screen->availableGeometry(), m_placesWindows),
                                            m_window.frameMargins(), m_wanted, m_minimum);
    m_window.setMinimumSize(fit.minimumSize);
    if (m_fixedSize)
        m_window.setMaximumSize(fit.geometry.size());
    if (m_placesWindows)
        m_window.setGeometry(fit.geometry);
    else
        m_window.resize(fit.geometry.size());
}

} // namespace vantorel

#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWindow;

namespace vantorel {

// Fits a window to its screen (WindowFit) as it first shows: the size and minimum the window
// declares when the fitter is made are the ones it wants; a window whose minimum is also its
// maximum keeps one size. The desktop's frame is known only once the window is on screen, and
// the window manager may place it elsewhere: until it first lies whole with its frame, it is
// fitted again.
class WindowFitter : public QObject {
    Q_OBJECT

public:
    // A Wayland client is not told the area the desktop's panels take: this much is left for them.
    static constexpr int unknownPanelRoom = 48;

    // Watches the window; a child of it.
    explicit WindowFitter(QWindow &window);

    // At a fractional scale, this much is kept free along each edge.
    static constexpr int roundingRoom = 2;

    // The part of a screen's free area a window may take, as far as this client can know it.
    static QRect usableArea(const QRect &available, bool clientPlacesWindows, qreal devicePixelRatio);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit(const QMargins &frame);
    bool liesWhole(const QMargins &frame) const;

    QWindow &m_window;
    const QSize m_wanted;
    const QSize m_minimum;
    const bool m_fixedSize;
    const bool m_placesWindows;
    bool m_fitted = false;
    // Whole on the free area with its frame: where the desktop put it, it stays.
    bool m_settled = false;
    QRect m_asked;
    // Against a window manager that keeps moving it off, fitting gives up.
    int m_refitsLeft = 3;
};

} // namespace vantorel

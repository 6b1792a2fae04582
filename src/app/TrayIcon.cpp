/*
 * Shows the app's tray icon once TrayAvailability reports a tray, draws it in the accent colour,
 * and opens a panel window when the icon is clicked. The path runs from start() to the
 * availability's found signal and then to createIcon(), which builds the context menu and connects
 * clicks to togglePanel(). The factory creates the panel on its first show and m_panel holds it
 * through a QPointer. In popup style the panel is placed beside the icon before every show.
 * m_sinceHidden restarts whenever the panel hides, so togglePanel() can ignore the click that hid
 * it.
 */
#include "TrayIcon.h"

#include "Appearance.h"
#include "TrayPanelPlacement.h"
#include "style/Symbols.h"
#include "WindowFitter.h"
#include "WindowingSystem.h"

#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>
#include <QSystemTrayIcon>


namespace vantorel {

TrayIcon::PanelStyle TrayIcon::panelStyleFor(const QString &platformName)
{
    // When the client places windows itself, the panel pops up by the icon; otherwise the desktop
    // positions it.
    return WindowingSystem::clientPlacesWindows(platformName) ? PanelStyle::PopupByIcon
                                                              : PanelStyle::DesktopPlacedWindow;
}

TrayIcon::TrayIcon(TrayHosts &hosts, Scheduler &scheduler, Appearance &appearance, PanelFactory createPanel,
                   MenuActions actions, PanelStyle panelStyle, QObject *parent)
    : QObject(parent)
    , m_availability(hosts, scheduler)
    , m_appearance(appearance)
    , m_createPanel(std::move(createPanel))
    , m_actions(std::move(actions))
    , m_panelStyle(panelStyle)
{
    // updateIcon() does nothing until createIcon() has made the icon, so colour changes before
    // that are harmless.
    connect(&m_appearance, &Appearance::changed, this, &TrayIcon::updateIcon);
    // Each run of createIcon() replaces both m_icon and m_menu.
    connect(&m_availability, &TrayAvailability::found, this, &TrayIcon::createIcon);
    connect(&m_availability, &TrayAvailability::stateChanged, this, &TrayIcon::stateChanged);
}

TrayIcon::~TrayIcon()
{
    // The factory's window has no parent here, so it is deleted explicitly; the QPointer is null
    // if the window is already gone.
    delete m_panel;
    // The icon refers to the menu: it goes first.
    m_icon.reset();
}

void TrayIcon::start()
{
    m_availability.start();
}

bool TrayIcon::isShown() const
{
    // All three must hold: an icon object, Qt's visibility flag, and a tray that is there now.
    return m_icon && m_icon->isVisible() && m_availability.isShown();
}

void TrayIcon::createIcon()
{
    m_icon = std::make_unique<QSystemTrayIcon>();
    m_icon->setToolTip(QStringLiteral("Vantorel"));
    buildMenu();
    // m_menu keeps ownership of the menu, so it must outlive the icon.
    m_icon->setContextMenu(m_menu.get());
    updateIcon();
    // Only a left click or a double click toggles the panel; the context reason opens the menu and
    // other reasons are ignored.
    connect(m_icon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            togglePanel();
    });
    m_icon->show();
}

void TrayIcon::buildMenu()
{
    m_menu = std::make_unique<QMenu>();
    // Every menu item hides the panel before it runs its action, and an action left empty is
    // skipped.
    const auto add = [this](const QString &text, const std::function<void()> &action) {
        QAction *item = m_menu->addAction(text);
        connect(item, &QAction::triggered, this, [this, action] {
            hidePanel();
            if (action)
                action();
        });
        return item;
    };
    add(tr("Open Vantorel"), m_actions.openApp);
    // The Lock item is kept so the aboutToShow handler can re-enable it each time the menu opens;
    // an unset canLock leaves it enabled.
    QAction *lock = add(tr("Lock"), m_actions.lock);
    add(tr("Settings\u2026"), m_actions.openSettings);
    m_menu->addSeparator();
    add(tr("Quit"), m_actions.quit);
    // Lock is offered only while there is something to lock.
    connect(m_menu.get(), &QMenu::aboutToShow, this,
            [this, lock] { lock->setEnabled(!m_actions.canLock || m_actions.canLock()); });
}

QQuickWindow *TrayIcon::shownPanel() const
{
    return m_panel && m_panel->isVisible() ? m_panel.data() : nullptr;
}

void TrayIcon::updateIcon()
{
    if (m_icon)
        m_icon->setIcon(renderIcon(m_appearance.systemAccentColor()));
}

QIcon TrayIcon::renderIcon(const QColor &color)
{
    // A symbol the font table lacks falls back to drawing '?'.
    const auto glyph = Symbols::codepoint(QStringLiteral("key.fill"));
    QIcon icon;
    // Each pixmap's font pixel size equals its side, so the glyph fills the square. QIcon picks
    // the closest size a tray asks for.
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font(Symbols::fontFamily());
        font.setPixelSize(size);
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(QChar(glyph.value_or(u'?'))));
        // The painter must finish before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void TrayIcon::togglePanel()
{
    if (m_panel && m_panel->isVisible()) {
        hidePanel();
        return;
    }
    // The guard covers this case: a click elsewhere hides the popup at t, and the icon's own click
    // arrives at t+50 ms. 50 < 300, so the panel stays hidden instead of reopening. A timer that
    // was never started lets the click through.
    if (m_sinceHidden.isValid() && m_sinceHidden.elapsed() < reopenGuardMs)
        return;
    showPanel();
}

void TrayIcon::hidePanel()
{
    if (m_panel)
        m_panel->hide();
}

void TrayIcon::showPanel()
{
    if (!m_panel) {
        // If the factory returns null, nothing is shown and m_panel stays null, so the next click
        // tries again.
        m_panel = m_createPanel();
        if (!m_panel)
            return;
        // Connected once per panel window, because this runs only when the panel is created.
        connect(m_panel, &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible)
                m_sinceHidden.start();
        });
        const bool popup = m_panelStyle == PanelStyle::PopupByIcon;
        m_panel->setProperty("isPopup", popup);
        // Placed by the desktop: fitted to the screen like the other windows.
        if (!popup)
            new WindowFitter(*m_panel);
    }
    // A popup is placed again on every show because the icon or the pointer may have moved. A
    // desktop-placed window stays wherever the desktop put it.
    if (m_panelStyle == PanelStyle::PopupByIcon)
        placePanel();
    m_panel->show();
    m_panel->raise();
    m_panel->requestActivate();
}

void TrayIcon::placePanel()
{
    const QRect iconGeometry = m_icon ? m_icon->geometry() : QRect();
    const QPoint pointer = QCursor::pos();
    const QPoint anchor = iconGeometry.isEmpty() ? pointer : iconGeometry.center();
    // screenAt() returns null for a point on no screen. With no screens at all, the panel shows
    // without being placed.
    QScreen *screen = QGuiApplication::screenAt(anchor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        m_panel->setScreen(screen);
        m_panel->setPosition(
            TrayPanelPlacement::topLeft(iconGeometry, pointer, screen->availableGeometry(), m_panel->size()));
    }
}

} // namespace vantorel

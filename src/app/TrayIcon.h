#pragma once

#include "TrayAvailability.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QIcon;
class QMenu;
class QQuickWindow;
class QSystemTrayIcon;

namespace vantorel {

class Appearance;
class Scheduler;
class TrayHosts;

// The tray icon (the key symbol) and the panel it opens: a click shows the panel by the
// icon, another click, Escape or a click elsewhere hides it. Where the desktop places windows
// itself (Wayland) the panel is a small titled window instead, which a click elsewhere leaves
// open. The icon is made once TrayAvailability knows of a tray.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    // A click that arrives this soon after the panel hid itself is the one that hid it.
    static constexpr int reopenGuardMs = 300;

    using PanelFactory = std::function<QQuickWindow *()>;

    // What the icon's context menu does (a right-click, the Linux convention for tray icons).
    struct MenuActions {
        std::function<void()> openApp;
        std::function<void()> lock;
        std::function<bool()> canLock;
        std::function<void()> openSettings;
        std::function<void()> quit;
    };

    enum class PanelStyle {
        // Frameless, by the icon, hidden by a click elsewhere: where the app places its windows.
        PopupByIcon,
        // Titled, placed by the desktop, left open by a click elsewhere: where it cannot (Wayland).
        DesktopPlacedWindow,
    };
    static PanelStyle panelStyleFor(const QString &platformName);

    TrayIcon(TrayHosts &hosts, Scheduler &scheduler, Appearance &appearance, PanelFactory createPanel,
             MenuActions actions, PanelStyle panelStyle, QObject *parent = nullptr);
    ~TrayIcon() override;

    // Shows the icon once a tray is there.
    void start();
    TrayAvailability::State state() const { return m_availability.state(); }
    // Whether the icon is in a tray that is there at this moment.
    bool isShown() const;

    void togglePanel();
    void hidePanel();
    // The panel window while it is shown, else null.
    QQuickWindow *shownPanel() const;
    QMenu *contextMenu() const { return m_menu.get(); }

    // The key symbol in a colour, at the sizes trays ask for.
    static QIcon renderIcon(const QColor &color);

signals:
    void stateChanged(vantorel::TrayAvailability::State state);

private:
    void createIcon();
    void showPanel();
    // By the tray icon, or at the pointer when the tray does not say where its icon is.
    void placePanel();
    void updateIcon();
    void buildMenu();

    TrayAvailability m_availability;
    Appearance &m_appearance;
    PanelFactory m_createPanel;
    MenuActions m_actions;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    const PanelStyle m_panelStyle;
    QPointer<QQuickWindow> m_panel;
    QElapsedTimer m_sinceHidden;
};

} // namespace vantorel

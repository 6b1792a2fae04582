#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QIcon;
class QMenu;
class QQuickWindow;
class QSystemTrayIcon;

namespace vantorel {

class Appearance;

// The tray icon (the key symbol) and the panel it opens: a click shows the panel by the
// icon, another click, Escape or a click elsewhere hides it. Desktops start their tray
// after their autostart programs, so a missing tray is asked for again a few times.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    static constexpr int attempts = 6;
    static constexpr int retryIntervalMs = 2000;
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

    TrayIcon(Appearance &appearance, PanelFactory createPanel, MenuActions actions, QObject *parent = nullptr);
    ~TrayIcon() override;

    // Shows the icon once a tray is there.
    void start();
    bool isShown() const;

    void togglePanel();
    void hidePanel();
    // The panel window while it is shown, else null.
    QQuickWindow *shownPanel() const;
    QMenu *contextMenu() const { return m_menu.get(); }

    // The key symbol in a colour, at the sizes trays ask for.
    static QIcon renderIcon(const QColor &color);

signals:
    void shownChanged(bool shown);

private:
    void tryShow();
    void showPanel();
    void updateIcon();
    void buildMenu();

    Appearance &m_appearance;
    PanelFactory m_createPanel;
    MenuActions m_actions;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    QTimer m_retry;
    int m_attemptsLeft = attempts;
    QPointer<QQuickWindow> m_panel;
    QElapsedTimer m_sinceHidden;
};

} // namespace vantorel

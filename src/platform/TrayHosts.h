#pragma once

#include <QObject>

namespace vantorel {

// Where a tray icon can show: a StatusNotifier host on the session bus (KDE, waybar, GNOME's
// AppIndicator extension, on X11 and Wayland alike) or an XEmbed tray on an X11 display.
class TrayHosts : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether a StatusNotifierWatcher with a registered host is on the session bus now.
    virtual bool hasStatusNotifierHost() const = 0;
    // Whether an XEmbed tray holds the display's tray selection now. Asked, never announced.
    virtual bool hasXEmbedTray() const = 0;

signals:
    void statusNotifierHostChanged(bool present);
};

} // namespace vantorel

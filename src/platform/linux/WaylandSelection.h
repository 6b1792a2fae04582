#pragma once

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <memory>

struct wl_compositor;
struct wl_data_device;
struct wl_data_device_manager;
struct wl_data_source;
struct wl_display;
struct wl_registry;
struct wl_seat;
struct xdg_wm_base;
class QSocketNotifier;

namespace vantorel {

// The Wayland clipboard through a connection of our own to the compositor, for what a
// toolkit's clipboard cannot do there: take the clipboard without a recent input event, and
// wipe it.
//
// A compositor takes the clipboard only with a serial newer than the one of the text on it;
// a toolkit sends its window's last input serial, which is the very one the copy was made
// with once the user went to paste elsewhere (and none at all in a process without a
// window). Weston accepts any newer serial; a surface that is never given a buffer (so never
// shown and never focused) is sent one in its first configure event, and this takes it.
// Unsetting the clipboard is no wipe either: weston ignores an empty selection request and,
// as GNOME's does, puts the last text back once its owner goes; an empty text offered in its
// place is what such a keeper holds afterwards.
class WaylandSelection final : public QObject {
    Q_OBJECT
public:
    explicit WaylandSelection(QObject *parent = nullptr);
    ~WaylandSelection() override;
    WaylandSelection(const WaylandSelection &) = delete;
    WaylandSelection &operator=(const WaylandSelection &) = delete;

    // Whether the session's display is a Wayland compositor (WAYLAND_DISPLAY is set).
    static bool isSessionWayland();

    // Connects to the session's compositor; false when it cannot be reached or lacks the
    // clipboard or shell the offers need.
    bool connectToCompositor();

    // Offers the UTF-8 text as the clipboard, marked as a secret for clipboard histories, and
    // serves it until another program takes the clipboard. The buffer is shared, never copied.
    bool offer(const QByteArray &utf8);
    // Puts an empty text on the clipboard in place of whatever is there, then withdraws it.
    // Our own text is not served from the moment it is called, so its buffer may be wiped
    // just before.
    bool wipe();
    // Whether our text is still the clipboard's.
    bool isOffered() const { return m_source != nullptr; }

signals:
    // Another program took the clipboard from our text.
    void taken();

private:
    struct Source;
    static void onSend(void *data, wl_data_source *source, const char *mimeType, int fd);
    static void onCancelled(void *data, wl_data_source *source);

    wl_data_source *createSource(const std::shared_ptr<Source> &content);
    std::uint32_t freshSerial();
    void dispatch();
    void dropSource();

    wl_display *m_display = nullptr;
    wl_registry *m_registry = nullptr;
    wl_compositor *m_compositor = nullptr;
    wl_seat *m_seat = nullptr;
    wl_data_device_manager *m_manager = nullptr;
    wl_data_device *m_device = nullptr;
    xdg_wm_base *m_shell = nullptr;
    wl_data_source *m_source = nullptr;
    std::shared_ptr<Source> m_content;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace vantorel

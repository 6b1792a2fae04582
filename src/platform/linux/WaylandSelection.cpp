/*
 * Holds the clipboard through a private Wayland connection. connectToCompositor() binds the
 * globals once and watches the socket. offer() and wipe() each build a data source, take a serial
 * from a throwaway surface's configure, set the selection, then block in roundtrips. Afterwards
 * dispatch() serves paste requests through onSend and notices, through onCancelled or a broken
 * connection, when the text is no longer the clipboard's.
 */
#include "WaylandSelection.h"
#include "SigpipeIgnored.h"

#include "xdg-shell-client-protocol.h"

#include <QSocketNotifier>

#include <wayland-client.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace vantorel {

struct WaylandSelection::Source {
    WaylandSelection *owner = nullptr;
    QByteArray text;
    // Whether the text is a secret: clipboard histories are told so, and the owner learns
    // when it is taken.
    bool secret = false;
};

namespace {

// Offered in this order; onSend answers each of them with the same bytes.
constexpr std::array textFormats = {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING", "TEXT", "STRING"};
constexpr char passwordManagerHint[] = "x-kde-passwordManagerHint";

// Writes until all bytes are out. An interrupted write is retried; any other error, or a zero
// write, ends it with the rest unsent.
void writeAll(int fd, const QByteArray &bytes)
{
    // Some compositors hand out a non-blocking pipe, which would cut a text short.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1 && (flags & O_NONBLOCK) != 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // A reader that goes away early must not end the process.
    const SigpipeIgnored sigpipeIgnored;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        written += count;
    }
}

void ignoreTarget(void *, wl_data_source *, const char *) {}
void ignoreDropPerformed(void *, wl_data_source *) {}
void ignoreFinished(void *, wl_data_source *) {}
void ignoreAction(void *, wl_data_source *, uint32_t) {}

void onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version);
void onGlobalRemove(void *, wl_registry *, uint32_t) {}
const wl_registry_listener registryListener = {onGlobal, onGlobalRemove};

// Where onGlobal stores what it binds: pointers to the object's own members, used only during
// connectToCompositor.
struct Globals {
    wl_compositor **compositor;
    wl_seat **seat;
    wl_data_device_manager **manager;
    xdg_wm_base **shell;
};

void onPing(void *, xdg_wm_base *shell, uint32_t serial)
{
    xdg_wm_base_pong(shell, serial);
}
const xdg_wm_base_listener shellListener = {onPing};

void onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    const auto *globals = static_cast<const Globals *>(data);
    // Binds at the lower of the advertised version and the highest handled here: a compositor
    // advertising wl_seat at 7 gets 1.
    const auto bind = [&](const wl_interface *type, uint32_t highest) {
        return wl_registry_bind(registry, name, type, std::min(version, highest));
    };
    // A global already bound is skipped, so a second seat or manager is ignored.
    if (std::strcmp(interface, wl_compositor_interface.name) == 0 && !*globals->compositor)
        *globals->compositor = static_cast<wl_compositor *>(bind(&wl_compositor_interface, 4));
    else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !*globals->seat)
        *globals->seat = static_cast<wl_seat *>(bind(&wl_seat_interface, 1));
    else if (std::strcmp(interface, wl_data_device_manager_interface.name) == 0 && !*globals->manager)
        *globals->manager = static_cast<wl_data_device_manager *>(bind(&wl_data_device_manager_interface, 3));
    else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0 && !*globals->shell) {
        *globals->shell = static_cast<xdg_wm_base *>(bind(&xdg_wm_base_interface, 1));
        // Each ping the compositor sends to the shell is answered with a pong.
        xdg_wm_base_add_listener(*globals->shell, &shellListener, nullptr);
    }
}

// Filled by the first configure of freshSerial's surface; the serial stays 0 when none arrives.
struct Configure {
    bool received = false;
    uint32_t serial = 0;
};

void onSurfaceConfigure(void *data, xdg_surface *, uint32_t serial)
{
    auto *configure = static_cast<Configure *>(data);
    configure->received = true;
    configure->serial = serial;
}
const xdg_surface_listener surfaceListener = {onSurfaceConfigure};

void onToplevelConfigure(void *, xdg_toplevel *, int32_t, int32_t, wl_array *) {}
void onToplevelClose(void *, xdg_toplevel *) {}
// Bound at version 1, which sends neither of the later events.
const xdg_toplevel_listener toplevelListener = {onToplevelConfigure, onToplevelClose, nullptr, nullptr};

} // namespace

WaylandSelection::WaylandSelection(QObject *parent) : QObject(parent) {}

WaylandSelection::~WaylandSelection()
{
    // Nothing was made without a display. With one, the objects go before the display, which goes
    // last.
    if (!m_display)
        return;
    delete m_notifier;
    dropSource();
    if (m_device)
        wl_data_device_destroy(m_device);
    if (m_manager)
        wl_data_device_manager_destroy(m_manager);
    if (m_shell)
        xdg_wm_base_destroy(m_shell);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_compositor)
        wl_compositor_destroy(m_compositor);
    if (m_registry)
        wl_registry_destroy(m_registry);
    // Sends the queued destroy requests before the connection closes.
    wl_display_flush(m_display);
    wl_display_disconnect(m_display);
}

bool WaylandSelection::isSessionWayland()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool WaylandSelection::connectToCompositor()
{
    // A second call does not reconnect: it answers whether the first one got as far as the data
    // device.
    if (m_display)
        return m_device != nullptr;
    m_display = wl_display_connect(nullptr);
    if (!m_display)
        return false;
    Globals globals{&m_compositor, &m_seat, &m_manager, &m_shell};
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &registryListener, &globals);
    // The roundtrip delivers every global to onGlobal; all four are required.
    if (wl_display_roundtrip(m_display) < 0 || !m_compositor || !m_seat || !m_manager || !m_shell)
        return false;
    // No more globals are taken after this; the listener's data goes out of scope.
    wl_registry_destroy(m_registry);
    m_registry = nullptr;
    m_device = wl_data_device_manager_get_data_device(m_manager, m_seat);
    // Later events, such as paste requests, are read through the event loop by dispatch().
    m_notifier = new QSocketNotifier(wl_display_get_fd(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &WaylandSelection::dispatch);
    // The second roundtrip makes the compositor handle the device request before any offer uses
    // it.
    return wl_display_roundtrip(m_display) >= 0;
}

void WaylandSelection::onSend(void *data, wl_data_source *, const char *mimeType, int fd)
{
    const auto *content = static_cast<const Source *>(data);
    // A request for the hint type gets the word secret, not the text; every other type gets the
    // text, which wipe may have emptied.
    if (content->secret && std::strcmp(mimeType, passwordManagerHint) == 0)
        writeAll(fd, QByteArrayLiteral("secret"));
    else
        writeAll(fd, content->text);
    ::close(fd);
}

void WaylandSelection::onCancelled(void *data, wl_data_source *source)
{
    auto *content = static_cast<Source *>(data);
    WaylandSelection *owner = content->owner;
    // A cancel for a source that is no longer current, such as wipe's empty one, is ignored.
    if (owner->m_source != source)
        return;
    owner->dropSource();
    emit owner->taken();
}

wl_data_source *WaylandSelection::createSource(const std::shared_ptr<Source> &content)
{
    static const wl_data_source_listener listener = {ignoreTarget, onSend, onCancelled, ignoreDropPerformed,
                                                     ignoreFinished, ignoreAction};
    wl_data_source *source = wl_data_device_manager_create_data_source(m_manager);
    // The listener gets the raw pointer, so the caller's shared pointer must keep the Source alive
    // while the wl_data_source exists.
    wl_data_source_add_listener(source, &listener, content.get());
    // Text first: a compositor that keeps the clipboard after its owner goes keeps the first
    // format offered.
    for (const char *format : textFormats)
        wl_data_source_offer(source, format);
    // Only secrets carry the hint, so wipe's empty text is offered as plain text alone.
    if (content->secret)
        wl_data_source_offer(source, passwordManagerHint);
    return source;
}

// The surface is never given a buffer, so it is only configured. Its serial feeds set_selection,
// and the surface is destroyed straight after.
std::uint32_t WaylandSelection::freshSerial()
{
    Configure configure;
    wl_surface *surface = wl_compositor_create_surface(m_compositor);
    xdg_surface *shellSurface = xdg_wm_base_get_xdg_surface(m_shell, surface);
    xdg_surface_add_listener(shellSurface, &surfaceListener, &configure);
    xdg_toplevel *toplevel = xdg_surface_get_toplevel(shellSurface);
    xdg_toplevel_add_listener(toplevel, &toplevelListener, nullptr);
    wl_surface_commit(surface);
    // Up to three roundtrips wait for the configure; without one, or on a broken connection, the
    // serial returned is 0.
    for (int round = 0; round < 3 && !configure.received; ++round) {
        if (wl_display_roundtrip(m_display) < 0)
            break;
    }
    xdg_toplevel_destroy(toplevel);
    xdg_surface_destroy(shellSurface);
    wl_surface_destroy(surface);
    return configure.serial;
}

bool WaylandSelection::offer(const QByteArray &utf8)
{
    if (!connectToCompositor())
        return false;
    // The previous source is destroyed before the new one replaces it.
    dropSource();
    m_content = std::make_shared<Source>(Source{this, utf8, true});
    m_source = createSource(m_content);
    wl_data_device_set_selection(m_device, m_source, freshSerial());
    // m_source is null when onCancelled already ran during the roundtrip; that also answers false.
    return wl_display_roundtrip(m_display) >= 0 && m_source;
}

bool WaylandSelection::wipe()
{
    if (!connectToCompositor())
        return false;
    // Our text is served no more, not even to a request already on its way.
    if (m_content)
        m_content->text = QByteArray();
    // Kept alive by this shared pointer until wipe returns, past the source's destroy.
    const auto empty = std::make_shared<Source>(Source{this, QByteArray(), false});
    wl_data_source *source = createSource(empty);
    wl_data_device_set_selection(m_device, source, freshSerial());
    // The compositor's keeper reads the empty text before it is withdrawn.
    const bool sent = wl_display_roundtrip(m_display) >= 0;
    // Our own source goes too, so isOffered() is false after a wipe.
    dropSource();
    wl_data_source_destroy(source);
    // The last roundtrip sends the empty source's destroy and makes the call fail on a broken
    // connection.
    return sent && wl_display_roundtrip(m_display) >= 0;
}

void WaylandSelection::dispatch()
{
    // prepare_read fails when events are already queued; those are then dispatched without
    // reading.
    if (wl_display_prepare_read(m_display) == 0) {
        pollfd ready = {wl_display_get_fd(m_display), POLLIN, 0};
        // A zero timeout: the notifier has fired, so this only checks and never blocks.
        if (::poll(&ready, 1, 0) > 0)
            wl_display_read_events(m_display);
        else
            wl_display_cancel_read(m_display);
    }
    wl_display_dispatch_pending(m_display);
    wl_display_flush(m_display);
    // A fatal display error stays set, so the notifier is disabled to stop further wakeups.
    if (wl_display_get_error(m_display) != 0) {
        // The compositor is gone, and our text with it.
        m_notifier->setEnabled(false);
        if (m_source) {
            dropSource();
            emit taken();
        }
    }
}

void WaylandSelection::dropSource()
{
    // Repeated calls do nothing more; m_content is released together with the source.
    if (m_source)
        wl_data_source_destroy(m_source);
    m_source = nullptr;
    m_content.reset();
}

} // namespace vantorel

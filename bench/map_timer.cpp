// map_timer [--timeout SECONDS] TITLE COMMAND [ARGUMENT...]: starts the command and prints
// the milliseconds from just before its exec to the X server's MapNotify of its first
// top-level window whose title (_NET_WM_NAME, else WM_NAME) matches the extended regular
// expression TITLE, then ends the command (SIGTERM) and waits for it.
//
// The event is read as the server sends it, not polled. Without a window manager the window
// itself is mapped on the root; with one, the frame it was reparented into is, and the frame
// is searched for the window. A window counts only when its _NET_WM_PID is the command's
// (or is missing), so another program's window of the same title is never taken.
// Exit status: 0 timed, 1 the command ended or the timeout passed first, 2 bad usage.

#include <xcb/xcb.h>

#include <poll.h>
#include <regex.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> owned(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t *x, const char *name)
{
    auto reply = owned(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

struct Atoms {
    xcb_atom_t netWmName;
    xcb_atom_t utf8String;
    xcb_atom_t netWmPid;
};

std::optional<std::string> stringProperty(xcb_connection_t *x, xcb_window_t window, xcb_atom_t property,
                                          xcb_atom_t type)
{
    auto reply = owned(xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return std::nullopt;
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       size_t(xcb_get_property_value_length(reply.get())));
}

std::optional<uint32_t> pidOf(xcb_connection_t *x, xcb_window_t window, const Atoms &atoms)
{
    auto reply =
        owned(xcb_get_property_reply(x, xcb_get_property(x, 0, window, atoms.netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
}

bool isWanted(xcb_connection_t *x, xcb_window_t window, const Atoms &atoms, const regex_t &title, pid_t child)
{
    auto name = stringProperty(x, window, atoms.netWmName, atoms.utf8String);
    if (!name)
        name = stringProperty(x, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    if (!name || regexec(&title, name->c_str(), 0, nullptr, 0) != 0)
        return false;
    const auto pid = pidOf(x, window, atoms);
    return !pid || *pid == uint32_t(child);
}

// The window or, for a window manager's frame, a window inside it (a few levels down).
bool holdsWanted(xcb_connection_t *x, xcb_window_t window, const Atoms &atoms, const regex_t &title, pid_t child,
                 int depth = 0)
{
    if (isWanted(x, window, atoms, title, child))
        return true;
    if (depth == 3)
        return false;
    auto tree = owned(xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr));
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (holdsWanted(x, children[i], atoms, title, child, depth + 1))
            return true;
    }
    return false;
}

void end(pid_t child)
{
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char **argv)
{
    int first = 1;
    double timeoutMs = 60e3;
    if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
        timeoutMs = std::atof(argv[2]) * 1e3;
        first = 3;
    }
    if (argc - first < 2 || timeoutMs <= 0) {
        std::fputs("usage: map_timer [--timeout SECONDS] TITLE COMMAND [ARGUMENT...]\n", stderr);
        return 2;
    }
    regex_t title;
    if (regcomp(&title, argv[first], REG_EXTENDED | REG_NOSUB) != 0) {
        std::fprintf(stderr, "map_timer: not a regular expression: %s\n", argv[first]);
        return 2;
    }

    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("map_timer: no X display\n", stderr);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const Atoms atoms{atom(x, "_NET_WM_NAME"), atom(x, "UTF8_STRING"), atom(x, "_NET_WM_PID")};
    // Every top-level window (or frame) that is mapped is announced on the root.
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    auto selected = xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &rootEvents));
    if (selected) {
        std::free(selected);
        std::fputs("map_timer: cannot watch the root window\n", stderr);
        return 2;
    }

    std::fflush(nullptr);
    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("map_timer: fork");
        return 2;
    }
    if (child == 0) {
        close(xcb_get_file_descriptor(x));
        execvp(argv[first + 1], argv + first + 1);
        std::perror("map_timer: exec");
        _exit(127);
    }

    pollfd server{xcb_get_file_descriptor(x), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            const double at = nowMs();
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t *>(event)->window : 0;
            std::free(event);
            if (mapped && holdsWanted(x, window, atoms, title, child)) {
                std::printf("%.1f\n", at - start);
                std::fflush(stdout);
                end(child);
                xcb_disconnect(x);
                return 0;
            }
        }
        if (xcb_connection_has_error(x)) {
            std::fputs("map_timer: the X connection broke\n", stderr);
            end(child);
            return 1;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fputs("map_timer: the command ended before its window was mapped\n", stderr);
            return 1;
        }
        if (nowMs() - start > timeoutMs) {
            std::fputs("map_timer: no window mapped before the timeout\n", stderr);
            end(child);
            return 1;
        }
        poll(&server, 1, 50);
    }
}

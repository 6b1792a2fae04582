#pragma once

#include <chrono>

struct _GDBusConnection;
struct _GVariant;

namespace vantorel {

// The session bus asked before Qt starts, through GLib's D-Bus, since Qt's needs the
// application object first. The connection is its own, closed with this object: GLib's
// shared one would outlive the questions. Without a configured session bus every answer is no.
class EarlySessionBus {
public:
    EarlySessionBus();
    ~EarlySessionBus();
    EarlySessionBus(const EarlySessionBus &) = delete;
    EarlySessionBus &operator=(const EarlySessionBus &) = delete;

    bool isConnected() const { return m_bus != nullptr; }
    // Whether a process owns the name now; the bus itself answers, at once.
    bool isNameOwned(const char *name) const;
    // Whether the bus would start a program for the name on demand; the bus itself answers.
    bool isNameActivatable(const char *name) const;
    // A property of an object of a running owner, never starting one: null when nothing answers
    // within the timeout. The caller unrefs it.
    _GVariant *property(const char *name, const char *path, const char *interface, const char *property,
                        std::chrono::milliseconds timeout) const;

private:
    _GDBusConnection *m_bus = nullptr;
};

} // namespace vantorel

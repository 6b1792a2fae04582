#pragma once

#include <QByteArray>

#include <memory>

namespace vantorel {

// What the processes sharing one vault (the app, the command line) use so that none writes
// over another's change: one writes at a time, and each write leaves a new revision mark, so
// a process sees whether the vault changed since it last read or wrote it.
class VaultLock {
public:
    class Guard {
    public:
        virtual ~Guard() = default;
    };

    virtual ~VaultLock() = default;
    // Held until the guard goes; waits while another process holds it. Nothing when the
    // lock cannot be had at all (then writes go on unguarded, as without other processes).
    virtual std::unique_ptr<Guard> acquire() = 0;
    // Under the lock: the mark of the last write, empty when none is known.
    virtual QByteArray revision() = 0;
    // Under the lock, after a write: a new mark, answered.
    virtual QByteArray markWritten() = 0;
};

} // namespace vantorel

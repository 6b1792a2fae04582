#pragma once

#include <csignal>

namespace vantorel {

// While it lives, a write to a pipe whose reader went away fails with EPIPE instead of
// ending the process: for writes to another process that may end early.
class SigpipeIgnored {
public:
    SigpipeIgnored()
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGPIPE, &ignore, &m_previous);
    }
    ~SigpipeIgnored() { ::sigaction(SIGPIPE, &m_previous, nullptr); }
    SigpipeIgnored(const SigpipeIgnored &) = delete;
    SigpipeIgnored &operator=(const SigpipeIgnored &) = delete;

private:
    struct sigaction m_previous = {};
};

} // namespace vantorel

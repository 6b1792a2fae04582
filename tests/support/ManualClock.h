#pragma once

#include "platform/Clock.h"

namespace vantorel::fakes {

// A clock that reads whatever the test set.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Timestamp start = Timestamp(700'000'000.0)) : m_now(start) {}

    Timestamp now() const override { return m_now; }
    void set(Timestamp now) { m_now = now; }
    void advance(double seconds) { m_now = Timestamp(m_now.secondsSinceReferenceDate() + seconds); }

private:
    Timestamp m_now;
};

} // namespace vantorel::fakes

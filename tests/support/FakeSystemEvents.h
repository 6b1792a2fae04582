#pragma once

#include "platform/SystemEvents.h"

namespace vantorel::fakes {

// System events that a test sends by hand.
class FakeSystemEvents final : public SystemEvents {
public:
    using SystemEvents::SystemEvents;

    void sendWillSleep() { emit willSleep(); }
    void sendScreensDidSleep() { emit screensDidSleep(); }
    void sendSessionDidResignActive() { emit sessionDidResignActive(); }
    void sendDidWake() { emit didWake(); }
};

} // namespace vantorel::fakes

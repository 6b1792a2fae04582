#pragma once

#include "Timestamp.h"

namespace vantorel {

// The current time; the app reads the system clock, tests set it by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Timestamp now() const = 0;
};

} // namespace vantorel

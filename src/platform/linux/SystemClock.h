/*
 * A Clock whose now() reads the system's wall-clock time.
 */
#pragma once

#include "platform/Clock.h"

namespace vantorel {

class SystemClock final : public Clock {
public:
    Timestamp now() const override;
};

} // namespace vantorel

/*
 * Reads wall-clock time in whole microseconds and passes it on as seconds, e.g. 1500000 becomes
 * 1.5.
 */
#include "SystemClock.h"

#include <chrono>

namespace vantorel {

Timestamp SystemClock::now() const
{
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return Timestamp::fromUnixSeconds(double(micros) / 1e6);
}

} // namespace vantorel

#pragma once

#include <algorithm>
#include <vector>

namespace vantorel {

// The fastest repetition: on a machine shared with other work, the steadiest figure.
// Registered as the "min" statistic beside mean and median (--benchmark_repetitions).
inline double fastest(const std::vector<double> &values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

} // namespace vantorel

#pragma once

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace vantorel {

// Reports the minor page faults of a benchmark's loop per iteration as the "faults" counter.
// Memory touched for the first time costs a fault per 4 KiB page, which on some virtual
// machines outweighs the work itself; made just before the loop.
class FaultCounter {
public:
    explicit FaultCounter(benchmark::State &state) : m_state(state), m_start(pageFaults()) {}
    ~FaultCounter()
    {
        m_state.counters["faults"] =
            benchmark::Counter(double(pageFaults() - m_start), benchmark::Counter::kAvgIterations);
    }
    FaultCounter(const FaultCounter &) = delete;
    FaultCounter &operator=(const FaultCounter &) = delete;

    static long pageFaults()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    }

private:
    benchmark::State &m_state;
    long m_start;
};

} // namespace vantorel

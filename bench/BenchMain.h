#pragma once

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace vantorel {

// The main of every benchmark program: Google Benchmark's flags, then the runs, inside a
// QCoreApplication as the vault's Qt types expect.
inline int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vantorel

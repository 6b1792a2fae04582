// Licences in and out: reading a CSV export back as records (the import's work before the
// one write) and writing every record as CSV and as JSON, for 10,000 records.

#include "BenchMain.h"
#include "BenchStatistics.h"
#include "RecordGenerator.h"

#include "platform/linux/SystemClock.h"
#include "vault/LicenseExport.h"
#include "vault/LicenseImport.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace vantorel;

namespace {

// The CSV as a spreadsheet or another vault would hand it over: parsed, its headers mapped,
// every row made a record and checked against the vault (empty here) for duplicates.
void BM_ImportCsv(benchmark::State &state)
{
    const QByteArray csv = LicenseExport::toCsv(generatedRecords(state.range(0)));
    const SystemClock clock;
    for (auto _ : state) {
        const auto table = CsvText::read(csv);
        std::vector<LicenseImport::Column> columns;
        for (const auto &column : LicenseImport::columnsOf(table.value().headers))
            columns.push_back(column.value_or(LicenseImport::Column::ignored));
        const auto outcome = LicenseImport::fromTable(table.value(), columns, {}, clock);
        // The generator repeats a few names without keys: those count as duplicates.
        if (std::int64_t(outcome.items.size()) + outcome.duplicates != state.range(0)) {
            state.SkipWithError("the rows did not import");
            break;
        }
    }
    state.counters["bytes"] = double(csv.size());
}

void BM_ExportCsv(benchmark::State &state)
{
    const auto &items = generatedRecords(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(LicenseExport::toCsv(items).data());
}

void BM_ExportJson(benchmark::State &state)
{
    const auto &items = generatedRecords(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(LicenseExport::toJson(items).data());
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"records"})->Arg(10'000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);
}

BENCHMARK(BM_ImportCsv)->Apply(sizes);
BENCHMARK(BM_ExportCsv)->Apply(sizes);
BENCHMARK(BM_ExportJson)->Apply(sizes);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}

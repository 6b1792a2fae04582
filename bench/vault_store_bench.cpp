// The vault store as the user meets it, on the encrypted file store and on the Secret
// Service: opening the vault, a search keystroke, a change of sort order and one save;
// then the search index alone. The Secret Service benchmarks need a running keyring
// (scripts/test-session) and are skipped without one.

#include "BenchMain.h"
#include "BenchStatistics.h"
#include "FaultCounter.h"
#include "RecordGenerator.h"

#include "support/ManualBackgroundRunner.h"

#include "platform/linux/FileSecretItemStore.h"
#include "platform/linux/JsonDefaultsStore.h"
#include "platform/linux/JsonPreferencesFolder.h"
#include "platform/linux/LibsecretItemStore.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/ThreadBackgroundRunner.h"
#include "services/AppSettings.h"
#include "vault/Keychain.h"
#include "vault/LicenseCodec.h"
#include "vault/LicenseIndex.h"
#include "vault/LicenseStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <malloc.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace vantorel;

namespace {

enum Backend : std::int64_t { fileStore = 0, secretService = 1 };

const char *backendName(std::int64_t backend)
{
    return backend == fileStore ? "encrypted file" : "Secret Service";
}

// Everything a store reaches outside itself, in a throw-away folder: preferences, the
// icon folder and, for the file store, its items and a machine id of its own.
class Bench {
public:
    explicit Bench(Backend backend)
        : m_defaults(m_folder.filePath(QStringLiteral("config/app.vantorel.json")))
        , m_preferences(m_folder.filePath(QStringLiteral("config")))
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("config"));
        QDir(m_folder.path()).mkpath(QStringLiteral("data"));
        QFile machineId(m_folder.filePath(QStringLiteral("machine-id")));
        if (machineId.open(QIODevice::WriteOnly))
            machineId.write("0123456789abcdef0123456789abcdef\n");
        if (backend == fileStore)
            m_secrets = std::make_unique<FileSecretItemStore>(m_folder.filePath(QStringLiteral("secure-store")),
                                                              machineId.fileName());
        else
            m_secrets = std::make_unique<LibsecretItemStore>();
    }

    // Stores a vault of that many records, unless it holds that many already.
    bool seed(std::size_t count)
    {
        if (m_seeded == count)
            return true;
        KeychainCache cache;
        Keychain keychain(*m_secrets, cache);
        const auto saved = keychain.save(LicenseCodec::encodeVault(RecordGenerator().records(count)),
                                         LicenseStore::vaultAccount);
        m_seeded = saved ? count : 0;
        return saved.ok();
    }

    // A store as a new process opens it: nothing cached. Without a runner it reads and
    // writes at once, on this thread.
    std::unique_ptr<LicenseStore> open(BackgroundRunner *runner = nullptr)
    {
        m_keychainCache.forget();
        m_settings = std::make_unique<AppSettings>(m_defaults);
        return std::make_unique<LicenseStore>(
            *m_settings, LicenseStore::Environment{*m_secrets, m_keychainCache, m_defaults, m_preferences, m_clock,
                                                   m_folder.filePath(QStringLiteral("data")), false, runner});
    }

    // Ends the process of a store open() returned: what it cached goes with it.
    void close(std::unique_ptr<LicenseStore> &store)
    {
        store.reset();
        m_keychainCache.forget();
    }

    // The stored vault's text, as the store item holds it.
    QByteArray vaultText()
    {
        KeychainCache cache;
        auto text = Keychain(*m_secrets, cache).read(LicenseStore::vaultAccount);
        return text ? text.value() : QByteArray();
    }

    AppSettings &settings() { return *m_settings; }

private:
    QTemporaryDir m_folder;
    JsonDefaultsStore m_defaults;
    JsonPreferencesFolder m_preferences;
    SystemClock m_clock;
    std::unique_ptr<SecretItemStore> m_secrets;
    KeychainCache m_keychainCache; // of the store open() returned last
    std::unique_ptr<AppSettings> m_settings;
    std::size_t m_seeded = 0;
};

bool secretServiceAnswers()
{
    static const bool answers = LibsecretItemStore::isServiceAvailable(std::chrono::seconds(2));
    return answers;
}

// The Secret Service benchmarks write the vault item under the application's own service
// name, so they run only in the throw-away session of scripts/test-session, never against
// the keyring that holds the user's real vault.
bool inTestSession()
{
    return qEnvironmentVariable("VANTOREL_TEST_SESSION") == QLatin1String("inner");
}

// The bench of that backend with a vault of state.range(1) records, or none after
// reporting why the benchmark cannot run.
Bench *prepare(benchmark::State &state)
{
    static std::map<std::int64_t, std::unique_ptr<Bench>> benches;
    const auto backend = Backend(state.range(0));
    state.SetLabel(backendName(backend));
    if (backend == secretService && !inTestSession()) {
        state.SkipWithError("runs only under scripts/test-session, which has a keyring of its own");
        return nullptr;
    }
    if (backend == secretService && !secretServiceAnswers()) {
        state.SkipWithError("no Secret Service answers on the session bus");
        return nullptr;
    }
    auto &bench = benches[backend];
    if (!bench)
        bench = std::make_unique<Bench>(backend);
    if (!bench->seed(std::size_t(state.range(1)))) {
        state.SkipWithError("the vault could not be stored");
        return nullptr;
    }
    return bench.get();
}

// Opens the store for a benchmark that works on a loaded vault; none after reporting why.
std::unique_ptr<LicenseStore> openLoaded(benchmark::State &state, Bench &bench, BackgroundRunner *runner = nullptr)
{
    auto store = bench.open(runner);
    if (store->errorMessage() || std::int64_t(store->itemCount()) != state.range(1)) {
        state.SkipWithError("the vault did not open");
        return nullptr;
    }
    return store;
}

// A total over the loop as an average per iteration.
double perIteration(const benchmark::State &state, double total)
{
    return total / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void countRecords(benchmark::State &state)
{
    state.counters["records"] = double(state.range(1));
}

// Anonymous memory resident in the process: malloc's and what the records map themselves.
std::size_t anonymousMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return std::size_t(line.mid(8).trimmed().split(' ').value(0).toULongLong()) * 1024;
    return 0;
}

// Reads the item, decrypts it, decodes the vault and sorts it into the list model:
// everything before the vault can be shown, as in a new process, whose memory is all
// fresh. The search texts, made next on the worker, are left out (see BM_FirstSearch).
void BM_ColdLoad(benchmark::State &state)
{
    Bench *bench = prepare(state);
    if (!bench)
        return;
    const auto jsonBytes = double(bench->vaultText().size());
    fakes::ManualBackgroundRunner runner; // outlives the store, which waits on it
    std::unique_ptr<LicenseStore> store;
    std::size_t before = 0;
    std::size_t loaded = 0;
    const FaultCounter faults(state);
    for (auto _ : state) {
        state.PauseTiming();
        runner.waitForIdle();
        bench->close(store);
        malloc_trim(0);
        before = anonymousMemory();
        state.ResumeTiming();
        store = bench->open(&runner);
        runner.runNext();
        benchmark::DoNotOptimize(store.get());
        state.PauseTiming();
        loaded = anonymousMemory();
        state.ResumeTiming();
    }
    // What the open vault keeps against the size of its JSON: the records with their list
    // order, then with the search texts too.
    state.counters["records/json"] = (double(loaded) - double(before)) / jsonBytes;
    runner.waitForIdle();
    state.counters["memory/json"] = (double(anonymousMemory()) - double(before)) / jsonBytes;
    if (store && (store->errorMessage() || std::int64_t(store->itemCount()) != state.range(1)))
        state.SkipWithError("the vault did not open");
    countRecords(state);
}

// The first letter typed after opening, once the worker has made the search texts.
void BM_FirstSearch(benchmark::State &state)
{
    Bench *bench = prepare(state);
    if (!bench)
        return;
    std::unique_ptr<LicenseStore> store;
    for (auto _ : state) {
        state.PauseTiming();
        store.reset();
        store = openLoaded(state, *bench);
        if (!store)
            break;
        state.ResumeTiming();
        store->setSearchText(QStringLiteral("a"));
    }
    countRecords(state);
}

// A query that shares nothing with the one before, so the whole list is scanned.
void BM_SearchFreshQuery(benchmark::State &state)
{
    Bench *bench = prepare(state);
    if (!bench)
        return;
    auto store = openLoaded(state, *bench);
    if (!store)
        return;
    const QStringList queries{QStringLiteral("müller"), QStringLiteral("sync"), QStringLiteral("gmbh"),
                              QStringLiteral("design"), QStringLiteral("laptop"), QStringLiteral("posteo")};
    store->setSearchText(queries.back());
    qsizetype next = 0;
    std::size_t shown = 0;
    const FaultCounter faults(state);
    for (auto _ : state) {
        store->setSearchText(queries[next]);
        shown += store->filteredPositions().size();
        next = (next + 1) % queries.size();
    }
    state.counters["shown"] = perIteration(state, double(shown));
    countRecords(state);
}

// "a" typed into an empty search field: nearly every record matches.
void BM_SearchFirstLetter(benchmark::State &state)
{
    Bench *bench = prepare(state);
    if (!bench)
        return;
    auto store = openLoaded(state, *bench);
    if (!store)
        return;
    store->setSearchText(QStringLiteral("warm-up"));
    const FaultCounter faults(state);
    for (auto _ : state) {
        state.PauseTiming();
        store->setSearchText(QString());
        state.ResumeTiming();
        store->setSearchText(QStringLiteral("a"));
    }
    state.counters["shown"] = double(store->filteredPositions().size());
    countRecords(state);
}

// "a" then "ab": the second keystroke narrows the first one's matches.
void BM_SearchNarrowing(benchmark::State &state)
{
    Bench *bench = prepare(state);
    if (!bench)
        return;
    auto store = openLoaded(state, *bench);
    if (!store)
        return;
    const FaultCounter faults(state);
    for (auto _ : state) {
        state.PauseTiming();
        store->setSearchText(QString());
        store->setSearchText(QStringLiteral("a"));
        state.ResumeTiming();
        store->setSearchText(QStringLiteral("ab"));
    }
    state.counters["shown"] = double(store->filteredPositions().size());
    countRecords(state);
}

// A change to the sort order in state.range(2), from another one, with no search.
void BM_SortOrder(benchmark::State &state)
{
    Bench *bench = prepare(state);
    if (!bench)
        return;
    auto store = openLoaded(state, *bench);
    if (!store)
        return;
    const auto order = LicenseSortOrder(state.range(2));
    const auto other = order == LicenseSortOrder::Favorites ? LicenseSortOrder::RecentlyUpdated
                                                            : LicenseSortOrder::Favorites;
    state.SetLabel(QStringLiteral("%1, %2").arg(QLatin1String(backendName(state.range(0))), rawValue(order)).toStdString());
    bench->settings().setSortOrder(LicenseSortOrder::Name); // the names' collation keys are made once
    const FaultCounter faults(state);
    for (auto _ : state) {
        state.PauseTiming();
        bench->settings().setSortOrder(other);
        state.ResumeTiming();
        bench->settings().setSortOrder(order);
    }
    bench->settings().setSortOrder(LicenseSortOrder::Favorites);
    countRecords(state);
}

// The first sort in that order after opening, from the default one.
void sortFirstTime(benchmark::State &state, LicenseSortOrder order)
{
    Bench *bench = prepare(state);
    if (!bench)
        return;
    std::unique_ptr<LicenseStore> store;
    for (auto _ : state) {
        state.PauseTiming();
        store.reset();
        store = openLoaded(state, *bench);
        if (!store)
            break;
        state.ResumeTiming();
        bench->settings().setSortOrder(order);
        state.PauseTiming();
        bench->settings().setSortOrder(LicenseSortOrder::Favorites);
        state.ResumeTiming();
    }
    countRecords(state);
}

// A collation key for every name.
void BM_SortByNameFirstTime(benchmark::State &state)
{
    sortFirstTime(state, LicenseSortOrder::Name);
}

// The names' collation keys and the local day of every renewal date.
void BM_SortByRenewalDateFirstTime(benchmark::State &state)
{
    sortFirstTime(state, LicenseSortOrder::RenewalDate);
}

// One change saved: the whole vault encoded and written to the store.
void BM_SaveToggleFavorite(benchmark::State &state)
{
    Bench *bench = prepare(state);
    if (!bench)
        return;
    auto store = openLoaded(state, *bench);
    if (!store)
        return;
    const QUuid id = store->items()[store->items().size() / 2].id;
    const FaultCounter faults(state);
    for (auto _ : state)
        store->toggleFavorite(id);
    if (store->errorMessage())
        state.SkipWithError("the vault could not be saved");
    countRecords(state);
}

// How long one favourite toggle keeps the GUI thread busy: the change, the list's new order
// and the model, and taking the vault's copy for the write; the write itself runs elsewhere.
void BM_SaveBlocksGuiThread(benchmark::State &state)
{
    Bench *bench = prepare(state);
    if (!bench)
        return;
    fakes::ManualBackgroundRunner runner;
    auto store = openLoaded(state, *bench, &runner);
    if (!store)
        return;
    // The search texts made after the read, which a change waits for, are not part of a save.
    runner.waitForIdle();
    const QUuid id = store->items()[store->items().size() / 2].id;
    const FaultCounter faults(state);
    long guiFaults = 0; // those of the timed part alone; "faults" counts the writes too
    for (auto _ : state) {
        const long before = FaultCounter::pageFaults();
        store->toggleFavorite(id);
        guiFaults += FaultCounter::pageFaults() - before;
        state.PauseTiming();
        runner.waitForIdle();
        state.ResumeTiming();
    }
    state.counters["faults/gui"] = perIteration(state, double(guiFaults));
    if (store->errorMessage())
        state.SkipWithError("the vault could not be saved");
    countRecords(state);
}

// One favourite toggle until its write is on disk (or in the keyring), written by the
// worker thread as in the application.
void BM_SaveDurable(benchmark::State &state)
{
    Bench *bench = prepare(state);
    if (!bench)
        return;
    ThreadBackgroundRunner runner;
    auto store = openLoaded(state, *bench, &runner);
    if (!store)
        return;
    const QUuid id = store->items()[store->items().size() / 2].id;
    const FaultCounter faults(state);
    for (auto _ : state) {
        store->toggleFavorite(id);
        store->waitUntilWritten();
    }
    if (store->errorMessage())
        state.SkipWithError("the vault could not be saved");
    countRecords(state);
}

// One key typed into the search field until the list model shows its result: "müller"
// typed and erased again letter by letter.
void BM_Keystroke(benchmark::State &state)
{
    Bench *bench = prepare(state);
    if (!bench)
        return;
    auto store = openLoaded(state, *bench);
    if (!store)
        return;
    const QString word = QStringLiteral("müller");
    QStringList typed;
    for (qsizetype length = 1; length <= word.size(); ++length)
        typed.append(word.left(length));
    for (qsizetype length = word.size() - 1; length >= 0; --length)
        typed.append(word.left(length));
    qsizetype next = 0;
    std::size_t rows = 0;
    const FaultCounter faults(state);
    for (auto _ : state) {
        store->setSearchText(typed[next]);
        rows += std::size_t(store->model()->rowCount());
        next = (next + 1) % typed.size();
    }
    state.counters["rows"] = perIteration(state, double(rows));
    countRecords(state);
}

// The reference: simdjson's DOM parse of the same vault text, a new parser each time as a
// single load would use.
void BM_DomParse(benchmark::State &state)
{
    Bench *bench = prepare(state);
    if (!bench)
        return;
    const QByteArray text = bench->vaultText();
    const FaultCounter faults(state);
    for (auto _ : state) {
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        if (parser.parse(text.constData(), size_t(text.size())).get(root)) {
            state.SkipWithError("simdjson could not parse the vault");
            break;
        }
        benchmark::DoNotOptimize(root);
    }
    countRecords(state);
}

// The index alone, without the store around it and the list model it feeds: what of a
// keystroke or a sort is the index's own.
class IndexBench {
public:
    explicit IndexBench(std::int64_t count) : m_items(LicenseRecords(RecordGenerator().records(std::size_t(count))))
    {
        m_index.reset(m_items.size());
        m_order = m_index.sorted(m_items, LicenseSortOrder::Favorites);
        m_index.filter(m_items, m_order, QStringLiteral("warm-up")); // the search texts are made once
    }

    LicenseIndex &index() { return m_index; }
    const LicenseRecords &items() const { return m_items; }
    const std::vector<int> &order() const { return m_order; }

private:
    LicenseRecords m_items;
    LicenseIndex m_index;
    std::vector<int> m_order;
};

IndexBench &indexBench(std::int64_t count)
{
    static std::map<std::int64_t, std::unique_ptr<IndexBench>> benches;
    auto &bench = benches[count];
    if (!bench)
        bench = std::make_unique<IndexBench>(count);
    return *bench;
}

void BM_IndexSearchFreshQuery(benchmark::State &state)
{
    IndexBench &bench = indexBench(state.range(0));
    const QStringList queries{QStringLiteral("müller"), QStringLiteral("sync"), QStringLiteral("gmbh"),
                              QStringLiteral("design"), QStringLiteral("laptop"), QStringLiteral("posteo")};
    qsizetype next = 0;
    const FaultCounter faults(state);
    for (auto _ : state) {
        auto shown = bench.index().filter(bench.items(), bench.order(), queries[next]);
        benchmark::DoNotOptimize(shown.data());
        next = (next + 1) % queries.size();
    }
}

void BM_IndexSearchFirstLetter(benchmark::State &state)
{
    IndexBench &bench = indexBench(state.range(0));
    const FaultCounter faults(state);
    for (auto _ : state) {
        state.PauseTiming();
        bench.index().filter(bench.items(), bench.order(), QStringLiteral("zzz"));
        state.ResumeTiming();
        auto shown = bench.index().filter(bench.items(), bench.order(), QStringLiteral("a"));
        benchmark::DoNotOptimize(shown.data());
    }
}

void BM_IndexSearchNarrowing(benchmark::State &state)
{
    IndexBench &bench = indexBench(state.range(0));
    const FaultCounter faults(state);
    for (auto _ : state) {
        state.PauseTiming();
        bench.index().filter(bench.items(), bench.order(), QStringLiteral("a"));
        state.ResumeTiming();
        auto shown = bench.index().filter(bench.items(), bench.order(), QStringLiteral("ab"));
        benchmark::DoNotOptimize(shown.data());
    }
}

// The search texts of every record, made for the first search after opening.
void BM_IndexFirstSearchAfterLoad(benchmark::State &state)
{
    IndexBench &bench = indexBench(state.range(0));
    const FaultCounter faults(state);
    for (auto _ : state) {
        state.PauseTiming();
        bench.index().reset(bench.items().size());
        state.ResumeTiming();
        auto shown = bench.index().filter(bench.items(), bench.order(), QStringLiteral("a"));
        benchmark::DoNotOptimize(shown.data());
    }
}

void BM_IndexSort(benchmark::State &state)
{
    IndexBench &bench = indexBench(state.range(0));
    const auto order = LicenseSortOrder(state.range(1));
    state.SetLabel(rawValue(order).toStdString());
    bench.index().sorted(bench.items(), LicenseSortOrder::Name); // the names' collation keys are made once
    const FaultCounter faults(state);
    for (auto _ : state) {
        auto positions = bench.index().sorted(bench.items(), order);
        benchmark::DoNotOptimize(positions.data());
    }
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"backend", "records"})
        ->ArgsProduct({{fileStore, secretService}, {1'000, 10'000, 100'000}})
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", fastest);
}

void sortSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"backend", "records", "order"})
        ->ArgsProduct({{fileStore, secretService},
                       {1'000, 10'000, 100'000},
                       {std::int64_t(LicenseSortOrder::Favorites), std::int64_t(LicenseSortOrder::RecentlyUpdated),
                        std::int64_t(LicenseSortOrder::Name), std::int64_t(LicenseSortOrder::RenewalDate)}})
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", fastest);
}

void indexSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"records"})->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", fastest);
}

void indexSortSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"records", "order"})
        ->ArgsProduct({{1'000, 10'000, 100'000},
                       {std::int64_t(LicenseSortOrder::Favorites), std::int64_t(LicenseSortOrder::RecentlyUpdated),
                        std::int64_t(LicenseSortOrder::Name), std::int64_t(LicenseSortOrder::RenewalDate)}})
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", fastest);
}

// Those whose every iteration prepares a store outside the timed part run a fixed count,
// which keeps them to seconds where the default would run minutes.
// The cold load's CPU time is the whole process's: a large vault is decrypted by two threads.
BENCHMARK(BM_ColdLoad)->Apply(sizes)->Iterations(10)->MeasureProcessCPUTime();
BENCHMARK(BM_SaveBlocksGuiThread)->Apply(sizes)->Iterations(20);
BENCHMARK(BM_SaveDurable)->Apply(sizes);
BENCHMARK(BM_Keystroke)->Apply(sizes);
BENCHMARK(BM_FirstSearch)->Apply(sizes)->Iterations(10);
BENCHMARK(BM_DomParse)->Apply(sizes);
BENCHMARK(BM_SearchFreshQuery)->Apply(sizes);
BENCHMARK(BM_SearchFirstLetter)->Apply(sizes);
BENCHMARK(BM_SearchNarrowing)->Apply(sizes);
BENCHMARK(BM_SortOrder)->Apply(sortSizes);
BENCHMARK(BM_SortByNameFirstTime)->Apply(sizes);
BENCHMARK(BM_SortByRenewalDateFirstTime)->Apply(sizes);
BENCHMARK(BM_SaveToggleFavorite)->Apply(sizes);
BENCHMARK(BM_IndexFirstSearchAfterLoad)->Apply(indexSizes);
BENCHMARK(BM_IndexSearchFreshQuery)->Apply(indexSizes);
BENCHMARK(BM_IndexSearchFirstLetter)->Apply(indexSizes);
BENCHMARK(BM_IndexSearchNarrowing)->Apply(indexSizes);
BENCHMARK(BM_IndexSort)->Apply(indexSortSizes);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}

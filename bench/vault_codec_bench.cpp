// The vault codec on whole vaults, beside plain parses and writes of the same bytes with
// Qt, simdjson and RapidJSON, so its cost can be read against what a JSON library alone takes.

#include "BenchMain.h"
#include "BenchStatistics.h"
#include "FaultCounter.h"
#include "RecordGenerator.h"

#include "vault/LicenseCodec.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <simdjson.h>

#include <algorithm>
#include <map>
#include <optional>

using namespace vantorel;

namespace {

// One generated vault per size, made once for every benchmark that needs it.
struct Vault {
    // The records themselves, used by the write benchmarks.
    std::vector<LicenseItem> items;
    // encodeVault of the records: the input to every parse, and the size behind every byte rate.
    QByteArray json;
};

// Generated on first use and cached per count; each benchmark calls this before its FaultCounter
// exists, so generating and encoding the vault never adds to the faults counter.
const Vault &vault(std::int64_t count)
{
    static std::map<std::int64_t, Vault> vaults;
    auto found = vaults.find(count);
    if (found == vaults.end()) {
        Vault made;
        made.items = RecordGenerator().records(std::size_t(count));
        made.json = LicenseCodec::encodeVault(made.items);
        // std::map keeps its nodes in place, so references handed out for other counts stay valid
        // after this insert.
        found = vaults.emplace(count, std::move(made)).first;
    }
    return found->second;
}

void countBytes(benchmark::State &state, qsizetype bytes)
{
    // The total bytes become a bytes-per-second rate in the report. Write benchmarks also pass the
    // encoded vault's size, so reads and writes share one denominator even where a writer's output
    // length differs.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes);
    // kIsIterationInvariantRate multiplies by the iterations and divides by the time, so this
    // reports records per second.
    state.counters["records"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
    // For a 1,000-record vault of about 400,000 bytes this shows about 400 bytes per record.
    state.counters["bytes/record"] = double(bytes) / double(state.range(0));
}

// Each benchmark times making its result only: the result is checked and freed with the
// clock stopped, since freeing a large vault costs about as much as reading it.
template<typename Result>
void discard(benchmark::State &state, std::optional<Result> &result)
{
    // Only the destructor runs while the clock is stopped; the optional is left empty, so the next
    // emplace constructs without first destroying anything.
    state.PauseTiming();
    result.reset();
    state.ResumeTiming();
}

void BM_CodecDecodeVault(benchmark::State &state)
{
    const Vault &v = vault(state.range(0));
    std::optional<Result<std::vector<LicenseItem>>> decoded;
    const FaultCounter faults(state);
    for (auto _ : state) {
        // Decoding is counted as success only when it reports ok and returns as many records as
        // were encoded.
        decoded.emplace(LicenseCodec::decodeVault(v.json));
        if (!decoded->ok() || decoded->value().size() != v.items.size()) {
            state.SkipWithError("the vault did not decode");
            // After SkipWithError the loop is left at once, and countBytes still runs with the
            // iterations done so far.
            break;
        }
        discard(state, decoded);
    }
    countBytes(state, v.json.size());
}

// The same vault read into one arena of UTF-8 texts, as the store holds it.
void BM_CodecDecodeVaultRecords(benchmark::State &state)
{
    const Vault &v = vault(state.range(0));
    // The arena form is freed in discard() as well, so only building it is timed.
    std::optional<Result<LicenseRecords>> decoded;
    const FaultCounter faults(state);
    for (auto _ : state) {
        decoded.emplace(LicenseCodec::decodeVaultRecords(v.json));
        if (!decoded->ok() || decoded->value().size() != v.items.size()) {
            state.SkipWithError("the vault did not decode");
            break;
        }
        discard(state, decoded);
    }
    countBytes(state, v.json.size());
}

void BM_CodecEncodeVault(benchmark::State &state)
{
    const Vault &v = vault(state.range(0));
    std::optional<QByteArray> json;
    const FaultCounter faults(state);
    for (auto _ : state) {
        json.emplace(LicenseCodec::encodeVault(v.items));
        // DoNotOptimize on the data pointer keeps the encode from being removed as unused.
        benchmark::DoNotOptimize(json->data());
        discard(state, json);
    }
    countBytes(state, v.json.size());
}

void BM_QJsonParse(benchmark::State &state)
{
    const Vault &v = vault(state.range(0));
    std::optional<QJsonDocument> document;
    const FaultCounter faults(state);
    for (auto _ : state) {
        // A fresh error per iteration, so a failure on one pass cannot carry over to the next.
        QJsonParseError error;
        document.emplace(QJsonDocument::fromJson(v.json, &error));
        if (error.error != QJsonParseError::NoError) {
            state.SkipWithError("QJsonDocument could not parse the vault");
            break;
        }
        discard(state, document);
    }
    countBytes(state, v.json.size());
}

void BM_SimdjsonDomParse(benchmark::State &state)
{
    const Vault &v = vault(state.range(0));
    simdjson::dom::parser parser; // reused, so its buffers are allocated once
    const FaultCounter faults(state);
    for (auto _ : state) {
        simdjson::dom::element root;
        // get() returns a nonzero error code on failure; root points into the parser's buffers and
        // stays valid only until the next parse.
        if (parser.parse(v.json.constData(), size_t(v.json.size())).get(root)) {
            state.SkipWithError("simdjson could not parse the vault");
            break;
        }
        benchmark::DoNotOptimize(root);
    }
    countBytes(state, v.json.size());
}

// As the codec parses: a new parser each time, so its buffers are allocated and first
// touched on every call, as on the one load of a process.
void BM_SimdjsonDomParseNewParser(benchmark::State &state)
{
    const Vault &v = vault(state.range(0));
    // emplace() destroys the previous parser and builds a new one, so each parse allocates and
    // first touches its buffers inside the timed region, while discard() frees them with the clock
    // stopped.
    std::optional<simdjson::dom::parser> parser;
    const FaultCounter faults(state);
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.emplace().parse(v.json.constData(), size_t(v.json.size())).get(root)) {
            state.SkipWithError("simdjson could not parse the vault");
            break;
        }
        benchmark::DoNotOptimize(root);
        discard(state, parser);
    }
    countBytes(state, v.json.size());
}

// Visits every member of every record and reads its value, strings unescaped.
void BM_SimdjsonOnDemandVisit(benchmark::State &state)
{
    const Vault &v = vault(state.range(0));
    // The copy with simdjson's padding is made once, outside the loop, so copying is not timed.
    const simdjson::padded_string padded(v.json.constData(), size_t(v.json.size()));
    simdjson::ondemand::parser parser;
    const FaultCounter faults(state);
    for (auto _ : state) {
        // touched adds up key and string lengths, positive numbers and true flags, so every value
        // must really be read and nothing can be optimised away.
        std::size_t touched = 0;
        simdjson::ondemand::document document;
        simdjson::ondemand::array records;
        // On-demand parsing reads lazily: the work is done only as the loops below walk the
        // records.
        bool failed = parser.iterate(padded).get(document) || document.get_array().get(records);
        for (auto record : records) {
            simdjson::ondemand::object object;
            if (failed || record.get_object().get(object)) {
                failed = true;
                break;
            }
            for (auto field : object) {
                std::string_view key;
                simdjson::ondemand::value value;
                if (field.unescaped_key().get(key) || field.value().get(value)) {
                    failed = true;
                    break;
                }
                touched += key.size();
                simdjson::ondemand::json_type type;
                if (value.type().get(type)) {
                    failed = true;
                    break;
                }
                switch (type) {
                case simdjson::ondemand::json_type::string: {
                    std::string_view text;
                    // Once failed is set, the || skips every further read.
                    failed = failed || value.get_string().get(text);
                    touched += text.size();
                    break;
                }
                case simdjson::ondemand::json_type::number: {
                    double number = 0;
                    failed = failed || value.get_double().get(number);
                    touched += number > 0;
                    break;
                }
                case simdjson::ondemand::json_type::boolean: {
                    bool flag = false;
                    failed = failed || value.get_bool().get(flag);
                    touched += flag;
                    break;
                }
                // Arrays are read as lists of strings, the shape of the tags field.
                case simdjson::ondemand::json_type::array: {
                    simdjson::ondemand::array tags;
                    failed = failed || value.get_array().get(tags);
                    for (auto tag : tags) {
                        std::string_view text;
                        failed = failed || tag.get_string().get(text);
                        touched += text.size();
                    }
                    break;
                }
                // Nulls and nested objects are not read.
                default:
                    break;
                }
            }
        }
        if (failed) {
            state.SkipWithError("simdjson on demand could not read the vault");
            break;
        }
        benchmark::DoNotOptimize(touched);
    }
    countBytes(state, v.json.size());
}

void BM_RapidJsonParse(benchmark::State &state)
{
    const Vault &v = vault(state.range(0));
    std::optional<rapidjson::Document> document;
    const FaultCounter faults(state);
    for (auto _ : state) {
        // A new Document each pass with default flags; discard() frees its allocator outside the
        // timing.
        document.emplace().Parse(v.json.constData(), size_t(v.json.size()));
        if (document->HasParseError()) {
            state.SkipWithError("RapidJSON could not parse the vault");
            break;
        }
        discard(state, document);
    }
    countBytes(state, v.json.size());
}

void BM_QJsonWrite(benchmark::State &state)
{
    const Vault &v = vault(state.range(0));
    // Parsed once before the loop, so only serialising is timed.
    const QJsonDocument document = QJsonDocument::fromJson(v.json);
    std::optional<QByteArray> json;
    const FaultCounter faults(state);
    for (auto _ : state) {
        json.emplace(document.toJson(QJsonDocument::Compact));
        benchmark::DoNotOptimize(json->data());
        discard(state, json);
    }
    countBytes(state, v.json.size());
}

// What a codec built on Qt's JSON classes would do: records to QJsonObjects, then text.
void BM_QJsonBuildAndWrite(benchmark::State &state)
{
    // Each pass builds the whole array again, so building the objects is timed together with
    // writing.
    const Vault &v = vault(state.range(0));
    std::optional<QByteArray> json;
    const FaultCounter faults(state);
    for (auto _ : state) {
        QJsonArray array;
        for (const LicenseItem &item : v.items) {
            // Each QString is copied into the object, which is part of the cost this benchmark
            // measures.
            QJsonObject object{{QStringLiteral("id"), item.idText()},
                               {QStringLiteral("appName"), item.appName},
                               {QStringLiteral("company"), item.company},
                               {QStringLiteral("email"), item.email},
                               {QStringLiteral("website"), item.website},
                               {QStringLiteral("notes"), item.notes},
                               {QStringLiteral("licenseKey"), item.licenseKey},
                               {QStringLiteral("tags"), QJsonArray::fromStringList(item.tags)},
                               {QStringLiteral("isFavorite"), item.isFavorite},
                               {QStringLiteral("createdAt"), item.createdAt.secondsSinceReferenceDate()},
                               {QStringLiteral("updatedAt"), item.updatedAt.secondsSinceReferenceDate()}};
            // The optional fields are added only when present, so records without them write no
            // null.
            if (item.purchaseDate)
                object.insert(QStringLiteral("purchaseDate"), item.purchaseDate->secondsSinceReferenceDate());
            if (item.renewalDate)
                object.insert(QStringLiteral("renewalDate"), item.renewalDate->secondsSinceReferenceDate());
            if (item.iconFilename)
                object.insert(QStringLiteral("iconFilename"), *item.iconFilename);
            array.append(object);
        }
        json.emplace(QJsonDocument(array).toJson(QJsonDocument::Compact));
        benchmark::DoNotOptimize(json->data());
        discard(state, json);
    }
    countBytes(state, v.json.size());
}

void BM_RapidJsonWrite(benchmark::State &state)
{
    const Vault &v = vault(state.range(0));
    rapidjson::Document document;
    // Full-precision parsing reads the fractional timestamps exactly, so the same doubles are
    // written back.
    document.Parse<rapidjson::kParseFullPrecisionFlag>(v.json.constData(), size_t(v.json.size()));
    std::optional<rapidjson::StringBuffer> buffer;
    const FaultCounter faults(state);
    for (auto _ : state) {
        // The writer refers to the freshly emplaced buffer, which discard() frees once the pass
        // ends.
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer.emplace());
        document.Accept(writer);
        benchmark::DoNotOptimize(buffer->GetString());
        discard(state, buffer);
    }
    countBytes(state, v.json.size());
}

// What a codec built on RapidJSON's writer would do: each text to UTF-8, then the writer.
void BM_RapidJsonWriteRecords(benchmark::State &state)
{
    const Vault &v = vault(state.range(0));
    std::optional<rapidjson::StringBuffer> buffer;
    const FaultCounter faults(state);
    for (auto _ : state) {
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer.emplace());
        // Each text is converted to UTF-8 on every call, so the conversion counts in the time, as
        // it would for a codec.
        auto text = [&writer](const QString &value) {
            const QByteArray utf8 = value.toUtf8();
            writer.String(utf8.constData(), rapidjson::SizeType(utf8.size()));
        };
        writer.StartArray();
        for (const LicenseItem &item : v.items) {
            writer.StartObject();
            writer.Key("id");
            text(item.idText());
            writer.Key("appName");
            text(item.appName);
            writer.Key("company");
            text(item.company);
            writer.Key("email");
            text(item.email);
            // The optional dates and the icon name are written only when present.
            if (item.purchaseDate) {
                writer.Key("purchaseDate");
                writer.Double(item.purchaseDate->secondsSinceReferenceDate());
            }
            if (item.renewalDate) {
                writer.Key("renewalDate");
                writer.Double(item.renewalDate->secondsSinceReferenceDate());
            }
            writer.Key("website");
            text(item.website);
            writer.Key("notes");
            text(item.notes);
            writer.Key("licenseKey");
            text(item.licenseKey);
            writer.Key("tags");
            writer.StartArray();
            for (const QString &tag : item.tags)
                text(tag);
            writer.EndArray();
            writer.Key("isFavorite");
            writer.Bool(item.isFavorite);
            if (item.iconFilename) {
                writer.Key("iconFilename");
                text(*item.iconFilename);
            }
            writer.Key("createdAt");
            writer.Double(item.createdAt.secondsSinceReferenceDate());
            writer.Key("updatedAt");
            writer.Double(item.updatedAt.secondsSinceReferenceDate());
            writer.EndObject();
        }
        writer.EndArray();
        benchmark::DoNotOptimize(buffer->GetString());
        discard(state, buffer);
    }
    countBytes(state, v.json.size());
}

// Three vault sizes, reported in milliseconds, each with the fastest repetition added as the "min"
// statistic.
void sizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", fastest);
}

// Every benchmark below runs at each of the three sizes.
BENCHMARK(BM_CodecDecodeVault)->Apply(sizes);
BENCHMARK(BM_CodecDecodeVaultRecords)->Apply(sizes);
BENCHMARK(BM_CodecEncodeVault)->Apply(sizes);
BENCHMARK(BM_QJsonParse)->Apply(sizes);
BENCHMARK(BM_SimdjsonDomParse)->Apply(sizes);
BENCHMARK(BM_SimdjsonDomParseNewParser)->Apply(sizes);
BENCHMARK(BM_SimdjsonOnDemandVisit)->Apply(sizes);
BENCHMARK(BM_RapidJsonParse)->Apply(sizes);
BENCHMARK(BM_QJsonWrite)->Apply(sizes);
BENCHMARK(BM_QJsonBuildAndWrite)->Apply(sizes);
BENCHMARK(BM_RapidJsonWrite)->Apply(sizes);
BENCHMARK(BM_RapidJsonWriteRecords)->Apply(sizes);

} // namespace

// Parses the library's flags and runs the selected benchmarks inside a QCoreApplication.
int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}

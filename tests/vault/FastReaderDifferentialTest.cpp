// The hand-written fast paths against the full readers they stand in for, over generated
// and mutated inputs: where a fast path answers, it answers what the full reader would.
#include "vault/Keychain.h"
#include "vault/KeychainDictionaryReader.h"
#include "vault/LicenseCodec.h"
#include "vault/QuickVaultReader.h"
#include "vault/SubstringSearch.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <simdjson.h>

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string_view>

using namespace vantorel;

namespace {

// Random inputs per test. Each test seeds its own mt19937_64 with a fixed number, so any failing
// input comes back on every run.
constexpr int casesPerReader = 4000;

// Bytes that matter to a JSON reader, for mutations to insert.
constexpr std::string_view interesting[] = {
    "\"", "\\", "\\u", "\\ud83d", "\\ud83d\\udd11", "\\udc00", "\\u00e9", "\\n", "\\x", "{", "}", "[", "]", ",", ":", " ", "\t",
    "\x01", "\x7f", "\xc3\xa9", "\xf0\x9f\x94\x91", "\xff", "0", "-", ".", "e", "1e400", "12345678901234567890",
    "null", "true", "\"\":\"\"", "0.000000000000000000001",
};

// Makes one to three random edits: overwrite a byte, delete 1 to 4 bytes, insert an interesting
// piece, truncate, or insert up to 8 bytes copied from elsewhere in the text. The result may not
// be valid UTF-8; callers filter it out.
QByteArray mutate(QByteArray text, std::mt19937_64 &random)
{
    const int edits = 1 + int(random() % 3);
    // It stops early once truncation or deletion leaves nothing, because every edit needs a
    // position inside the text.
    for (int i = 0; i < edits && !text.isEmpty(); ++i) {
        const auto at = qsizetype(random() % std::uint64_t(text.size()));
        switch (random() % 5) {
        case 0: text[at] = char(random() % 256); break;
        case 1: text.remove(at, 1 + qsizetype(random() % 4)); break;
        case 2: {
            const std::string_view piece = interesting[random() % std::size(interesting)];
            text.insert(at, piece.data(), qsizetype(piece.size()));
            break;
        }
        case 3: text.truncate(at); break;
        case 4: text.insert(at, text.mid(qsizetype(random() % std::uint64_t(text.size())), 8)); break;
        }
    }
    return text;
}

// Joins zero to five pieces, with quotes, backslashes, a newline, a control character, multi-byte
// and non-BMP characters, so the encoders must escape them and the readers must decode them.
QString randomText(std::mt19937_64 &random)
{
    static const QString pieces[] = {QStringLiteral("Pixel"), QStringLiteral(" "), QStringLiteral("\""),
                                     QStringLiteral("\\"), QStringLiteral("\n"), QStringLiteral("\u00e9"),
                                     QStringLiteral("\u20ac"), QStringLiteral("\U0001F511"), QStringLiteral("/"),
                                     QStringLiteral("\x01"), QStringLiteral("a long run of plain ascii text")};
    QString text;
    for (int n = int(random() % 6); n > 0; --n)
        text += pieces[random() % std::size(pieces)];
    return text;
}

// ---- the store item's dictionary ----

using Dictionary = KeychainDictionaryReader::Dictionary;

// simdjson's DOM: what Keychain falls back to.
std::optional<Dictionary> fullDictionary(const QByteArray &data)
{
    // A reference answer for a dictionary: anything but an object, or any value that is not a
    // string, yields no dictionary.
    simdjson::dom::parser parser;
    simdjson::dom::object object;
    if (parser.parse(data.constData(), size_t(data.size())).get(object))
        return std::nullopt;
    Dictionary dictionary;
    for (auto [key, value] : object) {
        std::string_view text;
        if (value.get(text))
            return std::nullopt;
        dictionary.insert(QString::fromUtf8(key.data(), qsizetype(key.size())),
                          QByteArray(text.data(), qsizetype(text.size())));
    }
    return dictionary;
}

QByteArray randomDictionaryText(std::mt19937_64 &random)
{
    QJsonObject object;
    for (int n = int(random() % 4); n > 0; --n)
        object.insert(randomText(random), randomText(random));
    // Compact and indented output are picked at random, so whitespace between tokens is exercised
    // as well.
    return QJsonDocument(object).toJson(random() % 2 ? QJsonDocument::Compact : QJsonDocument::Indented);
}

TEST(FastReaderDifferential, DictionaryReaderAnswersOnlyWhatTheFullParserReads)
{
    std::mt19937_64 random(1234);
    int fastAnswers = 0;
    int fullAnswers = 0;
    for (int i = 0; i < casesPerReader; ++i) {
        QByteArray data = randomDictionaryText(random);
        // One case in four stays unmutated, so valid dictionaries are common enough for the fast
        // reader to answer.
        if (i % 4 != 0)
            data = mutate(data, random);
        // The reader's contract: its input is already known to be UTF-8.
        if (!simdjson::validate_utf8(data.constData(), size_t(data.size())))
            continue;
        // readInPlace gets its own copy, so the full parser reads the bytes unchanged whatever the
        // fast reader does to its buffer.
        QByteArray inPlace = data;
        const auto fast = KeychainDictionaryReader::readInPlace(inPlace);
        const auto full = fullDictionary(data);
        fastAnswers += fast.has_value();
        fullAnswers += full.has_value();
        // Only one direction is checked: the fast reader may decline what the full one reads, but
        // must never accept what it refuses or return a different dictionary.
        if (fast) {
            ASSERT_TRUE(full) << "fast reader accepted what the full one refuses: " << data.constData();
            ASSERT_EQ(*fast, *full) << data.constData();
        }
    }
    // Both kinds of case were met, so the comparison above meant something.
    EXPECT_GT(fastAnswers, casesPerReader / 10);
    EXPECT_GT(fullAnswers - fastAnswers, 0) << "no case left to the full parser";
}

// ---- the vault ----

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
// Dates compare by their bit patterns, so 0.0 and -0.0 count as different and each value must
// round-trip exactly.
bool sameDate(const std::optional<Timestamp> &a, const std::optional<Timestamp> &b)
{
    return a.has_value() == b.has_value() && (!a || sameBits(a->secondsSinceReferenceDate(), b->secondsSinceReferenceDate()));
}

// Field by field and exactly, unlike LicenseItem's equality, which compares normalised text.
bool sameRecord(const LicenseItem &a, const LicenseItem &b)
{
    // Every field, dates included, is compared bit for bit.
    return a.id == b.id && a.appName == b.appName && a.company == b.company && a.email == b.email
        && sameDate(a.purchaseDate, b.purchaseDate) && sameDate(a.renewalDate, b.renewalDate)
        && a.website == b.website && a.notes == b.notes && a.licenseKey == b.licenseKey && a.tags == b.tags
        && a.isFavorite == b.isFavorite && a.iconFilename == b.iconFilename && a.details == b.details
        && a.files == b.files
        && sameDate(a.createdAt, b.createdAt) && sameDate(a.updatedAt, b.updatedAt);
}

// The full reader alone: simdjson's DOM splits the list, and the codec's record reader,
// which also reads each record through the DOM, reads each one.
std::optional<std::vector<LicenseItem>> fullVault(const QByteArray &json)
{
    // A probe parse that fails with NUMBER_ERROR marks a vault holding a number simdjson cannot
    // hold. Such a vault is left whole to LicenseCodec::decodeVault.
    const auto widened = [&] {
        // As the codec's full reader does: integers beyond 64 bits are read as decimals.
        simdjson::dom::parser probe;
        simdjson::dom::element ignored;
        return probe.parse(json.constData(), size_t(json.size())).get(ignored) == simdjson::NUMBER_ERROR;
    }();
    simdjson::dom::parser parser;
    simdjson::dom::array records;
    // The vault is refused only when the top level is not an array and no number was widened.
    if (parser.parse(json.constData(), size_t(json.size())).get(records) && !widened)
        return std::nullopt;
    std::vector<LicenseItem> items;
    if (widened) {
        // Left to the codec, which is the reference for this rule.
        const auto decoded = LicenseCodec::decodeVault(json);
        return decoded ? std::optional(decoded.value()) : std::nullopt;
    }
    for (simdjson::dom::element record : records) {
        // Each record is minified back to text and decoded by itself, so one refused record
        // refuses the whole vault.
        const std::string text = simdjson::minify(record);
        const auto item = LicenseCodec::decode(QByteArray(text.data(), qsizetype(text.size())));
        if (!item)
            return std::nullopt;
        items.push_back(item.value());
    }
    return items;
}

LicenseItem randomRecord(std::mt19937_64 &random)
{
    // Dates include signed zeros, huge and tiny magnitudes, the largest and smallest positive
    // doubles, and fractions, to test exact number round-trips.
    static const double dates[] = {0.0, -0.0, 700000000.5, 1e20, -1e19, 5e-324, 1.7976931348623157e308, 0.1, 1e-5,
                                   623002708.991045};
    LicenseItem item;
    // A 16-byte id: the random number's decimal digits, padded on the right with 'x'.
    item.id = QUuid::fromRfc4122(QByteArray::number(quint64(random())).leftJustified(16, 'x'));
    item.appName = randomText(random);
    item.company = randomText(random);
    item.notes = randomText(random);
    item.licenseKey = randomText(random);
    for (int n = int(random() % 3); n > 0; --n)
        item.tags.append(randomText(random));
    item.isFavorite = random() % 2;
    if (random() % 2)
        item.iconFilename = randomText(random);
    // The count runs from -1 to 2 and the loop needs more than 0, so a record gets zero to two
    // details; files below get zero or one.
    for (int n = int(random() % 4) - 1; n > 0; --n)
        item.details.append({randomText(random), randomText(random), random() % 2 == 0});
    for (int n = int(random() % 3) - 1; n > 0; --n)
        item.files.append({QUuid::createUuid(), randomText(random), qint64(random() % 2000000), randomText(random),
                           randomText(random)});
    if (random() % 2)
        item.purchaseDate = Timestamp(dates[random() % std::size(dates)]);
    item.createdAt = Timestamp(dates[random() % std::size(dates)]);
    // The mask clears the exponent field (bits 52 to 62) and keeps the random sign and mantissa,
    // so updatedAt is zero or subnormal, of either sign, and never infinite or NaN.
    item.updatedAt = Timestamp(std::bit_cast<double>(random() & ~(std::uint64_t(0x7ff) << 52)));
    return item;
}

TEST(FastReaderDifferential, QuickVaultReaderAnswersOnlyWhatTheFullReaderReads)
{
    std::mt19937_64 random(5678);
    int quickAnswers = 0;
    int fullAnswers = 0;
    for (int i = 0; i < casesPerReader; ++i) {
        std::vector<LicenseItem> items;
        for (int n = int(random() % 3); n > 0; --n)
            items.push_back(randomRecord(random));
        // The encoded vault is then rewritten by i % 8 into valid forms that only the full reader
        // handles, and every fourth case is mutated on top.
        QByteArray json = LicenseCodec::encodeVault(items);
        // Valid forms the quick reader leaves to the full one: an escaped key, deep nesting.
        if (i % 8 == 1)
            json.replace("{\"id\"", R"({"\u0078":0,"id")");
        if (i % 8 == 2)
            json.replace("{\"id\"", "{\"x\":" + QByteArray(40, '[') + QByteArray(40, ']') + ",\"id\"");
        // Detail forms only the full reader words an error for, or reads with a key escaped.
        if (i % 8 == 5)
            json.replace("{\"name\"", R"({"value":null,"name")");
        if (i % 8 == 6)
            json.replace(",\"secret\"", R"(,"\u0073ecret")");
        // File forms the fast reader leaves to the full one: a size as a float or negative zero.
        if (i % 8 == 7)
            json.replace(",\"size\":", R"(,"size":-0,"size":)");
        if (i % 8 == 4)
            json.replace(",\"key\":", R"(,"size":1.0,"key":)");
        if (i % 4 == 3)
            json = mutate(json, random);
        // Invalid UTF-8 is skipped, because the readers take it as a precondition that their input
        // is valid.
        if (!simdjson::validate_utf8(json.constData(), size_t(json.size())))
            continue;
        // read and readRecords each run on a fresh reader, so neither depends on state left by the
        // other.
        const auto quick = QuickVaultReader().read(json);
        const auto quickRecords = QuickVaultReader().readRecords(json);
        const auto full = fullVault(json);
        const auto decoded = LicenseCodec::decodeVault(json);
        quickAnswers += quick.has_value();
        fullAnswers += full.has_value();
        // The codec's own decodeVault must accept exactly what the full reader accepts.
        ASSERT_EQ(decoded.ok(), full.has_value()) << json.constData();
        if (quick) {
            ASSERT_TRUE(full) << "quick reader accepted what the full one refuses: " << json.constData();
            ASSERT_EQ(quick->size(), full->size()) << json.constData();
            for (std::size_t r = 0; r < quick->size(); ++r)
                ASSERT_TRUE(sameRecord((*quick)[r], (*full)[r])) << "record " << r << " of " << json.constData();
        }
        // readRecords must accept exactly when read does, and yield the same records in the same
        // order.
        ASSERT_EQ(quickRecords.has_value(), quick.has_value()) << json.constData();
        if (quickRecords) {
            ASSERT_EQ(quickRecords->size(), quick->size()) << json.constData();
            for (std::size_t r = 0; r < quick->size(); ++r)
                ASSERT_TRUE(sameRecord((*quickRecords)[r], (*quick)[r])) << "arena record " << r << " of " << json.constData();
        }
    }
    EXPECT_GT(quickAnswers, casesPerReader / 10);
    EXPECT_GT(fullAnswers - quickAnswers, 0) << "no case left to the full reader";
}

// ---- the search ----

TEST(FastReaderDifferential, SubstringSearchFindsWhatAPlainSearchFinds)
{
    // The alphabet holds the two bytes of "é" beside ASCII, so a match can start or end partway
    // through a character. The doubled 'a' makes repeats, and so near-matches, more frequent.
    std::mt19937_64 random(91);
    const char alphabet[] = "aab\xc3\xa9 ";
    for (int i = 0; i < casesPerReader; ++i) {
        std::string text(random() % 80, ' ');
        for (char &c : text)
            c = alphabet[random() % (sizeof alphabet - 1)];
        std::string query(1 + random() % 5, ' ');
        for (char &c : query)
            c = alphabet[random() % (sizeof alphabet - 1)];
        const char *found = SubstringSearch::find(text.data(), text.size(), QByteArray::fromStdString(query));
        const std::size_t expected = std::string_view(text).find(query);
        // A null result means no match and is compared with npos; otherwise the offset must be the
        // first match that std::string_view::find reports.
        ASSERT_EQ(found ? std::size_t(found - text.data()) : std::string_view::npos, expected)
            << "'" << query << "' in '" << text << "'";
    }
}

} // namespace

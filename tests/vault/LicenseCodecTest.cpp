/*
 * Tests LicenseCodec, which turns LicenseItem records into compact JSON and back in several ways:
 * one record (encode/decode), a whole vault array (encodeVault/decodeVault), record collections
 * (encodeRecords/decodeVaultRecords), or a vault escaped into a JSON string body
 * (appendVaultInString). Most tests decode completeRecord into an item, change some fields, and
 * then check either the exact bytes written or that each reader returns an equal value. The
 * helpers without, with, withDetails and withFiles alter one key in the record text. roundTrips,
 * readsBackAs and expectEveryReader run the same input through more than one reader and compare
 * the results. Failures come back as a Result error whose description names the one-based record
 * number and the quoted key.
 */
#include "vault/LicenseCodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

using namespace vantorel;

namespace {

// Except for its lower-case id, this text is exactly what encode writes for the decoded item, in
// the same key order, as ARecordWithoutDetailsIsWrittenAsItAlwaysWas checks. It holds every base
// key, fractional and whole dates, an escaped newline and two tags.
const char *const completeRecord =
    R"({"id":"6f9619ff-8b86-d011-b42d-00c04fc964ff","appName":"Pixel Forge","company":"Forge Co",)"
    R"("email":"me@example.com","purchaseDate":700000000.25,"renewalDate":731536000,)"
    R"("website":"https://example.com","notes":"line one\nline two","licenseKey":"ABCD-1234",)"
    R"("tags":["design","pro"],"isFavorite":true,"iconFilename":"6F9619FF-8B86-D011-B42D-00C04FC964FF.png",)"
    R"("createdAt":699999999.123456,"updatedAt":700000001})";

QJsonObject object(const QByteArray &json)
{
    // Invalid JSON or a non-object top level yields an empty QJsonObject, so a test sees missing
    // keys rather than failing here.
    return QJsonDocument::fromJson(json).object();
}

QByteArray without(const char *key)
{
    // QJsonObject keeps its keys sorted, so the rewritten record also lists its keys in an order
    // other than the writer's.
    QJsonObject o = object(completeRecord);
    o.remove(QLatin1String(key));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray with(const char *key, const QJsonValue &value)
{
    QJsonObject o = object(completeRecord);
    // insert replaces the value of an existing key or adds the key when it is new, so the same
    // helper builds both nulls and unknown keys.
    o.insert(QLatin1String(key), value);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

TEST(LicenseCodec, DecodesEveryField)
{
    auto decoded = LicenseCodec::decode(completeRecord);
    ASSERT_TRUE(decoded.ok()) << decoded.error().description.toStdString();
    const LicenseItem &item = decoded.value();
    // The record text holds the id in lower case, while idText gives it in upper case.
    EXPECT_EQ(item.idText(), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    EXPECT_EQ(item.appName, QStringLiteral("Pixel Forge"));
    EXPECT_EQ(item.company, QStringLiteral("Forge Co"));
    EXPECT_EQ(item.email, QStringLiteral("me@example.com"));
    EXPECT_EQ(item.purchaseDate, Timestamp(700000000.25));
    EXPECT_EQ(item.renewalDate, Timestamp(731536000));
    EXPECT_EQ(item.notes, QStringLiteral("line one\nline two"));
    EXPECT_EQ(item.licenseKey, QStringLiteral("ABCD-1234"));
    EXPECT_EQ(item.tags, (QStringList{QStringLiteral("design"), QStringLiteral("pro")}));
    EXPECT_TRUE(item.isFavorite);
    EXPECT_EQ(item.iconFilename, QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF.png"));
    EXPECT_EQ(item.createdAt, Timestamp(699999999.123456));
    EXPECT_EQ(item.updatedAt, Timestamp(700000001));
}

// The strings mix quotes, a backslash, a slash, a tab, a U+0001 control, accented letters and a
// character outside the BMP. Notes mix LF and CRLF, and the dates are negative or carry six
// decimals. Equality compares the whole item, so no field may drift.
TEST(LicenseCodec, RoundTripKeepsEveryFieldExactly)
{
    LicenseItem item = LicenseCodec::decode(completeRecord).value();
    item.appName = QStringLiteral("Ünïcødé \"quoted\" \\ / \t tab \u0001 and \U0001F511");
    item.notes = QStringLiteral("multi\nline\r\nnotes");
    item.createdAt = Timestamp(-12.000001);
    item.updatedAt = Timestamp(787654321.987654);
    const auto decoded = LicenseCodec::decode(LicenseCodec::encode(item));
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.value(), item);
}

// appendVaultInString must write encodeVault's text escaped once as a JSON string body. Wrapped in
// ["..."] and parsed by Qt, it must give back exactly the bytes encodeVault writes for the same
// items.
TEST(LicenseCodec, VaultWrittenInsideAStringIsTheVaultTextEscapedOnce)
{
    // The texts cover the empty string, quotes and backslashes, every common control escape,
    // non-ASCII, lone surrogates, and a literal backslash-u sequence that must be escaped as text.
    const QString texts[] = {
        QString(),
        QStringLiteral("plain ASCII only"),
        QStringLiteral("\"quoted\" and \\ backslash \\\" both"),
        QStringLiteral("controls \t \n \r \b \f \u0001 \u001f end"),
        QStringLiteral("Ünïcødé ß € 漢字 \U0001F511"),
        QString(QChar(0xD800)) + QStringLiteral("lone surrogates") + QChar(0xDC00),
        QStringLiteral("\\u0041 is no escape but text"),
    };
    std::vector<LicenseItem> items;
    for (const QString &text : texts) {
        LicenseItem item = LicenseCodec::decode(completeRecord).value();
        // A fresh id per item keeps the records distinct, so a mix-up between records would fail
        // the comparison.
        item.id = QUuid::createUuid();
        item.appName = text;
        item.notes = text + text;
        item.tags = {text, QStringLiteral("t")};
        item.iconFilename = text;
        items.push_back(item);
    }
    // The codec appends inside an already opened string, so the caller writes the quotes and
    // brackets around it.
    QByteArray inString = "[\"";
    LicenseCodec::appendVaultInString(inString, items);
    inString.append("\"]");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(inString, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(document.array().at(0).toString().toUtf8(), LicenseCodec::encodeVault(items));
}

TEST(LicenseCodec, ALargeVaultWrittenInHalvesReadsBackAndErrorsNameTheRecord)
{
    // Megabytes of records whose texts hold what a record boundary looks like: enough for
    // the writer to write the two halves on two threads.
    std::vector<LicenseItem> items;
    for (int i = 0; i < 24000; ++i) {
        LicenseItem item = LicenseCodec::decode(completeRecord).value();
        item.id = QUuid::createUuid();
        item.appName = QStringLiteral("App %1").arg(i);
        // Notes and tags hold "},{", an id-like fragment and a backslash, so any split of the raw
        // text on record boundaries has to respect strings and escapes.
        item.notes = QStringLiteral("},{\"id\":\"%1\" and a longer note to make the record weigh").arg(i).repeated(4);
        item.tags = {QStringLiteral("},{"), QStringLiteral("\\")};
        items.push_back(item);
    }
    const QByteArray json = LicenseCodec::encodeVault(items);
    // The size check keeps the test honest: with fewer or lighter records, the split path would go
    // untested.
    ASSERT_GT(json.size(), 4 * 1024 * 1024);
    const auto decoded = LicenseCodec::decodeVault(json);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.value(), items);
    QByteArray inString = "[\"";
    LicenseCodec::appendVaultInString(inString, items);
    inString.append("\"]");
    EXPECT_EQ(QJsonDocument::fromJson(inString).array().at(0).toString().toUtf8(), json);

    // After clearing index 9000's tags, "\"tags\":[]" appears only in that record, because every
    // other record keeps two tags. Corrupting it to a number must make the error name Record 9001,
    // since record numbers start at one.
    items[9000].tags.clear();
    QByteArray broken = LicenseCodec::encodeVault(items);
    broken.replace("\"tags\":[]", "\"tags\":7");
    const auto refused = LicenseCodec::decodeVault(broken);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().description.startsWith(QStringLiteral("Record 9001 of the saved vault")))
        << refused.error().description.toStdString();
}

// Absent dates and icon must be left out, whole dates written without a fraction, and the id
// written in upper case, with no spaces or line breaks.
TEST(LicenseCodec, EncodingIsCompactWithUpperCaseIdAndShortestExactDates)
{
    LicenseItem item = LicenseCodec::decode(completeRecord).value();
    item.purchaseDate.reset();
    item.renewalDate.reset();
    item.iconFilename.reset();
    item.createdAt = Timestamp(700000000);
    item.updatedAt = Timestamp(700000000.5);
    const QByteArray json = LicenseCodec::encode(item);

    EXPECT_FALSE(json.contains(": ")) << json.constData();
    EXPECT_FALSE(json.contains('\n'));
    EXPECT_TRUE(json.contains(R"("id":"6F9619FF-8B86-D011-B42D-00C04FC964FF")"));
    // The trailing comma and closing brace pin the exact text: 700000000 gets no ".0", and
    // 700000000.5 is the last member of the object.
    EXPECT_TRUE(json.contains(R"("createdAt":700000000,)")) << json.constData();
    EXPECT_TRUE(json.contains(R"("updatedAt":700000000.5})")) << json.constData();
    const QJsonObject written = object(json);
    // completeRecord has 14 keys. Leaving out purchaseDate, renewalDate and iconFilename gives 14
    // - 3 = 11.
    EXPECT_EQ(written.size(), 11) << "absent dates and icon are omitted";
    EXPECT_FALSE(written.contains(QStringLiteral("purchaseDate")));
    EXPECT_EQ(LicenseCodec::decode(json).value(), item);
}

// Unlike the optional dates and icon, an empty licenseKey, an empty tags list and a false
// isFavorite are still written out.
TEST(LicenseCodec, EmptyKeyAndTagsAreStillWritten)
{
    LicenseItem item = LicenseCodec::decode(completeRecord).value();
    item.licenseKey.clear();
    item.tags.clear();
    item.isFavorite = false;
    const QJsonObject written = object(LicenseCodec::encode(item));
    EXPECT_EQ(written.value(QStringLiteral("licenseKey")), QJsonValue(QString()));
    EXPECT_EQ(written.value(QStringLiteral("tags")), QJsonValue(QJsonArray()));
    EXPECT_EQ(written.value(QStringLiteral("isFavorite")), QJsonValue(false));
}

// Keys that older vaults may lack (licenseKey, isFavorite, the purchase and renewal dates,
// iconFilename) may be missing or null; unknown keys and a lower-case id are accepted. Every
// required key must be present and of the right type, and the id must be an unbraced UUID. Every
// refusal quotes the offending key.
TEST(LicenseCodec, LenientWhereOlderVaultsDifferStrictEverywhereElse)
{
    const struct {
        const char *name;
        QByteArray json;
        bool ok;
        const char *errorMentions;
    } cases[] = {
        {"no licenseKey", without("licenseKey"), true, ""},
        {"null licenseKey", with("licenseKey", QJsonValue::Null), true, ""},
        {"no isFavorite", without("isFavorite"), true, ""},
        {"null isFavorite", with("isFavorite", QJsonValue::Null), true, ""},
        {"no purchaseDate", without("purchaseDate"), true, ""},
        {"null renewalDate", with("renewalDate", QJsonValue::Null), true, ""},
        {"null iconFilename", with("iconFilename", QJsonValue::Null), true, ""},
        {"unknown key", with("colour", QStringLiteral("red")), true, ""},
        {"lower-case id", with("id", QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff")), true, ""},
        {"no tags", without("tags"), false, "\"tags\""},
        {"no id", without("id"), false, "\"id\""},
        {"no appName", without("appName"), false, "\"appName\""},
        {"no company", without("company"), false, "\"company\""},
        {"no email", without("email"), false, "\"email\""},
        {"no website", without("website"), false, "\"website\""},
        {"no notes", without("notes"), false, "\"notes\""},
        {"no createdAt", without("createdAt"), false, "\"createdAt\""},
        {"no updatedAt", without("updatedAt"), false, "\"updatedAt\""},
        {"null appName", with("appName", QJsonValue::Null), false, "\"appName\""},
        {"string date", with("createdAt", QStringLiteral("2024-01-01")), false, "\"createdAt\""},
        {"string purchase date", with("purchaseDate", QStringLiteral("700000000")), false, "\"purchaseDate\""},
        {"numeric name", with("appName", 42), false, "\"appName\""},
        {"favourite as number", with("isFavorite", 1), false, "\"isFavorite\""},
        {"tag not text", with("tags", QJsonArray{QStringLiteral("a"), 2}), false, "\"tags\""},
        {"tags not a list", with("tags", QStringLiteral("a,b")), false, "\"tags\""},
        {"bad id", with("id", QStringLiteral("not-a-uuid")), false, "\"id\""},
        {"braced id", with("id", QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}")), false, "\"id\""},
    };
    for (const auto &c : cases) {
        const auto decoded = LicenseCodec::decode(c.json);
        EXPECT_EQ(decoded.ok(), c.ok) << c.name;
        // The message is read only when both expectation and result are failures, so an unexpected
        // success is reported once above instead of reading error() from an ok result.
        if (!c.ok && !decoded.ok()) {
            EXPECT_TRUE(decoded.error().description.contains(QLatin1String(c.errorMentions)))
                << c.name << ": " << decoded.error().description.toStdString();
        }
    }
}

TEST(LicenseCodec, ReadsVaultsFromTheOtherPlatformsEncoder)
{
    // Escaped slashes, integer and fractional dates, keys in another order.
    const QByteArray json =
        R"([{"updatedAt":700000000,"createdAt":699999999.5,"tags":[],"notes":"","website":"https:\/\/example.com\/a",)"
        R"("email":"","company":"","appName":"A","id":"6F9619FF-8B86-D011-B42D-00C04FC964FF"}])";
    const auto decoded = LicenseCodec::decodeVault(json);
    ASSERT_TRUE(decoded.ok()) << decoded.error().description.toStdString();
    ASSERT_EQ(decoded.value().size(), 1u);
    // The escaped slashes of the other encoder must come back as plain slashes.
    EXPECT_EQ(decoded.value()[0].website, QStringLiteral("https://example.com/a"));
    EXPECT_EQ(decoded.value()[0].createdAt, Timestamp(699999999.5));
}

TEST(LicenseCodec, DatesWithManyDigitsReadAsTheSameNumber)
{
    // Twenty and more significant digits: the fast reader must hand these to the full one.
    const QByteArray json =
        R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","appName":"A","company":"","email":"","website":"",)"
        R"("notes":"","tags":[],"createdAt":623002708.991045123456789,"updatedAt":700000000.12345678901234567890,)"
        R"("purchaseDate":0.000000000000000000001}])";
    const auto decoded = LicenseCodec::decodeVault(json);
    ASSERT_TRUE(decoded.ok()) << decoded.error().description.toStdString();
    // The expected value is the double the compiler makes of the same literal, so the reader must
    // round exactly as literal parsing does.
    EXPECT_EQ(decoded.value()[0].createdAt, Timestamp(623002708.991045123456789));
    EXPECT_EQ(decoded.value()[0].updatedAt, Timestamp(700000000.12345678901234567890));
    EXPECT_EQ(decoded.value()[0].purchaseDate, Timestamp(0.000000000000000000001));
}

// A record whose dates are all `seconds`, as the vault holds it.
LicenseItem datedRecord(double seconds)
{
    // Setting all four dates tests the required and the optional date members alike.
    LicenseItem item = LicenseCodec::decode(completeRecord).value();
    item.createdAt = Timestamp(seconds);
    item.updatedAt = Timestamp(seconds);
    item.purchaseDate = Timestamp(seconds);
    item.renewalDate = Timestamp(seconds);
    return item;
}

// Whether every date of the decoded vault holds the very bits of `seconds` (so -0.0 is not 0).
::testing::AssertionResult readsBackAs(const Result<std::vector<LicenseItem>> &decoded, double seconds)
{
    if (!decoded.ok())
        return ::testing::AssertionFailure() << decoded.error().description.toStdString();
    // Only the first record is checked. purchaseDate and renewalDate are dereferenced, so the
    // record must carry both, as datedRecord ensures.
    const LicenseItem &item = decoded.value().at(0);
    for (const double read : {item.createdAt.secondsSinceReferenceDate(), item.updatedAt.secondsSinceReferenceDate(),
                              item.purchaseDate->secondsSinceReferenceDate(),
                              item.renewalDate->secondsSinceReferenceDate()})
        if (std::bit_cast<std::uint64_t>(read) != std::bit_cast<std::uint64_t>(seconds))
            return ::testing::AssertionFailure() << "read " << read << " for " << seconds;
    return ::testing::AssertionSuccess();
}

// Both readers of a vault: the quick one takes what the writer writes; an escaped key sends
// the same vault to the full one.
::testing::AssertionResult roundTrips(double seconds)
{
    const QByteArray written = LicenseCodec::encodeVault({datedRecord(seconds)});
    if (auto quick = readsBackAs(LicenseCodec::decodeVault(written), seconds); !quick)
        return quick << " (quick reader) in " << written.constData();
    QByteArray escaped = written;
    // Position 2 is just after "[{", so the escaped key becomes the record's first member. Being
    // unknown, it changes no field, and only which reader runs differs.
    escaped.insert(2, R"("\u0078":0,)");
    if (auto full = readsBackAs(LicenseCodec::decodeVault(escaped), seconds); !full)
        return full << " (full reader) in " << escaped.constData();
    return ::testing::AssertionSuccess();
}

// The cases cover signed zeros, the subnormal range's edges, the smallest normal, values near
// where the notation switches, integers past 2^53 and 2^64, both extremes, and 0.1 + 0.2, which
// needs seventeen significant digits.
TEST(LicenseCodec, EveryFiniteDateReadsBackAsTheSameDouble)
{
    using limits = std::numeric_limits<double>;
    const struct {
        const char *name;
        double seconds;
    } cases[] = {
        {"zero", 0.0},
        {"negative zero", -0.0},
        {"a date of this era", 737000000.5},
        {"before the reference date", -12.000001},
        {"smallest subnormal", limits::denorm_min()},
        {"largest subnormal", limits::min() - limits::denorm_min()},
        {"smallest normal", limits::min()},
        {"below fixed notation", 9.999999999999999e-5},
        {"last integer a double counts exactly", 9007199254740993.0},
        {"first exponent form", 1e16},
        {"two to the sixty-fourth", 18446744073709551616.0},
        {"ten to the twentieth", 1e20},
        {"minus ten to the nineteenth", -1e19},
        {"largest", limits::max()},
        {"lowest", limits::lowest()},
        {"seventeen significant digits", 0.1 + 0.2},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(roundTrips(c.seconds)) << c.name;
}

TEST(LicenseCodec, RandomDatesAcrossTheWholeRangeReadBackAsTheSameDouble)
{
    // A fixed seed makes every run draw the same dates, so a failure can be repeated.
    std::mt19937_64 random(20240425);
    std::uniform_real_distribution<double> era(-1e10, 1e10);
    for (int i = 0; i < 3000; ++i) {
        // Any bit pattern covers every exponent, subnormals and signs alike; dates of the
        // era cover the fixed notation's digits.
        double seconds = std::bit_cast<double>(random());
        // Even-numbered cases replace the bit pattern with a date in plus or minus 1e10; odd ones
        // keep the raw bits.
        if (i % 2 == 0)
            seconds = era(random);
        // Infinities and NaNs have no JSON number form, so those bit patterns are skipped rather
        // than written.
        if (!std::isfinite(seconds))
            continue;
        // ASSERT stops at the first failure instead of reporting thousands.
        ASSERT_TRUE(roundTrips(seconds)) << "case " << i;
    }
}

TEST(LicenseCodec, DatesBeyondSixtyFourBitIntegersRead)
{
    // Earlier versions wrote every date in fixed notation, whatever its size.
    const struct {
        const char *name;
        const char *text;
        double seconds;
    } cases[] = {
        {"two to the sixty-fourth", "18446744073709551616", 18446744073709551616.0},
        {"ten to the twentieth", "100000000000000000000", 1e20},
        {"minus ten to the nineteenth", "-10000000000000000000", -1e19},
        {"three hundred and nine digits", "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368", std::numeric_limits<double>::max()},
    };
    for (const auto &c : cases) {
        QByteArray record = completeRecord;
        // Only createdAt's text changes; its digits appear once in completeRecord.
        record.replace("699999999.123456", c.text);
        // The first vault is read by the quick reader. The second starts with an escaped key and
        // goes to the full reader; record.mid(1) drops the record's own opening brace, which the
        // prefix already supplies.
        for (const QByteArray &json : {"[" + record + "]", QByteArray(R"([{"\u0078":0,)") + record.mid(1) + "]"}) {
            const auto decoded = LicenseCodec::decodeVault(json);
            ASSERT_TRUE(decoded.ok()) << c.name << ": " << decoded.error().description.toStdString();
            EXPECT_EQ(decoded.value()[0].createdAt, Timestamp(c.seconds)) << c.name;
        }
        // A lone record goes through decode, a third path that must give the same date.
        const auto single = LicenseCodec::decode(record);
        ASSERT_TRUE(single.ok()) << c.name;
        EXPECT_EQ(single.value().createdAt, Timestamp(c.seconds)) << c.name;
    }
}

// Overflow to infinity, whether from an exponent or from many digits, is refused, as are a leading
// zero, a dot without digits after it, and a leading plus. None of these is a JSON number or a
// finite double.
TEST(LicenseCodec, NumbersBeyondTheDoublesOrOutsideTheGrammarAreRefused)
{
    const struct {
        const char *name;
        const char *text;
    } cases[] = {
        {"past the largest double", "1e309"},
        {"past the largest double in many digits", "1797693134862315708145274237317043567981000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"},
        {"leading zero", "012345678901234567890"},
        {"fraction without digits", "100000000000000000000."},
        {"plus sign", "+100000000000000000000"},
    };
    for (const auto &c : cases) {
        QByteArray record = completeRecord;
        record.replace("699999999.123456", c.text);
        EXPECT_FALSE(LicenseCodec::decodeVault("[" + record + "]").ok()) << c.name;
    }
}

// Each expected text includes the key and the trailing comma, so the whole number is pinned. 1e20
// is written as "1e+20", 1.5e-7 as "1.5e-07" with a two-digit exponent, an era date in fixed
// notation, and -0.0 keeps its sign as "-0.0".
TEST(LicenseCodec, LargeAndTinyDatesAreWrittenWithAnExponent)
{
    const struct {
        const char *name;
        double seconds;
        const char *written;
    } cases[] = {
        {"ten to the twentieth", 1e20, R"("createdAt":1e+20,)"},
        {"minus ten to the nineteenth", -1e19, R"("createdAt":-1e+19,)"},
        {"tiny", 1.5e-7, R"("createdAt":1.5e-07,)"},
        {"a date of this era", 737000000.5, R"("createdAt":737000000.5,)"},
        {"negative zero", -0.0, R"("createdAt":-0.0,)"},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(LicenseCodec::encode(datedRecord(c.seconds)).contains(c.written)) << c.name;
}

TEST(LicenseCodec, VaultErrorsNameTheRecordAndTheKey)
{
    // good is the writer's own output for completeRecord, so any failure below comes from the
    // other part of each input.
    const QByteArray good = LicenseCodec::encode(LicenseCodec::decode(completeRecord).value());
    const struct {
        const char *name;
        QByteArray json;
        const char *mentions;
    } cases[] = {
        {"second record bad", "[" + good + "," + without("tags") + "]", "Record 2"},
        {"record not an object", "[" + good + ",42]", "Record 2"},
        {"not an array", good, "not a list"},
        {"not JSON", "[{\"id\":", "not valid JSON"},
        {"empty text", "", "not valid JSON"},
    };
    for (const auto &c : cases) {
        const auto decoded = LicenseCodec::decodeVault(c.json);
        ASSERT_FALSE(decoded.ok()) << c.name;
        EXPECT_TRUE(decoded.error().description.contains(QLatin1String(c.mentions)))
            << c.name << ": " << decoded.error().description.toStdString();
    }
    // A missing key in a later record must be named as well as the record.
    const auto missingTags = LicenseCodec::decodeVault("[" + good + "," + without("tags") + "]");
    EXPECT_TRUE(missingTags.error().description.contains(QLatin1String("\"tags\"")));
}

TEST(LicenseCodec, VaultKeepsOrderAndAnEmptyArrayIsAnEmptyVault)
{
    LicenseItem a = LicenseCodec::decode(completeRecord).value();
    LicenseItem b = a;
    b.id = QUuid::createUuid();
    b.appName = QStringLiteral("Second");
    // Decoding what encodeVault wrote must keep the records in order and equal field by field.
    const auto decoded = LicenseCodec::decodeVault(LicenseCodec::encodeVault({a, b}));
    ASSERT_TRUE(decoded.ok());
    ASSERT_EQ(decoded.value().size(), 2u);
    EXPECT_EQ(decoded.value()[0], a);
    EXPECT_EQ(decoded.value()[1], b);
    // An empty vault is written as exactly "[]", and "[]" decodes to an empty list rather than an
    // error.
    EXPECT_EQ(LicenseCodec::encodeVault({}), QByteArray("[]"));
    EXPECT_TRUE(LicenseCodec::decodeVault("[]").ok());
    EXPECT_TRUE(LicenseCodec::decodeVault("[]").value().empty());
}

// Reads the record alone, in a vault and into compact records: all three take it or refuse it
// alike; taken, `member` of each is `expected`; refused, the error names the key.
template <typename Value>
void expectEveryReader(const char *name, const QByteArray &record, bool ok, Value LicenseItem::*member,
                       const Value &expected, const char *key)
{
    const auto single = LicenseCodec::decode(record);
    const auto items = LicenseCodec::decodeVault("[" + record + "]");
    const auto records = LicenseCodec::decodeVaultRecords("[" + record + "]");
    // ASSERT rather than EXPECT, so value() or error() is never read from a result in the wrong
    // state.
    ASSERT_EQ(single.ok(), ok) << name;
    ASSERT_EQ(items.ok(), ok) << name;
    ASSERT_EQ(records.ok(), ok) << name;
    if (ok) {
        EXPECT_EQ(single.value().*member, expected) << name;
        EXPECT_EQ(items.value().front().*member, expected) << name;
        EXPECT_EQ(records.value().front().*member, expected) << name;
    } else {
        EXPECT_TRUE(single.error().description.contains(QStringLiteral("\"%1\"").arg(QLatin1String(key))))
            << name << ": " << single.error().description.toStdString();
        // The two vault readers must give the same message for the same bad record.
        EXPECT_EQ(records.error().description, items.error().description) << name;
        // The single record sits at position 1. The trailing space keeps "Record 1" from matching
        // "Record 10" and the like.
        EXPECT_TRUE(items.error().description.startsWith(QLatin1String("Record 1 "))) << name;
    }
}

// The complete record with `"details":` and the raw text given, just before its dates.
QByteArray withDetails(const QByteArray &raw)
{
    // ",\"createdAt\"" occurs once in completeRecord, so the details land in exactly one place,
    // between iconFilename and createdAt.
    return QByteArray(completeRecord).replace(",\"createdAt\"", ",\"details\":" + raw + ",\"createdAt\"");
}

TEST(LicenseCodec, ARecordWithoutDetailsIsWrittenAsItAlwaysWas)
{
    const QByteArray expected =
        R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","appName":"Pixel Forge","company":"Forge Co",)"
        R"("email":"me@example.com","purchaseDate":700000000.25,"renewalDate":731536000,)"
        R"("website":"https://example.com","notes":"line one\nline two","licenseKey":"ABCD-1234",)"
        R"("tags":["design","pro"],"isFavorite":true,"iconFilename":"6F9619FF-8B86-D011-B42D-00C04FC964FF.png",)"
        R"("createdAt":699999999.123456,"updatedAt":700000001})";
    const LicenseItem item = LicenseCodec::decode(completeRecord).value();
    // A record read without a "details" key has empty details, and encode then writes no "details"
    // key at all.
    EXPECT_TRUE(item.details.isEmpty());
    EXPECT_EQ(LicenseCodec::encode(item), expected);
    // encodeRecords writes the same record text inside brackets, with nothing added for the empty
    // details.
    EXPECT_EQ(LicenseCodec::encodeRecords(LicenseRecords({item})), "[" + expected + "]");
}

TEST(LicenseCodec, DetailsAreWrittenInOrderAfterTheIconAndReadBackByEveryReader)
{
    LicenseItem item = LicenseCodec::decode(completeRecord).value();
    // The details keep a duplicate name, a secret entry whose value holds a quote, a newline and
    // U+0001, a 100000-character value, and an entirely empty detail.
    item.details = {{QStringLiteral("Seats"), QStringLiteral("5"), false},
                    {QStringLiteral("Activation Code"), QStringLiteral("S3CR\"ET\n\x01"), true},
                    {QStringLiteral("Seats"), QString(100000, QChar(u'\u00e9')), false},
                    {QString(), QString(), false}};
    const QByteArray json = LicenseCodec::encode(item);
    EXPECT_TRUE(json.contains(R"(.png","details":[{"name":"Seats","value":"5","secret":false},)"
                              R"({"name":"Activation Code","value":"S3CR\"ET\n\u0001","secret":true},)"))
        << json.left(400).constData();
    EXPECT_TRUE(json.endsWith(R"({"name":"","value":"","secret":false}],"createdAt":699999999.123456,"updatedAt":700000001})"));

    const QByteArray vault = "[" + json + "]";
    const auto single = LicenseCodec::decode(json);
    const auto items = LicenseCodec::decodeVault(vault);
    const auto records = LicenseCodec::decodeVaultRecords(vault);
    ASSERT_TRUE(single.ok() && items.ok() && records.ok());
    EXPECT_EQ(single.value().details, item.details);
    EXPECT_EQ(items.value().front().details, item.details);
    EXPECT_EQ(records.value().front().details, item.details);
    // Re-encoding what decodeVaultRecords read must give back the input byte for byte.
    EXPECT_EQ(LicenseCodec::encodeRecords(records.value()), vault);
    EXPECT_EQ(LicenseCodec::encodeRecords(LicenseRecords({item})), vault);
}

TEST(LicenseCodec, MalformedDetailsAreTreatedAsEveryOtherOptionalMember)
{
    using Details = LicenseDetails;
    // seats is the value most successful cases must read: secret defaults to false when missing or
    // null.
    const LicenseDetail seats{QStringLiteral("Seats"), QStringLiteral("5"), false};
    const struct {
        const char *name;
        QByteArray raw;
        bool ok;
        Details expected; // when read
    } cases[] = {
        {"null", "null", true, {}},
        {"an empty list", "[]", true, {}},
        {"secret left out", R"([{"name":"Seats","value":"5"}])", true, {seats}},
        {"secret null", R"([{"name":"Seats","value":"5","secret":null}])", true, {seats}},
        {"unknown keys ignored, nested too", R"([{"x":{"y":[1,{"z":null}]},"name":"Seats","value":"5","secret":false}])", true, {seats}},
        {"a repeated key replaces the earlier one", R"([{"name":"Seats","value":"1","value":"5","secret":true,"secret":false}])", true, {seats}},
        {"duplicate names are both kept", R"([{"name":"Seats","value":"5"},{"name":"Seats","value":"5"}])", true, {seats, seats}},
        {"escaped texts", R"([{"name":"Se\u0061ts","value":"\u0035"}])", true, {seats}},
        {"not a list", R"("Seats: 5")", false, {}},
        {"an object instead of a list", R"({"name":"Seats","value":"5"})", false, {}},
        {"a detail that is text", R"(["Seats"])", false, {}},
        {"a detail without a name", R"([{"value":"5"}])", false, {}},
        {"a detail without a value", R"([{"name":"Seats"}])", false, {}},
        {"a name that is a number", R"([{"name":5,"value":"5"}])", false, {}},
        {"a value that is null", R"([{"name":"Seats","value":null}])", false, {}},
        {"a value that is a list", R"([{"name":"Seats","value":["5"]}])", false, {}},
        {"secret as text", R"([{"name":"Seats","value":"5","secret":"yes"}])", false, {}},
        {"secret as a number", R"([{"name":"Seats","value":"5","secret":1}])", false, {}},
    };
    // Each case goes through expectEveryReader, so all three readers must agree on acceptance,
    // value and message.
    for (const auto &c : cases)
        expectEveryReader(c.name, withDetails(c.raw), c.ok, &LicenseItem::details, c.expected, "details");
}

// The complete record with `"files":` and the raw text given, just before its dates.
QByteArray withFiles(const QByteArray &raw)
{
    return QByteArray(completeRecord).replace(",\"createdAt\"", ",\"files\":" + raw + ",\"createdAt\"");
}

// A sample file entry with an id, a name holding quotes, a size of 1048576, and key and hash
// texts.
const LicenseFile someFile{QUuid::fromString(QStringLiteral("00000001-1111-4222-8333-444455556666")),
                           QStringLiteral("Pixel \"Forge\".lic"), 1048576, QStringLiteral("a2V5"), QStringLiteral("aGFzaA==")};

TEST(LicenseCodec, FilesAreWrittenAfterTheDetailsAndReadBackByEveryReaderWhileARecordWithoutKeepsItsBytes)
{
    LicenseItem item = LicenseCodec::decode(completeRecord).value();
    EXPECT_TRUE(item.files.isEmpty());
    // A record without files writes no "files" key, so existing records keep their exact bytes.
    EXPECT_FALSE(LicenseCodec::encode(item).contains("\"files\""));
    item.details = {{QStringLiteral("Seats"), QStringLiteral("5"), false}};
    item.files = {someFile, {QUuid::fromString(QStringLiteral("00000002-1111-4222-8333-444455556666")), QStringLiteral("é.pdf"), 0,
                             QStringLiteral("k"), QStringLiteral("h")}};
    const QByteArray json = LicenseCodec::encode(item);
    // Files follow the details, each written as id, name, size, key and hash in that order, with
    // the name's quotes escaped.
    EXPECT_TRUE(json.contains(R"("secret":false}],"files":[{"id":"00000001-1111-4222-8333-444455556666",)"
                              R"("name":"Pixel \"Forge\".lic","size":1048576,"key":"a2V5","hash":"aGFzaA=="},)"))
        << json.constData();

    const QByteArray vault = "[" + json + "]";
    const auto single = LicenseCodec::decode(json);
    const auto items = LicenseCodec::decodeVault(vault);
    const auto records = LicenseCodec::decodeVaultRecords(vault);
    ASSERT_TRUE(single.ok() && items.ok() && records.ok());
    EXPECT_EQ(single.value().files, item.files);
    EXPECT_EQ(items.value().front().files, item.files);
    EXPECT_EQ(records.value().front().files, item.files);
    EXPECT_EQ(records.value().front().details, item.details);
    // Re-encoding what decodeVaultRecords read must reproduce the vault with both details and
    // files byte for byte.
    EXPECT_EQ(LicenseCodec::encodeRecords(records.value()), vault);
    EXPECT_EQ(LicenseCodec::encodeRecords(LicenseRecords({item})), vault);
}

TEST(LicenseCodec, MalformedFilesAreTreatedAsEveryOtherOptionalMember)
{
    const QByteArray valid = R"({"id":"00000001-1111-4222-8333-444455556666","name":"Pixel \"Forge\".lic","size":1048576,"key":"a2V5","hash":"aGFzaA=="})";
    // changed rewrites one spot in the valid file and wraps it in a one-element list; each
    // replaced text occurs once in valid.
    auto changed = [&valid](const char *from, const char *to) { return "[" + QByteArray(valid).replace(from, to) + "]"; };
    const struct {
        const char *name;
        QByteArray raw;
        bool ok;
        LicenseFiles expected; // when read
    } cases[] = {
        {"null", "null", true, {}},
        {"an empty list", "[]", true, {}},
        {"one file", "[" + valid + "]", true, {someFile}},
        {"unknown keys ignored", changed("{\"id\"", "{\"later\":[1,{}],\"id\""), true, {someFile}},
        {"the size as a float that is whole", changed("1048576", "1048576.0"), true, {someFile}},
        {"not a list", R"("a.lic")", false, {}},
        {"a file that is text", R"(["a.lic"])", false, {}},
        {"no identity", changed("\"id\":", "\"ident\":"), false, {}},
        {"an identity that is none", changed("00000001-1111-4222-8333-444455556666", "not-an-id"), false, {}},
        {"no name", changed("\"name\":", "\"nom\":"), false, {}},
        {"no key", changed("\"key\":", "\"clef\":"), false, {}},
        {"a key that is null", changed("\"a2V5\"", "null"), false, {}},
        {"no hash", changed("\"hash\":", "\"hache\":"), false, {}},
        {"no size", changed("\"size\":", "\"taille\":"), false, {}},
        {"a negative size", changed("1048576", "-1"), false, {}},
        {"a fractional size", changed("1048576", "1.5"), false, {}},
        {"a size as text", changed("1048576", "\"1048576\""), false, {}},
    };
    // All three readers must accept or refuse each case alike, and each refusal quotes "files".
    for (const auto &c : cases)
        expectEveryReader(c.name, withFiles(c.raw), c.ok, &LicenseItem::files, c.expected, "files");
}

} // namespace

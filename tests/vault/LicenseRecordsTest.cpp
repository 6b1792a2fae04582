/*
 * Checks that LicenseRecords, made either from values or by LicenseCodec::decodeVaultRecords,
 * gives back exactly the LicenseItem values it holds. hostileRecords builds one record per
 * hostileCases entry by changing a plain record(n), and expectExactly compares every field, with
 * text compared exactly. The tests round-trip these records through encodeVault and require the
 * records decoder to refuse exactly what decodeVault refuses, with the same message. They also
 * check that a copy is unaffected by later changes to the original, that iteration goes in order,
 * and that encodings and UTF-8 search texts taken from records match those taken from values byte
 * for byte.
 */
#include "vault/LicenseCodec.h"
#include "vault/LicenseRecords.h"

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// Field by field, texts compared exactly (no canonical equivalence).
void expectExactly(const LicenseItem &actual, const LicenseItem &expected, const std::string &where)
{
    // Labels every failure below with the case it came from.
    SCOPED_TRACE(where);
    EXPECT_EQ(actual.id, expected.id);
    EXPECT_EQ(actual.appName, expected.appName);
    EXPECT_EQ(actual.company, expected.company);
    EXPECT_EQ(actual.email, expected.email);
    // Optional dates must agree on presence first; their seconds are compared only when both are
    // set.
    EXPECT_EQ(actual.purchaseDate.has_value(), expected.purchaseDate.has_value());
    if (actual.purchaseDate && expected.purchaseDate) {
        EXPECT_EQ(actual.purchaseDate->secondsSinceReferenceDate(), expected.purchaseDate->secondsSinceReferenceDate());
    }
    EXPECT_EQ(actual.renewalDate.has_value(), expected.renewalDate.has_value());
    if (actual.renewalDate && expected.renewalDate) {
        EXPECT_EQ(actual.renewalDate->secondsSinceReferenceDate(), expected.renewalDate->secondsSinceReferenceDate());
    }
    EXPECT_EQ(actual.website, expected.website);
    EXPECT_EQ(actual.notes, expected.notes);
    EXPECT_EQ(actual.licenseKey, expected.licenseKey);
    EXPECT_EQ(actual.tags, expected.tags);
    EXPECT_EQ(actual.isFavorite, expected.isFavorite);
    EXPECT_EQ(actual.iconFilename, expected.iconFilename);
    EXPECT_EQ(actual.details, expected.details);
    EXPECT_EQ(actual.files, expected.files);
    EXPECT_EQ(actual.createdAt.secondsSinceReferenceDate(), expected.createdAt.secondsSinceReferenceDate());
    EXPECT_EQ(actual.updatedAt.secondsSinceReferenceDate(), expected.updatedAt.secondsSinceReferenceDate());
}

LicenseItem record(int n)
{
    LicenseItem item;
    // n is written as two hex digits at the end of the id, so n = 10 gives "0a" and every n from 1
    // to 255 gets its own id.
    item.id = QUuid(QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964%1}").arg(n, 2, 16, QLatin1Char('0')));
    item.appName = QStringLiteral("App %1").arg(n);
    item.company = QStringLiteral("Company");
    item.email = QStringLiteral("me@example.com");
    item.website = QStringLiteral("https://example.com");
    item.notes = QStringLiteral("notes");
    item.licenseKey = QStringLiteral("KEY-%1").arg(n);
    item.tags = {QStringLiteral("tag"), QStringLiteral("t%1").arg(n)};
    // updatedAt is 1.5 s after createdAt and both shift by n, so each record's times differ and
    // include a fraction.
    item.createdAt = Timestamp(700000000.0 + n);
    item.updatedAt = Timestamp(700000001.5 + n);
    return item;
}

// A case is a label and a plain function that edits one field or a few.
struct HostileCase {
    const char *name;
    void (*change)(LicenseItem &);
};

// The order matters: hostileRecords keeps it, and tests index this table by the record's position.
const HostileCase hostileCases[] = {
    {"quotes and backslashes", [](LicenseItem &i) { i.appName = QStringLiteral("\"quoted\" \\back\\slash\\\""); }},
    {"control characters", [](LicenseItem &i) { i.notes = QStringLiteral("a\nb\rc\td\be\ff\x01g\x1f"); }},
    {"a NUL inside", [](LicenseItem &i) { i.licenseKey = QString(QChar(0)) + QStringLiteral("after\u0000"); i.licenseKey.append(QChar(0)); }},
    {"surrogate pairs and other planes", [](LicenseItem &i) { i.company = QStringLiteral("\U0001F511 key \U00010348 é 中文"); }},
    {"a long text", [](LicenseItem &i) { i.notes = QString(70000, QChar(u'ü')) + QStringLiteral("\\\""); }},
    {"every text empty", [](LicenseItem &i) {
         i.appName.clear(); i.company.clear(); i.email.clear(); i.website.clear(); i.notes.clear();
         i.licenseKey.clear(); i.tags.clear(); }},
    {"every optional present", [](LicenseItem &i) {
         // Negative zero and a very large value test number writing at its edges.
         i.purchaseDate = Timestamp(-0.0); i.renewalDate = Timestamp(1e20); i.iconFilename = QStringLiteral("a\"b.png");
         i.isFavorite = true; }},
    {"an empty icon name and empty tags", [](LicenseItem &i) {
         // Null strings inside the tags must stay as they are, next to a tag that is a single
         // quote.
         i.iconFilename = QString(); i.tags = {QString(), QStringLiteral("\""), QString()}; }},
    {"details, one secret, with hostile texts", [](LicenseItem &i) {
         i.details = {{QStringLiteral("Licensed To"), QStringLiteral("ÄDA \"Lovelace\"\n"), false},
                      {QStringLiteral("Activation Code"), QStringLiteral("HIDDEN\x01"), true},
                      {QString(), QString(70000, QChar(u'ü')), false}}; }},
    // Kept in the tags' list after the tags, in an order of their own; no escape, so read in place.
    {"an icon, tags, details and files together", [](LicenseItem &i) {
         i.iconFilename = QStringLiteral("icön.png"); i.tags = {QStringLiteral("a"), QStringLiteral("b")};
         i.details = {{QStringLiteral("Seat"), QStringLiteral("2 of 5"), false}};
         i.files = {{QUuid(QStringLiteral("{0b5e8b2c-3a41-4d0e-9c7a-5f1e2d3c4b5a}")), QStringLiteral("invoice.pdf"), 1234,
                     QStringLiteral("a2V5"), QStringLiteral("aGFzaA==")},
                    {QUuid(QStringLiteral("{1c6f9c3d-4b52-4e1f-8d8b-6a2f3e4d5c6b}")), QStringLiteral("a 2.txt"), 0,
                     QStringLiteral("a2V5Mg=="), QStringLiteral("aGFzaDI=")}}; }},
};

std::vector<LicenseItem> hostileRecords()
{
    std::vector<LicenseItem> items;
    int n = 0;
    for (const HostileCase &c : hostileCases) {
        // Pre-increment gives ids 1 to 10, one per case.
        LicenseItem item = record(++n);
        c.change(item);
        items.push_back(item);
    }
    return items;
}

} // namespace

TEST(LicenseRecords, HostileTextsComeBackExactlyFromTheVaultAndFromValues)
{
    const std::vector<LicenseItem> items = hostileRecords();
    // The same values go two ways, through the encoder and decoder and straight into a
    // LicenseRecords, and both results must equal the input.
    const auto decoded = LicenseCodec::decodeVaultRecords(LicenseCodec::encodeVault(items));
    ASSERT_TRUE(decoded.ok()) << decoded.error().description.toStdString();
    const LicenseRecords made(items);
    // Asserted before the loop so indexing cannot run past either result.
    ASSERT_EQ(decoded.value().size(), items.size());
    ASSERT_EQ(made.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        expectExactly(decoded.value()[i], items[i], std::string("decoded: ") + hostileCases[i].name);
        expectExactly(made[i], items[i], std::string("made: ") + hostileCases[i].name);
    }
}

TEST(LicenseRecords, ALoneSurrogateIsKeptAsTheEncoderWritesIt)
{
    LicenseItem item = record(1);
    // A lone high surrogate. Whatever the encoder and decoder make of it, records made from values
    // must give the same text.
    item.appName = QStringLiteral("a") + QChar(char16_t(0xD800)) + QStringLiteral("b");
    const auto written = LicenseCodec::decodeVault(LicenseCodec::encodeVault({item}));
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(LicenseRecords({item})[0].appName, written.value()[0].appName);
}

TEST(LicenseRecords, RefusesExactlyWhatTheDecoderRefusesWithTheSameMessage)
{
    // A valid two-record vault whose bytes are edited in place, so each case differs from a good
    // input by one fault.
    const QByteArray good = LicenseCodec::encodeVault({record(1), record(2)});
    const struct {
        const char *name;
        QByteArray json;
    } cases[] = {
        {"not JSON", "[{"},
        {"not a list", "{}"},
        {"a record that is not an object", "[1]"},
        {"the second record lacks its name", QByteArray(good).replace("\"appName\":\"App 2\",", "")},
        {"a tag that is a number", QByteArray(good).replace("[\"tag\",\"t1\"]", "[\"tag\",1]")},
        {"an invalid identity", QByteArray(good).replace("6F9619FF", "6F9619FG")},
        {"text after the list", good + "x"},
        {"a lone surrogate escape", QByteArray(good).replace("App 1", "App \\ud800")},
    };
    // Both decoders must refuse each input, and their error descriptions must match.
    for (const auto &c : cases) {
        const auto items = LicenseCodec::decodeVault(c.json);
        const auto records = LicenseCodec::decodeVaultRecords(c.json);
        ASSERT_FALSE(items.ok()) << c.name;
        ASSERT_FALSE(records.ok()) << c.name;
        EXPECT_EQ(records.error().description, items.error().description) << c.name;
    }
    // Forms only the full parser reads come back the same too.
    const QByteArray escapedKey = QByteArray(good).replace("{\"id\"", R"({"\u0078":0,"id")");
    const auto records = LicenseCodec::decodeVaultRecords(escapedKey);
    ASSERT_TRUE(records.ok());
    expectExactly(records.value()[1], record(2), "escaped key");
}

TEST(LicenseRecords, ACopyKeepsItsRecordsWhileTheOriginalChanges)
{
    const auto decoded = LicenseCodec::decodeVaultRecords(LicenseCodec::encodeVault({record(1), record(2), record(3)}));
    ASSERT_TRUE(decoded.ok());
    LicenseRecords records = decoded.value();
    const LicenseRecords snapshot = records;

    LicenseItem changed = record(2);
    changed.appName = QStringLiteral("Changed");
    changed.isFavorite = true;
    // After these four steps the list is record 9, the changed record 2, record 3 and record 4.
    records.replace(1, changed);
    records.erase(0);
    records.insert(0, record(9));
    records.push_back(record(4));

    ASSERT_EQ(snapshot.size(), 3u);
    for (int i = 0; i < 3; ++i)
        expectExactly(snapshot[std::size_t(i)], record(i + 1), "snapshot");
    ASSERT_EQ(records.size(), 4u);
    expectExactly(records[0], record(9), "inserted");
    expectExactly(records[1], changed, "replaced");
    expectExactly(records[2], record(3), "kept");
    expectExactly(records[3], record(4), "appended");
    // find returns the index of an id. Record 1 was erased, so it is not found.
    EXPECT_EQ(records.find(record(3).id), std::optional<std::size_t>(2));
    EXPECT_EQ(records.find(record(1).id), std::nullopt);
    EXPECT_EQ(records.appName(1), "Changed");
}

TEST(LicenseRecords, IteratesAsValuesInOrder)
{
    LicenseRecords records;
    EXPECT_TRUE(records.empty());
    // append takes a whole list and push_back takes one record, both at the end.
    records.append({record(1), record(2)});
    records.push_back(record(3));
    int n = 0;
    for (const LicenseItem &item : records)
        expectExactly(item, record(++n), "iterated");
    EXPECT_EQ(n, 3);
    EXPECT_EQ(records.values().size(), 3u);
    records.clear();
    EXPECT_TRUE(records.empty());
}

TEST(LicenseRecords, AreWrittenByteForByteAsTheirValuesAre)
{
    std::vector<LicenseItem> items = hostileRecords();
    LicenseItem lone = record(30);
    // A lone low surrogate joins the hostile set, so byte-equal output must hold even for text the
    // encoder cannot write as a valid pair.
    lone.notes = QStringLiteral("x") + QChar(char16_t(0xDC00));
    items.push_back(lone);
    const QByteArray expected = LicenseCodec::encodeVault(items);
    QByteArray expectedInString("prefix");
    // The "in string" form is appended after the existing bytes, which is why both sides start
    // from the same prefix.
    LicenseCodec::appendVaultInString(expectedInString, items);

    const auto decoded = LicenseCodec::decodeVaultRecords(expected);
    ASSERT_TRUE(decoded.ok());
    const struct {
        const char *name;
        LicenseRecords records;
    } cases[] = {{"read from the vault", decoded.value()}, {"made from values", LicenseRecords(items)}};
    // Records decoded from the vault and records made from values must both encode to the same
    // bytes as the values.
    for (const auto &c : cases) {
        EXPECT_EQ(LicenseCodec::encodeRecords(c.records), expected) << c.name;
        QByteArray inString("prefix");
        LicenseCodec::appendRecordsInString(inString, c.records);
        EXPECT_EQ(inString, expectedInString) << c.name;
    }
}

TEST(LicenseRecords, SearchTextsInUtf8AreTheRecordsSearchTexts)
{
    std::vector<LicenseItem> items = hostileRecords();
    LicenseItem mixed = record(40);
    // Capitals, ß, Greek capitals and a dotted capital I, so any case mapping in the search text
    // must agree between the two paths.
    mixed.appName = QStringLiteral("ÄPFEL Straße ΣΟΦΙΑ");
    mixed.tags = {QStringLiteral("MiXeD"), QStringLiteral("İstanbul")};
    items.push_back(mixed);
    const LicenseRecords records(items);
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(records.view(i).searchableUtf8(), items[i].searchableText().toUtf8()) << i;
}

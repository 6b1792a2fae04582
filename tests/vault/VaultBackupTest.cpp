/*
 * Tests that VaultBackup seals vault contents under a passphrase and opens them back unchanged,
 * and that open refuses altered, cut, foreign, newer or overly costly files with one exact
 * user-facing message each. Files are built through sealed or sealedDocument with the cheapest key
 * cost. They are then changed byte by byte against a fixed layout: a 61-byte header of magic,
 * version, two little-endian cost limits, salt and stream header, followed by chunks each 17 bytes
 * longer than the document bytes they hold. expectRefused drives the table tests, checking both
 * the failure text and the wrongPassphrase flag.
 */
#include "vault/VaultBackup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

using namespace vantorel;

namespace {

using VaultBackup::Contents;

// Expected failure texts, compared verbatim with the description open returns, so any change of
// wording here must match the library's.
const QString wrongPassphrase = QStringLiteral("The passphrase is wrong, or the backup file was changed.");
const QString damaged = QStringLiteral("The backup file is incomplete or damaged.");
const QString notABackup = QStringLiteral("This file is not a Vantorel backup.");
const QString newerVersion = QStringLiteral("This backup was made by a newer version of Vantorel.");
// Refused before any key is derived: the cost a header claims, as the message names it.
QString tooCostly(const char *claimed)
{
    // The claimed cost is filled in where %1 stands, e.g. "passes 7, memory 8 KiB" for 7 passes
    // over 8192 bytes.
    return QStringLiteral("This backup asks more of the computer than any Vantorel backup does (%1; at most 6 and "
                          "512 MiB are allowed), so its key is not derived: it was not made by Vantorel, or was "
                          "changed.")
        .arg(QLatin1String(claimed));
}

const QByteArray passphrase = QByteArrayLiteral("copper lantern, seven rivers");
// The minimum cost keeps key derivation quick; it is stored as 1 pass and 8192 bytes of memory,
// which the flip offsets and expected texts below depend on.
const VaultBackup::KeyCost cheap = VaultBackup::KeyCost::minimum();

// The file layout the format promises; older backups must keep opening.
constexpr qsizetype headerBytes = 61;
// The header holds 4 magic bytes, a version byte at 4, 8-byte pass and memory limits at 5 and 13,
// a 16-byte salt at 21 and a 24-byte stream header at 37. Each chunk carries up to 65536 document
// bytes and grows by 17 when sealed.
constexpr qsizetype fullChunk = 64 * 1024 + 17;

// Builds a minimal record whose id embeds n as eight zero-padded hex digits, e.g. n = 10 gives
// {0000000a-1111-...}, with timestamps offset by n so records differ.
LicenseItem record(int n, const QString &name)
{
    LicenseItem item;
    item.id = QUuid(QStringLiteral("{%1-1111-4222-8333-444455556666}").arg(n, 8, 16, QLatin1Char('0')));
    item.appName = name;
    item.createdAt = Timestamp(700000000.0 + n);
    item.updatedAt = Timestamp(700000100.25 + n);
    return item;
}

// A seal failure is recorded with its description; the empty array returned then fails in open as
// damaged, so the calling test fails instead of crashing.
QByteArray sealed(const Contents &contents, const VaultBackup::KeyCost &cost = cheap)
{
    auto file = VaultBackup::seal(contents, passphrase, cost);
    EXPECT_TRUE(file.ok()) << (file.ok() ? "" : file.error().description.toStdString());
    return file.ok() ? file.value() : QByteArray();
}

// Seals raw document bytes instead of Contents, so tests can hand open JSON that seal would never
// write.
QByteArray sealedDocument(const QByteArray &document)
{
    auto file = VaultBackup::sealDocument(document, passphrase, cheap);
    EXPECT_TRUE(file.ok());
    return file.ok() ? file.value() : QByteArray();
}

template <typename T, typename E>
QString failureOf(const Result<T, E> &result)
{
    return result.ok() ? QStringLiteral("(no failure)") : result.error().description;
}

void expectSame(const Contents &actual, const Contents &expected)
{
    // The counts are asserted first so the loop never indexes past the shorter list; records use
    // their own operator==, icons and files are compared as whole maps.
    ASSERT_EQ(actual.items.size(), expected.items.size());
    for (size_t i = 0; i < actual.items.size(); ++i)
        EXPECT_TRUE(actual.items[i] == expected.items[i]) << "record " << i;
    EXPECT_TRUE(actual.icons == expected.icons);
    EXPECT_TRUE(actual.files == expected.files);
    EXPECT_EQ(actual.createdAt, expected.createdAt);
}

QByteArray bytesFrom(int count, int step)
{
    // Byte i is i*step mod 256: step 1 over 256 bytes gives each value once, and an odd step such
    // as 7 or 13 also cycles through all 256 values.
    QByteArray bytes(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        bytes[i] = char((i * step) & 0xff);
    return bytes;
}

// Over 240 KB of records: four chunks and a short last one.
const Contents &severalChunks()
{
    // Built once and kept static: 300 records with notes of 480 to 600 characters each, plus a
    // 20000-byte icon, so the document spans several 64 KiB chunks.
    static const Contents contents = [] {
        Contents c;
        c.createdAt = Timestamp(760000000.5);
        for (int i = 0; i < 300; ++i) {
            LicenseItem item = record(i, QStringLiteral("App %1").arg(i));
            item.notes = QStringLiteral("Note %1, ").arg(i).repeated(60);
            item.tags = {QStringLiteral("tag%1").arg(i % 7)};
            c.items.push_back(item);
        }
        c.icons[QStringLiteral("00000001-1111-4222-8333-444455556666.png")] = bytesFrom(20000, 7);
        return c;
    }();
    return contents;
}

const QByteArray &severalChunksFile()
{
    // Sealed once per run and shared, so the large contents are not derived and encrypted again by
    // each test that uses them.
    static const QByteArray file = sealed(severalChunks());
    return file;
}

// Writes value least significant byte first over eight bytes, matching the header's limit fields;
// e.g. 1024 becomes 00 04 00 00 00 00 00 00.
QByteArray withLittleEndian(QByteArray file, qsizetype offset, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        file[offset + i] = char((value >> (8 * i)) & 0xff);
    return file;
}

TEST(VaultBackup, RoundTripsTrickyRecordsAndIcons)
{
    Contents contents;
    contents.createdAt = Timestamp(757000000.123456);

    // Quotes, backslashes, control characters, emoji, non-Latin text and an empty tag exercise
    // string escaping inside the document.
    LicenseItem quoted = record(1, QStringLiteral("Say \"hi\" \\ to C:\\Tools\\"));
    quoted.company = QStringLiteral("Ünïcödé GmbH — straße");
    quoted.notes = QStringLiteral("line one\nline two\r\n\ttabbed \u0001 control");
    quoted.licenseKey = QStringLiteral("KEY-\"1234\"-\u00e9");
    quoted.tags = {QStringLiteral("😀 emoji"), QString(), QStringLiteral("日本語")};
    quoted.isFavorite = true;
    quoted.purchaseDate = Timestamp(700000000.123456);
    quoted.iconFilename = QStringLiteral("00000001-1111-4222-8333-444455556666.png");
    // A negative, fractional creation time must come back exactly, since records are compared with
    // ==.
    quoted.createdAt = Timestamp(-12345.5);
    quoted.details = {{QStringLiteral("Licensed To"), QStringLiteral("Ünï \"Co\"\n"), false},
                      {QStringLiteral("Activation Code"), QStringLiteral("SECRET-\u0001"), true}};

    // Optional fields left unset here must come back absent rather than as empty values.
    LicenseItem empty = record(2, QString());

    LicenseItem renewalOnly = record(3, QStringLiteral("Renewal only"));
    renewalOnly.renewalDate = Timestamp(800000000);
    renewalOnly.website = QStringLiteral("https://example.com/?a=1&b=\"2\"");
    renewalOnly.email = QStringLiteral("ünï@example.com");

    contents.items = {quoted, empty, renewalOnly};
    // 256 and 5 bytes: both kinds of base64 padding, and every byte value.
    contents.icons[QStringLiteral("00000001-1111-4222-8333-444455556666.png")] = bytesFrom(256, 1);
    contents.icons[QStringLiteral("naïve \"quoted\" name.jpg")] = QByteArray("\0\xff\x80\n\"", 5);
    // files is set after quoted was copied into items, so the front record is replaced below to
    // carry it; its id names the entry stored in contents.files.
    quoted.files = {{QUuid::fromString(QStringLiteral("00000009-1111-4222-8333-444455556666")), QStringLiteral("app.lic"), 3,
                     QStringLiteral("a2V5"), QStringLiteral("aGFzaA==")}};
    contents.items.front() = quoted;
    contents.files[QStringLiteral("00000009-1111-4222-8333-444455556666")] = bytesFrom(300, 3);

    const auto opened = VaultBackup::open(sealed(contents), passphrase);
    ASSERT_TRUE(opened.ok()) << failureOf(opened).toStdString();
    expectSame(opened.value(), contents);
    // Asserted before items[1] and items[0] are read.
    ASSERT_EQ(opened.value().items.size(), 3u);
    EXPECT_FALSE(opened.value().items[1].purchaseDate.has_value());
    EXPECT_FALSE(opened.value().items[1].iconFilename.has_value());
    EXPECT_TRUE(opened.value().items[0].isFavorite);
}

TEST(VaultBackup, RoundTripsAnEmptyVault)
{
    Contents contents;
    contents.createdAt = Timestamp(1.5);
    const auto opened = VaultBackup::open(sealed(contents), passphrase);
    ASSERT_TRUE(opened.ok()) << failureOf(opened).toStdString();
    expectSame(opened.value(), contents);
}

TEST(VaultBackup, RoundTripsAVaultOfSeveralChunks)
{
    const QByteArray &file = severalChunksFile();
    // More than the header plus three full chunks, so the chunk offsets used by the alteration
    // tables fall inside this file.
    EXPECT_GT(file.size(), headerBytes + 3 * fullChunk);
    const auto opened = VaultBackup::open(file, passphrase);
    ASSERT_TRUE(opened.ok()) << failureOf(opened).toStdString();
    expectSame(opened.value(), severalChunks());
}

// A document of exactly `size` bytes whose one icon fills it, so a chunk lost, repeated or
// cut at a boundary shows in the icon's bytes.
QByteArray documentOfSize(qsizetype size, QByteArray &icon)
{
    const QByteArray head = R"("format":1,"createdAt":5,"records":[],"icons":{"a.png":")";
    const QByteArray tail = "\"}}";
    // room is what the icon's base64 and the leading spaces must fill; with 56 head and 3 tail
    // bytes, size 65535 gives room 65475, base64Size 65472, a 49104-byte icon and 3 spaces after
    // the brace.
    const qsizetype room = size - 1 - head.size() - tail.size();
    // A multiple of 4 characters holding 3 bytes each keeps the base64 free of '=' padding, so its
    // length is exactly base64Size.
    const qsizetype base64Size = room / 4 * 4;
    icon = bytesFrom(int(base64Size / 4 * 3), 13);
    QByteArray document = '{' + QByteArray(room - base64Size, ' ') + head + icon.toBase64() + tail;
    EXPECT_EQ(document.size(), size);
    return document;
}

TEST(VaultBackup, OpensDocumentsEndingAtAndAroundChunkBoundaries)
{
    for (qsizetype size : {qsizetype(200), qsizetype(65535), qsizetype(65536), qsizetype(65537), qsizetype(131072)}) {
        SCOPED_TRACE(size);
        QByteArray icon;
        const QByteArray file = sealedDocument(documentOfSize(size, icon));
        // Sizes round up to whole chunks of 65536: 65536 seals as one chunk and 65537 as two, each
        // adding 17 bytes.
        const qsizetype chunks = (size + 65535) / 65536;
        EXPECT_EQ(file.size(), headerBytes + size + 17 * chunks);
        const auto opened = VaultBackup::open(file, passphrase);
        ASSERT_TRUE(opened.ok()) << failureOf(opened).toStdString();
        // The icon is compared byte for byte, so a chunk lost, repeated or misplaced at a boundary
        // would show here.
        EXPECT_TRUE(opened.value().icons.at(QStringLiteral("a.png")) == icon);
        EXPECT_EQ(opened.value().createdAt, Timestamp(5));
    }
}

TEST(VaultBackup, StoresItsHeaderAndOpensWithTheStoredKeyCost)
{
    // open() takes no cost: it can only succeed by reading the one stored.
    const VaultBackup::KeyCost cost{2, 16384};
    // Two passes over 16384 bytes appear at offsets 5 and 13 as little-endian 2 and 0x4000.
    const QByteArray file = sealed(severalChunks(), cost);
    ASSERT_GT(file.size(), headerBytes);
    EXPECT_EQ(file.left(5), QByteArray("VTBK\x01"));
    EXPECT_EQ(file.mid(5, 8), QByteArray("\x02\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(file.mid(13, 8), QByteArray("\0\x40\0\0\0\0\0\0", 8));
    const auto opened = VaultBackup::open(file, passphrase);
    ASSERT_TRUE(opened.ok()) << failureOf(opened).toStdString();
    expectSame(opened.value(), severalChunks());

    // The alteration tables below rely on the cheapest cost's bytes.
    EXPECT_EQ(severalChunksFile().mid(5, 16), QByteArray("\x01\0\0\0\0\0\0\0\0\x20\0\0\0\0\0\0", 16));
}

TEST(VaultBackup, TwoSealsOfTheSameContentsDiffer)
{
    Contents contents;
    contents.items = {record(1, QStringLiteral("Same"))};
    const QByteArray first = sealed(contents);
    const QByteArray second = sealed(contents);
    ASSERT_EQ(first.size(), second.size());
    // The first 21 bytes are magic, version and the two limits, equal for equal costs; salt and
    // stream header must be fresh each time, and so must the sealed body.
    EXPECT_TRUE(first.left(21) == second.left(21));
    EXPECT_TRUE(first.mid(21, 16) != second.mid(21, 16)) << "salt";
    EXPECT_TRUE(first.mid(37, 24) != second.mid(37, 24)) << "stream header";
    EXPECT_TRUE(first.mid(61) != second.mid(61));
    EXPECT_TRUE(VaultBackup::open(first, passphrase).ok());
    EXPECT_TRUE(VaultBackup::open(second, passphrase).ok());
}

TEST(VaultBackup, RefusesAWrongPassphrase)
{
    Contents contents;
    contents.items = {record(1, QStringLiteral("Locked"))};
    const QByteArray file = sealed(contents);
    // Empty, one byte short, one byte extra and a case change must each fail with the
    // wrong-passphrase text and flag.
    const QByteArray attempts[] = {QByteArray(), passphrase.chopped(1), passphrase + ' ', passphrase.toUpper()};
    for (const QByteArray &attempt : attempts) {
        const auto opened = VaultBackup::open(file, attempt);
        EXPECT_EQ(failureOf(opened), wrongPassphrase) << "attempt of " << attempt.size() << " bytes";
        EXPECT_TRUE(!opened.ok() && opened.error().wrongPassphrase) << "told apart from a damaged file without its text";
    }
    EXPECT_TRUE(VaultBackup::open(file, passphrase).ok());
}

// One row of a refusal table: a label for the trace, a function producing the altered file, and
// the exact failure text open must give.
struct Alteration {
    const char *name;
    std::function<QByteArray(QByteArray)> alter;
    QString expected;
};

void expectRefused(const QByteArray &original, const std::vector<Alteration> &alterations)
{
    // The untouched file must open, so each refusal below is due to its alteration alone.
    ASSERT_TRUE(VaultBackup::open(original, passphrase).ok());
    for (const Alteration &alteration : alterations) {
        SCOPED_TRACE(alteration.name);
        const auto opened = VaultBackup::open(alteration.alter(original), passphrase);
        EXPECT_EQ(failureOf(opened), alteration.expected);
        // The flag must be set exactly when the expected text is the wrong-passphrase one, so a
        // caller can tell the cases apart without matching text.
        EXPECT_EQ(!opened.ok() && opened.error().wrongPassphrase, alteration.expected == wrongPassphrase);
    }
}

std::function<QByteArray(QByteArray)> flip(qsizetype offset, char mask)
{
    return [=](QByteArray file) {
        // A negative offset counts from the end, e.g. -1 is the last byte.
        file[offset < 0 ? file.size() + offset : offset] ^= mask;
        return file;
    };
}

std::function<QByteArray(QByteArray)> cutTo(qsizetype size)
{
    // A negative size drops that many bytes from the end.
    return [=](QByteArray file) { return file.left(size < 0 ? file.size() + size : size); };
}

std::function<QByteArray(QByteArray)> storeLimit(qsizetype offset, std::uint64_t value)
{
    return [=](QByteArray file) { return withLittleEndian(file, offset, value); };
}

TEST(VaultBackup, RefusesAChangedByteWithWhatItMeans)
{
    // Changes to costs, salt, stream header or the first chunk surface as a wrong passphrase,
    // while changes from the second chunk on read as damage. Flipping the top bit of byte 12 makes
    // the passes 1 + 2^63 = 9223372036854775809; of byte 20, memory 8192 + 2^63 bytes, shown as
    // 2^53 + 8 = 9007199254741000 KiB.
    expectRefused(severalChunksFile(),
                  {
                      {"magic", flip(0, 0x01), notABackup},
                      {"version to 0", flip(4, 0x01), damaged},
                      {"version to 3", flip(4, 0x02), newerVersion},
                      {"operations limit 1 to 3", flip(5, 0x02), wrongPassphrase},
                      {"operations limit, high byte", flip(12, char(0x80)), tooCostly("passes 9223372036854775809, memory 8 KiB")},
                      // 8193 bytes derive the same key as 8192: only the additional data catches it.
                      {"memory limit 8192 to 8193", flip(13, 0x01), wrongPassphrase},
                      {"memory limit, high byte", flip(20, char(0x80)), tooCostly("passes 1, memory 9007199254741000 KiB")},
                      {"salt, first byte", flip(21, 0x01), wrongPassphrase},
                      {"salt, last byte", flip(36, char(0x80)), wrongPassphrase},
                      {"stream header, first byte", flip(37, 0x01), wrongPassphrase},
                      {"stream header, last byte", flip(60, 0x01), wrongPassphrase},
                      {"first chunk, first byte", flip(headerBytes, 0x01), wrongPassphrase},
                      {"first chunk, its tag", flip(headerBytes + fullChunk - 1, 0x01), wrongPassphrase},
                      {"second chunk, first byte", flip(headerBytes + fullChunk, 0x01), damaged},
                      {"middle", flip(headerBytes + 2 * fullChunk + 999, 0x40), damaged},
                      {"last byte", flip(-1, 0x01), damaged},
                  });
}

TEST(VaultBackup, RefusesACutOrExtendedFileAsIncomplete)
{
    // Every cut, from nothing to one byte short, and any trailing bytes are reported as damage,
    // never as a wrong passphrase, including cuts exactly at chunk ends.
    expectRefused(severalChunksFile(),
                  {
                      {"empty", cutTo(0), damaged},
                      {"part of the magic", cutTo(3), damaged},
                      {"magic and version", cutTo(5), damaged},
                      {"one byte short of the header", cutTo(headerBytes - 1), damaged},
                      {"header only", cutTo(headerBytes), damaged},
                      {"shorter than a chunk's tag", cutTo(headerBytes + 16), damaged},
                      {"after the first chunk", cutTo(headerBytes + fullChunk), damaged},
                      {"after the third chunk", cutTo(headerBytes + 3 * fullChunk), damaged},
                      {"inside the second chunk", cutTo(headerBytes + fullChunk + 1000), damaged},
                      {"last byte dropped", cutTo(-1), damaged},
                      {"a byte appended", [](QByteArray file) { return file + '\0'; }, damaged},
                      {"its last 100 bytes repeated", [](QByteArray file) { return file + file.right(100); }, damaged},
                  });
}

// Where a chunk ends, the document read so far can be whole: only the final tag tells
// whether the stream was all there.
TEST(VaultBackup, RefusesAStreamCutOrExtendedAtAChunkEnd)
{
    QByteArray icon;
    // 65536 bytes fill exactly one chunk; with 1000 spaces appended a second chunk is needed, and
    // cutting after the first leaves a complete JSON document that must still be refused.
    const QByteArray whole = documentOfSize(65536, icon);
    expectRefused(sealedDocument(whole + QByteArray(1000, ' ')),
                  {{"cut after the first chunk", cutTo(headerBytes + fullChunk), damaged}});
    // Sealed alone the document is one chunk, so a byte after it must be refused.
    expectRefused(sealedDocument(whole),
                  {{"a byte after the final chunk", [](QByteArray file) { return file + 'x'; }, damaged}});
}

TEST(VaultBackup, RefusesOtherFilesNewerVersionsAndExcessiveKeyCosts)
{
    // Expected texts show memory in MiB when it is a whole number of them, else in KiB rounded
    // down, e.g. 2^64 - 1 bytes gives 18014398509481983 KiB; 0 passes and 1 KiB fall below the
    // minimum and read as damage instead.
    constexpr std::uint64_t gibibyte = 1ULL << 30;
    // Ignores the sealed file and returns other, for inputs that are not backups at all.
    const auto replacedBy = [](const QByteArray &other) { return [=](QByteArray) { return other; }; };
    const auto version = [](char value) {
        return [=](QByteArray file) {
            // Only the version byte at offset 4 is replaced; the rest of the file stays valid.
            file[4] = value;
            return file;
        };
    };
    // The version is judged before the length: a five-byte file with version 2 is reported as
    // newer, while "V\n", whose first byte matches, is not a backup.
    expectRefused(severalChunksFile(),
                  {
                      {"another magic", [](QByteArray file) { return file.replace(0, 4, "VTBX"); }, notABackup},
                      {"a CSV export", replacedBy("appName,company,email\nPixel Forge,Forge Co,me@example.com\n"), notABackup},
                      {"a PNG picture", replacedBy(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)), notABackup},
                      {"two bytes, the first right", replacedBy("V\n"), notABackup},
                      {"version 2", version(2), newerVersion},
                      {"version 255", version(char(0xff)), newerVersion},
                      {"version 2, cut short", replacedBy("VTBK\x02"), newerVersion},
                      {"operations limit 0", storeLimit(5, 0), damaged},
                      {"operations limit 7", storeLimit(5, 7), tooCostly("passes 7, memory 8 KiB")},
                      {"operations limit 16", storeLimit(5, 16), tooCostly("passes 16, memory 8 KiB")},
                      {"operations limit at most", storeLimit(5, ~0ULL), tooCostly("passes 18446744073709551615, memory 8 KiB")},
                      {"memory limit 1 KiB", storeLimit(13, 1024), damaged},
                      {"memory limit just over 512 MiB", storeLimit(13, gibibyte / 2 + 1024), tooCostly("passes 1, memory 524289 KiB")},
                      {"memory limit 1 GiB", storeLimit(13, gibibyte), tooCostly("passes 1, memory 1024 MiB")},
                      {"memory limit at most", storeLimit(13, ~0ULL), tooCostly("passes 1, memory 18014398509481983 KiB")},
                      {"16 passes over 1 GiB", [](QByteArray file) { return storeLimit(13, gibibyte)(storeLimit(5, 16)(file)); },
                       tooCostly("passes 16, memory 1024 MiB")},
                      // At the bound the key is derived, and the changed limit is then caught.
                      {"operations limit 6", storeLimit(5, 6), wrongPassphrase},
                  });
}

TEST(VaultBackup, RefusesDocumentsItWouldNeverWrite)
{
    const auto document = [](const char *members) { return QByteArray("{") + members + '}'; };
    // The smallest document open accepts, with files absent; it is checked first so each failure
    // below is due to its change.
    const auto valid = document(R"("format":1,"createdAt":0,"records":[],"icons":{})");
    ASSERT_TRUE(VaultBackup::open(sealedDocument(valid), passphrase).ok());

    // The cases require exact member types, no repeated keys, format 1 only (2 reads as a newer
    // version), icon names that are single plain names checked after JSON unescaping, valid
    // base64, and file keys without lower-case hex digits.
    const struct {
        const char *name;
        QByteArray document;
        QString expected;
    } cases[] = {
        {"cut short", valid.chopped(1), damaged},
        {"not an object", "[]", damaged},
        {"text after it", valid + " x", damaged},
        {"no records", document(R"("format":1,"createdAt":0,"icons":{})"), damaged},
        {"no icons", document(R"("format":1,"createdAt":0,"records":[])"), damaged},
        {"no format", document(R"("createdAt":0,"records":[],"icons":{})"), damaged},
        {"records twice", document(R"("format":1,"createdAt":0,"records":[],"records":[],"icons":{})"), damaged},
        {"records not a list", document(R"("format":1,"createdAt":0,"records":{},"icons":{})"), damaged},
        {"a record without its fields",
         document(R"("format":1,"createdAt":0,"records":[{"id":"00000001-1111-4222-8333-444455556666"}],"icons":{})"),
         damaged},
        {"format 0", document(R"("format":0,"createdAt":0,"records":[],"icons":{})"), damaged},
        {"format as text", document(R"("format":"1","createdAt":0,"records":[],"icons":{})"), damaged},
        {"format 2", document(R"("format":2,"createdAt":0,"records":[],"icons":{})"), newerVersion},
        {"createdAt as text", document(R"("format":1,"createdAt":"now","records":[],"icons":{})"), damaged},
        {"icon in a parent folder", document(R"("format":1,"createdAt":0,"records":[],"icons":{"../x":""})"), damaged},
        {"icon in a subfolder", document(R"("format":1,"createdAt":0,"records":[],"icons":{"a/b":""})"), damaged},
        {"icon named .", document(R"("format":1,"createdAt":0,"records":[],"icons":{".":""})"), damaged},
        {"icon named ..", document(R"("format":1,"createdAt":0,"records":[],"icons":{"..":""})"), damaged},
        {"icon without a name", document(R"("format":1,"createdAt":0,"records":[],"icons":{"":""})"), damaged},
        {"icon name with NUL", document(R"("format":1,"createdAt":0,"records":[],"icons":{"a\u0000b":""})"), damaged},
        {"icon name escaping a slash", document(R"("format":1,"createdAt":0,"records":[],"icons":{"..\/x":""})"), damaged},
        {"icon twice", document(R"("format":1,"createdAt":0,"records":[],"icons":{"a.png":"","a.png":""})"), damaged},
        {"icon not base64", document(R"("format":1,"createdAt":0,"records":[],"icons":{"a.png":"@@@@"})"), damaged},
        {"icon not text", document(R"("format":1,"createdAt":0,"records":[],"icons":{"a.png":7})"), damaged},
        {"files not an object", document(R"("format":1,"createdAt":0,"records":[],"icons":{},"files":[])"), damaged},
        {"files twice", document(R"("format":1,"createdAt":0,"records":[],"icons":{},"files":{},"files":{})"), damaged},
        {"a file named as no identity",
         document(R"("format":1,"createdAt":0,"records":[],"icons":{},"files":{"../00000009-1111-4222-8333-444455556666":""})"),
         damaged},
        {"a file named in lower case",
         document(R"("format":1,"createdAt":0,"records":[],"icons":{},"files":{"0000000a-1111-4222-8333-444455556666":""})"),
         damaged},
        {"a file not base64",
         document(R"("format":1,"createdAt":0,"records":[],"icons":{},"files":{"00000009-1111-4222-8333-444455556666":"@@"})"),
         damaged},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // Each document is sealed directly, so only the document checks in open can refuse it.
        EXPECT_EQ(failureOf(VaultBackup::open(sealedDocument(test.document), passphrase)), test.expected);
    }
}

TEST(VaultBackup, OpensADocumentInAnyOrderWithKeysItDoesNotKnow)
{
    const QByteArray document = R"( { "icons" : { "a\u00e9.png" : "AAH/" } , "later" : [ 1 , { } ] ,
        "records" : [ ] , "createdAt" : 12.5 , "format" : 1 } )";
    const auto opened = VaultBackup::open(sealedDocument(document), passphrase);
    ASSERT_TRUE(opened.ok()) << failureOf(opened).toStdString();
    EXPECT_TRUE(opened.value().items.empty());
    EXPECT_EQ(opened.value().createdAt, Timestamp(12.5));
    ASSERT_EQ(opened.value().icons.size(), 1u);
    EXPECT_EQ(opened.value().icons.begin()->first, QStringLiteral("a\u00e9.png"));
    EXPECT_TRUE(opened.value().icons.begin()->second == QByteArray("\0\x01\xff", 3));
}

TEST(VaultBackup, SealRefusesWhatCouldNotBeOpened)
{
    Contents contents;
    contents.items = {record(1, QStringLiteral("Kept"))};
    // An empty passphrase has its own message; more than 6 passes or more than 512 MiB of memory
    // is refused at seal, the same bounds open enforces.
    EXPECT_EQ(failureOf(VaultBackup::seal(contents, QByteArray(), cheap)), QStringLiteral("Choose a passphrase."));
    EXPECT_FALSE(VaultBackup::seal(contents, passphrase, {7, cheap.memLimit}).ok());
    EXPECT_FALSE(VaultBackup::seal(contents, passphrase, {cheap.opsLimit, (std::size_t(1) << 29) + 1024}).ok());
    EXPECT_TRUE(VaultBackup::seal(contents, passphrase, {6, cheap.memLimit}).ok()) << "twice the passes Back Up uses";

    // The icon names open refuses must also be refused when sealing, so no backup is written that
    // open would reject.
    const QString names[] = {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("."), QStringLiteral(".."),
                             QString(), QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        Contents withIcon = contents;
        withIcon.icons[name] = "picture";
        EXPECT_FALSE(VaultBackup::seal(withIcon, passphrase, cheap).ok());
    }
}

} // namespace

/*
 * Runs whole export files from other password programs, kept as fixtures, through the same import
 * path the app uses, and checks what each record becomes. importBytes first tries fromOtherExport,
 * which recognises an export by its content and gives no value for plain CSV or the app's own
 * JSON. Otherwise it reads the bytes as CSV and keeps columns nobody named as details. describe
 * flattens a record into one line per non-empty field, so each case can list its expected results
 * as text. Further tests pin how dates are handled, how numeric JSON times are read, and the
 * messages for damaged, encrypted or oversized exports.
 */
#include "vault/LicenseImportFormats.h"

#include "support/ManualClock.h"

#include <QFile>
#include <QJsonValue>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// The path is built from the VANTOREL_SOURCE_DIR macro, so fixtures are found no matter what the
// working directory is. A file that cannot be opened records a failure and gives empty bytes.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(VANTOREL_SOURCE_DIR "/tests/vault/fixtures/import/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// A file as the app imports it: another program's export by its content, else CSV with the
// columns nobody named kept as details.
Result<LicenseImport::Outcome> importBytes(const QByteArray &bytes, const Clock &clock)
{
    // A fixed US English locale, so dates that could be read either way are read the same on every
    // machine.
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    // fromOtherExport gives an optional holding a Result: the optional is empty when the bytes are
    // not another program's export, and otherwise the Result carries the import or the error.
    if (auto other = LicenseImport::fromOtherExport(bytes, {}, clock, locale))
        return std::move(*other);
    const auto table = CsvText::read(bytes);
    if (!table)
        return table.error();
    std::vector<LicenseImport::Column> columns;
    for (const auto &column : LicenseImport::columnsOf(table.value().headers))
        columns.push_back(column.value_or(LicenseImport::Column::detail));
    return LicenseImport::fromTable(table.value(), columns, {}, clock, locale);
}

QString day(const std::optional<Timestamp> &date)
{
    // An absent date gives an empty string, so describe leaves that line out.
    return date ? date->toDateTime().date().toString(Qt::ISODate) : QString();
}

// What each field of a record became, one line a field, the empty ones left out.
QStringList describe(const LicenseItem &item)
{
    QStringList lines;
    // Empty values are skipped, so an absent field and an empty field describe the same way.
    const auto add = [&lines](const char *field, const QString &value) {
        if (!value.isEmpty())
            lines.append(QString::fromLatin1(field) + QStringLiteral(": ") + value);
    };
    add("name", item.appName);
    add("company", item.company);
    add("account", item.email);
    add("key", item.licenseKey);
    add("website", item.website);
    add("notes", item.notes);
    // Tags are joined with a bare comma and no space.
    add("tags", item.tags.join(u','));
    add("favorite", item.isFavorite ? QStringLiteral("yes") : QString());
    add("purchased", day(item.purchaseDate));
    add("renews", day(item.renewalDate));
    for (const LicenseDetail &detail : item.details)
        lines.append(QStringLiteral("detail %1%2: %3").arg(detail.name, detail.secret ? QStringLiteral(" (secret)") : QString(), detail.value));
    return lines;
}

// Each case gives a fixture file, the lines expected for every record, and the summary message,
// which names the fields kept as details and, after "Left out", those that were dropped.
TEST(LicenseImportFormats, EachFormatGivesItsLicenceFieldsAndKeepsTheRestAsDetails)
{
    const struct {
        const char *file;
        std::vector<QStringList> records;
        QString message;
    } cases[] = {
        {"keepass.xml",
         {{"name: Sketch", "account: ann@example.com", "key: SK-1234", "website: https://sketch.com", "notes: Bought on sale",
           "tags: Software,design,work", "renews: 2026-03-15", "detail Seats: 3", "detail Recovery Code (secret): RC-9",
           "detail Password (secret): account-pw"},
          {"name: Router", "key: admin-pw"}},
         "Imported 2 licenses. Kept as details: Seats, Recovery Code, Password."},
        {"bitwarden.json",
         {{"name: Affinity Photo", "account: ann@example.com", "key: AF-5678", "website: https://affinity.serif.com",
           "notes: Universal licence", "tags: Software", "favorite: yes", "detail Licensed To: Ann Example",
           "detail PIN (secret): 4321", "detail Password (secret): account-pw"},
          {"name: Server notes", "notes: rack 4"}},
         "Imported 2 licenses. Kept as details: Licensed To, PIN, Password. Left out: TOTP."},
        {"proton.json",
         {{"name: Figma", "account: ann@example.com", "key: FG-42", "website: https://figma.com", "notes: team plan",
           "tags: Personal", "favorite: yes", "detail Backup code (secret): BK-7", "detail Password (secret): account-pw"}},
         "Imported 1 license. Kept as details: Backup code, Password."},
        {"enpass.json",
         {{"name: Scrivener", "company: Literature & Latte", "account: ann@example.com", "key: SCR-77", "notes: volume licence",
           "tags: Licences", "favorite: yes", "renews: 2026-03-15", "detail Licensed To: Ann Example", "detail Version: 3.1"}},
         "Imported 1 license. Kept as details: Licensed To, Version."},
        {"1password.1pux",
         {{"name: Lightroom", "company: Adobe", "key: LR-3141", "website: https://adobe.com", "notes: Studio licence",
           "tags: photo,Private", "favorite: yes", "purchased: 2024-03-15", "renews: 2026-03-15", "detail Version: 12",
           "detail Licensed To: Ann Example", "detail Registration E-mail: ann@example.com",
           "detail Licensed Company: Example Ltd", "detail Order Number: ORD-5"},
          {"name: Forum", "account: ann", "key: account-pw", "website: https://forum.test", "tags: Private"}},
         "Imported 2 licenses. Kept as details: Version, Licensed To, Registration E-mail, Licensed Company, Order Number."},
        {"lastpass.csv",
         {{"name: JetBrains", "account: ann@example.com", "key: account-pw", "website: https://www.jetbrains.com",
           "tags: Dev", "favorite: yes"},
          {"name: IntelliJ IDEA", "company: JetBrains s.r.o.", "key: JB-2024", "website: https://jetbrains.com",
           "notes: first line\nsecond line", "tags: Software", "purchased: 2024-03-15", "renews: 2025-03-15",
           "detail Licensed To: Ann Example", "detail Version: 2024.1", "detail Support Email: sales@jetbrains.com",
           "detail Order Number: A-1", "detail Seats: 2"}},
         "Imported 2 licenses. Kept as details: Licensed To, Version, Support Email, Order Number, Seats."},
        {"1password.csv",
         {{"name: Dropbox", "account: ann@example.com", "key: account-pw", "website: https://dropbox.com",
           "notes: family plan", "tags: cloud,work", "favorite: yes"}},
         "Imported 1 license. Left out: OTPAuth."},
        {"chrome.csv",
         {{"name: example.com", "account: ann", "key: pw-1", "website: https://example.com/"},
          {"name: shop.test", "account: ann", "key: pw-1", "website: https://shop.test/", "notes: from phone"}},
         "Imported 2 licenses."},
        {"apple.csv", {{"name: Notion (ann)", "account: ann@example.com", "key: pw-2", "website: https://notion.so"}},
         "Imported 1 license."},
        {"spreadsheet.csv",
         {{"name: Capture One", "company: Phase One", "key: CO-11", "renews: 2026-03-15", "detail Licensed To: Ann Example",
           "detail Seats: 1", "detail Order Number: PO-9", "detail Owner: desk 4"}},
         "Imported 1 license. Kept as details: Licensed To, Seats, Order Number, Owner."},
    };
    fakes::ManualClock clock{Timestamp(1000)};
    for (const auto &c : cases) {
        // Tags every failure in this iteration with the fixture's name.
        SCOPED_TRACE(c.file);
        const auto outcome = importBytes(fixture(c.file), clock);
        ASSERT_TRUE(outcome.ok()) << outcome.error().description.toStdString();
        std::vector<QStringList> records;
        for (const LicenseItem &item : outcome.value().items)
            records.push_back(describe(item));
        // Comparing whole line lists checks the order of records and fields, and that no extra
        // field appeared.
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(outcome.value().message(), c.message);
    }
}

TEST(LicenseImportFormats, DatesAndTimesOfTheFormatsAreKept)
{
    fakes::ManualClock clock{Timestamp(1000)};
    const auto keepass = importBytes(fixture("keepass.xml"), clock);
    ASSERT_TRUE(keepass.ok());
    // The creation time comes from the export, in UTC, rather than from the clock's 1000.
    EXPECT_EQ(keepass.value().items[0].createdAt, Timestamp::fromDateTime(QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5), Qt::UTC)));
    // An entry marked as not expiring gets no renewal date.
    EXPECT_EQ(keepass.value().items[1].renewalDate, std::nullopt) << "<Expires>False</Expires>";
    const auto enpass = importBytes(fixture("enpass.json"), clock);
    ASSERT_TRUE(enpass.ok());
    // This format's times are Unix seconds.
    EXPECT_EQ(enpass.value().items[0].createdAt, Timestamp::fromUnixSeconds(1700000000));
    EXPECT_EQ(enpass.value().items[0].updatedAt, Timestamp::fromUnixSeconds(1700001000));
}

// A time as another export writes it, a number of seconds: beyond any count a date can be,
// or not positive, it is no date.
TEST(LicenseImportFormats, AJsonTimeIsDigitsOnlyWhenItCanBeADate)
{
    const struct {
        double seconds;
        const char *text;
    } cases[] = {{1700000000, "1700000000"}, {1.5, "1"}, {0, ""}, {-5, ""}, {1e18, ""}, {1.7106e130, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(LicenseImport::jsonDateText(QJsonValue(c.seconds)), QString::fromLatin1(c.text)) << c.seconds;
    // A time that is already text passes through unchanged.
    EXPECT_EQ(LicenseImport::jsonDateText(QJsonValue(QStringLiteral("2024-03-15"))), QStringLiteral("2024-03-15"));
}

// Damage and hostility: each a clear message, and nothing imported.
TEST(LicenseImportFormats, DamagedAndEncryptedExportsAreRefusedWithAReason)
{
    QByteArray pux = fixture("1password.1pux");
    // Cutting off the last 30 bytes removes the end of the archive, so the reader finds no central
    // directory.
    QByteArray truncatedPux = pux.left(pux.size() - 30);
    QByteArray renamedPux = pux;
    // Renames the member everywhere its name appears, so the archive no longer holds export.data.
    renamedPux.replace("export.data", "export.datx");
    const struct {
        const char *name;
        QByteArray bytes;
        const char *message;
    } cases[] = {
        {"encrypted Bitwarden", fixture("bitwarden-encrypted.json"), "This Bitwarden export is encrypted."},
        {"encrypted Proton Pass", "{\"version\":\"1\",\"encrypted\":true,\"vaults\":{}}", "This Proton Pass export is encrypted"},
        {"broken JSON", "{\"items\": [", "The file could not be read as JSON:"},
        {"a JSON object of nobody's", "{\"hello\": 1}", "The JSON file is no export this app reads"},
        {"XML of another kind", "<html><body/></html>", "it is XML, but no KeePass export"},
        {"broken KeePass XML", "<KeePassFile><Root><Group><Entry>", "The file could not be read as a KeePass XML export:"},
        {"a DTD with an entity", "<?xml version=\"1.0\"?><!DOCTYPE KeePassFile [<!ENTITY a \"aaaaaaaaaa\">]><KeePassFile/>",
         "it declares a DTD"},
        {"a zip cut short", truncatedPux, "The file could not be read as a zip archive: it has no central directory."},
        {"a zip without the export", renamedPux, "it holds no export.data"},
        {"a zip of zeros", QByteArray("PK\x03\x04", 4) + QByteArray(1 << 20, '\0'), "it has no central directory"},
    };
    fakes::ManualClock clock{Timestamp(1000)};
    for (const auto &c : cases) {
        const auto outcome = LicenseImport::fromOtherExport(c.bytes, {}, clock);
        // The bytes must be recognised as an export, rather than left for CSV, and then fail with
        // a message.
        ASSERT_TRUE(outcome.has_value()) << c.name;
        ASSERT_FALSE(outcome->ok()) << c.name;
        // The description only has to contain the expected text, so it may carry more detail after
        // it.
        EXPECT_TRUE(outcome->error().description.contains(QString::fromUtf8(c.message))) << c.name << ": "
                                                                                          << outcome->error().description.toStdString();
    }
}

// A deflated member that unpacks to more than it declares is cut off at the declared size.
TEST(LicenseImportFormats, AZipMemberLargerThanItDeclaresIsRefused)
{
    QByteArray pux = fixture("1password.1pux");
    // The central directory's uncompressed size of export.data, made smaller than the data.
    const qsizetype directory = pux.lastIndexOf("PK\x01\x02");
    qsizetype at = directory;
    while (pux.mid(at + 46, 11) != "export.data")
        at = pux.lastIndexOf("PK\x01\x02", at - 1);
    // Bytes 24 to 27 past the signature hold the uncompressed size in little-endian order. Writing
    // 10, 0, 0, 0 declares 10 bytes, which is less than the member unpacks to.
    pux[at + 24] = 10;
    pux[at + 25] = 0;
    pux[at + 26] = 0;
    pux[at + 27] = 0;
    fakes::ManualClock clock{Timestamp(1000)};
    const auto outcome = LicenseImport::fromOtherExport(pux, {}, clock);
    ASSERT_TRUE(outcome.has_value());
    ASSERT_FALSE(outcome->ok());
    EXPECT_TRUE(outcome->error().description.contains("larger than it declares")) << outcome->error().description.toStdString();
}

TEST(LicenseImportFormats, CsvAndOurOwnJsonAreLeftToTheirOwnPaths)
{
    fakes::ManualClock clock{Timestamp(1000)};
    // CSV text and a JSON array, the app's own format even after leading spaces, both give no
    // value, which leaves them to the CSV and fromJson paths.
    EXPECT_FALSE(LicenseImport::fromOtherExport("Name,Key\nA,B\n", {}, clock).has_value());
    EXPECT_FALSE(LicenseImport::fromOtherExport("  [ ]", {}, clock).has_value());
}

} // namespace

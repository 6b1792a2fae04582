/*
 * Tests the CSV reader CsvText, header recognition and row import in LicenseImport, the import
 * summary, and round trips from LicenseExport to CSV and JSON and back. The LicenseImportRows
 * fixture reads CSV text, maps each header with columnsOf, turns unknown headers into
 * Column::ignored and calls fromTable with a fixed clock and a US English locale. An optional list
 * of existing records lets it test duplicate detection. The export tests build records with
 * exportable, write them out, read them back and compare whole records. This pins that every field
 * survives unchanged, including details and cells that start with formula characters.
 */
#include "vault/LicenseExport.h"
#include "vault/LicenseImport.h"
#include "vault/LicenseImportDates.h"
#include "vault/OwnCsv.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace vantorel;
using LicenseImport::Column;

namespace {

// The rows of a table as lists of fields, with the line each starts on.
QStringList describe(const CsvText::Table &table)
{
    // The header comes first, joined with '|'. Each row then starts with the line number where it
    // begins, so a quoted field spanning lines shows in the number of the row after it.
    QStringList rows{table.headers.join(u'|')};
    for (const CsvText::Row &row : table.rows)
        rows.append(QString::number(row.line) + u':' + row.fields.join(u'|'));
    return rows;
}

TEST(CsvText, ReadsRecordsWhateverTheDelimiterBomAndLineEnds)
{
    const struct {
        const char *name;
        QByteArray file;
        QChar delimiter;
        QStringList rows;
    } cases[] = {
        {"comma, LF", "a,b\n1,2\n", u',', {"a|b", "2:1|2"}},
        {"semicolon, CRLF, no last line end", "a;b\r\n1;2", u';', {"a|b", "2:1|2"}},
        {"tab with commas in fields", "a\tb\n1,5\t2,5\n", u'\t', {"a|b", "2:1,5|2,5"}},
        {"byte order mark", "\xEF\xBB\xBFname,key\nx,y\n", u',', {"name|key", "2:x|y"}},
        {"quoted delimiter, quote and line break; lines counted through it",
         "a,b\n\"x, y\",\"say \"\"hi\"\"\"\n\"two\nlines\",z\nlast,1\n", u',',
         {"a|b", "2:x, y|say \"hi\"", "3:two\nlines|z", "5:last|1"}},
        {"blank lines skipped, empty fields kept", "a,b,c\n\n,,\n\r\n1,,3\n", u',', {"a|b|c", "3:||", "5:1||3"}},
        {"delimiter inside quotes of the header does not count", "\"a;b\",c;d\n", u',', {"a;b|c;d"}},
    };
    for (const auto &c : cases) {
        const auto table = CsvText::read(c.file);
        ASSERT_TRUE(table.ok()) << c.name;
        EXPECT_EQ(table.value().delimiter, c.delimiter) << c.name;
        EXPECT_EQ(describe(table.value()), c.rows) << c.name;
    }
}

TEST(CsvText, RefusesWhatIsNotCsvWithAClearMessage)
{
    const struct {
        QByteArray file;
        QString message;
    } cases[] = {
        {"", "The file is empty: it has no header line."},
        {"\n\r\n", "The file is empty: it has no header line."},
        {"name\n\xff\xfe\n", "The file is not UTF-8 text."},
        {"a,b\n1,\"open\n2,3\n", "The file could not be read as CSV: a quoted field is never closed (line 2)."},
        {"a,b\n1,x\"y\n", "The file could not be read as CSV: a quote inside a field that does not start with one (line 2)."},
        {"a,b\n\"x\"y,1\n", "The file could not be read as CSV: text after a closing quote (line 2)."},
    };
    for (const auto &c : cases) {
        const auto table = CsvText::read(c.file);
        ASSERT_FALSE(table.ok()) << c.file.toStdString();
        EXPECT_EQ(table.error().description, c.message);
    }
}

TEST(CsvText, WrittenRowsReadBackAsTheyWere)
{
    // The fields cover every character that forces quoting, plus surrounding spaces, an empty
    // field and non-ASCII letters.
    const QStringList fields{"plain", "with, comma", "with \"quotes\"", "two\nlines", "semi;colon", " padded ", "", "ünï"};
    QByteArray out;
    // The first row written becomes the header when the text is read back, so both the headers and
    // the single row must equal the same list.
    CsvText::appendRow(out, fields);
    CsvText::appendRow(out, fields);
    const auto table = CsvText::read(out);
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(table.value().headers, fields);
    ASSERT_EQ(table.value().rows.size(), 1u);
    EXPECT_EQ(table.value().rows[0].fields, fields);
}

TEST(LicenseImport, HeadersOfTheCommonExportsAreRecognised)
{
    using C = Column;
    const struct {
        const char *name;
        QStringList headers;
        std::vector<std::optional<Column>> columns;
    } cases[] = {
        {"KeePassXC", {"Group", "Title", "Username", "Password", "URL", "Notes", "TOTP", "Icon", "Last Modified", "Created"},
         {C::group, C::name, C::email, C::licenseKey, C::website, C::notes, C::ignored, C::ignored, C::updatedAt,
          C::createdAt}},
        {"Bitwarden",
         {"folder", "favorite", "type", "name", "notes", "fields", "reprompt", "login_uri", "login_username",
          "login_password", "login_totp"},
         {C::group, C::favorite, C::ignored, C::name, C::notes, C::fieldLines, C::ignored, C::website, C::email,
          C::licenseKey, C::ignored}},
        {"ours",
         {"Name", "Company", "Email", "License Key", "Purchase Date", "Renewal Date", "Website", "Notes", "Tags",
          "Favorite", "ID", "Created", "Updated"},
         {C::name, C::company, C::email, C::licenseKey, C::purchaseDate, C::renewalDate, C::website, C::notes, C::tags,
          C::favorite, C::id, C::createdAt, C::updatedAt}},
        {"a spreadsheet's own", {" Licence-Key ", "Expires", "Seats"}, {C::licenseKey, C::renewalDate, C::detail}},
        {"nobody's", {"Mystery"}, {std::nullopt}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LicenseImport::columnsOf(c.headers), c.columns) << c.name;
}

class LicenseImportRows : public ::testing::Test {
protected:
    // Unknown headers become ignored here, unlike the format tests, which keep them as details.
    LicenseImport::Outcome import(const QByteArray &csv, const std::vector<LicenseItem> &existing = {})
    {
        const auto table = CsvText::read(csv);
        EXPECT_TRUE(table.ok());
        std::vector<Column> columns;
        for (const auto &column : LicenseImport::columnsOf(table.value().headers))
            columns.push_back(column.value_or(Column::ignored));
        return LicenseImport::fromTable(table.value(), columns, existing, clock, QLocale(QLocale::English, QLocale::UnitedStates));
    }
    fakes::ManualClock clock{Timestamp(1000)};
};

TEST_F(LicenseImportRows, KeePassXcAndBitwardenExportsBecomeRecords)
{
    // The group path "Root/Software" becomes the tag "Software", while the bare root group gives
    // no tag.
    const auto keepass = import("\"Group\",\"Title\",\"Username\",\"Password\",\"URL\",\"Notes\",\"TOTP\",\"Icon\",\"Last Modified\",\"Created\"\n"
                                "\"Root/Software\",\"Sublime Text\",\"me@example.com\",\"KEY-1\",\"https://sublimetext.com\",\"seat 1\",\"\",\"0\",\"2024-05-01T10:00:00Z\",\"2023-01-02T03:04:05Z\"\n"
                                "\"Root\",\"Affinity\",\"\",\"KEY-2\",\"\",\"\",\"\",\"0\",\"\",\"\"\n");
    ASSERT_EQ(keepass.items.size(), 2u);
    const LicenseItem &sublime = keepass.items[0];
    EXPECT_EQ(sublime.appName, "Sublime Text");
    EXPECT_EQ(sublime.email, "me@example.com");
    EXPECT_EQ(sublime.licenseKey, "KEY-1");
    EXPECT_EQ(sublime.website, "https://sublimetext.com");
    EXPECT_EQ(sublime.tags, QStringList{"Software"});
    EXPECT_EQ(sublime.createdAt, Timestamp::fromDateTime(QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5), Qt::UTC)));
    EXPECT_TRUE(keepass.items[1].tags.isEmpty()) << "the root group is no tag";

    // A folder becomes a tag, and "1" in the favorite column is read as true.
    const auto bitwarden = import("folder,favorite,type,name,notes,fields,reprompt,login_uri,login_username,login_password,login_totp\n"
                                  "Design,1,login,Figma,,,0,https://figma.com,ann@example.com,FIG-9,\n"
                                  ",,note,Ideas,\"a note\",,0,,,,\n");
    ASSERT_EQ(bitwarden.items.size(), 2u);
    EXPECT_EQ(bitwarden.items[0].tags, QStringList{"Design"});
    EXPECT_TRUE(bitwarden.items[0].isFavorite);
    EXPECT_EQ(bitwarden.items[0].licenseKey, "FIG-9");
    EXPECT_FALSE(bitwarden.items[1].isFavorite);
    EXPECT_EQ(bitwarden.items[1].notes, "a note");
}

// Bitwarden's CSV holds an item's custom fields in one cell, "name: value" a line: each is a
// detail, one named like a licence key the key, as in its JSON export.
TEST_F(LicenseImportRows, BitwardenCsvFieldsBecomeDetailsAndTheKey)
{
    // A field named like a license key sets the key, and the rest become details. "Admin PIN" is
    // flagged as secret, and "Odd: a: b" splits only at its first colon.
    const auto outcome = import("folder,favorite,type,name,notes,fields,reprompt,login_uri,login_username,login_password,login_totp\n"
                                ",,login,Editor,,\"License Key: LK-1\nSeats: 5\nAdmin PIN: 1234\nOdd: a: b\",0,,,,\n"
                                ",,login,Site,,\"Licensed To: Ann\",0,,,PW-2,\n");
    ASSERT_EQ(outcome.items.size(), 2u);
    EXPECT_EQ(outcome.items[0].licenseKey, "LK-1");
    EXPECT_EQ(outcome.items[0].details, (LicenseDetails{{"Seats", "5", false}, {"Admin PIN", "1234", true}, {"Odd", "a: b", false}}));
    EXPECT_EQ(outcome.items[1].licenseKey, "PW-2");
    EXPECT_EQ(outcome.items[1].details, (LicenseDetails{{"Licensed To", "Ann", false}}));
    // The fields column is used up, so it is not reported as left out.
    EXPECT_FALSE(outcome.leftOut.contains("fields")) << outcome.message().toStdString();
}

TEST_F(LicenseImportRows, UnreadableRowsAndDuplicatesAreSkippedAndCounted)
{
    LicenseItem stored(clock);
    stored.appName = "Kept";
    stored.licenseKey = "K";
    // " K " is trimmed before it is compared with the stored key. Row 4 repeats row 3 of the same
    // file, and the all-empty row is neither imported nor counted.
    const auto outcome = import("Name,License Key,Purchase Date,Renewal Date,Favorite\n"
                                "Kept, K ,,,\n"                    // 2: the vault has it
                                "New,N,2024-03-15,3/15/26,yes\n"  // 3
                                "New,N,,,\n"                       // 4: the row above has it
                                "Bad date,B,31.02.2024,3/15/2026,\n" // 5
                                "Bad mark,M,,,maybe\n"             // 6
                                "Too,many,,,,fields\n"             // 7
                                ",,,,\n",                          // blank: passed over
                                {stored});
    ASSERT_EQ(outcome.items.size(), 1u);
    const LicenseItem &added = outcome.items[0];
    EXPECT_EQ(added.purchaseDate->toDateTime().date(), QDate(2024, 3, 15));
    // "3/15/26" is read month-first under the US locale, and its two-digit year becomes 2026.
    EXPECT_EQ(added.renewalDate->toDateTime().date(), QDate(2026, 3, 15)) << "the locale's form";
    EXPECT_TRUE(added.isFavorite);
    EXPECT_EQ(outcome.duplicates, 2);
    // Skipped rows are listed in line order, each with its reason, while duplicates are only
    // counted.
    EXPECT_EQ(outcome.message(), "Imported 1 license. Skipped 2 duplicates and 3 rows with errors (line 5: date "
                                 "31.02.2024 is not a date; line 6: favorite mark \"maybe\" is neither yes nor no; "
                                 "line 7: 6 fields where the header has 5).");
}

TEST_F(LicenseImportRows, TheFirstNonEmptyColumnOfAFieldWinsAndTheOthersAreKept)
{
    // Three columns feed the key. The first non-empty one in header order wins.
    const auto sheet = import("Product,License Key,Serial,Password\n"
                              "Sketch,SK-1,,\n"
                              "Nova,,NV-SERIAL,\n"
                              "Tessel,TS-1,TS-OLD,login-secret\n");
    ASSERT_EQ(sheet.items.size(), 3u);
    EXPECT_EQ(sheet.items[0].licenseKey, "SK-1") << "an empty Serial after the key";
    EXPECT_EQ(sheet.items[1].licenseKey, "NV-SERIAL") << "the Serial where the key is empty";
    EXPECT_EQ(sheet.items[2].licenseKey, "TS-1");
    // The losing values are kept as details named after their headers, flagged as secret like the
    // key.
    EXPECT_EQ(sheet.items[2].details, (LicenseDetails{{"Serial", "TS-OLD", true}, {"Password", "login-secret", true}}))
        << "the losers are kept, secret as keys are";

    // Both the email and username columns feed the e-mail field, with email first. createTime is
    // in Unix seconds, and the vault name becomes a tag.
    const auto proton = import("type,name,url,email,username,password,note,totp,createTime,modifyTime,vault\n"
                               "login,Figma,https://figma.com,ann@example.com,,pw,,,1710500000,1710600000,Personal\n"
                               "login,Miro,https://miro.com,,bob,pw2,,,,,Work\n");
    ASSERT_EQ(proton.items.size(), 2u);
    EXPECT_EQ(proton.items[0].email, "ann@example.com") << "an empty username does not overwrite the e-mail";
    EXPECT_EQ(proton.items[1].email, "bob");
    EXPECT_EQ(proton.items[0].createdAt, Timestamp::fromUnixSeconds(1710500000));
    EXPECT_EQ(proton.items[1].tags, QStringList{"Work"});
}

TEST_F(LicenseImportRows, NamelessLoginsAreNamedByTheirSiteAndSharedPasswordsAreNoDuplicates)
{
    const auto firefox = import("url,username,password,httpRealm,formActionOrigin,guid,timeCreated,timeLastUsed,"
                                "timePasswordChanged\n"
                                "https://www.example.com/login,ann,shared,,https://example.com,{5ee9a1c4-1111-4a4a-9b9b-1234567890ab},1710500000000,1710500000000,1710500000000\n"
                                "https://www.example.com/login,bob,shared,,https://example.com,{5ee9a1c4-2222-4a4a-9b9b-1234567890ab},1710500000000,1710500000000,1710500000000\n"
                                "https://shop.test,ann,shared,,,{5ee9a1c4-3333-4a4a-9b9b-1234567890ab},,,\n"
                                "https://www.example.com/login,ann,shared,,,,,,\n"
                                "https://www.example.com/login,,shared,,,,,,\n");
    // Five rows give three records. Row 4 repeats the site, account and password of row 1, and row
    // 5 has no account to set it apart.
    ASSERT_EQ(firefox.items.size(), 3u) << firefox.message().toStdString();
    EXPECT_EQ(firefox.items[0].appName, "example.com");
    EXPECT_EQ(firefox.items[1].email, "bob");
    EXPECT_EQ(firefox.items[2].appName, "shop.test");
    // timeCreated is in milliseconds, so 1710500000000 becomes 1710500000 seconds.
    EXPECT_EQ(firefox.items[0].createdAt, Timestamp::fromUnixSeconds(1710500000)) << "milliseconds since 1970";
    EXPECT_EQ(firefox.duplicates, 2) << "same site, account and password; or no account to tell them apart";
}

// A calendar date is the same day wherever it is imported and wherever it is shown.
TEST_F(LicenseImportRows, ADateWithoutATimeKeepsItsDayInEveryZone)
{
    // In March one zone is an hour east of UTC and the other ten hours west, so a time kept at
    // local midnight would fall on another day in the other zone.
    const QByteArray zones[] = {"Europe/Berlin", "Pacific/Honolulu"};
    // Saved so the zone can be restored exactly when the test ends.
    const QByteArray before = qgetenv("TZ");
    for (const QByteArray &importedIn : zones) {
        qputenv("TZ", importedIn);
        // tzset makes the new TZ value take effect for local-time conversion in this process.
        tzset();
        // The renewal date is ISO, and the purchase date is day-first because 15 cannot be a
        // month.
        const auto outcome = import("Name,Renewal Date,Purchase Date\nSketch,2024-03-15,15/03/2024\n");
        ASSERT_EQ(outcome.items.size(), 1u);
        for (const QByteArray &shownIn : zones) {
            qputenv("TZ", shownIn);
            tzset();
            EXPECT_EQ(outcome.items[0].renewalDate->localDate(), QDate(2024, 3, 15)) << importedIn.data() << " to " << shownIn.data();
            EXPECT_EQ(outcome.items[0].purchaseDate->localDate(), QDate(2024, 3, 15)) << importedIn.data() << " to " << shownIn.data();
        }
    }
    // Unsets TZ if it was unset before, and otherwise restores its old value.
    before.isNull() ? qunsetenv("TZ") : qputenv("TZ", before);
    tzset();
}

TEST_F(LicenseImportRows, DayFirstDatesAreReadWhereTheValueOrTheFileDecides)
{
    // Returns the ISO dates of the imported rows followed by the reasons for skipped rows, so one
    // list shows both.
    const auto dates = [this](const QByteArray &rows, const QLocale &locale) {
        const auto table = CsvText::read("Name,Renewal Date\n" + rows);
        // Columns are given directly, without mapping the headers.
        const auto outcome = LicenseImport::fromTable(table.value(), {Column::name, Column::renewalDate}, {}, clock, locale);
        QStringList read;
        for (const LicenseItem &item : outcome.items)
            read.append(item.renewalDate->localDate().toString(Qt::ISODate));
        for (const auto &skipped : outcome.skipped)
            read.append(skipped.place + QStringLiteral(": ") + skipped.why);
        return read;
    };
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale britain(QLocale::English, QLocale::UnitedKingdom);
    const struct {
        const char *name;
        QByteArray rows;
        QLocale locale;
        QStringList read;
    } cases[] = {
        {"a day above 12 is read day-first", "A,15/03/2024\n", us, {"2024-03-15"}},
        {"a month-first value stays month-first", "A,03/15/2024\n", britain, {"2024-03-15"}},
        {"an ambiguous date follows the file's day-first one", "A,04/05/2024\nB,15/03/2024\n", us,
         {"2024-05-04", "2024-03-15"}},
        {"the majority decides", "A,04/05/2024\nB,15/03/2024\nC,16/03/2024\nD,03/17/2024\n", us,
         {"2024-05-04", "2024-03-15", "2024-03-16", "2024-03-17"}},
        {"an ambiguous file follows the locale", "A,04/05/2024\n", britain, {"2024-05-04"}},
        {"the same in the United States", "A,04/05/2024\n", us, {"2024-04-05"}},
        {"dots and two-digit years", "A,15.03.24\n", us, {"2024-03-15"}},
        {"a day that does not exist says why", "A,15/03/2024\nB,31/02/2024\n", us,
         {"2024-03-15", "line 3: date 31/02/2024 is not a date"}},
        {"text that is no date says why", "A,soon\n", us, {"line 2: date soon is not a date"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dates(c.rows, c.locale), c.read) << c.name;
}

TEST_F(LicenseImportRows, AHugeFieldIsKeptWhole)
{
    // A 10 MiB notes field must come through whole, without truncation.
    const QByteArray notes(10 * 1024 * 1024, 'n');
    const auto outcome = import("Name,Notes\nBig,\"" + notes + "\"\n");
    ASSERT_EQ(outcome.items.size(), 1u);
    EXPECT_EQ(outcome.items[0].notes.size(), notes.size());
}

TEST(LicenseImport, TheResultSaysWhatWasImportedAndWhatNot)
{
    const struct {
        int imported;
        int duplicates;
        std::vector<LicenseImport::SkippedRow> skipped;
        QString message;
    } cases[] = {
        {42, 3, {{"line 7", "date 1/2/3/4 is not a date"}, {"line 19", "2 fields where the header has 1"}},
         "Imported 42 licenses. Skipped 3 duplicates and 2 rows with errors (line 7: date 1/2/3/4 is not a date; "
         "line 19: 2 fields where the header has 1)."},
        {0, 0, {}, "Imported 0 licenses."},
        {1, 1, {}, "Imported 1 license. Skipped 1 duplicate."},
        {2, 0, {{"line 3", "date 31/02/2024 is not a date"}},
         "Imported 2 licenses. Skipped 1 row with errors (line 3: date 31/02/2024 is not a date)."},
    };
    for (const auto &c : cases) {
        LicenseImport::Outcome outcome;
        // The message depends only on the counts and the skipped list, so default-constructed
        // items are enough.
        outcome.items.resize(std::size_t(c.imported));
        outcome.duplicates = c.duplicates;
        outcome.skipped = c.skipped;
        EXPECT_EQ(outcome.message(), c.message);
    }
}

// Records as an export writes them: dates to the millisecond, no icon (CSV carries none).
std::vector<LicenseItem> exportable(const Clock &clock)
{
    // The texts hold quotes, commas, a semicolon, a tab and non-ASCII letters. Tags are set only
    // for odd i, and only item 1 is a favorite. Items 2 and 3 get purchase dates with a quarter
    // second, only item 3 gets a renewal date, and createdAt carries half a second.
    std::vector<LicenseItem> items;
    for (int i = 0; i < 4; ++i) {
        LicenseItem item(clock);
        item.appName = QStringLiteral("App \"%1\", with comma").arg(i);
        item.company = QStringLiteral("Müller & Söhne");
        item.email = QStringLiteral("a%1@example.com").arg(i);
        item.licenseKey = QStringLiteral("KEY;%1\tX").arg(i);
        item.notes = QStringLiteral("line one\nline two, \"quoted\"");
        item.tags = i % 2 ? QStringList{"work", "büro"} : QStringList{};
        item.isFavorite = i == 1;
        if (i > 1)
            item.purchaseDate = Timestamp(700000000.25 + i);
        if (i == 3)
            item.renewalDate = Timestamp(800000000);
        item.createdAt = Timestamp(600000000.5);
        item.updatedAt = Timestamp(650000000 + i);
        items.push_back(item);
    }
    return items;
}

// JSON writes purchase and renewal dates as calendar days, which read back at noon UTC.
std::vector<LicenseItem> asCalendarDays(std::vector<LicenseItem> items)
{
    // Absent dates stay absent, and a present one becomes the calendarDay of its local date.
    for (LicenseItem &item : items)
        for (auto *date : {&item.purchaseDate, &item.renewalDate})
            if (*date)
                *date = LicenseImport::calendarDay(date->value().localDate());
    return items;
}

// Calls value() on every mapping, so it fits only headers that are all recognised. An unknown
// header would make std::optional throw.
std::vector<Column> knownColumns(const QStringList &headers)
{
    std::vector<Column> columns;
    for (const auto &column : LicenseImport::columnsOf(headers))
        columns.push_back(column.value());
    return columns;
}

TEST(LicenseExport, CsvAndJsonExportsImportBackAsTheSameVault)
{
    fakes::ManualClock clock{Timestamp(1000)};
    const std::vector<LicenseItem> items = exportable(clock);

    // The CSV round trip compares whole records, including ids and fractional timestamps.
    const auto table = CsvText::read(LicenseExport::toCsv(items));
    ASSERT_TRUE(table.ok());
    std::vector<Column> columns;
    for (const auto &column : LicenseImport::columnsOf(table.value().headers))
        columns.push_back(column.value());
    const auto fromCsv = LicenseImport::fromTable(table.value(), columns, {}, clock);
    EXPECT_TRUE(fromCsv.skipped.empty());
    EXPECT_EQ(fromCsv.items, items);

    const auto fromJson = LicenseImport::fromJson(LicenseExport::toJson(items), {}, clock);
    ASSERT_TRUE(fromJson.ok());
    EXPECT_EQ(fromJson.value().items, asCalendarDays(items));

    // Importing the same JSON against the records it came from imports nothing and counts all four
    // as duplicates.
    const auto again = LicenseImport::fromJson(LicenseExport::toJson(items), items, clock);
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(again.value().items.empty());
    EXPECT_EQ(again.value().duplicates, 4);
}

TEST(LicenseExport, DetailsGoOutInTheJsonAndInALastCsvColumnOnlyWhenThereAreAny)
{
    fakes::ManualClock clock{Timestamp(1000)};
    std::vector<LicenseItem> items = exportable(clock);
    const QByteArray withoutDetails = LicenseExport::toCsv(items);
    // Without any details, the first line is exactly the app's own headers ending in CRLF, with no
    // Details column.
    EXPECT_TRUE(withoutDetails.startsWith(OwnCsv::headers().join(u',').toUtf8() + "\r\n")) << withoutDetails.left(200).constData();

    items[1].details = {{QStringLiteral("Seats"), QStringLiteral("=5"), false},
                        {QStringLiteral("Activation Code"), QStringLiteral("AC \"1\""), true}};
    const auto table = CsvText::read(LicenseExport::toCsv(items));
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(table.value().headers, OwnCsv::headers() + QStringList{QStringLiteral("Details")});
    // A record without details gets an empty cell in that column.
    EXPECT_EQ(table.value().rows[0].fields.last(), QString());
    // The details cell holds a compact JSON array. The "=5" inside it is not marked, because the
    // cell starts with '['.
    EXPECT_EQ(table.value().rows[1].fields.last(),
              QStringLiteral(R"([{"name":"Seats","value":"=5","secret":false},)"
                             R"({"name":"Activation Code","value":"AC \"1\"","secret":true}])"));

    const auto fromJson = LicenseImport::fromJson(LicenseExport::toJson(items), {}, clock);
    ASSERT_TRUE(fromJson.ok());
    EXPECT_EQ(fromJson.value().items, asCalendarDays(items));

    // Our CSV with its details column reads back whole: details, and cells without their formula mark.
    items[2].notes = QStringLiteral("=1+1");
    const auto withNotes = CsvText::read(LicenseExport::toCsv(items));
    ASSERT_TRUE(withNotes.ok());
    const auto fromCsv = LicenseImport::fromTable(withNotes.value(), knownColumns(withNotes.value().headers), {}, clock);
    EXPECT_TRUE(fromCsv.skipped.empty());
    // The Details column is read back as the record's details, not kept as a detail named
    // "Details".
    EXPECT_TRUE(fromCsv.keptAsDetails.isEmpty()) << fromCsv.keptAsDetails.join(u',').toStdString();
    EXPECT_EQ(fromCsv.items, items);
}

// A spreadsheet opening our export must show every cell as text, never run it, and our
// import must give back exactly what was exported.
TEST(LicenseExport, FormulaCellsAreMarkedAndOurOwnImportTakesTheMarkOff)
{
    const struct {
        const char *name;
        QString value;
        bool marked;
    } cases[] = {
        {"a formula", QStringLiteral("=HYPERLINK(\"http://127.0.0.1/\",\"open\")"), true},
        {"a plus", QStringLiteral("+1+2"), true},
        {"a minus", QStringLiteral("-2+3"), true},
        {"an at sign", QStringLiteral("@SUM(A1:A2)"), true},
        {"a tab first", QStringLiteral("\t=1"), true},
        {"a carriage return first", QStringLiteral("\r=1"), true},
        {"an apostrophe first", QStringLiteral("'quoted"), true},
        {"two apostrophes first", QStringLiteral("''=1"), true},
        {"an apostrophe alone", QStringLiteral("'"), true},
        {"an equals sign alone", QStringLiteral("="), true},
        {"plain text", QStringLiteral("plain"), false},
        {"an equals sign later", QStringLiteral("a=b"), false},
        {"a space before the equals sign", QStringLiteral(" =1"), false},
        {"empty", QString(), false},
    };
    fakes::ManualClock clock{Timestamp(1000)};
    std::vector<LicenseItem> items;
    for (const auto &c : cases) {
        LicenseItem item(clock);
        item.appName = QStringLiteral("Record %1").arg(items.size());
        item.notes = c.value;
        items.push_back(item);
    }
    // Puts marked values in the name, company and key, not only in the notes.
    LicenseItem named(clock);
    named.appName = QStringLiteral("=cmd|' /C calc'!A0");
    named.company = QStringLiteral("@company");
    named.licenseKey = QStringLiteral("-KEY-1");
    items.push_back(named);

    const QByteArray csv = LicenseExport::toCsv(items);
    const auto table = CsvText::read(csv);
    ASSERT_TRUE(table.ok());
    ASSERT_EQ(table.value().rows.size(), items.size());
    // Notes is the eighth header in the app's own column order.
    constexpr int notesColumn = 7;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const QString cell = table.value().rows[i].fields[notesColumn];
        // One apostrophe is added in front, even when the value already starts with one.
        EXPECT_EQ(cell, cases[i].marked ? u'\'' + cases[i].value : cases[i].value);
    }
    EXPECT_EQ(table.value().rows.back().fields.mid(0, 4),
              (QStringList{"'=cmd|' /C calc'!A0", "'@company", "", "'-KEY-1"}));

    std::vector<Column> columns;
    for (const auto &column : LicenseImport::columnsOf(table.value().headers))
        columns.push_back(column.value());
    // Both the whole-table import and the record-by-record reader must take the mark off.
    const auto fromTable = LicenseImport::fromTable(table.value(), columns, {}, clock);
    auto reader = CsvText::Reader::open(csv);
    ASSERT_TRUE(reader.ok());
    const auto fromCsv = LicenseImport::fromCsv(reader.value(), columns, {}, clock);
    ASSERT_TRUE(fromCsv.ok());
    for (const auto *outcome : {&fromTable, &fromCsv.value()}) {
        ASSERT_EQ(outcome->items.size(), items.size());
        for (std::size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(outcome->items[i].notes, cases[i].value) << cases[i].name;
        EXPECT_EQ(outcome->items.back().appName, named.appName);
        EXPECT_EQ(outcome->items.back().company, named.company);
        EXPECT_EQ(outcome->items.back().licenseKey, named.licenseKey);
    }
}

TEST_F(LicenseImportRows, AnotherProgramsApostropheIsKeptAsData)
{
    // With another program's headers, a leading apostrophe is taken as part of the value.
    const auto outcome = import("Title,Password,Notes\n'=Sheet,'-K,'quoted\n");
    ASSERT_EQ(outcome.items.size(), 1u);
    EXPECT_EQ(outcome.items[0].appName, "'=Sheet");
    EXPECT_EQ(outcome.items[0].licenseKey, "'-K");
    EXPECT_EQ(outcome.items[0].notes, "'quoted");
}

TEST(CsvText, ARecordByRecordReadStopsAtTheFirstBrokenRecord)
{
    fakes::ManualClock clock{Timestamp(1000)};
    auto reader = CsvText::Reader::open("name,key\nOne,K-1\n\"never closed,K-2\nThree,K-3\n");
    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.value().headers(), (QStringList{"name", "key"}));
    // The broken record fails the whole import with its line number, instead of being skipped as
    // one row.
    const auto outcome = LicenseImport::fromCsv(reader.value(), {Column::name, Column::licenseKey}, {}, clock);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().description, "The file could not be read as CSV: a quoted field is never closed (line 3).");
}

TEST(LicenseImport, ABrokenJsonFileImportsNothingAndSaysWhy)
{
    fakes::ManualClock clock{Timestamp(1000)};
    // The id is a number instead of text, and the error names the record by its position, counting
    // from 1.
    const auto outcome = LicenseImport::fromJson("[{\"id\":1}]", {}, clock);
    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error().description.startsWith("Record 1 of the saved vault")) << outcome.error().description.toStdString();
}

} // namespace

/*
 * Tests the JSON round trip of license records. LicenseImport reads a document into items, and
 * LicenseExport and LicenseJson write items back; the tests compare parsed documents rather than
 * bytes. The import takes an injected clock, which supplies the times of records that lack them,
 * and it reports failure as an outcome carrying a description. LicenseJson::document writes one
 * record shape at three levels of detail, and one test checks each level against the export.
 */
#include "vault/LicenseExport.h"
#include "vault/LicenseImport.h"
#include "vault/LicenseJson.h"

#include "support/ManualClock.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// Every member a document can hold, each set to something a careless mapping would lose.
const QByteArray fullDocument = R"({
    "licenses": [
        {
            "company": "Acme <Tools> & Co",
            "createdAt": "2023-01-02T03:04:05.678Z",
            "details": [
                {"name": "Seats", "secret": false, "value": "5"},
                {"name": "Activation Code", "secret": true, "value": "AC-\"1\""}
            ],
            "email": "owner@example.com",
            "favorite": true,
            "hasLicenseKey": true,
            "id": "0F0E0D0C-0B0A-0908-0706-050403020100",
            "licenseKey": "KEY-1\nline two",
            "name": "Editor Pro",
            "notes": "bought in a sale\ttwice",
            "purchaseDate": "2022-02-28",
            "renewalDate": "2025-12-31",
            "tags": ["work", "tools"],
            "updatedAt": "2024-05-06T07:08:09.010Z",
            "website": "https://example.com/buy"
        },
        {
            "company": "",
            "createdAt": "2020-01-01T00:00:00.000Z",
            "details": [],
            "email": "",
            "favorite": false,
            "hasLicenseKey": false,
            "id": "A0A1A2A3-B0B1-C0C1-D0D1-E0E1E2E3E4E5",
            "licenseKey": "",
            "name": "Bare",
            "notes": "",
            "purchaseDate": null,
            "renewalDate": null,
            "tags": [],
            "updatedAt": "2020-01-01T00:00:00.000Z",
            "website": ""
        }
    ],
    "schema": 1
}
)";

// Turns bytes into a QJsonObject so that comparisons ignore member order and whitespace; text that
// is not a JSON object becomes an empty object.
QJsonObject parsed(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

TEST(LicenseJson, AnExportedDocumentImportsBackAndExportsAsTheSameDocument)
{
    fakes::ManualClock clock;
    ASSERT_TRUE(LicenseImport::isOwnJson(fullDocument));
    const auto imported = LicenseImport::fromJson(fullDocument, {}, clock);
    ASSERT_TRUE(imported.ok()) << imported.error().description.toStdString();
    ASSERT_EQ(imported.value().items.size(), 2u);
    // These checks confirm that the secret flag, the favourite and the multi-line key survived the
    // import before the export is compared.
    const LicenseItem &first = imported.value().items[0];
    EXPECT_EQ(first.details.size(), 2);
    EXPECT_TRUE(first.details[1].secret);
    EXPECT_TRUE(first.isFavorite);
    EXPECT_EQ(first.licenseKey, "KEY-1\nline two");

    // Exporting the imported items must give back every member of fullDocument: escaped quotes,
    // newlines, null dates, and the order of details and tags.
    const QByteArray again = LicenseExport::toJson(imported.value().items);
    EXPECT_EQ(parsed(again), parsed(fullDocument)) << again.constData();
}

TEST(LicenseJson, ListingsAndExportsShareOneRecordShape)
{
    fakes::ManualClock clock;
    const auto imported = LicenseImport::fromJson(fullDocument, {}, clock);
    ASSERT_TRUE(imported.ok());
    const LicenseItem &item = imported.value().items[0];
    // The first record of the source document is the shape each detail level is measured against.
    const QJsonObject exported = parsed(fullDocument)[QStringLiteral("licenses")][0].toObject();
    const struct {
        const char *name;
        LicenseJson::Detail detail;
        QStringList absent;
    } cases[] = {
        {"a list leaves out notes, details and the key", LicenseJson::Detail::summary, {"notes", "details", "licenseKey"}},
        {"a shown record leaves out the key", LicenseJson::Detail::details, {"licenseKey"}},
        {"a revealed record is the export's", LicenseJson::Detail::revealed, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject document = parsed(LicenseJson::document({item}, c.detail));
        EXPECT_EQ(document[QStringLiteral("schema")].toInt(), LicenseJson::schemaVersion);
        const QJsonObject record = document[QStringLiteral("licenses")][0].toObject();
        // Members listed as absent must be missing. Every other member must equal the reference,
        // except details, which is compared only when revealed, because the details level writes
        // secret values as null.
        for (auto it = exported.begin(); it != exported.end(); ++it) {
            if (c.absent.contains(it.key())) {
                EXPECT_FALSE(record.contains(it.key())) << it.key().toStdString();
            } else if (it.key() != u"details" || c.detail == LicenseJson::Detail::revealed) {
                EXPECT_EQ(record[it.key()], it.value()) << it.key().toStdString();
            }
        }
        // This size check stops any level from adding members beyond the reference: the reference
        // has 15 members, so the summary must have exactly 15 minus 3, which is 12.
        EXPECT_EQ(record.size(), exported.size() - c.absent.size());
    }
    // Shown without being revealed, a secret detail keeps its name and flag, not its value.
    const QJsonArray shown = parsed(LicenseJson::document({item}, LicenseJson::Detail::details))[QStringLiteral("licenses")][0]
                                 [QStringLiteral("details")].toArray();
    EXPECT_TRUE(shown[1][QStringLiteral("value")].isNull());
    EXPECT_EQ(shown[1][QStringLiteral("name")].toString(), "Activation Code");
}

TEST(LicenseJson, ABadDocumentImportsNothingAndSaysWhy)
{
    const struct {
        const char *name;
        QByteArray json;
        QString message;
    } cases[] = {
        {"a newer schema", R"({"schema": 2, "licenses": []})", "The file's JSON schema 2 is not one this version reads"},
        {"no list of licenses", R"({"schema": 1, "licenses": {}})", "The file's \"licenses\" member is not a list"},
        {"a date that is no date", R"({"schema": 1, "licenses": [{"name": "A"}, {"name": "B", "renewalDate": "soon"}]})",
         "License 2 of the file: \"renewalDate\" is not an ISO 8601 date."},
        {"tags that are not texts", R"({"schema": 1, "licenses": [{"name": "A", "tags": [1]}]})",
         "License 1 of the file: \"tags\" is not a list of texts."},
        {"a broken identity", R"({"schema": 1, "licenses": [{"id": "nope"}]})", "License 1 of the file: \"id\" is not an identifier."},
        {"a detail without a name", R"({"schema": 1, "licenses": [{"details": [{"value": "x"}]}]})",
         "License 1 of the file: Detail 1 of \"details\" is not an object"},
        {"a favourite that is text", R"({"schema": 1, "licenses": [{"favorite": "yes"}]})",
         "License 1 of the file: \"favorite\" is neither true nor false."},
        {"broken JSON", R"({"schema": 1, "licenses": [})", "The file could not be read as JSON"},
    };
    fakes::ManualClock clock;
    // Each bad input must fail the whole import. Only the start of the description is checked, so
    // text after the fixed message may vary. Record numbers in messages count from 1, as "License
    // 2" for the second entry shows.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = LicenseImport::fromJson(c.json, {}, clock);
        ASSERT_FALSE(outcome.ok());
        EXPECT_TRUE(outcome.error().description.startsWith(c.message)) << outcome.error().description.toStdString();
    }
}

TEST(LicenseJson, AHandWrittenRecordTakesTheImportsTimeAndANewIdentity)
{
    // A record that holds only a name gets both times from the clock and a fresh non-null id.
    fakes::ManualClock clock{Timestamp(800'000'000)};
    const auto outcome = LicenseImport::fromJson(R"({"schema": 1, "licenses": [{"name": "Typed"}]})", {}, clock);
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome.value().items.size(), 1u);
    EXPECT_EQ(outcome.value().items[0].createdAt, clock.now());
    EXPECT_EQ(outcome.value().items[0].updatedAt, clock.now());
    EXPECT_FALSE(outcome.value().items[0].id.isNull());
}

} // namespace

// Creation and change times are written as UTC to the millisecond, as QDateTime writes them,
// on both sides of 1970 and at the ends of the years four digits hold.
TEST(LicenseJson, MomentsAreWrittenInUtcToTheMillisecond)
{
    const struct {
        const char *name;
        double unixSeconds;
    } cases[] = {
        {"the epoch", 0.0},
        {"a moment of this era", 1'700'000'123.456},
        {"half a millisecond rounds up", 1'700'000'000.0005},
        {"just before 1970", -1.5},
        {"long before 1970", -2'000'000'000.25},
        {"the first moment of year 1", -62'135'596'800.0},
        {"the last millisecond of year 9999", 253'402'300'799.999},
        {"past year 9999", 253'402'300'800.0},
    };
    // The expected text comes from QDateTime for the same moment, so the writer must agree with Qt
    // on rounding half a millisecond, on times before 1970, and at the ends of the four-digit
    // years and just past them.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Default construction without a clock is enough here because both times are set right
        // after.
        LicenseItem item;
        item.appName = QStringLiteral("Moment");
        item.createdAt = Timestamp::fromUnixSeconds(c.unixSeconds);
        item.updatedAt = item.createdAt;
        const QJsonObject record = QJsonDocument::fromJson(LicenseJson::document({item}, LicenseJson::Detail::summary))
                                       .object()[QStringLiteral("licenses")][0]
                                       .toObject();
        EXPECT_EQ(record[QStringLiteral("createdAt")].toString(),
                  item.createdAt.toDateTime().toUTC().toString(Qt::ISODateWithMs));
    }
}

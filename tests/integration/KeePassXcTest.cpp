/*
 * Checks license items against the real keepassxc-cli in both directions: our KeePass XML is
 * imported into a new database and exported back, and a database made by the CLI is exported.
 * Either way the CLI's XML export goes through our importer, in exportedAndImported. The keePassXc
 * helper runs one CLI command, answering its password prompts from standard input. The fixture
 * supplies a temporary folder for the files and a fixed clock for the items.
 */
#include "support/ManualClock.h"
#include "vault/LicenseExport.h"
#include "vault/LicenseImportDates.h"
#include "vault/LicenseImportFormats.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// The newline ends the line the CLI reads as the password; commands that ask for a password and
// its confirmation get the string twice.
const QByteArray databasePassword = "correct horse\n";

// exitCode stays -1 when the CLI did not start, did not finish in time, or did not exit normally;
// errors then holds the reason.
struct KeePassXcRun {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// keepassxc-cli with its answers on standard input, waited for until it ends (or two minutes).
KeePassXcRun keePassXc(const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the CLI's Qt start without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("keepassxc-cli"), arguments);
    if (!process.waitForStarted(120000))
        return {-1, {}, "keepassxc-cli did not start: " + process.errorString().toUtf8()};
    process.write(input);
    // Closing standard input means a prompt beyond the supplied answers reads end of input instead
    // of waiting until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        // After a timeout the process is killed and waited for, so it is reaped before the
        // QProcess goes away.
        process.kill();
        process.waitForFinished();
        return {-1, {}, "keepassxc-cli did not finish"};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

class KeePassXcTest : public ::testing::Test {
protected:
    QString path(const char *name) const { return folder.filePath(QString::fromUtf8(name)); }

    // The database as KeePassXC exports it, read back by our importer.
    std::vector<LicenseItem> exportedAndImported(const QString &database)
    {
        // Standard output is the exported document handed to the importer; standard error only
        // goes into the failure message.
        const KeePassXcRun exported = keePassXc({QStringLiteral("export"), QStringLiteral("-q"), database}, databasePassword);
        EXPECT_EQ(exported.exitCode, 0) << exported.errors.constData();
        // An empty outcome means the export was not recognised ("not KeePass"); a filled outcome
        // holding an error carries its description. On either failure an empty list is returned,
        // so the callers' size checks stop the test.
        auto outcome = LicenseImport::fromOtherExport(exported.output, {}, clock);
        EXPECT_TRUE(outcome && *outcome) << (outcome && !*outcome ? outcome->error().description.toStdString() : "not KeePass");
        return outcome && *outcome ? std::move(*outcome).value().items : std::vector<LicenseItem>{};
    }

    QTemporaryDir folder;
    // Items are built from this fixed clock, so their times don't depend on when the test runs.
    fakes::ManualClock clock{Timestamp(790'000'000)};
};

TEST_F(KeePassXcTest, OurKeePassXmlGoesThroughKeePassXcAndComesBackWhole)
{
    LicenseItem item(clock);
    // XML special characters, the control characters \x01 and \x1F, and é; the check below expects
    // the control characters to be left out and the rest to come back unchanged.
    item.appName = QStringLiteral("Editor <Pro> & \"Co\"\x01\x1F\u00E9");
    item.company = QStringLiteral("Acme Tools");
    item.email = QStringLiteral("owner@example.com");
    item.website = QStringLiteral("https://example.com/buy?a=1&b=2");
    // "]]>" would end a CDATA section; the newline and tab must come back as they are.
    item.notes = QStringLiteral("first line\nsecond ]]> line\ttab");
    item.licenseKey = QStringLiteral("KEY-1234-<5678>");
    item.tags = {QStringLiteral("work"), QStringLiteral("tools")};
    item.isFavorite = true;
    item.purchaseDate = LicenseImport::calendarDay(QDate(2024, 2, 29));
    item.renewalDate = LicenseImport::calendarDay(QDate(2027, 3, 31));
    // The second detail, with its flag set, also holds a control character (\x02), expected back
    // as "AC--9".
    item.details = {{QStringLiteral("Seats"), QStringLiteral("5"), false},
                    {QStringLiteral("Activation Code"), QStringLiteral("AC-\x02-9"), true}};
    // An item with only a name checks that empty fields come back empty, not as blank values.
    LicenseItem bare(clock);
    bare.appName = QStringLiteral("Bare");

    const QByteArray xml = LicenseExport::toKeePassXml({item, bare});
    QFile file(path("export.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(xml);
    file.close();
    // import -p asks for the new database's password and its confirmation, hence the password
    // twice.
    const KeePassXcRun imported = keePassXc({QStringLiteral("import"), QStringLiteral("-p"), file.fileName(), path("new.kdbx")},
                                   databasePassword + databasePassword);
    ASSERT_EQ(imported.exitCode, 0) << imported.errors.constData() << imported.output.constData();

    // Items are expected back in the order they were exported.
    const std::vector<LicenseItem> back = exportedAndImported(path("new.kdbx"));
    ASSERT_EQ(back.size(), 2u);
    const LicenseItem &first = back[0];
    EXPECT_EQ(first.appName, QStringLiteral("Editor <Pro> & \"Co\"\u00E9")) << "control characters left out";
    EXPECT_EQ(first.company, item.company);
    EXPECT_EQ(first.email, item.email);
    EXPECT_EQ(first.website, item.website);
    EXPECT_EQ(first.notes, item.notes);
    EXPECT_EQ(first.licenseKey, item.licenseKey);
    EXPECT_EQ(first.renewalDate, item.renewalDate);
    EXPECT_EQ(first.purchaseDate, item.purchaseDate);
    // KeePassXC keeps tags in its own order.
    QStringList tags = first.tags;
    tags.sort();
    EXPECT_EQ(tags, (QStringList{"tools", "work"}));
    EXPECT_TRUE(first.isFavorite);
    EXPECT_EQ(first.details, (LicenseDetails{{QStringLiteral("Seats"), QStringLiteral("5"), false},
                                             {QStringLiteral("Activation Code"), QStringLiteral("AC--9"), true}}));
    EXPECT_EQ(back[1].appName, QStringLiteral("Bare"));
    EXPECT_FALSE(back[1].renewalDate);
    EXPECT_FALSE(back[1].isFavorite);
    EXPECT_TRUE(back[1].details.isEmpty());
}

TEST_F(KeePassXcTest, ADatabaseMadeByKeePassXcImports)
{
    const QString database = path("made.kdbx");
    const KeePassXcRun created = keePassXc({QStringLiteral("db-create"), QStringLiteral("-p"), database}, databasePassword + databasePassword);
    ASSERT_EQ(created.exitCode, 0) << created.errors.constData();
    // Opening the database for mkdir takes the password once; the new group is named Software.
    const KeePassXcRun group = keePassXc({QStringLiteral("mkdir"), database, QStringLiteral("Software")}, databasePassword);
    ASSERT_EQ(group.exitCode, 0) << group.errors.constData();
    // With -p, add asks for the entry's password after the database's, so the license key is the
    // second line of input; -u is expected back as the email and the group path as a tag.
    const KeePassXcRun added = keePassXc({QStringLiteral("add"), QStringLiteral("-u"), QStringLiteral("me@example.com"),
                                 QStringLiteral("--url"), QStringLiteral("https://example.com"), QStringLiteral("--notes"),
                                 QStringLiteral("bought twice"), QStringLiteral("-p"), database,
                                 QStringLiteral("Software/Editor Pro")},
                                databasePassword + "SECRET-KEY-1\n");
    ASSERT_EQ(added.exitCode, 0) << added.errors.constData();

    const std::vector<LicenseItem> items = exportedAndImported(database);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].appName, "Editor Pro");
    EXPECT_EQ(items[0].email, "me@example.com");
    EXPECT_EQ(items[0].website, "https://example.com");
    EXPECT_EQ(items[0].notes, "bought twice");
    EXPECT_EQ(items[0].licenseKey, "SECRET-KEY-1");
    // The entry's group comes back as its only tag.
    EXPECT_EQ(items[0].tags, QStringList{QStringLiteral("Software")});
}

} // namespace

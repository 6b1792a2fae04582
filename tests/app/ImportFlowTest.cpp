/*
 * Checks the file import flow of the transfer fixture, whose vault starts with the records Alpha
 * and Beta. importFile reads the file in the background; waitForIdle lets that finish before the
 * test looks at the store and at lastMessage. A CSV with headers it knows is imported at once.
 * Unknown headers emit mappingNeeded and keep the table until importWithColumns is called with one
 * column kind per header. Files that cannot be read add nothing and say why, and a backup file is
 * handed to the restore through backupChosen.
 */
#include "TransferFixture.h"

#include "vault/LicenseImport.h"

#include <QFile>
#include <QSignalSpy>

using namespace vantorel;

namespace {

using ImportFlowTest = fakes::TransferFixture;

TEST_F(ImportFlowTest, ACsvWithKnownHeadersIsImportedInOneStep)
{
    // Alpha duplicates a record already in the vault, and "maybe" is not a valid favourite mark,
    // so only Sketch is imported.
    const QUrl csv = write(QStringLiteral("bitwarden.csv"),
                           "folder,favorite,type,name,notes,fields,reprompt,login_uri,login_username,login_password\n"
                           "Work,1,login,Sketch,,,,https://sketch.example,me@example.com,SK-1\n"
                           ",,login,Alpha,,,,,,A-1\n"
                           ",maybe,login,Broken,,,,,,X\n");
    transfer->fileImport()->importFile(csv);
    EXPECT_TRUE(transfer->isBusy()) << "read in the background";
    transferRunner.waitForIdle();

    EXPECT_FALSE(transfer->isBusy());
    EXPECT_EQ(lastMessage(), "Import: Imported 1 license. Skipped 1 duplicate and 1 row with errors (line 4: favorite mark "
                             "\"maybe\" is neither yes nor no).");
    EXPECT_EQ(names(), (QStringList{"Alpha", "Beta", "Sketch"}));
    const LicenseItem &sketch = store->items().back();
    EXPECT_EQ(sketch.licenseKey, "SK-1");
    // The folder column becomes a tag, favourite 1 sets isFavorite, and login_password becomes the
    // license key.
    EXPECT_EQ(sketch.tags, QStringList{"Work"});
    EXPECT_TRUE(sketch.isFavorite);
}

TEST_F(ImportFlowTest, UnknownHeadersWaitForTheColumnsAndShowTheFirstRows)
{
    // Semicolon-separated with headers the importer does not know, followed by seven data rows.
    QByteArray csv = "Product;Serial;Owner;Seats\n";
    for (int row = 1; row <= 7; ++row)
        csv += QStringLiteral("App %1;KEY-%1;owner%1@example.com;%1\n").arg(row).toUtf8();
    QSignalSpy mapping(transfer->fileImport(), &ImportFlow::mappingNeeded);
    transfer->fileImport()->importFile(write(QStringLiteral("sheet.csv"), csv));
    transferRunner.waitForIdle();

    ASSERT_EQ(mapping.count(), 1);
    EXPECT_EQ(transfer->fileImport()->mappingHeaders(), (QStringList{"Product", "Serial", "Owner", "Seats"}));
    const QVariantList preview = transfer->fileImport()->mappingPreview();
    // The preview is cut to previewRowCount rows even though the file has seven.
    ASSERT_EQ(preview.size(), ImportFlow::previewRowCount);
    EXPECT_EQ(preview.front().toStringList(), (QStringList{"App 1", "KEY-1", "owner1@example.com", "1"}));
    EXPECT_EQ(store->itemCount(), 2) << "nothing added before the columns are chosen";

    const auto column = [](LicenseImport::Column c) { return QVariant(int(c)); };
    using C = LicenseImport::Column;
    const QVariantList unnamed{column(C::ignored), column(C::licenseKey), column(C::email), column(C::ignored)};
    // A mapping with no name column is refused, and the store stays unchanged.
    EXPECT_EQ(ImportFlow::columnsProblem(unnamed), ImportFlow::nameColumnNeeded());
    transfer->fileImport()->importWithColumns(unnamed);
    EXPECT_EQ(store->itemCount(), 2) << "a table without names is not imported";

    transfer->fileImport()->importWithColumns({column(C::name), column(C::licenseKey), column(C::email), column(C::ignored)});
    // 2 existing records plus 7 imported rows give 9.
    EXPECT_EQ(store->itemCount(), 9);
    EXPECT_EQ(store->items().back().licenseKey, "KEY-7");
    EXPECT_EQ(store->items().back().email, "owner7@example.com");
    // The message names the header mapped to ignored, and the kept table is cleared after the
    // import.
    EXPECT_EQ(lastMessage(), "Import: Imported 7 licenses. Left out: Seats.") << "the column the user left out";
    EXPECT_TRUE(transfer->fileImport()->mappingHeaders().isEmpty()) << "the table is let go";
}

TEST_F(ImportFlowTest, FilesThatCannotBeImportedSayWhyAndAddNothing)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *message;
    };
    // Each case is written to the same file name "bad"; each must fail or import nothing, leaving
    // the two records in place.
    const Case cases[] = {
        {"invalid UTF-8", "name,password\nAcme,\xff\xfe\n", "Import Failed: "},
        {"broken JSON", "[{\"appName\": ", "Import Failed: "},
        {"only headers", "name,password\n", "Import: Imported 0 licenses."},
        {"an encrypted Bitwarden export", "{\"encrypted\": true, \"data\": \"2.x|y|z\"}",
         "Import Failed: This Bitwarden export is encrypted."},
        {"a zip of zeros", QByteArray("PK\x03\x04", 4) + QByteArray(4096, '\0'),
         "Import Failed: The file could not be read as a zip archive"},
        {"XML of another kind", "<html/>", "Import Failed: The file could not be read as a KeePass XML export"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        transfer->fileImport()->importFile(write(QStringLiteral("bad"), c.bytes));
        transferRunner.waitForIdle();
        EXPECT_TRUE(lastMessage().startsWith(QString::fromUtf8(c.message))) << lastMessage().toStdString();
        EXPECT_EQ(store->itemCount(), 2);
    }
    transfer->fileImport()->importFile(file(QStringLiteral("missing.csv")));
    transferRunner.waitForIdle();
    EXPECT_TRUE(lastMessage().startsWith("Import Failed: \"missing.csv\" could not be read")) << lastMessage().toStdString();
}

TEST_F(ImportFlowTest, AnotherProgramsExportIsRecognisedByItsContentWhateverItsName)
{
    // KeePass XML under a .txt name is recognised by its content, not its suffix.
    transfer->fileImport()->importFile(write(QStringLiteral("export.txt"),
                                             "<KeePassFile><Root><Group><Name>Root</Name><Entry>"
                                             "<String><Key>Title</Key><Value>Sketch</Value></String>"
                                             "<String><Key>Password</Key><Value>pw</Value></String>"
                                             "<String><Key>Serial</Key><Value>SK-9</Value></String>"
                                             "</Entry></Group></Root></KeePassFile>"));
    transferRunner.waitForIdle();
    // The Serial field becomes the license key, and the Password field is kept as a detail.
    EXPECT_EQ(lastMessage(), "Import: Imported 1 license. Kept as details: Password.");
    const LicenseItem &sketch = store->items().back();
    EXPECT_EQ(sketch.appName, "Sketch");
    EXPECT_EQ(sketch.licenseKey, "SK-9") << "the serial, not the password";
}

TEST_F(ImportFlowTest, AnImportWhoseWriteFailsIsTakenBackAndToldHereOnly)
{
    // The keyring refuses the write, so the imported record is taken back out and the names return
    // to Alpha and Beta.
    secrets.updateStatus = SecretStatus::accessDenied;
    transfer->fileImport()->importFile(write(QStringLiteral("keepass.csv"), "Title,Username,Password\nNew,me,K-1\n"));
    transferRunner.waitForIdle();

    EXPECT_EQ(names(), (QStringList{"Alpha", "Beta"}));
    ASSERT_FALSE(finished->isEmpty());
    EXPECT_EQ(finished->last().at(0).toString(), "Import Failed");
    EXPECT_FALSE(finished->last().at(1).toString().isEmpty());
    // The failure is reported only through the finished signal, not also through the store's error
    // message.
    EXPECT_FALSE(store->hasErrorMessage()) << "not told a second time by the main window";
}

TEST_F(ImportFlowTest, ABackupChosenToImportGoesToTheRestore)
{
    // A backup chosen for import is passed on through backupChosen with its URL, and no record is
    // added.
    const QUrl backup = backUp(QStringLiteral("vault.vtbackup"), QStringLiteral("secret"));
    QSignalSpy chosen(transfer->fileImport(), &ImportFlow::backupChosen);
    transfer->fileImport()->importFile(backup);
    transferRunner.waitForIdle();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().at(0).toUrl(), backup);
    EXPECT_EQ(store->itemCount(), 2);
}

} // namespace

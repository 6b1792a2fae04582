#include "AppFixture.h"

#include "support/HostileTargets.h"
#include "vault/LicenseExport.h"
#include "vault/LicenseImport.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <sys/stat.h>

using namespace vantorel;

namespace {

class VaultTransferTest : public fakes::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        openVault({record(QStringLiteral("Alpha"), QStringLiteral("A-1")), record(QStringLiteral("Beta"), QStringLiteral("B-2"))});
        unlock();
        finished = std::make_unique<QSignalSpy>(transfer.get(), &VaultTransfer::finished);
    }

    QUrl file(const QString &name) const { return QUrl::fromLocalFile(files.filePath(name)); }

    QUrl write(const QString &name, const QByteArray &bytes) const
    {
        QFile out(files.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file(name);
    }

    static QByteArray read(const QUrl &url)
    {
        QFile in(url.toLocalFile());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    static unsigned permissions(const QUrl &url)
    {
        struct stat status {};
        return ::stat(QFile::encodeName(url.toLocalFile()).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

    QStringList names() const
    {
        QStringList all;
        for (const LicenseItem &item : store->items())
            all.append(item.appName);
        return all;
    }

    // The last message the transfer gave, as "title: message".
    QString lastMessage() const
    {
        return finished->isEmpty()
                   ? QString()
                   : finished->last().at(0).toString() + QStringLiteral(": ") + finished->last().at(1).toString();
    }

    // Asks the owner through the transfer and answers the prompt.
    void authorize(void (VaultTransfer::*request)(), bool allowed = true)
    {
        (transfer.get()->*request)();
        ASSERT_TRUE(authenticator.lastPrompt());
        authenticator.answer(allowed);
        QCoreApplication::processEvents();
    }

    // A backup of the vault as it is now, sealed with the passphrase.
    QUrl backUp(const QString &name, const QString &passphrase)
    {
        authorize(&VaultTransfer::requestBackup);
        transfer->backUpTo(file(name), passphrase);
        transferRunner.waitForIdle();
        return file(name);
    }

    QTemporaryDir files;
    std::unique_ptr<QSignalSpy> finished;
};

TEST_F(VaultTransferTest, ACsvWithKnownHeadersIsImportedInOneStep)
{
    const QUrl csv = write(QStringLiteral("bitwarden.csv"),
                           "folder,favorite,type,name,notes,fields,reprompt,login_uri,login_username,login_password\n"
                           "Work,1,login,Sketch,,,,https://sketch.example,me@example.com,SK-1\n"
                           ",,login,Alpha,,,,,,A-1\n"
                           ",maybe,login,Broken,,,,,,X\n");
    transfer->importFile(csv);
    EXPECT_TRUE(transfer->isBusy()) << "read in the background";
    transferRunner.waitForIdle();

    EXPECT_FALSE(transfer->isBusy());
    EXPECT_EQ(lastMessage(), "Import: Imported 1 license. Skipped 1 duplicate and 1 row with errors (line 4).");
    EXPECT_EQ(names(), (QStringList{"Alpha", "Beta", "Sketch"}));
    const LicenseItem &sketch = store->items().back();
    EXPECT_EQ(sketch.licenseKey, "SK-1");
    EXPECT_EQ(sketch.tags, QStringList{"Work"});
    EXPECT_TRUE(sketch.isFavorite);
}

TEST_F(VaultTransferTest, UnknownHeadersWaitForTheColumnsAndShowTheFirstRows)
{
    QByteArray csv = "Product;Serial;Owner;Seats\n";
    for (int row = 1; row <= 7; ++row)
        csv += QStringLiteral("App %1;KEY-%1;owner%1@example.com;%1\n").arg(row).toUtf8();
    QSignalSpy mapping(transfer.get(), &VaultTransfer::mappingNeeded);
    transfer->importFile(write(QStringLiteral("sheet.csv"), csv));
    transferRunner.waitForIdle();

    ASSERT_EQ(mapping.count(), 1);
    EXPECT_EQ(transfer->mappingHeaders(), (QStringList{"Product", "Serial", "Owner", "Seats"}));
    const QVariantList preview = transfer->mappingPreview();
    ASSERT_EQ(preview.size(), VaultTransfer::previewRowCount);
    EXPECT_EQ(preview.front().toStringList(), (QStringList{"App 1", "KEY-1", "owner1@example.com", "1"}));
    EXPECT_EQ(store->itemCount(), 2) << "nothing added before the columns are chosen";

    const auto column = [](LicenseImport::Column c) { return QVariant(int(c)); };
    using C = LicenseImport::Column;
    const QVariantList unnamed{column(C::ignored), column(C::licenseKey), column(C::email), column(C::ignored)};
    EXPECT_EQ(VaultTransfer::columnsProblem(unnamed), VaultTransfer::nameColumnNeeded);
    transfer->importWithColumns(unnamed);
    EXPECT_EQ(store->itemCount(), 2) << "a table without names is not imported";

    transfer->importWithColumns({column(C::name), column(C::licenseKey), column(C::email), column(C::ignored)});
    EXPECT_EQ(store->itemCount(), 9);
    EXPECT_EQ(store->items().back().licenseKey, "KEY-7");
    EXPECT_EQ(store->items().back().email, "owner7@example.com");
    EXPECT_EQ(lastMessage(), "Import: Imported 7 licenses.");
    EXPECT_TRUE(transfer->mappingHeaders().isEmpty()) << "the table is let go";
}

TEST_F(VaultTransferTest, FilesThatCannotBeImportedSayWhyAndAddNothing)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *message;
    };
    const Case cases[] = {
        {"invalid UTF-8", "name,password\nAcme,\xff\xfe\n", "Import Failed: "},
        {"broken JSON", "[{\"appName\": ", "Import Failed: "},
        {"only headers", "name,password\n", "Import: Imported 0 licenses."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        transfer->importFile(write(QStringLiteral("bad"), c.bytes));
        transferRunner.waitForIdle();
        EXPECT_TRUE(lastMessage().startsWith(QString::fromUtf8(c.message))) << lastMessage().toStdString();
        EXPECT_EQ(store->itemCount(), 2);
    }
    transfer->importFile(file(QStringLiteral("missing.csv")));
    transferRunner.waitForIdle();
    EXPECT_TRUE(lastMessage().startsWith("Import Failed: \"missing.csv\" could not be read")) << lastMessage().toStdString();
}

TEST_F(VaultTransferTest, AnImportWhoseWriteFailsIsTakenBackAndToldHereOnly)
{
    secrets.updateStatus = SecretStatus::accessDenied;
    transfer->importFile(write(QStringLiteral("keepass.csv"), "Title,Username,Password\nNew,me,K-1\n"));
    transferRunner.waitForIdle();

    EXPECT_EQ(names(), (QStringList{"Alpha", "Beta"}));
    ASSERT_FALSE(finished->isEmpty());
    EXPECT_EQ(finished->last().at(0).toString(), "Import Failed");
    EXPECT_FALSE(finished->last().at(1).toString().isEmpty());
    EXPECT_FALSE(store->hasErrorMessage()) << "not told a second time by the main window";
}

TEST_F(VaultTransferTest, AnExportNeedsTheOwnerEachTimeAndOnlyTheOwnerCanReadIt)
{
    const QUrl target = file(QStringLiteral("licenses.json"));
    transfer->exportTo(target, QStringLiteral("json"));
    transferRunner.waitForIdle();
    EXPECT_FALSE(QFile::exists(target.toLocalFile())) << "not without the owner";

    QSignalSpy authorized(transfer.get(), &VaultTransfer::exportAuthorized);
    authorize(&VaultTransfer::requestExport, false);
    EXPECT_EQ(authorized.count(), 0);
    EXPECT_EQ(authenticator.lastPrompt()->reason, AuthenticationManager::exportReason);
    transfer->exportTo(target, QStringLiteral("json"));
    transferRunner.waitForIdle();
    EXPECT_FALSE(QFile::exists(target.toLocalFile()));

    authorize(&VaultTransfer::requestExport);
    EXPECT_EQ(authorized.count(), 1);
    transfer->exportTo(target, QStringLiteral("json"));
    transferRunner.waitForIdle();
    EXPECT_EQ(read(target), LicenseExport::toJson(store->sortedItems()));
    EXPECT_EQ(permissions(target), 0600u);
    EXPECT_TRUE(lastMessage().startsWith("Export: Exported 2 licenses to \"licenses.json\".")) << lastMessage().toStdString();

    const QUrl again = file(QStringLiteral("again.csv"));
    transfer->exportTo(again, QStringLiteral("csv"));
    transferRunner.waitForIdle();
    EXPECT_FALSE(QFile::exists(again.toLocalFile())) << "one authentication, one export";
}

TEST_F(VaultTransferTest, TheExportFormatFollowsTheSuffixElseTheFilter)
{
    struct Case {
        const char *file;
        int filter;
        const char *format;
    };
    for (const Case &c : {Case{"a.json", 0, "json"}, Case{"a.CSV", 1, "csv"}, Case{"a", 1, "json"}, Case{"a.txt", 0, "csv"}})
        EXPECT_EQ(VaultTransfer::exportFormat(QUrl::fromLocalFile(QString::fromUtf8(c.file)), c.filter), c.format) << c.file;
}

TEST_F(VaultTransferTest, RenewalsGoToACalendarFileWithoutKeysOrNotes)
{
    QSignalSpy allowed(transfer.get(), &VaultTransfer::renewalsExportAllowed);
    transfer->requestRenewalsExport();
    EXPECT_EQ(allowed.count(), 0);
    EXPECT_TRUE(lastMessage().startsWith("No Renewal Dates: ")) << lastMessage().toStdString();

    LicenseDraft draft = LicenseDraft::from(store->items()[1], clock);
    draft.hasRenewalDate = true;
    draft.renewalDate = Timestamp(clock.now().secondsSinceReferenceDate() + 10 * 86400.0);
    draft.notes = QStringLiteral("NOTE-7731");
    store->setDraft(draft);
    store->saveDraft();
    transfer->requestRenewalsExport();
    EXPECT_EQ(allowed.count(), 1) << "no owner's authentication: nothing secret leaves";

    const QUrl target = file(QStringLiteral("renewals.ics"));
    transfer->exportRenewalsTo(target);
    transferRunner.waitForIdle();
    const QByteArray written = read(target);
    EXPECT_TRUE(written.contains("SUMMARY:Beta renews"));
    EXPECT_TRUE(written.contains("TRIGGER:-P7D")) << "the reminder days ahead";
    EXPECT_FALSE(written.contains("B-2"));
    EXPECT_FALSE(written.contains("NOTE-7731"));
    EXPECT_FALSE(written.contains("Alpha")) << "a record without a renewal date";
    EXPECT_EQ(permissions(target), 0600u);
    EXPECT_EQ(lastMessage(), "Export Renewals: Exported 1 renewal date to \"renewals.ics\". Calendar applications "
                             "import it as all-day events.");

    settings.setReminderDays(0);
    transfer->exportRenewalsTo(target);
    transferRunner.waitForIdle();
    EXPECT_FALSE(read(target).contains("BEGIN:VALARM")) << "reminders off, no alarm";

    authentication->lock();
    const QUrl late = file(QStringLiteral("late.ics"));
    transfer->exportRenewalsTo(late);
    transferRunner.waitForIdle();
    EXPECT_FALSE(QFile::exists(late.toLocalFile())) << "not while locked";
}

TEST_F(VaultTransferTest, ABackupRestoresByMergeOrReplaceWithThePassphraseAsTyped)
{
    EXPECT_EQ(VaultTransfer::passphraseProblem(QString(), QString()), "Choose a passphrase.");
    EXPECT_EQ(VaultTransfer::passphraseProblem(QStringLiteral("a"), QStringLiteral("b")), VaultTransfer::differentPassphrases);

    // Composed when the backup is made, decomposed when it is opened: the same passphrase.
    const QUrl backup = backUp(QStringLiteral("vault.vtbackup"), QStringLiteral("caf\u00e9 au lait"));
    EXPECT_TRUE(lastMessage().startsWith("Back Up: Backed up 2 licenses")) << lastMessage().toStdString();
    EXPECT_EQ(permissions(backup), 0600u);
    EXPECT_EQ(authenticator.lastPrompt()->reason, AuthenticationManager::backupReason);

    store->deleteItem(*store->item(store->items().front().id)); // Alpha
    LicenseItem beta = store->items().front();
    clock.advance(60);
    store->beginEdit(beta);
    LicenseDraft renamed = store->draft();
    renamed.appName = QStringLiteral("Beta renamed");
    store->setDraft(renamed);
    store->saveDraft();
    ASSERT_EQ(names(), QStringList{"Beta renamed"});

    QSignalSpy refused(transfer.get(), &VaultTransfer::passphraseRefused);
    transfer->openBackup(backup, QStringLiteral("cafe au lait"));
    transferRunner.waitForIdle();
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.front().at(0).toString(), "The passphrase is wrong, or the backup file was changed.");
    EXPECT_TRUE(transfer->backupSummary().isEmpty());

    QSignalSpy opened(transfer.get(), &VaultTransfer::backupOpened);
    transfer->openBackup(backup, QStringLiteral("cafe\u0301 au lait"));
    transferRunner.waitForIdle();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_TRUE(transfer->backupSummary().endsWith("holds 2 licenses.")) << transfer->backupSummary().toStdString();
    EXPECT_TRUE(transfer->restoreChoiceText().contains("the backup's 2 licenses in place of the vault's 1 license"));

    transfer->restore(false);
    EXPECT_EQ(names(), (QStringList{"Beta renamed", "Alpha"})) << "the later change is kept, the deleted one comes back";
    EXPECT_EQ(lastMessage(), "Restore: The backup is merged: the vault holds 2 licenses.");
    EXPECT_TRUE(transfer->backupSummary().isEmpty()) << "a restore lets the backup go";

    transfer->restore(true);
    EXPECT_EQ(store->itemCount(), 2) << "nothing to restore once it is let go";
    transfer->openBackup(backup, QStringLiteral("caf\u00e9 au lait"));
    transferRunner.waitForIdle();
    transfer->restore(true);
    EXPECT_EQ(names(), (QStringList{"Alpha", "Beta"}));
}

TEST_F(VaultTransferTest, TheRestoreChoiceCountsTheVaultAsStoredNowAndAReplaceDropsWhatAnotherProcessAdded)
{
    openVault({record(QStringLiteral("Alpha")), record(QStringLiteral("Beta"))}, false, &vaultLock);
    unlock();
    finished = std::make_unique<QSignalSpy>(transfer.get(), &VaultTransfer::finished);
    const QUrl backup = backUp(QStringLiteral("vault.vtbackup"), QStringLiteral("passphrase"));

    LicenseStore cli(settings, LicenseStore::Environment{secrets, caches.emplace_back(), defaults, folder, clock,
                                                         data.path(), false, nullptr, &vaultLock});
    cli.addItems({record(QStringLiteral("AfterBackup"))});
    cli.waitUntilWritten();

    QSignalSpy opened(transfer.get(), &VaultTransfer::backupOpened);
    transfer->openBackup(backup, QStringLiteral("passphrase"));
    transferRunner.waitForIdle();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_TRUE(transfer->restoreChoiceText().contains("the backup's 2 licenses in place of the vault's 3 licenses"))
        << transfer->restoreChoiceText().toStdString();

    transfer->restore(true);
    EXPECT_EQ(lastMessage(), "Restore: The vault now holds the backup's 2 licenses.");
    EXPECT_EQ(names(), (QStringList{"Alpha", "Beta"}));
    LicenseStore reopened(settings, LicenseStore::Environment{secrets, caches.emplace_back(), defaults, folder, clock,
                                                              data.path(), false, nullptr, &vaultLock});
    EXPECT_EQ(reopened.itemCount(), 2) << "AfterBackup is gone from the stored vault too";
}

TEST_F(VaultTransferTest, ABackupChosenToImportGoesToTheRestore)
{
    const QUrl backup = backUp(QStringLiteral("vault.vtbackup"), QStringLiteral("secret"));
    QSignalSpy chosen(transfer.get(), &VaultTransfer::backupChosen);
    transfer->importFile(backup);
    transferRunner.waitForIdle();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().at(0).toUrl(), backup);
    EXPECT_EQ(store->itemCount(), 2);
}

TEST_F(VaultTransferTest, DamagedBackupsAreRefusedAndChangeNothing)
{
    const QUrl backup = backUp(QStringLiteral("vault.vtbackup"), QStringLiteral("secret"));
    QByteArray bytes = read(backup);
    QByteArray flipped = bytes;
    flipped[flipped.size() - 5] = char(flipped[flipped.size() - 5] ^ 0x01);
    QSignalSpy refused(transfer.get(), &VaultTransfer::passphraseRefused);
    for (const QByteArray &damaged : {flipped, bytes.left(61), QByteArray("not a backup")}) {
        transfer->openBackup(write(QStringLiteral("damaged"), damaged), QStringLiteral("secret"));
        transferRunner.waitForIdle();
    }
    ASSERT_EQ(refused.count(), 3);
    EXPECT_EQ(refused.at(1).at(0).toString(), "The backup file is incomplete or damaged.");
    EXPECT_EQ(refused.at(2).at(0).toString(), "This file is not a Vantorel backup.");
    EXPECT_TRUE(transfer->backupSummary().isEmpty());
    EXPECT_EQ(names(), (QStringList{"Alpha", "Beta"}));
}

TEST_F(VaultTransferTest, ExportsAndBackupsReplaceOnlyARegularFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    const auto targets = fakes::makeHostileTargets(files.path());
    ASSERT_FALSE(targets.empty());
    const QStringList before = fakes::entriesOf(files.path());
    for (const auto &target : targets) {
        SCOPED_TRACE(target.name);
        const QUrl url = QUrl::fromLocalFile(target.path);
        const auto expectRefused = [&](const char *title) {
            EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("%1: %2: Is ").arg(QLatin1String(title), target.path)))
                << lastMessage().toStdString();
            EXPECT_TRUE(fakes::saysNotRegular(lastMessage())) << lastMessage().toStdString();
            EXPECT_TRUE(target.unchanged());
        };
        authorize(&VaultTransfer::requestExport);
        transfer->exportTo(url, QStringLiteral("csv"));
        transferRunner.waitForIdle();
        expectRefused("Export Failed");
        transfer->exportRenewalsTo(url);
        transferRunner.waitForIdle();
        expectRefused("Export Failed");
        authorize(&VaultTransfer::requestBackup);
        transfer->backUpTo(url, QStringLiteral("secret"));
        transferRunner.waitForIdle();
        expectRefused("Back Up Failed");
    }
    EXPECT_EQ(fakes::entriesOf(files.path()), before) << "no file and no temporary file left";
}

TEST_F(VaultTransferTest, ImportsAndBackupsReadOnlyABoundedRegularFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    auto targets = fakes::makeHostileTargets(files.path());
    ASSERT_FALSE(targets.empty());
    targets.push_back({"the endless /dev/zero", QStringLiteral("/dev/zero"), {}});
    QSignalSpy refused(transfer.get(), &VaultTransfer::passphraseRefused);
    for (const auto &target : targets) {
        SCOPED_TRACE(target.name);
        const QString said = QStringLiteral("\"%1\" could not be read: ").arg(QFileInfo(target.path).fileName());
        transfer->importFile(QUrl::fromLocalFile(target.path));
        transferRunner.waitForIdle();
        EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Import Failed: ") + said)) << lastMessage().toStdString();
        transfer->openBackup(QUrl::fromLocalFile(target.path), QStringLiteral("secret"));
        transferRunner.waitForIdle();
        ASSERT_FALSE(refused.isEmpty());
        EXPECT_TRUE(refused.last().at(0).toString().startsWith(said)) << refused.last().at(0).toString().toStdString();
    }

    // Sparse files just over each bound: refused by their size, before a byte is read.
    QFile largeCsv(files.filePath(QStringLiteral("large.csv")));
    ASSERT_TRUE(largeCsv.open(QIODevice::WriteOnly) && largeCsv.resize(LicenseImport::maximumFileBytes + 1));
    largeCsv.close();
    QFile largeBackup(files.filePath(QStringLiteral("large.vtbackup")));
    ASSERT_TRUE(largeBackup.open(QIODevice::WriteOnly) && largeBackup.write("VTBK\x01") == 5
                && largeBackup.resize(VaultBackup::maximumFileBytes + 1));
    largeBackup.close();
    transfer->importFile(file(QStringLiteral("large.csv")));
    transferRunner.waitForIdle();
    EXPECT_EQ(lastMessage(),
              "Import Failed: \"large.csv\" could not be read: it is 256.0 MiB, more than the 256 MiB read at most.");
    transfer->openBackup(file(QStringLiteral("large.vtbackup")), QStringLiteral("secret"));
    transferRunner.waitForIdle();
    EXPECT_EQ(refused.last().at(0).toString(),
              "\"large.vtbackup\" could not be read: it is 512.0 MiB, more than the 512 MiB read at most.");
    EXPECT_EQ(names(), (QStringList{"Alpha", "Beta"}));
}

TEST_F(VaultTransferTest, LockingDropsWhatAStepWaitsWith)
{
    QSignalSpy dropped(transfer.get(), &VaultTransfer::dropped);
    const QUrl backup = backUp(QStringLiteral("vault.vtbackup"), QStringLiteral("secret"));

    // An opened backup is let go.
    transfer->openBackup(backup, QStringLiteral("secret"));
    transferRunner.waitForIdle();
    ASSERT_FALSE(transfer->backupSummary().isEmpty());
    authentication->lock();
    EXPECT_EQ(dropped.count(), 1);
    EXPECT_TRUE(transfer->backupSummary().isEmpty());

    // A backup being opened when the lock comes is never kept, and no message tells of it.
    unlock();
    transfer->openBackup(backup, QStringLiteral("secret"));
    const qsizetype messages = finished->count();
    authentication->lock();
    EXPECT_FALSE(transfer->isBusy());
    transferRunner.waitForIdle();
    EXPECT_TRUE(transfer->backupSummary().isEmpty());
    EXPECT_EQ(finished->count(), messages);

    // An export allowed before the lock is not allowed after it, and nothing works locked.
    unlock();
    authorize(&VaultTransfer::requestExport);
    authentication->lock();
    unlock();
    transfer->exportTo(file(QStringLiteral("late.csv")), QStringLiteral("csv"));
    authentication->lock();
    transfer->importFile(write(QStringLiteral("locked.csv"), "Title,Password\nNew,K\n"));
    transferRunner.waitForIdle();
    EXPECT_FALSE(QFile::exists(files.filePath(QStringLiteral("late.csv"))));
    EXPECT_EQ(store->itemCount(), 2);
}

TEST_F(VaultTransferTest, OneStepAtATime)
{
    authorize(&VaultTransfer::requestBackup);
    transfer->backUpTo(file(QStringLiteral("vault.vtbackup")), QStringLiteral("secret"));
    ASSERT_TRUE(transfer->isBusy());
    EXPECT_EQ(transfer->busyText(), "Encrypting the backup…");
    transfer->importFile(write(QStringLiteral("keepass.csv"), "Title,Password\nNew,K\n"));
    EXPECT_EQ(transferRunner.pendingCount(), 1) << "an import waits until the backup is done";
    transferRunner.waitForIdle();
    EXPECT_FALSE(transfer->isBusy());
}

} // namespace

/*
 * Drives the vault transfer steps (CSV export, renewals export, backup, file import and restore)
 * against hostile paths, oversized files, locking and competing requests. Each step starts on the
 * fixture's transfer object and finishes on a runner that the test waits on with waitForIdle.
 * Import and export results are read back through lastMessage, and a refused restore through the
 * passphraseRefused signal. Exports and backups need an authorize call first, and a lock takes
 * that away. The two tests that make device nodes need root and are skipped for any other user.
 */
#include "TransferFixture.h"

#include "support/HostileTargets.h"
#include "vault/LicenseExport.h"
#include "vault/LicenseImport.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <unistd.h>

using namespace vantorel;

namespace {

using VaultTransferTest = fakes::TransferFixture;

TEST_F(VaultTransferTest, ExportsAndBackupsReplaceOnlyARegularFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    // The targets are made inside the fixture's folder. Its listing is taken first, so the end of
    // the test can show that no file or temporary file was left beside them.
    const auto targets = fakes::makeHostileTargets(files.path());
    ASSERT_FALSE(targets.empty());
    const QStringList before = fakes::entriesOf(files.path());
    for (const auto &target : targets) {
        SCOPED_TRACE(target.name);
        const QUrl url = QUrl::fromLocalFile(target.path);
        const auto expectRefused = [&](const char *title) {
            // The message must start with the step's title, the path and the word "Is", and
            // saysNotRegular judges the rest; the target itself must be untouched.
            EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("%1: %2: Is ").arg(QLatin1String(title), target.path)))
                << lastMessage().toStdString();
            EXPECT_TRUE(fakes::saysNotRegular(lastMessage())) << lastMessage().toStdString();
            EXPECT_TRUE(target.unchanged());
        };
        authorize([this] { transfer->licenseExport()->requestExport(); });
        transfer->licenseExport()->exportTo(url, QStringLiteral("csv"));
        transferRunner.waitForIdle();
        expectRefused("Export Failed");
        // The renewals export runs without an authorize step of its own, yet it must be refused
        // the same way.
        transfer->renewalsExport()->exportRenewalsTo(url);
        transferRunner.waitForIdle();
        expectRefused("Export Failed");
        authorize([this] { transfer->backup()->requestBackup(); });
        transfer->backup()->backUpTo(url, QStringLiteral("secret"));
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
    // Reading /dev/zero never reaches an end of file, so only a check made before reading can stop
    // it; its third field is left empty.
    targets.push_back({"the endless /dev/zero", QStringLiteral("/dev/zero"), {}});
    // A restore reports a refused file through this signal, not through the message that import
    // uses.
    QSignalSpy refused(transfer->restore(), &RestoreFlow::passphraseRefused);
    for (const auto &target : targets) {
        SCOPED_TRACE(target.name);
        // Only the file name appears in the message, quoted, and not the full path.
        const QString said = QStringLiteral("\"%1\" could not be read: ").arg(QFileInfo(target.path).fileName());
        transfer->fileImport()->importFile(QUrl::fromLocalFile(target.path));
        transferRunner.waitForIdle();
        EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Import Failed: ") + said)) << lastMessage().toStdString();
        transfer->restore()->openBackup(QUrl::fromLocalFile(target.path), QStringLiteral("secret"));
        transferRunner.waitForIdle();
        ASSERT_FALSE(refused.isEmpty());
        EXPECT_TRUE(refused.last().at(0).toString().startsWith(said)) << refused.last().at(0).toString().toStdString();
    }

    // Sparse files just over each bound: refused by their size, before a byte is read.
    QFile largeCsv(files.filePath(QStringLiteral("large.csv")));
    // resize extends the file without writing data, so a size one byte over the bound costs no
    // disk. The message shows sizes with one decimal, so 256 MiB plus one byte prints as 256.0
    // MiB.
    ASSERT_TRUE(largeCsv.open(QIODevice::WriteOnly) && largeCsv.resize(LicenseImport::maximumFileBytes + 1));
    largeCsv.close();
    QFile largeBackup(files.filePath(QStringLiteral("large.vtbackup")));
    // write must report all 5 bytes before the file is padded past VaultBackup::maximumFileBytes,
    // which the expected message puts at 512 MiB.
    ASSERT_TRUE(largeBackup.open(QIODevice::WriteOnly) && largeBackup.write("VTBK\x01") == 5
                && largeBackup.resize(VaultBackup::maximumFileBytes + 1));
    largeBackup.close();
    transfer->fileImport()->importFile(file(QStringLiteral("large.csv")));
    transferRunner.waitForIdle();
    EXPECT_EQ(lastMessage(),
              "Import Failed: \"large.csv\" could not be read: it is 256.0 MiB, more than the 256 MiB read at most.");
    transfer->restore()->openBackup(file(QStringLiteral("large.vtbackup")), QStringLiteral("secret"));
    transferRunner.waitForIdle();
    EXPECT_EQ(refused.last().at(0).toString(),
              "\"large.vtbackup\" could not be read: it is 512.0 MiB, more than the 512 MiB read at most.");
    // The store still holds its two records, so neither refused file changed anything.
    EXPECT_EQ(names(), (QStringList{"Alpha", "Beta"}));
}

TEST_F(VaultTransferTest, LockingDropsWhatAStepWaitsWith)
{
    QSignalSpy dropped(transfer.get(), &VaultTransfer::dropped);
    const QUrl backup = backUp(QStringLiteral("vault.vtbackup"), QStringLiteral("secret"));

    // An opened backup is let go.
    transfer->restore()->openBackup(backup, QStringLiteral("secret"));
    transferRunner.waitForIdle();
    ASSERT_FALSE(transfer->restore()->backupSummary().isEmpty());
    // Locking with an opened backup emits dropped once and clears the summary at once, before any
    // runner work.
    authentication->lock();
    EXPECT_EQ(dropped.count(), 1);
    EXPECT_TRUE(transfer->restore()->backupSummary().isEmpty());

    // A backup being opened when the lock comes is never kept, and no message tells of it.
    unlock();
    transfer->restore()->openBackup(backup, QStringLiteral("secret"));
    // The open is still running at this point; the number of finished messages taken now must not
    // grow.
    const qsizetype messages = finished->count();
    authentication->lock();
    // The lock clears busy at once, even while the runner still holds the open.
    EXPECT_FALSE(transfer->isBusy());
    transferRunner.waitForIdle();
    EXPECT_TRUE(transfer->restore()->backupSummary().isEmpty());
    EXPECT_EQ(finished->count(), messages);

    // An export allowed before the lock is not allowed after it, and nothing works locked.
    unlock();
    // The lock uses up the authorization granted here. After unlocking, exportTo without a new
    // authorize must write no file.
    authorize([this] { transfer->licenseExport()->requestExport(); });
    authentication->lock();
    unlock();
    transfer->licenseExport()->exportTo(file(QStringLiteral("late.csv")), QStringLiteral("csv"));
    authentication->lock();
    // An import started while locked changes nothing either: the store keeps its 2 items.
    transfer->fileImport()->importFile(write(QStringLiteral("locked.csv"), "Title,Password\nNew,K\n"));
    transferRunner.waitForIdle();
    EXPECT_FALSE(QFile::exists(files.filePath(QStringLiteral("late.csv"))));
    EXPECT_EQ(store->itemCount(), 2);
}

TEST_F(VaultTransferTest, OneStepAtATime)
{
    authorize([this] { transfer->backup()->requestBackup(); });
    // This is not waited on, so the backup is still running when the import is requested.
    transfer->backup()->backUpTo(file(QStringLiteral("vault.vtbackup")), QStringLiteral("secret"));
    ASSERT_TRUE(transfer->isBusy());
    EXPECT_EQ(transfer->busyText(), "Encrypting the backup…");
    transfer->fileImport()->importFile(write(QStringLiteral("keepass.csv"), "Title,Password\nNew,K\n"));
    EXPECT_EQ(transferRunner.pendingCount(), 1) << "an import waits until the backup is done";
    transferRunner.waitForIdle();
    // Waiting for idle runs the backup and then the queued import, after which busy is clear.
    EXPECT_FALSE(transfer->isBusy());
}

} // namespace

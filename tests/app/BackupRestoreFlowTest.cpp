/*
 * Drives backup and restore end to end through the transfer fixture, whose vault starts with Alpha
 * and Beta. backUp writes a passphrase-protected file from the open vault. The RestoreFlow first
 * opens a backup with a passphrase on transferRunner, which must be waited on until idle, and
 * answers with backupOpened or with passphraseRefused and a reason. restore(false) then merges the
 * opened backup and restore(true) replaces the vault with it. Either restore lets the opened
 * backup go, so every restore needs a fresh openBackup; lastMessage and names read back what the
 * user would see.
 */
#include "TransferFixture.h"

#include "app/PassphraseField.h"

#include <QFile>
#include <QSignalSpy>

using namespace vantorel;

namespace {

using BackupRestoreFlowTest = fakes::TransferFixture;

TEST_F(BackupRestoreFlowTest, ABackupRestoresByMergeOrReplaceWithThePassphraseAsTyped)
{
    // problem checks a new passphrase against its confirmation: an empty pair asks for one, and
    // two differing texts give the shared differentPassphrases message.
    EXPECT_EQ(PassphraseField::problem(QString(), QString()), "Choose a passphrase.");
    EXPECT_EQ(PassphraseField::problem(QStringLiteral("a"), QStringLiteral("b")), PassphraseField::differentPassphrases());

    // Composed when the backup is made, decomposed when it is opened: the same passphrase.
    const QUrl backup = backUp(QStringLiteral("vault.vtbackup"), QStringLiteral("caf\u00e9 au lait"));
    // The two licenses counted are the fixture's Alpha and Beta; the full message is printed on
    // failure.
    EXPECT_TRUE(lastMessage().startsWith("Back Up: Backed up 2 licenses")) << lastMessage().toStdString();
    // The backup file is readable and writable by its owner only.
    EXPECT_EQ(permissions(backup), 0600u);
    // Making a backup goes through an authentication prompt that carries its own reason.
    EXPECT_EQ(authenticator.lastPrompt()->reason, AuthenticationManager::backupReason());

    // Changes after the backup: Alpha is deleted and, a minute later on the fixture clock, Beta is
    // renamed, so the vault's Beta is newer than the backup's copy.
    store->deleteItem(*store->item(store->items().front().id)); // Alpha
    LicenseItem beta = store->items().front();
    clock.advance(60);
    store->beginEdit(beta);
    LicenseDraft renamed = store->draft();
    renamed.appName = QStringLiteral("Beta renamed");
    store->setDraft(renamed);
    store->saveDraft();
    ASSERT_EQ(names(), QStringList{"Beta renamed"});

    // "cafe" with a plain e is another passphrase, so opening is refused with a reason and no
    // backup summary is kept.
    QSignalSpy refused(transfer->restore(), &RestoreFlow::passphraseRefused);
    transfer->restore()->openBackup(backup, QStringLiteral("cafe au lait"));
    // openBackup hands its work to transferRunner; waitForIdle lets that work finish before the
    // spy is read.
    transferRunner.waitForIdle();
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.front().at(0).toString(), "The passphrase is wrong, or the backup file was changed.");
    EXPECT_TRUE(transfer->restore()->backupSummary().isEmpty());

    QSignalSpy opened(transfer->restore(), &RestoreFlow::backupOpened);
    // A plain e followed by a combining acute accent matches the composed é used when backing up,
    // so this time the backup opens.
    transfer->restore()->openBackup(backup, QStringLiteral("cafe\u0301 au lait"));
    transferRunner.waitForIdle();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_TRUE(transfer->restore()->backupSummary().endsWith("holds 2 licenses.")) << transfer->restore()->backupSummary().toStdString();
    // The choice text sets the backup's count, 2, against the vault's count, 1.
    EXPECT_TRUE(transfer->restore()->restoreChoiceText().contains("the backup's 2 licenses in place of the vault's 1 license"));

    // A merge keeps Beta's later rename over the backup's copy and adds back Alpha, deleted after
    // the backup, listed after Beta.
    transfer->restore()->restore(false);
    EXPECT_EQ(names(), (QStringList{"Beta renamed", "Alpha"})) << "the later change is kept, the deleted one comes back";
    EXPECT_EQ(lastMessage(), "Restore: The backup is merged: the vault holds 2 licenses.");
    EXPECT_TRUE(transfer->restore()->backupSummary().isEmpty()) << "a restore lets the backup go";

    // With no opened backup a replace does nothing, and the vault keeps its 2 licenses.
    transfer->restore()->restore(true);
    EXPECT_EQ(store->itemCount(), 2) << "nothing to restore once it is let go";
    transfer->restore()->openBackup(backup, QStringLiteral("caf\u00e9 au lait"));
    transferRunner.waitForIdle();
    // A replace with a freshly opened backup brings back the vault exactly as it was backed up,
    // with Beta's old name.
    transfer->restore()->restore(true);
    EXPECT_EQ(names(), (QStringList{"Alpha", "Beta"}));
}

TEST_F(BackupRestoreFlowTest, TheRestoreChoiceCountsTheVaultAsStoredNowAndAReplaceDropsWhatAnotherProcessAdded)
{
    // Reopens the vault with a shared vaultLock, so a second LicenseStore on the same data path
    // can write to it, then unlocks it and watches the transfer's finished signal afresh.
    openVault({record(QStringLiteral("Alpha")), record(QStringLiteral("Beta"))}, false, &vaultLock);
    unlock();
    finished = std::make_unique<QSignalSpy>(transfer.get(), &VaultTransfer::finished);
    const QUrl backup = backUp(QStringLiteral("vault.vtbackup"), QStringLiteral("passphrase"));

    // cli plays another process: its own cache, but the same settings, folder, data path and lock,
    // so its write lands in the stored vault.
    LicenseStore cli(settings, LicenseStore::Environment{secrets, caches.emplace_back(), defaults, folder, clock,
                                                         data.path(), false, nullptr, &vaultLock});
    cli.addItems({record(QStringLiteral("AfterBackup"))});
    // waitUntilWritten puts AfterBackup on disk before the backup is opened, so the choice text
    // counts 3 licenses as stored now.
    cli.waitUntilWritten();

    QSignalSpy opened(transfer->restore(), &RestoreFlow::backupOpened);
    transfer->restore()->openBackup(backup, QStringLiteral("passphrase"));
    transferRunner.waitForIdle();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_TRUE(transfer->restore()->restoreChoiceText().contains("the backup's 2 licenses in place of the vault's 3 licenses"))
        << transfer->restore()->restoreChoiceText().toStdString();

    // The replace drops AfterBackup from this store and from disk, as a fresh store over the same
    // path shows.
    transfer->restore()->restore(true);
    EXPECT_EQ(lastMessage(), "Restore: The vault now holds the backup's 2 licenses.");
    EXPECT_EQ(names(), (QStringList{"Alpha", "Beta"}));
    LicenseStore reopened(settings, LicenseStore::Environment{secrets, caches.emplace_back(), defaults, folder, clock,
                                                              data.path(), false, nullptr, &vaultLock});
    EXPECT_EQ(reopened.itemCount(), 2) << "AfterBackup is gone from the stored vault too";
}

TEST_F(BackupRestoreFlowTest, DamagedBackupsAreRefusedAndChangeNothing)
{
    const QUrl backup = backUp(QStringLiteral("vault.vtbackup"), QStringLiteral("secret"));
    QByteArray bytes = read(backup);
    QByteArray flipped = bytes;
    // Flips the lowest bit of the fifth byte from the end: the file keeps its length but no longer
    // checks out.
    flipped[flipped.size() - 5] = char(flipped[flipped.size() - 5] ^ 0x01);
    QSignalSpy refused(transfer->restore(), &RestoreFlow::passphraseRefused);
    // Three damaged forms in turn: one changed byte, only the first 61 bytes, and text that is no
    // backup at all. Each is written under the name "damaged" and opened with the right
    // passphrase.
    for (const QByteArray &damaged : {flipped, bytes.left(61), QByteArray("not a backup")}) {
        transfer->restore()->openBackup(write(QStringLiteral("damaged"), damaged), QStringLiteral("secret"));
        transferRunner.waitForIdle();
    }
    // All three are refused. The truncated file and the foreign file each get their own reason,
    // and the changed byte's reason is left unchecked.
    ASSERT_EQ(refused.count(), 3);
    EXPECT_EQ(refused.at(1).at(0).toString(), "The backup file is incomplete or damaged.");
    EXPECT_EQ(refused.at(2).at(0).toString(), "This file is not a Vantorel backup.");
    // Nothing stays opened, and the vault still holds Alpha and Beta.
    EXPECT_TRUE(transfer->restore()->backupSummary().isEmpty());
    EXPECT_EQ(names(), (QStringList{"Alpha", "Beta"}));
}

} // namespace

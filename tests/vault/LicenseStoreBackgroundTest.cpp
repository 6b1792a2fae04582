// The vault read and written in the background: the read behind everything that needs the
// records, and the ordering and undo rules of writes that finish after later changes.

#include "vault/LicenseCodec.h"
#include "vault/LicenseStore.h"

#include "services/AppSettings.h"
#include "support/ManualBackgroundRunner.h"
#include "support/ManualClock.h"
#include "support/MemoryDefaultsStore.h"
#include "support/MemorySecretItemStore.h"
#include "support/MemoryVaultLock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

using namespace vantorel;

namespace {

// The message the tests expect when a keyring write is refused with accessDenied.
const QString refused = QStringLiteral("The keyring returned status -25293.");

// The background runner is manual: queued work runs only when a test calls runNext or waitForIdle,
// which lets a test choose exactly when reads and writes finish.
class LicenseStoreBackgroundTest : public ::testing::Test {
public:
    void SetUp() override
    {
        settings = std::make_unique<AppSettings>(defaults);
        // Every test starts with Alpha, Beta and Gamma in the keyring, written before any store is
        // opened.
        store(QStringList{"Alpha", "Beta", "Gamma"});
    }

    void store(const QStringList &names)
    {
        std::vector<LicenseItem> items;
        for (const QString &name : names) {
            LicenseItem item(clock);
            item.appName = name;
            items.push_back(item);
        }
        // The encoded vault is kept as a JSON string under vaultAccount, inside the object stored
        // in the secure-store item. Table tests call this again to reset the keyring between rows.
        const QJsonObject object{{LicenseStore::vaultAccount, QString::fromUtf8(LicenseCodec::encodeVault(items))}};
        secrets.put(Keychain::service, Keychain::secureStoreAccount, QJsonDocument(object).toJson(QJsonDocument::Compact));
    }

    // A new process whose read has not run yet.
    std::unique_ptr<LicenseStore> open()
    {
        // Each process gets a new cache. Adding to a deque keeps references to earlier caches
        // valid, so stores opened before stay sound.
        return std::make_unique<LicenseStore>(*settings, LicenseStore::Environment{secrets, caches.emplace_back(), defaults,
                                                                                  folder, clock, data.path(), false,
                                                                                  &runner});
    }
    std::unique_ptr<LicenseStore> openLoaded()
    {
        auto opened = open();
        // Runs only the queued read; anything queued by it, such as search preparation, stays
        // pending.
        runner.runNext();
        return opened;
    }

    std::vector<LicenseItem> stored() const
    {
        // Reads the fake keyring directly, so it shows what was written, not what a store shows.
        // value() expects the stored vault to decode.
        const QJsonObject object = QJsonDocument::fromJson(*secrets.data(Keychain::service, Keychain::secureStoreAccount)).object();
        return LicenseCodec::decodeVault(object.value(LicenseStore::vaultAccount).toString().toUtf8()).value();
    }
    static QStringList names(const LicenseRecords &records) { return names(records.values()); }
    static QStringList names(const std::vector<LicenseItem> &items)
    {
        QStringList result;
        for (const LicenseItem &item : items)
            result.append(item.appName + (item.isFavorite ? QStringLiteral("*") : QString()));
        return result;
    }
    static QUuid idOf(const LicenseStore &store, const QString &name)
    {
        for (const LicenseItem &item : store.items())
            if (item.appName == name)
                return item.id;
        // With no match the test is marked failed and a null id is returned, instead of stopping.
        ADD_FAILURE() << "no record " << name.toStdString();
        return {};
    }
    void rename(LicenseStore &store, const QString &from, const QString &to)
    {
        // Edits through the draft, the same path the editor uses: start, change the name, save.
        store.beginEdit(*store.item(idOf(store, from)));
        LicenseDraft draft = store.draft();
        draft.appName = to;
        store.setDraft(draft);
        store.saveDraft();
    }

    fakes::ManualBackgroundRunner runner;
    fakes::MemorySecretItemStore secrets;
    std::deque<KeychainCache> caches; // one for each process opened
    fakes::MemoryDefaultsStore defaults;
    fakes::MemoryPreferencesFolder folder;
    // Starts at 1000 seconds, not zero.
    fakes::ManualClock clock{Timestamp(1000)};
    QTemporaryDir data;
    std::unique_ptr<AppSettings> settings;
};

TEST_F(LicenseStoreBackgroundTest, TheReadRunsInTheBackgroundAndWhatNeedsTheRecordsWaitsForIt)
{
    auto opened = open();
    EXPECT_FALSE(opened->isLoaded());
    // No keyring lookup has run yet; the read sits in the queue.
    EXPECT_EQ(secrets.findCount, 0) << "construction does not read the store";
    EXPECT_EQ(runner.pendingCount(), 1);

    // itemCount blocks until the queued read has run, and the first record is then selected.
    EXPECT_EQ(opened->itemCount(), 3) << "asking for the records waits for the read";
    EXPECT_TRUE(opened->isLoaded());
    EXPECT_EQ(opened->selectedUuid(), opened->items().front().id);
    EXPECT_EQ(opened->model()->rowCount(), 3);
}

TEST_F(LicenseStoreBackgroundTest, TheSearchIsPreparedInTheBackgroundAfterTheRecordsShow)
{
    auto opened = open();
    runner.runNext();
    EXPECT_TRUE(opened->isLoaded());
    // After the read, the search texts are queued as a second task on the worker.
    EXPECT_EQ(runner.pendingCount(), 1) << "the search texts are made next, on the worker";
    opened->setSearchText(QStringLiteral("alp"));
    // A search made before that task runs still finds the right record.
    EXPECT_EQ(names(opened->filteredItems()), QStringList{"Alpha"}) << "a search before then makes its own";
    runner.runNext();
    opened->setSearchText(QStringLiteral("gam"));
    EXPECT_EQ(names(opened->filteredItems()), QStringList{"Gamma"});
    opened->toggleFavorite(idOf(*opened, "Gamma"));
    opened->setSearchText(QString());
    // With the search cleared, the favorite Gamma leads and the rest keep their order.
    EXPECT_EQ(names(opened->filteredItems()), (QStringList{"Gamma*", "Alpha", "Beta"}));
}

TEST_F(LicenseStoreBackgroundTest, WithoutPreparationTheSearchTextsAreMadeByTheFirstSearch)
{
    auto opened = std::make_unique<LicenseStore>(
        *settings, LicenseStore::Environment{secrets, caches.emplace_back(), defaults, folder, clock, data.path(),
                                             false, &runner, nullptr, false});
    runner.runNext();
    EXPECT_TRUE(opened->isLoaded());
    EXPECT_EQ(runner.pendingCount(), 0) << "nothing is prepared after the read";
    opened->setSearchText(QStringLiteral("bet"));
    EXPECT_EQ(names(opened->filteredItems()), QStringList{"Beta"});
}

TEST_F(LicenseStoreBackgroundTest, AWriteStoresTheVaultAsItStoodWhenItBeganNotALaterChange)
{
    auto opened = openLoaded();
    runner.runNext(); // the search preparation
    // The first change starts a write, and the two changes after it wait while it runs.
    opened->toggleFavorite(idOf(*opened, "Alpha"));
    opened->toggleFavorite(idOf(*opened, "Gamma"));
    rename(*opened, "Beta", "Bravo");
    runner.runNext();
    // The first write holds the vault as it was when it started, with only Alpha's favorite.
    EXPECT_EQ(names(stored()), (QStringList{"Alpha*", "Beta", "Gamma"})) << "the first write holds only its change";
    runner.runNext();
    EXPECT_EQ(names(stored()), (QStringList{"Alpha*", "Bravo", "Gamma*"}));
    EXPECT_EQ(names(opened->items()), (QStringList{"Alpha*", "Bravo", "Gamma*"}));
}

TEST_F(LicenseStoreBackgroundTest, ANewRecordSavedBeforeTheReadFinishedJoinsTheStoredOnes)
{
    auto opened = open();
    // The add is saved while the read is still queued; waitForIdle runs the read, then the write.
    opened->beginAdd(); // Ctrl+N at once after start
    LicenseDraft draft = opened->draft();
    draft.appName = QStringLiteral("Delta");
    opened->setDraft(draft);
    opened->saveDraft();
    runner.waitForIdle();
    // The new record is added after the stored ones instead of replacing them.
    EXPECT_EQ(names(stored()), (QStringList{"Alpha", "Beta", "Gamma", "Delta"}));
    EXPECT_FALSE(opened->isShowingEditor());
}

TEST_F(LicenseStoreBackgroundTest, AFailedOpenInTheBackgroundShowsItsMessageWhenTheVaultIsShown)
{
    // A locked keyring makes the background read fail.
    secrets.findStatus = SecretStatus::locked;
    auto opened = open();
    QSignalSpy messages(opened.get(), &LicenseStore::errorMessageChanged);
    runner.runNext();
    // The message is announced once, when the read finishes, and no records are shown.
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(opened->errorMessage(),
              LicenseStore::openFailureText(QStringLiteral("The keyring returned status -25308.")));
    EXPECT_TRUE(opened->items().empty());
}

TEST_F(LicenseStoreBackgroundTest, AChangeShowsAtOnceAndIsStoredByItsWrite)
{
    auto opened = openLoaded();
    opened->toggleFavorite(idOf(*opened, "Beta"));
    // The list changes at once, while the keyring is untouched until the worker runs.
    EXPECT_EQ(names(opened->filteredItems()), (QStringList{"Beta*", "Alpha", "Gamma"}));
    EXPECT_EQ(secrets.writeCount(), 0) << "the write waits for the worker";
    runner.runNext();
    EXPECT_EQ(names(stored()), (QStringList{"Alpha", "Beta*", "Gamma"}));
}

TEST_F(LicenseStoreBackgroundTest, ABurstOfChangesWhileOneWriteRunsIsOneMoreWrite)
{
    auto opened = openLoaded();
    opened->toggleFavorite(idOf(*opened, "Alpha"));
    for (const char *name : {"Beta", "Gamma", "Beta"})
        opened->toggleFavorite(idOf(*opened, name));
    // Changes made while a write is queued join one follow-up write instead of queuing one each.
    EXPECT_EQ(runner.pendingCount(), 1) << "later changes wait for the running write";
    runner.waitForIdle();
    // Two writes in all. Beta was toggled twice, so it ends as it began.
    EXPECT_EQ(secrets.writeCount(), 2);
    EXPECT_EQ(names(stored()), (QStringList{"Alpha*", "Beta", "Gamma*"}));
    EXPECT_FALSE(opened->errorMessage());
}

TEST_F(LicenseStoreBackgroundTest, AFailedFirstWriteUndoesOnlyItsChangeAndTheNextWriteKeepsTheLaterOne)
{
    auto opened = openLoaded();
    opened->toggleFavorite(idOf(*opened, "Alpha")); // written first
    opened->toggleFavorite(idOf(*opened, "Gamma")); // made while that write runs
    secrets.updateStatus = SecretStatus::accessDenied;
    // Alpha's write fails, and only that change is undone; Gamma's favorite, made later, stays
    // shown.
    runner.runNext();

    EXPECT_EQ(opened->errorMessage(), refused);
    EXPECT_EQ(names(opened->items()), (QStringList{"Alpha", "Beta", "Gamma*"}));
    EXPECT_EQ(names(stored()), (QStringList{"Alpha", "Beta", "Gamma"}));

    secrets.updateStatus.reset();
    runner.runNext();
    // The retry stores what is shown, so the failed change does not come back.
    EXPECT_EQ(names(stored()), (QStringList{"Alpha", "Beta", "Gamma*"})) << "the vault as shown, without the failed change";
    EXPECT_EQ(runner.pendingCount(), 0);
}

TEST_F(LicenseStoreBackgroundTest, AFailureWhileANewerChangeOfTheSameRecordWaitsKeepsTheNewerOne)
{
    auto opened = openLoaded();
    rename(*opened, "Beta", "Beta 2");
    rename(*opened, "Beta 2", "Beta 3");
    secrets.updateStatus = SecretStatus::accessDenied;
    runner.runNext();
    // The waiting second rename already includes the first, so undoing the first alone leaves Beta
    // 3 shown.
    EXPECT_EQ(names(opened->items()), (QStringList{"Alpha", "Beta 3", "Gamma"}))
        << "the waiting edit holds the failed one too";

    runner.runNext(); // it fails as well: both are undone together
    EXPECT_EQ(names(opened->items()), (QStringList{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(names(stored()), (QStringList{"Alpha", "Beta", "Gamma"}));
    // The draft stays open so the user can save again.
    EXPECT_TRUE(opened->isShowingEditor()) << "the draft stays for another try";
}

TEST_F(LicenseStoreBackgroundTest, ADeletionDuringAFailingAddStaysAndIsWritten)
{
    auto opened = openLoaded();
    opened->beginAdd();
    LicenseDraft draft = opened->draft();
    draft.appName = QStringLiteral("Delta");
    opened->setDraft(draft);
    opened->saveDraft();
    const QUuid beta = idOf(*opened, "Beta");
    // Deleting by the upper-case id text without braces works the same as deleting by item.
    opened->deleteItem(beta.toString(QUuid::WithoutBraces).toUpper());

    secrets.updateStatus = SecretStatus::accessDenied;
    runner.runNext();
    // The add's write fails and Delta goes, but the deletion made after it stays, and the
    // selection moves off Beta.
    EXPECT_EQ(names(opened->items()), (QStringList{"Alpha", "Gamma"}));
    EXPECT_EQ(opened->errorMessage(), refused);
    EXPECT_NE(opened->selectedUuid(), beta);

    secrets.updateStatus.reset();
    runner.runNext();
    // The next write stores the deletion without Delta.
    EXPECT_EQ(names(stored()), (QStringList{"Alpha", "Gamma"}));
}

TEST_F(LicenseStoreBackgroundTest, AFailedDeletionComesBackInItsPlaceSelected)
{
    auto opened = openLoaded();
    const QUuid beta = idOf(*opened, "Beta");
    opened->deleteItem(*opened->item(beta));
    secrets.updateStatus = SecretStatus::accessDenied;
    runner.runNext();
    // Beta comes back at row 1, where it was, and is selected again.
    EXPECT_EQ(names(opened->items()), (QStringList{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(opened->selectedUuid(), beta);
    EXPECT_EQ(opened->model()->rowOf(opened->selectedId()), 1);
}

TEST_F(LicenseStoreBackgroundTest, AnImportIsOneWriteAndAFailedOneTakesBackEveryRecord)
{
    auto opened = openLoaded();
    // Makes new records with these names and fresh ids.
    auto imported = [this](std::initializer_list<const char *> names) {
        std::vector<LicenseItem> items;
        for (const char *name : names) {
            LicenseItem item(clock);
            item.appName = QString::fromUtf8(name);
            items.push_back(item);
        }
        return items;
    };
    opened->toggleFavorite(idOf(*opened, "Beta")); // a write already running
    int landed = 0;
    int failed = 0;
    // The callback is called once per addItems call; true counts as landed, false as failed.
    const auto count = [&](bool stored) { ++(stored ? landed : failed); };
    opened->addItems(imported({"One", "Two", "Three"}), count);
    // The three imported records show at once, while the favorite's write is still queued.
    EXPECT_EQ(opened->itemCount(), 6) << "shown at once";
    runner.runNext();
    const int writes = secrets.writeCount();
    secrets.updateStatus = SecretStatus::accessDenied;
    runner.runNext();
    // The failing import is a single write attempt for all three records.
    EXPECT_EQ(secrets.writeCount(), writes + 1) << "the three records are one write";
    // All three records are taken back, while the earlier favorite, already stored, stays.
    EXPECT_EQ(names(opened->items()), (QStringList{"Alpha", "Beta*", "Gamma"}));
    EXPECT_EQ(opened->errorMessage(), refused);
    EXPECT_EQ(landed, 0);
    EXPECT_EQ(failed, 1) << "the caller learns that nothing was added";

    secrets.updateStatus.reset();
    opened->addItems(imported({"Four"}), count);
    runner.runNext();
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(names(stored()), (QStringList{"Alpha", "Beta*", "Gamma", "Four"}));
}

TEST_F(LicenseStoreBackgroundTest, ARestoreMergesByIdentityOrReplacesAndBringsItsIcons)
{
    auto opened = openLoaded();
    VaultBackup::Contents backup;
    LicenseItem beta = *opened->item(idOf(*opened, "Beta"));
    beta.appName = QStringLiteral("Beta new");
    // Beta is ten seconds newer and Gamma ten seconds older than what is shown, and Delta is new.
    beta.updatedAt = Timestamp(beta.updatedAt.secondsSinceReferenceDate() + 10);
    beta.iconFilename = beta.idText() + QStringLiteral(".png");
    LicenseItem gamma = *opened->item(idOf(*opened, "Gamma"));
    gamma.appName = QStringLiteral("Gamma old");
    gamma.updatedAt = Timestamp(gamma.updatedAt.secondsSinceReferenceDate() - 10);
    LicenseItem delta(clock);
    delta.appName = QStringLiteral("Delta");
    backup.items = {beta, gamma, delta};
    backup.icons.emplace(*beta.iconFilename, QByteArray("picture"));

    opened->restore(backup, LicenseStore::RestoreMode::merge);
    runner.waitForIdle();
    // A merge matches records by id and keeps the later updatedAt: Beta's rename wins, Gamma keeps
    // its shown name, and Delta is added.
    EXPECT_EQ(names(stored()), (QStringList{"Alpha", "Beta new", "Gamma", "Delta"})) << "the later change wins";
    // The backup's icon is stored and appears in the next backup.
    EXPECT_EQ(opened->iconStorage().iconData(*beta.iconFilename), QByteArray("picture"));
    EXPECT_EQ(opened->backupContents().icons.at(*beta.iconFilename), QByteArray("picture"));

    secrets.updateStatus = SecretStatus::accessDenied;
    std::optional<bool> outcome;
    opened->restore(backup, LicenseStore::RestoreMode::replace, [&outcome](bool stored) { outcome = stored; });
    // A replace shows the backup at once, before its write has run.
    EXPECT_EQ(names(opened->items()), (QStringList{"Beta new", "Gamma old", "Delta"}));
    runner.waitForIdle();
    // The failed write brings back the merged vault, and the callback gets false.
    EXPECT_EQ(names(opened->items()), (QStringList{"Alpha", "Beta new", "Gamma", "Delta"})) << "a failed restore is undone";
    EXPECT_EQ(opened->errorMessage(), refused);
    EXPECT_EQ(outcome, false);

    secrets.updateStatus.reset();
    opened->restore(backup, LicenseStore::RestoreMode::replace, [&outcome](bool stored) { outcome = stored; });
    runner.waitForIdle();
    EXPECT_EQ(names(stored()), (QStringList{"Beta new", "Gamma old", "Delta"}));
    EXPECT_EQ(outcome, true);
}

// Two processes on one vault: each store with its own worker, the lock and the keyring shared.
class SharedVaultTest : public LicenseStoreBackgroundTest {
protected:
    // Waits on the given worker until the store has read the vault and finished what follows the
    // read, so it returns a loaded store.
    std::unique_ptr<LicenseStore> openShared(fakes::ManualBackgroundRunner &worker, bool demo = false)
    {
        auto opened = std::make_unique<LicenseStore>(
            *settings, LicenseStore::Environment{secrets, caches.emplace_back(), defaults, folder, clock, data.path(),
                                                 demo, &worker, &lock});
        worker.waitForIdle();
        return opened;
    }
    // One lock for every store in a test, so each store sees the others' writes.
    fakes::MemoryVaultLock lock;
    fakes::ManualBackgroundRunner otherWorker;
};

TEST_F(SharedVaultTest, AWriteAfterAnotherProcessWroteKeepsBothChangesAndShowsTheirs)
{
    auto app = openShared(runner);
    auto cli = openShared(otherWorker);

    LicenseItem added(clock);
    added.appName = QStringLiteral("From the terminal");
    cli->addItems({added});
    // The other process adds a record and deletes Beta, and both land in the keyring.
    cli->deleteItem(*cli->item(idOf(*cli, "Beta")));
    otherWorker.waitForIdle();
    EXPECT_EQ(names(stored()), (QStringList{"Alpha", "Gamma", "From the terminal"}));

    // Made in the app, which still shows Beta and not the added record.
    rename(*app, "Alpha", "Alpha 2"); // the app still shows Beta and not the new record
    app->toggleFavorite(idOf(*app, "Gamma"));
    runner.waitForIdle();
    // The app's write merges onto what the other process stored: its rename and favorite, no Beta,
    // and the added record.
    EXPECT_EQ(names(stored()), (QStringList{"Alpha 2", "Gamma*", "From the terminal"})) << "nothing of either is lost";
    EXPECT_EQ(names(app->items()), (QStringList{"Alpha 2", "Gamma*", "From the terminal"})) << "the app shows theirs too";
    // The record just saved stays selected after the merge.
    EXPECT_EQ(app->selectedUuid(), idOf(*app, "Alpha 2")) << "the saved record stays selected";

    cli->toggleFavorite(idOf(*cli, "From the terminal"));
    otherWorker.waitForIdle();
    EXPECT_EQ(names(stored()), (QStringList{"Alpha 2", "Gamma*", "From the terminal*"}));
}

TEST_F(SharedVaultTest, AWindowComingForwardShowsWhatAnotherProcessWrote)
{
    auto app = openShared(runner);
    auto cli = openShared(otherWorker);
    cli->toggleFavorite(idOf(*cli, "Beta"));
    otherWorker.waitForIdle();

    // Picks up what the other process wrote.
    app->refreshIfChangedElsewhere();
    runner.waitForIdle();
    EXPECT_EQ(names(app->items()), (QStringList{"Alpha", "Beta*", "Gamma"}));
    const int writes = lock.writes();
    app->refreshIfChangedElsewhere();
    runner.waitForIdle();
    // A second refresh with nothing new leaves the lock's write count unchanged.
    EXPECT_EQ(lock.writes(), writes) << "a refresh writes nothing";
}

TEST_F(SharedVaultTest, TheDemoSetStaysWhenTheWindowComesForwardAfterAnotherProcessWrote)
{
    auto demo = openShared(runner, true);
    auto cli = openShared(otherWorker);
    cli->toggleFavorite(idOf(*cli, "Beta"));
    otherWorker.waitForIdle();

    const QStringList shown = names(demo->items());
    demo->refreshIfChangedElsewhere();
    runner.waitForIdle();
    // In demo mode a refresh leaves the shown records as they are.
    EXPECT_EQ(names(demo->items()), shown) << "the demo set never gives way to the stored vault";
}

TEST_F(SharedVaultTest, AReplaceLeavesExactlyTheBackupWhateverAnotherProcessWroteBeforeAndAMergeKeepsTheirs)
{
    using Mode = LicenseStore::RestoreMode;
    // Each row names the restore mode, what the other process does, whether the app adds a record
    // after restoring, and the sorted names expected.
    struct Case {
        const char *name;
        Mode mode;
        std::function<void(LicenseStore &)> elsewhere;
        bool addAfterRestore;
        QStringList expected;
    };
    const auto addAfterBackup = [this](LicenseStore &cli) {
        LicenseItem added(clock);
        added.appName = QStringLiteral("AfterBackup");
        cli.addItems({added});
    };
    const auto changeEverything = [&](LicenseStore &cli) {
        addAfterBackup(cli);
        cli.deleteItem(*cli.item(idOf(cli, "Beta")));
        rename(cli, "Alpha", "Alpha elsewhere");
    };
    const Case cases[] = {
        {"replace drops a record added elsewhere", Mode::replace, addAfterBackup, false, {"Alpha", "Beta", "Gamma"}},
        {"replace undoes every kind of change made elsewhere", Mode::replace, changeEverything, false,
         {"Alpha", "Beta", "Gamma"}},
        {"a change made here after the replace stays", Mode::replace, addAfterBackup, true,
         {"Alpha", "Beta", "Gamma", "Later"}},
        {"merge keeps a record added elsewhere", Mode::merge, addAfterBackup, false,
         {"AfterBackup", "Alpha", "Beta", "Gamma"}},
    };
    // Compares sorted copies, since only which records remain matters, not their order.
    const auto sorted = [](QStringList list) {
        list.sort();
        return list;
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        store(QStringList{"Alpha", "Beta", "Gamma"});
        auto app = openShared(runner);
        // The backup is taken from a fresh vault, before Gamma is deleted locally and before the
        // other process changes anything.
        const VaultBackup::Contents backup = app->backupContents();
        app->deleteItem(*app->item(idOf(*app, "Gamma")));
        runner.waitForIdle();
        // Opened only after the app's deletion is stored, so the other process starts from Alpha
        // and Beta.
        auto cli = openShared(otherWorker);
        row.elsewhere(*cli);
        otherWorker.waitForIdle();

        std::optional<bool> outcome;
        // Only the "Later" row adds after the restore, and that record must survive the restore's
        // write.
        app->restore(backup, row.mode, [&outcome](bool stored) { outcome = stored; });
        if (row.addAfterRestore) {
            LicenseItem later(clock);
            later.appName = QStringLiteral("Later");
            app->addItems({later});
        }
        runner.waitForIdle();
        EXPECT_EQ(outcome, true);
        EXPECT_EQ(sorted(names(stored())), row.expected);
        // Both the keyring and the app must end with the expected names.
        EXPECT_EQ(sorted(names(app->items())), row.expected) << "what is shown is what is stored";
    }
}

TEST_F(SharedVaultTest, AVaultThatWasStoredButIsNotGivenBackIsAFailureNeverANewVault)
{
    const struct {
        const char *name;
        std::function<void(fakes::MemorySecretItemStore &)> arrange;
    } cases[] = {
        {"the keyring answers item not found", [](fakes::MemorySecretItemStore &secrets) {
             secrets.findStatus = SecretStatus::itemNotFound;
         }},
        {"the keyring answers locked", [](fakes::MemorySecretItemStore &secrets) {
             secrets.findStatus = SecretStatus::locked;
         }},
        {"the store item holds no vault", [](fakes::MemorySecretItemStore &secrets) {
             secrets.put(Keychain::service, Keychain::secureStoreAccount, QByteArray("{}"));
         }},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Each row starts over: a stored vault, a working keyring, and a fresh app store.
        store(QStringList{"Alpha", "Beta", "Gamma"});
        secrets.findStatus.reset();
        auto app = openShared(runner); // leaves the mark of a vault read
        // After the mark is left, the keyring is made to fail, or to lose the vault, in this row's
        // way.
        row.arrange(secrets);
        const int writes = secrets.writeCount();

        auto cli = openShared(otherWorker);
        ASSERT_TRUE(cli->errorMessage());
        // The other process reports an open failure with the standard prefix and shows no sample
        // record.
        EXPECT_TRUE(cli->errorMessage()->startsWith(LicenseStore::openFailureText({}))) << cli->errorMessage()->toStdString();
        EXPECT_TRUE(cli->items().empty()) << "no sample record";
        cli->addItems({LicenseItem(clock)});
        otherWorker.waitForIdle();
        // Its add writes nothing, so no new vault replaces the stored one.
        EXPECT_EQ(secrets.writeCount(), writes) << "nothing written";

        // A write after another process's reads the vault again: out of reach, it fails
        // rather than store this process's records alone.
        secrets.findStatus.reset();
        store(QStringList{"Alpha", "Beta", "Gamma"});
        // Records a write by another process, so the app must read the vault again before writing.
        lock.markWritten();
        row.arrange(secrets);
        app->toggleFavorite(idOf(*app, "Alpha"));
        runner.waitForIdle();
        EXPECT_EQ(secrets.writeCount(), writes) << "the write merging over a vault out of reach is not made";
        EXPECT_EQ(names(app->items()), (QStringList{"Alpha", "Beta", "Gamma"})) << "and is undone";
        secrets.findStatus.reset();
    }
}

TEST_F(SharedVaultTest, ANewVaultWithoutAMarkStillShowsTheSampleAndLeavesNoMark)
{
    secrets.put(Keychain::service, Keychain::secureStoreAccount, QByteArray("{}"));
    auto app = openShared(runner);
    EXPECT_FALSE(app->errorMessage());
    EXPECT_FALSE(app->items().empty()) << "the sample";
    // A new vault shows the sample without leaving a mark, since a mark means a vault is stored.
    EXPECT_TRUE(lock.revision().isEmpty()) << "a mark says a vault is stored";
}

TEST_F(LicenseStoreBackgroundTest, ClosingWaitsForTheWriteStillPending)
{
    auto opened = openLoaded();
    opened->toggleFavorite(idOf(*opened, "Gamma"));
    opened->toggleFavorite(idOf(*opened, "Alpha"));
    // Destroying the store runs its pending write, although the test never ran the worker.
    opened.reset();
    EXPECT_EQ(names(stored()), (QStringList{"Alpha*", "Beta", "Gamma*"}));
}

} // namespace

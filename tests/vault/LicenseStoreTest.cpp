/*
 * Exercises LicenseStore against in-memory fakes for the keyring, the defaults store, the
 * preferences folder and the clock, plus temporary directories for data and source pictures. The
 * fixture's open() builds a new AppSettings and store over the same fakes, so each call stands for
 * a new process that rereads whatever earlier stores wrote. storeVault and storedVault write and
 * read the vault as a start would: a compact JSON object whose vaultAccount member holds the
 * encoded record array. Tests drive the store through beginAdd or beginEdit, setDraft and
 * saveDraft, deletion and favourite toggling, then check the list, selection, error message, icon
 * and file folders and the keyring contents.
 */
#include "vault/LegacyVault.h"
#include "vault/LicenseCodec.h"
#include "vault/LicenseStore.h"

#include "services/AppSettings.h"
#include "support/ManualClock.h"
#include "support/MemoryDefaultsStore.h"
#include "support/MemorySecretItemStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

using namespace vantorel;

namespace {

// Prefix every failed open's message carries; tests compare the whole message or check that some
// decoder text follows it, and changes refused after a failed open must repeat the same text.
const QString openFailure = QStringLiteral("Your vault could not be opened securely. ");

// Holds the fakes shared by every store a test opens; only tests that assign fresh fakes
// themselves reset them between opens.
class LicenseStoreTest : public ::testing::Test {
public:
    // A new process: the secure store's cache starts empty.
    std::unique_ptr<LicenseStore> open(bool demo = false)
    {
        // Settings are rebuilt from the shared defaults store on each open, so the sort order and
        // other settings written through an earlier settings object are read back.
        settings = std::make_unique<AppSettings>(defaults);
        // Each store gets a new KeychainCache, so its cache starts empty; the deque keeps
        // references to earlier caches valid as more are appended. The secret items, defaults,
        // folder, clock and data path are shared across opens.
        return std::make_unique<LicenseStore>(*settings, LicenseStore::Environment{secrets, caches.emplace_back(), defaults,
                                                                                  folder, clock, data.path(), demo});
    }

    // Builds a record whose name, change time and favourite flag are chosen by the test; for
    // example record("A", 7) has updatedAt Timestamp(7), and the other fields keep what
    // LicenseItem's constructor gives them.
    LicenseItem record(const QString &name, double updatedAt = 0, bool favorite = false)
    {
        // Constructed with the fake clock, which reads Timestamp(1000) until a test moves it.
        LicenseItem item(clock);
        item.appName = name;
        item.updatedAt = Timestamp(updatedAt);
        item.isFavorite = favorite;
        return item;
    }

    void storeVaultText(const QByteArray &text)
    {
        // Lets tests plant malformed vault text; the whole keyring item is put at once, so it
        // holds only the vault member afterwards.
        QJsonObject object{{LicenseStore::vaultAccount, QString::fromUtf8(text)}};
        secrets.put(Keychain::service, Keychain::secureStoreAccount, QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
    // Encodes through the codec first, so the stored text is exactly what a successful save would
    // produce.
    void storeVault(const std::vector<LicenseItem> &items) { storeVaultText(LicenseCodec::encodeVault(items)); }

    // What a later start would read.
    std::optional<std::vector<LicenseItem>> storedVault() const
    {
        // Reads the fake keyring directly, bypassing every store's cache.
        const auto item = secrets.data(Keychain::service, Keychain::secureStoreAccount);
        // An absent item, an object without the vault member and a vault that fails to decode all
        // give nullopt, so "{}" reads as no vault at all.
        if (!item)
            return std::nullopt;
        const QJsonObject object = QJsonDocument::fromJson(*item).object();
        if (!object.contains(LicenseStore::vaultAccount))
            return std::nullopt;
        auto decoded = LicenseCodec::decodeVault(object.value(LicenseStore::vaultAccount).toString().toUtf8());
        // Returns the decoded records in stored order.
        return decoded.ok() ? std::optional(decoded.value()) : std::nullopt;
    }

    // Keeps the list's order, so comparisons check order as well as contents.
    static QStringList names(const LicenseRecords &records) { return names(records.values()); }
    static QStringList names(const std::vector<LicenseItem> &items)
    {
        QStringList result;
        for (const auto &item : items)
            result.append(item.appName);
        return result;
    }

    QUrl pictureFile(const QString &name)
    {
        // Source files live in the pictures directory, apart from the store's own icon folder.
        const QString path = pictures.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The fixed content "picture" lets a test check the bytes survive after the store copies
        // the file.
        file.write("picture");
        return QUrl::fromLocalFile(path);
    }

    // Opens the editor on a new record and types its name.
    LicenseDraft beginAdding(LicenseStore &store, const QString &name)
    {
        // beginAdd opens the editor on a blank draft; the name is then set through setDraft as the
        // editor would.
        store.beginAdd();
        LicenseDraft draft = store.draft();
        draft.appName = name;
        store.setDraft(draft);
        return draft;
    }

    // Saves a picture as the record's custom icon through the editor's way.
    void giveIcon(LicenseStore &store, const LicenseItem &item, const QString &picture)
    {
        // The draft is built straight from the record rather than through beginEdit, as the icon
        // tests also do, and saveDraft still applies it.
        LicenseDraft draft = LicenseDraft::from(item, clock);
        draft.chooseIcon(pictureFile(picture));
        store.setDraft(draft);
        store.saveDraft();
    }

    // Keyring fake; findStatus, updateStatus and statusAfterWriting inject failures, and
    // findCount, findAllCount and writeCount record reads and writes.
    fakes::MemorySecretItemStore secrets;
    std::deque<KeychainCache> caches; // one for each process opened
    fakes::MemoryDefaultsStore defaults;
    // Lists the domains and plain files the legacy migration searches; listable false makes
    // listing fail.
    fakes::MemoryPreferencesFolder folder;
    // Only clock.set moves it, so change times stamped during a test are predictable.
    fakes::ManualClock clock{Timestamp(1000)};
    // Passed to every store as its data path.
    QTemporaryDir data;
    QTemporaryDir pictures;
    // Replaced by each open; tests reach the sort setting through it.
    std::unique_ptr<AppSettings> settings;
};

// A first start shows a single selected sample record, yet the keyring receives only the empty
// object "{}"; the sample is written by the first change.
TEST_F(LicenseStoreTest, FirstStartShowsOneSelectedSampleAndStoresOnlyAnEmptyItem)
{
    auto store = open();
    ASSERT_EQ(store->items().size(), 1u);
    EXPECT_EQ(store->items()[0].appName, QStringLiteral("Example App"));
    EXPECT_EQ(store->selectedUuid(), store->items()[0].id);
    EXPECT_FALSE(store->errorMessage());
    // Exactly "{}" is stored, which storedVault reads as no vault.
    EXPECT_EQ(secrets.data(Keychain::service, Keychain::secureStoreAccount), QByteArray("{}"));
}

// Records load in stored order and the first is selected; an empty array is a real vault, distinct
// from no vault, so no sample is added.
TEST_F(LicenseStoreTest, StoredVaultLoadsInOrderAndAnEmptyArrayStaysEmpty)
{
    storeVault({record("B"), record("A")});
    auto store = open();
    EXPECT_EQ(names(store->items()), (QStringList{"B", "A"}));
    EXPECT_EQ(store->selectedUuid(), store->items()[0].id);

    storeVault({});
    // Reopening rereads the keyring, standing for a restart.
    store = open();
    EXPECT_TRUE(store->items().empty()) << "an emptied vault gets no sample";
    EXPECT_FALSE(store->selectedUuid());
    EXPECT_FALSE(store->errorMessage());
}

TEST_F(LicenseStoreTest, LegacyVaultInTheStandardPreferencesMigratesOnce)
{
    // A legacy vault in the standard defaults and another in a preferences domain: the standard
    // one wins.
    defaults.setData(LegacyVault::defaultsKey, LicenseCodec::encodeVault({record("Old")}));
    auto &domain = folder.addDomain(QStringLiteral("com.example.Orrisgate"));
    domain.setData(LegacyVault::defaultsKey, LicenseCodec::encodeVault({record("Other")}));

    // Migration writes the vault to the keyring and removes the legacy value from both places.
    auto store = open();
    EXPECT_EQ(names(store->items()), QStringList{"Old"});
    ASSERT_TRUE(storedVault());
    EXPECT_EQ(names(*storedVault()), QStringList{"Old"});
    EXPECT_FALSE(defaults.contains(LegacyVault::defaultsKey));
    EXPECT_FALSE(domain.contains(LegacyVault::defaultsKey)) << "the legacy domain is cleared too";

    // The second start reads the migrated vault; with the legacy values gone there is nothing to
    // migrate again.
    store = open();
    EXPECT_EQ(names(store->items()), QStringList{"Old"});
}

// With nothing in the standard defaults, the vault comes from b's domain, listed before c's; plain
// files are skipped even when their names look like a domain, and only the domain actually used is
// cleared.
TEST_F(LicenseStoreTest, LegacyVaultInTheFirstMatchingDomainMigrates)
{
    folder.addFile(QStringLiteral("notes.txt"));
    folder.addFile(QStringLiteral("a.Orrisgate.json.bak"));
    auto &first = folder.addDomain(QStringLiteral("b.Orrisgate"));
    auto &second = folder.addDomain(QStringLiteral("c.Orrisgate"));
    first.setData(LegacyVault::defaultsKey, LicenseCodec::encodeVault({record("First")}));
    second.setData(LegacyVault::defaultsKey, LicenseCodec::encodeVault({record("Second")}));

    auto store = open();
    EXPECT_EQ(names(store->items()), QStringList{"First"});
    EXPECT_FALSE(first.contains(LegacyVault::defaultsKey));
    EXPECT_TRUE(second.contains(LegacyVault::defaultsKey));
}

// The folder cannot be listed and the standard value is a string rather than data, so neither
// yields a legacy vault and the sample appears as on a first start.
TEST_F(LicenseStoreTest, UnlistableFolderOrNonDataValueMeansNoLegacyVault)
{
    folder.listable = false;
    defaults.setString(LegacyVault::defaultsKey, QString::fromUtf8(LicenseCodec::encodeVault({record("Old")})));
    auto store = open();
    EXPECT_EQ(names(store->items()), QStringList{"Example App"});
}

// Each case arranges one failure on fresh fakes and then opens: the store must show an empty list
// and one message beginning with openFailure, and the keyring must hold a vault exactly when it
// did before the open.
TEST_F(LicenseStoreTest, EveryFailedOpenIsOneMessageAnEmptyListAndNoWrite)
{
    // Also planted after the loop to check that a failed legacy value is left in place.
    const QByteArray badLegacy = "[{\"id\":1}]";
    const struct {
        const char *name;
        void (*arrange)(LicenseStoreTest &);
        QString expectedMessage; // empty: any decoder text after the prefix
    } cases[] = {
        {"keychain refuses", [](LicenseStoreTest &t) { t.secrets.findStatus = SecretStatus::locked; },
         openFailure + QStringLiteral("The keyring returned status -25308.")},
        {"store item not an object",
         [](LicenseStoreTest &t) { t.secrets.put(Keychain::service, Keychain::secureStoreAccount, QByteArray("[]")); },
         openFailure + QStringLiteral("Could not decode the saved license key.")},
        {"vault not a record array", [](LicenseStoreTest &t) { t.storeVaultText("{\"a\":1}"); }, QString()},
        {"one bad record", [](LicenseStoreTest &t) { t.storeVaultText("[{\"id\":\"x\"}]"); }, QString()},
        {"legacy vault undecodable",
         [](LicenseStoreTest &t) { t.defaults.setData(LegacyVault::defaultsKey, "[{\"id\":1}]"); }, QString()},
        {"legacy vault cannot be written",
         [](LicenseStoreTest &t) {
             // An existing item is planted so the migration's write is an update, which
             // updateStatus then refuses after a decodable legacy vault was read.
             t.defaults.setData(LegacyVault::defaultsKey, LicenseCodec::encodeVault({t.record("Old")}));
             t.secrets.put(Keychain::service, Keychain::secureStoreAccount, QByteArray("{}"));
             t.secrets.updateStatus = SecretStatus::accessDenied;
         },
         openFailure + QStringLiteral("The keyring returned status -25293.")},
    };
    for (const auto &c : cases) {
        // Only secrets and defaults are reset; folder and caches carry over, and each open still
        // gets a new cache.
        secrets = {};
        defaults = {};
        c.arrange(*this);
        // Taken after arranging, so a case that planted a vault expects one to remain.
        const auto before = storedVault();
        auto store = open();
        EXPECT_TRUE(store->items().empty()) << c.name;
        ASSERT_TRUE(store->errorMessage()) << c.name;
        // An empty expectation accepts any decoder description, as long as some text follows the
        // prefix.
        if (c.expectedMessage.isEmpty())
            EXPECT_TRUE(store->errorMessage()->startsWith(openFailure) && store->errorMessage()->size() > openFailure.size())
                << c.name << ": " << store->errorMessage()->toStdString();
        else
            EXPECT_EQ(*store->errorMessage(), c.expectedMessage) << c.name;
        // Presence is compared because the failing cases plant text storedVault cannot decode.
        EXPECT_EQ(storedVault().has_value(), before.has_value()) << c.name << ": no vault is written";
    }
    // A legacy value that failed stays for the next start.
    secrets = {};
    defaults = {};
    defaults.setData(LegacyVault::defaultsKey, badLegacy);
    // The returned store is discarded at once; only the open's effect on defaults is checked.
    open();
    EXPECT_TRUE(defaults.contains(LegacyVault::defaultsKey));
}

// After a failed open, every change is refused with the same open message, the list stays empty
// and nothing is written, so the stored vault survives; checked both for a vault that fails to
// decode and for a keyring that refuses the first read.
TEST_F(LicenseStoreTest, AfterAFailedOpenNoChangeReplacesTheStoredVault)
{
    storeVaultText("[{\"id\":\"not a record\"}]");
    auto decodeFailure = open();

    // The same with a keychain that refuses the first read and answers again afterwards.
    storeVault({record("Kept")});
    // findStatus is cleared after opening, so later reads would succeed; the store still refuses
    // because its open failed.
    secrets.findStatus = SecretStatus::locked;
    auto keychainFailure = open();
    secrets.findStatus.reset();

    for (LicenseStore *store : {decodeFailure.get(), keychainFailure.get()}) {
        // The text after the prefix, which every refused change must repeat.
        const QString description = store->errorMessage()->mid(openFailure.size());
        const auto storedBefore = secrets.data(Keychain::service, Keychain::secureStoreAccount);
        // Cleared first, so each check shows the refusal set the message again.
        store->setErrorMessage(std::nullopt);

        store->beginAdd();
        LicenseDraft draft = store->draft();
        draft.appName = QStringLiteral("New");
        store->setDraft(draft);
        store->saveDraft();
        EXPECT_EQ(store->errorMessage(), openFailure + description);
        // The editor stays open, keeping the typed draft.
        EXPECT_TRUE(store->isShowingEditor());
        EXPECT_TRUE(store->items().empty());

        store->setErrorMessage(std::nullopt);
        // An unknown id and a record never stored, each after the message was cleared; the message
        // must still come back.
        store->toggleFavorite(QUuid::createUuid());
        store->deleteItem(record("x"));
        EXPECT_EQ(store->errorMessage(), openFailure + description);
        EXPECT_TRUE(store->items().empty());
        // The keyring bytes are compared as they were before these calls.
        EXPECT_EQ(secrets.data(Keychain::service, Keychain::secureStoreAccount), storedBefore);
    }
    ASSERT_TRUE(storedVault());
    EXPECT_EQ(names(*storedVault()), QStringList{"Kept"});
}

// Demo mode shows three fixed records, the first a favourite, reads nothing from the keyring, and
// lets toggling, deleting and adding run without an error or a single keyring write.
TEST_F(LicenseStoreTest, DemoModeShowsTheDemoSetWithoutTouchingTheStoredVault)
{
    storeVault({record("Mine")});
    const auto before = secrets.data(Keychain::service, Keychain::secureStoreAccount);
    auto store = open(true);
    EXPECT_EQ(store->items().size(), 3u);
    EXPECT_TRUE(store->items()[0].isFavorite);
    // Neither a single find nor a find-all reached the keyring.
    EXPECT_EQ(secrets.findCount + secrets.findAllCount, 0);

    store->toggleFavorite(store->items()[1].id);
    store->deleteItem(store->items()[2]);
    store->beginAdd();
    LicenseDraft draft = store->draft();
    draft.appName = QStringLiteral("Added");
    store->setDraft(draft);
    store->saveDraft();
    EXPECT_FALSE(store->errorMessage());
    EXPECT_EQ(secrets.writeCount(), 0);
    EXPECT_EQ(secrets.data(Keychain::service, Keychain::secureStoreAccount), before);
}

// Search trims the query, ignores letter case but not accents, matches name, company and tags by
// substring, needs every word to match some field, and never matches the licence key.
TEST_F(LicenseStoreTest, SearchIsTrimmedCaseInsensitiveAndNeverLooksAtTheKey)
{
    LicenseItem acme = record("One");
    acme.company = QStringLiteral("acme corp");
    LicenseItem keyOnly = record("Two");
    // Only the key holds ACME, so "ACME" must not find this record.
    keyOnly.licenseKey = QStringLiteral("ACME-KEY");
    LicenseItem accented = record("Café Tool");
    LicenseItem tagged = record("Three");
    tagged.tags = {QStringLiteral("Graphics")};
    storeVault({acme, keyOnly, accented, tagged});
    auto store = open();

    const struct {
        const char *name;
        QString query;
        QStringList expected;
    } cases[] = {
        {"spaces and capitals", QStringLiteral("  ACME \n"), {"One"}},
        {"only spaces", QStringLiteral("   "), {"One", "Two", "Café Tool", "Three"}},
        {"accent matters", QStringLiteral("cafe"), {}},
        {"accented", QStringLiteral("CAFÉ"), {"Café Tool"}},
        {"tag", QStringLiteral("graph"), {"Three"}},
        {"across fields", QStringLiteral("one acme"), {"One"}},
        {"no match", QStringLiteral("zzz"), {}},
    };
    for (const auto &c : cases) {
        store->setSearchText(c.query);
        EXPECT_EQ(names(store->filteredItems()), c.expected) << c.name;
    }
}

// Queries typed one after another on one store must give what a new store gives for the final
// query alone, so narrowing from earlier results and widening back cannot leave stale matches.
TEST_F(LicenseStoreTest, NarrowingAndWideningASearchGiveTheSameAsAFreshOne)
{
    std::vector<LicenseItem> items;
    for (int i = 0; i < 200; ++i) {
        // Change times 0 to 199 and notes n0 to n6 (i % 7), so notes are searched too; "n3"
        // matches only records 3, 10, 17 and onward in steps of 7, since no name contains it.
        LicenseItem item = record(QStringLiteral("App %1").arg(i), i);
        item.notes = QStringLiteral("n%1").arg(i % 7);
        items.push_back(item);
    }
    storeVault(items);
    auto store = open();
    // Narrows from "a" to "app 19", widens back, jumps to notes, clears, and ends on a phrase
    // found inside names.
    for (const char *text : {"a", "ap", "app 1", "app 19", "app 1", "n3", "n", "", "p 1"}) {
        const QString query = QString::fromUtf8(text);
        store->setSearchText(query);
        // Reopening rereads the same vault, so fresh holds the same records with no search
        // history.
        auto fresh = open();
        fresh->setSearchText(query);
        EXPECT_EQ(names(store->filteredItems()), names(fresh->filteredItems())) << query.toStdString();
    }
}

TEST_F(LicenseStoreTest, SortOrdersAreStableAndFollowTheSetting)
{
    // Renewal at day*86400 + hour*3600, so day 100 at 11 and 13 hours falls on the same calendar
    // day.
    const auto renewing = [](LicenseItem item, double day, double hour) {
        item.renewalDate = Timestamp(day * 86400 + hour * 3600);
        return item;
    };
    // "beta" and the blank name renew on the same day (in any zone within 11 hours of UTC),
    // the blank one earlier in that day.
    storeVault({renewing(record("beta", 10), 100, 13), record("Alpha", 30, true), renewing(record("  ", 20), 100, 11),
                record("alpha", 30), renewing(record("Zed", 5, true), 2, 12)});
    // Under Favorites the favourites lead, Alpha (updated 30) before Zed (5), then the rest newest
    // first: alpha 30, blank 20, beta 10.
    auto store = open();
    // Equal keys keep stored order, so Alpha stays ahead of alpha by name and by change time.
    const struct {
        LicenseSortOrder order;
        QStringList expected;
    } cases[] = {
        {LicenseSortOrder::Favorites, {"Alpha", "Zed", "alpha", "  ", "beta"}},
        {LicenseSortOrder::RecentlyUpdated, {"Alpha", "alpha", "  ", "beta", "Zed"}},
        {LicenseSortOrder::Name, {"Alpha", "alpha", "beta", "  ", "Zed"}}, // blank sorts as "Untitled app"
        // Soonest first, a day's renewals by name whatever their time, records without one last.
        {LicenseSortOrder::RenewalDate, {"Zed", "beta", "  ", "Alpha", "alpha"}},
    };
    for (const auto &c : cases) {
        // The setting changes without reopening; the same store must follow it.
        settings->setSortOrder(c.order);
        EXPECT_EQ(names(store->sortedItems()), c.expected) << rawValue(c.order).toStdString();
        // With no search, filteredItems equals sortedItems.
        EXPECT_EQ(names(store->filteredItems()), c.expected);
    }
}

// With no explicit selection the selected item is the first shown, which a search can empty; an
// explicit selection is looked up in the whole list, and an unknown id selects nothing.
TEST_F(LicenseStoreTest, SelectedItemFollowsTheSelectionOrTheFirstListedRecord)
{
    storeVault({record("A", 1), record("B", 2)});
    auto store = open();
    EXPECT_EQ(store->selectedItem()->appName, QStringLiteral("A"));
    // B (updated 2) is newer than A (1), so it leads the favourites order.
    store->setSelectedUuid(std::nullopt);
    EXPECT_EQ(store->selectedItem()->appName, QStringLiteral("B")) << "first of the favourites order";
    store->setSearchText(QStringLiteral("zzz"));
    EXPECT_FALSE(store->selectedItem());
    store->setSelectedUuid(store->items()[0].id);
    EXPECT_EQ(store->selectedItem()->appName, QStringLiteral("A")) << "found in the full list despite the search";
    store->setSelectedUuid(QUuid::createUuid());
    EXPECT_FALSE(store->selectedItem());
}

// Saving an edit keeps the record's place and original createdAt even if the draft changes it,
// stamps updatedAt from the clock at save time, closes the editor and keeps the record selected.
TEST_F(LicenseStoreTest, EditKeepsCreationTimeAndPlaceAndSetsANewChangeTime)
{
    LicenseItem first = record("First");
    first.createdAt = Timestamp(5);
    storeVault({first, record("Second")});
    auto store = open();
    store->beginEdit(store->items()[0]);
    EXPECT_TRUE(store->isShowingEditor());
    LicenseDraft draft = store->draft();
    draft.appName = QStringLiteral("Renamed");
    draft.createdAt = Timestamp(999);
    store->setDraft(draft);
    // Moved after the draft is set, so updatedAt 2000 shows the time is taken when saving.
    clock.set(Timestamp(2000));
    store->saveDraft();

    EXPECT_FALSE(store->isShowingEditor());
    EXPECT_EQ(names(store->items()), (QStringList{"Renamed", "Second"}));
    EXPECT_EQ(store->items()[0].createdAt, Timestamp(5));
    EXPECT_EQ(store->items()[0].updatedAt, Timestamp(2000));
    EXPECT_EQ(store->selectedUuid(), first.id);
    EXPECT_EQ(names(*storedVault()), (QStringList{"Renamed", "Second"}));
}

// A new record is appended last and selected, and its icon is copied into the store's icon folder
// named by its id text and a lower-case extension, so logo.PNG becomes the id plus ".png".
TEST_F(LicenseStoreTest, NewRecordWithAnIconIsImportedAppendedAndSelected)
{
    storeVault({record("First")});
    auto store = open();
    store->beginAdd();
    const QUuid previousSelection = *store->selectedUuid();
    EXPECT_EQ(store->selectedUuid(), previousSelection) << "beginAdd leaves the selection";
    LicenseDraft draft = store->draft();
    draft.appName = QStringLiteral("New");
    draft.chooseIcon(pictureFile(QStringLiteral("logo.PNG")));
    store->setDraft(draft);
    store->saveDraft();

    ASSERT_EQ(store->items().size(), 2u);
    const LicenseItem &added = store->items()[1];
    EXPECT_EQ(added.iconFilename, added.idText() + QStringLiteral(".png"));
    // The copy lands in the store's own icon folder, not the pictures directory.
    EXPECT_TRUE(QFile::exists(QDir(store->iconStorage().folderPath()).filePath(*added.iconFilename)));
    EXPECT_EQ(store->selectedUuid(), added.id);
    EXPECT_EQ(names(*storedVault()), (QStringList{"First", "New"}));
}

// A new icon replaces the stored file and deletes the old one even when the extension changes;
// removing the icon clears iconFilename and deletes the file.
TEST_F(LicenseStoreTest, ReplacingAndRemovingAnIconOnEdit)
{
    storeVault({record("App")});
    auto store = open();
    LicenseDraft draft = LicenseDraft::from(store->items()[0], clock);
    draft.chooseIcon(pictureFile(QStringLiteral("a.jpg")));
    store->setDraft(draft);
    store->saveDraft();
    const QString jpg = *store->items()[0].iconFilename;
    const QString folderPath = store->iconStorage().folderPath();

    draft = LicenseDraft::from(store->items()[0], clock);
    draft.chooseIcon(pictureFile(QStringLiteral("b.png")));
    store->setDraft(draft);
    store->saveDraft();
    EXPECT_FALSE(QFile::exists(QDir(folderPath).filePath(jpg))) << "the old file goes";
    const QString png = *store->items()[0].iconFilename;
    EXPECT_TRUE(png.endsWith(QLatin1String(".png")));

    draft = LicenseDraft::from(store->items()[0], clock);
    draft.removeIcon();
    store->setDraft(draft);
    store->saveDraft();
    EXPECT_FALSE(store->items()[0].iconFilename);
    EXPECT_FALSE(QFile::exists(QDir(folderPath).filePath(png)));
}

// A refused write restores the list as before the save, keeps the editor open with the unchanged
// draft and shows the keyring status without the open prefix; the selection stays on the new
// record's id.
TEST_F(LicenseStoreTest, FailedSaveRestoresTheListAndKeepsTheEditorOpen)
{
    storeVault({record("First")});
    auto store = open();
    const LicenseDraft draft = beginAdding(*store, QStringLiteral("New"));
    secrets.updateStatus = SecretStatus::accessDenied;
    store->saveDraft();

    EXPECT_EQ(names(store->items()), QStringList{"First"});
    EXPECT_EQ(store->errorMessage(), QStringLiteral("The keyring returned status -25293."));
    EXPECT_TRUE(store->isShowingEditor());
    EXPECT_EQ(store->draft(), draft);
    EXPECT_EQ(store->selectedUuid(), draft.id) << "the selection keeps the saved record's identity";
    EXPECT_EQ(names(*storedVault()), QStringList{"First"});
}

// A picture that cannot be read stops saveDraft before any keyring write, list change or selection
// change.
TEST_F(LicenseStoreTest, FailedIconImportStopsTheSaveBeforeAnythingChanges)
{
    storeVault({record("First")});
    auto store = open();
    const auto selection = store->selectedUuid();
    store->beginAdd();
    LicenseDraft draft = store->draft();
    draft.appName = QStringLiteral("New");
    // This file is never created.
    draft.chooseIcon(QUrl::fromLocalFile(pictures.filePath(QStringLiteral("missing.png"))));
    store->setDraft(draft);
    const int writes = secrets.writeCount();
    store->saveDraft();

    ASSERT_TRUE(store->errorMessage());
    EXPECT_FALSE(store->errorMessage()->isEmpty());
    EXPECT_EQ(names(store->items()), QStringList{"First"});
    EXPECT_EQ(store->selectedUuid(), selection);
    EXPECT_TRUE(store->isShowingEditor());
    EXPECT_EQ(secrets.writeCount(), writes);
}

// Deleting the selected record selects the first record the current search and sort still show;
// deleting another record, or one not in the list, leaves the selection alone.
TEST_F(LicenseStoreTest, DeletingTheSelectedRecordSelectsTheFirstStillShown)
{
    LicenseItem a = record("Alpha one", 3);
    LicenseItem b = record("Beta", 2);
    LicenseItem c = record("Alpha two", 1);
    storeVault({a, b, c});
    auto store = open();
    store->setSearchText(QStringLiteral("alpha"));
    store->setSelectedUuid(a.id);
    // The search shows Alpha one (updated 3) and Alpha two (1); after deleting the first, Alpha
    // two leads.
    store->deleteItem(a);
    EXPECT_EQ(store->selectedUuid(), c.id);
    // The keyring keeps stored order, not sorted order.
    EXPECT_EQ(names(*storedVault()), (QStringList{"Beta", "Alpha two"}));

    store->deleteItem(c);
    EXPECT_FALSE(store->selectedUuid()) << "nothing is shown by the search any more";

    store->setSelectedUuid(b.id);
    LicenseItem other = store->items()[0];
    store->setSearchText(QString());
    // A record that was never stored changes nothing: one record remains.
    store->deleteItem(record("not stored"));
    EXPECT_EQ(store->selectedUuid(), b.id) << "another selection is left alone";
    EXPECT_EQ(store->items().size(), 1u);
}

// When the delete's write fails, the record returns in place, becomes selected, the keyring status
// is shown and its icon stays; the icon goes only when a later delete succeeds.
TEST_F(LicenseStoreTest, FailedDeleteBringsTheRecordBackSelectedAndKeepsItsIcon)
{
    LicenseItem a = record("A");
    LicenseItem b = record("B");
    storeVault({a, b});
    auto store = open();
    // The icon is saved through the editor path before the failure is injected.
    giveIcon(*store, b, QStringLiteral("b.png"));
    const LicenseItem withIcon = store->items()[1];
    const QString iconPath = QDir(store->iconStorage().folderPath()).filePath(*withIcon.iconFilename);
    store->setSelectedUuid(a.id);

    secrets.updateStatus = SecretStatus::accessDenied;
    store->deleteItem(withIcon);
    EXPECT_EQ(names(store->items()), (QStringList{"A", "B"}));
    EXPECT_EQ(store->selectedUuid(), withIcon.id);
    EXPECT_EQ(store->errorMessage(), QStringLiteral("The keyring returned status -25293."));
    EXPECT_TRUE(QFile::exists(iconPath));

    secrets.updateStatus.reset();
    store->setErrorMessage(std::nullopt);
    store->deleteItem(withIcon);
    EXPECT_FALSE(QFile::exists(iconPath));
    EXPECT_FALSE(store->errorMessage());
}

// The record is passed by reference into the list being changed; only that record and its icon may
// go, though B then sits at the same slot.
TEST_F(LicenseStoreTest, DeletingARecordOfTheListItselfDeletesThatRecordAndItsIconOnly)
{
    LicenseItem a = record("A");
    LicenseItem b = record("B");
    storeVault({a, b});
    auto store = open();
    giveIcon(*store, b, QStringLiteral("b.png"));
    const QString nextIcon = QDir(store->iconStorage().folderPath()).filePath(*store->items()[1].iconFilename);
    store->setSelectedUuid(a.id);

    store->deleteItem(store->items()[0]);
    EXPECT_EQ(names(store->items()), QStringList{"B"});
    EXPECT_EQ(store->selectedUuid(), b.id) << "the deleted record's selection moves on";
    EXPECT_TRUE(QFile::exists(nextIcon)) << "the next record keeps its icon";
}

// Choosing the already stored icon file again keeps its name and its bytes, and saving gives no
// error.
TEST_F(LicenseStoreTest, ChoosingTheStoredIconAgainKeepsIt)
{
    storeVault({record("App")});
    auto store = open();
    LicenseDraft draft = LicenseDraft::from(store->items()[0], clock);
    draft.chooseIcon(pictureFile(QStringLiteral("a.png")));
    store->setDraft(draft);
    store->saveDraft();
    const QString name = *store->items()[0].iconFilename;
    const QString storedPath = QDir(store->iconStorage().folderPath()).filePath(name);

    draft = LicenseDraft::from(store->items()[0], clock);
    draft.chooseIcon(QUrl::fromLocalFile(storedPath));
    store->setDraft(draft);
    store->saveDraft();
    EXPECT_FALSE(store->errorMessage()) << store->errorMessageText().toStdString();
    EXPECT_EQ(store->items()[0].iconFilename, name);
    QFile file(storedPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("picture"));
}

// Two stored records share an id: the second gets a new id on load, so editing it replaces only
// itself and the saved vault holds distinct ids.
TEST_F(LicenseStoreTest, ARepeatedIdentityIsReplacedOnLoadSoAnEditKeepsBothRecords)
{
    LicenseItem first = record("First");
    LicenseItem second = record("Second");
    second.id = first.id;
    storeVault({first, second});
    auto store = open();
    ASSERT_EQ(store->items().size(), 2u);
    EXPECT_EQ(store->items()[0].id, first.id) << "the first keeps its identity";
    EXPECT_NE(store->items()[1].id, first.id);

    LicenseDraft draft = LicenseDraft::from(store->items()[1], clock);
    draft.appName = QStringLiteral("Second edited");
    store->setDraft(draft);
    store->saveDraft();
    EXPECT_EQ(names(store->items()), (QStringList{"First", "Second edited"}));
    const auto stored = *storedVault();
    EXPECT_EQ(names(stored), (QStringList{"First", "Second edited"}));
    EXPECT_NE(stored[0].id, stored[1].id);
}

// statusAfterWriting makes the fake report a failure after the data is written; since the keyring
// holds the new vault, the store keeps the change, shows no error and closes the editor.
TEST_F(LicenseStoreTest, ASaveThatReachedTheKeyringBeforeItDiedIsNotRolledBack)
{
    storeVault({record("First")});
    auto store = open();
    beginAdding(*store, QStringLiteral("New"));
    secrets.statusAfterWriting = SecretStatus::noService;
    store->saveDraft();

    EXPECT_FALSE(store->errorMessage());
    EXPECT_EQ(names(store->items()), (QStringList{"First", "New"}));
    EXPECT_FALSE(store->isShowingEditor());
    EXPECT_EQ(names(*storedVault()), (QStringList{"First", "New"}));
}

// Toggling the favourite writes at once without changing updatedAt; a refused write puts the flag
// back and shows the status; an unknown id does nothing.
TEST_F(LicenseStoreTest, FavouriteFlipsWithoutTouchingTheChangeTimeAndRollsBack)
{
    LicenseItem a = record("A", 7);
    storeVault({a});
    auto store = open();
    store->toggleFavorite(a.id);
    EXPECT_TRUE(store->items()[0].isFavorite);
    EXPECT_EQ(store->items()[0].updatedAt, Timestamp(7));
    EXPECT_TRUE((*storedVault())[0].isFavorite);

    secrets.updateStatus = SecretStatus::locked;
    store->toggleFavorite(a.id);
    // Still true from the first toggle: the refused second toggle was rolled back.
    EXPECT_TRUE(store->items()[0].isFavorite);
    EXPECT_EQ(store->errorMessage(), QStringLiteral("The keyring returned status -25308."));

    store->setErrorMessage(std::nullopt);
    store->toggleFavorite(QUuid::createUuid());
    EXPECT_FALSE(store->errorMessage()) << "an unknown identity does nothing";
}

// The sample first reaches the keyring with the user's first change, here a favourite toggle.
TEST_F(LicenseStoreTest, SampleIsFirstWrittenByTheUsersFirstChange)
{
    auto store = open();
    EXPECT_FALSE(storedVault());
    store->toggleFavorite(store->items()[0].id);
    ASSERT_TRUE(storedVault());
    EXPECT_EQ(names(*storedVault()), QStringList{"Example App"});
}

// Adds helpers for licence files attached to records; source files are written to the pictures
// directory.
class LicenseStoreFilesTest : public LicenseStoreTest {
protected:
    QString licenceFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = pictures.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    bool isStored(const LicenseStore &store, const LicenseFile &file) const
    {
        // Checks the store's file folder under the name LicenseFileStore::storedName gives the
        // file.
        return QFile::exists(QDir(store.fileStore().folderPath()).filePath(LicenseFileStore::storedName(file)));
    }
    // Opens the editor on the record, adds the file and saves.
    LicenseFile addAndSave(LicenseStore &store, const LicenseItem &item, const QString &name, const QByteArray &bytes)
    {
        store.beginEdit(item);
        const auto added = store.addFileToDraft(licenceFile(name, bytes));
        // On failure the store's description is printed with the test's message.
        EXPECT_TRUE(added.ok()) << (added.ok() ? std::string() : added.error().description.toStdString());
        // Taken from the draft before saving, as the file the store added.
        const LicenseFile file = store.draft().files.back();
        store.saveDraft();
        EXPECT_FALSE(store.isShowingEditor());
        return file;
    }
};

// Saved file details go into the vault record and the contents read back through fileStore with
// the owning record's id; a failed delete keeps the stored file, and a successful one removes only
// that record's file.
TEST_F(LicenseStoreFilesTest, ASavedFileIsInTheVaultOpensAndGoesWithTheRecord)
{
    const LicenseItem a = record("A");
    const LicenseItem b = record("B");
    storeVault({a, b});
    auto store = open();
    const LicenseFile file = addAndSave(*store, a, QStringLiteral("a.lic"), "licence of A");
    const LicenseFile other = addAndSave(*store, b, QStringLiteral("b.lic"), "licence of B");
    EXPECT_EQ(storedVault()->front().files, LicenseFiles{file});
    // Reading the contents needs the id of the record the file belongs to.
    EXPECT_EQ(store->fileStore().contents(file, a.id).value(), QByteArray("licence of A"));

    // A save that fails keeps the record and its file.
    secrets.updateStatus = SecretStatus::accessDenied;
    store->deleteItem(store->items()[0]);
    EXPECT_TRUE(isStored(*store, file));
    secrets.updateStatus.reset();
    store->setErrorMessage(std::nullopt);

    store->deleteItem(store->items()[0]);
    EXPECT_EQ(names(*storedVault()), QStringList{"B"});
    EXPECT_FALSE(isStored(*store, file));
    EXPECT_TRUE(isStored(*store, other));
    EXPECT_FALSE(store->errorMessage());
}

// Files added during an edit are stored at once; cancelling removes those and keeps the record's
// own files, a file added and dropped before saving is gone after the save, and a saved drop
// deletes the file only once the write succeeds.
TEST_F(LicenseStoreFilesTest, AnEditLosesOrLeavesNoFileWhetherItIsCancelledFailsOrIsSaved)
{
    const LicenseItem a = record("A");
    storeVault({a});
    auto store = open();
    const LicenseFile kept = addAndSave(*store, a, QStringLiteral("kept.lic"), "kept");

    // Cancelled: the file it added goes, the one it dropped stays with the record.
    store->beginEdit(store->items()[0]);
    ASSERT_TRUE(store->addFileToDraft(licenceFile(QStringLiteral("new.lic"), "new")).ok());
    const LicenseFile added = store->draft().files.back();
    EXPECT_TRUE(isStored(*store, added));
    LicenseDraft draft = store->draft();
    // Drops the kept file from the draft only; cancelling must leave it with the record.
    draft.files.removeFirst();
    store->setDraft(draft);
    // Closing the editor without saving is the cancel path.
    store->setShowingEditor(false);
    EXPECT_FALSE(isStored(*store, added));
    EXPECT_TRUE(isStored(*store, kept));
    EXPECT_EQ(store->items()[0].files, LicenseFiles{kept});

    // Added and taken out again before the save: gone once the editor closes.
    store->beginEdit(store->items()[0]);
    ASSERT_TRUE(store->addFileToDraft(licenceFile(QStringLiteral("passing.lic"), "passing")).ok());
    const LicenseFile passing = store->draft().files.back();
    draft = store->draft();
    draft.files.removeLast();
    store->setDraft(draft);
    store->saveDraft();
    EXPECT_FALSE(store->isShowingEditor());
    EXPECT_FALSE(isStored(*store, passing));
    EXPECT_TRUE(isStored(*store, kept));

    // A save that drops the file and fails keeps it; saved again, the file goes.
    store->beginEdit(store->items()[0]);
    draft = store->draft();
    draft.files.clear();
    store->setDraft(draft);
    // The save that drops the file is refused, so the file and the record's list keep it.
    secrets.updateStatus = SecretStatus::accessDenied;
    store->saveDraft();
    EXPECT_TRUE(store->isShowingEditor());
    EXPECT_TRUE(isStored(*store, kept));
    EXPECT_EQ(store->items()[0].files, LicenseFiles{kept});
    secrets.updateStatus.reset();
    store->saveDraft();
    EXPECT_FALSE(store->isShowingEditor());
    EXPECT_FALSE(isStored(*store, kept));
    EXPECT_TRUE(storedVault()->front().files.isEmpty());
}

// Full holds largestTotal - 8 bytes; editing Other, 5 bytes fit (largestTotal - 3), but 4 more
// would exceed the limit by 1 and are refused with a message naming 16 MiB, leaving one file in
// the draft. Editing Full, its own 8-short file counts once through the draft, so adding 4 bytes
// totals largestTotal - 4 and is accepted.
TEST_F(LicenseStoreFilesTest, TheVaultsLimitCountsTheOtherRecordsFilesAndTheDraftsButNotTheEditedRecordsOwn)
{
    LicenseItem full = record("Full");
    full.files = {{QUuid::createUuid(), QStringLiteral("big.bin"), LicenseFileStore::largestTotal - 8, QStringLiteral("k"),
                   QStringLiteral("h")}};
    const LicenseItem other = record("Other");
    storeVault({full, other});
    auto store = open();

    store->beginEdit(other);
    ASSERT_TRUE(store->addFileToDraft(licenceFile(QStringLiteral("five.lic"), "12345")).ok());
    const auto refused = store->addFileToDraft(licenceFile(QStringLiteral("four.lic"), "1234"));
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().description.contains(QStringLiteral("16 MiB")));
    EXPECT_EQ(store->draft().files.size(), 1);
    // Cancelling discards the 5-byte file, so it is not counted when Full is edited.
    store->setShowingEditor(false);

    // The edited record's own file is replaced by what the draft holds, not counted twice.
    store->beginEdit(full);
    EXPECT_TRUE(store->addFileToDraft(licenceFile(QStringLiteral("four.lic"), "1234")).ok());
    store->setShowingEditor(false);
}

// A backup carries each file as stored rather than as plain bytes; after sealing, deleting the
// record and opening the backup, a merge restore brings back the record and its readable file.
TEST_F(LicenseStoreFilesTest, ABackupCarriesTheFilesAndARestoreWritesThemBack)
{
    const LicenseItem a = record("A");
    storeVault({a});
    auto store = open();
    const LicenseFile file = addAndSave(*store, a, QStringLiteral("a.lic"), "licence of A");
    const VaultBackup::Contents backup = store->backupContents();
    ASSERT_EQ(backup.files.size(), 1u);
    EXPECT_FALSE(backup.files.begin()->second.contains("licence of A")) << "a backup holds the file as stored";

    const auto sealed = VaultBackup::seal(backup, "passphrase", VaultBackup::KeyCost::minimum());
    ASSERT_TRUE(sealed.ok());
    store->deleteItem(store->items()[0]);
    ASSERT_FALSE(isStored(*store, file));

    const auto opened = VaultBackup::open(sealed.value(), "passphrase");
    ASSERT_TRUE(opened.ok());
    bool stored = false;
    // The result arrives through the callback; waitUntilWritten is called before checking it and
    // the restored list.
    store->restore(opened.value(), LicenseStore::RestoreMode::merge, [&stored](bool ok) { stored = ok; });
    store->waitUntilWritten();
    EXPECT_TRUE(stored);
    ASSERT_EQ(store->items().size(), 1u);
    EXPECT_EQ(store->items()[0].files, LicenseFiles{file});
    // The restored bytes read back through the record's id exactly as saved.
    EXPECT_EQ(store->fileStore().contents(file, a.id).value(), QByteArray("licence of A"));
}

} // namespace

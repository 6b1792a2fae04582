/*
 * Tests Keychain, which keeps every account's value as a string member of one JSON object in a
 * single secret item under Keychain::service and secureStoreAccount. A KeychainCache serves small
 * values once they are loaded. The in-memory store fake counts finds, listings and writes, and can
 * be set to fail with chosen statuses, so the tests check both results and how often the store is
 * reached. Covered are the creation of an empty item, the one-time gathering of older per-account
 * items, values as long as KeychainCache::largestValue bypassing the cache, escapes and surrogate
 * pairs, and writes that fail or half fail.
 */
#include "vault/Keychain.h"

#include "support/MemorySecretItemStore.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

class KeychainTest : public ::testing::Test {
protected:
    // Parses the stored item as a JSON object. It dereferences the data, so the item must exist
    // when this is called.
    QJsonObject storeItem() const
    {
        return QJsonDocument::fromJson(*store.data(Keychain::service, Keychain::secureStoreAccount)).object();
    }
    // Replaces the whole stored item with the given bytes.
    void putStoreItem(const QByteArray &json) { store.put(Keychain::service, Keychain::secureStoreAccount, json); }

    fakes::MemorySecretItemStore store;
    // Shared by every Keychain built on it, as the cache test below relies on.
    KeychainCache cache;
    // Declared after store and cache because members are built in declaration order and it takes
    // both by reference.
    Keychain keychain{store, cache};
};

// saveWritten takes a callback that appends the value's escaped text. The new key lands in sorted
// order between a and c. A value of largestValue bytes is stored but not cached: reading it costs
// one find, a later save of another key must still carry it, and removing it must reach the store.
TEST_F(KeychainTest, AWrittenValueSitsAmongTheOthersAndALargeOneIsReadAgainNotKept)
{
    putStoreItem(R"({"a":"1","c":"3"})");
    const QByteArray large(KeychainCache::largestValue, 'x');
    // Escapes only double quotes, which is enough for the values written here.
    const auto writeQuoted = [](const QByteArray &value) {
        return [value](QByteArray &out) { out.append(QByteArray(value).replace("\"", "\\\"")); };
    };
    ASSERT_TRUE(keychain.saveWritten(writeQuoted("say \"b\""), QStringLiteral("b")).ok());
    EXPECT_EQ(*store.data(Keychain::service, Keychain::secureStoreAccount), QByteArray(R"({"a":"1","b":"say \"b\"","c":"3"})"));
    ASSERT_TRUE(keychain.saveWritten(writeQuoted(large), QStringLiteral("z")).ok());
    ASSERT_TRUE(keychain.saveWritten(writeQuoted("0"), QStringLiteral("0")).ok());
    // Keys come out sorted, with "0" before the letters.
    EXPECT_EQ(storeItem().keys(), (QStringList{"0", "a", "b", "c", "z"}));

    const int finds = store.findCount;
    EXPECT_EQ(keychain.read(QStringLiteral("b")).value(), QByteArray("say \"b\""));
    EXPECT_EQ(store.findCount, finds) << "small values come from the cache";
    EXPECT_EQ(keychain.read(QStringLiteral("z")).value(), large);
    EXPECT_EQ(store.findCount, finds + 1) << "a large value is read from the store";
    ASSERT_TRUE(keychain.save("2", QStringLiteral("a")).ok());
    EXPECT_EQ(storeItem().value(QStringLiteral("z")).toString().toUtf8(), large) << "a save keeps the large value";
    ASSERT_TRUE(keychain.saveWritten(writeQuoted(large + "y"), QStringLiteral("z")).ok());
    ASSERT_TRUE(keychain.remove(QStringLiteral("z")).ok());
    EXPECT_FALSE(storeItem().contains(QStringLiteral("z"))) << "a large value is removed though not in the cache";
}

// A value over 200000 bytes ends in escapes, and a surrogate pair is placed after it, inside it,
// or nowhere. Each value must come out fully decoded to UTF-8, and the stored item must stay byte
// for byte the same.
TEST_F(KeychainTest, TextsTheQuickReaderLeavesAreReadAgainWholeByTheFullParser)
{
    // The quick reader unescapes in place and stops at an escaped surrogate pair, by then
    // having rewritten part of its copy; the values must come out whole all the same.
    const QByteArray large = QByteArray(200'000, 'v') + R"(\"quoted\" \\ \u00e9)";
    const struct {
        const char *name;
        QByteArray item;
        QByteArray expectedLarge;
        QByteArray expectedSmall;
    } cases[] = {
        {"surrogate after the large value", R"({"large":")" + large + R"(","small":"\ud83d\ude00"})",
         QByteArray(200'000, 'v') + "\"quoted\" \\ \xc3\xa9", "\xf0\x9f\x98\x80"},
        {"surrogate in the large value", R"({"large":"\ud83d\ude00)" + large + R"(","small":"s"})",
         "\xf0\x9f\x98\x80" + QByteArray(200'000, 'v') + "\"quoted\" \\ \xc3\xa9", "s"},
        {"no surrogate", R"({"small":"s\"","large":")" + large + R"("})",
         QByteArray(200'000, 'v') + "\"quoted\" \\ \xc3\xa9", "s\""},
    };
    for (const auto &c : cases) {
        // A fresh store and cache per case, so no loaded value carries over.
        fakes::MemorySecretItemStore subjectStore;
        subjectStore.put(Keychain::service, Keychain::secureStoreAccount, c.item);
        KeychainCache subjectCache;
        Keychain subject(subjectStore, subjectCache);
        const auto read = subject.read(QStringLiteral("large"));
        ASSERT_TRUE(read.ok()) << c.name;
        EXPECT_EQ(read.value(), c.expectedLarge) << c.name;
        EXPECT_EQ(subject.read(QStringLiteral("small")).value(), c.expectedSmall) << c.name;
        EXPECT_EQ(subjectStore.data(Keychain::service, Keychain::secureStoreAccount), c.item)
            << c.name << ": the stored item is never touched";
    }
}

// On a store with no item, a read succeeds with an empty value and writes "{}" as the item.
TEST_F(KeychainTest, FirstReadOfAnEmptyKeychainCreatesAnEmptyStoreItem)
{
    const auto value = keychain.read(QStringLiteral("license-items"));
    ASSERT_TRUE(value.ok());
    EXPECT_TRUE(value.value().isEmpty());
    EXPECT_EQ(store.data(Keychain::service, Keychain::secureStoreAccount), QByteArray("{}"));
}

// With Missing::meansFailure, an absent item is the storedItemMissing error. An older item is
// present, yet no empty item is written and no listing is made.
TEST_F(KeychainTest, AStoreItemKnownToBeStoredThatIsMissingIsAFailureAndNothingIsWritten)
{
    store.put(Keychain::service, QStringLiteral("legacy"), QByteArray("old"));
    const auto read = keychain.read(QStringLiteral("license-items"), Keychain::Missing::meansFailure);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), KeychainError::storedItemMissing());
    EXPECT_EQ(store.writeCount(), 0) << "no empty store item made";
    EXPECT_EQ(store.findAllCount, 0) << "nothing gathered";
}

// Older items under the service are gathered into the JSON object from a single listing on the
// first load. Items of another service are ignored, and the older items stay where they are.
TEST_F(KeychainTest, LegacyItemsAreGatheredOnceAndLeftInPlace)
{
    store.put(Keychain::service, QStringLiteral("license-items"), QByteArray("[1]"));
    store.put(Keychain::service, QStringLiteral("other"), QByteArray("caf\xc3\xa9"));
    store.put(QStringLiteral("another.service"), QStringLiteral("foreign"), QByteArray("x"));

    EXPECT_EQ(keychain.read(QStringLiteral("other")).value(), QByteArray("caf\xc3\xa9"));
    EXPECT_EQ(keychain.read(QStringLiteral("license-items")).value(), QByteArray("[1]"));
    EXPECT_EQ(storeItem(), (QJsonObject{{"license-items", "[1]"}, {"other", QStringLiteral("café")}}));
    EXPECT_TRUE(store.contains(Keychain::service, QStringLiteral("license-items")));
    EXPECT_TRUE(store.contains(Keychain::service, QStringLiteral("other")));
    EXPECT_EQ(store.findAllCount, 1);
}

// Items whose data is not UTF-8, or that have no data, are skipped, and of two items with one
// account the later one listed wins. The exact query is made to miss while the listing returns an
// entry named like the store item itself, and its members are not taken as accounts.
TEST_F(KeychainTest, LegacyGatheringSkipsUnreadableItemsAndLaterItemsWin)
{
    store.put(Keychain::service, QStringLiteral("not-utf8"), QByteArray("\xff\xfe"));
    store.put(Keychain::service, QStringLiteral("no-data"), std::nullopt);
    store.put(Keychain::service, QStringLiteral("dup"), QByteArray("first"));
    store.putDuplicate(Keychain::service, QStringLiteral("dup"), QByteArray("second"));
    // A listing that names the store item itself (it is not found by the exact query).
    store.findStatus = SecretStatus::itemNotFound;
    store.putDuplicate(Keychain::service, Keychain::secureStoreAccount, QByteArray("{\"x\":\"y\"}"));

    const auto value = keychain.read(QStringLiteral("dup"));
    ASSERT_TRUE(value.ok());
    EXPECT_EQ(value.value(), QByteArray("second"));
    store.findStatus.reset();
    EXPECT_EQ(keychain.read(QStringLiteral("not-utf8")).value(), QByteArray());
    EXPECT_EQ(keychain.read(QStringLiteral("no-data")).value(), QByteArray());
    EXPECT_EQ(keychain.read(QStringLiteral("x")).value(), QByteArray());
}

// After the first load and after a save, reads make no finds, even through a second Keychain built
// on the same cache.
TEST_F(KeychainTest, ReadsComeFromTheCacheAfterTheFirstLoadAndAfterASave)
{
    putStoreItem(R"({"a":"1"})");
    EXPECT_EQ(keychain.read(QStringLiteral("a")).value(), QByteArray("1"));
    ASSERT_TRUE(keychain.save("2", QStringLiteral("a")).ok());
    const int finds = store.findCount;
    EXPECT_EQ(keychain.read(QStringLiteral("a")).value(), QByteArray("2"));
    EXPECT_EQ(Keychain(store, cache).read(QStringLiteral("a")).value(), QByteArray("2"))
        << "the cache serves every keychain that shares it";
    EXPECT_EQ(store.findCount, finds);
}

// A Keychain with its own cache keeps its stale small value until it reads a large value from the
// store, which refreshes its cache, or until its cache is forgotten.
TEST_F(KeychainTest, KeychainsWithCachesOfTheirOwnSeeEachOthersSmallWritesOnlyOnceTheyForget)
{
    const QByteArray large(KeychainCache::largestValue, 'x');
    putStoreItem(R"({"a":"1","z":")" + large + R"("})");
    KeychainCache otherCache;
    Keychain other(store, otherCache);
    ASSERT_EQ(other.read(QStringLiteral("a")).value(), QByteArray("1"));

    ASSERT_TRUE(keychain.save("2", QStringLiteral("a")).ok());
    ASSERT_TRUE(keychain.save(large + "y", QStringLiteral("z")).ok());
    EXPECT_EQ(other.read(QStringLiteral("a")).value(), QByteArray("1")) << "a small value comes from its own cache";
    EXPECT_EQ(other.read(QStringLiteral("z")).value(), large + "y") << "a large value is read from the store";
    EXPECT_EQ(other.read(QStringLiteral("a")).value(), QByteArray("2")) << "that read refreshed its cache";

    ASSERT_TRUE(keychain.save("3", QStringLiteral("a")).ok());
    otherCache.forget();
    EXPECT_EQ(other.read(QStringLiteral("a")).value(), QByteArray("3"));
    EXPECT_EQ(keychain.read(QStringLiteral("a")).value(), QByteArray("3"));
}

// A save changes only its own key and keeps the others.
TEST_F(KeychainTest, SaveKeepsOtherAccounts)
{
    putStoreItem(R"({"a":"1","b":"2"})");
    ASSERT_TRUE(keychain.save("3", QStringLiteral("a")).ok());
    EXPECT_EQ(storeItem(), (QJsonObject{{"a", "3"}, {"b", "2"}}));
}

// Removing an absent key writes nothing. Removing the last key leaves an empty object.
TEST_F(KeychainTest, RemoveWritesOnlyWhenSomethingWasRemoved)
{
    putStoreItem(R"({"a":"1"})");
    ASSERT_TRUE(keychain.remove(QStringLiteral("missing")).ok());
    EXPECT_EQ(store.writeCount(), 0);
    ASSERT_TRUE(keychain.remove(QStringLiteral("a")).ok());
    EXPECT_EQ(store.writeCount(), 1);
    EXPECT_EQ(storeItem(), QJsonObject());
}

// Each failing arrangement must fail both reads with the same message, leave the stored item as it
// was, and make a save fail too.
TEST_F(KeychainTest, FailuresCarryTheStatusOrSayTheDataIsUnreadable)
{
    const struct {
        const char *name;
        void (*arrange)(fakes::MemorySecretItemStore &);
        QString description;
    } cases[] = {
        {"locked keychain", [](auto &s) { s.findStatus = SecretStatus::locked; },
         QStringLiteral("The keyring returned status -25308.")},
        {"legacy listing refused", [](auto &s) { s.findAllStatus = SecretStatus::accessDenied; },
         QStringLiteral("The keyring returned status -25293.")},
        {"first write refused", [](auto &s) { s.addStatus = SecretStatus::noService; },
         QStringLiteral("The keyring returned status -25291.")},
        {"store item not JSON", [](auto &s) { s.put(Keychain::service, Keychain::secureStoreAccount, QByteArray("nope")); },
         QStringLiteral("Could not decode the saved license key.")},
        {"store item not strings", [](auto &s) { s.put(Keychain::service, Keychain::secureStoreAccount, QByteArray(R"({"a":1})")); },
         QStringLiteral("Could not decode the saved license key.")},
        {"store item an array", [](auto &s) { s.put(Keychain::service, Keychain::secureStoreAccount, QByteArray("[]")); },
         QStringLiteral("Could not decode the saved license key.")},
    };
    for (const auto &c : cases) {
        fakes::MemorySecretItemStore failing;
        c.arrange(failing);
        const auto stored = failing.data(Keychain::service, Keychain::secureStoreAccount);
        KeychainCache subjectCache;
        Keychain subject(failing, subjectCache);
        // A second attempt shows that a failed load leaves no state that lets a later read succeed
        // or report differently.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto value = subject.read(QStringLiteral("a"));
            ASSERT_FALSE(value.ok()) << c.name;
            EXPECT_EQ(value.error().description(), c.description) << c.name;
        }
        EXPECT_EQ(failing.data(Keychain::service, Keychain::secureStoreAccount), stored)
            << c.name << ": a load never repairs or overwrites";
        EXPECT_FALSE(subject.save("x", QStringLiteral("a")).ok()) << c.name;
    }
}

// When the update is refused, the error carries the status, the cache still answers the old value,
// and the store is unchanged.
TEST_F(KeychainTest, AFailedWriteLeavesStoreAndCacheAsTheyWere)
{
    putStoreItem(R"({"a":"1"})");
    ASSERT_TRUE(keychain.read(QStringLiteral("a")).ok());
    store.updateStatus = SecretStatus::accessDenied;
    const auto saved = keychain.save("2", QStringLiteral("a"));
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().description(), QStringLiteral("The keyring returned status -25293."));
    EXPECT_EQ(keychain.read(QStringLiteral("a")).value(), QByteArray("1"));
    EXPECT_EQ(storeItem(), (QJsonObject{{"a", "1"}}));
}

// The store's own failure text follows the status message and is closed with a period.
TEST_F(KeychainTest, AFailedWriteKeepsTheSystemsOwnWordsAfterTheStatus)
{
    putStoreItem(R"({"a":"1"})");
    ASSERT_TRUE(keychain.read(QStringLiteral("a")).ok());
    store.updateStatus = SecretStatus::accessDenied;
    store.writeFailureText = QStringLiteral("Read-only file system");
    const auto saved = keychain.save("2", QStringLiteral("a"));
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().description(), QStringLiteral("The keyring returned status -25293. Read-only file system."));
}

// After a write reported as failed, the item is read back once. The save stands only if that read
// succeeds and shows the written value.
TEST_F(KeychainTest, AWriteReportedAsFailedStandsWhenTheItemHoldsItAlready)
{
    const struct {
        const char *name;
        void (*arrange)(fakes::MemorySecretItemStore &);
        bool stands;
        const char *storedAfter;
    } cases[] = {
        {"stored, then the keyring died before answering",
         [](auto &s) { s.statusAfterWriting = SecretStatus::noService; }, true, "2"},
        {"refused before storing", [](auto &s) { s.updateStatus = SecretStatus::noService; }, false, "1"},
        {"stored, but the read-back fails too: not known to stand",
         [](auto &s) {
             s.statusAfterWriting = SecretStatus::noService;
             s.findStatus = SecretStatus::noService;
         },
         false, "2"},
    };
    for (const auto &c : cases) {
        fakes::MemorySecretItemStore failing;
        failing.put(Keychain::service, Keychain::secureStoreAccount, R"({"a":"1"})");
        KeychainCache subjectCache;
        Keychain subject(failing, subjectCache);
        ASSERT_TRUE(subject.read(QStringLiteral("a")).ok()) << c.name;
        c.arrange(failing);
        const int finds = failing.findCount;
        const auto saved = subject.save("2", QStringLiteral("a"));
        EXPECT_EQ(saved.ok(), c.stands) << c.name;
        // Exactly one extra find: the read-back.
        EXPECT_EQ(failing.findCount, finds + 1) << c.name << ": read back once";
        failing.findStatus.reset();
        // The status is reset and the cache forgotten, so the final read goes to the store and
        // shows what it really holds.
        subjectCache.forget();
        EXPECT_EQ(subject.read(QStringLiteral("a")).value(), QByteArray(c.storedAfter)) << c.name;
    }
}

} // namespace

/*
 * Tests FileSecretItemStore, which keeps each secret item in its own file under a store folder,
 * next to a 32-byte installation key, and ties what it can read to a machine ID file. Each test
 * gets its own temporary root with a fixed machine ID. Most checks build a new store through
 * store(), so what is read back comes from the files and not from one object's memory. The tests
 * pin the status each operation gives on empty, damaged, moved or refused storage, that files and
 * folders are private, and that a failure leaves existing files as they were.
 */
#include "platform/linux/FileSecretItemStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <optional>

namespace vantorel {
namespace {

const QString service = QStringLiteral("app.vantorel.mac.vault");
const QString account = QStringLiteral("vantorel-secure-store-v1");

// An empty result stands for a missing file as well as an empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates first; a failed open is a fatal failure of this helper only, and the calling test goes
// on.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

// Permission bits including setuid, setgid and sticky, or 0 when stat fails.
unsigned permissions(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & 07777;
}

class FileSecretItemStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        writeAll(machineIdPath(), "0123456789abcdef0123456789abcdef\n");
    }

    QString folder() const { return m_root.filePath(QStringLiteral("data/vantorel/secure-store")); }
    QString machineIdPath() const { return m_root.filePath(QStringLiteral("machine-id")); }
    QString keyPath() const { return folder() + QStringLiteral("/installation.key"); }
    // A new store object on each call, over the same folder and machine ID file.
    FileSecretItemStore store() const { return FileSecretItemStore(folder(), machineIdPath()); }
    // Asks the store where it keeps an item, so the tests follow its own file naming.
    QString itemPath(const QString &itemAccount = account) const { return store().itemPath(service, itemAccount); }

    QTemporaryDir m_root;
};

TEST_F(FileSecretItemStoreTest, EmptyStoreAnswersNotFoundAndCreatesNothing)
{
    auto empty = store();
    // On a fresh root, lookups and updates are itemNotFound, and not even the data folder is made.
    EXPECT_EQ(empty.find(service, account).status, SecretStatus::itemNotFound);
    EXPECT_EQ(empty.findAll(service).status, SecretStatus::itemNotFound);
    EXPECT_EQ(empty.update(service, account, "value"), SecretStatus::itemNotFound);
    EXPECT_FALSE(QFileInfo::exists(m_root.filePath(QStringLiteral("data"))));
}

TEST_F(FileSecretItemStoreTest, ValuesRoundTrip)
{
    struct Case {
        const char *name;
        QString service;
        QString account;
        QByteArray value;
    };
    // The binary value's length 6 is given because its literal holds zero bytes; an empty value
    // and an empty account name must round-trip as well.
    const Case cases[] = {
        {"json text", service, account, R"({"license-items":"[]"})"},
        {"empty value", service, QStringLiteral("empty"), QByteArray()},
        {"binary with zero bytes", service, QStringLiteral("binary"), QByteArray("\0\x01\xff\0zz", 6)},
        {"one megabyte", service, QStringLiteral("large"), QByteArray(1 << 20, 'x')},
        {"non-ASCII names", QStringLiteral("dienst.ü"), QStringLiteral("konto ✓"), "wert"},
        {"empty account", service, QString(), "nameless"},
    };
    auto items = store();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(items.add(c.service, c.account, c.value), SecretStatus::success);
        // Read back through a second store, so the value comes from disk.
        const SecretLookup found = store().find(c.service, c.account);
        EXPECT_EQ(found.status, SecretStatus::success);
        EXPECT_EQ(found.data, c.value);
    }
}

TEST_F(FileSecretItemStoreTest, AddUpdateStatuses)
{
    auto items = store();
    ASSERT_EQ(items.add(service, account, "first"), SecretStatus::success);
    // Adding an item that already exists fails and keeps the first value.
    EXPECT_EQ(items.add(service, account, "second"), SecretStatus::internalError) << "an item that exists";
    EXPECT_EQ(items.find(service, account).data, "first");

    EXPECT_EQ(items.update(service, account, "third"), SecretStatus::success);
    EXPECT_EQ(items.find(service, account).data, "third");
    // Updating a missing item neither creates it nor writes a file.
    EXPECT_EQ(items.update(service, QStringLiteral("other"), "x"), SecretStatus::itemNotFound);
    EXPECT_FALSE(QFileInfo::exists(itemPath(QStringLiteral("other"))));
    EXPECT_EQ(items.find(service, QStringLiteral("other")).status, SecretStatus::itemNotFound);
}

TEST_F(FileSecretItemStoreTest, FindAllListsTheServiceItemsByAccount)
{
    auto items = store();
    ASSERT_EQ(items.add(service, QStringLiteral("zeta"), "z"), SecretStatus::success);
    ASSERT_EQ(items.add(service, QStringLiteral("alpha"), "a"), SecretStatus::success);
    ASSERT_EQ(items.add(QStringLiteral("other.service"), QStringLiteral("beta"), "b"), SecretStatus::success);

    // Only the items of this service, sorted by account: alpha comes first although it was added
    // second.
    const SecretListing listing = items.findAll(service);
    ASSERT_EQ(listing.status, SecretStatus::success);
    ASSERT_EQ(listing.items.size(), 2u);
    EXPECT_EQ(listing.items[0].account, QStringLiteral("alpha"));
    EXPECT_EQ(listing.items[0].data, QByteArray("a"));
    EXPECT_EQ(listing.items[1].account, QStringLiteral("zeta"));
    EXPECT_EQ(listing.items[1].data, QByteArray("z"));
    // A service with no items is itemNotFound, not an empty success.
    EXPECT_EQ(items.findAll(QStringLiteral("nobody")).status, SecretStatus::itemNotFound);
}

TEST_F(FileSecretItemStoreTest, FilesAndFoldersArePrivate)
{
    // A folder that exists with looser bits is tightened on the first write.
    ASSERT_TRUE(QDir().mkpath(folder()));
    // A folder that already exists with mode 0755 checks that the store tightens existing folders,
    // not only those it makes.
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0755), 0);

    ASSERT_EQ(store().add(service, account, "secret"), SecretStatus::success);
    EXPECT_EQ(permissions(folder()), 0700u);
    EXPECT_EQ(permissions(itemPath()), 0600u);
    EXPECT_EQ(permissions(keyPath()), 0600u);
    EXPECT_EQ(QFileInfo(keyPath()).size(), 32);
    ASSERT_EQ(store().update(service, account, "changed"), SecretStatus::success);
    EXPECT_EQ(permissions(itemPath()), 0600u);
    // The updated value is not in the file as plain bytes, and the update keeps mode 0600.
    EXPECT_FALSE(readAll(itemPath()).contains("changed"));
}

TEST_F(FileSecretItemStoreTest, CreatedParentFoldersArePrivate)
{
    ASSERT_EQ(store().add(service, account, "secret"), SecretStatus::success);
    // The parent folder made on the way down is private too.
    EXPECT_EQ(permissions(m_root.filePath(QStringLiteral("data/vantorel"))), 0700u);
    EXPECT_EQ(permissions(folder()), 0700u);
}

TEST_F(FileSecretItemStoreTest, AnotherMachineIdGivesAnErrorNotData)
{
    ASSERT_EQ(store().add(service, account, "secret"), SecretStatus::success);
    const QByteArray before = readAll(itemPath());
    writeAll(machineIdPath(), "fedcba9876543210fedcba9876543210\n");

    auto moved = store();
    // find fails with empty data, while findAll still lists the account with no data at all, which
    // is distinct from an empty value.
    const SecretLookup found = moved.find(service, account);
    EXPECT_EQ(found.status, SecretStatus::internalError);
    EXPECT_TRUE(found.data.isEmpty());
    const SecretListing listing = moved.findAll(service);
    ASSERT_EQ(listing.status, SecretStatus::success);
    ASSERT_EQ(listing.items.size(), 1u);
    EXPECT_EQ(listing.items[0].account, account);
    EXPECT_FALSE(listing.items[0].data.has_value());
    // Failed reads leave the item file byte for byte as it was.
    EXPECT_EQ(readAll(itemPath()), before);
}

TEST_F(FileSecretItemStoreTest, UnreadableMachineIdFailsWithoutWriting)
{
    QFile::remove(machineIdPath());
    // Without a readable machine ID nothing is written, not even the item file.
    EXPECT_EQ(store().add(service, account, "secret"), SecretStatus::internalError);
    EXPECT_FALSE(QFileInfo::exists(itemPath()));
}

TEST_F(FileSecretItemStoreTest, DamagedFileIsAnErrorAndStaysAsItWas)
{
    ASSERT_EQ(store().add(service, account, R"({"license-items":"[]"})"), SecretStatus::success);
    const QByteArray original = readAll(itemPath());
    const qsizetype last = original.size() - 1;

    struct Case {
        const char *name;
        std::function<QByteArray(QByteArray)> damage;
    };
    // flip toggles the lowest bit of one byte; truncate keeps only the first bytes.
    auto flip = [](qsizetype at) {
        return [at](QByteArray bytes) {
            bytes[at] = char(bytes[at] ^ 0x01);
            return bytes;
        };
    };
    auto truncate = [](qsizetype size) { return [size](const QByteArray &bytes) { return bytes.left(size); }; };
    // The offsets follow the case names. Magic, version and service name are counted from the
    // start, and the account name is at 5 + 2 + 22 + 2 = 31 for this 22-character service. Nonce,
    // secret and tag are counted back from the last byte.
    const Case cases[] = {
        {"flipped magic", flip(0)},
        {"flipped version", flip(4)},
        {"flipped service name", flip(8)},
        {"flipped account name", flip(5 + 2 + service.size() + 2)},
        {"flipped nonce", flip(last - 40)},
        {"flipped secret", flip(last - 20)},
        {"flipped tag", flip(last)},
        {"empty file", truncate(0)},
        {"only the magic", truncate(4)},
        {"cut in the nonce", truncate(last - 40)},
        {"one byte short", truncate(last)},
        {"one byte more", [](QByteArray bytes) { return bytes + 'x'; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray damaged = c.damage(original);
        writeAll(itemPath(), damaged);

        auto items = store();
        EXPECT_EQ(items.find(service, account).status, SecretStatus::internalError);
        const SecretListing listing = items.findAll(service);
        // Damage that leaves the item recognizable lists it with no data; damage that hides which
        // item it is leaves the service with no items.
        if (listing.status == SecretStatus::success) {
            ASSERT_EQ(listing.items.size(), 1u);
            EXPECT_FALSE(listing.items[0].data.has_value());
        } else {
            EXPECT_EQ(listing.status, SecretStatus::itemNotFound) << "a file that names no item of the service";
        }
        // add refuses to overwrite a damaged file, and the damaged bytes stay.
        EXPECT_EQ(items.add(service, account, "new"), SecretStatus::internalError);
        EXPECT_EQ(readAll(itemPath()), damaged);
    }
}

TEST_F(FileSecretItemStoreTest, FileOfAnotherItemIsAnError)
{
    auto items = store();
    ASSERT_EQ(items.add(service, QStringLiteral("first"), "one"), SecretStatus::success);
    ASSERT_EQ(items.add(service, QStringLiteral("second"), "two"), SecretStatus::success);
    writeAll(itemPath(QStringLiteral("second")), readAll(itemPath(QStringLiteral("first"))));

    // Another item's bytes are not returned for this account, and findAll lists one entry, for
    // "first".
    EXPECT_EQ(items.find(service, QStringLiteral("second")).status, SecretStatus::internalError);
    const SecretListing listing = items.findAll(service);
    ASSERT_EQ(listing.items.size(), 1u);
    EXPECT_EQ(listing.items[0].account, QStringLiteral("first"));
}

TEST_F(FileSecretItemStoreTest, MissingKeyWithItemsIsAnErrorAndNeverRekeys)
{
    ASSERT_EQ(store().add(service, account, "secret"), SecretStatus::success);
    const QByteArray key = readAll(keyPath());
    ASSERT_TRUE(QFile::remove(keyPath()));

    auto items = store();
    EXPECT_EQ(items.find(service, account).status, SecretStatus::internalError);
    EXPECT_EQ(items.findAll(service).status, SecretStatus::internalError);
    EXPECT_EQ(items.update(service, account, "changed"), SecretStatus::internalError);
    EXPECT_EQ(items.add(service, QStringLiteral("another"), "x"), SecretStatus::internalError);
    // No replacement key is made and no new item is written.
    EXPECT_FALSE(QFileInfo::exists(keyPath()));
    EXPECT_FALSE(QFileInfo::exists(itemPath(QStringLiteral("another"))));

    // The key restored from a backup opens the items again.
    writeAll(keyPath(), key);
    // Once the original key bytes are back, the same store reads the item again, so it does not
    // keep the earlier failure.
    EXPECT_EQ(items.find(service, account).data, "secret");
}

TEST_F(FileSecretItemStoreTest, DamagedKeyIsAnErrorAndStaysAsItWas)
{
    ASSERT_EQ(store().add(service, account, "secret"), SecretStatus::success);
    // One byte short of the 32-byte key, which the store neither replaces nor repairs.
    const QByteArray shortKey = readAll(keyPath()).left(31);
    writeAll(keyPath(), shortKey);

    auto items = store();
    EXPECT_EQ(items.find(service, account).status, SecretStatus::internalError);
    EXPECT_EQ(items.add(service, QStringLiteral("another"), "x"), SecretStatus::internalError);
    EXPECT_EQ(readAll(keyPath()), shortKey);
}

TEST_F(FileSecretItemStoreTest, KeyIsMadeOnceAndShared)
{
    ASSERT_EQ(store().add(service, QStringLiteral("first"), "one"), SecretStatus::success);
    const QByteArray key = readAll(keyPath());
    ASSERT_EQ(store().add(service, QStringLiteral("second"), "two"), SecretStatus::success);
    // A later store reuses the existing key file.
    EXPECT_EQ(readAll(keyPath()), key);
    EXPECT_EQ(store().find(service, QStringLiteral("first")).data, "one");
}

TEST_F(FileSecretItemStoreTest, LeftoverTemporaryFilesAreRemovedOnceStale)
{
    ASSERT_EQ(store().add(service, QStringLiteral("first"), "one"), SecretStatus::success);
    // Names like the store's temporary files: one backdated an hour as a leftover, one fresh as if
    // a write were running.
    const QString stale = itemPath() + QStringLiteral(".tmp-AAAAAA");
    const QString fresh = itemPath() + QStringLiteral(".tmp-BBBBBB");
    writeAll(stale, "left by a crash");
    writeAll(fresh, "a write in progress");
    struct utimbuf hourAgo {};
    // Counted back from the fresh file's own time, so both times come from one clock.
    hourAgo.actime = hourAgo.modtime = QFileInfo(fresh).lastModified().toSecsSinceEpoch() - 3600;
    ASSERT_EQ(::utime(QFile::encodeName(stale).constData(), &hourAgo), 0);

    ASSERT_EQ(store().update(service, QStringLiteral("first"), "two"), SecretStatus::success);
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(fresh));
}

// The C library's text for an error number, which failureText must equal.
QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// What creating a folder at `path` fails with here, without leaving one behind.
int creationError(const QString &path)
{
    // A folder that could be made is removed at once and reported as 0.
    const QByteArray encoded = QFile::encodeName(path);
    if (::mkdir(encoded.constData(), 0700) == 0) {
        ::rmdir(encoded.constData());
        return 0;
    }
    return errno;
}

TEST_F(FileSecretItemStoreTest, WritesTheFileSystemRefusesAreAccessDeniedAndKeepItsText)
{
    // sysfs refuses new folders even to root (EPERM), so these fail whoever runs the tests.
    const struct {
        const char *name;
        QString folder;
        int code;
        std::int32_t status;
    } cases[] = {
        {"folder sysfs refuses to make", QStringLiteral("/sys/vantorel-test-store/secure-store"), EPERM,
         SecretStatus::accessDenied},
        {"folder under a regular file", machineIdPath() + QStringLiteral("/secure-store"), ENOTDIR,
         SecretStatus::internalError},
    };
    for (const auto &c : cases) {
        // The sysfs row runs only where mkdir of /sys/vantorel-test-store, which section(0, 2)
        // yields, fails with EPERM. The ENOTDIR row always runs, since machine-id is a regular
        // file.
        if (c.code != ENOTDIR && creationError(c.folder.section(QLatin1Char('/'), 0, 2)) != c.code) {
            ADD_FAILURE() << c.name << ": this system's /sys does not refuse as expected; row not run";
            continue;
        }
        FileSecretItemStore refused(c.folder, machineIdPath());
        // EPERM maps to accessDenied and ENOTDIR to internalError, with the system's own message
        // kept in both cases.
        EXPECT_EQ(refused.add(service, account, "secret"), c.status) << c.name;
        EXPECT_EQ(refused.failureText(), systemText(c.code)) << c.name;
    }
}

TEST_F(FileSecretItemStoreTest, AReadOnlyFolderIsAccessDenied)
{
    ASSERT_EQ(store().add(service, account, "first"), SecretStatus::success);
    // Root ignores permission bits, so the check would not hold for root.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the permission bits do not deny root";
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0500), 0);
    FileSecretItemStore readOnly(folder(), machineIdPath());
    EXPECT_EQ(readOnly.update(service, account, "second"), SecretStatus::accessDenied);
    // 0500 leaves the folder unwritable, giving EACCES; it is made writable again afterward so the
    // temporary root can be removed.
    EXPECT_EQ(readOnly.failureText(), systemText(EACCES));
    ::chmod(QFile::encodeName(folder()).constData(), 0700);
}

} // namespace
} // namespace vantorel

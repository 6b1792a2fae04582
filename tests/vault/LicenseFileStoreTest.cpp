/*
 * Tests LicenseFileStore, which keeps attached license files encrypted in a fixed subfolder of a
 * data path. Each test has two temporary folders: data holds the store, and source holds files to
 * add. add reads a file from disk, while addData takes bytes. Both return a LicenseFile entry with
 * a name, size, base64 key and hash, and contents needs that entry together with the owning
 * record's id to open the file again. The helpers locate a stored file by the name storedName
 * derives from an entry. The tests pin permissions, how damage is detected, size limits, the
 * refusal of non-regular files and symbolic links, and removal.
 */
#include "vault/LicenseFileStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace vantorel;

namespace {

class LicenseFileStoreTest : public ::testing::Test {
protected:
    // Uses EXPECT rather than ASSERT because googletest's fatal assertions can only be used in
    // functions that return void.
    QString writeSource(const QString &name, const QByteArray &bytes)
    {
        const QString path = source.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The file on disk is named by storedName applied to the entry, not by the name the file was
    // added under.
    QString storedPath(const LicenseFile &file) const
    {
        return QDir(store.folderPath()).filePath(LicenseFileStore::storedName(file));
    }
    QByteArray stored(const LicenseFile &file) const
    {
        QFile read(storedPath(file));
        // Gives empty bytes when the file cannot be opened, so a missing file shows up as a failed
        // comparison rather than a crash.
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }
    // Hidden entries are listed too, so a leftover hidden temporary file would change the name
    // lists and counts the tests compare.
    QStringList storedNames() const { return QDir(store.folderPath()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir data;
    QTemporaryDir source;
    // Declared after data, so data's folder already exists when the store is constructed, because
    // members are initialised in declaration order.
    LicenseFileStore store{data.path()};
    // One fixed owner id, so that contents can be asked for the same record that added the file.
    QUuid record = QUuid::fromString(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
    // Readable text that the test searches for in the stored bytes to show that nothing is written
    // as plain text.
    const QByteArray licence = QByteArrayLiteral("LICENSE-FILE registered to Jane Doe, serial 4711-ABCD-0815");
};

TEST_F(LicenseFileStoreTest, AFileIsStoredEncryptedPrivatelyAndOpensAsAdded)
{
    // The last argument is the total size already stored. It is 0 here, and the bounds test below
    // raises it to test largestTotal.
    auto added = store.add(writeSource(QStringLiteral("app.lic"), licence), record, 0);
    ASSERT_TRUE(added.ok()) << added.error().description.toStdString();
    const LicenseFile &file = added.value();
    EXPECT_EQ(file.name, QStringLiteral("app.lic"));
    EXPECT_EQ(file.size, licence.size());
    // Both the per-file key and the hash decode from base64 to 32 bytes.
    EXPECT_EQ(QByteArray::fromBase64(file.key.toLatin1()).size(), 32);
    EXPECT_EQ(QByteArray::fromBase64(file.hash.toLatin1()).size(), 32);
    EXPECT_EQ(store.folderPath(), data.path() + QStringLiteral("/Orrisgate/Files"));

    const QByteArray bytes = stored(file);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(bytes.contains("LICENSE-FILE"));
    EXPECT_FALSE(bytes.contains("Jane Doe"));
    // The stored bytes must hold neither the plain text nor the raw key.
    EXPECT_FALSE(bytes.contains(QByteArray::fromBase64(file.key.toLatin1())));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(storedPath(file)).constData(), &status), 0);
    // Masking with 0777 leaves out the file-type bits. The file must be readable and writable only
    // by its owner, and the folder accessible only by its owner.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(store.folderPath()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    auto opened = store.contents(file, record);
    ASSERT_TRUE(opened.ok()) << opened.error().description.toStdString();
    EXPECT_EQ(opened.value(), licence);
    // Only the temporary file's rename put it there: nothing else is left in the folder.
    EXPECT_EQ(storedNames(), QStringList{LicenseFileStore::storedName(file)});
}

TEST_F(LicenseFileStoreTest, AChangedOrMisplacedFileDoesNotOpen)
{
    auto added = store.addData(QStringLiteral("app.lic"), licence, record, 0);
    ASSERT_TRUE(added.ok());
    const LicenseFile file = added.value();
    const QByteArray original = stored(file);
    struct Case {
        const char *name;
        // Each case damages one of the three inputs contents uses: the entry, the stored bytes, or
        // the owner id.
        std::function<void(LicenseFile &, QByteArray &, QUuid &)> damage;
    };
    const Case cases[] = {
        {"a byte of the ciphertext changed", [](LicenseFile &, QByteArray &b, QUuid &) { b[b.size() - 3] = char(b[b.size() - 3] ^ 1); }},
        {"the file cut short", [](LicenseFile &, QByteArray &b, QUuid &) { b.chop(1); }},
        {"the file emptied", [](LicenseFile &, QByteArray &b, QUuid &) { b.clear(); }},
        {"another record's file", [](LicenseFile &, QByteArray &, QUuid &r) { r = QUuid::createUuid(); }},
        {"another key", [](LicenseFile &f, QByteArray &, QUuid &) { f.key = QString::fromLatin1(QByteArray(32, 'k').toBase64()); }},
        {"a key that is no base64", [](LicenseFile &f, QByteArray &, QUuid &) { f.key = QStringLiteral("not base64!"); }},
        {"another hash", [](LicenseFile &f, QByteArray &, QUuid &) { f.hash = QString::fromLatin1(QByteArray(32, 'h').toBase64()); }},
        {"another size", [](LicenseFile &f, QByteArray &, QUuid &) { f.size += 1; }},
    };
    // Every case starts from fresh copies of the good entry, bytes and owner, so damage from one
    // case never carries into the next.
    for (const Case &c : cases) {
        LicenseFile entry = file;
        QByteArray bytes = original;
        QUuid owner = record;
        c.damage(entry, bytes, owner);
        // The bytes are written under the undamaged entry, while contents is then given the
        // possibly damaged one.
        ASSERT_TRUE(store.writeSealedData(file, bytes).ok());
        auto opened = store.contents(entry, owner);
        ASSERT_FALSE(opened.ok()) << c.name;
        // Every kind of damage, including a wrong owner or a key that is not base64, must give the
        // same "damaged" message.
        EXPECT_TRUE(opened.error().description.contains(QStringLiteral("damaged"))) << c.name;
    }
    // Putting the original bytes back must let the file open again, which shows that the cases
    // left no lasting change behind.
    ASSERT_TRUE(store.writeSealedData(file, original).ok());
    EXPECT_TRUE(store.contents(file, record).ok());
    ASSERT_TRUE(store.remove(file).ok());
    // Once the file is removed, contents must say "missing" instead of "damaged".
    auto missing = store.contents(file, record);
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().description.contains(QStringLiteral("missing")));
}

TEST_F(LicenseFileStoreTest, OneFileAndAllFilesTogetherAreBounded)
{
    // Exactly largestFile bytes are accepted, and one byte more is refused with a message that
    // names 1 MiB.
    const QByteArray largest(LicenseFileStore::largestFile, 'x');
    const QByteArray larger(LicenseFileStore::largestFile + 1, 'x');
    EXPECT_TRUE(store.add(writeSource(QStringLiteral("largest.bin"), largest), record, 0).ok());
    auto tooLarge = store.add(writeSource(QStringLiteral("larger.bin"), larger), record, 0);
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_TRUE(tooLarge.error().description.contains(QStringLiteral("larger than 1 MiB"))) << tooLarge.error().description.toStdString();

    const QString small = writeSource(QStringLiteral("small.lic"), "abc");
    // With largestTotal - 3 already stored, the 3-byte file brings the total to exactly
    // largestTotal and is accepted. With largestTotal - 2, the same file would go over the limit
    // and is refused.
    EXPECT_TRUE(store.add(small, record, LicenseFileStore::largestTotal - 3).ok());
    auto over = store.add(small, record, LicenseFileStore::largestTotal - 2);
    ASSERT_FALSE(over.ok());
    EXPECT_TRUE(over.error().description.contains(QStringLiteral("16 MiB"))) << over.error().description.toStdString();
    // The two refused ones left nothing behind.
    EXPECT_EQ(storedNames().size(), 2);
}

TEST_F(LicenseFileStoreTest, WhatIsNoRegularFileIsRefusedAndNothingIsWritten)
{
    const QString target = writeSource(QStringLiteral("target.lic"), licence);
    struct Case {
        const char *name;
        std::function<QString(const QTemporaryDir &)> make;
        const char *reason;
    };
    const Case cases[] = {
        {"a folder", [](const QTemporaryDir &d) { return d.path(); }, "not a regular file"},
        {"a FIFO without a writer",
         [](const QTemporaryDir &d) {
             const QString path = d.filePath(QStringLiteral("fifo"));
             EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
             return path;
         },
         "not a regular file"},
        {"/dev/zero", [](const QTemporaryDir &) { return QStringLiteral("/dev/zero"); }, "not a regular file"},
        {"a symbolic link to a licence",
         [&target](const QTemporaryDir &d) {
             const QString path = d.filePath(QStringLiteral("link.lic"));
             EXPECT_TRUE(QFile::link(target, path));
             return path;
         },
         "symbolic link"},
        {"a symbolic link to /dev/zero",
         [](const QTemporaryDir &d) {
             const QString path = d.filePath(QStringLiteral("zero.lic"));
             EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
             return path;
         },
         "symbolic link"},
        {"a missing file", [](const QTemporaryDir &d) { return d.filePath(QStringLiteral("gone.lic")); }, "No such file"},
    };
    for (const Case &c : cases) {
        // Every case gets its own temporary folder, which is deleted when the iteration ends.
        QTemporaryDir place;
        auto added = store.add(c.make(place), record, 0);
        ASSERT_FALSE(added.ok()) << c.name;
        EXPECT_TRUE(added.error().description.contains(QLatin1String(c.reason)))
            << c.name << ": " << added.error().description.toStdString();
    }
    // None of the refused cases left a file in the store.
    EXPECT_TRUE(storedNames().isEmpty());
}

TEST_F(LicenseFileStoreTest, RemovingARecordsFilesLeavesTheOthers)
{
    // removeAll takes the record and removes the files listed in its files list. The third file
    // belongs to another id and is not in that list, so it must remain.
    LicenseItem item;
    item.id = record;
    item.files.append(store.addData(QStringLiteral("a.lic"), "a", record, 0).value());
    item.files.append(store.addData(QStringLiteral("b.pdf"), "b", record, 0).value());
    const LicenseFile other = store.addData(QStringLiteral("c.lic"), "c", QUuid::createUuid(), 0).value();
    ASSERT_EQ(storedNames().size(), 3);
    ASSERT_TRUE(store.removeAll(item).ok());
    EXPECT_EQ(storedNames(), QStringList{LicenseFileStore::storedName(other)});
    EXPECT_TRUE(store.removeAll(item).ok()) << "files already gone are no error";
}

TEST_F(LicenseFileStoreTest, AFilesFolderThatIsALinkIsRefused)
{
    QTemporaryDir elsewhere;
    // The parent folder is created so that a link can stand where the files folder would be,
    // pointing to a folder somewhere else.
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("Orrisgate")));
    ASSERT_TRUE(QFile::link(elsewhere.path(), store.folderPath()));
    auto added = store.addData(QStringLiteral("a.lic"), licence, record, 0);
    ASSERT_FALSE(added.ok());
    EXPECT_TRUE(added.error().description.contains(QStringLiteral("symbolic link")));
    // Nothing was written through the link into the other folder.
    EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace

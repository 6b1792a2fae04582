/*
 * Exercises a JSON-file preferences store and a folder that lists and opens such stores. Values
 * set through one store instance must come back, with their kind, in a fresh instance on the same
 * path. Stored JSON of an unexpected shape reads as absent or as Other. An unreadable file reads
 * as empty and is left untouched by reads, then moved aside on the first write. A write that
 * cannot reach disk still leaves the value in memory.
 */
#include "platform/linux/JsonDefaultsStore.h"
#include "platform/linux/JsonPreferencesFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

class JsonDefaultsStoreTest : public ::testing::Test {
protected:
    // Puts every file under a prefs subfolder that does not exist yet, so the store has to create
    // it; FilesArePrivate then checks that folder for mode 0700.
    QString path(const QString &name = QStringLiteral("app.vantorel.json")) const
    {
        return dir.filePath(QStringLiteral("prefs/") + name);
    }
    void writeFile(const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile(const QString &name) const
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The stat result is ignored, so on failure the zeroed struct makes the mode read as 0.
    static unsigned mode(const QString &name)
    {
        struct stat status {};
        ::stat(QFile::encodeName(name).constData(), &status);
        return status.st_mode & 0777;
    }

    QTemporaryDir dir;
};

TEST_F(JsonDefaultsStoreTest, TypedValuesSurviveAReopen)
{
    {
        // The inner scope destroys the first store, so this one has only the file on disk to read
        // from.
        JsonDefaultsStore store(path());
        store.setNumber(QStringLiteral("n"), 120.5);
        store.setBoolean(QStringLiteral("b"), false);
        store.setString(QStringLiteral("s"), QStringLiteral("dark"));
        // The length 4 is passed explicitly so the leading NUL does not end the bytes, and the
        // data must round-trip byte for byte.
        store.setData(QStringLiteral("d"), QByteArray("\x00\xff[]", 4));
        store.setString(QStringLiteral("gone"), QStringLiteral("x"));
        store.remove(QStringLiteral("gone"));
    }
    JsonDefaultsStore store(path());
    EXPECT_EQ(store.value(QStringLiteral("n")).kind, DefaultsValue::Kind::Number);
    EXPECT_EQ(store.value(QStringLiteral("n")).number, 120.5);
    EXPECT_EQ(store.value(QStringLiteral("b")).kind, DefaultsValue::Kind::Boolean);
    EXPECT_FALSE(store.value(QStringLiteral("b")).boolean);
    EXPECT_EQ(store.value(QStringLiteral("s")).string, QStringLiteral("dark"));
    EXPECT_EQ(store.value(QStringLiteral("d")).kind, DefaultsValue::Kind::Data);
    EXPECT_EQ(store.value(QStringLiteral("d")).data, QByteArray("\x00\xff[]", 4));
    EXPECT_FALSE(store.value(QStringLiteral("gone")).isPresent());
    EXPECT_FALSE(store.value(QStringLiteral("never")).isPresent());
}

TEST_F(JsonDefaultsStoreTest, KindsAreKeptApartAsStored)
{
    // The string "true" stays a String and the number 1 a Number, not Booleans. Arrays, null,
    // plain objects, and an object whose data member the store does not accept all come back as
    // Other.
    writeFile(R"({"t":"true","one":1,"yes":true,"list":[1],"null":null,"obj":{"a":1},"bad":{"data":"!!"}})");
    JsonDefaultsStore store(path());
    EXPECT_EQ(store.value(QStringLiteral("t")).kind, DefaultsValue::Kind::String);
    EXPECT_EQ(store.value(QStringLiteral("one")).kind, DefaultsValue::Kind::Number);
    EXPECT_EQ(store.value(QStringLiteral("yes")).kind, DefaultsValue::Kind::Boolean);
    EXPECT_EQ(store.value(QStringLiteral("list")).kind, DefaultsValue::Kind::Other);
    EXPECT_EQ(store.value(QStringLiteral("null")).kind, DefaultsValue::Kind::Other);
    EXPECT_EQ(store.value(QStringLiteral("obj")).kind, DefaultsValue::Kind::Other);
    EXPECT_EQ(store.value(QStringLiteral("bad")).kind, DefaultsValue::Kind::Other);
}

TEST_F(JsonDefaultsStoreTest, FilesArePrivate)
{
    JsonDefaultsStore store(path());
    store.setBoolean(QStringLiteral("b"), true);
    EXPECT_EQ(mode(path()), 0600u);
    EXPECT_EQ(mode(QFileInfo(path()).absolutePath()), 0700u);
}

TEST_F(JsonDefaultsStoreTest, UnreadableFilesReadAsEmptyAndAreKeptAside)
{
    const struct {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"garbage", QByteArray("\x01\x02 not json at all")},
        {"truncated", QByteArray(R"({"settings.appearance":"da)")},
        {"an array", QByteArray("[1,2]")},
        {"empty", QByteArray()},
    };
    // Removing the whole prefs folder each round drops the previous round's .corrupt copy, so
    // every case expects its content under the plain .corrupt name rather than a numbered one.
    for (const auto &c : cases) {
        QDir(QFileInfo(path()).absolutePath()).removeRecursively();
        writeFile(c.content);
        JsonDefaultsStore store(path());
        EXPECT_FALSE(store.value(QStringLiteral("settings.appearance")).isPresent()) << c.name;
        EXPECT_EQ(readFile(path()), c.content) << c.name << ": reading never rewrites";

        store.setString(QStringLiteral("settings.appearance"), QStringLiteral("dark"));
        // The first write moves the unreadable bytes to a .corrupt sibling and then stores the new
        // value.
        EXPECT_EQ(readFile(path() + QStringLiteral(".corrupt")), c.content) << c.name;
        EXPECT_EQ(JsonDefaultsStore(path()).value(QStringLiteral("settings.appearance")).string, QStringLiteral("dark"))
            << c.name;
    }
}

TEST_F(JsonDefaultsStoreTest, AnEarlierCorruptCopyIsNotOverwritten)
{
    writeFile("first garbage");
    JsonDefaultsStore(path()).setBoolean(QStringLiteral("a"), true);
    writeFile("second garbage");
    JsonDefaultsStore(path()).setBoolean(QStringLiteral("a"), true);
    // The second unreadable file finds .corrupt already taken and goes to .corrupt-2 instead.
    EXPECT_EQ(readFile(path() + QStringLiteral(".corrupt")), QByteArray("first garbage"));
    EXPECT_EQ(readFile(path() + QStringLiteral(".corrupt-2")), QByteArray("second garbage"));
}

TEST_F(JsonDefaultsStoreTest, ADirectoryInThePlaceOfTheFileNeverCrashes)
{
    // mkpath makes a directory at the very path the store treats as its file.
    ASSERT_TRUE(QDir().mkpath(path()));
    JsonDefaultsStore store(path());
    EXPECT_FALSE(store.value(QStringLiteral("a")).isPresent());
    store.setBoolean(QStringLiteral("a"), true);
    EXPECT_TRUE(store.value(QStringLiteral("a")).boolean) << "the value lives on in memory";
    // Either a file now stands at the path, or at least the directory was moved aside as .corrupt.
    EXPECT_TRUE(QFileInfo(path()).isFile() || QFileInfo(path() + QStringLiteral(".corrupt")).isDir());
}

TEST_F(JsonDefaultsStoreTest, AFolderThatCannotBeCreatedLosesOnlyTheWrite)
{
    // A regular file named prefs keeps the store's folder from being created, so only the write to
    // disk fails.
    QFile blocker(dir.filePath(QStringLiteral("prefs")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    JsonDefaultsStore store(path());
    store.setNumber(QStringLiteral("n"), 1);
    EXPECT_EQ(store.value(QStringLiteral("n")).number, 1);
}

TEST(JsonPreferencesFolder, ListsFilesByNameAndOpensDomains)
{
    QTemporaryDir dir;
    JsonPreferencesFolder missing(dir.filePath(QStringLiteral("missing")));
    // A folder that does not exist yields no list at all, rather than an empty one.
    EXPECT_FALSE(missing.fileNames().has_value());

    JsonPreferencesFolder folder(dir.path());
    folder.openDomain(QStringLiteral("b.Orrisgate"))->setBoolean(QStringLiteral("x"), true);
    folder.openDomain(QStringLiteral("a.Orrisgate"))->setBoolean(QStringLiteral("x"), true);
    ASSERT_TRUE(folder.fileNames().has_value());
    // The domains were created b first, yet the names come back sorted, each with the .json suffix
    // added.
    EXPECT_EQ(*folder.fileNames(), (QStringList{"a.Orrisgate.json", "b.Orrisgate.json"}));
    EXPECT_TRUE(folder.openDomain(QStringLiteral("a.Orrisgate"))->value(QStringLiteral("x")).boolean);
}

} // namespace

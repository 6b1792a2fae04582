/*
 * Tests how IconStorage imports a chosen file under a name built from a record's id, removes
 * icons, reads them back, and keeps the icon folder and its files private. Each fixture test uses
 * two temporary directories: one is the application data root and the other holds the files being
 * imported. Several tests plant links, FIFOs, directories and oversized files in the folder. They
 * check that only bounded regular files are read and that nothing reached through a link is
 * changed. POSIX stat, lstat, chmod, umask and mkfifo check modes and file types directly.
 */
#include "vault/IconFolder.h"
#include "vault/IconStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace vantorel;

namespace {

class IconStorageTest : public ::testing::Test {
protected:
    // Writes raw bytes into the source folder and returns its file URL. The bytes need not form an
    // image, since the tests import and compare them as plain bytes.
    QUrl writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = source.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(path);
    }
    // A 4x4 image filled with one colour, so a loaded result can be checked by the colour of its
    // pixel at (0, 0).
    QUrl writePng(const QString &name, QColor color)
    {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(color);
        const QString path = source.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return QUrl::fromLocalFile(path);
    }
    // Reads a stored icon by name from the icon folder. A file that cannot be opened yields an
    // empty array, so a missing icon compares as empty instead of failing the test.
    QByteArray stored(const QString &name) const
    {
        QFile file(QDir(storage.folderPath()).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Root handed to the storage. The icon folder lies two levels below it and does not exist
    // until something is written.
    QTemporaryDir data;
    // Kept apart from the data root so the icon folder only ever holds what the storage itself
    // wrote.
    QTemporaryDir source;
    // Declared after data because members are built in declaration order, so data's path already
    // exists here.
    IconStorage storage{data.path()};
    // Fixed id so the expected file names are known in advance. The names use its upper-case form
    // without braces.
    QUuid id = QUuid::fromString(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff"));
};

// Building the storage only works out the path. The folder appears with the first import.
TEST_F(IconStorageTest, FolderIsCreatedOnlyByAnImport)
{
    EXPECT_EQ(storage.folderPath(), data.path() + QStringLiteral("/Orrisgate/Icons"));
    EXPECT_FALSE(QDir(storage.folderPath()).exists());
    ASSERT_TRUE(storage.importIcon(writeFile(QStringLiteral("a.png"), "x"), id).ok());
    EXPECT_TRUE(QDir(storage.folderPath()).exists());
}

// The extension is taken after the last dot and lowered, and png is used when there is none. Each
// case reuses the same id.
TEST_F(IconStorageTest, FileNameIsTheIdentityAndTheLowerCaseExtension)
{
    const struct {
        const char *name;
        QString file;
        QString expected;
    } cases[] = {
        {"upper-case extension", QStringLiteral("Logo.PNG"), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF.png")},
        {"no extension", QStringLiteral("logo"), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF.png")},
        {"jpeg", QStringLiteral("photo.JpEg"), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF.jpeg")},
        {"last extension counts", QStringLiteral("a.b.TIFF"), QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF.tiff")},
    };
    for (const auto &c : cases) {
        const auto imported = storage.importIcon(writeFile(c.file, "bytes"), id);
        ASSERT_TRUE(imported.ok()) << c.name;
        EXPECT_EQ(imported.value(), c.expected) << c.name;
        EXPECT_EQ(stored(c.expected), QByteArray("bytes")) << c.name;
    }
}

// The same id and extension give the same name, so the second import overwrites the first. A jpg
// under that id becomes a second file.
TEST_F(IconStorageTest, ReimportReplacesAndAnotherExtensionLeavesTheOldFile)
{
    ASSERT_TRUE(storage.importIcon(writeFile(QStringLiteral("one.png"), "first"), id).ok());
    const auto second = storage.importIcon(writeFile(QStringLiteral("two.png"), "second"), id);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(stored(second.value()), QByteArray("second"));

    const auto jpeg = storage.importIcon(writeFile(QStringLiteral("three.jpg"), "third"), id);
    ASSERT_TRUE(jpeg.ok());
    // One .png left by the first two imports plus the new .jpg.
    EXPECT_EQ(QDir(storage.folderPath()).entryList(QDir::Files).size(), 2);
}

// Removing with no name, or a name with no file behind it, reports success.
TEST_F(IconStorageTest, RemoveToleratesMissingFilesAndNoName)
{
    EXPECT_TRUE(storage.removeIcon(std::nullopt).ok());
    EXPECT_TRUE(storage.removeIcon(QStringLiteral("gone.png")).ok());
    const auto name = storage.importIcon(writeFile(QStringLiteral("a.png"), "x"), id).value();
    EXPECT_TRUE(storage.removeIcon(name).ok());
    EXPECT_FALSE(QFile::exists(QDir(storage.folderPath()).filePath(name)));
}

// A name that climbs out with ../ segments is refused silently. Here ../../ from the icon folder
// reaches the data root, where the file must survive, and image() must give nothing.
TEST_F(IconStorageTest, NamesThatReachOutsideTheFolderTouchNothing)
{
    const QString outside = data.filePath(QStringLiteral("precious.txt"));
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();
    // The folder is made first so the relative name would really resolve to the planted file if it
    // were followed.
    ASSERT_TRUE(QDir().mkpath(storage.folderPath()));
    EXPECT_TRUE(storage.removeIcon(QStringLiteral("../../precious.txt")).ok());
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(storage.image(std::optional<QString>(QStringLiteral("../../precious.txt"))).isNull());
}

// Three failure routes, each of which must report a non-empty description: a regular file blocks
// the parent folder, the source path does not exist, or the root is empty.
TEST_F(IconStorageTest, FileSystemErrorsAreReportedWithTheirText)
{
    // A file where the folder should be: the folder cannot be created.
    QFile blocker(data.filePath(QStringLiteral("Orrisgate")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto imported = storage.importIcon(writeFile(QStringLiteral("a.png"), "x"), id);
    ASSERT_FALSE(imported.ok());
    EXPECT_FALSE(imported.error().description.isEmpty());

    // A source that does not exist.
    IconStorage other(source.path());
    const auto missing = other.importIcon(QUrl::fromLocalFile(source.filePath(QStringLiteral("nope.png"))), id);
    ASSERT_FALSE(missing.ok());
    EXPECT_FALSE(missing.error().description.isEmpty());

    // No application data folder at all.
    IconStorage nowhere{QString()};
    EXPECT_FALSE(nowhere.importIcon(writeFile(QStringLiteral("b.png"), "x"), id).ok());
    EXPECT_TRUE(nowhere.image(std::optional<QString>(QStringLiteral("b.png"))).isNull());
}

// Follows links and returns the permission bits, including setuid, setgid and sticky, without the
// file type. A failed stat counts as a test failure and yields 0 from the zeroed struct.
unsigned modeOf(const QString &path)
{
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

// Sets the process's umask for the test's lifetime.
class ScopedUmask {
public:
    // umask returns the previous mask, which the destructor puts back so later cases and tests see
    // the original one.
    explicit ScopedUmask(mode_t mask) : m_previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

// The folder and its parent must end up 0700 and the file 0600 under every umask and source mode.
// For example, umask 0 with a 0755 source must not yield an executable or world-readable copy.
TEST_F(IconStorageTest, FolderAndFilesArePrivateWhateverTheUmaskOrTheSourceMode)
{
    const struct {
        const char *name;
        mode_t umask;
        mode_t sourceMode;
    } cases[] = {
        {"usual umask", 022, 0644},
        {"no umask, world-writable source", 0, 0666},
        {"no umask, executable source", 0, 0755},
        {"strict umask", 077, 0600},
    };
    for (const auto &c : cases) {
        // A fresh root per case, so the folders are created under that case's umask.
        QTemporaryDir root;
        IconStorage icons(root.path());
        const ScopedUmask umask(c.umask);
        const QUrl from = writeFile(QStringLiteral("logo.png"), "bytes");
        // chmod sets the source mode exactly, regardless of the umask in force when it was
        // written.
        ASSERT_EQ(::chmod(QFile::encodeName(from.toLocalFile()).constData(), c.sourceMode), 0);
        const auto imported = icons.importIcon(from, id);
        ASSERT_TRUE(imported.ok()) << c.name;
        EXPECT_EQ(modeOf(icons.folderPath()), 0700u) << c.name;
        EXPECT_EQ(modeOf(root.filePath(QStringLiteral("Orrisgate"))), 0700u) << c.name;
        EXPECT_EQ(modeOf(QDir(icons.folderPath()).filePath(imported.value())), 0600u) << c.name;
    }
}

// Under umask 0 the folder is set to 0777 and the stored file to 0666. Importing the stored file
// again must tighten both while keeping its content.
TEST_F(IconStorageTest, AnOlderLooseFolderAndFileBecomePrivateOnTheNextImport)
{
    const ScopedUmask umask(0);
    ASSERT_TRUE(QDir().mkpath(storage.folderPath()));
    ASSERT_EQ(::chmod(QFile::encodeName(storage.folderPath()).constData(), 0777), 0);
    const QString name = storage.importIcon(writeFile(QStringLiteral("a.png"), "x"), id).value();
    const QString path = QDir(storage.folderPath()).filePath(name);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);

    // Source and destination are the same path here. The content check below shows the import did
    // not empty the file before reading it.
    ASSERT_TRUE(storage.importIcon(QUrl::fromLocalFile(path), id).ok()) << "the stored file chosen again";
    EXPECT_EQ(modeOf(storage.folderPath()), 0700u);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(stored(name), QByteArray("x"));
}

// image() takes a URL to any file, a record, or a stored name. A null URL, bytes that are not an
// image, a record without iconFilename, and a stored file deleted elsewhere all give a null image.
TEST_F(IconStorageTest, ImagesLoadFromStoredNamesRecordsAndAnyFile)
{
    const QUrl png = writePng(QStringLiteral("red.png"), Qt::red);
    EXPECT_EQ(storage.image(std::optional<QUrl>(png)).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(storage.image(std::optional<QUrl>()).isNull());
    EXPECT_TRUE(storage.image(std::optional<QUrl>(writeFile(QStringLiteral("text.png"), "not an image"))).isNull());

    LicenseItem item;
    item.id = id;
    EXPECT_TRUE(storage.image(item).isNull());
    item.iconFilename = storage.importIcon(png, id).value();
    EXPECT_FALSE(storage.image(item).isNull());
    QFile::remove(QDir(storage.folderPath()).filePath(*item.iconFilename));
    EXPECT_TRUE(storage.image(item).isNull()) << "a file deleted elsewhere falls back to no image";
}

// What lies at the far end of a link planted in the icon folder, and how to tell it was not touched.
struct LinkTarget {
    const char *name;
    std::function<QString(const QTemporaryDir &outside)> make; // answers the target's path
    // Checked after the operation: the target kept its content, mode and type.
    std::function<bool(const QString &path)> untouched;
};

// lstat reports a link as a link instead of its target. It returns 0 when nothing exists at the
// path, which is how a removed link or a dangling target is recognised.
unsigned fileType(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// A sentinel for an unreadable file, so a failed read never matches expected content, even empty
// content.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Four far ends: a regular file in mode 0604, where any change through the link would show;
// nothing at all; a FIFO, which would block a reader; and a character device.
std::vector<LinkTarget> linkTargets()
{
    return {
        {"a file outside",
         [](const QTemporaryDir &outside) {
             const QString path = outside.filePath(QStringLiteral("precious.txt"));
             QFile file(path);
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("keep");
             // ReadOwner, WriteOwner and ReadOther make 0604, the mode the check below expects.
             EXPECT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
             return path;
         },
         [](const QString &path) {
             return contentOf(path) == "keep" && modeOf(path) == 0604u && fileType(path) == S_IFREG;
         }},
        {"nothing (dangling)", [](const QTemporaryDir &outside) { return outside.filePath(QStringLiteral("absent")); },
         [](const QString &path) { return fileType(path) == 0; }},
        {"a FIFO",
         [](const QTemporaryDir &outside) {
             const QString path = outside.filePath(QStringLiteral("pipe"));
             EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
             return path;
         },
         [](const QString &path) { return fileType(path) == S_IFIFO; }},
        {"/dev/zero", [](const QTemporaryDir &) { return QStringLiteral("/dev/zero"); },
         [](const QString &path) { return fileType(path) == S_IFCHR; }},
    };
}

// Every target is crossed with every operation: import, writeIconData and removeIcon. Before
// acting, the link must not be read as an icon. Afterwards the target is untouched, and the link
// is either replaced by a 0600 regular file holding the new bytes or removed.
TEST_F(IconStorageTest, ALinkPlantedAtAnIconsNameIsReplacedOrRemovedItselfAndNeverReadThrough)
{
    const QUrl png = writePng(QStringLiteral("new.png"), Qt::blue);
    const QByteArray newBytes = contentOf(png.toLocalFile());
    // The name an import of png under id would use, so the link is planted exactly where the
    // operations write.
    const QString name = IconStorage::iconFileName(png, id);
    const struct {
        const char *name;
        std::function<Result<void>(const IconStorage &)> act;
        bool linkReplacedByTheIcon; // else the link is gone
    } operations[] = {
        {"change icon",
         [&](const IconStorage &icons) {
             auto imported = icons.importIcon(png, id);
             // Keeps only the import's error, so all three operations share one result type.
             return imported ? Result<void>() : Result<void>(imported.error());
         },
         true},
        {"restore from a backup", [&](const IconStorage &icons) { return icons.writeIconData(name, newBytes); }, true},
        {"delete record", [&](const IconStorage &icons) { return icons.removeIcon(name); }, false},
    };
    for (const LinkTarget &target : linkTargets()) {
        for (const auto &operation : operations) {
            SCOPED_TRACE(std::string(operation.name) + " through a link to " + target.name);
            QTemporaryDir root;
            QTemporaryDir outside;
            IconStorage icons(root.path());
            // Writing an unrelated icon creates the folder before the link is planted in it.
            ASSERT_TRUE(icons.writeIconData(QStringLiteral("other.png"), "x").ok()) << "makes the folder";
            const QString linkPath = QDir(icons.folderPath()).filePath(name);
            const QString targetPath = target.make(outside);
            ASSERT_TRUE(QFile::link(targetPath, linkPath));

            EXPECT_TRUE(icons.iconData(name) == std::nullopt) << "a link is no icon";
            EXPECT_TRUE(icons.image(std::optional<QString>(name)).isNull());

            const auto outcome = operation.act(icons);
            ASSERT_TRUE(outcome.ok()) << outcome.error().description.toStdString();
            EXPECT_TRUE(target.untouched(targetPath));
            if (operation.linkReplacedByTheIcon) {
                EXPECT_EQ(fileType(linkPath), unsigned(S_IFREG));
                EXPECT_EQ(modeOf(linkPath), 0600u);
                EXPECT_EQ(icons.iconData(name), newBytes);
            } else {
                EXPECT_EQ(fileType(linkPath), 0u) << "the link itself is removed";
            }
        }
    }
}

// A FIFO, a directory and a file one byte over IconFolder::largestIcon sit in the folder under
// .png names. None may be read as an icon. As import sources, each is refused with a message.
TEST_F(IconStorageTest, OnlyRegularFilesOfBoundedSizeAreReadAsIcons)
{
    ASSERT_TRUE(storage.writeIconData(QStringLiteral("a.png"), "x").ok());
    const QString folder = storage.folderPath();
    const QString fifo = QDir(folder).filePath(QStringLiteral("fifo.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("folder.png")));
    QFile large(QDir(folder).filePath(QStringLiteral("large.png")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // resize sets the length to one byte past the limit without writing the contents.
    ASSERT_TRUE(large.resize(IconFolder::largestIcon + 1));
    large.close();

    for (const char *named : {"fifo.png", "folder.png", "large.png"}) {
        SCOPED_TRACE(named);
        EXPECT_TRUE(storage.iconData(QString::fromLatin1(named)) == std::nullopt);
        EXPECT_TRUE(storage.image(std::optional<QString>(QString::fromLatin1(named))).isNull());
    }

    // Chosen as a new icon: refused with a message, nothing stored.
    for (const QString &chosen : {fifo, QStringLiteral("/dev/zero"), QDir(folder).filePath(QStringLiteral("large.png"))}) {
        SCOPED_TRACE(chosen.toStdString());
        const auto imported = storage.importIcon(QUrl::fromLocalFile(chosen), id);
        ASSERT_FALSE(imported.ok());
        EXPECT_FALSE(imported.error().description.isEmpty());
        EXPECT_TRUE(storage.image(std::optional<QUrl>(QUrl::fromLocalFile(chosen))).isNull());
    }
    // The refused FIFO import left nothing under the name it would have used.
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(IconStorage::iconFileName(QUrl::fromLocalFile(fifo), id))));
}

// The folders themselves are never reached through a link: icons stay in a real folder.
TEST_F(IconStorageTest, AnIconFolderThatIsALinkIsRefusedAndWhatItPointsToIsUntouched)
{
    // Either the whole application folder is a link to outside, so Icons is reached as
    // outside/Icons, or only Icons is a link to outside/Icons.
    const struct {
        const char *linked;
        const char *to; // below the folder outside
    } cases[] = {{"Orrisgate", ""}, {"Orrisgate/Icons", "Icons"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.linked);
        QTemporaryDir root;
        QTemporaryDir outside;
        ASSERT_TRUE(QDir(outside.path()).mkpath(QStringLiteral("Icons")));
        // outside is set to 0755 so a chmod to 0700 through the link would show in the last check.
        ASSERT_EQ(::chmod(QFile::encodeName(outside.path()).constData(), 0755), 0);
        // Creates the link's parent first: the root itself in the first case, the application
        // folder in the second.
        ASSERT_TRUE(QDir(root.path()).mkpath(QFileInfo(root.filePath(QString::fromLatin1(c.linked))).path()));
        ASSERT_TRUE(QFile::link(QDir(outside.path()).filePath(QString::fromLatin1(c.to)),
                                root.filePath(QString::fromLatin1(c.linked))));
        IconStorage icons(root.path());

        const auto imported = icons.importIcon(writeFile(QStringLiteral("a.png"), "x"), id);
        ASSERT_FALSE(imported.ok());
        EXPECT_TRUE(imported.error().description.contains(QStringLiteral("symbolic link")))
            << imported.error().description.toStdString();
        // Writing icon data is refused the same way as an import.
        EXPECT_FALSE(icons.writeIconData(QStringLiteral("b.png"), "y").ok());
        EXPECT_TRUE(QDir(outside.filePath(QStringLiteral("Icons")))
                        .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        EXPECT_EQ(modeOf(outside.path()), 0755u) << "its mode is not changed either";
    }
}

} // namespace

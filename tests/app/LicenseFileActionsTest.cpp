/*
 * Drives the vault view through the actions on a record's attached files: opening one on the
 * desktop, saving one to a chosen place, and adding or removing files in the editor. Each fixture
 * test stores a file with LicenseFileStore and opens the vault on that record. It then answers the
 * scripted authenticator to decide whether the action goes ahead. A DesktopOpener registered for
 * the file scheme records URLs instead of launching anything, so the tests can read the handed-out
 * path, check its contents and permission bits, and see it removed once the vault locks. The last
 * test checks OpenedFileFolder's name handling without the fixture.
 */
#include "VaultViewFixture.h"

#include "app/LicenseEditor.h"
#include "app/OpenedFileFolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

using namespace vantorel;

namespace {

// Stands in for the desktop: takes the addresses the application asks it to open.
class DesktopOpener : public QObject {
    Q_OBJECT

public:
    // Registering this object as the handler for the file scheme makes QDesktopServices::openUrl
    // call open() here instead of starting a program. The destructor unregisters it, so later
    // tests get the default behaviour back.
    DesktopOpener() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~DesktopOpener() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Every URL passed to open, in call order. The tests read the first one as the path handed to
    // the desktop.
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

mode_t modeOf(const QString &path)
{
    struct stat status {};
    // Keeps only the permission bits, so a mode compares as a plain number such as 0600. A path
    // that stat cannot read gives 0, which never equals an expected mode.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so a comparison with the stored bytes fails
    // instead of erroring.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LicenseFileActionsTest : public fakes::VaultViewFixture {
protected:
    // A record with one file, stored as the editor stores it.
    LicenseItem recordWithFile(const QString &name, const QByteArray &bytes)
    {
        LicenseItem item = record(QStringLiteral("App"));
        LicenseFileStore files(data.path());
        item.files.append(files.addData(name, bytes, item.id, 0).value());
        return item;
    }

    // A fixture member, so the handler is in place from construction until teardown and catches
    // every open the tests cause.
    DesktopOpener desktop;
    const QByteArray licence = QByteArrayLiteral("%PDF-1.4 invoice for Jane Doe");
};

TEST_F(LicenseFileActionsTest, OpenAsksTheOwnerThenHandsAPrivateCopyToTheDesktopThatGoesWithTheLock)
{
    const LicenseItem item = recordWithFile(QStringLiteral("invoice.pdf"), licence);
    openVault({item});
    ASSERT_TRUE(showVault());
    auto *rowItem = findItem(pane(), QStringLiteral("fileRow0"));
    ASSERT_TRUE(rowItem);
    // Counted from here because showing the vault may already have prompted.
    const std::size_t promptsBefore = authenticator.prompts.size();

    click(findItem(rowItem, QStringLiteral("openFileButton")));
    ASSERT_EQ(authenticator.prompts.size(), promptsBefore + 1) << "opening asks as revealing a key does";
    EXPECT_TRUE(desktop.opened.isEmpty()) << "nothing is decrypted before the answer";
    // Refusing must hand nothing to the desktop and must not create the opened-file folder.
    authenticator.answer(false, fakes::ScriptedAuthenticator::canceledText);
    settle();
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(fileActions->openedFolder().path().isEmpty());

    click(findItem(rowItem, QStringLiteral("openFileButton")));
    authenticator.answer(true);
    settle();
    ASSERT_EQ(desktop.opened.size(), 1);
    const QString path = desktop.opened.front().toLocalFile();
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("invoice.pdf"));
    // The copy lies under the runtime directory, and both it and its folder must be readable by
    // the owner only.
    EXPECT_TRUE(path.startsWith(runtime.path() + QLatin1Char('/')));
    EXPECT_EQ(contentsOf(path), licence);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(modeOf(fileActions->openedFolder().path()), 0700u);

    // The lock goes through authentication rather than the file actions. settle lets the cleanup
    // that follows it run before the checks.
    authentication->lock();
    settle();
    EXPECT_FALSE(QFile::exists(path)) << "locking the vault removes what was opened";
    // The whole runtime directory must be empty, so no per-file folder survives either.
    EXPECT_TRUE(QDir(runtime.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(LicenseFileActionsTest, SaveWritesTheFileWhereTheUserChoseAfterConsentAndADamagedOneSaysSo)
{
    const LicenseItem item = recordWithFile(QStringLiteral("app.lic"), licence);
    openVault({item});
    unlock();
    const QString target = QDir(runtime.path()).filePath(QStringLiteral("saved.lic"));
    // The suggested target keeps the name the file was added under.
    EXPECT_EQ(fileActions->suggestedTarget(item.idText(), 0).fileName(), QStringLiteral("app.lic"));

    fileActions->saveTo(item.idText(), 0, QUrl::fromLocalFile(target));
    authenticator.answer(true);
    // One pass of the event loop lets the reaction to the answer run before the target is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(contentsOf(target), licence);
    EXPECT_FALSE(store->errorMessage());

    // The stored file changed behind the vault's back: refused, and nothing written.
    QFile stored(QDir(store->fileStore().folderPath()).filePath(LicenseFileStore::storedName(item.files.front())));
    // Appending one byte makes the stored copy differ from what was recorded, so the second save
    // has to detect the change.
    ASSERT_TRUE(stored.open(QIODevice::Append));
    stored.write("x");
    stored.close();
    const QString second = QDir(runtime.path()).filePath(QStringLiteral("second.lic"));
    fileActions->saveTo(item.idText(), 0, QUrl::fromLocalFile(second));
    authenticator.answer(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(second));
    ASSERT_TRUE(store->errorMessage());
    // The error names the file by the name the user knows, not by its stored name.
    EXPECT_TRUE(store->errorMessage()->contains(QStringLiteral("app.lic")));
}

TEST_F(LicenseFileActionsTest, TheEditorAddsAndRemovesFilesAndRefusesWhatIsNoFile)
{
    const LicenseItem item = record(QStringLiteral("App"));
    openVault({item});
    LicenseEditor editor;
    editor.setStore(store.get());
    store->beginEdit(item);

    // /dev/zero exists but is a device, so adding it must be refused before anything is read from
    // it; reading it would never end.
    editor.addFile(QUrl::fromLocalFile(QStringLiteral("/dev/zero")));
    ASSERT_TRUE(store->errorMessage());
    EXPECT_TRUE(store->errorMessage()->contains(QStringLiteral("not a regular file")));
    EXPECT_TRUE(editor.files().isEmpty());
    // Cleared so the checks below see only errors caused by the real file.
    store->setErrorMessage(std::nullopt);

    const QString source = QDir(runtime.path()).filePath(QStringLiteral("app.lic"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(licence);
    file.close();
    editor.addFile(QUrl::fromLocalFile(source));
    EXPECT_FALSE(store->errorMessage());
    ASSERT_EQ(editor.files().size(), 1);
    EXPECT_EQ(editor.files().front().toMap().value(QStringLiteral("name")), QStringLiteral("app.lic"));
    // The added file reaches the stored record only through save.
    editor.save();
    EXPECT_EQ(store->items()[0].files.size(), 1);

    store->beginEdit(store->items()[0]);
    editor.removeFile(0);
    EXPECT_TRUE(editor.files().isEmpty());
    editor.save();
    EXPECT_TRUE(store->items()[0].files.isEmpty());
    // Removing the file and saving also deletes its stored copy from the file store's folder.
    EXPECT_TRUE(QDir(store->fileStore().folderPath()).entryList(QDir::Files).isEmpty());
}

TEST(OpenedFileFolder, AStoredNameNeverLeavesItsFolder)
{
    const struct {
        const char *name;
        QString stored;
        QString placed;
    } cases[] = {
        {"a plain name", QStringLiteral("invoice 2024.pdf"), QStringLiteral("invoice 2024.pdf")},
        {"a path", QStringLiteral("../../.bashrc"), QStringLiteral(".._.._.bashrc")},
        {"a dot", QStringLiteral("."), QStringLiteral("file")},
        {"two dots", QStringLiteral(".."), QStringLiteral("file")},
        {"nothing", QString(), QStringLiteral("file")},
        {"a NUL", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("ab")},
    };
    QTemporaryDir runtime;
    OpenedFileFolder folder(runtime.path());
    for (const auto &c : cases) {
        // plainFileName turns slashes into underscores, drops NULs, and replaces an empty name,
        // "." or ".." with "file". As a result, no stored name can point outside the folder or at
        // the folder itself.
        EXPECT_EQ(OpenedFileFolder::plainFileName(c.stored), c.placed) << c.name;
        const auto placed = folder.place(QUuid::createUuid(), c.stored, "x");
        ASSERT_TRUE(placed.ok()) << c.name;
        // Each placed file sits in its own folder whose name is 36 characters long, the length of
        // a UUID's text without braces.
        EXPECT_EQ(QFileInfo(placed.value()).dir().dirName().size(), 36) << c.name;
        EXPECT_TRUE(placed.value().startsWith(folder.path() + QLatin1Char('/'))) << c.name;
    }
    folder.clear();
    // clear removes every placed file and its folder, leaving the runtime directory empty.
    EXPECT_TRUE(QDir(runtime.path()).isEmpty());
}

} // namespace

#include "LicenseFileActionsTest.moc"

/*
 * Checks that AtomicFile::write replaces a whole file at a path with the given permission bits and
 * reports failure through a result carrying an error description. Regular files, and links to
 * them, are replaced, and no temporary file is left in the folder. Named pipes, the support code's
 * hostile targets and another user's link in a sticky folder are refused and left unchanged, each
 * with one sentence in the current language that names the path. Tests that need root to build
 * their targets skip themselves without it.
 */
#include "platform/linux/AtomicFile.h"
#include "support/HostileTargets.h"
#include "support/ScopedLanguage.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace vantorel;

namespace {

// A marker instead of empty bytes, so a file that cannot be opened never matches expected empty
// contents.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST(AtomicFile, WritesANewFileOrReplacesARegularOneWithTheGivenPermissions)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.csv"));
    ASSERT_TRUE(AtomicFile::write(path, "first", 0600));
    // Replaces the first write; the mode check shows 0600 holds for the replaced file too.
    ASSERT_TRUE(AtomicFile::write(path, "second", 0600));
    EXPECT_EQ(contentsOf(path), QByteArray("second"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(fakes::entriesOf(folder.path()), QStringList{QStringLiteral("export.csv")}) << "no temporary file left";
}

TEST(AtomicFile, RefusesEveryPathThatIsNotARegularFileAndLeavesItAsItWas)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    QTemporaryDir folder;
    const auto targets = fakes::makeHostileTargets(folder.path());
    ASSERT_FALSE(targets.empty());
    // Any file a refused write created, temporary or not, would change this listing.
    const QStringList before = fakes::entriesOf(folder.path());
    for (const auto &target : targets) {
        SCOPED_TRACE(target.name);
        const auto written = AtomicFile::write(target.path, "every key in clear", 0600);
        ASSERT_FALSE(written.ok());
        EXPECT_TRUE(written.error().description.contains(target.path)) << written.error().description.toStdString();
        EXPECT_TRUE(fakes::saysNotRegular(written.error().description)) << written.error().description.toStdString();
        EXPECT_TRUE(target.unchanged());
    }
    EXPECT_EQ(fakes::entriesOf(folder.path()), before) << "nothing created, no temporary file left";
    // A dangling link among the targets does not create the file it points to.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("missing")))) << "a dangling link makes no file";
}

TEST(AtomicFile, ALinkToARegularFileStaysALinkAndItsTargetIsReplaced)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("real.csv"));
    const QString link = folder.filePath(QStringLiteral("link.csv"));
    ASSERT_TRUE(AtomicFile::write(target, "old", 0600));
    ASSERT_EQ(::symlink("real.csv", QFile::encodeName(link).constData()), 0);

    // The target's contents are replaced while the link stays a link, and no other entry appears.
    ASSERT_TRUE(AtomicFile::write(link, "new", 0600));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentsOf(target), QByteArray("new"));
    EXPECT_EQ(fakes::entriesOf(folder.path()), (QStringList{QStringLiteral("link.csv"), QStringLiteral("real.csv")}));
}

TEST(AtomicFile, RefusesAnotherUsersLinkInASharedStickyFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    QTemporaryDir folder;
    const QString shared = folder.filePath(QStringLiteral("tmp"));
    ASSERT_EQ(::mkdir(QFile::encodeName(shared).constData(), 0777), 0);
    // 01777 makes the folder world-writable with the sticky bit set.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString precious = folder.filePath(QStringLiteral("precious"));
    ASSERT_TRUE(AtomicFile::write(precious, "keep me", 0600));
    const QByteArray planted = QFile::encodeName(shared + QStringLiteral("/export.csv"));
    ASSERT_EQ(::symlink(QFile::encodeName(precious).constData(), planted.constData()), 0);
    // lchown gives the link itself, not the file it points to, to a user other than root.
    ASSERT_EQ(::lchown(planted.constData(), 65534, 65534), 0);

    const auto written = AtomicFile::write(QFile::decodeName(planted), "every key in clear", 0600);
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().description.contains(QStringLiteral("another user"))) << written.error().description.toStdString();
    EXPECT_EQ(contentsOf(precious), QByteArray("keep me"));
}

// A refusal names the kind of file in one sentence of the user's language, a link's target too.
TEST(AtomicFile, ARefusalIsOneSentenceInTheUsersLanguage)
{
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    const QString link = folder.filePath(QStringLiteral("link"));
    // A named pipe and a relative link to it, neither of them a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_EQ(::symlink("pipe", QFile::encodeName(link).constData()), 0);
    const struct {
        const char *name;
        const char *language;
        QString path;
        QString expected;
    } cases[] = {
        {"a named pipe, in English", "en_US", pipe, pipe + QStringLiteral(": Is a named pipe, not a regular file")},
        {"a named pipe, in German", "de_DE", pipe, pipe + QStringLiteral(": Ist eine benannte Pipe, keine reguläre Datei")},
        {"a link to a named pipe, in French", "fr_FR", link,
         link + QStringLiteral(" : est un lien symbolique vers un tube nommé, pas un fichier ordinaire")},
    };
    for (const auto &c : cases) {
        const fakes::ScopedLanguage language(c.language);
        ASSERT_TRUE(language.installed()) << c.name;
        const auto written = AtomicFile::write(c.path, "x", 0600);
        ASSERT_FALSE(written) << c.name;
        // The whole description is compared, so its wording and its punctuation, the French space
        // before the colon too, all count.
        EXPECT_EQ(written.error().description, c.expected) << c.name;
    }
}

} // namespace

/*
 * Checks a reader that returns a whole file only when the path leads to a regular file no larger
 * than a given bound, and an open call whose head returns the leading bytes. Every refusal is a
 * single description sentence that names the file in the active language. A refused target must be
 * left as it was.
 */
#include "platform/linux/RegularFile.h"
#include "support/HostileTargets.h"
#include "support/ScopedLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace vantorel;

namespace {

// Writes bytes to a new file and returns the path for use inline; the file is closed when QFile
// goes out of scope.
QString written(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// Reads on a thread of its own and waits for it with a deadline, so a read that blocks fails
// the test instead of hanging it; a writer is then let in on a pipe to release the reader.
Result<QByteArray, RegularFile::Failure> readWithin(const QString &path, qint64 maximumBytes)
{
    auto reading = std::async(std::launch::async, [path, maximumBytes] { return RegularFile::read(path, maximumBytes); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "reading " << path.toStdString() << " blocked";
        // A write-only non-blocking open does not itself wait. Closing it at once lets a reader
        // stuck on a pipe see end of file.
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    // get still waits for the read to finish after a missed deadline, since the future from
    // std::async blocks until its thread ends anyway.
    return reading.get();
}

TEST(RegularFile, ReadsARegularFileOrALinkToOneWhole)
{
    QTemporaryDir folder;
    const QString path = written(folder.filePath(QStringLiteral("vault.csv")), "Name\nOne\n");
    // The link target is relative, so it resolves inside the temporary folder.
    ASSERT_EQ(::symlink("vault.csv", QFile::encodeName(folder.filePath(QStringLiteral("link.csv"))).constData()), 0);
    for (const QString &name : {QStringLiteral("vault.csv"), QStringLiteral("link.csv")}) {
        const auto read = readWithin(folder.filePath(name), 1024);
        ASSERT_TRUE(read.ok()) << read.error().description.toStdString();
        EXPECT_EQ(read.value(), QByteArray("Name\nOne\n"));
    }
    const auto opened = RegularFile::open(path);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.value().head(4), QByteArray("Name"));
    // A head longer than the file returns just the file's 9 bytes.
    EXPECT_EQ(opened.value().head(100), QByteArray("Name\nOne\n"));
}

TEST(RegularFile, RefusesAFileLargerThanTheBoundBeforeReadingIt)
{
    QTemporaryDir folder;
    // One byte over 3 MiB, which the refusal reports as 3.0 MiB.
    const QString path = written(folder.filePath(QStringLiteral("large.csv")), QByteArray(3 * 1024 * 1024 + 1, 'x'));
    const auto refused = readWithin(path, 3 * 1024 * 1024);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().description,
              QStringLiteral("\"large.csv\" could not be read: it is 3.0 MiB, more than the 3 MiB read at most."));
    EXPECT_TRUE(readWithin(path, 3 * 1024 * 1024 + 1).ok()) << "at the bound it is read";
}

TEST(RegularFile, RefusesAtOnceWhatIsNotARegularFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    QTemporaryDir folder;
    auto targets = fakes::makeHostileTargets(folder.path());
    ASSERT_FALSE(targets.empty());
    // /dev/zero never ends, so the read refuses it before reading anything. Its lstat state is
    // recorded so unchanged() has something to compare against.
    targets.push_back({"the endless /dev/zero", QStringLiteral("/dev/zero"), {}});
    ASSERT_EQ(::lstat("/dev/zero", &targets.back().before), 0);
    for (const auto &target : targets) {
        SCOPED_TRACE(target.name);
        const auto read = readWithin(target.path, 1024 * 1024);
        ASSERT_FALSE(read.ok());
        // Only the opening is checked, because the reason after the colon differs by kind of
        // target.
        EXPECT_TRUE(read.error().description.startsWith(
            QStringLiteral("\"%1\" could not be read: ").arg(QFileInfo(target.path).fileName())))
            << read.error().description.toStdString();
        EXPECT_TRUE(target.unchanged());
    }
}

// Each refusal is one sentence of its own in the user's language, the kind of file and the
// size included, never an English fragment inside a translated one.
TEST(RegularFile, RefusalsAreWholeSentencesInTheUsersLanguage)
{
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QDir(folder.path()).mkdir(QStringLiteral("folder"));
    // One byte over the 3 MiB bound used below, so the size refusal is shown with the locale's
    // decimal separator.
    const QString large = written(folder.filePath(QStringLiteral("large.csv")), QByteArray(3 * 1024 * 1024 + 1, 'x'));
    const struct {
        const char *name;
        const char *language;
        QString path;
        const char *expected;
    } cases[] = {
        {"a folder, in English", "en_US", folder.filePath(QStringLiteral("folder")),
         "\"folder\" could not be read: it is a folder, not a regular file."},
        {"a folder, in German", "de_DE", folder.filePath(QStringLiteral("folder")),
         "„folder“ konnte nicht gelesen werden: Es ist ein Ordner, keine reguläre Datei."},
        {"a named pipe, in French", "fr_FR", pipe,
         "«\u00a0pipe\u00a0» n’a pas pu être lu : c’est un tube nommé, pas un fichier ordinaire."},
        {"too large, with German digits", "de_DE", large,
         "„large.csv“ konnte nicht gelesen werden: Die Datei ist 3,0 MiB groß, mehr als die höchstens gelesenen 3 MiB."},
    };
    for (const auto &c : cases) {
        // The language is held for one round of the loop, so each case is read under its own
        // translation.
        const fakes::ScopedLanguage language(c.language);
        ASSERT_TRUE(language.installed()) << c.name;
        const auto read = readWithin(c.path, 3 * 1024 * 1024);
        ASSERT_FALSE(read.ok()) << c.name;
        EXPECT_EQ(read.error().description, QString::fromUtf8(c.expected)) << c.name;
    }
}

} // namespace

/*
 * Checks ClipboardHolder::problem, which returns no value for a path the command line can start as
 * its clipboard holder and otherwise a sentence saying why it cannot. The test builds a small
 * shell script in a temporary folder, a symbolic link to it, a path that does not exist and a
 * script without execute permission. It compares each result with the one message format the
 * command line prints. It then runs the same check over every target fakes::makeHostileTargets
 * builds, where only the dangling link counts as missing and each other target as not a regular
 * file.
 */
#include "ClipboardHolder.h"

#include "support/HostileTargets.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantorel {
namespace {

// Writes a one-line shell script header, then sets the given permissions. It returns the path
// unchanged so a call can sit inline in the case table below. Failures are recorded with EXPECT
// rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
QString writeFile(const QString &path, QFile::Permissions permissions)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("#!/bin/sh\n");
    file.close();
    EXPECT_TRUE(file.setPermissions(permissions));
    return path;
}

// Only a regular file that may be executed is a holder the command line starts.
TEST(ClipboardHolderTest, OnlyAnExecutableRegularFileIsAHolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QFile::Permissions executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QString program = writeFile(folder.filePath(QStringLiteral("holder")), executable);
    // The link resolves to the executable script, so its row expects no problem: a link is judged
    // by the file it leads to.
    ASSERT_TRUE(QFile::link(program, folder.filePath(QStringLiteral("link-to-holder"))));
    const struct {
        const char *name;
        QString path;
        QString problem;
    } cases[] = {
        {"an executable file", program, {}},
        {"a link to an executable file", folder.filePath(QStringLiteral("link-to-holder")), {}},
        {"nothing", folder.filePath(QStringLiteral("none")), QStringLiteral("it is missing")},
        {"a file that may not be executed",
         writeFile(folder.filePath(QStringLiteral("readable")), QFile::ReadOwner | QFile::WriteOwner),
         QStringLiteral("it is not executable")},
    };
    for (const auto &c : cases) {
        const auto problem = ClipboardHolder::problem(c.path);
        // An empty expected problem marks a row whose path must be accepted; the formatted-message
        // check applies only to the rest.
        if (c.problem.isEmpty()) {
            EXPECT_EQ(problem, std::nullopt) << c.name;
            continue;
        }
        ASSERT_TRUE(problem) << c.name;
        EXPECT_EQ(*problem, QStringLiteral("the clipboard holder %1 cannot be started: %2.").arg(c.path, c.problem)) << c.name;
    }
    const auto hostile = fakes::makeHostileTargets(folder.path());
    ASSERT_FALSE(hostile.empty()) << "the hostile targets could not be made";
    for (const auto &target : hostile) {
        const auto problem = ClipboardHolder::problem(target.path);
        ASSERT_TRUE(problem) << target.name;
        // The expected text depends on the target's name alone: "a link to nothing" must read as
        // missing, and every other hostile target as not a regular file.
        const bool missing = QByteArray(target.name) == "a link to nothing";
        EXPECT_TRUE(problem->endsWith(missing ? QStringLiteral("it is missing.") : QStringLiteral("it is not a regular file.")))
            << target.name << ": " << problem->toStdString();
    }
}

} // namespace
} // namespace vantorel

// Crash safety of the encrypted file store: a writer killed at random points always
// leaves one whole value, old or new. The program runs itself as the writer.
#include "platform/linux/FileSecretItemStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantorel {
namespace {

constexpr char writerFlag[] = "--write-loop";
const QString service = QStringLiteral("app.vantorel.mac.vault");
const QString account = QStringLiteral("vantorel-secure-store-v1");

// Two values of different sizes and contents, so any mix of them is recognisable.
QByteArray value(int which)
{
    const qsizetype size = which == 0 ? 600 * 1024 : 900 * 1024 + 7;
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * (which == 0 ? 7 : 13) + which) % 251);
    return bytes;
}

// The writer: rewrites the item with the two values in turn until it is killed. Tells
// the parent on stdout once the first write is done.
int writeLoop(const QString &folder, const QString &machineId)
{
    FileSecretItemStore store(folder, machineId);
    const QByteArray values[2] = {value(0), value(1)};
    for (unsigned round = 0;; ++round) {
        if (store.update(service, account, values[round % 2]) != SecretStatus::success)
            return 2;
        if (round == 0 && ::write(STDOUT_FILENO, "w", 1) != 1)
            return 3;
    }
}

struct Writer {
    pid_t pid = -1;
    int output = -1;
};

Writer startWriter(const QString &folder, const QString &machineId)
{
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0)
        return {};
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray folderArgument = QFile::encodeName(folder);
    const QByteArray machineIdArgument = QFile::encodeName(machineId);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(channel[1], STDOUT_FILENO);
        char *const arguments[] = {const_cast<char *>(program.constData()), const_cast<char *>(writerFlag),
                                   const_cast<char *>(folderArgument.constData()),
                                   const_cast<char *>(machineIdArgument.constData()), nullptr};
        ::execv(program.constData(), arguments);
        ::_exit(127);
    }
    ::close(channel[1]);
    return {pid, channel[0]};
}

bool waitForFirstWrite(int output)
{
    pollfd ready{output, POLLIN, 0};
    char byte = 0;
    return ::poll(&ready, 1, 30000) == 1 && ::read(output, &byte, 1) == 1;
}

TEST(FileStoreCrashTest, AKilledWriterLeavesTheOldOrTheNewValue)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("secure-store"));
    const QString machineId = root.filePath(QStringLiteral("machine-id"));
    {
        QFile file(machineId);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0123456789abcdef0123456789abcdef\n");
    }
    const QByteArray values[2] = {value(0), value(1)};
    FileSecretItemStore store(folder, machineId);
    ASSERT_EQ(store.add(service, account, values[0]), SecretStatus::success);

    constexpr int rounds = 200;
    int interruptedWrites = 0;
    bool seen[2] = {false, false};
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const Writer writer = startWriter(folder, machineId);
        ASSERT_GT(writer.pid, 0);
        const bool started = waitForFirstWrite(writer.output);
        if (started)
            ::usleep(useconds_t(QRandomGenerator::global()->bounded(20000)));
        ::kill(writer.pid, SIGKILL);
        int status = 0;
        ::waitpid(writer.pid, &status, 0);
        ::close(writer.output);
        ASSERT_TRUE(started) << "the writer never wrote";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";

        const SecretLookup found = store.find(service, account);
        ASSERT_EQ(found.status, SecretStatus::success);
        ASSERT_TRUE(found.data == values[0] || found.data == values[1]) << "a torn value of " << found.data.size() << " bytes";
        seen[found.data == values[0] ? 0 : 1] = true;

        // A temporary file left behind is a write the kill cut short.
        const QStringList leftovers = QDir(folder).entryList({QStringLiteral("*.tmp-*")}, QDir::Files);
        interruptedWrites += int(leftovers.size());
        for (const QString &leftover : leftovers)
            QFile::remove(folder + QLatin1Char('/') + leftover);
    }
    RecordProperty("interruptedWrites", interruptedWrites);
    EXPECT_GT(interruptedWrites, 0) << "no kill landed inside a write; the test proved nothing";
    EXPECT_TRUE(seen[0] && seen[1]) << "the kills should land after either value";
}

} // namespace
} // namespace vantorel

// The program's own main, so that it can run itself as the writer without a test runner.
int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], vantorel::writerFlag) == 0)
        return vantorel::writeLoop(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]));
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

// The libsecret store and the selector against the session's real gnome-keyring.
#include "platform/linux/FileSecretItemStore.h"
#include "platform/linux/LibsecretItemStore.h"
#include "platform/linux/SecretServiceChanges.h"
#include "platform/linux/SelectingSecretItemStore.h"
#include "support/EventLoopWait.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>

namespace vantorel {
namespace {

// The throw-away password scripts/test-session unlocks the login keyring with.
constexpr char keyringPassword[] = "vantorel-test-password";

// exitCode stays -1 when the tool did not start, did not finish in time, or crashed.
struct ToolRun {
    int exitCode = -1;
    QByteArray output;
};

// Allows 10 s to start and 30 s to finish. A tool that hangs is killed and reaped, and the default
// ToolRun is returned.
ToolRun run(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return {};
    // Closing stdin after writing lets tools that read a secret from stdin, such as secret-tool
    // store, see the end of their input.
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // A crash gives -1 rather than whatever exitCode reports for an abnormal exit.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput()};
}

ToolRun secretTool(const QStringList &arguments, const QByteArray &input = {})
{
    return run(QStringLiteral("secret-tool"), arguments, input);
}

// Asks the Secret Service which collection the "default" alias points to. Returns an empty string
// if the call fails.
QString loginCollection()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"),
                                                       QStringLiteral("/org/freedesktop/secrets"),
                                                       QStringLiteral("org.freedesktop.Secret.Service"),
                                                       QStringLiteral("ReadAlias"));
    call << QStringLiteral("default");
    const QDBusReply<QDBusObjectPath> reply = QDBusConnection::sessionBus().call(call);
    return reply.isValid() ? reply.value().path() : QString();
}

// Locks the default collection. Returns true only when the bus returned a reply and not an error.
bool lockLoginCollection()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"),
                                                       QStringLiteral("/org/freedesktop/secrets"),
                                                       QStringLiteral("org.freedesktop.Secret.Service"),
                                                       QStringLiteral("Lock"));
    call << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(loginCollection())});
    return QDBusConnection::sessionBus().call(call).type() == QDBusMessage::ReplyMessage;
}

ToolRun xdotool(const QStringList &arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

// Returns the id of the first visible window whose name matches "Unlock", or an empty string when
// xdotool found none or failed.
QString visibleUnlockWindow()
{
    const ToolRun search = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                    QStringLiteral("Unlock")});
    return QString::fromUtf8(search.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
}

// Answers every unlock window of the keyring on the test display (the password, or Escape)
// until the operation is done. A window may still be on screen for a moment after it was
// answered, and a busy machine may show a second one, so a window is answered again if it
// is still there a few seconds later. False when the operation did not end in time.
bool answerUnlockPromptsUntilDone(std::future<std::int32_t> &operation, bool withPassword)
{
    // The 60 s limit covers the whole operation. answered and again stop the same window from
    // being answered more than once every 3 s.
    const QDeadlineTimer deadline(std::chrono::seconds(60));
    QString answered;
    QDeadlineTimer again;
    // Polls the operation every 100 ms and looks for a window between polls.
    while (operation.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        if (deadline.hasExpired())
            return false;
        const QString window = visibleUnlockWindow();
        // Skips when there is no window, or when it is the one just answered and its 3 s have not
        // passed.
        if (window.isEmpty() || (window == answered && !again.hasExpired()))
            continue;
        // --sync waits until the focus has moved, so the typed keys reach the prompt and not
        // another window.
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        if (withPassword)
            xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"),
                     QString::fromLatin1(keyringPassword)});
        // Return submits the typed password, and Escape dismisses the prompt, which the store
        // reports as userCanceled.
        xdotool({QStringLiteral("key"), withPassword ? QStringLiteral("Return") : QStringLiteral("Escape")});
        answered = window;
        again = QDeadlineTimer(std::chrono::seconds(3));
    }
    // Reached only once the operation's result is ready.
    return true;
}

// SetUp stops each test when no Secret Service answers. TearDown removes every item of the test's
// service, even after a failure.
class SecretServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LibsecretItemStore::isServiceAvailable()) << "run under scripts/test-session";
    }
    void TearDown() override { secretTool({QStringLiteral("clear"), QStringLiteral("service"), m_service}); }

    // secret-tool exits 0 and prints the secret when the item exists, and exits 1 when it does
    // not.
    ToolRun lookup(const QString &account)
    {
        return secretTool(
            {QStringLiteral("lookup"), QStringLiteral("service"), m_service, QStringLiteral("account"), account});
    }
    // Counts the "label = " lines in secret-tool's search output, one for each item of the test's
    // service.
    int countItems()
    {
        const QList<QByteArray> lines =
            secretTool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("service"), m_service})
                .output.split('\n');
        return int(std::count_if(lines.begin(), lines.end(),
                                 [](const QByteArray &line) { return line.startsWith("label = "); }));
    }

    // Each test has a service of its own, so leftovers of one never meet another.
    const QString m_service = QStringLiteral("app.vantorel.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    LibsecretItemStore m_store;
};

// A value stored with add is read back byte for byte by another program, and an account that was
// never stored gives exit code 1.
TEST_F(SecretServiceTest, AddedItemIsSeenBySecretTool)
{
    ASSERT_EQ(m_store.add(m_service, QStringLiteral("vault"), R"({"license-items":"[]"})"), SecretStatus::success);
    const ToolRun found = lookup(QStringLiteral("vault"));
    EXPECT_EQ(found.exitCode, 0);
    EXPECT_EQ(found.output, R"({"license-items":"[]"})");
    EXPECT_EQ(lookup(QStringLiteral("other")).exitCode, 1);
}

// changes is created after the add, so only the later store by secret-tool, an outside process,
// can raise the count.
TEST_F(SecretServiceTest, AnItemChangedByAnotherProcessIsSignalled)
{
    ASSERT_EQ(m_store.add(m_service, QStringLiteral("vault"), "first"), SecretStatus::success);
    SecretServiceChanges changes;
    int signalled = 0;
    QObject::connect(&changes, &SecretServiceChanges::itemChanged, [&signalled] { ++signalled; });
    ASSERT_EQ(secretTool({QStringLiteral("store"), QStringLiteral("--label=changed elsewhere"), QStringLiteral("service"),
                          m_service, QStringLiteral("account"), QStringLiteral("vault")},
                         "second")
                  .exitCode,
              0);
    EXPECT_TRUE(fakes::waitUntil([&signalled] { return signalled > 0; }));
}

// findAll gives no fixed order, so the items are sorted by account before they are compared.
TEST_F(SecretServiceTest, SecretToolItemsAreFoundAndListed)
{
    for (const auto &[account, value] : {std::pair{"first", "one"}, std::pair{"second", "two"}})
        ASSERT_EQ(secretTool({QStringLiteral("store"), QStringLiteral("--label=made elsewhere"), QStringLiteral("service"),
                              m_service, QStringLiteral("account"), QString::fromLatin1(account)},
                             value)
                      .exitCode,
                  0);

    const SecretLookup found = m_store.find(m_service, QStringLiteral("second"));
    EXPECT_EQ(found.status, SecretStatus::success);
    EXPECT_EQ(found.data, "two");

    SecretListing listing = m_store.findAll(m_service);
    ASSERT_EQ(listing.status, SecretStatus::success);
    ASSERT_EQ(listing.items.size(), 2u);
    std::sort(listing.items.begin(), listing.items.end(), [](const auto &a, const auto &b) { return a.account < b.account; });
    EXPECT_EQ(listing.items[0].account, QStringLiteral("first"));
    EXPECT_EQ(listing.items[0].data, QByteArray("one"));
    EXPECT_EQ(listing.items[1].account, QStringLiteral("second"));
    EXPECT_EQ(listing.items[1].data, QByteArray("two"));
}

// On an empty service, find, findAll and update all report itemNotFound. A second add to an
// existing item reports internalError, and update replaces the value in place, leaving one item.
TEST_F(SecretServiceTest, StatusesOfEachOperation)
{
    const QString account = QStringLiteral("vault");
    EXPECT_EQ(m_store.find(m_service, account).status, SecretStatus::itemNotFound);
    EXPECT_EQ(m_store.findAll(m_service).status, SecretStatus::itemNotFound);
    EXPECT_EQ(m_store.update(m_service, account, "x"), SecretStatus::itemNotFound);
    EXPECT_EQ(countItems(), 0) << "update never creates";

    // The explicit length keeps the leading, embedded and trailing NUL bytes in the value; six
    // bytes in all.
    const QByteArray binary("\0\x01\xff{}\0", 6);
    ASSERT_EQ(m_store.add(m_service, account, binary), SecretStatus::success);
    EXPECT_EQ(m_store.find(m_service, account).data, binary);
    EXPECT_EQ(m_store.add(m_service, account, "again"), SecretStatus::internalError) << "an item that exists";
    EXPECT_EQ(countItems(), 1);

    EXPECT_EQ(m_store.update(m_service, account, "changed"), SecretStatus::success);
    EXPECT_EQ(m_store.find(m_service, account).data, "changed");
    EXPECT_EQ(lookup(account).output, "changed");
    EXPECT_EQ(countItems(), 1);
}

// The item first exists only in the file store. The first find through the selector, with the
// keyring available, copies it into the keyring and leaves the file's bytes untouched.
TEST_F(SecretServiceTest, SelectorCopiesAFileItemIntoTheKeyringOnceAndKeepsTheFile)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("secure-store"));
    const QString machineId = root.filePath(QStringLiteral("machine-id"));
    {
        QFile file(machineId);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("00112233445566778899aabbccddeeff\n");
    }
    const QString account = QStringLiteral("vantorel-secure-store-v1");
    FileSecretItemStore files(folder, machineId);
    ASSERT_EQ(files.add(m_service, account, "vault from files"), SecretStatus::success);
    QFile itemFile(files.itemPath(m_service, account));
    ASSERT_TRUE(itemFile.open(QIODevice::ReadOnly));
    const QByteArray fileBytes = itemFile.readAll();
    itemFile.close();

    // In order: the availability check that picks the backend, the keyring factory, and the
    // file-store factory.
    SelectingSecretItemStore selector([] { return LibsecretItemStore::isServiceAvailable(); },
                                      [] { return std::make_unique<LibsecretItemStore>(); },
                                      [&] { return std::make_unique<FileSecretItemStore>(folder, machineId); });
    const SecretLookup copied = selector.find(m_service, account);
    EXPECT_EQ(selector.backend(), SelectingSecretItemStore::Backend::secretService);
    EXPECT_EQ(copied.status, SecretStatus::success);
    EXPECT_EQ(copied.data, "vault from files");
    EXPECT_EQ(lookup(account).output, "vault from files");
    ASSERT_TRUE(itemFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(itemFile.readAll(), fileBytes) << "the file stays as it was";
    itemFile.close();

    // Copied once: later finds answer from the keyring, whatever the file holds.
    ASSERT_EQ(files.update(m_service, account, "changed in files"), SecretStatus::success);
    // The keyring's copy wins even after the file changed, and the copy is not made a second time.
    EXPECT_EQ(selector.find(m_service, account).data, "vault from files");
    EXPECT_EQ(countItems(), 1);
}

// Each step locks the login collection again, so each operation meets a locked collection and a
// keyring prompt.
TEST_F(SecretServiceTest, LockedCollectionIsUnlockedThroughTheKeyringPrompt)
{
    const QString account = QStringLiteral("vault");
    ASSERT_EQ(m_store.add(m_service, account, "before"), SecretStatus::success);

    struct Step {
        const char *name;
        std::function<std::int32_t(LibsecretItemStore &)> operation;
        bool withPassword;
        std::int32_t status;
    };
    const QString service = m_service;
    const Step steps[] = {
        {"find, dismissed", [&](auto &store) { return store.find(service, account).status; }, false,
         SecretStatus::userCanceled},
        {"update, dismissed", [&](auto &store) { return store.update(service, account, "lost"); }, false,
         SecretStatus::userCanceled},
        {"find, unlocked", [&](auto &store) { return store.find(service, account).status; }, true,
         SecretStatus::success},
        {"findAll, unlocked", [&](auto &store) { return store.findAll(service).status; }, true, SecretStatus::success},
        {"add, unlocked", [&](auto &store) { return store.add(service, QStringLiteral("new"), "added"); }, true,
         SecretStatus::success},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(lockLoginCollection());
        // Runs on another thread because the operation blocks until the prompt is answered, while
        // this thread drives xdotool.
        auto answer = std::async(std::launch::async, [&] { return step.operation(m_store); });
        const bool done = answerUnlockPromptsUntilDone(answer, step.withPassword);
        // A prompt left open would keep the operation (and this test) waiting for ever.
        if (!done)
            answerUnlockPromptsUntilDone(answer, true);
        // Asserted only after the extra pass, so a step that timed out still leaves the prompt
        // answered.
        ASSERT_TRUE(done);
        EXPECT_EQ(answer.get(), step.status);
    }
    // The dismissed update left the stored value unchanged, and the add made after unlocking is
    // visible to secret-tool.
    EXPECT_EQ(m_store.find(m_service, account).data, "before");
    EXPECT_EQ(lookup(QStringLiteral("new")).output, "added");
}

// The store's answers without a bus, and with a bus where no Secret Service runs. GLib
// keeps one session connection per process, so each case runs in a child process.
TEST(SecretServiceAbsentTest, AnswersNoServiceWithoutABusOrService)
{
    // The child branch. Every store operation reports noService, and the selector falls back to
    // the file store, whose paths need not exist for the backend to be chosen.
    if (qEnvironmentVariableIsSet("VANTOREL_EXPECT_NO_SECRET_SERVICE")) {
        EXPECT_FALSE(LibsecretItemStore::isServiceAvailable());
        LibsecretItemStore store;
        EXPECT_EQ(store.find(QStringLiteral("s"), QStringLiteral("a")).status, SecretStatus::noService);
        EXPECT_EQ(store.findAll(QStringLiteral("s")).status, SecretStatus::noService);
        EXPECT_EQ(store.update(QStringLiteral("s"), QStringLiteral("a"), "x"), SecretStatus::noService);
        EXPECT_EQ(store.add(QStringLiteral("s"), QStringLiteral("a"), "x"), SecretStatus::noService);

        SelectingSecretItemStore selector([] { return LibsecretItemStore::isServiceAvailable(); },
                                          [] { return std::make_unique<LibsecretItemStore>(); },
                                          [] {
                                              return std::make_unique<FileSecretItemStore>(
                                                  QStringLiteral("/nonexistent/secure-store"),
                                                  QStringLiteral("/nonexistent/machine-id"));
                                          });
        (void)selector.findAll(QStringLiteral("s"));
        EXPECT_EQ(selector.backend(), SelectingSecretItemStore::Backend::fileStore);
        return;
    }

    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // A bus of our own that knows no services, so nothing is started on demand.
    const QString config = root.filePath(QStringLiteral("bus.conf"));
    const QString socket = root.filePath(QStringLiteral("bus"));
    {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The policy allows sending to and owning any name, so an error in the child cannot come
        // from a policy denial.
        file.write(QStringLiteral("<busconfig><type>session</type><listen>unix:path=%1</listen>"
                                  "<auth>EXTERNAL</auth><policy context=\"default\">"
                                  "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                  "<allow own=\"*\"/></policy></busconfig>")
                       .arg(socket)
                       .toUtf8());
    }
    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--nofork"), QStringLiteral("--config-file=") + config});
    ASSERT_TRUE(bus.waitForStarted());
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    // dbus-daemon creates the socket some time after it starts, so the test waits up to 10 s for
    // the file.
    while (!QFile::exists(socket) && !deadline.hasExpired())
        QThread::msleep(20);

    struct Case {
        const char *name;
        QString address;
        QString runtime;
    };
    // With no address and XDG_RUNTIME_DIR pointing to a folder that was never created, the child
    // has no session bus to find. The second case has a bus where no Secret Service name is owned.
    const Case cases[] = {
        {"no bus", QString(), root.filePath(QStringLiteral("no-runtime"))},
        {"a bus without a Secret Service", QStringLiteral("unix:path=") + socket, QString()},
    };
    // Each case runs this same binary, filtered to this test, with the marker variable set so it
    // takes the child branch. Exit code 0 means all of its expectations passed.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VANTOREL_EXPECT_NO_SECRET_SERVICE"), QStringLiteral("1"));
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (!c.address.isEmpty())
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), c.address);
        if (!c.runtime.isEmpty())
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), c.runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SecretServiceAbsentTest.*")});
        ASSERT_TRUE(child.waitForFinished(60000));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0);
    }
    // The private bus is stopped only after both children have finished.
    bus.terminate();
    bus.waitForFinished();
}

} // namespace
} // namespace vantorel

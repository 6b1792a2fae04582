// The real program, end to end: a private keyring, PAM through pam_wrapper, Xvfb. It
// unlocks through the dialog, adds a record through the editor, and the record is then in
// the keyring, where a later start reads it.
#include "support/PamWrapper.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// Written into the PAM matrix file and typed into the unlock dialog, so both uses must stay the
// same.
const QString password = QStringLiteral("end-to-end-password");

// Returns only standard output, whether or not the program finished within timeoutMs.
QString run(const QString &program, const QStringList &arguments, int timeoutMs = 10000)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(timeoutMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads the raw secure store item from the keyring; the result is empty when there is none.
QString storeItem()
{
    return run(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("service"),
                                               QStringLiteral("app.vantorel.mac.vault"), QStringLiteral("account"),
                                               QStringLiteral("vantorel-secure-store-v1")});
}

// Polls every 100 ms and returns true as soon as the condition holds, on the first check too, or
// false once timeoutMs has passed.
bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(100);
    }
    return true;
}

// xdotool sends the keys to whichever window has the focus, with a delay in milliseconds between
// keys.
void press(const QString &keys)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50"), keys});
}

void type(const QString &text)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || fakes::pamWrapperLibrary().isEmpty())
            GTEST_SKIP() << "needs the test services of scripts/test";
        ASSERT_TRUE(fakes::writePamMatrixService(folder.path(), QStringLiteral("vantorel"), fakes::processOwnerName(),
                                                 password));
        // Clears the service's items so that the first start has to create the store item.
        run(QStringLiteral("secret-tool"), {QStringLiteral("clear"), QStringLiteral("service"),
                                            QStringLiteral("app.vantorel.mac.vault")});
    }

    void TearDown() override { stop(); }

    void start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        fakes::addPamWrapperEnvironment(environment, folder.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        app.setProcessEnvironment(environment);
        // The app's error output goes to the test's own; its standard output is never read.
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(QStringLiteral(VANTOREL_TEST_BINARY_DIR "/src/app/vantorel"), {});
        ASSERT_TRUE(app.waitForStarted(10000));
        // Waits until a window titled exactly Vantorel exists.
        ASSERT_TRUE(waitFor([] { return !run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                                                          QStringLiteral("^Vantorel$")})
                                             .isEmpty(); },
                            20000))
            << "the main window did not appear";
    }

    void stop()
    {
        if (app.state() == QProcess::NotRunning)
            return;
        app.terminate();
        if (!app.waitForFinished(5000)) {
            app.kill();
            app.waitForFinished(5000);
        }
    }

    // The authentication dialog opens by itself at start and holds the focus.
    void unlock()
    {
        // Fixed waits stand in for the dialog appearing and the unlock finishing; nothing checks
        // either one.
        QThread::msleep(1500);
        type(password);
        press(QStringLiteral("Return"));
        QThread::msleep(1500);
    }

    QTemporaryDir folder;
    QProcess app;
};

TEST_F(EndToEndTest, UnlockAddARecordAndFindItInTheKeyring)
{
    start();
    ASSERT_TRUE(waitFor([] { return storeItem().startsWith(QLatin1Char('{')); }, 10000))
        << "the first start creates the store item";
    unlock();

    // A new record with its name typed into the focused field, then saved.
    press(QStringLiteral("ctrl+n"));
    QThread::msleep(1000);
    type(QStringLiteral("End To End App"));
    press(QStringLiteral("ctrl+s"));

    // Passes only if the typed name appears as plain text in the raw keyring item.
    EXPECT_TRUE(waitFor([] { return storeItem().contains(QLatin1String("End To End App")); }, 15000))
        << "stored: " << storeItem().left(200).toStdString();
    stop();

    // A later start reads the record back from the keyring and keeps it there.
    start();
    // No wait for the store item here, since it already exists from the first start.
    unlock();
    EXPECT_TRUE(storeItem().contains(QLatin1String("End To End App")));
}

} // namespace

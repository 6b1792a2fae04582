/*
 * Checks the program's diagnostic logging by routing every Qt message through a handler that keeps
 * only "vantorel." categories, then opening a vault, writing, failing a write, wiping a copy and
 * making a backup. SetUp installs that handler before the fixture starts, so its own messages are
 * kept too. TearDown restores the earlier handler and clears the filter rules. One test turns
 * debug output on and checks that it reports the work without any of the three marker strings; the
 * other checks that every category stays silent by default.
 */
#include "TransferFixture.h"

#include "platform/LogCategories.h"

#include <QLoggingCategory>

using namespace vantorel;

namespace {

// Marker strings used as the key, the note and the backup passphrase; the first test requires that
// none of them appears in any captured message.
constexpr char key[] = "KEY-7731-SECRET";
constexpr char note[] = "NOTE-4410-PRIVATE";
constexpr char passphrase[] = "PASSPHRASE-9911";

// Every message of a vantorel category while the test runs, as "category: text".
QStringList captured;

void capture(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // Messages from other categories, or with no category, are dropped here and never reach the
    // previous handler.
    if (context.category && QByteArray(context.category).startsWith("vantorel."))
        captured.append(QString::fromUtf8(context.category) + QStringLiteral(": ") + message);
}

// A vault holding a key and a note, opened with the given logging rules and everything
// the vantorel categories say captured.
class DiagnosticsTest : public fakes::TransferFixture {
protected:
    void SetUp() override
    {
        captured.clear();
        // Installed before the fixture's SetUp so messages logged while the fixture builds its
        // vault are captured as well.
        previousHandler = qInstallMessageHandler(capture);
        TransferFixture::SetUp();
    }
    void TearDown() override
    {
        TransferFixture::TearDown();
        // Order is the reverse of SetUp. Clearing the filter rules stops one test's debug rules
        // from reaching the next test.
        qInstallMessageHandler(previousHandler);
        QLoggingCategory::setFilterRules(QString());
    }

    // A store open, a write, a write the keyring refuses, a copy wiped and a backup.
    void workTheVault()
    {
        openVault({record(QStringLiteral("Alpha"), QString::fromLatin1(key))});
        unlock();
        finished = std::make_unique<QSignalSpy>(transfer.get(), &VaultTransfer::finished);
        LicenseItem noted = record(QStringLiteral("Noted"), QString::fromLatin1(key));
        noted.notes = QString::fromLatin1(note);
        store->addItems({noted});
        store->waitUntilWritten();
        // The keyring refuses the next update, so writing "Refused" fails; resetting it afterwards
        // lets the backup succeed.
        secrets.updateStatus = SecretStatus::accessDenied;
        store->addItems({record(QStringLiteral("Refused"), QString::fromLatin1(key))});
        store->waitUntilWritten();
        secrets.updateStatus.reset();
        clipboardActions.copy(QString::fromLatin1(key));
        // Moves the fake clock one second past the clipboard timeout, so the copied key is wiped.
        scheduler.advance(settings.clipboardClearSeconds() + 1);
        backUp(QStringLiteral("vault.vtbackup"), QString::fromLatin1(passphrase));
    }

    QtMessageHandler previousHandler = nullptr;
};

TEST_F(DiagnosticsTest, TurnedOnTheyTellWhatHappenedWithoutASecret)
{
    // Enables debug output for every vantorel category, which is what makes the work below produce
    // messages.
    QLoggingCategory::setFilterRules(QStringLiteral("vantorel.*.debug=true"));
    workTheVault();

    const QString all = captured.join(u'\n');
    for (const char *expected : {"vantorel.vault: ", "vantorel.clipboard: ", "vantorel.transfer: "})
        EXPECT_TRUE(all.contains(QLatin1String(expected))) << expected << " in:\n" << all.toStdString();
    // The refused keyring write is the step expected to log "write failed".
    EXPECT_TRUE(all.contains(QLatin1String("write failed"))) << all.toStdString();
    for (const char *secret : {key, note, passphrase})
        EXPECT_FALSE(all.contains(QLatin1String(secret))) << secret << " in:\n" << all.toStdString();
}

TEST_F(DiagnosticsTest, OffUnlessTurnedOn)
{
    // Each category is checked separately; SCOPED_TRACE names it in any failure.
    for (const QLoggingCategory &category : {std::cref(logVault()), std::cref(logKeyring()), std::cref(logClipboard()),
                                             std::cref(logAuth()), std::cref(logTray()), std::cref(logTransfer())}) {
        SCOPED_TRACE(category.categoryName());
        EXPECT_FALSE(category.isDebugEnabled());
        EXPECT_FALSE(category.isInfoEnabled());
    }
    workTheVault();
    // With no filter rules set, nothing from a vantorel category may reach the handler.
    EXPECT_TRUE(captured.isEmpty()) << captured.join(u'\n').toStdString();
}

} // namespace

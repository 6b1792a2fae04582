// vantorel-cli end to end: the real program against the test session's keyring.
#include "platform/linux/LibsecretItemStore.h"
#include "support/PamWrapper.h"
#include "support/ProcessRun.h"
#include "vault/Keychain.h"
#include "vault/LicenseCodec.h"
#include "vault/LicenseStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace vantorel {
namespace {

using fakes::run;

// Each test starts from a keyring holding exactly three records written through the library, and
// clears the service's items again afterward.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Removes every keyring item of Keychain::service first, so nothing left by an earlier run
        // is mixed into this vault.
        clearVault();
        std::vector<LicenseItem> items;
        // Builds one record with fixed contact, tags, two-line notes and timestamps, appends it,
        // and returns its ID as text.
        auto add = [&items](const QString &name, const QString &company, const QString &key) {
            LicenseItem item;
            item.id = QUuid::createUuid();
            item.appName = name;
            item.company = company;
            item.email = QStringLiteral("me@example.com");
            item.licenseKey = key;
            item.tags = {QStringLiteral("work")};
            item.notes = QStringLiteral("first line\nsecond line");
            item.createdAt = item.updatedAt = Timestamp(700000000);
            items.push_back(item);
            return item.idText();
        };
        // Two records share the name "Twin" so that a lookup by name is ambiguous, and the second
        // of them has an empty license key.
        sublime = add(QStringLiteral("Sublime Text"), QStringLiteral("Sublime HQ"), QStringLiteral("SECRET-KEY-1"));
        twinA = add(QStringLiteral("Twin"), QStringLiteral("A Ltd"), QStringLiteral("SECRET-KEY-2"));
        twinB = add(QStringLiteral("Twin"), QStringLiteral("B Ltd"), QString());
        LibsecretItemStore secrets;
        // resetCache is static, so what it resets is shared by every Keychain in this process;
        // calling it on both sides of the save leaves none of that state behind.
        Keychain::resetCache();
        // All three records go into LicenseStore::vaultAccount as one encoded blob; a failed save
        // stops the test before any command runs.
        ASSERT_TRUE(Keychain(secrets).save(LicenseCodec::encodeVault(items), LicenseStore::vaultAccount).ok());
        Keychain::resetCache();
    }
    void TearDown() override { clearVault(); }

    static void clearVault()
    {
        run(QStringLiteral("secret-tool"), {QStringLiteral("clear"), QStringLiteral("service"), Keychain::service});
    }

    // Runs the command line with settings of its own, PAM through pam_wrapper, and without a
    // terminal, so that a password is read from `input`. Output and messages together.
    fakes::ProcessResult cli(const QStringList &arguments, const QByteArray &input = {})
    {
        // Config and data folders inside this test's temporary folder, so settings of the user
        // running the tests are neither read nor changed.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
        if (!fakes::pamWrapperLibrary().isEmpty())
            fakes::addPamWrapperEnvironment(environment, folder.path());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // setsid in the child starts a new session with no controlling terminal.
        process.setChildProcessModifier([] { ::setsid(); });
        process.start(QStringLiteral(VANTOREL_TEST_BINARY_DIR "/src/cli/vantorel-cli"), arguments);
        // stdin is closed after the input, so reading past it gives end of file instead of
        // waiting; the empty-input reveal case relies on this.
        process.write(input);
        process.closeWriteChannel();
        // A hang past one minute, or a crash, yields -1, which no case expects.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return {-1, QStringLiteral("vantorel-cli did not finish")};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAll())};
    }

    QTemporaryDir folder;
    QString sublime, twinA, twinB;
};

TEST_F(CliTest, ListAndSearchPrintOneLineARecordOrStableJson)
{
    const auto listed = cli({QStringLiteral("list")});
    EXPECT_EQ(listed.exitCode, 0) << listed.output.toStdString();
    // One line for each of the three records, with tab-separated fields, and no key text anywhere.
    EXPECT_EQ(listed.output.count(u'\n'), 3);
    EXPECT_TRUE(listed.output.contains(QStringLiteral("Sublime Text\tSublime HQ\tme@example.com\t") + sublime));
    EXPECT_FALSE(listed.output.contains(QStringLiteral("SECRET"))) << "keys are never listed";

    // The upper-case term still finds "Sublime Text", so search ignores case.
    const auto found = cli({QStringLiteral("search"), QStringLiteral("SUBLIME"), QStringLiteral("--json")});
    ASSERT_EQ(found.exitCode, 0) << found.output.toStdString();
    const QJsonArray array = QJsonDocument::fromJson(found.output.toUtf8()).array();
    ASSERT_EQ(array.size(), 1);
    const QJsonObject record = array.at(0).toObject();
    // QJsonObject::keys is sorted, so this fixes the set of members: hasLicenseKey but no
    // licenseKey, and an unset renewalDate present as null.
    EXPECT_EQ(record.keys(), (QStringList{"company", "email", "favorite", "hasLicenseKey", "id", "name",
                                          "purchaseDate", "renewalDate", "tags", "website"}));
    EXPECT_EQ(record.value(QStringLiteral("id")).toString(), sublime);
    EXPECT_TRUE(record.value(QStringLiteral("hasLicenseKey")).toBool());
    EXPECT_TRUE(record.value(QStringLiteral("renewalDate")).isNull());

    // No match still exits 0, with an empty array.
    const auto none = cli({QStringLiteral("search"), QStringLiteral("nothing like it"), QStringLiteral("--json")});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(QJsonDocument::fromJson(none.output.toUtf8()).array().size(), 0);
}

TEST_F(CliTest, ShowFindsOneRecordByNameOrIdAndSaysWhenItCannot)
{
    // Name lookup ignores case; plain output marks the key hidden and prints every line of the
    // notes.
    const auto shown = cli({QStringLiteral("show"), QStringLiteral("sublime text")});
    EXPECT_EQ(shown.exitCode, 0) << shown.output.toStdString();
    EXPECT_TRUE(shown.output.contains(QStringLiteral("License key:  (hidden)")));
    EXPECT_TRUE(shown.output.contains(QStringLiteral("second line")));
    EXPECT_FALSE(shown.output.contains(QStringLiteral("SECRET")));

    // A lowercased ID still matches; single-record JSON adds notes but still leaves out the key.
    const auto byId = cli({QStringLiteral("show"), twinB.toLower(), QStringLiteral("--json")});
    ASSERT_EQ(byId.exitCode, 0);
    const QJsonObject record = QJsonDocument::fromJson(byId.output.toUtf8()).object();
    EXPECT_EQ(record.value(QStringLiteral("company")).toString(), QStringLiteral("B Ltd"));
    EXPECT_EQ(record.value(QStringLiteral("notes")).toString(), QStringLiteral("first line\nsecond line"));
    EXPECT_FALSE(record.contains(QStringLiteral("licenseKey")));

    // Exit code 1 means a name matched no record or several; 2 means a usage error.
    const struct {
        QStringList arguments;
        int exitCode;
        QString said;
    } cases[] = {
        {{"show", "Twin"}, 1, "2 licenses are named \"Twin\""},
        {{"show", "Nothing"}, 1, "no license is named \"Nothing\""},
        {{"show"}, 2, "usage:"},
        {{"list", "extra"}, 2, "unexpected \"extra\""},
        {{"frobnicate"}, 2, "unknown command \"frobnicate\""},
        {{}, 2, "usage:"},
    };
    for (const auto &c : cases) {
        const auto result = cli(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.output.contains(c.said)) << result.output.toStdString();
    }
    // For an ambiguous name the output also lists the matching IDs.
    EXPECT_TRUE(cli({QStringLiteral("show"), QStringLiteral("Twin")}).output.contains(twinA)) << "the IDs to choose from";
}

TEST_F(CliTest, RevealAsksTheOwnersPasswordFirst)
{
    if (fakes::pamWrapperLibrary().isEmpty())
        GTEST_SKIP() << "needs pam_wrapper (scripts/test installs it)";
    // Makes pam_wrapper accept this password for the process owner under the PAM service vantorel.
    ASSERT_TRUE(fakes::writePamMatrixService(folder.path(), QStringLiteral("vantorel"), fakes::processOwnerName(),
                                             QStringLiteral("right horse")));
    const auto revealed = cli({QStringLiteral("show"), sublime, QStringLiteral("--reveal")}, "right horse\n");
    EXPECT_EQ(revealed.exitCode, 0) << revealed.output.toStdString();
    EXPECT_TRUE(revealed.output.contains(QStringLiteral("License key:  SECRET-KEY-1")));
    EXPECT_FALSE(revealed.output.contains(QStringLiteral("right horse"))) << "the typed password is not echoed";

    const auto json = cli({QStringLiteral("show"), sublime, QStringLiteral("--reveal"), QStringLiteral("--json")},
                          "right horse\n");
    ASSERT_EQ(json.exitCode, 0) << json.output.toStdString();
    // Skips whatever is printed before the JSON document, since output and messages are merged.
    const QString document = json.output.mid(json.output.indexOf(u'{'));
    EXPECT_EQ(QJsonDocument::fromJson(document.toUtf8()).object().value(QStringLiteral("licenseKey")).toString(),
              QStringLiteral("SECRET-KEY-1"));

    // Three wrong passwords and empty input are both refused with exit code 3.
    for (const QByteArray &typed : {QByteArray("wrong\nwrong\nwrong\n"), QByteArray()}) {
        const auto refused = cli({QStringLiteral("show"), sublime, QStringLiteral("--reveal")}, typed);
        EXPECT_EQ(refused.exitCode, 3) << refused.output.toStdString();
        EXPECT_FALSE(refused.output.contains(QStringLiteral("SECRET-KEY-1")));
    }
}

TEST_F(CliTest, AVaultThatCannotBeOpenedIsExitCodeFour)
{
    clearVault();
    LibsecretItemStore secrets;
    // Text that is not JSON, written straight into the secure store account, bypassing Keychain.
    ASSERT_EQ(secrets.add(Keychain::service, Keychain::secureStoreAccount, QByteArray("not json")), SecretStatus::success);
    const auto result = cli({QStringLiteral("list")});
    // Exit code 4 with LicenseStore::openFailurePrefix marks a vault that cannot be read.
    EXPECT_EQ(result.exitCode, 4);
    EXPECT_TRUE(result.output.contains(LicenseStore::openFailurePrefix)) << result.output.toStdString();
}

} // namespace
} // namespace vantorel

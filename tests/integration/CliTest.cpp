// vantorel-cli end to end: the real program against the test session's keyring.
#include "ClipboardHolder.h"

#include "platform/linux/FileVaultLock.h"
#include "platform/linux/LibsecretItemStore.h"
#include "support/EventLoopWait.h"
#include "support/HostileTargets.h"
#include "support/PamWrapper.h"
#include "support/ProcessMemory.h"
#include "support/ProcessRun.h"
#include "support/StoredVault.h"
#include "support/WestonSession.h"
#include "vault/Keychain.h"
#include "vault/LicenseCodec.h"
#include "vault/LicenseStore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantorel {
namespace {

using fakes::run;

// Each test starts from a vault in the session's keyring holding three records: "Sublime Text"
// with a key, and two records both named "Twin", one with a key and one without. Their IDs are
// kept in sublime, twinA and twinB. TearDown clears the stored vault again, so no test sees
// another's records.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing first removes whatever an earlier test or an interrupted run left in the
        // keyring.
        clearVault();
        std::vector<LicenseItem> items;
        // Builds one record with a fixed email, tag, two-line notes and timestamps. It returns the
        // record's ID text, which the tests use to name records on the command line.
        auto add = [&items](const QString &name, const QString &company, const QString &key) {
            LicenseItem item;
            item.id = QUuid::createUuid();
            item.appName = name;
            item.company = company;
            item.email = QStringLiteral("me@example.com");
            item.licenseKey = key;
            item.tags = {QStringLiteral("work")};
            item.notes = QStringLiteral("first line\nsecond line");
            // A fixed timestamp keeps created and updated dates the same in every run, so JSON
            // output can be compared.
            item.createdAt = item.updatedAt = Timestamp(700000000);
            items.push_back(item);
            return item.idText();
        };
        sublime = add(QStringLiteral("Sublime Text"), QStringLiteral("Sublime HQ"), QStringLiteral("SECRET-KEY-1"));
        twinA = add(QStringLiteral("Twin"), QStringLiteral("A Ltd"), QStringLiteral("SECRET-KEY-2"));
        // twinB has an empty key; the copy test uses it for a record that has no license key.
        twinB = add(QStringLiteral("Twin"), QStringLiteral("B Ltd"), QString());
        // The three records are written in one save, so the vault holds exactly these before each
        // test.
        ASSERT_TRUE(saveVault(items));
    }

    // Writes records straight into the keyring through Keychain, encoded as the vault, without
    // going through the command line. A fresh cache each time means nothing read earlier is
    // reused.
    static bool saveVault(const std::vector<LicenseItem> &items)
    {
        LibsecretItemStore secrets;
        KeychainCache cache;
        return Keychain(secrets, cache).save(LicenseCodec::encodeVault(items), LicenseStore::vaultAccount).ok();
    }
    void TearDown() override { clearVault(); }

    static void clearVault()
    {
        // Delegates to the shared helper, so the fixture and other suites clear the same stored
        // items.
        fakes::clearStoredVault();
    }

    // The command line's environment: settings of its own, PAM through pam_wrapper.
    QProcessEnvironment cliEnvironment() const
    {
        // Starts from the system environment, so the test session's bus and display are kept. The
        // command line gets its own config and data folders inside the fixture's temporary folder,
        // so settings and the file store start empty.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
        // PAM goes through pam_wrapper only where its library is found; tests that need a password
        // skip otherwise.
        if (!fakes::pamWrapperLibrary().isEmpty())
            fakes::addPamWrapperEnvironment(environment, folder.path());
        // Values in desktop override the session's; the Wayland tests use this to point the
        // command line at their weston.
        for (const QString &name : desktop.keys())
            environment.insert(name, desktop.value(name));
        return environment;
    }

    // Runs the command line without a terminal, so that a password is read from `input`.
    // Output and messages together.
    fakes::ProcessResult cli(const QStringList &arguments, const QByteArray &input = {}, int timeoutMs = 60000)
    {
        QProcess process;
        // Merged channels give output and messages as one text, in the order they were written.
        process.setProcessChannelMode(QProcess::MergedChannels);
        return finished(process, arguments, input, {}, timeoutMs);
    }

    // Runs the command line with its standard output going to the file; its messages.
    fakes::ProcessResult cliWritingTo(const QString &output, const QStringList &arguments, const QByteArray &input = {})
    {
        QProcess process;
        // Only standard output goes to the file. The mode stays separate channels, so finished
        // returns standard error as the messages.
        process.setStandardOutputFile(output);
        return finished(process, arguments, input);
    }

    // Starts the command line with the setup done in the child, before the program runs.
    void start(QProcess &process, const QStringList &arguments, const std::function<void()> &inChild = {})
    {
        process.setProcessEnvironment(cliEnvironment());
        // setsid in the child gives it a new session with no controlling terminal, so the command
        // line cannot open /dev/tty and reads passwords from its standard input. inChild then runs
        // further setup before the program starts, such as changing the group.
        process.setChildProcessModifier([inChild] {
            ::setsid();
            if (inChild)
                inChild();
        });
        process.start(program, arguments);
    }

    // The command line that cli() and its kin run.
    QString program = QStringLiteral(VANTOREL_TEST_BINARY_DIR "/src/cli/vantorel-cli");

    // Waits for the end for timeoutMs at most, then kills it.
    fakes::ProcessResult finished(QProcess &process, const QStringList &arguments, const QByteArray &input,
                                  const std::function<void()> &inChild = {}, int timeoutMs = 60000)
    {
        start(process, arguments, inChild);
        // The whole input is written and the write channel closed before waiting. A command that
        // reads to the end of its input then sees end-of-file instead of waiting for more.
        process.write(input);
        process.closeWriteChannel();
        // On timeout the process is killed and reaped, and -1 comes back with a fixed message. No
        // test expects -1 as an exit code.
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
            return {-1, QStringLiteral("vantorel-cli did not finish")};
        }
        // A crash also gives -1. In merged mode readAll holds everything; otherwise standard
        // output comes first and then standard error, and standard output is empty when it went to
        // a file.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.processChannelMode() == QProcess::MergedChannels
                                      ? process.readAll()
                                      : process.readAllStandardOutput() + process.readAllStandardError())};
    }

    // The per-test temporary folder: config and data folders, the PAM service files, and every
    // file a test exports or imports.
    QTemporaryDir folder;
    // The desktop the command line runs in, over the test session's.
    QProcessEnvironment desktop;
    // IDs of the three records made in SetUp, in the text form the command line prints.
    QString sublime, twinA, twinB;
};

TEST_F(CliTest, ListAndSearchPrintOneLineARecordOrStableJson)
{
    // With three records, three lines. Each line holds name, company, email and ID separated by
    // tabs, and never the key.
    const auto listed = cli({QStringLiteral("list")});
    EXPECT_EQ(listed.exitCode, 0) << listed.output.toStdString();
    EXPECT_EQ(listed.output.count(u'\n'), 3);
    EXPECT_TRUE(listed.output.contains(QStringLiteral("Sublime Text\tSublime HQ\tme@example.com\t") + sublime));
    EXPECT_FALSE(listed.output.contains(QStringLiteral("SECRET"))) << "keys are never listed";

    // The search term is upper case and still finds "Sublime Text", so matching ignores case.
    const auto found = cli({QStringLiteral("search"), QStringLiteral("SUBLIME"), QStringLiteral("--json")});
    ASSERT_EQ(found.exitCode, 0) << found.output.toStdString();
    const QJsonArray array = QJsonDocument::fromJson(found.output.toUtf8()).object().value(QStringLiteral("licenses")).toArray();
    ASSERT_EQ(array.size(), 1);
    const QJsonObject record = array.at(0).toObject();
    // QJsonObject::keys comes back sorted, so the list is in alphabetical order. licenseKey and
    // notes are absent from search results; hasLicenseKey only tells that a key exists.
    EXPECT_EQ(record.keys(), (QStringList{"company", "createdAt", "email", "favorite", "hasLicenseKey", "id", "name",
                                          "purchaseDate", "renewalDate", "tags", "updatedAt", "website"}));
    EXPECT_EQ(record.value(QStringLiteral("id")).toString(), sublime);
    EXPECT_TRUE(record.value(QStringLiteral("hasLicenseKey")).toBool());
    // A renewal date that was never set is written as JSON null, not left out.
    EXPECT_TRUE(record.value(QStringLiteral("renewalDate")).isNull());

    // A search that finds nothing still exits 0 and gives an empty licenses array, not an error.
    const auto none = cli({QStringLiteral("search"), QStringLiteral("nothing like it"), QStringLiteral("--json")});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(QJsonDocument::fromJson(none.output.toUtf8()).object().value(QStringLiteral("licenses")).toArray().size(), 0);
}

TEST_F(CliTest, ShowFindsOneRecordByNameOrIdAndSaysWhenItCannot)
{
    // The name is given in lower case and still found. The key shows as "(hidden)", and both lines
    // of the notes are printed.
    const auto shown = cli({QStringLiteral("show"), QStringLiteral("sublime text")});
    EXPECT_EQ(shown.exitCode, 0) << shown.output.toStdString();
    EXPECT_TRUE(shown.output.contains(QStringLiteral("License key:  (hidden)")));
    EXPECT_TRUE(shown.output.contains(QStringLiteral("second line")));
    EXPECT_FALSE(shown.output.contains(QStringLiteral("SECRET")));

    // The ID is given in lower case and still matches. show --json includes the notes but still no
    // licenseKey without --reveal.
    const auto byId = cli({QStringLiteral("show"), twinB.toLower(), QStringLiteral("--json")});
    ASSERT_EQ(byId.exitCode, 0);
    const QJsonObject record = QJsonDocument::fromJson(byId.output.toUtf8()).object().value(QStringLiteral("licenses")).toArray().at(0).toObject();
    EXPECT_EQ(record.value(QStringLiteral("company")).toString(), QStringLiteral("B Ltd"));
    EXPECT_EQ(record.value(QStringLiteral("notes")).toString(), QStringLiteral("first line\nsecond line"));
    EXPECT_FALSE(record.contains(QStringLiteral("licenseKey")));

    // Exit code 1 is for a name that matches no record or more than one; 2 is for a command line
    // that cannot be parsed, including no arguments at all.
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
    // For an ambiguous name the message lists the IDs of the candidates, so the user can repeat
    // the command with one of them.
    EXPECT_TRUE(cli({QStringLiteral("show"), QStringLiteral("Twin")}).output.contains(twinA)) << "the IDs to choose from";
}

// Whether a character would act on a terminal or reorder the text after it: controls, DEL,
// C1 controls, bidirectional marks and overrides.
bool actsOnTerminal(QChar c)
{
    // Each test covers one group named in the comment above, from the C0 controls below 0x20 to
    // the line and paragraph separators. A tab is below 0x20 and counts too, which is why callers
    // exclude the separator they expect.
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F) || u == 0x061C || u == 0x200E || u == 0x200F
        || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x2028 || u == 0x2029;
}

// A record's texts reach the terminal with their controls escaped in plain output, one record
// to a line of four tab-separated fields; --json gives them exactly.
TEST_F(CliTest, PlainOutputShowsControlCharactersEscapedAndJsonExactly)
{
    const struct {
        const char *name;
        QString stored;
        QString shown;
        QString inNotes = {}; // when it differs: the notes' own line breaks go on under the label
    } cases[] = {
        {"terminal title and colour", QStringLiteral("Esc\x1b]0;pwned\x07\x1b[31mRed"),
         QStringLiteral("Esc\\e]0;pwned\\a\\e[31mRed")},
        {"NUL byte", QString::fromUtf16(u"Nul\0Byte", 8), QStringLiteral("Nul\\x00Byte")},
        {"tab", QStringLiteral("Tab\tInside"), QStringLiteral("Tab\\tInside")},
        {"newline", QStringLiteral("Line\nBreak"), QStringLiteral("Line\\nBreak"),
         QStringLiteral("Line\n              Break")},
        {"carriage return", QStringLiteral("Over\rWrite"), QStringLiteral("Over\\rWrite")},
        {"DEL", QStringLiteral("Rub\x7fOut"), QStringLiteral("Rub\\x7fOut")},
        {"C1 control sequence introducer", QStringLiteral("C1") + QChar(0x9B) + QStringLiteral("31m"),
         QStringLiteral("C1\\u{9b}31m")},
        {"right-to-left override", QStringLiteral("Bidi") + QChar(0x202E) + QStringLiteral("txt.exe"),
         QStringLiteral("Bidi\\u{202e}txt.exe")},
        {"backslash", QStringLiteral("Back\\slash"), QStringLiteral("Back\\\\slash")},
        {"letters of any script, as written", QStringLiteral("Café ✓ 日本語 Ünïcødé"), QStringLiteral("Café ✓ 日本語 Ünïcødé")},
    };
    std::vector<LicenseItem> items;
    for (const auto &c : cases) {
        LicenseItem item;
        item.id = QUuid::createUuid();
        item.appName = c.stored;
        item.company = c.stored;
        item.email = QStringLiteral("me@example.com");
        // A second notes line is added so the test can see how show indents the lines that follow
        // the first.
        item.notes = c.stored + QStringLiteral("\nnext line");
        item.createdAt = item.updatedAt = Timestamp(700000000);
        items.push_back(item);
    }
    ASSERT_TRUE(saveVault(items));

    const auto listed = cli({QStringLiteral("list")});
    ASSERT_EQ(listed.exitCode, 0) << listed.output.toStdString();
    const QStringList lines = listed.output.split(u'\n', Qt::SkipEmptyParts);
    // One line per stored record: an escaped newline must not split a record over two lines.
    EXPECT_EQ(lines.size(), qsizetype(std::size(cases)));
    for (const QString &line : lines) {
        // Exactly three tabs per line show that an embedded tab was escaped instead of adding a
        // field.
        EXPECT_EQ(line.count(u'\t'), 3) << line.toStdString();
        // On a list line the separating tabs are the only characters allowed to act on a terminal.
        EXPECT_FALSE(std::any_of(line.begin(), line.end(), [](QChar c) { return c != u'\t' && actsOnTerminal(c); }))
            << line.toStdString();
    }
    const auto inJson = cli({QStringLiteral("list"), QStringLiteral("--json")});
    ASSERT_EQ(inJson.exitCode, 0);
    QStringList jsonNames;
    for (const QJsonValue &record : QJsonDocument::fromJson(inJson.output.toUtf8()).object().value(QStringLiteral("licenses")).toArray())
        jsonNames.append(record.toObject().value(QStringLiteral("name")).toString());

    // items[i] belongs to cases[i] because the records were pushed in the order of the table.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto &c = cases[i];
        const QString id = items[i].idText();
        // Name and company hold the same stored text, so both fields must show the same escaped
        // form.
        EXPECT_TRUE(lines.contains(c.shown + u'\t' + c.shown + QStringLiteral("\tme@example.com\t") + id))
            << c.name << "\n" << listed.output.toStdString();
        EXPECT_TRUE(jsonNames.contains(c.stored)) << c.name << ": JSON holds the name exactly";

        const auto shown = cli({QStringLiteral("show"), id});
        // Labels are padded to 14 columns. In the notes, the stored line breaks are kept and each
        // following line is indented by 14 spaces, which is what inNotes gives for the newline
        // row.
        EXPECT_TRUE(shown.output.contains(QStringLiteral("Name:         ") + c.shown + u'\n')) << c.name;
        EXPECT_TRUE(shown.output.contains(QStringLiteral("Notes:        ") + (c.inNotes.isEmpty() ? c.shown : c.inNotes)
                                          + QStringLiteral("\n              next line\n")))
            << c.name << "\n" << shown.output.toStdString();
        // In show's output, line breaks are the only characters allowed to act on a terminal.
        EXPECT_FALSE(std::any_of(shown.output.begin(), shown.output.end(),
                                 [](QChar ch) { return ch != u'\n' && actsOnTerminal(ch); }))
            << c.name << "\n" << shown.output.toStdString();
        const QJsonObject record =
            QJsonDocument::fromJson(cli({QStringLiteral("show"), id, QStringLiteral("--json")}).output.toUtf8()).object().value(QStringLiteral("licenses")).toArray().at(0).toObject();
        EXPECT_EQ(record.value(QStringLiteral("name")).toString(), c.stored) << c.name;
        EXPECT_EQ(record.value(QStringLiteral("notes")).toString(), c.stored + QStringLiteral("\nnext line")) << c.name;
    }
    // Search finds "pwned" inside the stored escape sequence and prints the one matching record in
    // its escaped form, followed by a single newline.
    const auto found = cli({QStringLiteral("search"), QStringLiteral("pwned")});
    EXPECT_EQ(found.output, cases[0].shown + u'\t' + cases[0].shown + QStringLiteral("\tme@example.com\t")
                                + items[0].idText() + u'\n');

    // A user's argument echoed in a message is terminal output too.
    const auto missing = cli({QStringLiteral("show"), QStringLiteral("Gone\x1b[2J")});
    // The name matches no record, so the exit code is 1, and the echoed argument has its ESC
    // escaped like stored text.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.output.contains(QStringLiteral("no license is named \"Gone\\e[2J\"")))
        << missing.output.toStdString();
    // The BEL in an unknown command's name is echoed as \a.
    const auto unknown = cli({QStringLiteral("frob\x07")});
    EXPECT_TRUE(unknown.output.contains(QStringLiteral("unknown command \"frob\\a\"")))
        << unknown.output.toStdString();
}

TEST_F(CliTest, RevealAsksTheOwnersPasswordFirst)
{
    // PAM is reached through pam_wrapper, so a machine without it cannot answer the password
    // prompt and the test skips.
    if (fakes::pamWrapperLibrary().isEmpty())
        GTEST_SKIP() << "needs pam_wrapper (scripts/test installs it)";
    // Sets up a pam_matrix service named "vantorel" that accepts "right horse" for the user
    // running the tests.
    ASSERT_TRUE(fakes::writePamMatrixService(folder.path(), QStringLiteral("vantorel"), fakes::processOwnerName(),
                                             QStringLiteral("right horse")));
    // The password arrives on standard input because the command line has no terminal.
    const auto revealed = cli({QStringLiteral("show"), sublime, QStringLiteral("--reveal")}, "right horse\n");
    EXPECT_EQ(revealed.exitCode, 0) << revealed.output.toStdString();
    EXPECT_TRUE(revealed.output.contains(QStringLiteral("License key:  SECRET-KEY-1")));
    EXPECT_FALSE(revealed.output.contains(QStringLiteral("right horse"))) << "the typed password is not echoed";

    const auto json = cli({QStringLiteral("show"), sublime, QStringLiteral("--reveal"), QStringLiteral("--json")},
                          "right horse\n");
    ASSERT_EQ(json.exitCode, 0) << json.output.toStdString();
    // The password prompt comes before the JSON in the merged output, so the document is cut from
    // the first brace on.
    const QString document = json.output.mid(json.output.indexOf(u'{'));
    EXPECT_EQ(QJsonDocument::fromJson(document.toUtf8()).object().value(QStringLiteral("licenses")).toArray().at(0).toObject().value(QStringLiteral("licenseKey")).toString(),
              QStringLiteral("SECRET-KEY-1"));

    // Three wrong passwords, and an input that ends at once, must both give exit code 3 and no
    // key.
    for (const QByteArray &typed : {QByteArray("wrong\nwrong\nwrong\n"), QByteArray()}) {
        const auto refused = cli({QStringLiteral("show"), sublime, QStringLiteral("--reveal")}, typed);
        EXPECT_EQ(refused.exitCode, 3) << refused.output.toStdString();
        EXPECT_FALSE(refused.output.contains(QStringLiteral("SECRET-KEY-1")));
    }
}

// Every test here writes or asks for the owner's password, so each gets the PAM service. The base
// SetUp runs first, so the vault is filled even when the test is then skipped.
class CliWritingTest : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        if (fakes::pamWrapperLibrary().isEmpty())
            GTEST_SKIP() << "needs pam_wrapper (scripts/test installs it)";
        ASSERT_TRUE(fakes::writePamMatrixService(folder.path(), QStringLiteral("vantorel"), fakes::processOwnerName(),
                                                 QStringLiteral("right horse")));
    }

    // Copies the first key, to be cleared after 10 s, through a holder that runs in another
    // group than root's, where the kernel shows whether a process is dumpable; it is not.
    void copyThroughAHolder(pid_t &holder);

    // An empty vault, as after a new start on another machine.
    void emptyVault()
    {
        // Saves an empty JSON array as the vault, so a vault exists but holds nothing; clearVault
        // instead removes the stored items altogether.
        clearVault();
        LibsecretItemStore secrets;
        KeychainCache cache;
        ASSERT_TRUE(Keychain(secrets, cache).save("[]", LicenseStore::vaultAccount).ok());
    }

    // Names from list --json, sorted, so comparisons do not depend on the order list prints in.
    QStringList names()
    {
        QStringList result;
        const auto listed = cli({QStringLiteral("list"), QStringLiteral("--json")});
        for (const QJsonValue &record : QJsonDocument::fromJson(listed.output.toUtf8()).object().value(QStringLiteral("licenses")).toArray())
            result.append(record.toObject().value(QStringLiteral("name")).toString());
        result.sort();
        return result;
    }

    // A path inside the fixture's temporary folder.
    QString file(const QString &name) const { return folder.filePath(name); }
    // The permission bits of a file, -1 when there is none.
    static int mode(const QString &path)
    {
        struct stat status {};
        // Only the permission bits are kept, so 0600 compares directly; stat follows links.
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
    }
};

TEST_F(CliWritingTest, AddedRecordsExportAfterThePasswordAndImportIntoAnotherVault)
{
    // The added record is a favourite with a key and a tag argument, next to the three records
    // from SetUp.
    const auto added = cli({"add", "--name", "Figma", "--key", "FIG-9", "--tag", "design, web", "--favorite"});
    ASSERT_EQ(added.exitCode, 0) << added.output.toStdString();
    EXPECT_EQ(names(), (QStringList{"Figma", "Sublime Text", "Twin", "Twin"}));

    // A refused password must leave no file behind, not even an empty one.
    const auto refused = cli({"export", file("refused.csv")}, "wrong\nwrong\nwrong\n");
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_FALSE(QFileInfo::exists(file("refused.csv")));

    for (const char *name : {"vault.csv", "vault.json"}) {
        const auto exported = cli({"export", file(name)}, "right horse\n");
        ASSERT_EQ(exported.exitCode, 0) << exported.output.toStdString();
        // Exports hold the keys, so each must be readable and writable by the owner only.
        EXPECT_EQ(mode(file(name)), 0600);
    }
    QFile csv(file("vault.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().contains("FIG-9")) << "an export holds the keys";

    // Each format is imported into an emptied vault: all four records arrive. A second import of
    // the same file counts all four as duplicates and adds none.
    for (const char *name : {"vault.csv", "vault.json"}) {
        emptyVault();
        const auto imported = cli({"import", file(name)});
        ASSERT_EQ(imported.exitCode, 0) << imported.output.toStdString();
        EXPECT_TRUE(imported.output.contains("Imported 4 licenses.")) << imported.output.toStdString();
        EXPECT_EQ(names(), (QStringList{"Figma", "Sublime Text", "Twin", "Twin"}));
        const auto again = cli({"import", file(name)});
        EXPECT_TRUE(again.output.contains("Imported 0 licenses. Skipped 4 duplicates.")) << again.output.toStdString();
    }
}

// `-` is standard output for export and standard input for import, and `--key -` reads the
// key from standard input, so that it is never on the command line.
TEST_F(CliWritingTest, StandardStreamsStandForFilesAndForTheKey)
{
    // --key - takes the key from the first line of standard input; the output must not echo it.
    const auto added = cli({"add", "--name", "Piped", "--key", "-"}, "PIPED-KEY\n");
    ASSERT_EQ(added.exitCode, 0) << added.output.toStdString();
    EXPECT_FALSE(added.output.contains("PIPED-KEY"));

    const QString exported = file("exported.csv");
    // With - as the file, the export goes to standard output, here a file. The confirmation goes
    // to standard error, which cliWritingTo returns as the messages.
    const auto wrote = cliWritingTo(exported, {"export", "--format", "csv", "-"}, "right horse\n");
    ASSERT_EQ(wrote.exitCode, 0) << wrote.output.toStdString();
    EXPECT_TRUE(wrote.output.contains("Exported 4 licenses to standard output")) << wrote.output.toStdString();
    QFile csv(exported);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray data = csv.readAll();
    // The CSV begins with its header row, whose first column is Name.
    EXPECT_TRUE(data.startsWith("Name,")) << data.left(200).toStdString();
    EXPECT_TRUE(data.contains("PIPED-KEY"));

    emptyVault();
    // import - reads the whole CSV from standard input; the piped record comes back with the three
    // from SetUp.
    const auto imported = cli({"import", "-"}, data);
    ASSERT_EQ(imported.exitCode, 0) << imported.output.toStdString();
    EXPECT_TRUE(imported.output.contains("Imported 4 licenses.")) << imported.output.toStdString();
    EXPECT_EQ(names(), (QStringList{"Piped", "Sublime Text", "Twin", "Twin"}));
}

TEST_F(CliWritingTest, ABackupRestoresWithItsPassphraseOnlyByMergeOrInPlace)
{
    // Input lines in order: the owner's password, then the new passphrase and its repetition.
    const auto backedUp = cli({"backup", file("vault.backup")}, "right horse\nstaple battery\nstaple battery\n");
    ASSERT_EQ(backedUp.exitCode, 0) << backedUp.output.toStdString();
    EXPECT_EQ(mode(file("vault.backup")), 0600);

    emptyVault();
    // One record only here, so a merge can be told apart from a replacement.
    cli({"add", "--name", "Only here"});
    // A wrong passphrase exits 3 with a message that cannot tell a wrong passphrase from a changed
    // file, and the vault stays as it was.
    const auto wrong = cli({"restore", file("vault.backup")}, "staple batteries\n");
    EXPECT_EQ(wrong.exitCode, 3);
    EXPECT_TRUE(wrong.output.contains("The passphrase is wrong, or the backup file was changed.")) << wrong.output.toStdString();
    EXPECT_EQ(names(), QStringList{"Only here"});

    // Restoring without --replace merges: the backup's three records join the one already there.
    const auto merged = cli({"restore", file("vault.backup")}, "staple battery\n");
    ASSERT_EQ(merged.exitCode, 0) << merged.output.toStdString();
    EXPECT_TRUE(merged.output.contains("holds 3 licenses."));
    EXPECT_EQ(names(), (QStringList{"Only here", "Sublime Text", "Twin", "Twin"}));

    // --replace drops "Only here", leaving just the backup's records.
    const auto replaced = cli({"restore", file("vault.backup"), "--replace"}, "staple battery\n");
    ASSERT_EQ(replaced.exitCode, 0) << replaced.output.toStdString();
    EXPECT_EQ(names(), (QStringList{"Sublime Text", "Twin", "Twin"}));
}

TEST_F(CliWritingTest, ExportAndBackupReplaceOnlyARegularFile)
{
    // Device nodes among the hostile targets can only be made by root, so the test runs only as
    // root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    const QString hostile = file(QStringLiteral("hostile"));
    ASSERT_TRUE(QDir().mkpath(hostile));
    const auto targets = fakes::makeHostileTargets(hostile);
    ASSERT_FALSE(targets.empty());
    // The folder's entries are recorded first, so a file or temporary file left by a refused write
    // shows up at the end.
    const QStringList before = fakes::entriesOf(hostile);
    for (const auto &target : targets) {
        SCOPED_TRACE(target.name);
        const struct {
            QStringList arguments;
            QByteArray input;
        } writes[] = {
            {{"export", target.path}, "right horse\n"},
            {{"export", target.path, "--format", "json"}, "right horse\n"},
            {{"backup", target.path}, "right horse\nstaple battery\nstaple battery\n"},
        };
        for (const auto &write : writes) {
            const auto result = cli(write.arguments, write.input);
            // Exit code 6 is the file error. Each message names the path and says "Is" with the
            // reason, and saysNotRegular checks the reason.
            EXPECT_EQ(result.exitCode, 6) << result.output.toStdString();
            EXPECT_TRUE(result.output.contains(QStringLiteral("vantorel-cli: %1: Is ").arg(target.path)))
                << result.output.toStdString();
            EXPECT_TRUE(fakes::saysNotRegular(result.output)) << result.output.toStdString();
            EXPECT_FALSE(result.output.contains(QStringLiteral("Exported"))) << result.output.toStdString();
            // The target's state, as recorded when it was made, must be the same after every
            // refused write.
            EXPECT_TRUE(target.unchanged());
        }
    }
    EXPECT_EQ(fakes::entriesOf(hostile), before) << "no file and no temporary file left";

    // A link to a regular file stays a link, and the file it leads to holds the export.
    const QString real = file(QStringLiteral("real.csv"));
    // An empty regular file is made first, so the link below leads to something that exists.
    QFile(real).open(QIODevice::WriteOnly);
    // The link target is relative, resolved against the link's own folder.
    ASSERT_EQ(::symlink("real.csv", QFile::encodeName(file(QStringLiteral("link.csv"))).constData()), 0);
    const auto linked = cli({"export", file(QStringLiteral("link.csv"))}, "right horse\n");
    ASSERT_EQ(linked.exitCode, 0) << linked.output.toStdString();
    // The export writes through the link without replacing the link itself.
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("link.csv"))).isSymLink());
    QFile exported(real);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_TRUE(exported.readAll().contains("SECRET-KEY-1"));
}

// Reading never blocks and never grows: every one of these ends in an error within seconds.
TEST_F(CliWritingTest, ImportAndRestoreReadOnlyABoundedRegularFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    const QString hostile = file(QStringLiteral("hostile"));
    ASSERT_TRUE(QDir().mkpath(hostile));
    // Not const: /dev/zero is added below as one more target.
    auto targets = fakes::makeHostileTargets(hostile);
    ASSERT_FALSE(targets.empty());
    targets.push_back({"the endless /dev/zero", QStringLiteral("/dev/zero"), {}});
    // /dev/zero's state is recorded with lstat, so unchanged can compare it afterwards like the
    // other targets.
    ASSERT_EQ(::lstat("/dev/zero", &targets.back().before), 0);
    // Sparse files just over each bound: refused by their size, before a byte is read.
    QFile largeCsv(file(QStringLiteral("large.csv")));
    // 256 MiB plus one byte; resize makes a sparse file of that size without writing the data.
    ASSERT_TRUE(largeCsv.open(QIODevice::WriteOnly) && largeCsv.resize((qint64(256) << 20) + 1));
    QFile largeBackup(file(QStringLiteral("large.backup")));
    // The backup gets a short header written before it is grown to 512 MiB plus one byte. The
    // expected message is the size refusal.
    ASSERT_TRUE(largeBackup.open(QIODevice::WriteOnly) && largeBackup.write("VTBK\x01") == 5
                && largeBackup.resize((qint64(512) << 20) + 1));
    largeCsv.close();
    largeBackup.close();

    // The 10-second limit makes a blocking read fail as a timeout (-1) rather than exit code 6.
    // The input passes a passphrase for restore.
    const auto expectRefused = [this](const QStringList &arguments, const QString &said) {
        const auto result = cli(arguments, "staple battery\n", 10000);
        EXPECT_EQ(result.exitCode, 6) << arguments.join(u' ').toStdString() << "\n" << result.output.toStdString();
        EXPECT_TRUE(result.output.contains(said)) << result.output.toStdString();
    };
    for (const auto &target : targets) {
        SCOPED_TRACE(target.name);
        // Messages name the file by its last path component only.
        const QString said = QStringLiteral("\"%1\" could not be read: ").arg(QFileInfo(target.path).fileName());
        expectRefused({"import", target.path}, said);
        expectRefused({"restore", target.path}, said);
        EXPECT_TRUE(target.unchanged());
    }
    expectRefused({"import", file(QStringLiteral("large.csv"))},
                  "\"large.csv\" could not be read: it is 256.0 MiB, more than the 256 MiB read at most.");
    expectRefused({"restore", file(QStringLiteral("large.backup"))},
                  "\"large.backup\" could not be read: it is 512.0 MiB, more than the 512 MiB read at most.");
    // None of the refused reads changed the vault.
    EXPECT_EQ(names(), (QStringList{"Sublime Text", "Twin", "Twin"}));
}

TEST_F(CliWritingTest, FormulaCellsAreExportedAsTextAndImportBackExactly)
{
    emptyVault();
    // Each value begins with a character a spreadsheet may take as the start of a formula or a
    // quote prefix.
    const QStringList values{"=HYPERLINK(\"http://127.0.0.1:8765/\",\"open\")", "'quoted", "@SUM(1)", "-1+2"};
    for (const QString &value : values)
        ASSERT_EQ(cli({"add", "--name", value, "--notes", value}).exitCode, 0);
    const auto exported = cli({"export", file("formulas.csv")}, "right horse\n");
    ASSERT_EQ(exported.exitCode, 0) << exported.output.toStdString();
    QFile csv(file("formulas.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray text = csv.readAll();
    // The HYPERLINK value is prefixed with an apostrophe and, since it holds commas and quotes,
    // wrapped in quotes with its inner quotes doubled.
    EXPECT_TRUE(text.contains("\"'=HYPERLINK(\"\"http://127.0.0.1:8765/\"\",\"\"open\"\")\"")) << text.toStdString();
    // A value already starting with an apostrophe gets one more, so an import that strips one
    // prefix gives the value back exactly.
    EXPECT_TRUE(text.contains("''quoted"));
    EXPECT_TRUE(text.contains("'@SUM(1)"));
    EXPECT_TRUE(text.contains("'-1+2"));

    emptyVault();
    const auto imported = cli({"import", file("formulas.csv")});
    ASSERT_EQ(imported.exitCode, 0) << imported.output.toStdString();
    QStringList expected = values;
    expected.sort();
    EXPECT_EQ(names(), expected);
    // The record is found by its name, which starts with an apostrophe; its notes must come back
    // without the export's extra prefix.
    const auto shown = cli({"show", "'quoted", "--json"});
    EXPECT_EQ(QJsonDocument::fromJson(shown.output.toUtf8()).object().value(QStringLiteral("licenses")).toArray().at(0).toObject().value(QStringLiteral("notes")).toString(),
              QStringLiteral("'quoted"));
}

// The text on the clipboard as another program reads it; empty when there is none.
QString clipboardText(const char *target = "UTF8_STRING")
{
    // xclip -o prints the clipboard selection. -t picks the type asked for: UTF8_STRING for the
    // text, TARGETS for the list of offered types.
    const auto read = run(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                    QStringLiteral("clipboard"), QStringLiteral("-t"),
                                                    QString::fromLatin1(target)});
    // xclip says on standard error, and with its exit code, that nothing is there.
    return read.exitCode == 0 ? read.output : QString();
}

TEST_F(CliWritingTest, CopyLeavesAHolderThatClearsTheClipboardAfterTheDelay)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the X server of scripts/test";
    // The settings file in the command line's config folder sets the clear delay to 2 seconds.
    QDir().mkpath(file(QStringLiteral("config/vantorel")));
    QFile settings(file(QStringLiteral("config/vantorel/app.vantorel.json")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(R"({"settings.clipboard-clear-seconds": 2})");
    settings.close();

    const auto copied = cli({QStringLiteral("copy"), QStringLiteral("Sublime Text")}, "right horse\n");
    ASSERT_EQ(copied.exitCode, 0) << copied.output.toStdString();
    EXPECT_TRUE(copied.output.contains(QStringLiteral("cleared in 2 seconds")));
    // The command line has exited, yet the key is still served, so another process is holding it.
    EXPECT_EQ(clipboardText(), QStringLiteral("SECRET-KEY-1")) << "held after the command line ended";
    // The offered types include the hint, which clipboard managers can read.
    EXPECT_TRUE(clipboardText("TARGETS").contains(QStringLiteral("x-kde-passwordManagerHint")));
    // Up to 10 seconds are allowed for a 2-second delay.
    EXPECT_TRUE(fakes::waitUntil([] { return clipboardText().isEmpty(); }, std::chrono::seconds(10)))
        << "cleared once the delay ran out";

    // A wrong password exits 3, a record without a key exits 1, and a missing name exits 2.
    const struct {
        QStringList arguments;
        QByteArray input;
        int exitCode;
        QString said;
    } refused[] = {
        {{"copy", "Sublime Text"}, "wrong\nwrong\nwrong\n", 3, "vantorel-cli:"},
        {{"copy", twinB}, {}, 1, "has no license key"},
        {{"copy"}, {}, 2, "give one name or ID"},
    };
    for (const auto &c : refused) {
        const auto result = cli(c.arguments, c.input);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.output.toStdString();
        EXPECT_TRUE(result.output.contains(c.said)) << result.output.toStdString();
    }
    // None of the refused copies put anything on the clipboard.
    EXPECT_TRUE(clipboardText().isEmpty());
}

// The clipboard holders of the command line that are running now.
QList<pid_t> clipboardHolders()
{
    // Lists numeric /proc entries whose command line's first argument ends in the holder program's
    // name. Entries that vanish between listing and opening are skipped.
    QList<pid_t> holders;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isProcess = false;
        const pid_t pid = entry.toInt(&isProcess);
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!isProcess || !commandLine.open(QIODevice::ReadOnly))
            continue;
        // /proc cmdline separates arguments with NUL bytes.
        const QList<QByteArray> arguments = commandLine.readAll().split('\0');
        if (!arguments.isEmpty() && arguments[0].endsWith("/vantorel-clipboard-holder"))
            holders.append(pid);
    }
    return holders;
}

// A copy whose holder program cannot start says which and why, fails, and shows no key.
TEST_F(CliWritingTest, ACopyWhoseHolderCannotStartFailsWithoutShowingTheKey)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the X server of scripts/test";
    // Each row makes the holder path missing, present but not executable, or a folder, and gives
    // the reason the message must state.
    const struct {
        const char *name;
        std::function<void(const QString &holder)> place;
        QString said;
    } cases[] = {
        {"missing", [](const QString &) {}, QStringLiteral("it is missing")},
        {"not executable",
         [](const QString &holder) {
             QFile file(holder);
             if (file.open(QIODevice::WriteOnly))
                 file.write("#!/bin/sh\n");
             file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
         },
         QStringLiteral("it is not executable")},
        {"a folder", [](const QString &holder) { QDir().mkpath(holder); }, QStringLiteral("it is not a regular file")},
    };
    // Each row copies the command line into a fresh bin folder. It looks for its holder relative
    // to its own location, at the path programFrom gives for that folder.
    for (const auto &c : cases) {
        QTemporaryDir installed;
        ASSERT_TRUE(installed.isValid());
        const QString bin = installed.filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(bin));
        // program changes for this fixture object only, so every later cli call in this test runs
        // the copy.
        program = bin + QStringLiteral("/vantorel-cli");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VANTOREL_TEST_BINARY_DIR "/src/cli/vantorel-cli"), program));
        const QString holder = ClipboardHolder::programFrom(bin);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(holder).path()));
        c.place(holder);

        const QList<pid_t> before = clipboardHolders();
        const auto copied = cli({QStringLiteral("copy"), QStringLiteral("Sublime Text")}, "right horse\n");
        // Exit code 7 is for a clipboard that cannot be reached. The message must give the exact
        // holder path and reason, and no key.
        EXPECT_EQ(copied.exitCode, 7) << c.name << ": " << copied.output.toStdString();
        EXPECT_TRUE(copied.output.contains(QStringLiteral("the clipboard holder %1 cannot be started: %2.").arg(holder, c.said)))
            << c.name << ": " << copied.output.toStdString();
        EXPECT_TRUE(copied.output.contains(QStringLiteral("the clipboard could not be reached."))) << c.name;
        EXPECT_FALSE(copied.output.contains(QStringLiteral("SECRET-KEY-1"))) << c.name;
        // No new holder process was started, and the clipboard never got the key.
        EXPECT_EQ(clipboardHolders(), before) << c.name << ": no holder started";
        EXPECT_NE(clipboardText(), QStringLiteral("SECRET-KEY-1")) << c.name;
    }
}

QByteArray utf16Bytes(const QString &text)
{
    // The raw bytes of a QString's UTF-16 text, in the machine's own byte order, used to look for
    // UTF-16 copies of a secret in memory.
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
}

void CliWritingTest::copyThroughAHolder(pid_t &holder)
{
    // A 10-second delay leaves time for the memory scans before the holder clears the clipboard.
    QDir().mkpath(file(QStringLiteral("config/vantorel")));
    QFile settings(file(QStringLiteral("config/vantorel/app.vantorel.json")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(R"({"settings.clipboard-clear-seconds": 10})");
    settings.close();

    // Another group than root's: the kernel shows which processes are dumpable only then.
    constexpr gid_t otherGroup = 65534;
    // Runs in the child before the program starts. If the group cannot be changed, the child exits
    // at once.
    const auto inOtherGroup = [] {
        if (::setgid(otherGroup) != 0)
            ::_exit(127); // the check below then fails on a process that never ran
    };
    // An ordinary sleep in the other group first shows that isDumpable reports true, so the false
    // found for the holder means something.
    QProcess dumpable;
    dumpable.setChildProcessModifier(inOtherGroup);
    dumpable.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(dumpable.waitForStarted());
    EXPECT_EQ(fakes::isDumpable(pid_t(dumpable.processId())), true) << "the check tells a dumpable process";
    dumpable.kill();
    dumpable.waitForFinished();

    const QList<pid_t> before = clipboardHolders();
    QProcess copying;
    copying.setProcessChannelMode(QProcess::MergedChannels);
    // The copy runs through finished with inOtherGroup, so the holder it starts is in that group
    // too.
    const auto copied = finished(copying, {QStringLiteral("copy"), QStringLiteral("Sublime Text")}, "right horse\n",
                                 inOtherGroup);
    ASSERT_EQ(copied.exitCode, 0) << copied.output.toStdString();
    QList<pid_t> started = clipboardHolders();
    // Holders running before the copy are dropped, leaving exactly the one this copy started.
    started.removeIf([&](pid_t pid) { return before.contains(pid); });
    ASSERT_EQ(started.size(), 1);
    holder = started.front();
    EXPECT_EQ(fakes::isDumpable(holder), false);
}

// The holder cannot be dumped or traced, and keeps the key in one buffer only, the one the
// clipboard serves, until the delay runs out.
TEST_F(CliWritingTest, TheClipboardHolderIsNotDumpableAndKeepsOnlyTheCopyItServes)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the X server of scripts/test";
    if (::geteuid() != 0)
        GTEST_SKIP() << "the memory of a process that is not dumpable is readable by root only";
    // Filled by copyThroughAHolder; ASSERT_NO_FATAL_FAILURE stops this test when that helper's
    // assertions fail.
    pid_t holder = 0;
    ASSERT_NO_FATAL_FAILURE(copyThroughAHolder(holder));

    const QByteArray key("SECRET-KEY-1");
    const QByteArray wideKey = utf16Bytes(QString::fromLatin1(key));
    // Exactly one UTF-8 copy of the key, and no UTF-16 copy, before any paste.
    EXPECT_EQ(fakes::copiesInMemory(holder, key, fakes::Stacks::searched), 1u) << "the buffer the clipboard serves";
    EXPECT_EQ(fakes::copiesInMemory(holder, wideKey, fakes::Stacks::searched), 0u) << "no UTF-16 copy";
    // A paste leaves no copy of its own: the bytes sent stay in the display connection's output
    // buffer only until its next request (here the answer to a question for the targets).
    EXPECT_EQ(clipboardText(), QString::fromLatin1(key));
    // Right after a paste a second copy may still sit in the display connection's output buffer,
    // so up to two are allowed.
    EXPECT_LE(fakes::copiesInMemory(holder, key, fakes::Stacks::searched), 2u);
    // Asking for the targets sends another request on that connection, which clears the buffer per
    // the comment above.
    EXPECT_TRUE(clipboardText("TARGETS").contains(QStringLiteral("UTF8_STRING")));
    EXPECT_EQ(fakes::copiesInMemory(holder, key, fakes::Stacks::searched), 1u) << "a paste left a copy behind";
    EXPECT_EQ(fakes::copiesInMemory(holder, wideKey, fakes::Stacks::searched), 0u) << "a paste left a UTF-16 copy";
    // A final paste shows the key was still served during the scans, so the counts were not taken
    // after it was cleared.
    EXPECT_EQ(clipboardText(), QString::fromLatin1(key)) << "the scans ran while the key was held";

    // Up to 30 seconds for the 10-second delay.
    ASSERT_TRUE(fakes::waitUntil([] { return clipboardText().isEmpty(); }, std::chrono::seconds(30)));
    // Wiped as the clipboard is cleared; the holder itself goes a moment later.
    if (const auto left = fakes::copiesInMemory(holder, key, fakes::Stacks::searched)) {
        EXPECT_EQ(*left, 0u) << "the key outlived the clearing";
    }
    EXPECT_TRUE(fakes::waitUntil([&] { return !clipboardHolders().contains(holder); }))
        << "the holder ends once the delay ran out";
}

// On Wayland the holder, which has no window and so no input serial, takes the clipboard
// from the text another program put there, and wipes it after the delay so that the
// compositor has nothing to put back; another program's text copied after ours stays.
TEST_F(CliWritingTest, OnWaylandTheHolderTakesTheClipboardWithoutAWindowAndWipesIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
        GTEST_SKIP() << "needs weston";
    // A weston compositor for this test only; desktop then carries its environment into every
    // command line the test runs.
    fakes::WestonSession weston;
    ASSERT_TRUE(fakes::WestonSession::isAvailable());
    ASSERT_TRUE(weston.start()) << weston.log().toStdString();
    desktop = weston.environment();
    QDir().mkpath(file(QStringLiteral("config/vantorel")));
    QFile settings(file(QStringLiteral("config/vantorel/app.vantorel.json")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(R"({"settings.clipboard-clear-seconds": 3})");
    settings.close();
    // wl-copy puts text on the clipboard as another program; the wait makes sure weston serves
    // that text before going on.
    const auto copyFromElsewhere = [&](const QString &text) {
        ASSERT_EQ(run(QStringLiteral("wl-copy"), {text}, desktop, 10000).exitCode, 0);
        ASSERT_TRUE(fakes::waitUntil([&] { return weston.paste() == text; })) << "wl-copy did not copy";
    };
    // Another program's text is on the clipboard first, so the holder has to take the clipboard
    // over from it.
    copyFromElsewhere(QStringLiteral("earlier text"));

    const QList<pid_t> before = clipboardHolders();
    const auto copied = cli({QStringLiteral("copy"), QStringLiteral("Sublime Text")}, "right horse\n");
    ASSERT_EQ(copied.exitCode, 0) << copied.output.toStdString();
    EXPECT_EQ(weston.paste(), QStringLiteral("SECRET-KEY-1")) << "held after the command line ended";
    // The hint type is offered on Wayland too.
    EXPECT_TRUE(run(QStringLiteral("wl-paste"), {QStringLiteral("--list-types")}, desktop, 10000)
                    .output.contains(QStringLiteral("x-kde-passwordManagerHint")));
    // Up to 15 seconds for a 3-second delay.
    EXPECT_TRUE(fakes::waitUntil([&] { return weston.paste().isEmpty(); }, std::chrono::seconds(15)))
        << "the key outlived the delay: " << weston.paste().toStdString();
    EXPECT_TRUE(fakes::waitUntil([&] { return clipboardHolders() == before; })) << "the holder ends after the wipe";

    // Second round: the key is copied, then another program copies over it. The holder must end
    // without clearing and leave that program's text.
    ASSERT_EQ(cli({QStringLiteral("copy"), QStringLiteral("Sublime Text")}, "right horse\n").exitCode, 0);
    ASSERT_EQ(weston.paste(), QStringLiteral("SECRET-KEY-1"));
    copyFromElsewhere(QStringLiteral("their text"));
    // The holder ends once the clipboard is taken, without touching it.
    ASSERT_TRUE(fakes::waitUntil([&] { return clipboardHolders() == before; }, std::chrono::seconds(15)));
    EXPECT_EQ(weston.paste(), QStringLiteral("their text"));
}

// On Wayland too the holder keeps the key in the one buffer it serves, through a paste, and
// wipes it when the delay runs out.
TEST_F(CliWritingTest, OnWaylandTheHolderKeepsOnlyTheCopyItServes)
{
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
        GTEST_SKIP() << "needs weston";
    if (::geteuid() != 0)
        GTEST_SKIP() << "the memory of a process that is not dumpable is readable by root only";
    fakes::WestonSession weston;
    ASSERT_TRUE(fakes::WestonSession::isAvailable());
    ASSERT_TRUE(weston.start()) << weston.log().toStdString();
    desktop = weston.environment();
    pid_t holder = 0;
    // With desktop set to weston's environment, the copy goes through the holder on Wayland.
    ASSERT_NO_FATAL_FAILURE(copyThroughAHolder(holder));

    const QByteArray key("SECRET-KEY-1");
    EXPECT_EQ(fakes::copiesInMemory(holder, key, fakes::Stacks::searched), 1u) << "the buffer the clipboard serves";
    EXPECT_EQ(weston.paste(), QString::fromLatin1(key));
    // A paste on Wayland must not leave a second copy of the key, not even for a moment.
    EXPECT_EQ(fakes::copiesInMemory(holder, key, fakes::Stacks::searched), 1u) << "a paste left a copy behind";
    EXPECT_EQ(fakes::copiesInMemory(holder, utf16Bytes(QString::fromLatin1(key)), fakes::Stacks::searched), 0u);

    // Up to 30 seconds for the 10-second delay that copyThroughAHolder sets.
    ASSERT_TRUE(fakes::waitUntil([&] { return weston.paste().isEmpty(); }, std::chrono::seconds(30)));
    // No value means the holder has already exited; otherwise the key must be gone from its
    // memory.
    if (const auto left = fakes::copiesInMemory(holder, key, fakes::Stacks::searched)) {
        EXPECT_EQ(*left, 0u) << "the key outlived the wipe";
    }
    EXPECT_TRUE(fakes::waitUntil([&] { return !clipboardHolders().contains(holder); }))
        << "the holder ends once the delay ran out";
}

// The owner's password and the passphrases of a backup and a restore are wiped once used:
// scanned while the command line is held writing its last line to a full pipe.
TEST_F(CliWritingTest, PassphrasesAreWipedOnceUsed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the memory of a process that is not dumpable is readable by root only";
    // Longer than a string keeps in place, so that a growing buffer would leave copies behind.
    const QByteArray passphrase("staple battery horse correct");
    const QByteArray password("right horse"); // the owner's, asked by PAM before a backup
    const QByteArray passwordFileLine =
        fakes::pamMatrixLine(QStringLiteral("vantorel"), fakes::processOwnerName(), QString::fromUtf8(password));
    const struct {
        const char *name;
        QByteArray text;
    } secrets[] = {{"the passphrase", passphrase}, {"the owner's password", password}};
    // The backup runs first and writes the file that restore then reads.
    const struct {
        const char *name;
        QStringList arguments;
        QByteArray input;
    } cases[] = {
        {"backup", {QStringLiteral("backup"), file(QStringLiteral("vault.backup"))},
         password + '\n' + passphrase + '\n' + passphrase + '\n'},
        {"restore", {QStringLiteral("restore"), file(QStringLiteral("vault.backup"))}, passphrase + '\n'},
    };
    for (const auto &c : cases) {
        int pipe[2];
        // A nonblocking pipe is filled with 4 KiB writes until a write fails, so it is full before
        // the process starts.
        ASSERT_EQ(::pipe2(pipe, O_CLOEXEC | O_NONBLOCK), 0);
        const QByteArray filler(4096, 'x');
        while (::write(pipe[1], filler.constData(), std::size_t(filler.size())) > 0) {
        }
        QProcess process;
        // A description of its own, which blocks, on the full pipe.
        process.setStandardOutputFile(QStringLiteral("/proc/self/fd/%1").arg(pipe[1]));
        start(process, c.arguments);
        process.write(c.input);
        process.closeWriteChannel();
        // The syscall file tells which system call the process is waiting in. The check below
        // waits for the blocked write of its last line to standard output.
        const QString syscall = QStringLiteral("/proc/%1/syscall").arg(process.processId());
        const bool blocked = fakes::waitUntil(
            [&] {
                QFile state(syscall);
                return state.open(QIODevice::ReadOnly) && state.readAll().startsWith("1 0x1 ");
            },
            std::chrono::seconds(60));
        // A failed wait is reported with the process's messages, and the scans are skipped.
        EXPECT_TRUE(blocked) << c.name << ": " << process.readAllStandardError().toStdString();
        if (blocked) {
            const pid_t pid = pid_t(process.processId());
            // Each secret is searched as UTF-8 and as UTF-16 bytes; no copy of either is allowed.
            for (const auto &secret : secrets) {
                EXPECT_EQ(fakes::copiesInMemory(pid, secret.text, fakes::Stacks::searched, passwordFileLine), 0u)
                    << c.name << ": " << secret.name << ", UTF-8";
                EXPECT_EQ(fakes::copiesInMemory(pid, utf16Bytes(QString::fromUtf8(secret.text)), fakes::Stacks::searched), 0u)
                    << c.name << ": " << secret.name << ", UTF-16";
            }
        }
        // Draining the pipe while waiting lets the blocked write finish, so the process can exit.
        char drained[4096];
        while (!process.waitForFinished(20))
            while (::read(pipe[0], drained, sizeof drained) > 0) {
            }
        ::close(pipe[0]);
        ::close(pipe[1]);
        // Once its output could be written, the command must succeed; the scan did not disturb it.
        EXPECT_EQ(process.exitCode(), 0) << c.name << ": " << process.readAllStandardError().toStdString();
    }
}

// Output that does not reach its file fails the command, with a message, whatever else went well.
TEST_F(CliWritingTest, OutputThatCannotBeWrittenFailsTheCommand)
{
    const struct {
        const char *name;
        QStringList arguments;
        QByteArray input;
    } cases[] = {
        {"list", {QStringLiteral("list")}, {}},
        {"list as JSON", {QStringLiteral("list"), QStringLiteral("--json")}, {}},
        {"search", {QStringLiteral("search"), QStringLiteral("Twin")}, {}},
        {"show", {QStringLiteral("show"), QStringLiteral("Sublime Text")}, {}},
        {"export's message", {QStringLiteral("export"), file(QStringLiteral("vault.csv"))}, "right horse\n"},
        {"help", {QStringLiteral("help")}, {}},
    };
    // Each command runs twice: once with standard output at /dev/full, once to a regular file.
    for (const auto &c : cases) {
        const auto full = cliWritingTo(QStringLiteral("/dev/full"), c.arguments, c.input);
        // Exit code 5 is for output that could not be written. For export, the file itself is
        // written and only the message to standard output fails, which still gives 5.
        EXPECT_EQ(full.exitCode, 5) << c.name << "\n" << full.output.toStdString();
        EXPECT_TRUE(full.output.contains(QStringLiteral("vantorel-cli: the output could not be written: ")))
            << c.name << "\n" << full.output.toStdString();
        // The same command with output to a regular file succeeds and writes something, so the
        // failure came from the output alone.
        const auto written = cliWritingTo(file(QStringLiteral("output.txt")), c.arguments, c.input);
        EXPECT_EQ(written.exitCode, 0) << c.name << "\n" << written.output.toStdString();
        EXPECT_GT(QFileInfo(file(QStringLiteral("output.txt"))).size(), 0) << c.name;
    }
}

TEST_F(CliWritingTest, BadRequestsChangeNothing)
{
    QFile broken(file("broken.csv"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The quote is never closed, so the CSV cannot be read; the error must quote the text it
    // stopped at.
    broken.write("name,key\n\"never closed\n");
    broken.close();
    // Usage errors exit 2, passphrase mismatches 3, and unreadable or foreign files 6.
    const struct {
        QStringList arguments;
        QByteArray input;
        int exitCode;
        QString said;
    } cases[] = {
        {{"add", "--key", "K"}, {}, 2, "give the license a --name"},
        {{"add", "--name"}, {}, 2, "needs a value"},
        {{"export", file("x.xml"), "--format", "xml"}, {}, 2, "the format is csv, json or keepass-xml"},
        {{"import", file("missing.csv")}, {}, 6, "missing.csv"},
        {{"import", file("broken.csv")}, {}, 6, "never closed"},
        {{"backup", file("x.backup")}, "right horse\none\ntwo\n", 3, "the two passphrases differ"},
        {{"restore", file("broken.csv")}, "whatever\n", 6, "This file is not a Vantorel backup."},
    };
    for (const auto &c : cases) {
        const auto result = cli(c.arguments, c.input);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString() << "\n" << result.output.toStdString();
        EXPECT_TRUE(result.output.contains(c.said)) << result.output.toStdString();
    }
    // The backup with different passphrases left no file.
    EXPECT_FALSE(QFileInfo::exists(file("x.backup")));
    // No refused request changed the vault.
    EXPECT_EQ(names(), (QStringList{"Sublime Text", "Twin", "Twin"}));
}

// Two processes adding at once, each a hundred times: every record of both is in the vault,
// in the keyring and in the file store (no session bus).
TEST_F(CliTest, TwoProcessesWritingAtOnceLoseNothing)
{
    // First round with the keyring; second with the session bus address removed, so the command
    // line uses its file store.
    for (const bool keyring : {true, false}) {
        QTemporaryDir runtime;
        QProcessEnvironment environment = cliEnvironment();
        // A fresh runtime folder for each round.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        if (!keyring)
            environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        // Each loop is one shell running the command line a hundred times.
        auto loop = [&](const QString &name) {
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(environment);
            // bash -c gets the program as $0. Each add must succeed or the loop exits 1, which the
            // exit code check then catches.
            process->start(QStringLiteral("bash"),
                           {QStringLiteral("-c"),
                            QStringLiteral("for i in $(seq 100); do \"$0\" add --name \"%1 $i\" >/dev/null || exit 1; done")
                                .arg(name),
                            QStringLiteral(VANTOREL_TEST_BINARY_DIR "/src/cli/vantorel-cli")});
            return process;
        };
        auto first = loop(QStringLiteral("First"));
        auto second = loop(QStringLiteral("Second"));
        for (QProcess *process : {first.get(), second.get()}) {
            // Up to 240 seconds for the two loops of a hundred adds each.
            ASSERT_TRUE(process->waitForFinished(240000));
            EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        }
        QProcess list;
        list.setProcessEnvironment(environment);
        list.start(QStringLiteral(VANTOREL_TEST_BINARY_DIR "/src/cli/vantorel-cli"), {QStringLiteral("list")});
        ASSERT_TRUE(list.waitForFinished(60000));
        const QString listed = QString::fromUtf8(list.readAllStandardOutput());
        for (int i = 1; i <= 100; ++i)
            for (const char *name : {"First", "Second"})
                EXPECT_TRUE(listed.contains(QStringLiteral("%1 %2\t").arg(QLatin1String(name)).arg(i)))
                    << (keyring ? "keyring: " : "file store: ") << name << ' ' << i;
        // With the keyring there are 203 lines: the 200 added plus the three from SetUp. The file
        // store starts empty and holds exactly 200.
        EXPECT_EQ(listed.count(u'\n'), keyring ? 203 : 200) << "the three of SetUp in the keyring, and no sample in the file store";
    }
}

// Whether another process holds the vault lock now, asked without waiting for it.
bool vaultLockHeld()
{
    // The lock file lives in the default folder that FileVaultLock uses.
    const QByteArray path = QFile::encodeName(FileVaultLock::defaultFolder() + QStringLiteral("/vault.lock"));
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    // No lock file means nothing holds the lock.
    if (fd < 0)
        return false;
    // Only EWOULDBLOCK counts as held by another process. When this process gets the lock itself,
    // closing the descriptor releases it.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// The session's keyring daemon frozen while this lives, as one busy with another client's
// long write: it holds its name on the bus and answers nothing.
class FrozenKeyring {
public:
    // Asks the bus which process owns org.freedesktop.secrets and stops it with SIGSTOP. m_pid
    // stays 0 if any step fails, which isFrozen reports.
    FrozenKeyring()
    {
        const QDBusReply<uint> pid =
            QDBusConnection::sessionBus().interface()->servicePid(QStringLiteral("org.freedesktop.secrets"));
        if (pid.isValid() && pid.value() != 0 && ::kill(pid_t(pid.value()), SIGSTOP) == 0)
            m_pid = pid_t(pid.value());
    }
    // SIGCONT on destruction resumes the daemon, so the keyring answers again for later tests even
    // when an assertion ends this one.
    ~FrozenKeyring()
    {
        if (m_pid != 0)
            ::kill(m_pid, SIGCONT);
    }
    // Copies are refused: a copy's destructor would resume the daemon early.
    FrozenKeyring(const FrozenKeyring &) = delete;
    FrozenKeyring &operator=(const FrozenKeyring &) = delete;
    bool isFrozen() const { return m_pid != 0; }

private:
    pid_t m_pid = 0;
};

// A name whose appearance would mean a new vault's sample was shown instead of the stored records.
const QString sampleName = QStringLiteral("Example App");

TEST_F(CliTest, AListWhileTheKeyringIsTooBusyToAnswerFailsClearlyNeverShowingANewVault)
{
    ASSERT_EQ(cli({QStringLiteral("list")}).exitCode, 0) << "the vault is read once in this session";
    fakes::ProcessResult listed;
    {
        FrozenKeyring frozen;
        ASSERT_TRUE(frozen.isFrozen());
        // The list runs while the daemon is frozen, with a 150-second limit. The block ends right
        // after it, which unfreezes the keyring.
        listed = fakes::run(QStringLiteral(VANTOREL_TEST_BINARY_DIR "/src/cli/vantorel-cli"), {QStringLiteral("list")},
                            cliEnvironment(), 150000);
    }
    EXPECT_NE(listed.exitCode, 0) << listed.output.toStdString();
    // An exit code of -1 is taken as the list not having ended by itself.
    EXPECT_NE(listed.exitCode, -1) << "it ends by itself";
    EXPECT_TRUE(listed.output.contains(LicenseStore::openFailureText({}))) << listed.output.toStdString();
    EXPECT_FALSE(listed.output.contains(sampleName));
    // The list must not fall back to creating a file store under the data folder.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("data/vantorel/secure-store"))))
        << "nothing is written to the file store in the keyring's place";

    // Once the daemon runs again, the stored records are listed as before.
    const auto later = cli({QStringLiteral("list")});
    EXPECT_EQ(later.exitCode, 0);
    EXPECT_TRUE(later.output.contains(QStringLiteral("Sublime Text"))) << later.output.toStdString();
}

// A large import killed while it holds the lock (reading, or writing its 100,000 records),
// and a list at once: the records stored before, or those with the import's, or a clear
// error; never a new vault's sample shown as if the vault were empty.
TEST_F(CliTest, AListRightAfterAWriterWasKilledShowsTheStoredRecordsOrFailsNeverANewVault)
{
    const QString csv = folder.filePath(QStringLiteral("large.csv"));
    {
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray rows = "name,license key,company\n";
        // 100,000 rows make the import slow enough for its lock holds to be seen and interrupted.
        for (int row = 0; row < 100000; ++row)
            rows += QStringLiteral("Imported %1,KEY-%1-ABCDEFGHIJKLMNOP,Company %1\n").arg(row).toUtf8();
        file.write(rows);
    }
    for (int attempt = 0; attempt < 4; ++attempt) {
        // The first hold of the lock is the import's read, the second its write.
        const int holds = attempt % 2 + 1;
        SCOPED_TRACE(holds == 1 ? "killed while reading" : "killed while writing");
        // Attempts after the first refill the vault with SetUp; the first uses the fixture's own.
        if (attempt > 0)
            SetUp();
        ASSERT_EQ(cli({QStringLiteral("list")}).exitCode, 0) << "the vault is read once in this session";
        QProcess import;
        import.setProcessEnvironment(cliEnvironment());
        import.start(QStringLiteral(VANTOREL_TEST_BINARY_DIR "/src/cli/vantorel-cli"), {QStringLiteral("import"), csv});
        ASSERT_TRUE(import.waitForStarted());
        int seen = 0;
        bool wasHeld = false;
        const QDeadlineTimer deadline(std::chrono::seconds(120));
        // The lock is polled every 2 ms. seen rises only when the lock is held now and was not at
        // the previous poll. With holds 2, the loop ends at the start of the second hold, the
        // write.
        while (seen < holds && import.state() == QProcess::Running && !deadline.hasExpired()) {
            const bool held = vaultLockHeld();
            seen += int(held && !wasHeld);
            wasHeld = held;
            import.waitForFinished(2);
        }
        // A timeout here fails the attempt before the kill.
        ASSERT_FALSE(deadline.hasExpired());
        ::kill(pid_t(import.processId()), SIGKILL);
        import.waitForFinished();

        const auto listed = cli({QStringLiteral("list")});
        const bool storedRecords = listed.exitCode == 0 && listed.output.contains(QStringLiteral("Sublime Text"));
        // The clear error is exit code 4 with the open-failure text.
        const bool clearError = listed.exitCode == 4 && listed.output.contains(LicenseStore::openFailureText({}));
        EXPECT_TRUE(storedRecords || clearError) << listed.exitCode << ' ' << listed.output.left(400).toStdString();
        EXPECT_FALSE(listed.output.contains(sampleName));
    }
}

TEST_F(CliTest, AVaultThatCannotBeOpenedIsExitCodeFour)
{
    clearVault();
    LibsecretItemStore secrets;
    // The item under the secure-store account holds text that is not JSON, so the vault cannot be
    // opened.
    ASSERT_EQ(secrets.add(Keychain::service, Keychain::secureStoreAccount, QByteArray("not json")), SecretStatus::success);
    const auto result = cli({QStringLiteral("list")});
    EXPECT_EQ(result.exitCode, 4);
    EXPECT_TRUE(result.output.contains(LicenseStore::openFailureText({}))) << result.output.toStdString();
}

// Help, the version and a wrong command line touch nothing: on a fresh account they make no
// key, no keyring item and no revision mark, where a command that writes makes all three.
TEST_F(CliTest, HelpTheVersionAndAWrongCommandLineLeaveAFreshAccountUntouched)
{
    clearVault();
    // The revision mark sits in the test session's runtime folder; its absence is asserted before
    // any command runs.
    const QString revisionMark = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/vantorel/vault.revision");
    ASSERT_FALSE(QFile::exists(revisionMark));
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Without a session bus the command line would make the file store's key in these folders.
    QProcessEnvironment noBus = cliEnvironment();
    noBus.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // Each of the four variables gets its own empty, owner-only folder under a temporary home, so
    // a file created anywhere there shows up in filesIn.
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        const QString path = home.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(QDir().mkpath(path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        noBus.insert(QString::fromLatin1(name), path);
    }
    auto filesIn = [&home] {
        QStringList files;
        for (QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            files.append(it.next());
        return files;
    };
    auto keyringItems = [] {
        // secret-tool lists every item carrying the application's service attribute; empty output
        // means there is none.
        return fakes::run(QStringLiteral("secret-tool"), {QStringLiteral("search"), QStringLiteral("--all"),
                                                          QStringLiteral("service"), Keychain::service})
            .output;
    };
    const struct {
        QStringList arguments;
        int exitCode;
        QString said;
    } cases[] = {
        {{"--help"}, 0, "usage: vantorel-cli list"},
        {{"-h"}, 0, "usage: vantorel-cli list"},
        {{"help", "add"}, 0, "usage: vantorel-cli add"},
        {{"import", "--help"}, 0, "usage: vantorel-cli import"},
        {{"--version"}, 0, "vantorel-cli " VANTOREL_VERSION "\n"},
        {{"-V"}, 0, "vantorel-cli " VANTOREL_VERSION "\n"},
        {{}, 2, "usage: vantorel-cli list"},
        {{"frobnicate"}, 2, "unknown command"},
        {{"list", "--bogus"}, 2, "unknown option"},
        {{"add", "--name"}, 2, "needs a value"},
    };
    for (const auto &c : cases) {
        const std::string arguments = c.arguments.join(u' ').toStdString();
        // Each case runs with the bus and without it; the checks after both runs cover both.
        for (const bool withBus : {true, false}) {
            QProcess process;
            process.setProcessEnvironment(withBus ? cliEnvironment() : noBus);
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.start(program, c.arguments);
            process.closeWriteChannel();
            ASSERT_TRUE(process.waitForFinished(60000)) << arguments;
            const QString output = QString::fromUtf8(process.readAll());
            EXPECT_EQ(process.exitCode(), c.exitCode) << arguments << "\n" << output.toStdString();
            EXPECT_TRUE(output.contains(c.said)) << arguments << "\n" << output.toStdString();
        }
        // After both runs: no file under the temporary home, no keyring item and no revision mark.
        EXPECT_EQ(filesIn(), QStringList()) << arguments;
        EXPECT_TRUE(keyringItems().isEmpty()) << arguments;
        EXPECT_FALSE(QFile::exists(revisionMark)) << arguments;
    }

    // The same checks see what a command that writes leaves behind.
    QProcess adding;
    // Without a bus, this add creates files in those folders; the next add, with the bus, creates
    // a keyring item. Both create the revision mark.
    adding.setProcessEnvironment(noBus);
    adding.start(program, {QStringLiteral("add"), QStringLiteral("--name"), QStringLiteral("Nova")});
    adding.closeWriteChannel();
    ASSERT_TRUE(adding.waitForFinished(60000));
    EXPECT_EQ(adding.exitCode(), 0) << adding.readAll().toStdString();
    EXPECT_FALSE(filesIn().isEmpty());
    EXPECT_EQ(cli({QStringLiteral("add"), QStringLiteral("--name"), QStringLiteral("Nova")}).exitCode, 0);
    EXPECT_FALSE(keyringItems().isEmpty());
    EXPECT_TRUE(QFile::exists(revisionMark));
}

// Messages and help follow the desktop's language (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG)
// with no glibc locale generated for it; the synopsis stays English, as in the manual page.
TEST_F(CliTest, MessagesFollowTheDesktopsLanguage)
{
    const struct {
        const char *name;
        QStringList variables; // name, value, name, value ...
        QStringList arguments;
        QString said;
    } cases[] = {
        {"LANG German: a wrong command", {"LANG", "de_DE.UTF-8"}, {"frobnicate"},
         "vantorel-cli: unbekannter Befehl „frobnicate“."},
        {"LANG German: a name with no record", {"LANG", "de_DE.UTF-8"}, {"show", "Nothing Like It"},
         "vantorel-cli: Keine Lizenz heißt „Nothing Like It“."},
        {"LANG German: a plural", {"LANG", "de_DE.UTF-8"}, {"show", "Twin"}, "2 Lizenzen heißen „Twin“"},
        {"LANG German: the record's labels", {"LANG", "de_DE.UTF-8"}, {"show", "Sublime Text"}, "Lizenzschlüssel:  (verborgen)"},
        {"LANGUAGE before LANG", {"LANGUAGE", "fr:de", "LANG", "de_DE.UTF-8"}, {"frobnicate"},
         "commande inconnue \u00ab\u00a0frobnicate\u00a0\u00bb."},
        {"LC_ALL before LANG", {"LC_ALL", "fr_FR.UTF-8", "LANG", "de_DE.UTF-8"}, {"frobnicate"}, "commande inconnue"},
        {"English first in LANGUAGE", {"LANGUAGE", "en:de", "LANG", "de_DE.UTF-8"}, {"frobnicate"},
         "vantorel-cli: unknown command \"frobnicate\"."},
        {"a language without a translation", {"LANG", "ja_JP.UTF-8"}, {"frobnicate"}, "unknown command"},
        {"the synopsis stays English", {"LANG", "de_DE.UTF-8"}, {"--help"}, "usage: vantorel-cli list"},
        {"help in German", {"LANG", "de_DE.UTF-8"}, {"--help"},
         "Befehle:\n  list     Alle Einträge, in der Reihenfolge aus den Einstellungen der Anwendung.\n"},
        {"a command's help in French", {"LANG", "fr_FR.UTF-8"}, {"help", "show"},
         "  --reveal    Aussi la clé de licence, après le mot de passe du propriétaire.\n"},
        {"a usage error in German", {"LANG", "de_DE.UTF-8"}, {"show"},
         "vantorel-cli show: Geben Sie genau einen Namen oder eine ID an."},
    };
    for (const auto &c : cases) {
        QProcessEnvironment environment = cliEnvironment();
        // Each case starts with all four language variables removed from the inherited
        // environment, then sets only its own.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
        // variables holds name and value pairs; i + 1 < size stops before a name with no value.
        for (qsizetype i = 0; i + 1 < c.variables.size(); i += 2)
            environment.insert(c.variables[i], c.variables[i + 1]);
        const auto result = fakes::run(program, c.arguments, environment);
        EXPECT_TRUE(result.output.contains(c.said)) << c.name << ": " << result.output.toStdString();
    }
}

// With nothing stored the command line shows nothing, not a sample, and an import stores only
// what it imports: every ID that list prints finds its record in the next command.
TEST_F(CliTest, OnAVaultNeverSavedListShowsOnlyStoredRecordsWhoseIdsWork)
{
    clearVault();
    const auto empty = cli({QStringLiteral("list")});
    EXPECT_EQ(empty.exitCode, 0) << empty.output.toStdString();
    // Not even a newline: the output is empty.
    EXPECT_EQ(empty.output, QString());
    const auto emptyJson = cli({QStringLiteral("list"), QStringLiteral("--json")});
    // list --json on a vault never saved still gives an empty licenses array.
    EXPECT_EQ(QJsonDocument::fromJson(emptyJson.output.toUtf8()).object().value(QStringLiteral("licenses")).toArray().size(), 0) << emptyJson.output.toStdString();

    const QString csv = folder.filePath(QStringLiteral("new.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Name,Company\nNova,Panic\n");
    file.close();
    const auto imported = cli({QStringLiteral("import"), csv});
    ASSERT_EQ(imported.exitCode, 0) << imported.output.toStdString();
    // The import stores only the CSV's one record.
    EXPECT_TRUE(imported.output.contains(QStringLiteral("Imported 1 license."))) << imported.output.toStdString();

    const auto first = cli({QStringLiteral("list")});
    const QStringList lines = first.output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << first.output.toStdString();
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("Nova\tPanic\t")));
    // Two lists giving the same output show the IDs are stored, not made anew on each run.
    EXPECT_EQ(cli({QStringLiteral("list")}).output, first.output) << "the same IDs in every run";
    // section(u'\t', 3) takes the fourth field, the ID.
    const QString id = lines.front().section(u'\t', 3);
    const auto shown = cli({QStringLiteral("show"), id});
    EXPECT_EQ(shown.exitCode, 0) << shown.output.toStdString();
    EXPECT_TRUE(shown.output.contains(QStringLiteral("Nova"))) << shown.output.toStdString();
}

// The command line is read whole before the vault opens: help and a wrong command line answer
// even when the vault cannot be opened.
TEST_F(CliTest, HelpAndAWrongCommandLineOpenNoVault)
{
    clearVault();
    LibsecretItemStore secrets;
    // The vault cannot be opened, so any case that reported the open failure would have opened it.
    ASSERT_EQ(secrets.add(Keychain::service, Keychain::secureStoreAccount, QByteArray("not json")), SecretStatus::success);
    const struct {
        QStringList arguments;
        int exitCode;
        QString said;
    } cases[] = {
        {{"list", "--bogus"}, 2, "unknown option \"--bogus\""},
        {{"add", "--name"}, 2, "needs a value"},
        {{"help"}, 0, "usage: vantorel-cli list [--json]"},
        {{"show", "--help"}, 0, "usage: vantorel-cli show NAME|ID"},
    };
    for (const auto &c : cases) {
        const auto result = cli(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString() << "\n" << result.output.toStdString();
        EXPECT_TRUE(result.output.contains(c.said)) << result.output.toStdString();
        // None of these cases may report the open failure.
        EXPECT_FALSE(result.output.contains(LicenseStore::openFailureText({}))) << result.output.toStdString();
    }
}

} // namespace
} // namespace vantorel

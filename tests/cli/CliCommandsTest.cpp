/*
 * Tests that drive the command-line verbs end to end: each run parses an argument list with
 * CliCommandLine and, only when parsing yields a request rather than an exit code, hands it to
 * CliCommands over a LicenseStore whose vault sits in in-memory secret and defaults stores.
 * MemoryCli holds all that state: a temporary folder for files, a manual clock, and a scripted
 * terminal whose owner check, prompts, display, clipboard and standard input are plain fields a
 * test sets before a run. It also records what was asked and copied. The vault is written before
 * the store is built, so every fixture starts from the same three records. Tests check exit codes,
 * each stream's text, the names stored afterwards and the secret store's write count, which shows
 * whether a failing run touched the vault.
 */
#include "CliCommandLine.h"
#include "CliCommands.h"

#include "platform/DesktopTranslation.h"
#include "services/AppSettings.h"
#include "support/ManualClock.h"
#include "support/MemoryDefaultsStore.h"
#include "support/MemorySecretItemStore.h"
#include "vault/Keychain.h"
#include "vault/KeychainCache.h"
#include "vault/LicenseCodec.h"
#include "vault/VaultBackup.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <deque>

namespace vantorel {
namespace {

// The verbs over a vault in memory: the terminal scripted, the output caught.
class MemoryCli {
public:
    // What one run left: the exit code, from the parser or from the verb, and all the text each
    // stream received.
    struct Outcome {
        int exitCode = -1;
        QString out;
        QString err;
    };

    // A vault of three records in the keyring; the ID of the first.
    QString storeVault()
    {
        // The first record carries a key, a purchase time and details; the other two share a name,
        // differ only by company and have no key, which is what lets tests reach the
        // ambiguous-name and no-key cases.
        std::vector<LicenseItem> items{
            record(QStringLiteral("Tessel Text"), QStringLiteral("Tessel Labs"), QStringLiteral("TESSEL-KEY")),
            record(QStringLiteral("Twin"), QStringLiteral("A Ltd"), {}), record(QStringLiteral("Twin"), QStringLiteral("B Ltd"), {})};
        // A fixed purchase time gives show a date line whose form the locale test checks.
        items.front().purchaseDate = Timestamp::fromDateTime(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
        // The third member marks a detail secret: the second detail is the one kept back from
        // listings and searches unless revealed.
        items.front().details = {{QStringLiteral("Licensed To"), QStringLiteral("Ada Quill"), false},
                                 {QStringLiteral("Activation Code"), QStringLiteral("TESSEL-CODE"), true}};
        // The encoded records go under the vault account, and that object is written compactly
        // under the keychain's service and secure-store account; the store built afterwards finds
        // these three records there, as names() shows.
        const QJsonObject vault{{LicenseStore::vaultAccount, QString::fromUtf8(LicenseCodec::encodeVault(items))}};
        secrets.put(Keychain::service, Keychain::secureStoreAccount, QJsonDocument(vault).toJson(QJsonDocument::Compact));
        // Tests name the first record by this ID where a name would not do, such as show with
        // --json.
        return items.front().idText();
    }

    // Every record gets the same email, so list output can be matched on it; an empty key stands
    // for a record without one.
    LicenseItem record(const QString &name, const QString &company, const QString &key)
    {
        // Each item is built over the fixture's own manual clock.
        LicenseItem item(clock);
        item.appName = name;
        item.company = company;
        item.email = QStringLiteral("me@example.com");
        item.licenseKey = key;
        return item;
    }

    // Parses and runs as the program does; "{dir}" in an argument is the test's folder.
    Outcome run(QStringList arguments)
    {
        // The placeholder lets a case table written once name files inside each fixture's own
        // temporary folder, whose path exists only once that fixture does.
        for (QString &argument : arguments)
            argument.replace(QStringLiteral("{dir}"), folder.path());
        Outcome outcome;
        QTextStream out(&outcome.out);
        QTextStream err(&outcome.err);
        // The parser returns either an exit code, for usage errors and help, or a CliRequest; only
        // a request reaches CliCommands, so a wrong command line never touches the store or the
        // terminal.
        const auto parsed = CliCommandLine(CliCommands::verbs()).parse(arguments, out, err);
        if (const int *code = std::get_if<int>(&parsed))
            outcome.exitCode = *code;
        else
            outcome.exitCode = CliCommands(store, settings, clock, terminal(), out, err).run(std::get<CliRequest>(parsed));
        // The streams buffer; flushing here makes the strings hold all the text before the outcome
        // is copied out.
        out.flush();
        err.flush();
        return outcome;
    }

    // Six callbacks, in the order Terminal's members take them: the owner check, an unechoed
    // prompt, whether there is a display, the clipboard, a bounded read of standard input, and
    // whether that input is a terminal.
    CliCommands::Terminal terminal()
    {
        return {
            [this](const QString &reason) {
                // Every reason is kept, so a test can say exactly who asked the owner, or that
                // nobody did.
                reasons.append(reason);
                // A refusal carries the message tests look for in the error stream.
                return ownerAuthenticates ? AuthenticationReply{true, {}}
                                          : AuthenticationReply{false, QStringLiteral("Authentication failed.")};
            },
            [this](const QString &prompt) -> std::optional<QString> {
                prompts.append(prompt);
                // An exhausted queue stands for input that ended: nullopt, which the verbs report
                // as "no passphrase was given", or which leaves an added key empty.
                if (typed.empty())
                    return std::nullopt;
                QString next = typed.front();
                typed.pop_front();
                return next;
            },
            [this] { return hasDisplay; },
            [this](const QString &text, double seconds) {
                // The copy always succeeds and records both the text and the seconds after which
                // it is to be cleared.
                copied = text;
                copiedFor = seconds;
                return true;
            },
            [this](qint64 maximumBytes) -> Result<QByteArray> {
                // More bytes than the verb allows is an error, standing in for a stream without
                // end; a read within bounds hands the bytes over and empties the field, so a
                // second read in the same fixture gets nothing.
                if (input.size() > maximumBytes)
                    return Error{QStringLiteral("Standard input holds too much.")};
                return std::exchange(input, {});
            },
            [this] { return inputIsTerminal; },
        };
    }

    // Names are sorted, so comparisons do not hang on the store's order; duplicates stay, so the
    // shared name appears twice.
    QStringList names() const
    {
        QStringList result;
        for (const LicenseItem &item : store.items())
            result.append(item.appName);
        result.sort();
        return result;
    }

    QString file(const QString &name) const { return folder.filePath(name); }
    // ASSERT_TRUE in a void helper returns from this helper only; the calling test goes on, and
    // then fails on the missing file.
    void writeFile(const QString &name, const QByteArray &data) const
    {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(data);
    }

    // Each fixture has its own folder, removed with it, so files written by one test never reach
    // another.
    QTemporaryDir folder;
    fakes::ManualClock clock;
    fakes::MemorySecretItemStore secrets;
    fakes::MemoryDefaultsStore defaults;
    fakes::MemoryPreferencesFolder preferences;
    KeychainCache keychainCache;
    // Members are built in declaration order: settings needs defaults above it, and the vault line
    // below runs before the store that reads it.
    AppSettings settings{defaults};
    // Stored before the store below opens the vault.
    QString tessel = storeVault();
    // The store shares the fixture's secret, cache, defaults, preferences and clock objects, so
    // tests can watch its writes and move its time, and it keeps its files in the temporary
    // folder.
    LicenseStore store{settings, LicenseStore::Environment{secrets, keychainCache, defaults, preferences, clock, folder.path()}};

    // What the owner check answers on the next run.
    bool ownerAuthenticates = true;
    bool hasDisplay = true;
    // Answers to unechoed prompts, taken one per prompt from the front.
    std::deque<QString> typed;
    // The questions asked without echo.
    QStringList prompts;
    // Standard input, and whether it is a terminal.
    QByteArray input;
    // False by default, so a scripted add is never asked for a key unless a test says it runs on a
    // terminal.
    bool inputIsTerminal = false;
    QStringList reasons;
    QString copied;
    // Minus one tells a copy that never happened apart from one cleared after zero seconds.
    double copiedFor = -1;
};

// The fixture mixes gtest's Test with MemoryCli, so test bodies call run and set fields directly;
// tests needing a clean vault per case build a fresh MemoryCli instead.
class CliCommandsTest : public ::testing::Test, public MemoryCli {};

// What names() returns while the vault is as stored: sorted, with the shared name twice.
const QStringList storedNames{"Tessel Text", "Twin", "Twin"};

// A wrong command line is a usage error (exit 2) that says what was wrong, shows the usage and
// changes nothing; the owner is never asked.
TEST_F(CliCommandsTest, AWrongCommandLineIsAUsageErrorThatChangesNothing)
{
    // Each case pairs a bad command line with the start of what the error stream must say; an
    // empty start, as with no verb at all, matches any message.
    const struct {
        const char *name;
        QStringList arguments;
        QString said;
    } cases[] = {
        {"no verb at all", {}, {}},
        {"an unknown verb", {"frobnicate"}, "vantorel-cli: unknown command \"frobnicate\"."},
        {"an unknown option before the verb", {"--frobnicate", "list"}, "vantorel-cli: unknown option \"--frobnicate\"."},
        {"an unknown option", {"add", "--name", "X", "--colour", "red"}, "vantorel-cli add: unknown option \"--colour\"."},
        {"an unknown letter", {"show", "-x", "Twin"}, "vantorel-cli show: unknown option \"-x\"."},
        {"a missing value", {"add", "--key", "K", "--name"}, "vantorel-cli add: \"--name\" needs a value."},
        {"a value for a flag", {"list", "--json=yes"}, "vantorel-cli list: "},
        {"no name to add", {"add", "--key", "K"}, "vantorel-cli add: give the license a --name."},
        {"a blank name to add", {"add", "--name", "   "}, "vantorel-cli add: give the license a --name."},
        {"an extra argument", {"list", "extra"}, "vantorel-cli list: unexpected \"extra\"."},
        {"no text to search", {"search"}, "vantorel-cli search: give one text to search for."},
        {"two names to show", {"show", "Twin", "Tessel Text"}, "vantorel-cli show: give one name or ID."},
        {"no name to copy", {"copy"}, "vantorel-cli copy: give one name or ID."},
        {"no file to import", {"import"}, "vantorel-cli import: give one file."},
        {"two files to export", {"export", "{dir}/a.csv", "{dir}/b.csv"}, "vantorel-cli export: give one file."},
        {"an unknown format", {"export", "{dir}/a.xml", "--format", "xml"}, "vantorel-cli export: the format is csv, json or keepass-xml, not \"xml\"."},
        {"another verb's option", {"backup", "--replace"}, "vantorel-cli backup: unknown option \"--replace\"."},
        {"no file to restore", {"restore", "--replace"}, "vantorel-cli restore: give one file."},
        {"help on an unknown verb", {"help", "frobnicate"}, "vantorel-cli: unknown command \"frobnicate\"."},
        {"help on two verbs", {"help", "list", "show"}, "vantorel-cli help: give one command."},
        {"a control in the argument", {"list", "\x1b[2J"}, "vantorel-cli list: unexpected \"\\e[2J\"."},
    };
    // Taken before the loop, so a write by any of the cases shows as a changed count.
    const int writes = secrets.writeCount();
    for (const auto &c : cases) {
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.exitCode, CliCommands::usage) << c.name;
        EXPECT_TRUE(outcome.err.startsWith(c.said)) << c.name << "\n" << outcome.err.toStdString();
        // The list verb's usage line stands as a marker that the full usage follows the message in
        // every case.
        EXPECT_TRUE(outcome.err.contains(QStringLiteral("usage: vantorel-cli list [--json]\n"))) << c.name;
        EXPECT_TRUE(outcome.out.isEmpty()) << c.name << "\n" << outcome.out.toStdString();
    }
    EXPECT_EQ(names(), storedNames);
    EXPECT_EQ(secrets.writeCount(), writes);
    // No usage error may reach the owner check; the parser ends these runs before CliCommands
    // exists.
    EXPECT_TRUE(reasons.isEmpty()) << "the owner was asked: " << reasons.join(u',').toStdString();
    // The unknown format is refused at parsing, before export could create its file.
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("a.xml"))));
}

// Each verb's outcome: the exit code, what it printed and the records stored afterwards.
TEST_F(CliCommandsTest, EachVerbPrintsItsOutcomeAndStoresWhatItSays)
{
    // Each case sets the owner's answer and gives the exit code, substrings expected on each
    // stream and the sorted names left in the vault.
    const struct {
        const char *name;
        QStringList arguments;
        bool ownerAuthenticates;
        int exitCode;
        QString out;
        QString err;
        QStringList namesAfter;
    } cases[] = {
        {"list", {"list"}, true, 0, "Tessel Text\tTessel Labs\tme@example.com\t", {}, storedNames},
        {"search, letter case aside", {"search", "tessel"}, true, 0, "Tessel Text\tTessel Labs", {}, storedNames},
        {"show hides the key", {"show", "tessel text"}, true, 0, "License key:  (hidden)\n", {}, storedNames},
        {"show reveals after the owner", {"show", "Tessel Text", "--reveal"}, true, 0, "License key:  TESSEL-KEY\n", {},
         storedNames},
        {"show refused by the owner", {"show", "Tessel Text", "--reveal"}, false, 3, {}, "vantorel-cli: Authentication failed.",
         storedNames},
        {"show of a shared name", {"show", "Twin"}, true, 1, {}, "vantorel-cli: 2 licenses are named \"Twin\"; give one's ID:",
         storedNames},
        {"show of no record", {"show", "Nothing"}, true, 1, {}, "vantorel-cli: no license is named \"Nothing\".", storedNames},
        {"a name that looks like an option, after --", {"show", "--", "-Nothing"}, true, 1, {},
         "no license is named \"-Nothing\".", storedNames},
        {"copy", {"copy", "Tessel Text"}, true, 0, "Copied. The clipboard is cleared in 15 seconds.\n", {}, storedNames},
        {"copy of a record without a key", {"copy", "Twin"}, true, 1, {}, "licenses are named", storedNames},
        {"add", {"add", "--name", " Nova ", "--tag", "a, b", "--tag", "c", "--favorite", "--key", "NV-1"}, true, 0, "-", {},
         {"Nova", "Tessel Text", "Twin", "Twin"}},
        {"the last of a repeated name wins", {"add", "--name", "First", "--name", "Second"}, true, 0, "-", {},
         {"Second", "Tessel Text", "Twin", "Twin"}},
        {"import skips duplicates and names unknown columns", {"import", "{dir}/import.csv"}, true, 0, "Imported 1 license.",
         "vantorel-cli: columns kept as details, not recognised: Mystery", {"Nova", "Tessel Text", "Twin", "Twin"}},
        {"import of a missing file", {"import", "{dir}/missing.csv"}, true, 6, {}, "missing.csv", storedNames},
        {"export", {"export", "{dir}/out.json"}, true, 0, "Exported 3 licenses to ", {}, storedNames},
        {"export refused by the owner", {"export", "{dir}/refused.csv"}, false, 3, {}, "Authentication failed.", storedNames},
        {"help", {"help"}, true, 0, "usage: vantorel-cli list [--json]\n", {}, storedNames},
        {"--help", {"--help"}, true, 0, "usage: vantorel-cli list [--json]\n", {}, storedNames},
        {"help on a verb", {"help", "show"}, true, 0, "usage: vantorel-cli show NAME|ID [--reveal] [--json]\n\n", {}, storedNames},
        {"--help of a verb", {"export", "--help"}, true, 0, "usage: vantorel-cli export FILE [--format csv|json|keepass-xml]\n\n", {},
         storedNames},
    };
    // SCOPED_TRACE tags every failure in the loop with the case's name.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per case, so an add or import never changes the next case's vault and
        // the owner's answer stays the case's own.
        MemoryCli fresh;
        fresh.ownerAuthenticates = c.ownerAuthenticates;
        // Written for every case, read only by import: one row is new, one repeats the stored
        // record's name and key and is skipped, and the extra column is kept as a detail and
        // reported as unrecognised.
        fresh.writeFile(QStringLiteral("import.csv"), "Name,License Key,Mystery\nNova,NV-1,x\nTessel Text,TESSEL-KEY,y\n");
        const Outcome outcome = fresh.run(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err.toStdString();
        // An empty expectation means the stream must stay empty; otherwise a substring is enough.
        EXPECT_TRUE(c.out.isEmpty() ? outcome.out.isEmpty() : outcome.out.contains(c.out)) << outcome.out.toStdString();
        EXPECT_TRUE(c.err.isEmpty() ? outcome.err.isEmpty() : outcome.err.contains(c.err)) << outcome.err.toStdString();
        EXPECT_EQ(fresh.names(), c.namesAfter);
        // Runs over every case: the stored key may appear on standard output only when --reveal
        // was given.
        EXPECT_FALSE(outcome.out.contains(QStringLiteral("TESSEL-KEY")) && !c.arguments.contains(QStringLiteral("--reveal")))
            << "a key is printed only when revealed";
    }
}

TEST_F(CliCommandsTest, AddStoresEveryFieldGiven)
{
    // Values go in with spaces and a newline, and tags are split across repeated options, to see
    // which fields are trimmed and which kept as typed.
    const Outcome added = run({"add", "--name", "Nova", "--company", " Panic ", "--email", "me@example.com", "--key", "NV-1",
                               "--website", "https://nova.app", "--notes", " two\nlines ", "--tag", "a, b", "--tag", "c",
                               "--favorite"});
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    const auto found = std::find_if(store.items().begin(), store.items().end(),
                                    [](const LicenseItem &item) { return item.appName == u"Nova"; });
    ASSERT_NE(found, store.items().end());
    // Add prints just the new record's ID and a newline, so a script can capture it.
    EXPECT_EQ(added.out, found->idText() + u'\n');
    // The company is trimmed, while the notes below keep their spaces and newline.
    EXPECT_EQ(found->company, QStringLiteral("Panic"));
    EXPECT_EQ(found->email, QStringLiteral("me@example.com"));
    EXPECT_EQ(found->licenseKey, QStringLiteral("NV-1"));
    EXPECT_EQ(found->website, QStringLiteral("https://nova.app"));
    EXPECT_EQ(found->notes, QStringLiteral(" two\nlines "));
    // Commas split a --tag value, spaces around the parts are dropped, and repeated --tag options
    // add up.
    EXPECT_EQ(found->tags, (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(found->isFavorite);
}

TEST_F(CliCommandsTest, ListAndShowAsJson)
{
    const Outcome listed = run({"list", "--json"});
    ASSERT_EQ(listed.exitCode, 0);
    // The listing is one JSON object whose "licenses" array holds every stored record.
    EXPECT_EQ(QJsonDocument::fromJson(listed.out.toUtf8()).object().value(QStringLiteral("licenses")).toArray().size(), 3);
    // The ID is given, since a name could be shared.
    const Outcome shown = run({"show", tessel, "--json", "--reveal"});
    ASSERT_EQ(shown.exitCode, 0);
    EXPECT_EQ(QJsonDocument::fromJson(shown.out.toUtf8()).object().value(QStringLiteral("licenses")).toArray().at(0).toObject().value(QStringLiteral("licenseKey")).toString(),
              QStringLiteral("TESSEL-KEY"));
    // Exactly one owner check, made by the revealing show with its reason; listing asks nobody.
    EXPECT_EQ(reasons, QStringList{CliCommands::revealReason()});
}

// --map reads a column the headers do not name as the field given, or as a detail named and
// marked as given; a map that names no column or no field changes nothing.
TEST_F(CliCommandsTest, ImportMapsColumnsByHand)
{
    // None of these headers is one import recognises, so without the maps every column would be
    // unknown.
    writeFile(QStringLiteral("map.csv"), "Produkt,Schluessel,Plaetze,Geheim,Rest\nNova,NV-1,5,PIN-1,x\n");
    // The first map names its column in other letter case than the header, so matching columns
    // ignores case; detail: and secret-detail: make plain and secret details under the given name,
    // and skip drops the column.
    const Outcome mapped = run({"import", "{dir}/map.csv", "--map", "produkt=name", "--map", "Schluessel=license-key",
                                "--map", "Plaetze=detail:Seats", "--map", "Geheim=secret-detail:Admin PIN", "--map", "Rest=skip"});
    ASSERT_EQ(mapped.exitCode, 0) << mapped.err.toStdString();
    // An empty error stream means no column was left unrecognised.
    EXPECT_TRUE(mapped.err.isEmpty()) << "every column mapped: " << mapped.err.toStdString();
    const auto found = std::find_if(store.items().begin(), store.items().end(),
                                    [](const LicenseItem &item) { return item.appName == u"Nova"; });
    ASSERT_NE(found, store.items().end());
    EXPECT_EQ(found->licenseKey, QStringLiteral("NV-1"));
    // Details keep the order of their columns, each with the secret flag its map gave.
    EXPECT_EQ(found->details, (LicenseDetails{{"Seats", "5", false}, {"Admin PIN", "PIN-1", true}}));

    // Maps that name a missing column, an unknown field, no equals sign or a detail without a
    // name, each refused as a usage error.
    const struct {
        const char *name;
        QStringList arguments;
        QString message;
    } refused[] = {
        {"no such column", {"import", "{dir}/map.csv", "--map", "Preis=notes"}, "the file has no column \"Preis\""},
        {"no such field", {"import", "{dir}/map.csv", "--map", "Rest=colour"}, "--map takes COLUMN=FIELD"},
        {"no equals sign", {"import", "{dir}/map.csv", "--map", "Rest"}, "--map takes COLUMN=FIELD"},
        {"a detail without a name", {"import", "{dir}/map.csv", "--map", "Rest=detail:"}, "--map takes COLUMN=FIELD"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.exitCode, CliExit::usage);
        EXPECT_TRUE(outcome.err.contains(c.message)) << outcome.err.toStdString();
    }
    // Only the first import added a record; the refused maps leave a single added name.
    EXPECT_EQ(names(), (QStringList{"Nova", "Tessel Text", "Twin", "Twin"}));
}

// `list --json` and `show --json` write the export's records, less the members they keep back;
// import knows the export by its content.
TEST_F(CliCommandsTest, ListingsWriteTheJsonExportsRecordsAndImportKnowsTheExport)
{
    // The format is given outright, since the file's extension does not name one.
    ASSERT_EQ(run({"export", "{dir}/vault.data", "--format", "json"}).exitCode, 0);
    QFile exported(file(QStringLiteral("vault.data")));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QJsonObject document = QJsonDocument::fromJson(exported.readAll()).object();
    EXPECT_EQ(document.value(QStringLiteral("schema")).toInt(), 1);
    // The export indexed by ID, so each listed record can be checked against the export's.
    QHash<QString, QJsonObject> byId;
    for (const QJsonValue &record : document.value(QStringLiteral("licenses")).toArray())
        byId.insert(record[QStringLiteral("id")].toString(), record.toObject());
    ASSERT_EQ(byId.size(), 3);

    const QJsonObject listed = QJsonDocument::fromJson(run({"list", "--json"}).out.toUtf8()).object();
    const QJsonObject shown = QJsonDocument::fromJson(run({"show", tessel, "--json", "--reveal"}).out.toUtf8()).object();
    // Listings may leave members out, never change them: each member present must equal the
    // export's for the same ID.
    for (const QJsonObject &listing : {listed, shown}) {
        EXPECT_EQ(listing.value(QStringLiteral("schema")).toInt(), 1);
        for (const QJsonValue &value : listing.value(QStringLiteral("licenses")).toArray()) {
            const QJsonObject record = value.toObject();
            const QJsonObject full = byId.value(record[QStringLiteral("id")].toString());
            for (auto it = record.begin(); it != record.end(); ++it)
                EXPECT_EQ(it.value(), full.value(it.key())) << it.key().toStdString();
        }
    }
    // Revealed, the shown record has every member the export has, with the same values.
    EXPECT_EQ(shown[QStringLiteral("licenses")][0].toObject(), byId.value(tessel)) << "revealed, a record is the export's";

    // Import recognises the export by its content, not its extension; all three records are
    // already stored, so each is skipped as a duplicate.
    const Outcome again = run({"import", "{dir}/vault.data"});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, QStringLiteral("Imported 0 licenses. Skipped 3 duplicates.\n"));
}

// Plain output gives dates in the user's locale and its labels in the user's language; the C
// locale keeps the ISO form that scripts read.
TEST_F(CliCommandsTest, ShowGivesDatesInTheLocalesForm)
{
    const Outcome plain = run({"show", "Tessel Text"});
    // Under the locale the tests start in, the date keeps its ISO form.
    EXPECT_TRUE(plain.out.contains(QStringLiteral("Purchased:    2026-03-10\n"))) << plain.out.toStdString();

    // The default locale is saved, to be put back once the German run is done.
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    // The translator is removed and freed, and the locale restored, right after the one run, so
    // later tests see the previous language and locale.
    QTranslator *german = installTranslation(QLocale());
    const Outcome shown = run({"show", "Tessel Text"});
    QCoreApplication::removeTranslator(german);
    delete german;
    QLocale::setDefault(previous);
    // Both the label and the date follow the German locale, the date in its short form; the wider
    // label also moves the value's column.
    EXPECT_TRUE(shown.out.contains(QStringLiteral("Gekauft:          10.03.26\n"))) << shown.out.toStdString();
}

TEST_F(CliCommandsTest, ShowAsJsonListsTheDetailsInOrderASecretValueOnlyRevealed)
{
    // Runs a show and returns the details array of its one record.
    auto details = [this](QStringList arguments) {
        const Outcome shown = run(arguments);
        EXPECT_EQ(shown.exitCode, 0);
        return QJsonDocument::fromJson(shown.out.toUtf8()).object().value(QStringLiteral("licenses")).toArray().at(0).toObject().value(QStringLiteral("details")).toArray();
    };
    const QJsonArray hidden = details({"show", tessel, "--json"});
    ASSERT_EQ(hidden.size(), 2);
    EXPECT_EQ(hidden[0].toObject(), (QJsonObject{{"name", "Licensed To"}, {"value", "Ada Quill"}, {"secret", false}}));
    // Hidden, a secret detail keeps its name and flag, while its value is JSON null.
    EXPECT_EQ(hidden[1].toObject(), (QJsonObject{{"name", "Activation Code"}, {"value", QJsonValue()}, {"secret", true}}));
    const QJsonArray revealed = details({"show", tessel, "--json", "--reveal"});
    ASSERT_EQ(revealed.size(), 2);
    EXPECT_EQ(revealed[1].toObject().value(QStringLiteral("value")).toString(), QStringLiteral("TESSEL-CODE"));
    // A search finds the plain detail, never the secret one.
    EXPECT_TRUE(run({"search", "ada quill"}).out.contains(QStringLiteral("Tessel Text")));
    // The secret value is not searched; the plain detail's value is.
    EXPECT_FALSE(run({"search", "TESSEL-CODE"}).out.contains(QStringLiteral("Tessel Text")));
    EXPECT_FALSE(run({"show", tessel}).out.contains(QStringLiteral("TESSEL-CODE")));
}

TEST_F(CliCommandsTest, ShowListsAFilesNameAndSizeNeverWhatOpensItAndAnExportSaysFilesAreLeftOut)
{
    LicenseItem item = record(QStringLiteral("Filed"), QStringLiteral("F Co"), {});
    // The file entry carries an ID, a name, a size and two encoded strings; the tests only check
    // that those strings never reach any output.
    item.files = {{QUuid::createUuid(), QStringLiteral("invoice.pdf"), 2048, QStringLiteral("S0VZLUtFWS1LRVk="),
                   QStringLiteral("SEFTSC1IQVNI")}};
    // Added straight to the store, since no verb attaches files.
    store.addItems({item});
    // Both with and without --reveal, a file shows as its name and size only.
    for (const QStringList &arguments : {QStringList{"show", item.idText(), "--json"}, {"show", item.idText(), "--json", "--reveal"}}) {
        const Outcome shown = run(arguments);
        ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
        const QJsonArray files = QJsonDocument::fromJson(shown.out.toUtf8())
                                     .object()[QStringLiteral("licenses")][0][QStringLiteral("files")]
                                     .toArray();
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(files[0].toObject(), (QJsonObject{{"name", "invoice.pdf"}, {"size", 2048}}));
        // Prefixes of the two strings are enough to catch either one appearing.
        EXPECT_FALSE(shown.out.contains(QStringLiteral("S0VZ")));
        EXPECT_FALSE(shown.out.contains(QStringLiteral("SEFTSC")));
    }
    const Outcome plain = run({"show", item.idText()});
    // The size is printed with a thousands separator.
    EXPECT_TRUE(plain.out.contains(QStringLiteral("Files:        invoice.pdf (2,048 bytes)\n"))) << plain.out.toStdString();
    EXPECT_FALSE(plain.out.contains(QStringLiteral("S0VZ")));
    // A record without files has no such line.
    EXPECT_FALSE(run({"show", tessel}).out.contains(QStringLiteral("Files:")));

    const Outcome exported = run({"export", "{dir}/out.json"});
    ASSERT_EQ(exported.exitCode, 0);
    // The export reports that attached files are left out.
    EXPECT_TRUE(exported.out.contains(QStringLiteral("files kept with the licenses are left out of the export")))
        << exported.out.toStdString();
    QFile json(file(QStringLiteral("out.json")));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const QByteArray written = json.readAll();
    EXPECT_FALSE(written.contains("S0VZ"));
    EXPECT_TRUE(written.contains("\"Filed\""));
    // The export names the files it leaves out, and nothing that opens them.
    QJsonArray filesNamed;
    // The record is found by name, since the export holds several.
    for (const QJsonValue &record : QJsonDocument::fromJson(written).object()[QStringLiteral("licenses")].toArray())
        if (record[QStringLiteral("name")].toString() == u"Filed")
            filesNamed = record[QStringLiteral("files")].toArray();
    EXPECT_EQ(filesNamed, (QJsonArray{QJsonObject{{"name", "invoice.pdf"}, {"size", 2048}}}));
}

TEST_F(CliCommandsTest, CopyPutsTheKeyOnTheClipboardOnlyWithADisplayAndTheOwner)
{
    // With no display, copy ends as unavailable.
    hasDisplay = false;
    EXPECT_EQ(run({"copy", "Tessel Text"}).exitCode, CliCommands::unavailable);
    hasDisplay = true;
    ownerAuthenticates = false;
    EXPECT_EQ(run({"copy", "Tessel Text"}).exitCode, CliCommands::authenticationFailed);
    // A refused owner check leaves the clipboard untouched.
    EXPECT_TRUE(copied.isEmpty());
    ownerAuthenticates = true;
    // The clear delay comes from the settings: set to 30, the copy is made for 30 seconds.
    settings.setClipboardClearSeconds(30);
    EXPECT_EQ(run({"copy", tessel}).exitCode, CliCommands::done);
    EXPECT_EQ(copied, QStringLiteral("TESSEL-KEY"));
    EXPECT_EQ(copiedFor, 30);
}

TEST_F(CliCommandsTest, ABackupRestoresWithItsPassphraseOnly)
{
    // The passphrase and its repetition differ, so backup fails as an authentication failure and
    // writes no file.
    typed = {QStringLiteral("one"), QStringLiteral("two")};
    const Outcome differing = run({"backup", "{dir}/vault.backup"});
    EXPECT_EQ(differing.exitCode, CliCommands::authenticationFailed);
    EXPECT_TRUE(differing.err.contains(QStringLiteral("the two passphrases differ")));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("vault.backup"))));

    typed = {QStringLiteral("right horse"), QStringLiteral("right horse")};
    const Outcome backedUp = run({"backup", "{dir}/vault.backup"});
    ASSERT_EQ(backedUp.exitCode, 0) << backedUp.err.toStdString();
    EXPECT_TRUE(backedUp.out.startsWith(QStringLiteral("Backed up 3 licenses to "))) << backedUp.out.toStdString();
    // Added after the backup, so the vault holds four records and the backup three.
    ASSERT_EQ(run({"add", "--name", "Later"}).exitCode, 0);

    // A restore asks for the passphrase once.
    typed = {QStringLiteral("wrong")};
    EXPECT_EQ(run({"restore", "{dir}/vault.backup"}).exitCode, CliCommands::authenticationFailed);
    typed = {QStringLiteral("right horse")};
    const Outcome merged = run({"restore", "{dir}/vault.backup"});
    ASSERT_EQ(merged.exitCode, 0) << merged.err.toStdString();
    // Merging the three backed-up records into four that already include them leaves four.
    EXPECT_TRUE(merged.out.endsWith(QStringLiteral("Merged: the vault holds 4 licenses.\n"))) << merged.out.toStdString();
    typed = {QStringLiteral("right horse")};
    // With --replace the vault becomes exactly the backup's three, and the later record is gone.
    ASSERT_EQ(run({"restore", "{dir}/vault.backup", "--replace"}).exitCode, 0);
    EXPECT_EQ(names(), storedNames);
}

// Each failure has its own exit code and says what failed; none changes the vault.
TEST_F(CliCommandsTest, EachFailureExitsWithItsOwnCode)
{
    // Run at once to make the backup and read its bytes; the lambda returns a value, so it checks
    // with EXPECT, as ASSERT can only return from a void function.
    const QByteArray backup = [this] {
        typed = {QStringLiteral("right horse"), QStringLiteral("right horse")};
        EXPECT_EQ(run({"backup", "{dir}/vault.backup"}).exitCode, 0);
        QFile file(this->file(QStringLiteral("vault.backup")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    // Cut short in its first part, a backup cannot be told from one opened with another
    // passphrase; cut short later, it is damaged. Long notes make it more than one part.
    writeFile(QStringLiteral("cut.backup"), backup.left(backup.size() - 20));
    const QByteArray large = [this] {
        // The long notes make this backup span more than one part.
        EXPECT_EQ(run({"add", "--name", "Long", "--notes", QString(100000, u'n')}).exitCode, 0);
        typed = {QStringLiteral("right horse"), QStringLiteral("right horse")};
        EXPECT_EQ(run({"backup", "{dir}/large.backup"}).exitCode, 0);
        QFile file(this->file(QStringLiteral("large.backup")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    // Guards the case below: unless the large backup is this big, its cut would not land past the
    // first part.
    ASSERT_GT(large.size(), 65536 + 1024);
    writeFile(QStringLiteral("cut-large.backup"), large.left(large.size() - 20));
    // Taken after the long record was added, so it is the vault every failing case must leave as
    // it is.
    const QStringList namesBefore = names();
    writeFile(QStringLiteral("not.backup"), "just text");
    writeFile(QStringLiteral("broken.json"), "[ {\"name\": ");
    const struct {
        const char *name;
        QStringList arguments;
        std::deque<QString> typed;
        int exitCode;
        QString said;
    } cases[] = {
        {"import of a missing file", {"import", "{dir}/missing.csv"}, {}, CliExit::fileError, "missing.csv"},
        {"import of a file it cannot read", {"import", "{dir}/broken.json"}, {}, CliExit::fileError, "vantorel-cli: "},
        {"export into a folder", {"export", "{dir}"}, {}, CliExit::fileError, "vantorel-cli: "},
        {"backup into a folder", {"backup", "{dir}"}, {"right horse", "right horse"}, CliExit::fileError, "vantorel-cli: "},
        {"restore of a file that is no backup", {"restore", "{dir}/not.backup"}, {"right horse"}, CliExit::fileError,
         "not a Vantorel backup"},
        {"restore of a backup cut short in its first part", {"restore", "{dir}/cut.backup"}, {"right horse"},
         CliExit::authenticationFailed, "The passphrase is wrong, or the backup file was changed."},
        {"restore of a backup cut short later", {"restore", "{dir}/cut-large.backup"}, {"right horse"}, CliExit::fileError,
         "incomplete or damaged"},
        {"restore with a wrong passphrase", {"restore", "{dir}/vault.backup"}, {"wrong"}, CliExit::authenticationFailed,
         "The passphrase is wrong"},
        {"restore with no passphrase", {"restore", "{dir}/vault.backup"}, {}, CliExit::authenticationFailed,
         "no passphrase was given; nothing was changed."},
        {"backup with no passphrase", {"backup", "{dir}/new.backup"}, {}, CliExit::authenticationFailed,
         "no passphrase was given; nothing was written."},
        {"backup with an empty passphrase", {"backup", "{dir}/new.backup"}, {""}, CliExit::authenticationFailed,
         "no passphrase was given; nothing was written."},
        {"backup whose passphrase is not repeated", {"backup", "{dir}/new.backup"}, {"right horse"},
         CliExit::authenticationFailed, "the passphrase was not repeated; nothing was written."},
        {"backup with two passphrases", {"backup", "{dir}/new.backup"}, {"one", "two"}, CliExit::authenticationFailed,
         "the two passphrases differ; nothing was written."},
    };
    // Any vault write by a failing case would change this count.
    const int writes = secrets.writeCount();
    for (const auto &c : cases) {
        // Each case brings its own answers, an empty queue meaning no passphrase comes at all.
        typed = c.typed;
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.name << "\n" << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains(c.said)) << c.name << "\n" << outcome.err.toStdString();
    }
    EXPECT_EQ(names(), namesBefore);
    EXPECT_EQ(secrets.writeCount(), writes);
    // Not even the empty, unrepeated or differing passphrase cases leave a partial file behind.
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("new.backup"))));

    // The display's absence is checked last, on its own, for its exit code and message.
    hasDisplay = false;
    const Outcome noDisplay = run({"copy", "Tessel Text"});
    EXPECT_EQ(noDisplay.exitCode, CliExit::unavailable);
    EXPECT_TRUE(noDisplay.err.contains(QStringLiteral("there is no display"))) << noDisplay.err.toStdString();
}

// `-` in place of a file is standard input for import and restore and standard output for
// export, whose report then goes to the error stream; no file named "-" is made.
TEST_F(CliCommandsTest, ADashIsStandardInputOrOutput)
{
    // Working in the temporary folder, a file named "-" made by mistake would appear there and be
    // caught below; the old folder is restored right after the run.
    const QString here = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const Outcome exported = run({"export", "-", "--format", "csv"});
    QDir::setCurrent(here);
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_TRUE(exported.out.startsWith(QStringLiteral("Name,"))) << exported.out.toStdString();
    EXPECT_TRUE(exported.out.contains(QStringLiteral("TESSEL-KEY")));
    // With the data on standard output, the report goes to the error stream and says the keys are
    // in plain text.
    EXPECT_EQ(exported.err, QStringLiteral("Exported 3 licenses to standard output, keys in plain text.\n"));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("-"))));

    // CSV on standard input: the header names the fields and one row adds a record.
    input = "Name,License Key\nNova,NV-1\n";
    const Outcome imported = run({"import", "-"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, QStringLiteral("Imported 1 license.\n"));
    EXPECT_EQ(names(), (QStringList{"Nova", "Tessel Text", "Twin", "Twin"}));

    typed = {QStringLiteral("right horse"), QStringLiteral("right horse")};
    ASSERT_EQ(run({"backup", "{dir}/vault.backup"}).exitCode, 0);
    QFile backup(file(QStringLiteral("vault.backup")));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    // The backup made after the import, four records, is piped in for the restore.
    input = backup.readAll();
    typed = {QStringLiteral("right horse")};
    const Outcome restored = run({"restore", "-", "--replace"});
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    EXPECT_TRUE(restored.out.contains(QStringLiteral("holds 4 licenses."))) << restored.out.toStdString();

    // A key is bounded as a file is: a stream without end is refused, and nothing is added.
    input = QByteArray((1 << 20) + 1, 'x');
    EXPECT_EQ(run({"add", "--name", "Endless", "--key", "-"}).exitCode, CliExit::fileError);
    EXPECT_FALSE(names().contains(QStringLiteral("Endless")));
}

// The key of a new record: --key's value, standard input for `-`, or asked without echo when
// left out on a terminal (an empty answer adds none); a script without a terminal is not asked.
TEST_F(CliCommandsTest, AddTakesTheKeyFromStandardInputOrAsksOnATerminal)
{
    // Each case gives the key options, standard input, whether that input is a terminal, the
    // answers typed, the key expected and whether a prompt was shown.
    const struct {
        const char *name;
        QStringList key;
        QByteArray input;
        bool terminal;
        std::deque<QString> typed;
        QString stored;
        bool asked;
    } cases[] = {
        {"given", {"--key", " GIVEN-1 "}, {}, true, {}, "GIVEN-1", false},
        {"from standard input", {"--key", "-"}, "PIPED-2\n", true, {}, "PIPED-2", false},
        {"from standard input, joined by =", {"--key=-"}, "PIPED-3", false, {}, "PIPED-3", false},
        {"asked on a terminal", {}, {}, true, {"TYPED-4"}, "TYPED-4", true},
        {"asked, and left empty", {}, {}, true, {""}, {}, true},
        {"asked, and the input ends", {}, {}, true, {}, {}, true},
        {"not asked without a terminal", {}, "NOT-READ", false, {"NOT-TYPED"}, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per case, so the added name is found once and the prompts are the case's
        // own.
        MemoryCli fresh;
        fresh.input = c.input;
        fresh.inputIsTerminal = c.terminal;
        fresh.typed = c.typed;
        // The key options follow the name, so the cases without one leave the key out entirely.
        const Outcome added = fresh.run(QStringList{"add", "--name", "Nova"} + c.key);
        ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
        const auto found = std::find_if(fresh.store.items().begin(), fresh.store.items().end(),
                                        [](const LicenseItem &item) { return item.appName == u"Nova"; });
        ASSERT_NE(found, fresh.store.items().end());
        EXPECT_EQ(found->licenseKey, c.stored);
        EXPECT_EQ(!fresh.prompts.isEmpty(), c.asked) << fresh.prompts.join(u',').toStdString();
        // An empty string is contained in any output, so for an empty key the check uses a control
        // character that output would not hold.
        EXPECT_FALSE(added.out.contains(c.stored.isEmpty() ? QStringLiteral("\x01") : c.stored)) << "the key is never echoed";
    }
}

} // namespace
} // namespace vantorel

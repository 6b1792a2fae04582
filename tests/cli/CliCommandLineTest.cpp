/*
 * Tests the vantorel-cli command line built from the CliCommands verb table. It covers the usage
 * text, how arguments and options become a CliRequest, the help and version answers, and whether
 * the manual page and the bash, zsh and fish completions in the source tree stay in step with the
 * table. A parse returns either a request or an exit code, and writes any text to the two streams
 * that the parse helper captures. The last test runs the bash completion in a real bash, with a
 * fake vantorel-cli on the path.
 */
#include "CliCommandLine.h"
#include "CliCommands.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantorel {
namespace {

CliCommandLine commandLine()
{
    // Built from CliCommands::verbs(), so adding a verb to the table changes the usage and help
    // texts that every test compares.
    return CliCommandLine(CliCommands::verbs());
}

struct Parsed {
    // Holds either the parsed request or an exit code, such as CliExit::done after help or version
    // and CliExit::usage after an error.
    std::variant<CliRequest, int> result;
    QString out;
    QString err;
};

Parsed parse(const QStringList &arguments)
{
    Parsed parsed;
    QTextStream out(&parsed.out);
    QTextStream err(&parsed.err);
    // The streams write into the two strings and are flushed before returning; otherwise text
    // still buffered in a QTextStream could be missing from out and err.
    parsed.result = commandLine().parse(arguments, out, err);
    out.flush();
    err.flush();
    return parsed;
}

QString sourceFile(const char *path)
{
    // VANTOREL_SOURCE_DIR is a string literal joined to the relative path at compile time, so the
    // files are read from the source tree.
    QFile file(QStringLiteral(VANTOREL_SOURCE_DIR "/") + QString::fromUtf8(path));
    // A missing file fails the test but still returns an empty string, so the contains() checks
    // that follow fail as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// Scripts read the usage text, so it stays as it was, the help line added at its end.
TEST(CliCommandLineTest, TheUsageTextHasALineAVerb)
{
    // Compared whole, with the continuation lines' indentation and the trailing newline included.
    EXPECT_EQ(commandLine().usageText(),
              QStringLiteral("usage: vantorel-cli list [--json]\n"
                             "       vantorel-cli search TEXT [--json]\n"
                             "       vantorel-cli show NAME|ID [--reveal] [--json]\n"
                             "       vantorel-cli copy NAME|ID\n"
                             "       vantorel-cli add --name NAME [--company TEXT] [--email TEXT] [--key TEXT]\n"
                             "                        [--website TEXT] [--notes TEXT] [--tag TAG]... [--favorite]\n"
                             "       vantorel-cli import FILE [--map COLUMN=FIELD]...\n"
                             "       vantorel-cli export FILE [--format csv|json|keepass-xml]\n"
                             "       vantorel-cli backup FILE\n"
                             "       vantorel-cli restore FILE [--replace]\n"
                             "       vantorel-cli help [COMMAND]\n"));
}

TEST(CliCommandLineTest, ARequestHoldsTheVerbsArgumentsAndOptions)
{
    // Options map to their values in the order they appear, and a flag maps to an empty list. An
    // option's value is taken as it is even when it starts with --. After -- every word is an
    // argument, and an empty argument is kept.
    const struct {
        const char *name;
        QStringList arguments;
        QString verb;
        QStringList positional;
        QHash<QString, QStringList> options;
    } cases[] = {
        {"a flag after the argument", {"show", "Nova", "--json"}, "show", {"Nova"}, {{"json", {}}}},
        {"a flag before the argument", {"show", "--reveal", "Nova"}, "show", {"Nova"}, {{"reveal", {}}}},
        {"a value before the argument", {"export", "--format", "json", "out"}, "export", {"out"}, {{"format", {"json"}}}},
        {"a value joined by =", {"export", "out", "--format=csv"}, "export", {"out"}, {{"format", {"csv"}}}},
        {"a repeated option in order", {"add", "--tag", "b", "--name", "N", "--tag", "a"}, "add", {},
         {{"tag", {"b", "a"}}, {"name", {"N"}}}},
        {"a value that looks like an option", {"add", "--name", "--favorite"}, "add", {}, {{"name", {"--favorite"}}}},
        {"an argument after --", {"search", "--", "--json"}, "search", {"--json"}, {}},
        {"an empty argument", {"search", ""}, "search", {""}, {}},
    };
    for (const auto &c : cases) {
        const Parsed parsed = parse(c.arguments);
        const CliRequest *request = std::get_if<CliRequest>(&parsed.result);
        ASSERT_NE(request, nullptr) << c.name << "\n" << parsed.err.toStdString();
        EXPECT_EQ(request->verb->name, c.verb) << c.name;
        EXPECT_EQ(request->arguments, c.positional) << c.name;
        EXPECT_EQ(request->options, c.options) << c.name;
        // A parsed request writes nothing to either stream.
        EXPECT_TRUE(parsed.out.isEmpty() && parsed.err.isEmpty()) << c.name;
    }
}

// Help is answered by the command line alone, on the output, for every verb.
TEST(CliCommandLineTest, EveryVerbHasHelpOfItsOwn)
{
    for (const CliVerb &verb : CliCommands::verbs()) {
        // Four spellings of help for one verb, including --help before the verb, must each print
        // the same text and end with done.
        for (const QStringList &arguments : {QStringList{"help", verb.name}, QStringList{verb.name, "--help"},
                                             QStringList{verb.name, "-h"}, QStringList{"--help", verb.name}}) {
            const Parsed parsed = parse(arguments);
            ASSERT_TRUE(std::holds_alternative<int>(parsed.result)) << arguments.join(u' ').toStdString();
            EXPECT_EQ(std::get<int>(parsed.result), CliExit::done);
            EXPECT_EQ(parsed.out, commandLine().helpText(verb)) << arguments.join(u' ').toStdString();
            EXPECT_TRUE(parsed.err.isEmpty());
        }
        const QString help = commandLine().helpText(verb);
        EXPECT_TRUE(help.startsWith(QStringLiteral("usage: vantorel-cli ") + verb.name)) << help.toStdString();
        EXPECT_TRUE(help.contains(verb.description()));
        // Every option and argument that the table declares must be listed, indented by two
        // spaces, in the verb's help.
        for (const CliOption &option : verb.options)
            EXPECT_TRUE(help.contains(QStringLiteral("  --") + option.name)) << verb.name.toStdString() << " --" << option.name.toStdString();
        for (const CliArgument &argument : verb.arguments)
            EXPECT_TRUE(help.contains(QStringLiteral("  ") + argument.name)) << verb.name.toStdString() << ' ' << argument.name.toStdString();
    }
    // Without a verb, help gives the general text, which must begin with the whole usage text.
    for (const QStringList &arguments : {QStringList{"help"}, QStringList{"--help"}, QStringList{"-h"}}) {
        const Parsed parsed = parse(arguments);
        EXPECT_EQ(std::get<int>(parsed.result), CliExit::done);
        EXPECT_EQ(parsed.out, commandLine().helpText());
        EXPECT_TRUE(parsed.out.startsWith(commandLine().usageText()));
    }
}

// The manual page and the bash completion know every verb and option the table declares.
TEST(CliCommandLineTest, TheManualAndTheCompletionNameEveryVerbAndOption)
{
    const QString manual = sourceFile("src/cli/vantorel-cli.1");
    const QString completion = sourceFile("src/cli/vantorel-cli.bash-completion");
    ASSERT_FALSE(manual.isEmpty());
    ASSERT_FALSE(completion.isEmpty());
    QStringList verbs;
    for (const CliVerb &verb : CliCommands::verbs()) {
        verbs.append(verb.name);
        EXPECT_TRUE(manual.contains(QStringLiteral(".B vantorel-cli ") + verb.name)) << "synopsis of " << verb.name.toStdString();
        for (const CliOption &option : verb.options) {
            // The manual escapes each hyphen as \-, so every option is looked for as \-\-name.
            EXPECT_TRUE(manual.contains(QStringLiteral("\\-\\-") + option.name)) << verb.name.toStdString() << " --" << option.name.toStdString();
            // In the bash completion, the verb must be followed by | or ), as in a case pattern,
            // and the option must appear later on that same line.
            const QRegularExpression completed(QStringLiteral("\\b%1[|)][^\\n]*--%2\\b").arg(verb.name, option.name));
            EXPECT_TRUE(completion.contains(completed)) << verb.name.toStdString() << " --" << option.name.toStdString();
        }
    }
    // The verbs list must be the table's names joined by spaces, in the table's order.
    EXPECT_TRUE(completion.contains(QStringLiteral("verbs=\"%1\"").arg(verbs.join(u' '))));
}

// --version and -V print the project's version and nothing else, before or without a verb only.
TEST(CliCommandLineTest, TheVersionIsTheProjects)
{
    for (const char *option : {"--version", "-V"}) {
        const Parsed parsed = parse({option});
        EXPECT_EQ(std::get<int>(parsed.result), CliExit::done) << option;
        EXPECT_EQ(parsed.out, QStringLiteral("vantorel-cli " VANTOREL_VERSION "\n")) << option;
        EXPECT_TRUE(parsed.err.isEmpty()) << option;
    }
    // The version options count only with no verb. --version followed by a verb is a usage error
    // and prints nothing on the output; after a verb it is an unknown option of that verb.
    const Parsed withVerb = parse({"--version", "list"});
    EXPECT_EQ(std::get<int>(withVerb.result), CliExit::usage);
    EXPECT_TRUE(withVerb.out.isEmpty());
    const Parsed afterVerb = parse({"list", "--version"});
    EXPECT_EQ(std::get<int>(afterVerb.result), CliExit::usage);
    EXPECT_TRUE(afterVerb.err.contains(QStringLiteral("unknown option \"--version\""))) << afterVerb.err.toStdString();
    EXPECT_TRUE(commandLine().helpText().contains(QStringLiteral("vantorel-cli --version")));
}

// The manual's EXIT STATUS is the table of exit codes, code by code and word for word.
TEST(CliCommandLineTest, TheManualsExitStatusIsTheTableOfExitCodes)
{
    const QString manual = sourceFile("src/cli/vantorel-cli.1");
    const qsizetype start = manual.indexOf(QStringLiteral(".SH EXIT STATUS\n"));
    ASSERT_GE(start, 0);
    // The section runs from its heading to the next .SH heading; the newline before that heading
    // is left out.
    const QString section = manual.mid(start, manual.indexOf(QStringLiteral("\n.SH "), start + 1) - start);
    QString expected = QStringLiteral(".SH EXIT STATUS\n");
    int previous = -1;
    for (const CliExit::Meaning &meaning : CliExit::meanings()) {
        // Each code must be the previous one plus 1, so the codes run 0, 1, 2 and on with no gap.
        EXPECT_EQ(int(meaning.code), previous + 1) << "the codes run from 0 without a gap";
        previous = meaning.code;
        // Each code becomes .TP, then .B with the number, then its text on its own line, in the
        // table's order.
        expected += QStringLiteral(".TP\n.B %1\n%2\n").arg(int(meaning.code)).arg(QString::fromUtf8(meaning.text));
    }
    expected += QStringLiteral(".PP\nMessages go to standard error.");
    EXPECT_EQ(section, expected);
    for (const char *heading : {".SH ENVIRONMENT", ".SH FILES", ".SH EXAMPLES"})
        EXPECT_TRUE(manual.contains(QString::fromUtf8(heading))) << heading;
    // A line must start with .TH VANTOREL-CLI 1 followed by a date of four, two and two digits.
    EXPECT_TRUE(manual.contains(QRegularExpression(QStringLiteral("^\\.TH VANTOREL-CLI 1 \\d{4}-\\d{2}-\\d{2} "),
                                                   QRegularExpression::MultilineOption)))
        << "a real date";
}

// zsh and fish complete every verb and every option of the table.
TEST(CliCommandLineTest, TheZshAndFishCompletionsNameEveryVerbAndOption)
{
    const QString zsh = sourceFile("src/cli/vantorel-cli.zsh-completion");
    const QString fish = sourceFile("src/cli/vantorel-cli.fish");
    for (const CliVerb &verb : CliCommands::verbs()) {
        // In zsh each verb has a case branch that calls _arguments. Its options must appear before
        // the next semicolon, so within that branch.
        EXPECT_TRUE(zsh.contains(QRegularExpression(QStringLiteral("\\b%1\\) _arguments").arg(verb.name))))
            << "zsh " << verb.name.toStdString();
        EXPECT_TRUE(fish.contains(QStringLiteral("-a %1 -d").arg(verb.name))) << "fish " << verb.name.toStdString();
        for (const CliOption &option : verb.options) {
            const QRegularExpression zshOption(QStringLiteral("\\b%1\\) _arguments[^;]*--%2\\b").arg(verb.name, option.name));
            EXPECT_TRUE(zsh.contains(zshOption)) << "zsh " << verb.name.toStdString() << " --" << option.name.toStdString();
            // In fish each option must be offered on a line whose condition lists the verb among
            // the seen subcommands, followed by -l and the option's long name.
            const QRegularExpression fishOption(
                QStringLiteral("__fish_seen_subcommand_from [a-z ]*\\b%1\\b[a-z ]*\" -l %2\\b").arg(verb.name, option.name));
            EXPECT_TRUE(fish.contains(fishOption)) << "fish " << verb.name.toStdString() << " --" << option.name.toStdString();
        }
    }
}

// The bash completion run by bash itself, with a vantorel-cli on the path that lists two records.
TEST(CliCommandLineTest, BashCompletesVerbsOptionsFormatsNamesAndFilesWithSpaces)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile fakeCli(folder.filePath(QStringLiteral("vantorel-cli")));
    ASSERT_TRUE(fakeCli.open(QIODevice::WriteOnly));
    // The fake prints two records as tab-separated fields, the second with empty middle fields.
    // The expected replies complete names from the first field: Sublime Text, with a space, and
    // Sketch.
    fakeCli.write("#!/bin/sh\nprintf 'Sublime Text\\tSublime HQ\\tme@example.com\\tID-1\\nSketch\\t\\t\\tID-2\\n'\n");
    fakeCli.close();
    // Made executable by its owner alone, which is enough for bash to run it from PATH.
    fakeCli.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // An empty file whose name holds a space, for the file-completion case.
    QFile(folder.filePath(QStringLiteral("my licences.csv"))).open(QIODevice::WriteOnly);
    const struct {
        const char *name;
        QString line;
        QString expected;
    } cases[] = {
        {"a verb", "vantorel-cli ex", "export"},
        {"a program option", "vantorel-cli --v", "--version"},
        {"a verb's options", "vantorel-cli show --", "--json --reveal --help"},
        {"the formats", "vantorel-cli export --format ", "csv json keepass-xml"},
        {"nothing after an option's value", "vantorel-cli add --name ", ""},
        {"record names, quoted", "vantorel-cli show S", "Sublime\\ Text Sketch"},
        {"record names for copy", "vantorel-cli copy Sub", "Sublime\\ Text"},
        {"a file with a space, whole", "vantorel-cli import my", "my licences.csv"},
        {"the verbs for help", "vantorel-cli help ba", "backup"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // COMP_WORDS as bash splits the line; a trailing space starts a new, empty word.
        const QString script = QStringLiteral(
            "set -e; cd \"$1\"; PATH=\"$1:$PATH\"; compopt() { :; }; source \"$2\"; "
            "COMP_LINE=\"$3\"; read -r -a COMP_WORDS <<<\"$COMP_LINE\"; "
            "[[ $COMP_LINE == *' ' ]] && COMP_WORDS+=(''); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
            "_vantorel_cli; echo \"${COMPREPLY[*]}\"");
        QProcess bash;
        // The words after the script fill $0 to $3: a dummy name, the folder (also the working
        // directory and first on PATH), the completion file, and the line to complete.
        bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), script, QStringLiteral("bash"), folder.path(),
                                            QStringLiteral(VANTOREL_SOURCE_DIR "/src/cli/vantorel-cli.bash-completion"), c.line});
        // Waits thirty seconds at most, so a hanging bash fails the test instead of blocking the
        // suite.
        ASSERT_TRUE(bash.waitForFinished(30000));
        EXPECT_EQ(bash.exitCode(), 0) << bash.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromUtf8(bash.readAllStandardOutput()).trimmed(), c.expected);
    }
}

} // namespace
} // namespace vantorel

#include "CliCommandLine.h"
#include "CliCommands.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vantorel {
namespace {

CliCommandLine commandLine()
{
    return CliCommandLine(CliCommands::verbs());
}

struct Parsed {
    std::variant<CliRequest, int> result;
    QString out;
    QString err;
};

Parsed parse(const QStringList &arguments)
{
    Parsed parsed;
    QTextStream out(&parsed.out);
    QTextStream err(&parsed.err);
    parsed.result = commandLine().parse(arguments, out, err);
    out.flush();
    err.flush();
    return parsed;
}

QString sourceFile(const char *path)
{
    QFile file(QStringLiteral(VANTOREL_SOURCE_DIR "/") + QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// Scripts read the usage text, so it stays as it was, the help line added at its end.
TEST(CliCommandLineTest, TheUsageTextHasALineAVerb)
{
    EXPECT_EQ(commandLine().usageText(),
              QStringLiteral("usage: vantorel-cli list [--json]\n"
                             "       vantorel-cli search TEXT [--json]\n"
                             "       vantorel-cli show NAME|ID [--reveal] [--json]\n"
                             "       vantorel-cli copy NAME|ID\n"
                             "       vantorel-cli add --name NAME [--company TEXT] [--email TEXT] [--key TEXT]\n"
                             "                        [--website TEXT] [--notes TEXT] [--tag TAG]... [--favorite]\n"
                             "       vantorel-cli import FILE\n"
                             "       vantorel-cli export FILE [--format csv|json]\n"
                             "       vantorel-cli backup FILE\n"
                             "       vantorel-cli restore FILE [--replace]\n"
                             "       vantorel-cli help [COMMAND]\n"));
}

TEST(CliCommandLineTest, ARequestHoldsTheVerbsArgumentsAndOptions)
{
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
        EXPECT_TRUE(parsed.out.isEmpty() && parsed.err.isEmpty()) << c.name;
    }
}

// Help is answered by the command line alone, on the output, for every verb.
TEST(CliCommandLineTest, EveryVerbHasHelpOfItsOwn)
{
    for (const CliVerb &verb : CliCommands::verbs()) {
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
        EXPECT_TRUE(help.contains(verb.description));
        for (const CliOption &option : verb.options)
            EXPECT_TRUE(help.contains(QStringLiteral("  --") + option.name)) << verb.name.toStdString() << " --" << option.name.toStdString();
        for (const CliArgument &argument : verb.arguments)
            EXPECT_TRUE(help.contains(QStringLiteral("  ") + argument.name)) << verb.name.toStdString() << ' ' << argument.name.toStdString();
    }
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
            EXPECT_TRUE(manual.contains(QStringLiteral("\\-\\-") + option.name)) << verb.name.toStdString() << " --" << option.name.toStdString();
            const QRegularExpression completed(QStringLiteral("\\b%1[|)][^\\n]*--%2\\b").arg(verb.name, option.name));
            EXPECT_TRUE(completion.contains(completed)) << verb.name.toStdString() << " --" << option.name.toStdString();
        }
    }
    EXPECT_TRUE(completion.contains(QStringLiteral("compgen -W \"%1\"").arg(verbs.join(u' '))));
}

} // namespace
} // namespace vantorel

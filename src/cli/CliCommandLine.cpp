/*
 * Parses vantorel-cli's command line against a table of verbs and writes its usage, help and
 * version texts. parse separates the program's own -h and -V from the verb's words, then parseVerb
 * checks the verb's options and argument count and returns a CliRequest, or an exit code once it
 * has written an answer or an error. A verb without run is the help verb, answered here from its
 * arguments. Messages go after the beforeMessage callback that prepareMessage runs, except the
 * version text and the bare usage for an empty command line.
 */
#include "CliCommandLine.h"

#include "TerminalText.h"

#include <QCommandLineParser>

#include <algorithm>

namespace vantorel {

namespace {

// Also passed as the first entry to each parser, which takes that entry as the program's name and
// skips it.
const QString program = QStringLiteral("vantorel-cli");
const QString usagePrefix = QStringLiteral("usage: ");
// Usage lines wrap before this column.
constexpr qsizetype usageWidth = 90;

// Parsing needs no descriptions: the help says them itself.
QCommandLineOption helpOption()
{
    return QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
}

QCommandLineOption versionOption()
{
    return QCommandLineOption(QStringList{QStringLiteral("V"), QStringLiteral("version")});
}

// An option as typed: a letter after one dash, a word after two.
QString spelled(const QString &name)
{
    // Example: "h" gives "-h", "help" gives "--help".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Plain output of a user's argument: inert on a terminal.
QString shown(const QString &text)
{
    return TerminalText::escaped(text);
}

} // namespace

std::span<const CliExit::Meaning> CliExit::meanings()
{
    // A static constexpr array, so the returned span refers to storage that lasts the whole
    // program.
    static constexpr Meaning table[]{
        {done, "Done."},
        {notFound, "No record of that name or ID, more than one of that name, or no key to copy."},
        {usage, "The command line was wrong."},
        {authenticationFailed, "The owner's password or a backup's passphrase was wrong, not confirmed or not given."},
        {vaultError, "The vault could not be opened, or a change to it could not be stored."},
        {outputFailed, "The output could not be written (a full disk, a closed pipe); a change the command made to the vault stands."},
        {fileError, "A file named on the command line could not be read or written, or holds nothing the command reads."},
        {unavailable, "There is no graphical session or clipboard to copy to."},
    };
    return table;
}

QString CliCommandLine::versionText()
{
    // VANTOREL_VERSION must be a string literal: it is joined to the literals around it at compile
    // time.
    return program + QStringLiteral(" " VANTOREL_VERSION "\n");
}

CliCommandLine::CliCommandLine(std::span<const CliVerb> verbs, std::function<void()> beforeMessage)
    : m_verbs(verbs)
    , m_beforeMessage(std::move(beforeMessage))
{
}

const CliVerb *CliCommandLine::verb(const QString &name) const
{
    // The first exact match; nullptr when none, which callers turn into an unknown-command error
    // or, under -h, the overall help.
    for (const CliVerb &verb : m_verbs)
        if (verb.name == name)
            return &verb;
    return nullptr;
}

QString CliCommandLine::synopsis(const CliVerb &verb) const
{
    QStringList words;
    // An option with a value shows its value name after it, as "--name VALUE".
    auto option = [](const CliOption &option) {
        return option.valueName.isEmpty() ? spelled(option.name) : spelled(option.name) + u' ' + option.valueName;
    };
    // Order: required options, then arguments (optional ones in brackets), then optional options
    // in brackets, with "..." after repeatable ones.
    for (const CliOption &required : verb.options)
        if (required.required)
            words.append(option(required));
    for (const CliArgument &argument : verb.arguments)
        words.append(argument.optional ? u'[' + argument.name + u']' : argument.name);
    for (const CliOption &optional : verb.options)
        if (!optional.required)
            words.append(u'[' + option(optional) + u']' + (optional.repeatable ? QStringLiteral("...") : QString()));
    // Columns count from the start of the usage line; a long line goes on under the verb's first argument.
    QString text = program + u' ' + verb.name;
    // Example: "vantorel-cli add" is 16 characters, so after "usage: " (7) wrapped lines start at
    // column 24, under the first word.
    const QString indent(usagePrefix.size() + text.size() + 1, u' ');
    qsizetype column = usagePrefix.size() + text.size();
    for (const QString &word : words) {
        // A word that would end past column 90 starts a new line, even the first one; a word
        // longer than the room still overflows on its own line.
        if (column + 1 + word.size() > usageWidth) {
            text += u'\n' + indent + word;
            column = indent.size() + word.size();
        } else {
            text += u' ' + word;
            column += 1 + word.size();
        }
    }
    return text;
}

QString CliCommandLine::usageText() const
{
    QString text;
    for (const CliVerb &verb : m_verbs)
        text += (text.isEmpty() ? usagePrefix : QString(usagePrefix.size(), u' ')) + synopsis(verb) + u'\n';
    return text;
}

QString CliCommandLine::helpText() const
{
    // Command names are padded to the longest plus two spaces, so the descriptions form one
    // column.
    qsizetype width = 0;
    for (const CliVerb &verb : m_verbs)
        width = std::max(width, verb.name.size());
    QString text = usageText() + u'\n' + tr("Commands:") + u'\n';
    for (const CliVerb &verb : m_verbs)
        text += QStringLiteral("  ") + verb.name.leftJustified(width + 2) + verb.description() + u'\n';
    text += u'\n' + tr("A command's arguments and options: %1 help COMMAND, or %1 COMMAND --help.").arg(program) + u'\n'
        + tr("The program's version: %1 --version.").arg(program) + u'\n';
    return text;
}

QString CliCommandLine::helpText(const CliVerb &verb) const
{
    // Rows: arguments, then options, then the help option that parseVerb accepts for every verb;
    // padded like the command list.
    QList<std::pair<QString, QString>> rows;
    for (const CliArgument &argument : verb.arguments)
        rows.append({argument.name, argument.description()});
    for (const CliOption &option : verb.options)
        rows.append({option.valueName.isEmpty() ? spelled(option.name) : spelled(option.name) + u' ' + option.valueName,
                     option.description()});
    rows.append({QStringLiteral("-h, --help"), tr("This help.")});
    qsizetype width = 0;
    for (const auto &row : rows)
        width = std::max(width, row.first.size());
    QString text = usagePrefix + synopsis(verb) + QStringLiteral("\n\n")
        + verb.description() + QStringLiteral("\n\n");
    for (const auto &[name, description] : rows)
        text += QStringLiteral("  ") + name.leftJustified(width + 2) + description + u'\n';
    return text;
}

void CliCommandLine::prepareMessage() const
{
    if (m_beforeMessage)
        m_beforeMessage();
}

// message is a function so its text is built only after prepareMessage has run; the result is
// always the usage exit code.
int CliCommandLine::usageError(const std::function<QString()> &message, QTextStream &err) const
{
    prepareMessage();
    err << message() << '\n' << usageText();
    return CliExit::usage;
}

std::variant<CliRequest, int> CliCommandLine::parse(const QStringList &arguments, QTextStream &out, QTextStream &err) const
{
    // No words at all: the usage alone on err, without the before-message callback.
    if (arguments.isEmpty()) {
        err << usageText();
        return CliExit::usage;
    }
    // Options before the verb are the program's own; everything from the verb on is the verb's.
    QCommandLineParser parser;
    // From the first positional word on, words starting with a dash stay positional, so
    // "vantorel-cli add --help" reaches parseVerb whole.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help = helpOption();
    const QCommandLineOption version = versionOption();
    parser.addOptions({help, version});
    if (!parser.parse(QStringList{program} + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        return usageError([&] {
            // An unknown option gets its own message, naming the first one; other errors take Qt's
            // wording.
            return unknown.isEmpty() ? program + QStringLiteral(": ") + parser.errorText()
                                     : tr("%1: unknown option \"%2\".").arg(program, shown(spelled(unknown.front())));
        }, err);
    }
    const QStringList positional = parser.positionalArguments();
    // -V with -h gives the help; -V with a command is a usage error.
    if (parser.isSet(version) && !parser.isSet(help)) {
        if (!positional.isEmpty())
            return usageError([] { return tr("%1: --version takes no command.").arg(program); }, err);
        out << versionText();
        return CliExit::done;
    }
    if (parser.isSet(help)) {
        // An unknown command name after -h falls back to the overall help, not an error.
        const CliVerb *asked = positional.isEmpty() ? nullptr : verb(positional.front());
        prepareMessage();
        out << (asked ? helpText(*asked) : helpText());
        return CliExit::done;
    }
    if (positional.isEmpty())
        return usageError([] { return tr("%1: say what to do.").arg(program); }, err);
    const CliVerb *named = verb(positional.front());
    if (!named)
        return usageError([&] { return tr("%1: unknown command \"%2\".").arg(program, shown(positional.front())); }, err);
    auto request = parseVerb(*named, positional.mid(1), out, err);
    // An error code, or any verb with run, goes back to the caller; only a verb without run, as in
    // "vantorel-cli help add", goes on here.
    if (std::holds_alternative<int>(request) || named->run)
        return request;
    // The help verb: the overall help, or one verb's.
    const QStringList &asked = std::get<CliRequest>(request).arguments;
    if (asked.isEmpty()) {
        prepareMessage();
        out << helpText();
        return CliExit::done;
    }
    const CliVerb *about = verb(asked.front());
    // "help" with an unknown command is a usage error, unlike -h, which falls back to the overall
    // help.
    if (!about)
        return usageError([&] { return tr("%1: unknown command \"%2\".").arg(program, shown(asked.front())); }, err);
    prepareMessage();
    out << helpText(*about);
    return CliExit::done;
}

std::variant<CliRequest, int> CliCommandLine::parseVerb(const CliVerb &verb, const QStringList &arguments,
                                                        QTextStream &out, QTextStream &err) const
{
    // "vantorel-cli add: <message>": the verb's messages are whole sentences after it.
    const QString said = program + u' ' + verb.name + QStringLiteral(": ");
    QCommandLineParser parser;
    // Descriptions are left empty; helpText takes them from the verb's table. An empty valueName
    // makes a flag.
    for (const CliOption &option : verb.options)
        parser.addOption(QCommandLineOption(option.name, QString(), option.valueName));
    const QCommandLineOption help = helpOption();
    parser.addOption(help);
    if (!parser.parse(QStringList{program} + arguments)) {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
            return usageError([&] { return said + tr("unknown option \"%1\".").arg(shown(spelled(unknown.front()))); }, err);
        // A value is missing only after the last argument: an option takes whatever follows it.
        const QString last = arguments.back();
        // Example: "add --file" with nothing after it gives "\"--file\" needs a value." when
        // --file takes one.
        for (const CliOption &option : verb.options)
            if (!option.valueName.isEmpty() && last == spelled(option.name))
                return usageError([&] { return said + tr("\"%1\" needs a value.").arg(last); }, err);
        // Any other error: Qt's wording after the verb's prefix.
        return usageError([&] { return said + parser.errorText(); }, err);
    }
    // --help among the verb's words gives its help, whatever else was given, once parsing
    // succeeded.
    if (parser.isSet(help)) {
        prepareMessage();
        out << helpText(verb);
        return CliExit::done;
    }
    CliRequest request;
    request.verb = &verb;
    request.arguments = parser.positionalArguments();
    // Example: arguments NAME and [ID] give 1 required and 2 allowed; no words or three words
    // fail.
    qsizetype required = 0;
    for (const CliArgument &argument : verb.arguments)
        required += argument.optional ? 0 : 1;
    if (request.arguments.size() < required || request.arguments.size() > qsizetype(verb.arguments.size())) {
        // A verb with no arguments names the first stray word; otherwise the first argument's
        // countMessage, looked up as a translation at run time, speaks for the whole count.
        if (verb.arguments.empty())
            return usageError([&] { return said + tr("unexpected \"%1\".").arg(shown(request.arguments.front())); }, err);
        return usageError([&] { return said + tr(verb.arguments.front().countMessage.toUtf8().constData()); }, err);
    }
    // Only options given are inserted, each with all its values in order; a flag maps to an empty
    // list, and its presence is what counts.
    for (const CliOption &option : verb.options)
        if (parser.isSet(option.name))
            request.options.insert(option.name, parser.values(option.name));
    return request;
}

} // namespace vantorel

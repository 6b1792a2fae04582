#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <span>
#include <vector>
#include <variant>

namespace vantorel {

class CliCommands;
struct CliRequest;

// The process's exit codes, each with what it means as the manual's EXIT STATUS says it.
struct CliExit {
    enum Code : int {
        done = 0,
        notFound = 1,
        usage = 2,
        authenticationFailed = 3,
        vaultError = 4,
        outputFailed = 5,
        fileError = 6,
        unavailable = 7,
    };
    struct Meaning {
        Code code;
        const char *text;
    };
    static std::span<const Meaning> meanings();
};

// A text of the help, made when the help is shown: the table of verbs is built before any
// translation is loaded.
using CliText = QString (*)();

// An option of a verb: a flag, or one that takes a value when valueName is given.
struct CliOption {
    QString name; // without the dashes
    QString valueName;
    CliText description = nullptr;
    // Shown without brackets in the usage line; the verb checks it is there.
    bool required = false;
    bool repeatable = false;
};

// A positional argument of a verb, given exactly once unless optional.
struct CliArgument {
    QString name;
    CliText description = nullptr;
    // What the verb says when it gets none or too many, marked for translation in CliCommandLine.
    QString countMessage;
    bool optional = false;
};

// One verb, declared once: parsing, the usage line and its --help all come from here.
struct CliVerb {
    QString name;
    CliText description = nullptr;
    std::vector<CliArgument> arguments;
    std::vector<CliOption> options;
    // Runs the request over an open vault; none for the help verb, answered before any vault opens.
    int (CliCommands::*run)(const CliRequest &request) = nullptr;
};

// A verb with its arguments, parsed and checked against its declaration.
struct CliRequest {
    const CliVerb *verb = nullptr;
    QStringList arguments;
    // Every option given, by name, with its values in order (none for a flag).
    QHash<QString, QStringList> options;

    bool isSet(const QString &option) const { return options.contains(option); }
    // The last value given, as the last of a repeated option wins.
    QString value(const QString &option) const
    {
        const QStringList given = options.value(option);
        return given.isEmpty() ? QString() : given.back();
    }
    QStringList values(const QString &option) const { return options.value(option); }
};

// The command line of vantorel-cli over a table of verbs. Parsing needs no vault, so a wrong
// command line or a request for help ends before the keyring is touched.
// Its messages and help are translated; the synopsis and the option names stay English, as in
// the manual page, for scripts and for typing.
class CliCommandLine {
    Q_DECLARE_TR_FUNCTIONS(CliCommandLine)

public:
    // `beforeMessage` runs before a usage error's message or the help is made (it loads the
    // translation): a command line that is right costs nothing for it.
    explicit CliCommandLine(std::span<const CliVerb> verbs, std::function<void()> beforeMessage = {});

    // The process's arguments after the program name: a request to run, or the exit code once
    // help went to `out` or the usage error to `err`.
    std::variant<CliRequest, int> parse(const QStringList &arguments, QTextStream &out, QTextStream &err) const;

    // The program's name and version, one line.
    static QString versionText();
    // One synopsis line a verb, as a usage error shows it.
    QString usageText() const;
    // The synopsis, then each verb with what it does.
    QString helpText() const;
    // The verb's synopsis, what it does, its arguments and options.
    QString helpText(const CliVerb &verb) const;

private:
    const CliVerb *verb(const QString &name) const;
    QString synopsis(const CliVerb &verb) const;
    std::variant<CliRequest, int> parseVerb(const CliVerb &verb, const QStringList &arguments, QTextStream &out,
                                            QTextStream &err) const;
    // Runs `beforeMessage`, once something is to be said.
    void prepareMessage() const;
    int usageError(const std::function<QString()> &message, QTextStream &err) const;

    std::span<const CliVerb> m_verbs;
    std::function<void()> m_beforeMessage;
};

} // namespace vantorel

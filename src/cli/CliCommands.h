#pragma once

#include "CliCommandLine.h"

#include "vault/LicenseStore.h"

#include "platform/OwnerAuthenticator.h"
#include "platform/Result.h"
#include "services/AuthenticationManager.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <variant>

namespace vantorel {

// The verbs of vantorel-cli over an open vault. Results go to `out`, messages to `err`;
// each verb answers the process's exit code.
class CliCommands {
    Q_DECLARE_TR_FUNCTIONS(CliCommands)

public:
    using enum CliExit::Code;

    // What the verbs reach outside the vault.
    struct Terminal {
        // Asks the owner's authentication, giving the reason; answers how it ended.
        std::function<AuthenticationReply(const QString &reason)> authenticate;
        // Asks for a secret without echo (a passphrase); none when the input ended.
        std::function<std::optional<QString>(const QString &prompt)> askSecret;
        // Whether there is a clipboard to copy to.
        std::function<bool()> hasDisplay;
        // Puts a key on the clipboard, cleared after the delay; false when it could not.
        std::function<bool(const QString &text, double clearAfterSeconds)> copyToClipboard;
        // Standard input to its end, refused past maximumBytes: what `-` names in place of a file.
        std::function<Result<QByteArray>(qint64 maximumBytes)> readInput;
        // Whether standard input is a terminal, where a key left out is asked for.
        std::function<bool()> inputIsTerminal;
    };

    CliCommands(LicenseStore &store, const AppSettings &settings, const Clock &clock, Terminal terminal,
                QTextStream &out, QTextStream &err);

    static QString revealReason() { return tr("Reveal a license key"); }
    static QString copyReason() { return tr("Copy a license key"); }
    static QString exportReason() { return AuthenticationManager::exportReason(); }
    static QString backupReason() { return AuthenticationManager::backupReason(); }

    // Every verb with its arguments, options and help, in the order the usage text lists them.
    static std::span<const CliVerb> verbs();

    // Runs a request that CliCommandLine parsed from verbs().
    int run(const CliRequest &request);

private:
    int list(const CliRequest &request);
    int search(const CliRequest &request);
    int show(const CliRequest &request);
    int copy(const CliRequest &request);
    int add(const CliRequest &request);
    int importFile(const CliRequest &request);
    int exportFile(const CliRequest &request);
    int backup(const CliRequest &request);
    int restore(const CliRequest &request);
    // Asks the owner's authentication; the exit code after saying why it failed, if it did.
    std::optional<int> refuseUnlessOwner(const QString &reason);
    // A change was handed to the store: done, or the vault error it showed.
    int changeOutcome(const QString &doneText);
    // A regular file of at most maximumBytes, whole, or standard input for `-`; none after
    // saying why on the error stream.
    std::optional<QByteArray> readFile(const QString &path, qint64 maximumBytes);
    // Replaces a regular file or makes a new one, readable by the owner alone, or writes
    // standard output for `-`; false after saying why.
    bool writeFile(const QString &path, const QByteArray &data);
    // The key `add` stores: --key's value, standard input for `-`, else asked on a terminal.
    std::optional<QString> keyToAdd(const CliRequest &request);
    int printRecords(const std::vector<int> &positions, bool json);
    // The one record a name or identity names, or an exit code after saying why not.
    std::variant<LicenseItem, int> find(const QString &nameOrId);
    int usageError(const QString &message);

    LicenseStore &m_store;
    const AppSettings &m_settings;
    const Clock &m_clock;
    Terminal m_terminal;
    QTextStream &m_out;
    QTextStream &m_err;
};

} // namespace vantorel

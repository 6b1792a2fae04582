#pragma once

#include "vault/LicenseStore.h"

#include "platform/OwnerAuthenticator.h"

#include <QStringList>
#include <QTextStream>

#include <variant>

namespace vantorel {

// The verbs of vantorel-cli over an open vault. Results go to `out`, messages to `err`;
// each verb answers the process's exit code.
class CliCommands {
public:
    enum Exit { done = 0, notFound = 1, usage = 2, authenticationFailed = 3, vaultError = 4 };

    // Asks the owner's authentication, giving the reason; answers how it ended.
    using Authenticate = std::function<AuthenticationReply(const QString &reason)>;

    CliCommands(LicenseStore &store, Authenticate authenticate, QTextStream &out, QTextStream &err);

    static inline const QString revealReason = QStringLiteral("Reveal a license key");

    // Runs the verb and its arguments (the process's arguments after the program name).
    int run(const QStringList &arguments);

    static QString usageText();

private:
    int list(const QStringList &arguments);
    int search(const QStringList &arguments);
    int show(const QStringList &arguments);
    int printRecords(const std::vector<int> &positions, bool json);
    // The one record a name or identity names, or an exit code after saying why not.
    std::variant<const LicenseItem *, int> find(const QString &nameOrId);
    int usageError(const QString &message);

    LicenseStore &m_store;
    Authenticate m_authenticate;
    QTextStream &m_out;
    QTextStream &m_err;
};

} // namespace vantorel

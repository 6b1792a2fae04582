// vantorel-cli: lists, searches and shows the records of the user's vault from a terminal.

#include "CliCommands.h"
#include "ClipboardHolder.h"
#include "StandardInput.h"
#include "TerminalPrompt.h"

#include "platform/DesktopTranslation.h"
#include "platform/linux/FileVaultLock.h"
#include "platform/linux/JsonDefaultsStore.h"
#include "platform/linux/JsonPreferencesFolder.h"
#include "platform/linux/PamOwnerAuthenticator.h"
#include "platform/linux/SelectingSecretItemStore.h"
#include "platform/linux/SessionBus.h"
#include "platform/linux/SystemClock.h"
#include "services/AppSettings.h"
#include "vault/KeychainCache.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QIODevice>

#include <malloc.h>
#include <sys/prctl.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <optional>

#include <unistd.h>

namespace {

// The owner's password through the application's PAM service, asked on the terminal. PAM
// runs on a worker thread and asks through this thread's event loop.
vantorel::AuthenticationReply authenticateOwner(vantorel::OwnerAuthenticator &authenticator, const QString &reason)
{
    auto context = authenticator.createContext();
    if (const auto availability = context->canEvaluate(); !availability.canEvaluate)
        return {false, availability.error};
    QEventLoop loop;
    vantorel::AuthenticationReply result;
    context->evaluate(reason, [&loop, &result](vantorel::AuthenticationReply reply) {
        QMetaObject::invokeMethod(&loop, [&loop, &result, reply] {
            result = reply;
            loop.quit();
        }, Qt::QueuedConnection);
    });
    loop.exec();
    return result;
}

// Output that did not reach its file or pipe (a full disk, a closed reader) fails the command,
// however well the rest went: a script must not take a cut-off list for the whole.
int withOutputChecked(int code, QTextStream &out, QTextStream &err)
{
    out.flush();
    QString problem;
    if (out.status() != QTextStream::Ok)
        problem = out.device()->errorString();
    else if (std::fflush(stdout) != 0 || std::ferror(stdout) || ::close(STDOUT_FILENO) != 0)
        problem = QString::fromLocal8Bit(std::strerror(errno));
    if (problem.isEmpty())
        return code;
    err << QCoreApplication::translate("CliCommands", "vantorel-cli: the output could not be written: %1").arg(problem) << '\n';
    return code == vantorel::CliCommands::done ? vantorel::CliCommands::outputFailed : code;
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace vantorel;
    // No core dumps and no ptrace attachment, before any secret comes in: the process holds the vault.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    // The vault passes through several buffers of its whole size on its way in (the bus and
    // libsecret's copies, then ours): one command is short, so each reuses the memory the last
    // let go instead of mapping fresh pages and faulting them in.
    ::mallopt(M_MMAP_THRESHOLD, 64 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
    SessionBus::preventAutolaunch();

    // The whole command line is checked before anything else starts: help, the version and a
    // wrong option answer at once and touch no keyring, file or setting.
    std::setlocale(LC_ALL, "");
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QTextStream out(stdout);
    QTextStream err(stderr);
    // The application and the translation only once there is something to say or do; help loads
    // the translation alone, and opens no vault, keyring or setting.
    std::optional<QCoreApplication> application;
    auto startApplication = [&] {
        if (application)
            return;
        QCoreApplication::setApplicationName(QStringLiteral("Vantorel"));
        QCoreApplication::setOrganizationDomain(QStringLiteral("vantorel.app"));
        application.emplace(argc, argv);
        installDesktopTranslation();
    };
    const auto parsed = CliCommandLine(CliCommands::verbs(), startApplication).parse(arguments, out, err);
    if (const int *code = std::get_if<int>(&parsed))
        return withOutputChecked(*code, out, err);
    startApplication();

    JsonPreferencesFolder preferences(JsonPreferencesFolder::defaultFolderPath());
    JsonDefaultsStore defaults(preferences.folderPath() + QLatin1Char('/') + JsonPreferencesFolder::standardDomain
                               + preferences.domainFileSuffix());
    AppSettings settings(defaults);
    SelectingSecretItemStore secrets;
    KeychainCache keychainCache;
    SystemClock clock;
    // Shared with the app and other command lines, so that no write replaces another's.
    FileVaultLock lock;
    LicenseStore::Environment environment{secrets, keychainCache, defaults, preferences, clock,
                                          IconStorage::defaultApplicationDataPath(), false, nullptr, &lock};
    // One command, run at once: a search or sort makes only the texts and keys it needs.
    environment.prepareSearchAfterLoad = false;
    // What is printed is what is stored, so that the ID of any record shown finds it next time.
    environment.sampleWhenNothingStored = false;
    LicenseStore store(settings, environment);
    if (const auto message = store.errorMessage()) {
        err << "vantorel-cli: " << *message << '\n';
        return CliCommands::vaultError;
    }
    TerminalPrompt prompt;
    PamOwnerAuthenticator authenticator(prompt);
    CliCommands::Terminal terminal{
        [&authenticator](const QString &reason) { return authenticateOwner(authenticator, reason); },
        [](const QString &prompt) { return askOnTerminal(prompt); },
        [] { return ClipboardHolder::hasDisplay(); },
        [&err](const QString &text, double seconds) {
            const QString holder = ClipboardHolder::program();
            if (const auto problem = ClipboardHolder::problem(holder)) {
                err << "vantorel-cli: " << *problem << '\n';
                return false;
            }
            return ClipboardHolder::start(holder, text, seconds);
        },
        [](qint64 maximumBytes) { return readStandardInput(maximumBytes); },
        [] { return ::isatty(STDIN_FILENO) == 1; },
    };
    const int code = CliCommands(store, settings, clock, std::move(terminal), out, err).run(std::get<CliRequest>(parsed));
    return withOutputChecked(code, out, err);
}

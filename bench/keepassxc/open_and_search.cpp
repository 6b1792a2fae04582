// open_and_search FOLDER QUERY: opens the vault that comparison_fixture stored under
// FOLDER as the application does at start, searches it once and prints the number of
// matching records. Timed as a whole process by compare, start-up included.

#include "platform/linux/FileSecretItemStore.h"
#include "platform/linux/HugePageMalloc.h"
#include "platform/linux/JsonDefaultsStore.h"
#include "platform/linux/JsonPreferencesFolder.h"
#include "platform/linux/SystemClock.h"
#include "services/AppSettings.h"
#include "vault/LicenseStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace vantorel;

int main(int argc, char **argv)
{
    // Memory as the application has it.
    HugePageMalloc::restartWithHugePages(argv);
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: open_and_search FOLDER QUERY\n", stderr);
        return 2;
    }
    const QDir folder(arguments[1]);
    const QString machineIdPath = folder.filePath(QStringLiteral("machine-id"));
    // The store makes an installation key where none is; a missing fixture must fail, not open empty.
    if (!QFile::exists(machineIdPath) || !QDir(folder.filePath(QStringLiteral("secure-store"))).exists()) {
        std::fprintf(stderr, "no vault under %s\n", qPrintable(folder.path()));
        return 1;
    }

    FileSecretItemStore secrets(folder.filePath(QStringLiteral("secure-store")), machineIdPath);
    JsonDefaultsStore defaults(folder.filePath(QStringLiteral("config/app.vantorel.json")));
    JsonPreferencesFolder preferences(folder.filePath(QStringLiteral("config")));
    SystemClock clock;
    AppSettings settings(defaults);
    // Read at once, search prepared with it: nothing to keep responsive meanwhile.
    LicenseStore store(settings, LicenseStore::Environment{secrets, defaults, preferences, clock,
                                                           folder.filePath(QStringLiteral("data"))});
    if (const auto message = store.errorMessage()) {
        std::fprintf(stderr, "%s\n", qPrintable(*message));
        return 1;
    }
    if (store.itemCount() == 0) {
        std::fputs("the vault is empty\n", stderr);
        return 1;
    }

    store.setSearchText(arguments[2]);
    std::printf("%zu\n", store.filteredPositions().size());
    return 0;
}

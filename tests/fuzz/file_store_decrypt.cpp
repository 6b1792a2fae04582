// An item file of the embedded file store as found on disk (damaged, truncated or forged):
// parsed and decrypted under a fixed installation key and machine id.
#include "platform/linux/FileSecretItemStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace vantorel;

namespace {

const QString service = QStringLiteral("app.vantorel.mac.vault");
const QString account = QStringLiteral("vantorel-secure-store-v1");

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

struct Setup {
    QTemporaryDir root;
    QString folder = root.filePath(QStringLiteral("secure-store"));
    QString machineId = root.filePath(QStringLiteral("machine-id"));
    FileSecretItemStore store{folder, machineId};

    Setup()
    {
        // Fixed, so that the seed corpus's sealed items open.
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(QDir(folder).filePath(QStringLiteral("installation.key")), QByteArray(32, '\x5a'));
        writeFile(machineId, "0123456789abcdef0123456789abcdef\n");
        // VANTOREL_FUZZ_WRITE_SEED=<file>: writes a sealed item there for the seed corpus.
        if (const char *seed = std::getenv("VANTOREL_FUZZ_WRITE_SEED")) {
            if (store.add(service, account, R"({"license-items":"[]"})") != SecretStatus::success)
                std::abort();
            QFile::remove(QString::fromLocal8Bit(seed));
            QFile::copy(store.itemPath(service, account), QString::fromLocal8Bit(seed));
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Setup setup;
    writeFile(setup.store.itemPath(service, account), QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    (void)setup.store.find(service, account);
    (void)setup.store.findAll(service);
    return 0;
}

// A preferences file as found on disk, read the way the application reads it at start.
#include "platform/linux/JsonDefaultsStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("app.vantorel.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    JsonDefaultsStore store(path);
    for (const char *key : {"sortOrder", "autoLockMinutes", "license-items-v1", "launchAtLogin", ""})
        (void)store.value(QString::fromLatin1(key));
    return 0;
}

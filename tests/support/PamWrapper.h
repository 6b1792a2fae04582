#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <pwd.h>
#include <unistd.h>

namespace vantorel::fakes {

// The user who owns this process.
inline QString processOwnerName()
{
    const passwd *entry = getpwuid(geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// pam_wrapper's library (/usr/lib/<multiarch>/libpam_wrapper.so on Debian), or "".
// Its modules, pam_matrix among them, sit beside it in pam_wrapper/.
inline QString pamWrapperLibrary()
{
    QStringList candidates;
    const QDir lib(QStringLiteral("/usr/lib"));
    for (const QString &folder : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        candidates << lib.filePath(folder + QStringLiteral("/libpam_wrapper.so"));
    candidates << QStringLiteral("/usr/lib64/libpam_wrapper.so") << QStringLiteral("/usr/lib/libpam_wrapper.so");
    for (const QString &candidate : candidates)
        if (QFile::exists(candidate))
            return candidate;
    return {};
}

inline QString pamWrapperModule(const QString &module)
{
    return QFileInfo(pamWrapperLibrary()).absolutePath() + QStringLiteral("/pam_wrapper/") + module;
}

} // namespace vantorel::fakes

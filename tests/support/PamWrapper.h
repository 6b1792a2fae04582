#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <pwd.h>
#include <unistd.h>

namespace vantorel::fakes {

// tests/support/pam-wrapper, the one place that knows pam_wrapper's files and how a test
// service reads; scripts/screenshots runs it as well. VANTOREL_SOURCE_DIR is the source tree
// (integration tests define it).
inline QString pamWrapperScript()
{
    return QStringLiteral(VANTOREL_SOURCE_DIR "/tests/support/pam-wrapper");
}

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
    static const QString library = [] {
        QProcess script;
        script.start(pamWrapperScript(), {QStringLiteral("library")});
        if (!script.waitForFinished(10000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
            return QString();
        return QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed();
    }();
    return library;
}

inline QString pamWrapperModule(const QString &module)
{
    return QFileInfo(pamWrapperLibrary()).absolutePath() + QStringLiteral("/pam_wrapper/") + module;
}

// Writes the service into the folder: pam_matrix accepts the user with the password, for
// this service only. The password goes through a pipe, never a command line.
inline bool writePamMatrixService(const QString &folder, const QString &service, const QString &user,
                                  const QString &password)
{
    QProcess script;
    script.start(pamWrapperScript(), {QStringLiteral("service"), folder, service, user});
    if (!script.waitForStarted(10000))
        return false;
    script.write(password.toUtf8() + '\n');
    script.closeWriteChannel();
    return script.waitForFinished(10000) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

// The line of the service's password file that writePamMatrixService writes for the user.
// pam_matrix reads the file through stdio and frees the buffer unwiped: a scan for the password
// finds it there, as part of this line, which is the test's password database and no copy of
// a typed password.
inline QByteArray pamMatrixLine(const QString &service, const QString &user, const QString &password)
{
    return user.toUtf8() + ':' + password.toUtf8() + ':' + service.toUtf8() + '\n';
}

// What runs a program under pam_wrapper with the services of the folder.
inline void addPamWrapperEnvironment(QProcessEnvironment &environment, const QString &folder)
{
    environment.insert(QStringLiteral("LD_PRELOAD"), pamWrapperLibrary());
    environment.insert(QStringLiteral("PAM_WRAPPER"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PAM_WRAPPER_SERVICE_DIR"), folder);
}

} // namespace vantorel::fakes

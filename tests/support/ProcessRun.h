#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace vantorel::fakes {

// What a command printed (standard output and error together) and how it ended.
struct ProcessResult {
    int exitCode = -1;
    QString output;
};

// Runs a command to its end, or kills it after the timeout (exit code -1).
inline ProcessResult run(const QString &program, const QStringList &arguments,
                         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                         int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("%1 did not finish").arg(program)};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

} // namespace vantorel::fakes

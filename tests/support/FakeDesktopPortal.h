#pragma once

#include "support/EventLoopWait.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>

namespace vantorel::fakes {

// tests/support/fake-desktop-portal on the session bus of the test session, for as long as
// this object lives: file choosers that answer with one file, and a colour scheme to switch.
// VANTOREL_SOURCE_DIR is the source folder (integration tests define it).
class FakeDesktopPortal {
public:
    static inline const QString serviceName = QStringLiteral("org.freedesktop.portal.Desktop");

    ~FakeDesktopPortal() { stop(); }

    // Starts the portal; true once it owns its name. An empty `chosen` cancels every chooser.
    bool start(const QString &chosen, uint colorScheme = 0)
    {
        QStringList arguments{QStringLiteral("--color-scheme"), QString::number(colorScheme)};
        if (!chosen.isEmpty())
            arguments << QStringLiteral("--choose") << chosen;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(VANTOREL_SOURCE_DIR "/tests/support/fake-desktop-portal"), arguments);
        return m_process.waitForStarted(10000) && waitUntil([] {
                   return QDBusConnection::sessionBus().interface()->isServiceRegistered(serviceName).value();
               });
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The FileChooser calls so far, each with its title and options ("method", "title",
    // "current_name", "current_folder", "parent_window").
    QList<QJsonObject> calls()
    {
        while (m_process.canReadLine()) {
            const QJsonObject line = QJsonDocument::fromJson(m_process.readLine()).object();
            if (line.contains(QStringLiteral("method")))
                m_calls.append(line);
        }
        return m_calls;
    }

    // Waits for the next call (the event loop runs meanwhile).
    bool waitForCall(std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        const qsizetype before = calls().size();
        return waitUntil(
            [&] {
                m_process.waitForReadyRead(10);
                return calls().size() > before;
            },
            timeout);
    }

    // The desktop switches its colour scheme: 0 no preference, 1 dark, 2 light.
    bool setColorScheme(uint scheme)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(serviceName, QStringLiteral("/org/freedesktop/portal/desktop"),
                                                           QStringLiteral("app.vantorel.FakePortal"),
                                                           QStringLiteral("SetColorScheme"));
        call << scheme;
        return QDBusConnection::sessionBus().call(call, QDBus::Block, 10000).type() == QDBusMessage::ReplyMessage;
    }

private:
    QProcess m_process;
    QList<QJsonObject> m_calls;
};

} // namespace vantorel::fakes

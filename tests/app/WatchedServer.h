#pragma once

#include <QHostAddress>
#include <QTcpServer>

namespace vantorel::fakes {

// A web server on 127.0.0.1 that answers nothing and only notes whether anyone connected:
// whatever the app fetches from an address in a record reaches it.
class WatchedServer {
public:
    WatchedServer() { m_server.listen(QHostAddress::LocalHost, 0); }

    bool isListening() const { return m_server.isListening(); }

    QString url(const QString &file) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(file);
    }

    // Asks the kernel too, so a connection not yet seen by the event loop counts.
    bool wasReached()
    {
        m_server.waitForNewConnection(0);
        return m_server.hasPendingConnections();
    }

private:
    QTcpServer m_server;
};

} // namespace vantorel::fakes

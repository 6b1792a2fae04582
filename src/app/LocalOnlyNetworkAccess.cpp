/*
 * Gives the QML engine network managers that pass only local addresses on to Qt's own request
 * handling. Every other request is answered with a reply that has already failed.
 */
#include "LocalOnlyNetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace vantorel {

namespace {

// A reply that has already failed; it reports so once the caller has connected to it.
class RefusedReply final : public QNetworkReply {
public:
    RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request, QObject *parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        // The reply is opened and finished at once, so callers see a completed transfer with no
        // data; readData always returns -1.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setError(ContentAccessDenied,
                 QCoreApplication::translate("LocalOnlyNetworkAccess", "%1 is not on this computer, and Vantorel loads nothing from the network.")
                     .arg(request.url().toDisplayString()));
        setFinished(true);
        // Queued so the signals arrive after createRequest has returned and the caller has
        // connected to them.
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit errorOccurred(error());
                emit finished();
            },
            Qt::QueuedConnection);
    }

    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

class LocalOnlyNetworkAccessManager final : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *body) override
    {
        if (LocalOnlyNetworkAccessFactory::isLocal(request.url()))
            return QNetworkAccessManager::createRequest(operation, request, body);
        // The refused reply is parented to this manager, which owns it.
        return new RefusedReply(operation, request, this);
    }
};

} // namespace

bool LocalOnlyNetworkAccessFactory::isLocal(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return url.host().isEmpty() || url.host() == QLatin1String("localhost");
    return scheme == QLatin1String("qrc") || scheme == QLatin1String("data");
}

QNetworkAccessManager *LocalOnlyNetworkAccessFactory::create(QObject *parent)
{
    // Makes a new manager on each call, owned by the parent the engine passes in.
    return new LocalOnlyNetworkAccessManager(parent);
}

} // namespace vantorel

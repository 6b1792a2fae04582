#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QUrl>

namespace vantorel {

// The QML engine's only way out. Views show text from records that came from files and
// other processes; an address in one (an <img> in rich text, an image source) must never
// make the app ask a server for anything, so every request that would leave this computer
// fails at once with ContentAccessDenied. Stateless: one instance serves every engine and
// the loader threads that call create().
class LocalOnlyNetworkAccessFactory final : public QQmlNetworkAccessManagerFactory {
public:
    // file:, qrc: and data: addresses; image providers (image:) never reach a network manager.
    static bool isLocal(const QUrl &url);

    QNetworkAccessManager *create(QObject *parent) override;
};

} // namespace vantorel

#include "SecretServiceChanges.h"

#include <QDBusConnection>

namespace vantorel {

SecretServiceChanges::SecretServiceChanges(QObject *parent) : QObject(parent)
{
    // Empty service and path: every collection of whichever process serves the secrets. A
    // stored secret that replaces another comes as a new item from some services.
    for (const QString &signal : {QStringLiteral("ItemChanged"), QStringLiteral("ItemCreated"), QStringLiteral("ItemDeleted")})
        QDBusConnection::sessionBus().connect(QString(), QString(), QStringLiteral("org.freedesktop.Secret.Collection"),
                                              signal, this, SLOT(onItemChanged()));
}

void SecretServiceChanges::onItemChanged()
{
    emit itemChanged();
}

} // namespace vantorel

#include "SingleInstance.h"

#include "platform/linux/SessionBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace vantorel {

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

bool SingleInstance::claim()
{
    QDBusConnection bus = SessionBus::connection();
    if (!bus.isConnected())
        return true;
    if (!bus.registerService(serviceName))
        return false;
    bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots);
    return true;
}

bool SingleInstance::activateRunningInstance()
{
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, objectPath, serviceName, QStringLiteral("Activate"));
    return SessionBus::connection().call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

void SingleInstance::Activate()
{
    emit activationRequested();
}

} // namespace vantorel

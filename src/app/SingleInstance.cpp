#include "SingleInstance.h"

#include "platform/linux/SessionBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace vantorel {

namespace {

// An owner leaving frees the name, and another launch may win it first: a few rounds.
constexpr int claimAttempts = 3;

} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::Claim SingleInstance::claim()
{
    QDBusConnection bus = SessionBus::connection();
    if (!bus.isConnected())
        return Claim::Owned;
    for (int attempt = 0; attempt < claimAttempts; ++attempt) {
        // The object is there before the name, so a launch that finds the name gets an answer.
        bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots);
        if (bus.registerService(serviceName))
            return Claim::Owned;
        bus.unregisterObject(objectPath);

        const QDBusMessage call =
            QDBusMessage::createMethodCall(serviceName, objectPath, serviceName, QStringLiteral("Activate"));
        if (bus.call(call, QDBus::Block, answerTimeoutSeconds * 1000).type() == QDBusMessage::ReplyMessage)
            return Claim::HandedOver;
        if (bus.interface()->isServiceRegistered(serviceName))
            return Claim::NotAnswering;
    }
    return Claim::NotAnswering;
}

void SingleInstance::Activate()
{
    emit activationRequested();
}

} // namespace vantorel

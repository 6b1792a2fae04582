#pragma once

#include "platform/SecretItemStore.h"

#include <chrono>
#include <functional>
#include <mutex>

struct _GDBusConnection;
struct _SecretService;

namespace vantorel {

// Secret items in the Secret Service (GNOME Keyring, KWallet, KeePassXC) through libsecret.
//
// Items carry two string attributes, "service" and "account", under a schema that does not
// match on its name, so items made by `secret-tool store ... service S account A` are found
// and ours answer `secret-tool lookup service S account A`. New items go to the default
// collection. A locked item or collection is unlocked through the keyring's own prompt.
// Every call blocks the calling thread until the service answers, the user answers a
// prompt, or D-Bus gives up on a service that stopped answering.
//
// Statuses: success; itemNotFound; noService (no session bus, no Secret Service, or it
// died or stopped answering); locked (still locked after the prompt); userCanceled (the
// unlock prompt was dismissed); accessDenied; internalError for anything else, including
// add of an item that exists.
//
// findAll lists the items of the service in the order the service returns them; an item
// without an account attribute is not listed, one whose secret cannot be read has no data.
// update rewrites every item of that service and account.
class LibsecretItemStore final : public SecretItemStore {
public:
    LibsecretItemStore();
    ~LibsecretItemStore() override;
    LibsecretItemStore(const LibsecretItemStore &) = delete;
    LibsecretItemStore &operator=(const LibsecretItemStore &) = delete;

    SecretLookup find(const QString &service, const QString &account) override;
    SecretListing findAll(const QString &service) override;
    std::int32_t update(const QString &service, const QString &account, const QByteArray &data) override;
    std::int32_t add(const QString &service, const QString &account, const QByteArray &data) override;

    // Whether a Secret Service is on the session bus: one that holds its name, answering or
    // busy, or one the bus starts on demand and that answers within `timeout`. Never starts
    // a session bus.
    static bool isServiceAvailable(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // The same, asked on the connection to the bus that this store then opens the service on:
    // one connection and one greeting of the bus, not two.
    bool answers(std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // The label of the items add creates.
    static QString itemLabel();

private:
    // The frame of every call: under the lock, on the opened service, which is let go after
    // a failure that means it went.
    std::int32_t withService(const std::function<std::int32_t(_SecretService *)> &step);
    std::int32_t openService(_SecretService *&service);
    void closeService();

    std::mutex m_mutex;
    _SecretService *m_service = nullptr;
    // The connection answers() asked on, held until the service opens: GLib shares a bus
    // connection only while someone holds it.
    _GDBusConnection *m_bus = nullptr;
};

} // namespace vantorel

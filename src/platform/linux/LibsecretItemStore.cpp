/*
 * Stores secrets in the Secret Service through libsecret, matching items by "service" and
 * "account" string attributes. Each public call runs under one mutex inside withService. It opens
 * a single session lazily, reuses it, and drops it after noService or internalError. find works on
 * item paths and fetches one secret directly. findAll and update search for item proxies, unlock
 * locked ones through SecretServiceUnlock and search again. add refuses an existing item, then
 * stores into the default collection. answers and isServiceAvailable only probe the bus.
 */
#include "LibsecretItemStore.h"

#include "SecretServiceStatus.h"
#include "SecretServiceUnlock.h"
#include "SessionBus.h"

#include "platform/LargeBuffer.h"
#include "platform/LogCategories.h"

#include <QtGlobal>

// GLib names a struct member after Qt's `signals` keyword.
#pragma push_macro("signals")
#undef signals
// The calls by item path, which libsecret ships apart from its stable ones.
#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "GLibOwned.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace vantorel {

namespace {

constexpr char busName[] = "org.freedesktop.secrets";
constexpr char servicePath[] = "/org/freedesktop/secrets";
constexpr char serviceInterface[] = "org.freedesktop.Secret.Service";
constexpr char propertiesInterface[] = "org.freedesktop.DBus.Properties";
constexpr char serviceAttribute[] = "service";
constexpr char accountAttribute[] = "account";
// Every stored secret is labeled text/plain, whatever its bytes are.
constexpr char contentType[] = "text/plain";

using glib::HashTable;
using glib::Object;
using glib::Variant;

struct SecretValueUnref {
    void operator()(SecretValue *value) const { secret_value_unref(value); }
};
using Value = std::unique_ptr<SecretValue, SecretValueUnref>;

using Items = std::vector<Object<::SecretItem>>;

// Built once on first use. The attribute entries left unset stay zeroed, and that ends libsecret's
// attribute list after the two named ones.
const SecretSchema &schema()
{
    static const SecretSchema schema = [] {
        SecretSchema made{};
        made.name = "app.vantorel.SecretItem";
        // Items made by other tools under another schema name are ours too.
        made.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
        made.attributes[0].name = serviceAttribute;
        made.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        made.attributes[1].name = accountAttribute;
        made.attributes[1].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return made;
    }();
    return schema;
}

// No bus is no Secret Service; GLib would otherwise start a bus of its own.
GDBusConnection *sessionBus()
{
    if (!SessionBus::isConfigured())
        return nullptr;
    GError *error = nullptr;
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        g_error_free(error);
        return nullptr;
    }
    // GLib's shared connection ends the process when the bus goes; a lost keyring must not.
    g_dbus_connection_set_exit_on_close(bus, FALSE);
    return bus;
}

// A null account leaves the account attribute out, so the query matches every item of the service.
// The table owns copies of its keys and values and frees them with g_free.
HashTable attributes(const QString &service, const QString *account)
{
    HashTable table(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    g_hash_table_insert(table.get(), g_strdup(serviceAttribute), g_strdup(service.toUtf8().constData()));
    if (account)
        g_hash_table_insert(table.get(), g_strdup(accountAttribute), g_strdup(account->toUtf8().constData()));
    return table;
}

Value secretValue(const QByteArray &data)
{
    return Value(secret_value_new(data.constData(), data.size(), contentType));
}

// Each item reference in the list moves into an owning pointer, and only the list cells are freed.
// On error the whole list is freed with its items. No match gives itemNotFound.
std::int32_t search(SecretService *service, GHashTable *query, Items &items)
{
    items.clear();
    GError *error = nullptr;
    GList *found = secret_service_search_sync(service, &schema(), query, SECRET_SEARCH_ALL, nullptr, &error);
    if (error) {
        g_list_free_full(found, g_object_unref);
        return takeSecretServiceStatus(error);
    }
    for (GList *entry = found; entry; entry = entry->next)
        items.emplace_back(static_cast<::SecretItem *>(entry->data));
    g_list_free(found);
    return items.empty() ? SecretStatus::itemNotFound : SecretStatus::success;
}

// The service returns unlocked and locked paths separately, and they are kept apart so find can
// decide whether an unlock is needed.
struct ItemPaths {
    std::vector<std::string> unlocked;
    std::vector<std::string> locked;
};

std::vector<std::string> takePaths(gchar **paths)
{
    std::vector<std::string> taken;
    // A null array gives an empty vector, and g_strfreev frees the array in every case.
    for (gchar **path = paths; path && *path; ++path)
        taken.emplace_back(*path);
    g_strfreev(paths);
    return taken;
}

// The paths of the matching items, unlocked and locked apart, in the order the service gives them.
std::int32_t searchPaths(SecretService *service, GHashTable *query, ItemPaths &paths)
{
    gchar **unlocked = nullptr;
    gchar **locked = nullptr;
    GError *error = nullptr;
    const bool searched =
        secret_service_search_for_dbus_paths_sync(service, &schema(), query, nullptr, &unlocked, &locked, &error);
    // Both arrays are taken before the error check, so neither leaks when the search fails.
    paths.unlocked = takePaths(unlocked);
    paths.locked = takePaths(locked);
    if (!searched || error)
        return takeSecretServiceStatus(error);
    return paths.unlocked.empty() && paths.locked.empty() ? SecretStatus::itemNotFound : SecretStatus::success;
}

bool isLocked(const Object<::SecretItem> &item)
{
    return secret_item_get_locked(item.get());
}

// Finds the items and unlocks the locked ones.
std::int32_t searchUnlocking(SecretService *service, GHashTable *query, Items &items)
{
    if (const std::int32_t status = search(service, query, items); status != SecretStatus::success)
        return status;
    std::vector<std::string> locked;
    for (const auto &item : items)
        if (isLocked(item))
            locked.emplace_back(g_dbus_proxy_get_object_path(G_DBUS_PROXY(item.get())));
    if (locked.empty())
        return SecretStatus::success;
    if (const std::int32_t status = SecretServiceUnlock::unlockObjects(service, locked); status != SecretStatus::success)
        return status;
    // The search is repeated after unlocking so the proxies report their new lock state. Callers
    // catch an item that is still locked with isLocked.
    return search(service, query, items);
}

} // namespace

LibsecretItemStore::LibsecretItemStore() = default;

LibsecretItemStore::~LibsecretItemStore()
{
    closeService();
    g_clear_object(&m_bus);
}

// This label is shown for items that add creates. Lookups go by attributes and never by this
// label.
QString LibsecretItemStore::itemLabel()
{
    return QStringLiteral("Vantorel vault");
}

namespace {

bool serviceOnBus(GDBusConnection *bus, std::chrono::milliseconds timeout)
{
    // GLib takes the timeout as an int, so the value is clamped to between 1 and G_MAXINT
    // milliseconds. A zero timeout becomes one millisecond.
    const int milliseconds = int(std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 1, G_MAXINT));
    GError *error = nullptr;
    // A service that holds its name is there, however long it takes to answer (busy with
    // another client's large write): it holds the vault, so it is waited for, never passed over.
    const Variant owned(g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                    "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", busName),
                                                    G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, milliseconds,
                                                    nullptr, &error));
    // A failed NameHasOwner call is not final: hasOwner stays FALSE and the direct call below
    // decides.
    if (error)
        g_clear_error(&error);
    gboolean hasOwner = FALSE;
    if (owned)
        g_variant_get(owned.get(), "(b)", &hasOwner);
    if (hasOwner)
        return true;
    // Else one the bus starts on demand answers the first call.
    const Variant reply(g_dbus_connection_call_sync(bus, busName, servicePath, propertiesInterface, "Get",
                                                    g_variant_new("(ss)", serviceInterface, "Collections"),
                                                    G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NONE, milliseconds,
                                                    nullptr, &error));
    if (error)
        g_error_free(error);
    return reply != nullptr;
}

} // namespace

// Uses a fresh connection that is released on return, unlike answers, which keeps its connection
// in m_bus until a service is opened.
bool LibsecretItemStore::isServiceAvailable(std::chrono::milliseconds timeout)
{
    const Object<GDBusConnection> bus(sessionBus());
    return bus && serviceOnBus(bus.get(), timeout);
}

bool LibsecretItemStore::answers(std::chrono::milliseconds timeout)
{
    const std::lock_guard guard(m_mutex);
    if (!m_bus)
        m_bus = sessionBus();
    return m_bus && serviceOnBus(m_bus, timeout);
}

// m_service is opened once and kept until closeService. A missing bus or a failed open reports
// noService, except accessDenied, which passes through so a refusal can be told from an absent
// service.
std::int32_t LibsecretItemStore::openService(_SecretService *&service)
{
    if (!m_service) {
        // Only checks that a session bus is configured and reachable. The reference is dropped at
        // the end of the block.
        const Object<GDBusConnection> bus(sessionBus());
        if (!bus)
            return SecretStatus::noService;
        GError *error = nullptr;
        m_service = secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
        // The service holds the connection it opened on from now on.
        g_clear_object(&m_bus);
        if (!m_service) {
            const std::int32_t status = takeSecretServiceStatus(error);
            return status == SecretStatus::accessDenied ? status : SecretStatus::noService;
        }
    }
    service = m_service;
    return SecretStatus::success;
}

// Drops the session reference and clears the pointer. A second call does nothing, and the next
// openService opens a new session.
void LibsecretItemStore::closeService()
{
    if (m_service)
        g_object_unref(m_service);
    m_service = nullptr;
}

// The step runs with the mutex held, so steps never overlap. A step must not call this store's
// public methods, because the mutex is not recursive.
std::int32_t LibsecretItemStore::withService(const std::function<std::int32_t(_SecretService *)> &step)
{
    const std::lock_guard guard(m_mutex);
    SecretService *service = nullptr;
    std::int32_t status = openService(service);
    if (status == SecretStatus::success)
        status = step(service);
    if (status != SecretStatus::success && status != SecretStatus::itemNotFound)
        qCDebug(logKeyring) << "the keyring answered status" << status;
    // The service may have restarted, and our session with it is gone: open a new one next time.
    if (status == SecretStatus::noService || status == SecretStatus::internalError)
        closeService();
    return status;
}

SecretLookup LibsecretItemStore::find(const QString &service, const QString &account)
{
    SecretLookup lookup{SecretStatus::internalError, {}};
    lookup.status = withService([&](SecretService *secretService) {
        // By the items' paths, as no item object (a proxy, three calls more) is needed for one secret.
        const HashTable query = attributes(service, &account);
        ItemPaths paths;
        if (const std::int32_t status = searchPaths(secretService, query.get(), paths); status != SecretStatus::success)
            return status;
        // Unlocking is tried only when no match is already unlocked. An unlocked match is read
        // even if locked duplicates exist.
        if (paths.unlocked.empty() && !paths.locked.empty()) {
            if (const std::int32_t status = SecretServiceUnlock::unlockObjects(secretService, paths.locked);
                status != SecretStatus::success)
                return status;
            if (const std::int32_t status = searchPaths(secretService, query.get(), paths); status != SecretStatus::success)
                return status;
        }
        // A match that is still locked after unlocking reports locked, not itemNotFound.
        if (paths.unlocked.empty())
            return paths.locked.empty() ? SecretStatus::itemNotFound : SecretStatus::locked;
        GError *error = nullptr;
        // Only the first unlocked path is read. For duplicate items, the service's order decides
        // which secret is returned.
        const Value value(
            secret_service_get_secret_for_dbus_path_sync(secretService, paths.unlocked.front().c_str(), nullptr, &error));
        if (error)
            return takeSecretServiceStatus(error);
        if (!value)
            return SecretStatus::internalError;
        gsize length = 0;
        const gchar *bytes = secret_value_get(value.get(), &length);
        lookup.data = largeBuffer(qsizetype(length));
        std::memcpy(lookup.data.data(), bytes, length);
        return SecretStatus::success;
    });
    return lookup;
}

SecretListing LibsecretItemStore::findAll(const QString &service)
{
    SecretListing listing{SecretStatus::internalError, {}};
    listing.status = withService([&](SecretService *secretService) {
        const HashTable query = attributes(service, nullptr);
        Items items;
        if (const std::int32_t status = searchUnlocking(secretService, query.get(), items);
            status != SecretStatus::success)
            return status;
        // A caller must not mistake a still locked item for one without a secret.
        if (std::any_of(items.begin(), items.end(), isLocked))
            return SecretStatus::locked;

        // The list is built back to front with prepend, so it ends up in the items' order. It
        // borrows the items' references and frees only its own cells.
        GList *loading = nullptr;
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            loading = g_list_prepend(loading, it->get());
        GError *error = nullptr;
        const bool loaded = secret_item_load_secrets_sync(loading, nullptr, &error);
        g_list_free(loading);
        if (!loaded)
            return takeSecretServiceStatus(error);

        // Items without an account attribute are skipped. An item whose secret did not load is
        // listed without data. If nothing is listed, the result is itemNotFound.
        for (const auto &item : items) {
            const HashTable itemAttributes(secret_item_get_attributes(item.get()));
            const auto *account =
                static_cast<const char *>(g_hash_table_lookup(itemAttributes.get(), accountAttribute));
            if (!account)
                continue;
            vantorel::SecretItem listed{QString::fromUtf8(account), std::nullopt};
            if (const Value value(secret_item_get_secret(item.get())); value) {
                gsize length = 0;
                const gchar *bytes = secret_value_get(value.get(), &length);
                listed.data = QByteArray(bytes, qsizetype(length));
            }
            listing.items.push_back(std::move(listed));
        }
        return listing.items.empty() ? SecretStatus::itemNotFound : SecretStatus::success;
    });
    // On any failure the items are dropped, so a caller gets either the full listing or none.
    if (listing.status != SecretStatus::success)
        listing.items.clear();
    return listing;
}

std::int32_t LibsecretItemStore::update(const QString &service, const QString &account, const QByteArray &data)
{
    return withService([&](SecretService *secretService) {
        const HashTable query = attributes(service, &account);
        Items items;
        if (const std::int32_t status = searchUnlocking(secretService, query.get(), items);
            status != SecretStatus::success)
            return status;
        if (std::any_of(items.begin(), items.end(), isLocked))
            return SecretStatus::locked;
        const Value value = secretValue(data);
        // Every matching item is written, so duplicates all get the same secret. A failure stops
        // the loop, and earlier items may already have been changed.
        for (const auto &item : items) {
            GError *error = nullptr;
            if (!secret_item_set_secret_sync(item.get(), value.get(), nullptr, &error))
                return takeSecretServiceStatus(error);
        }
        return SecretStatus::success;
    });
}

std::int32_t LibsecretItemStore::add(const QString &service, const QString &account, const QByteArray &data)
{
    return withService([&](SecretService *secretService) {
        const HashTable query = attributes(service, &account);
        Items existing;
        // Any status other than itemNotFound ends add. A found item becomes internalError, and
        // service errors pass through unchanged.
        if (const std::int32_t status = search(secretService, query.get(), existing);
            status != SecretStatus::itemNotFound)
            return status == SecretStatus::success ? SecretStatus::internalError : status; // a duplicate item
        // secret_service_store_sync writes into the collection aliased as default, so that
        // collection is unlocked first.
        if (const std::int32_t status = SecretServiceUnlock::unlockDefaultCollection(secretService); status != SecretStatus::success)
            return status;
        const Value value = secretValue(data);
        GError *error = nullptr;
        if (secret_service_store_sync(secretService, &schema(), query.get(), SECRET_COLLECTION_DEFAULT,
                                      itemLabel().toUtf8().constData(), value.get(), nullptr, &error))
            return SecretStatus::success;
        // No error: the user dismissed the prompt that makes a default collection.
        return error ? takeSecretServiceStatus(error) : SecretStatus::userCanceled;
    });
}

} // namespace vantorel

/*
 * Unlocks the Secret Service's default collection with plain D-Bus calls. It reads the default
 * alias and the collection's Locked property, calls Unlock, and when the service answers with a
 * prompt path, runs that prompt on a private main context until the user answers or the service
 * leaves. The collection is read again afterwards, so success means it was seen unlocked. Each
 * failure is mapped by takeSecretServiceStatus, and a service whose name has no owner gives
 * noService.
 */
#include "SecretServiceUnlock.h"

#include "SecretServiceStatus.h"

#include "platform/LogCategories.h"
#include "platform/SecretItemStore.h"

#include <QtGlobal>

// GLib names a struct member after Qt's `signals` keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "GLibOwned.h"

#include <cstring>

// Straight D-Bus: libsecret's unlock cannot tell a dismissed prompt from a keyring that went away.

namespace vantorel::SecretServiceUnlock {

namespace {

constexpr char collectionInterface[] = "org.freedesktop.Secret.Collection";
constexpr char promptInterface[] = "org.freedesktop.Secret.Prompt";
constexpr char propertiesInterface[] = "org.freedesktop.DBus.Properties";

using glib::Variant;

// Shared by the three callbacks of one runPrompt; it lives on runPrompt's stack, so runPrompt must
// not return before the Prompt call's reply has arrived.
struct PromptWait {
    GMainContext *context = nullptr;
    bool finished = false;  // Completed arrived, the service vanished, or the call failed
    // Set by onPromptCalled whatever the outcome.
    bool callReturned = false;
    bool dismissed = false;
    bool vanished = false;
    // Owned here until runPrompt hands it to takeSecretServiceStatus.
    GError *error = nullptr;
};

void onPromptCompleted(GDBusConnection *, const gchar *, const gchar *, const gchar *, const gchar *,
                       GVariant *parameters, gpointer data)
{
    auto *wait = static_cast<PromptWait *>(data);
    // A Completed signal with any other arguments counts as a dismissal.
    gboolean dismissed = TRUE;
    if (g_variant_is_of_type(parameters, G_VARIANT_TYPE("(bv)"))) {
        GVariant *result = nullptr;
        g_variant_get(parameters, "(bv)", &dismissed, &result);
        g_variant_unref(result);
    }
    // The first of Completed, vanishing or a call error decides; later ones change nothing.
    if (!wait->finished) {
        wait->dismissed = dismissed;
        wait->finished = true;
    }
}

// Also called if the owner has already left when the watch starts.
void onPromptVanished(GDBusConnection *, const gchar *, gpointer data)
{
    auto *wait = static_cast<PromptWait *>(data);
    if (!wait->finished) {
        wait->vanished = true;
        wait->finished = true;
    }
}

void onPromptCalled(GObject *source, GAsyncResult *result, gpointer data)
{
    auto *wait = static_cast<PromptWait *>(data);
    GError *error = nullptr;
    if (GVariant *reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error))
        g_variant_unref(reply);
    wait->callReturned = true;
    // A successful reply does not end the wait, since the answer comes in Completed; an error that
    // comes after a decision is only freed.
    if (error && !wait->finished) {
        wait->error = error;
        wait->finished = true;
    } else if (error) {
        g_error_free(error);
    }
}

// Shows the service's prompt and waits for the user's answer, or for the service to go.
std::int32_t runPrompt(GDBusConnection *connection, const char *owner, const char *promptPath)
{
    PromptWait wait;
    wait.context = g_main_context_new();
    // Pushed as the thread default so that the subscription, the watch and the call all dispatch
    // in this context, which only this loop iterates.
    g_main_context_push_thread_default(wait.context);

    const guint completed = g_dbus_connection_signal_subscribe(connection, owner, promptInterface, "Completed",
                                                               promptPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                                                               onPromptCompleted, &wait, nullptr);
    const guint watch = g_bus_watch_name_on_connection(connection, owner, G_BUS_NAME_WATCHER_FLAGS_NONE, nullptr,
                                                       onPromptVanished, &wait, nullptr);
    g_dbus_connection_call(connection, owner, promptPath, promptInterface, "Prompt", g_variant_new("(s)", ""),
                           nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, -1, nullptr, onPromptCalled, &wait);
    // The call's reply refers to `wait`, so it is awaited as well; D-Bus bounds it.
    while (!wait.finished || !wait.callReturned)
        g_main_context_iteration(wait.context, TRUE);

    g_dbus_connection_signal_unsubscribe(connection, completed);
    g_bus_unwatch_name(watch);
    // Non-blocking passes run whatever is still queued here before the context is popped and
    // released.
    while (g_main_context_iteration(wait.context, FALSE)) {
    }
    g_main_context_pop_thread_default(wait.context);
    g_main_context_unref(wait.context);

    if (wait.error)
        return takeSecretServiceStatus(wait.error);
    qCDebug(logKeyring) << (wait.vanished     ? "the keyring went away during its unlock prompt"
                            : wait.dismissed ? "the keyring's unlock prompt was dismissed"
                                             : "the keyring's unlock prompt was answered");
    if (wait.vanished)
        return SecretStatus::noService;
    return wait.dismissed ? SecretStatus::userCanceled : SecretStatus::success;
}

std::int32_t defaultCollection(SecretService *service, std::string &path, bool &locked)
{
    GError *error = nullptr;
    const Variant alias(g_dbus_proxy_call_sync(G_DBUS_PROXY(service), "ReadAlias", g_variant_new("(s)", "default"),
                                               G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error));
    if (!alias)
        return takeSecretServiceStatus(error);
    const char *aliasPath = nullptr;
    g_variant_get(alias.get(), "(&o)", &aliasPath);
    // The alias / means there is no default collection: path stays empty, locked false, and the
    // result is success.
    path = std::strcmp(aliasPath, "/") == 0 ? std::string() : std::string(aliasPath);
    locked = false;
    if (path.empty())
        return SecretStatus::success;

    // The collection is called at the service's unique owner name, and NO_AUTO_START keeps a
    // service that is gone from being started again to answer.
    gchar *owner = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(service));
    if (!owner)
        return SecretStatus::noService;
    const Variant property(g_dbus_connection_call_sync(
        g_dbus_proxy_get_connection(G_DBUS_PROXY(service)), owner, path.c_str(), propertiesInterface, "Get",
        g_variant_new("(ss)", collectionInterface, "Locked"), G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NO_AUTO_START,
        -1, nullptr, &error));
    g_free(owner);
    if (!property)
        return takeSecretServiceStatus(error);
    GVariant *value = nullptr;
    g_variant_get(property.get(), "(v)", &value);
    // A Locked value that is not a boolean counts as unlocked.
    locked = g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) && g_variant_get_boolean(value);
    g_variant_unref(value);
    return SecretStatus::success;
}

} // namespace

std::int32_t unlockObjects(SecretService *service, const std::vector<std::string> &paths)
{
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE("ao"));
    for (const std::string &path : paths)
        g_variant_builder_add(&builder, "o", path.c_str());
    GError *error = nullptr;
    const Variant reply(g_dbus_proxy_call_sync(G_DBUS_PROXY(service), "Unlock", g_variant_new("(ao)", &builder),
                                               G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error));
    if (!reply)
        return takeSecretServiceStatus(error);
    GVariant *unlocked = nullptr;
    const char *prompt = nullptr;
    // The list of objects unlocked at once is not used; only the prompt path matters.
    g_variant_get(reply.get(), "(@ao&o)", &unlocked, &prompt);
    g_variant_unref(unlocked);
    // A prompt path of / means no prompt was needed.
    if (std::strcmp(prompt, "/") == 0)
        return SecretStatus::success;

    gchar *owner = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(service));
    if (!owner)
        return SecretStatus::noService;
    const std::int32_t status = runPrompt(g_dbus_proxy_get_connection(G_DBUS_PROXY(service)), owner, prompt);
    g_free(owner);
    return status;
}

std::int32_t unlockDefaultCollection(SecretService *service)
{
    std::string path;
    bool locked = false;
    if (const std::int32_t status = defaultCollection(service, path, locked); status != SecretStatus::success)
        return status;
    // With no default collection, locked is false and this returns success without unlocking
    // anything.
    if (!locked)
        return SecretStatus::success;
    if (const std::int32_t status = unlockObjects(service, {path}); status != SecretStatus::success)
        return status;
    // Read again, because a prompt answered without dismissal does not by itself show the
    // collection unlocked; if it is still locked the result is locked.
    if (const std::int32_t status = defaultCollection(service, path, locked); status != SecretStatus::success)
        return status;
    if (locked)
        qCDebug(logKeyring) << "the default collection is still locked after its prompt";
    return locked ? SecretStatus::locked : SecretStatus::success;
}

} // namespace vantorel::SecretServiceUnlock

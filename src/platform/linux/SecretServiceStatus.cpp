/*
 * Maps a GError from libsecret or GDBus to a SecretStatus code. D-Bus and GIO errors are sorted by
 * code, libsecret's own errors give locked or itemNotFound, and a remote error whose name ends in
 * a refusal word counts as accessDenied; everything else is internalError. takeSecretServiceStatus
 * adds a null check and frees the error.
 */
#include "SecretServiceStatus.h"

#include "platform/SecretItemStore.h"

#include <QtGlobal>

// GLib names a struct member after Qt's `signals` keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <cstring>
#include <string>

namespace vantorel {

std::int32_t secretServiceStatus(const GError *error)
{
    // error must not be null here; takeSecretServiceStatus is the entry point that checks.
    if (error->domain == G_DBUS_ERROR) {
        switch (error->code) {
        case G_DBUS_ERROR_SERVICE_UNKNOWN:
        case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
        case G_DBUS_ERROR_NO_REPLY:
        case G_DBUS_ERROR_DISCONNECTED:
        case G_DBUS_ERROR_NO_SERVER:
        case G_DBUS_ERROR_TIMEOUT:
        case G_DBUS_ERROR_TIMED_OUT:
        case G_DBUS_ERROR_SPAWN_EXEC_FAILED:
        case G_DBUS_ERROR_SPAWN_FORK_FAILED:
        case G_DBUS_ERROR_SPAWN_CHILD_EXITED:
        case G_DBUS_ERROR_SPAWN_CHILD_SIGNALED:
        case G_DBUS_ERROR_SPAWN_FAILED:
        case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
        // The object the call went to is gone: libsecret's "No such secret item at path"
        // when the keyring died and a new one answers, or the keyring's own reply.
        case G_DBUS_ERROR_UNKNOWN_METHOD:
        case G_DBUS_ERROR_UNKNOWN_OBJECT:
            return SecretStatus::noService;
        case G_DBUS_ERROR_ACCESS_DENIED:
        case G_DBUS_ERROR_AUTH_FAILED:
            return SecretStatus::accessDenied;
        default:
            return SecretStatus::internalError;
        }
    }
    if (error->domain == G_IO_ERROR) {
        switch (error->code) {
        case G_IO_ERROR_CLOSED:
        case G_IO_ERROR_NOT_CONNECTED:
        case G_IO_ERROR_BROKEN_PIPE:
        case G_IO_ERROR_TIMED_OUT:
            return SecretStatus::noService;
        case G_IO_ERROR_PERMISSION_DENIED:
            return SecretStatus::accessDenied;
        default:
            // Other GIO codes go on to the later checks.
            break;
        }
    }
    // Other libsecret codes go on to the remote-name check.
    if (error->domain == SECRET_ERROR) {
        if (error->code == SECRET_ERROR_IS_LOCKED)
            return SecretStatus::locked;
        if (error->code == SECRET_ERROR_NO_SUCH_OBJECT)
            return SecretStatus::itemNotFound;
    }
    if (g_dbus_error_is_remote_error(error)) {
        // Names no library registered, such as a keyring's own refusal.
        gchar *name = g_dbus_error_get_remote_error(error);
        // A null name becomes an empty string, which no suffix matches.
        const std::string remote = name ? name : "";
        g_free(name);
        // Something must precede the suffix: x.NotAllowed matches, a bare .NotAllowed does not.
        for (const char *suffix : {".AccessDenied", ".NotAuthorized", ".NotAllowed"})
            if (remote.size() > std::strlen(suffix) && remote.ends_with(suffix))
                return SecretStatus::accessDenied;
    }
    return SecretStatus::internalError;
}

std::int32_t takeSecretServiceStatus(GError *error)
{
    // Nothing is freed for a null error.
    if (!error)
        return SecretStatus::internalError;
    const std::int32_t status = secretServiceStatus(error);
    g_error_free(error);
    return status;
}

} // namespace vantorel

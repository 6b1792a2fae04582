/*
 * Checks how GLib errors from libsecret and D-Bus map to the store's status codes. A vanished
 * keyring object or method, no reply, no owner for the bus name and a closed connection all read
 * as noService. D-Bus access denial and a keyring's own unregistered error name read as
 * accessDenied. libsecret's locked and no-such-object errors get their own codes, and anything
 * else is internalError.
 */
#include "platform/linux/SecretServiceStatus.h"

#include "platform/SecretItemStore.h"

#include <QtGlobal>

// GLib names a struct member after Qt's `signals` keyword.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <gtest/gtest.h>

#include <memory>

using namespace vantorel;

namespace {

// Deleter that lets unique_ptr free each GError when the case table goes out of scope.
struct ErrorFree {
    void operator()(GError *error) const { g_error_free(error); }
};
using OwnedError = std::unique_ptr<GError, ErrorFree>;

TEST(SecretServiceStatus, AKeyringThatVanishesMidCallIsNoServiceLikeEveryOtherGoneService)
{
    const struct {
        const char *name;
        OwnedError error;
        std::int32_t status;
    } cases[] = {
        {"libsecret: the item's object is gone",
         OwnedError(g_error_new(G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD,
                                "No such secret item at path: /org/freedesktop/secrets/collection/login/1")),
         SecretStatus::noService},
        {"the keyring's reply: no such object",
         OwnedError(g_dbus_error_new_for_dbus_error("org.freedesktop.DBus.Error.UnknownObject", "gone")),
         SecretStatus::noService},
        {"the keyring's reply: no such method",
         OwnedError(g_dbus_error_new_for_dbus_error("org.freedesktop.DBus.Error.UnknownMethod", "gone")),
         SecretStatus::noService},
        {"no reply", OwnedError(g_error_new(G_DBUS_ERROR, G_DBUS_ERROR_NO_REPLY, "x")), SecretStatus::noService},
        {"name has no owner", OwnedError(g_error_new(G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER, "x")),
         SecretStatus::noService},
        {"connection closed", OwnedError(g_error_new(G_IO_ERROR, G_IO_ERROR_CLOSED, "x")), SecretStatus::noService},
        {"access denied", OwnedError(g_error_new(G_DBUS_ERROR, G_DBUS_ERROR_ACCESS_DENIED, "x")),
         SecretStatus::accessDenied},
        {"a keyring's own refusal",
         OwnedError(g_dbus_error_new_for_dbus_error("org.example.Keyring.Error.NotAuthorized", "no")),
         SecretStatus::accessDenied},
        {"locked", OwnedError(g_error_new(SECRET_ERROR, SECRET_ERROR_IS_LOCKED, "x")), SecretStatus::locked},
        {"no such item", OwnedError(g_error_new(SECRET_ERROR, SECRET_ERROR_NO_SUCH_OBJECT, "x")),
         SecretStatus::itemNotFound},
        {"invalid arguments", OwnedError(g_error_new(G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS, "x")),
         SecretStatus::internalError},
        {"anything else", OwnedError(g_error_new(G_IO_ERROR, G_IO_ERROR_FAILED, "x")), SecretStatus::internalError},
    };
    // Each error is only lent to secretServiceStatus, and the table keeps ownership.
    for (const auto &c : cases)
        EXPECT_EQ(secretServiceStatus(c.error.get()), c.status) << c.name;
}

TEST(SecretServiceStatus, TakingAnErrorMapsItAndAMissingOneIsAnInternalError)
{
    // The test makes this error fresh and never frees it, leaving that to takeSecretServiceStatus.
    // A null pointer maps to internalError.
    EXPECT_EQ(takeSecretServiceStatus(g_error_new(G_DBUS_ERROR, G_DBUS_ERROR_NO_REPLY, "x")), SecretStatus::noService);
    EXPECT_EQ(takeSecretServiceStatus(nullptr), SecretStatus::internalError);
}

} // namespace

#pragma once

#include <cstdint>

struct _GError;

namespace vantorel {

// The SecretStatus of a libsecret or D-Bus failure: a keyring that is missing, died or
// stopped answering is noService, whatever the call it interrupted.
std::int32_t secretServiceStatus(const _GError *error);
// The same, freeing the error; internalError for a failure that gave none.
std::int32_t takeSecretServiceStatus(_GError *error);

} // namespace vantorel

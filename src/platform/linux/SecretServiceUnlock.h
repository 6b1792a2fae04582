#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct _SecretService;

namespace vantorel::SecretServiceUnlock {

// Unlocking through the Secret Service's own D-Bus calls, on the calling thread: each call
// blocks until the service answers, the user answers its prompt, or the service goes.
// Statuses: success; userCanceled (the prompt was dismissed); noService (the service went
// while prompting); locked; any other a D-Bus failure maps to.

// Asks the service to unlock the objects, through its prompt when it wants one. Success
// means the prompt was answered, not that everything is unlocked: callers look again.
std::int32_t unlockObjects(_SecretService *service, const std::vector<std::string> &paths);

// Unlocks the default collection when it is locked; success also when there is none, as
// storing an item creates it. locked when it is still locked after the prompt.
std::int32_t unlockDefaultCollection(_SecretService *service);

} // namespace vantorel::SecretServiceUnlock

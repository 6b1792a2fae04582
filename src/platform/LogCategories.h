#pragma once

#include <QLoggingCategory>

namespace vantorel {

// What a user or developer needs when something goes wrong, off unless turned on with
// QT_LOGGING_RULES="vantorel.*.debug=true". Statuses, counts and ids only: never a key, a
// passphrase, a password or what a record holds.
Q_DECLARE_LOGGING_CATEGORY(logVault)
Q_DECLARE_LOGGING_CATEGORY(logKeyring)
Q_DECLARE_LOGGING_CATEGORY(logClipboard)
Q_DECLARE_LOGGING_CATEGORY(logAuth)
Q_DECLARE_LOGGING_CATEGORY(logTray)
Q_DECLARE_LOGGING_CATEGORY(logTransfer)

} // namespace vantorel

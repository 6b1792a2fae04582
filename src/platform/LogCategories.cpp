#include "LogCategories.h"

namespace vantorel {

// Warning is the threshold, and every message is debug: nothing prints until asked for.
Q_LOGGING_CATEGORY(logVault, "vantorel.vault", QtWarningMsg)
Q_LOGGING_CATEGORY(logKeyring, "vantorel.keyring", QtWarningMsg)
Q_LOGGING_CATEGORY(logClipboard, "vantorel.clipboard", QtWarningMsg)
Q_LOGGING_CATEGORY(logAuth, "vantorel.auth", QtWarningMsg)
Q_LOGGING_CATEGORY(logTray, "vantorel.tray", QtWarningMsg)
Q_LOGGING_CATEGORY(logTransfer, "vantorel.transfer", QtWarningMsg)

} // namespace vantorel

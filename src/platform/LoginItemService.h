#pragma once

#include "Result.h"

#include <QString>

namespace vantorel {

// Status of this application's own login item; the numbers are the platform's.
enum class LoginItemStatus {
    NotRegistered = 0,
    Enabled = 1,
    RequiresApproval = 2,
    NotFound = 3,
};

// Starts this application when the user logs in.
class LoginItemService {
public:
    // The argument the login item starts the program with: to the tray, without a window.
    static inline const QString backgroundArgument = QStringLiteral("--background");

    virtual ~LoginItemService() = default;

    virtual LoginItemStatus status() const = 0;
    virtual Result<void> registerItem() = 0;
    virtual Result<void> unregisterItem() = 0;
};

} // namespace vantorel

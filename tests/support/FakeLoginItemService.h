#pragma once

#include "platform/LoginItemService.h"

#include <optional>

namespace vantorel::fakes {

// A login item whose status a test sets and whose requests a test can make fail.
class FakeLoginItemService final : public LoginItemService {
public:
    LoginItemStatus status() const override { ++statusCount; return currentStatus; }

    Result<void> registerItem() override
    {
        ++registerCount;
        if (registerFailure)
            return *registerFailure;
        currentStatus = statusAfterRegister;
        return {};
    }

    Result<void> unregisterItem() override
    {
        ++unregisterCount;
        if (unregisterFailure)
            return *unregisterFailure;
        currentStatus = LoginItemStatus::NotRegistered;
        return {};
    }

    LoginItemStatus currentStatus = LoginItemStatus::NotRegistered;
    // What a successful registration leaves, e.g. RequiresApproval.
    LoginItemStatus statusAfterRegister = LoginItemStatus::Enabled;
    // A failure returned by every later request of that kind, leaving the status alone.
    std::optional<Error> registerFailure;
    std::optional<Error> unregisterFailure;

    mutable int statusCount = 0;
    int registerCount = 0;
    int unregisterCount = 0;
};

} // namespace vantorel::fakes

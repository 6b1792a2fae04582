/*
 * Checks that the launch-at-login manager takes its switch state and hint from the login item
 * service's status and rereads that status only on construction, refresh or a request. After
 * setEnabled it shows the status that results, or the service's error text when the request fails.
 * Each test sets up a FakeLoginItemService with a status, a failure or a post-registration status,
 * then builds a LaunchAtLoginManager on it.
 */
#include "services/LaunchAtLoginManager.h"

#include "support/FakeLoginItemService.h"

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

// The hint expected for RequiresApproval; approvalMessage() must return this same text.
const QString approval = QStringLiteral("Allow Vantorel in your desktop's startup applications settings.");

TEST(LaunchAtLoginManager, StatusDecidesTheSwitchAndTheHint)
{
    // Each row pairs a status with the switch state and hint expected right after construction.
    // RequiresApproval reads as on but carries the hint, while NotFound reads as off with no hint.
    const struct {
        LoginItemStatus status;
        bool enabled;
        std::optional<QString> message;
    } cases[] = {
        {LoginItemStatus::NotRegistered, false, std::nullopt},
        {LoginItemStatus::Enabled, true, std::nullopt},
        {LoginItemStatus::RequiresApproval, true, approval},
        {LoginItemStatus::NotFound, false, std::nullopt},
    };
    for (const auto &c : cases) {
        // A fresh fake and manager per row, so no status or counter carries over between rows.
        fakes::FakeLoginItemService service;
        service.currentStatus = c.status;
        LaunchAtLoginManager manager(service);
        // Streaming the status as an int labels the failing row.
        EXPECT_EQ(manager.isEnabled(), c.enabled) << int(c.status);
        EXPECT_EQ(manager.message(), c.message) << int(c.status);
    }
    EXPECT_EQ(LaunchAtLoginManager::approvalMessage(), approval) << "the Linux words, not a settings path of another system";
}

TEST(LaunchAtLoginManager, RefreshFollowsChangesMadeElsewhere)
{
    fakes::FakeLoginItemService service;
    LaunchAtLoginManager manager(service);
    // The status changes after construction without the manager's involvement; only refresh()
    // should pick it up.
    service.currentStatus = LoginItemStatus::RequiresApproval;
    manager.refresh();
    EXPECT_TRUE(manager.isEnabled());
    EXPECT_EQ(manager.message(), approval);
}

TEST(LaunchAtLoginManager, RequestsThenRefresh)
{
    fakes::FakeLoginItemService service;
    // Registration succeeds but leaves the item awaiting approval, so turning it on must show on
    // plus the hint.
    service.statusAfterRegister = LoginItemStatus::RequiresApproval;
    LaunchAtLoginManager manager(service);
    manager.setEnabled(true);
    EXPECT_TRUE(manager.isEnabled());
    EXPECT_EQ(manager.message(), approval);

    manager.setEnabled(false);
    // Turning off sends exactly one unregister request. The fake then resets the status to
    // NotRegistered, which the manager must show without the hint.
    EXPECT_EQ(service.unregisterCount, 1);
    EXPECT_FALSE(manager.isEnabled());
    EXPECT_FALSE(manager.message()) << "the hint is gone after turning it off";
}

TEST(LaunchAtLoginManager, RefusedRequestShowsTheRealStateAndTheSystemsText)
{
    fakes::FakeLoginItemService service;
    service.currentStatus = LoginItemStatus::NotFound;
    // Every register request fails with this error and leaves the status at NotFound. The manager
    // must show the service's own text and read the status back rather than keep the switch on.
    service.registerFailure = Error{QStringLiteral("The application could not be found.")};
    LaunchAtLoginManager manager(service);
    manager.setEnabled(true);
    EXPECT_FALSE(manager.isEnabled()) << "the switch springs back";
    EXPECT_EQ(manager.message(), QStringLiteral("The application could not be found."));

    // Refresh rebuilds the message from the status alone, so the error text disappears.
    manager.refresh();
    EXPECT_FALSE(manager.message()) << "until the next refresh";
}

} // namespace

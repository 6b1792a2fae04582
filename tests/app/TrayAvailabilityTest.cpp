#include "app/TrayAvailability.h"

#include "support/FakeTrayHosts.h"
#include "support/ManualScheduler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantorel {
namespace {

using State = TrayAvailability::State;

class TrayAvailabilityTest : public ::testing::Test {
protected:
    fakes::FakeTrayHosts hosts;
    fakes::ManualScheduler scheduler;
    TrayAvailability availability{hosts, scheduler};
    QSignalSpy found{&availability, &TrayAvailability::found};
    QSignalSpy changes{&availability, &TrayAvailability::stateChanged};

    // How long the tray is looked for before the app says there is none.
    static constexpr double waitSeconds = (TrayAvailability::attempts - 1) * TrayAvailability::retrySeconds;
};

TEST_F(TrayAvailabilityTest, AStatusNotifierHostThatComesAfterTheAppGetsTheIcon)
{
    availability.start();
    scheduler.advance(waitSeconds / 2);
    // Making the icon now would have Qt keep "no StatusNotifier host" for the whole process.
    EXPECT_EQ(found.count(), 0);
    EXPECT_EQ(availability.state(), State::Waiting);

    hosts.setStatusNotifierHost(true);
    EXPECT_EQ(found.count(), 1);
    EXPECT_EQ(availability.state(), State::Shown);
    EXPECT_TRUE(availability.isShown());
    EXPECT_EQ(scheduler.pendingCount(), 0) << "no more looking once found";
}

TEST_F(TrayAvailabilityTest, AHostAfterTheWaitEndedStillGetsTheIcon)
{
    availability.start();
    scheduler.advance(waitSeconds - 0.001);
    EXPECT_EQ(availability.state(), State::Waiting);
    scheduler.advance(0.001);
    EXPECT_EQ(availability.state(), State::Missing) << "said once the wait is over";
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_EQ(hosts.xembedLooks, TrayAvailability::attempts);

    hosts.setStatusNotifierHost(true);
    EXPECT_EQ(found.count(), 1);
    EXPECT_EQ(availability.state(), State::Shown);
}

TEST_F(TrayAvailabilityTest, AStatusNotifierHostIsPreferredToAnXEmbedTray)
{
    hosts.statusNotifierHost = true;
    hosts.xembedTray = true;
    availability.start();
    EXPECT_EQ(found.count(), 1);
    EXPECT_EQ(hosts.xembedLooks, 0);
    // Leaving is seen through the StatusNotifier host, whatever the XEmbed tray does.
    hosts.setStatusNotifierHost(false);
    EXPECT_FALSE(availability.isShown());
}

TEST_F(TrayAvailabilityTest, AnXEmbedTrayIsUsedWithoutAnyStatusNotifierHost)
{
    availability.start();
    scheduler.advance(TrayAvailability::retrySeconds);
    EXPECT_EQ(found.count(), 0);
    hosts.xembedTray = true;
    scheduler.advance(TrayAvailability::retrySeconds);
    EXPECT_EQ(found.count(), 1);
    EXPECT_EQ(availability.state(), State::Shown);
    EXPECT_TRUE(availability.isShown());

    // An XEmbed tray that goes is not announced; asked, it is not there.
    hosts.xembedTray = false;
    EXPECT_FALSE(availability.isShown());
}

TEST_F(TrayAvailabilityTest, AHostThatLeavesAndComesBackKeepsTheOneIcon)
{
    hosts.statusNotifierHost = true;
    availability.start();
    ASSERT_EQ(found.count(), 1);

    hosts.setStatusNotifierHost(false);
    EXPECT_EQ(availability.state(), State::Missing);
    EXPECT_FALSE(availability.isShown());

    // Qt's icon registers itself with the new watcher: no second icon.
    hosts.setStatusNotifierHost(true);
    EXPECT_EQ(availability.state(), State::Shown);
    EXPECT_TRUE(availability.isShown());
    EXPECT_EQ(found.count(), 1);
    EXPECT_EQ(changes.count(), 3) << "shown, missing, shown";
}

TEST_F(TrayAvailabilityTest, NothingIsLookedForOnceItIsGone)
{
    {
        TrayAvailability gone(hosts, scheduler);
        gone.start();
    }
    const int looks = hosts.xembedLooks;
    scheduler.advance(waitSeconds);
    EXPECT_EQ(hosts.xembedLooks, looks);
}

} // namespace
} // namespace vantorel

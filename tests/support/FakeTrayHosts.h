#pragma once

#include "platform/TrayHosts.h"

namespace vantorel::fakes {

// Trays that a test puts up and takes down by hand.
class FakeTrayHosts final : public TrayHosts {
public:
    using TrayHosts::TrayHosts;

    bool hasStatusNotifierHost() const override { return statusNotifierHost; }
    bool hasXEmbedTray() const override
    {
        ++xembedLooks;
        return xembedTray;
    }

    void setStatusNotifierHost(bool present)
    {
        statusNotifierHost = present;
        emit statusNotifierHostChanged(present);
    }

    bool statusNotifierHost = false;
    bool xembedTray = false;
    mutable int xembedLooks = 0;
};

} // namespace vantorel::fakes

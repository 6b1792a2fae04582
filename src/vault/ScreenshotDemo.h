#pragma once

#include "LicenseItem.h"

#include <QStringList>

#include <vector>

namespace vantorel {

// Screenshot mode: invented records, and flags read from the command line.
class ScreenshotDemo {
public:
    static inline const QString demoFlag = QStringLiteral("--demo-screenshot");
    static inline const QString menuFlag = QStringLiteral("--menu-screenshot");

    struct Flags {
        bool isDemoMode = false;
        bool isMenuScreenshot = false;
    };

    // Each flag is on when some argument equals it exactly, wherever it stands.
    static Flags flagsFrom(const QStringList &arguments);

    // Built once per process, on first use, with the clock given then.
    static const std::vector<LicenseItem> &demoItems(const Clock &clock);
    static std::vector<LicenseItem> build(const Clock &clock);
};

} // namespace vantorel

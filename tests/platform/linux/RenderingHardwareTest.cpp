/*
 * Runs a table of display setups through the check that decides whether to prefer the software
 * renderer. Each case gives the platform name, the X extensions advertised and two flags. Software
 * is expected only for X11 with the plain extension list and the first flag set, and for the two
 * Wayland platforms with neither flag set.
 */
#include "platform/linux/RenderingHardware.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

struct RendererCase {
    const char *name;
    RenderingHardware::Signs signs;
    bool software;
};

// An extension list with no DRI2, DRI3 or NV-GLX entry; the other X11 cases add one of those to
// it.
const QStringList xvfb{QStringLiteral("BIG-REQUESTS"), QStringLiteral("GLX"), QStringLiteral("RANDR"),
                       QStringLiteral("XFIXES")};

class RenderingHardwareTest : public testing::TestWithParam<RendererCase> {};

TEST_P(RenderingHardwareTest, SoftwareRendererOnlyWhereOpenGLWouldBeASoftwareRasteriser)
{
    EXPECT_EQ(RenderingHardware::prefersSoftwareRenderer(GetParam().signs), GetParam().software);
}

// Each instance is named after its case's name field, so a failure shows which display setup
// broke.
INSTANTIATE_TEST_SUITE_P(
    Displays, RenderingHardwareTest,
    testing::Values(
        RendererCase{"X11WithoutDirectRendering", {QStringLiteral("xcb"), xvfb, true, false}, true},
        RendererCase{"X11WithDri3", {QStringLiteral("xcb"), xvfb + QStringList{QStringLiteral("DRI3")}, false, false}, false},
        RendererCase{"X11WithDri2", {QStringLiteral("xcb"), xvfb + QStringList{QStringLiteral("DRI2")}, false, false}, false},
        RendererCase{"X11WithTheNvidiaDriver", {QStringLiteral("xcb"), xvfb + QStringList{QStringLiteral("NV-GLX")}, false, false}, false},
        RendererCase{"X11UsersOwnChoice", {QStringLiteral("xcb"), xvfb, false, true}, false},
        RendererCase{"WaylandWithARenderNode", {QStringLiteral("wayland"), {}, true, false}, false},
        RendererCase{"WaylandWithoutOne", {QStringLiteral("wayland"), {}, false, false}, true},
        RendererCase{"WaylandEglWithoutOne", {QStringLiteral("wayland-egl"), {}, false, false}, true},
        RendererCase{"WaylandUsersOwnChoice", {QStringLiteral("wayland"), {}, false, true}, false},
        RendererCase{"OffscreenKeepsQtsChoice", {QStringLiteral("offscreen"), {}, false, false}, false}),
    [](const testing::TestParamInfo<RendererCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace vantorel

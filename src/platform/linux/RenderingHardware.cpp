/*
 * Gathers facts about the display (Qt's platform name, the X server's extensions, whether a GPU
 * render node can be opened, whether a renderer variable is set) and decides from them whether Qt
 * Quick should draw in software. read does all the probing; prefersSoftwareRenderer depends only
 * on the Signs it is given.
 */
#include "RenderingHardware.h"

#include <QDir>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace vantorel::RenderingHardware {

namespace {

// Direct rendering on X11: DRI3 or DRI2 for Mesa's hardware drivers, NV-GLX for NVIDIA's.
bool hasDirectRendering(const QStringList &extensions)
{
    return extensions.contains(QStringLiteral("DRI3")) || extensions.contains(QStringLiteral("DRI2"))
           || extensions.contains(QStringLiteral("NV-GLX"));
}

QStringList x11Extensions()
{
    // Without a QGuiApplication or off X11 there is no connection, and the empty list is then read
    // as no direct rendering.
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    const std::unique_ptr<xcb_list_extensions_reply_t, decltype(&std::free)> reply(
        xcb_list_extensions_reply(connection, xcb_list_extensions(connection), nullptr), &std::free);
    if (!reply)
        return {};
    QStringList names;
    for (auto it = xcb_list_extensions_names_iterator(reply.get()); it.rem; xcb_str_next(&it))
        names.append(QString::fromLatin1(xcb_str_name(it.data), xcb_str_name_length(it.data)));
    return names;
}

bool renderNodeAccessible()
{
    const QDir devices(QStringLiteral("/dev/dri"));
    // QDir::System is needed for device nodes to be listed at all.
    const QStringList nodes = devices.entryList({QStringLiteral("renderD*")}, QDir::System);
    for (const QString &node : nodes) {
        // access checks that this user may read and write the node, not only that it exists.
        if (::access(devices.filePath(node).toLocal8Bit().constData(), R_OK | W_OK) == 0)
            return true;
    }
    return false;
}

} // namespace

bool prefersSoftwareRenderer(const Signs &signs)
{
    if (signs.userChoseRenderer)
        return false;
    // An xcb display listing only GLX and RENDER gives true; one that also lists DRI3 gives false.
    if (signs.platform == QLatin1String("xcb"))
        return !hasDirectRendering(signs.x11Extensions);
    // startsWith also takes plugin names that go on after wayland, such as wayland-egl.
    if (signs.platform.startsWith(QLatin1String("wayland")))
        return !signs.renderNodeAccessible;
    // Offscreen, framebuffers and the rest keep Qt's own choice.
    return false;
}

Signs read()
{
    Signs signs;
    signs.platform = QGuiApplication::platformName();
    signs.userChoseRenderer = !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
                              || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
    if (signs.platform == QLatin1String("xcb"))
        signs.x11Extensions = x11Extensions();
    else if (signs.platform.startsWith(QLatin1String("wayland")))
        signs.renderNodeAccessible = renderNodeAccessible();
    return signs;
}

} // namespace vantorel::RenderingHardware

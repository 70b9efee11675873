#include "platform.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QtGlobal>
#include <cstdio>

namespace {

// Whether Qt's Wayland platform plugin is where Qt will look for it: in its own plugin folder or
// under a folder of QT_PLUGIN_PATH. Without it Qt aborts with a message that names no package.
bool WaylandPluginInstalled()
{
    QStringList folders;
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString &folder :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << folder + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    for (const QString &folder : std::as_const(folders)) {
        if (QFileInfo(folder + QStringLiteral("/libqwayland-generic.so")).isFile() ||
            QFileInfo(folder + QStringLiteral("/libqwayland-egl.so")).isFile())
            return true;
    }
    return false;
}

} // namespace

bool PreparePlatform()
{
    // Qt itself treats an empty QT_QPA_PLATFORM as no choice.
    const bool userChose = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // A Wayland window can neither place itself nor stay on top; XWayland can do both. Wayland
    // stays the fallback for a session whose X server does not answer.
    if (!userChose && wayland && x11)
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
    if (!userChose && !x11 && !wayland) {
        std::fputs("wetra: no display to open a window on (DISPLAY is not set); "
                   "to run without a screen: xvfb-run -a wetra\n",
                   stderr);
        return false;
    }
    if (!userChose && wayland && !x11) {
        if (!WaylandPluginInstalled()) {
            std::fputs("wetra: Qt's Wayland platform plugin is missing, so no window can open on "
                       "this Wayland display; install the package qt6-wayland\n",
                       stderr);
            return false;
        }
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("wayland"));
    }
    return true;
}

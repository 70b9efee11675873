#include "platform.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>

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
    return true;
}

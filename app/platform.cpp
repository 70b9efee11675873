#include "platform.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>

bool PreparePlatform()
{
    const bool userChose = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // A Wayland window can neither place itself nor stay on top; XWayland can do both.
    if (!userChose && wayland && x11)
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
    if (!userChose && !x11 && !wayland) {
        std::fputs("wetra: no display to open a window on (DISPLAY is not set); "
                   "to run without a screen: xvfb-run -a wetra\n",
                   stderr);
        return false;
    }
    return true;
}

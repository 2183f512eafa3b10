#include "BringToFront.h"

#include "TMainFrm.h"

#include <QGuiApplication>

void bringToFront(TMainFrm& window, const QByteArray& activationToken)
{
    if (window.isMinimized())
        window.showNormal();
    window.expand();
    window.raise();
    // Qt's Wayland plugin (from Qt 6.5) hands this variable's token to the
    // compositor with the next activation request, and clears it; Qt 6.4's
    // asks without one.
    if (!activationToken.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    window.activateWindow();
    // Qt 6.4 leaves it set, and the desktop's opener would hand a spent token
    // of a later start to the next program it opens.
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

/*
 * Picks X11 only when no platform was chosen and an X display is set; otherwise QT_QPA_PLATFORM is
 * left as it is.
 */
#include "ui/display_platform.h"

#include <QtGlobal>

namespace ui {

QByteArray displayPlatform(const QByteArray& chosenPlatform, const QByteArray& xDisplay)
{
    // A chosen "wayland" gives empty; an unset choice with DISPLAY ":0" gives "xcb".
    if (!chosenPlatform.isEmpty() || xDisplay.isEmpty())
        return {};
    return QByteArrayLiteral("xcb");
}

void chooseDisplayPlatform()
{
    const QByteArray platform = displayPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace ui

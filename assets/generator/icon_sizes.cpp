#include "pictures.h"

// Beside the 32 x 32 icon of the window, a Linux desktop's menus, docks and
// software centres ask for larger ones; they are drawn from the same shapes
// at full colour, so they stay sharp instead of being blown up.
const QList<int> kLargerIconSizes{48, 64, 128, 256};

QString largerIconName(int size)
{
    return QStringLiteral("icon_%1.png").arg(size);
}

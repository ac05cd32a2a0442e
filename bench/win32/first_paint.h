#pragma once
// For the start-up benchmark of the Windows window: once a window and all
// its controls have been painted, prints the performance counter of that
// moment and the process's peak working set in KiB, for the launcher.

#include <windows.h>

namespace bench {

// Paints whatever of `window` is not painted yet, children included, and
// reports as above.
void reportFirstPaint(HWND window);

}  // namespace bench

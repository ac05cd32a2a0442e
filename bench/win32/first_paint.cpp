/*
 * Forces an immediate paint of the window and its children, then prints the performance counter
 * and the peak working set in KiB.
 */
#include "bench/win32/first_paint.h"

#include <psapi.h>

#include <cstdio>

namespace bench {

void reportFirstPaint(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // GDI can batch drawing calls, so flushing first makes the clock read come after the drawing.
    GdiFlush();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    std::printf("%lld %llu\n", static_cast<long long>(now.QuadPart),
                static_cast<unsigned long long>(memory.PeakWorkingSetSize / 1024));
    std::fflush(stdout);
}

}  // namespace bench

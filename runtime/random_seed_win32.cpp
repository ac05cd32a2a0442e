#include "runtime/random.h"

#include <windows.h>

namespace rtl {

// The performance counter, or where a machine has none the tick count in
// milliseconds.
void randomize()
{
    LARGE_INTEGER counter;
    if (::QueryPerformanceCounter(&counter))
        setRandomSeed(counter.LowPart);
    else
        setRandomSeed(::GetTickCount());
}

}  // namespace rtl

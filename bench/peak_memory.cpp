/*
 * Scans /proc/self/status word by word for its VmHWM entry, whose value is given in KiB.
 */
#include "bench/peak_memory.h"

#include <fstream>
#include <string>

namespace bench {

long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 20, '\n');
    }
    // -1 when the file cannot be read or has no VmHWM line.
    return -1;
}

}  // namespace bench

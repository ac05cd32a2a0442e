#include "runtime/random.h"

#include <chrono>

namespace rtl {

// The steady clock is POSIX's monotonic high-resolution counter.
void randomize()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    setRandomSeed(static_cast<std::uint32_t>(ticks));
}

}  // namespace rtl

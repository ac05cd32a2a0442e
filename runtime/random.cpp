/*
 * Keeps one shared seed that setRandomSeed sets, randomSeed reads and RandomInt advances on every
 * call.
 */
#include "runtime/random.h"

namespace rtl {

namespace {
std::uint32_t seed = 0;
}

void setRandomSeed(std::uint32_t value)
{
    seed = value;
}

std::uint32_t randomSeed()
{
    return seed;
}

int RandomInt(int n)
{
    seed = seed * 134775813u + 1u;
    if (n <= 0)
        return 0;
    // Scales the 32-bit seed into 0 to n - 1: a seed of 2^31 with n 6 gives 3.
    return static_cast<int>((static_cast<std::uint64_t>(seed) * static_cast<std::uint32_t>(n)) >> 32);
}

}  // namespace rtl

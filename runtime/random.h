#pragma once
// The game's pseudo-random generator: a 32-bit linear congruential generator
// whose results are reproducible from a seed, so tests can fix every draw.

#include <cstdint>

namespace rtl {

void setRandomSeed(std::uint32_t seed);
std::uint32_t randomSeed();

// Seeds from the low 32 bits of the high-resolution performance counter
// (random_seed_posix.cpp, random_seed_win32.cpp).
void randomize();

// A whole number from 0 to n - 1, and 0 when n is 0 or less. Advances the
// seed on every call.
int RandomInt(int n);

}  // namespace rtl

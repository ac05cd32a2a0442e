#pragma once
// Rounding to the nearest whole number, a tie going to the even neighbour.

#include <cmath>

namespace rtl {

// llrint rounds in the floating-point environment's mode, which is
// to-nearest-even; the program never changes it.
inline long long Round(double value)
{
    return std::llrint(value);
}

}  // namespace rtl

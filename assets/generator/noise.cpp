/*
 * Value noise built in three layers. lattice hashes the seed with an integer grid point into a
 * number in [0, 1]. at blends the four lattice values around a point with smoothstep weights, and
 * fractal sums several calls of at.
 */
#include "noise.h"

#include <cmath>

double ValueNoise::lattice(int x, int y) const
{
    std::uint32_t h = seed_ ^ (static_cast<std::uint32_t>(x) * 0x8da6b343u) ^ (static_cast<std::uint32_t>(y) * 0xd8163841u);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low 24 bits are divided by 0xffffff, so the value can reach both 0 and 1.
    return (h & 0xffffffu) / double(0xffffff);
}

double ValueNoise::at(double x, double y) const
{
    // floor rather than truncation keeps negative coordinates in the right cell: -0.5 lies in cell
    // -1 at fraction 0.5.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    auto smooth = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
    const double bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

double ValueNoise::fractal(double x, double y, int octaves) const
{
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += at(x, y) * weight;
        total += weight;
        x *= 2.0;
        y *= 2.0;
        weight *= 0.5;
    }
    // Dividing by the weight total keeps the sum in [0, 1]; with 3 octaves the weights 1, 0.5 and
    // 0.25 add up to 1.75.
    return sum / total;
}

#pragma once

#include <cstdint>

// Smooth value noise in [0, 1] built on an integer hash, so a texture drawn
// with a given seed is the same on every machine and every run.
class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}

    double at(double x, double y) const;
    // Sum of `octaves` layers, each of double frequency and half weight.
    double fractal(double x, double y, int octaves) const;

private:
    double lattice(int x, int y) const;

    std::uint32_t seed_;
};

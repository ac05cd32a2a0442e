/*
 * Checks seeded random draws and rounding: a fixed seed gives a fixed sequence of RandomInt
 * results, each within 0 to n-1 for positive n, and Round sends exact halves to the even integer.
 */
#include "runtime/random.h"
#include "runtime/rounding.h"

#include <gtest/gtest.h>

TEST(RandomInt, KnownSequenceFromAFixedSeed)
{
    rtl::setRandomSeed(12345);
    const std::pair<int, int> draws[] = {{100, 38}, {4, 1}, {30, 2}, {5, 2}, {10, 6}, {1, 0}, {0, 0}, {2147483647, 170327624}};
    for (const auto& [n, expected] : draws)
        EXPECT_EQ(rtl::RandomInt(n), expected) << "RandomInt(" << n << ")";
}

TEST(RandomInt, ZeroStillAdvancesTheSeed)
{
    rtl::setRandomSeed(1);
    // RandomInt(0) returns 0 but still uses up a step, so the draws after it stay in line with the
    // seeded sequence.
    EXPECT_EQ(rtl::RandomInt(0), 0);
    EXPECT_EQ(rtl::randomSeed(), 134775814u);
}

TEST(RandomInt, StaysInRange)
{
    rtl::setRandomSeed(7);
    for (int n : {1, 2, 3, 4, 5, 30, 1000}) {
        for (int i = 0; i < 2000; ++i) {
            const int r = rtl::RandomInt(n);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
        }
    }
}

TEST(Round, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, long long> cases[] = {{2.4, 2}, {2.5, 2}, {2.6, 3}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {0.0, 0}, {12.0 / 5, 2}, {13.0 / 5, 3}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(rtl::Round(value), expected) << value;
}

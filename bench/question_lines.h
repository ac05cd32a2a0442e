#pragma once
// Realistic stored question lines for the benchmarks: Russian-looking
// Windows-1251 text in six fields with one marked answer, scrambled as the
// banks store them, 100 to 200 bytes long. Deterministic for a given seed.

#include <cstdint>
#include <random>
#include <string>

namespace bench {

class QuestionLines {
public:
    explicit QuestionLines(std::uint32_t seed = 1) : rng_(seed) {}
    // The next stored line, without its terminator.
    std::string next();
    // One stored line of exactly `bytes` bytes.
    std::string longLine(std::size_t bytes);

private:
    std::string words(std::size_t length);
    std::mt19937 rng_;
};

}  // namespace bench

#pragma once
// The question line: stored scrambled as a rotation of the codes 32 to 255,
// plain as six fields each closed by '*', the correct answer marked by a
// leading '#'. Shared by the game, the bank tool and the fuzzers.

#include <array>
#include <string>
#include <string_view>

namespace game {

// The scrambling key of the question files. Banks are prepared with the same
// value; changing it makes every existing bank unreadable.
inline constexpr int kScrambleShift = 73;

inline constexpr char kFieldEnd = '*';
inline constexpr char kCorrectMark = '#';
inline constexpr int kFieldCount = 6;

// Slots 1 to 6 (slot 0 unused): question, free text, answers A to D.
using QuestionFields = std::array<std::string, kFieldCount + 1>;

inline unsigned char decodeByte(unsigned char stored)
{
    const int k = stored - kScrambleShift;
    return static_cast<unsigned char>(k < 32 ? k + 224 : k);
}

inline unsigned char encodeByte(unsigned char plain)
{
    const int k = plain + kScrambleShift;
    return static_cast<unsigned char>(k > 255 ? k - 224 : k);
}

// Appends the plain form of a stored line to `out`.
void decodeInto(std::string_view stored, std::string& out);
std::string encodeLine(std::string_view plain);

// Stores each '*'-closed field of a plain line into its slot, up to six;
// slots the line does not reach keep what they held. Returns how many fields
// the line closes (also those past the sixth).
int splitInto(std::string_view plain, QuestionFields& fields);

// If the slot starts with '#', removes that character and returns true.
bool takeMark(std::string& slot);

}  // namespace game

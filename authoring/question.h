#pragma once
// A question as the bank tool handles it, from a readable source or from a
// bank line: where it stands, which block it belongs to, and its texts as
// Windows-1251 bytes, the way a bank line holds them.

#include "game/tform1.h"

#include <array>
#include <string>
#include <string_view>

namespace authoring {

inline constexpr int kAnswerCount = 4;
inline constexpr int kFirstBlock = 1;
inline constexpr int kLastBlock = 15;

// A place in a file, for reporting; line 0 stands for the file as a whole.
struct Place {
    std::string file;
    int line = 0;
};

struct Question {
    Place place;
    int block = 0;  // 1 to 15; 0 when the source gave none
    std::string text;
    std::string note;
    std::array<std::string, kAnswerCount> answers;
    std::array<bool, kAnswerCount> marked{};
    // The source lines of the answers; 0 in a bank, whose line holds them all.
    std::array<int, kAnswerCount> answerLines{};
    // False when the record or line is broken in a way already reported, so
    // that checks of its contents would only repeat that fault.
    bool complete = true;
    // A bank line's plain text, kept for decoding lines that are no question.
    std::string plainLine;

    // 1 to 4 when exactly one answer is marked, else 0.
    int correct() const;
    // Where answer a (0 to 3) stands.
    Place answerPlace(std::size_t a) const;
};

// The two bank files of the game and the blocks each holds.
struct BankLayout {
    const char* fileName;
    int firstBlock;
    int blockCount;

    int lastBlock() const { return firstBlock + blockCount - 1; }
    bool holds(int block) const { return block >= firstBlock && block <= lastBlock(); }
};

inline constexpr BankLayout kEasyBank{game::kEasyBankName, 1, 5};
inline constexpr BankLayout kMainBank{game::kBankName, 6, 10};
inline constexpr std::array<BankLayout, 2> kBanks{kEasyBank, kMainBank};

// The bank that holds the block; nullptr outside 1 to 15.
const BankLayout* bankOfBlock(int block);

// Windows-1251 text as UTF-8. A byte without a Unicode form, already
// reported where the text was read, becomes '?' so that the rest can still
// be shown and measured.
std::string utf8Of(std::string_view cp1251);

}  // namespace authoring

#pragma once
// The fifteen blocks of questions of a game folder, question k of a game
// being drawn from block k. Plain data with lookups by id; documents change
// it through their commands (document.h), loaders fill it (set_files.h).

#include "authoring/set_question.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

namespace authoring {

inline constexpr int kBlockCount = kLastBlock - kFirstBlock + 1;

class QuestionSet {
public:
    // Questions of block 1 to 15, in their order.
    const std::vector<SetQuestion>& block(int block) const;
    int blockSize(int block) const { return static_cast<int>(this->block(block).size()); }
    int total() const;

    const SetQuestion& at(const Position& where) const;
    // The question with this id; nullptr if it is not in the set.
    const SetQuestion* find(QuestionId id) const;
    // Where it stands; nothing if it is not in the set.
    std::optional<Position> positionOf(QuestionId id) const;

    // Changes without undo, for loaders and for the commands of a document.
    // A question without an id (0) is given a fresh one; returns the id.
    QuestionId insert(const Position& where, SetQuestion question);
    SetQuestion remove(const Position& where);
    SetQuestion& at(const Position& where);
    // Appends to the end of the block.
    QuestionId append(int block, SetQuestion question) { return insert({block, blockSize(block)}, std::move(question)); }

    // The largest id ever given out here; a document continues after it.
    QuestionId lastId() const { return lastId_; }

private:
    std::vector<SetQuestion>& blockRef(int block);

    std::array<std::vector<SetQuestion>, kBlockCount> blocks_;
    // The block of each question; its index is found within the block.
    std::unordered_map<QuestionId, int> blockOf_;
    QuestionId lastId_ = 0;
};

}  // namespace authoring

/*
 * Keeps fifteen per-block vectors and a map from each id to its block. A lookup by id goes to the
 * block directly and then scans only that block for the index. Every block number passes through
 * slot, which throws std::out_of_range outside 1 to 15. insert and remove change the vector and
 * the map together.
 */
#include "authoring/question_set.h"

#include <algorithm>
#include <stdexcept>

namespace authoring {

namespace {

std::size_t slot(int block)
{
    if (block < kFirstBlock || block > kLastBlock)
        throw std::out_of_range("block " + std::to_string(block));
    // Block 1 maps to slot 0 and block 15 to slot 14.
    return static_cast<std::size_t>(block - kFirstBlock);
}

}  // namespace

const std::vector<SetQuestion>& QuestionSet::block(int block) const
{
    return blocks_[slot(block)];
}

std::vector<SetQuestion>& QuestionSet::blockRef(int block)
{
    return blocks_[slot(block)];
}

int QuestionSet::total() const
{
    int n = 0;
    for (const auto& b : blocks_)
        n += static_cast<int>(b.size());
    return n;
}

const SetQuestion& QuestionSet::at(const Position& where) const
{
    return block(where.block).at(static_cast<std::size_t>(where.index));
}

SetQuestion& QuestionSet::at(const Position& where)
{
    return blockRef(where.block).at(static_cast<std::size_t>(where.index));
}

const SetQuestion* QuestionSet::find(QuestionId id) const
{
    const auto where = positionOf(id);
    return where ? &at(*where) : nullptr;
}

std::optional<Position> QuestionSet::positionOf(QuestionId id) const
{
    const auto found = blockOf_.find(id);
    if (found == blockOf_.end())
        return std::nullopt;
    const auto& questions = block(found->second);
    const auto it = std::find_if(questions.begin(), questions.end(), [id](const SetQuestion& q) { return q.id == id; });
    // The index is found by scanning only the block the map named.
    return Position{found->second, static_cast<int>(it - questions.begin())};
}

QuestionId QuestionSet::insert(const Position& where, SetQuestion question)
{
    auto& questions = blockRef(where.block);
    // index may equal the size, which appends. Anything beyond that throws.
    if (where.index < 0 || where.index > static_cast<int>(questions.size()))
        throw std::out_of_range("question " + std::to_string(where.index));
    // A fresh id follows the largest id seen so far, so it never meets an id already in use. For
    // example, inserting a question with id 7 when lastId_ is 3 makes the next fresh id 8.
    if (question.id == 0)
        question.id = ++lastId_;
    else
        lastId_ = std::max(lastId_, question.id);
    const QuestionId id = question.id;
    // A duplicate id throws before the vector is touched. lastId_ is unchanged then too, because
    // the existing id was already at most lastId_.
    if (!blockOf_.emplace(id, where.block).second)
        throw std::logic_error("question id already in the set");
    questions.insert(questions.begin() + where.index, std::move(question));
    return id;
}

SetQuestion QuestionSet::remove(const Position& where)
{
    auto& questions = blockRef(where.block);
    const auto it = questions.begin() + where.index;
    SetQuestion taken = std::move(*it);
    questions.erase(it);
    // The map entry leaves with the question, so find and positionOf no longer see its id.
    blockOf_.erase(taken.id);
    return taken;
}

}  // namespace authoring

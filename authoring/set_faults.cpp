/*
 * Finds the faults of a question set and keeps them current while it is edited. Each question's
 * own faults come from checkQuestion and are cached per id, with running counts of blocking faults
 * and warnings. Repeats are kept apart, in groups of ids under their folded question text, and a
 * Repeated fault is only made when faults are read. Block faults are rebuilt whole by
 * blocksChanged. After reset, the caller reports each change through questionChanged,
 * questionRemoved or blocksChanged, and the first two return the ids whose faults may now differ.
 */
#include "authoring/set_faults.h"

#include "authoring/checker.h"
#include "game/question_codec.h"
#include "authoring/code_page.h"

#include <algorithm>

namespace authoring {

namespace {

bool isBlank(std::string_view text)
{
    // Only spaces, tabs and line ends count. An empty text is blank too.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void add(std::vector<SetFault>& out, FaultKind kind, int block, QuestionId id, Field field)
{
    SetFault f;
    f.kind = kind;
    f.block = block;
    f.question = id;
    f.field = field;
    out.push_back(std::move(f));
}

// The characters of a field that a bank line cannot hold, each named once.
void checkCharacters(std::vector<SetFault>& out, int block, QuestionId id, Field field, std::string_view text)
{
    // named holds the characters already reported for this field. A field with three tabs
    // therefore gives one ControlCharacter fault.
    std::vector<std::string> named;
    auto report = [&](FaultKind kind, std::string character) {
        if (std::find(named.begin(), named.end(), character) != named.end())
            return;
        named.push_back(character);
        add(out, kind, block, id, field);
        out.back().character = std::move(character);
    };
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 32)
            report(FaultKind::ControlCharacter, std::string(1, c));
    // A star gives one Star fault however many the field holds.
    if (text.find(game::kFieldEnd) != std::string_view::npos)
        add(out, FaultKind::Star, block, id, field);
    std::string ignored;
    // The conversion runs only to collect the characters Windows-1251 lacks. Its output is thrown
    // away.
    codepage::appendCp1251(text, ignored, [&](std::string_view bad) { report(FaultKind::BadCharacter, std::string(bad)); });
}

std::string repeatKey(const SetQuestion& q)
{
    // Questions are compared by their folded Windows-1251 text. A key that comes out empty joins
    // no group (see remember).
    return folded(cp1251Of(q.question));
}

}  // namespace

bool isBlocking(FaultKind kind)
{
    // Only the two too-long kinds are warnings. Every other kind blocks.
    return kind != FaultKind::QuestionTooLong && kind != FaultKind::AnswerTooLong;
}

std::vector<SetFault> FaultChecker::checkQuestion(int block, const SetQuestion& q) const
{
    std::vector<SetFault> out;
    const QuestionId id = q.id;
    if (isBlank(q.question))
        add(out, FaultKind::EmptyQuestion, block, id, Field::Question);
    checkCharacters(out, block, id, Field::Question, q.question);
    if (fit_) {
        // Line count and caption width are both measured on the Windows-1251 bytes.
        const int lines = fit_->questionLines(cp1251Of(q.question));
        if (lines > fit_->questionLineLimit()) {
            add(out, FaultKind::QuestionTooLong, block, id, Field::Question);
            out.back().amount = lines;
            out.back().limit = fit_->questionLineLimit();
        }
    }
    checkCharacters(out, block, id, Field::Subject, q.subject);

    std::array<std::string, kAnswerCount> keys;
    for (std::size_t a = 0; a < kAnswerCount; ++a) {
        const Field field = answerField(static_cast<int>(a));
        const std::string& answer = q.answers[a];
        const std::string cp1251 = cp1251Of(answer);
        if (isBlank(answer))
            add(out, FaultKind::EmptyAnswer, block, id, field);
        else if (answer.starts_with(game::kCorrectMark))
            add(out, FaultKind::HashAnswer, block, id, field);
        checkCharacters(out, block, id, field, answer);
        // Each answer is compared only with the earlier ones, and a match is reported on the later
        // answer. Equal answers 0 and 2 give SameAnswers on field 2 with otherAnswer 0. Blank
        // answers are left to EmptyAnswer.
        keys[a] = folded(cp1251);
        for (std::size_t b = 0; b < a; ++b)
            if (!isBlank(answer) && keys[a] == keys[b] && !isBlank(q.answers[b])) {
                add(out, FaultKind::SameAnswers, block, id, field);
                out.back().otherAnswer = static_cast<int>(b);
                break;
            }
        if (fit_) {
            const int width = fit_->captionWidth(a, cp1251);
            if (width > fit_->captionWidthLimit()) {
                add(out, FaultKind::AnswerTooLong, block, id, field);
                out.back().amount = width;
                out.back().limit = fit_->captionWidthLimit();
            }
        }
    }
    // correct 0, or any value outside 1 to 4, means no answer is chosen.
    if (q.correct < 1 || q.correct > kAnswerCount)
        add(out, FaultKind::NoCorrect, block, id, Field::Correct);
    return out;
}

void FaultChecker::reset(const QuestionSet& set)
{
    // Every cache and count is cleared first, so reset may be called at any time.
    own_.clear();
    byText_.clear();
    keyOf_.clear();
    ownBlocking_ = ownWarnings_ = 0;
    // At reset every question is checked anyway, so the touched list that remember fills is
    // discarded.
    std::vector<QuestionId> ignored;
    for (int b = kFirstBlock; b <= kLastBlock; ++b)
        for (const SetQuestion& q : set.block(b)) {
            auto faults = checkQuestion(b, q);
            for (const auto& f : faults)
                ++(f.blocking() ? ownBlocking_ : ownWarnings_);
            own_[q.id] = std::move(faults);
            remember(q.id, repeatKey(q), ignored);
        }
    // Block faults are rebuilt as well. Whether they changed does not matter here.
    blocksChanged(set);
}

void FaultChecker::forget(QuestionId id, std::vector<QuestionId>& touched)
{
    const auto own = own_.find(id);
    if (own != own_.end()) {
        for (const auto& f : own->second)
            --(f.blocking() ? ownBlocking_ : ownWarnings_);
        // The counts lose its faults before the entry goes, so they stay equal to the sums over
        // own_.
        own_.erase(own);
    }
    const auto key = keyOf_.find(id);
    if (key == keyOf_.end())
        return;
    const auto group = byText_.find(key->second);
    auto& ids = group->second;
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    // The one left alone is no longer a repeat; others keep theirs.
    if (ids.size() == 1)
        touched.push_back(ids.front());
    // An emptied group is dropped, so byText_ holds only keys in use.
    if (ids.empty())
        byText_.erase(group);
    keyOf_.erase(key);
}

void FaultChecker::remember(QuestionId id, const std::string& key, std::vector<QuestionId>& touched)
{
    // Blank questions therefore never repeat one another.
    if (key.empty())
        return;
    auto& ids = byText_[key];
    // A group of one becomes a pair, so its first member now gets a Repeated fault and is touched.
    // Members of a larger group were repeats before and stay so.
    if (ids.size() == 1)
        touched.push_back(ids.front());
    ids.push_back(id);
    keyOf_[id] = key;
}

std::vector<QuestionId> FaultChecker::questionChanged(const QuestionSet& set, QuestionId id)
{
    // The changed question is always touched, because its own faults were found again.
    std::vector<QuestionId> touched{id};
    const auto where = set.positionOf(id);
    if (!where)
        return questionRemoved(SetQuestion{id, {}, {}, {}, 0});
    const SetQuestion& q = set.at(*where);
    const std::string key = repeatKey(q);
    const auto old = keyOf_.find(id);
    // With no old key, an empty new key counts as unchanged, since neither joins a group. A
    // question typed from blank gets a non-empty key, so sameKey is false and it joins a group.
    const bool sameKey = old != keyOf_.end() ? old->second == key : key.empty();
    auto faults = checkQuestion(where->block, q);
    auto& own = own_[id];
    // The old faults come off the counts before the new ones go on. A new id starts from the empty
    // vector that own_[id] makes.
    for (const auto& f : own)
        --(f.blocking() ? ownBlocking_ : ownWarnings_);
    for (const auto& f : faults)
        ++(f.blocking() ? ownBlocking_ : ownWarnings_);
    own = std::move(faults);
    // Groups change only when the key changed. An edit to an answer or the subject leaves them
    // alone.
    if (!sameKey) {
        if (old != keyOf_.end()) {
            // Out of its old group only; its own faults were just set.
            const auto group = byText_.find(old->second);
            auto& ids = group->second;
            ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
            // Every remaining member is touched. A lone survivor stops being a repeat, and the
            // others may have named this question as otherQuestion.
            for (const QuestionId other : ids)
                touched.push_back(other);
            if (ids.empty())
                byText_.erase(group);
            keyOf_.erase(old);
        }
        remember(id, key, touched);
        // All members of the new group are touched, because their Repeated faults may now name
        // this question.
        if (!key.empty())
            for (const QuestionId other : byText_[key])
                touched.push_back(other);
    }
    // A question can be added twice, by remember and by the loop above, so the list is sorted and
    // made unique.
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    return touched;
}

std::vector<QuestionId> FaultChecker::questionRemoved(const SetQuestion& removed)
{
    std::vector<QuestionId> touched{removed.id};
    // The group's members are gathered before forget drops the question. Each may lose its
    // Repeated fault or see it name another question.
    const auto key = keyOf_.find(removed.id);
    if (key != keyOf_.end())
        for (const QuestionId other : byText_[key->second])
            touched.push_back(other);
    forget(removed.id, touched);
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    return touched;
}

bool FaultChecker::blocksChanged(const QuestionSet& set)
{
    std::vector<SetFault> faults;
    for (const BankLayout& bank : kBanks) {
        std::vector<int> counts;
        for (int b = bank.firstBlock; b <= bank.lastBlock(); ++b)
            counts.push_back(set.blockSize(b));
        // The size most filled blocks have is taken as the intended one; a
        // tie goes to the larger size.
        int usual = 0, usualBlocks = 0;
        // Sizes 10, 10, 8, 0, 8 give two blocks of 10 and two of 8, and the tie goes to 10. The
        // block of size 0 is EmptyBlock, and the two blocks of 8 are UnequalBlocks with amount 8
        // and limit 10.
        for (const int size : counts) {
            if (size == 0)
                continue;
            const int blocks = static_cast<int>(std::count(counts.begin(), counts.end(), size));
            if (blocks > usualBlocks || (blocks == usualBlocks && size > usual)) {
                usual = size;
                usualBlocks = blocks;
            }
        }
        for (int b = bank.firstBlock; b <= bank.lastBlock(); ++b) {
            const int size = set.blockSize(b);
            // If every block of a bank is empty, usual stays 0 and each block gets only
            // EmptyBlock.
            if (size == 0) {
                add(faults, FaultKind::EmptyBlock, b, 0, Field::Question);
            } else if (size != usual) {
                add(faults, FaultKind::UnequalBlocks, b, 0, Field::Question);
                faults.back().amount = size;
                faults.back().limit = usual;
                faults.back().counts = counts;
            }
        }
    }
    // The whole new list is compared with the old one. The caller hears true only when a block
    // fault came, went or changed its numbers.
    if (faults == blockFaults_)
        return false;
    blockFaults_ = std::move(faults);
    return true;
}

std::vector<SetFault> FaultChecker::faultsOf(const QuestionSet& set, QuestionId id) const
{
    const auto where = set.positionOf(id);
    const auto own = own_.find(id);
    // A question missing from the set, or not yet checked, has no faults.
    if (!where || own == own_.end())
        return {};
    std::vector<SetFault> out = own->second;
    const auto key = keyOf_.find(id);
    if (key != keyOf_.end()) {
        // remember and forget update keyOf_ and byText_ together, so a key found in keyOf_ has its
        // group here.
        const auto& ids = byText_.at(key->second);
        if (ids.size() > 1) {
            SetFault f;
            f.kind = FaultKind::Repeated;
            f.question = id;
            f.field = Field::Question;
            // The other one that comes first in the set, whatever order
            // they were typed in.
            std::optional<Position> first;
            // Say ids 4 and 9 repeat id 2, with 9 at block 3 index 0 and 4 at block 5 index 1. The
            // fault on 2 then names 9.
            for (const QuestionId other : ids) {
                const auto at = other != id ? set.positionOf(other) : std::nullopt;
                if (at && (!first || std::pair(at->block, at->index) < std::pair(first->block, first->index))) {
                    first = at;
                    f.otherQuestion = other;
                }
            }
            // Among the question's own faults, after those of its text.
            const auto after = std::find_if(out.begin(), out.end(), [](const SetFault& g) { return g.field != Field::Question; });
            out.insert(after, std::move(f));
        }
    }
    // Cached faults carry the block they were checked in. A question moved to another block since
    // then gets its current block here.
    for (auto& f : out)
        f.block = where->block;
    return out;
}

std::vector<SetFault> FaultChecker::all(const QuestionSet& set) const
{
    std::vector<SetFault> out;
    for (int b = kFirstBlock; b <= kLastBlock; ++b) {
        // Each block's own faults come before those of its questions, the same order firstBlocking
        // walks.
        for (const auto& f : blockFaults_)
            if (f.block == b)
                out.push_back(f);
        for (const SetQuestion& q : set.block(b)) {
            auto faults = faultsOf(set, q.id);
            std::move(faults.begin(), faults.end(), std::back_inserter(out));
        }
    }
    return out;
}

std::optional<SetFault> FaultChecker::firstBlocking(const QuestionSet& set) const
{
    // With nothing blocking, the walk is skipped.
    if (blockingCount() == 0)
        return std::nullopt;
    for (int b = kFirstBlock; b <= kLastBlock; ++b) {
        for (const auto& f : blockFaults_)
            if (f.block == b)
                return f;
        for (const SetQuestion& q : set.block(b))
            for (auto& f : faultsOf(set, q.id))
                if (f.blocking())
                    return f;
    }
    return std::nullopt;
}

std::size_t FaultChecker::blockingCount() const
{
    std::size_t repeats = 0;
    for (const auto& [key, ids] : byText_)
        if (ids.size() > 1)
            repeats += ids.size();
    return ownBlocking_ + repeats + blockFaults_.size();
}

std::size_t FaultChecker::warningCount() const
{
    // Repeats and block faults all block, so warnings come only from the cached per-question
    // faults.
    return ownWarnings_;
}

}  // namespace authoring

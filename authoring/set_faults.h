#pragma once
// The faults of a question set, found live while it is edited. Each is tied
// to its block, question and field. A question's own faults are kept per
// question and found again only when it changes; block sizes and repeated
// questions are kept up to date as questions come, go and change, so one
// keystroke costs one question's check.

#include "authoring/fit_check.h"
#include "authoring/question_set.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace authoring {

enum class FaultKind {
    // Faults: the game could not play the set as it is; save refuses.
    BadCharacter,      // a character that Windows-1251 lacks (`character`)
    ControlCharacter,  // a line break or tab (`character`): a bank line holds neither
    Star,              // '*', which ends a field of a bank line early
    HashAnswer,        // an answer starting with '#', the bank's correct mark
    EmptyQuestion,
    EmptyAnswer,
    SameAnswers,       // `field` equals the answer `otherAnswer` (0 to 3)
    NoCorrect,
    EmptyBlock,        // block `block` holds no question
    UnequalBlocks,     // `amount` questions in `block`, `limit` in most blocks of its bank; `counts`
    Repeated,          // the question asked again as `otherQuestion`
    // Warnings: the game plays it, but shows it cut.
    QuestionTooLong,   // `amount` lines, `limit` shown
    AnswerTooLong,     // caption `amount` px wide with its letter, `limit` shown
};

// False for the warnings.
bool isBlocking(FaultKind kind);

struct SetFault {
    FaultKind kind = FaultKind::EmptyQuestion;
    int block = 0;            // 1 to 15
    QuestionId question = 0;  // 0 for a fault of a block as a whole
    Field field = Field::Question;
    std::string character;    // BadCharacter, ControlCharacter: the character, UTF-8
    int otherAnswer = -1;     // SameAnswers
    QuestionId otherQuestion = 0;  // Repeated
    int amount = 0;
    int limit = 0;
    std::vector<int> counts;  // UnequalBlocks: the size of each block of the bank, first to last

    bool blocking() const { return isBlocking(kind); }
    bool operator==(const SetFault&) const = default;
};

class FaultChecker {
public:
    // Without a fit check (no fonts), the too-long warnings are not given.
    explicit FaultChecker(const FitCheck* fit = nullptr) : fit_(fit) {}

    // Checks the whole set afresh.
    void reset(const QuestionSet& set);

    // After one question's texts or choice changed, or it was inserted (it
    // is in `set`). Returns the questions whose faults changed: it and the
    // questions it repeated or now repeats.
    std::vector<QuestionId> questionChanged(const QuestionSet& set, QuestionId id);
    // After a question left the set; `removed` is what it held.
    std::vector<QuestionId> questionRemoved(const SetQuestion& removed);
    // After block sizes changed (insertions, removals, moves between
    // blocks); true when the faults of blocks changed.
    bool blocksChanged(const QuestionSet& set);

    // The faults of one question, including its repeats, in field order.
    std::vector<SetFault> faultsOf(const QuestionSet& set, QuestionId id) const;
    // Empty blocks and unequal block sizes.
    const std::vector<SetFault>& blockFaults() const { return blockFaults_; }
    // Every fault and warning, block by block, question by question, the
    // faults of a block before those of its questions.
    std::vector<SetFault> all(const QuestionSet& set) const;
    // The first fault that keeps the set from being saved.
    std::optional<SetFault> firstBlocking(const QuestionSet& set) const;
    std::size_t blockingCount() const;
    std::size_t warningCount() const;

private:
    std::vector<SetFault> checkQuestion(int block, const SetQuestion& q) const;
    void forget(QuestionId id, std::vector<QuestionId>& touched);
    void remember(QuestionId id, const std::string& key, std::vector<QuestionId>& touched);

    const FitCheck* fit_;
    std::unordered_map<QuestionId, std::vector<SetFault>> own_;
    // Questions by their text folded for comparison, and each one's key.
    std::map<std::string, std::vector<QuestionId>> byText_;
    std::unordered_map<QuestionId, std::string> keyOf_;
    std::vector<SetFault> blockFaults_;
    std::size_t ownBlocking_ = 0;
    std::size_t ownWarnings_ = 0;
};

}  // namespace authoring

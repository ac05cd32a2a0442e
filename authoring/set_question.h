#pragma once
// A question as an editor holds it: its texts in UTF-8, as the author typed
// them (a character the bank cannot hold stays, and is reported as a fault,
// rather than being lost), and which answer is correct. Windows-1251 comes
// in only when banks are written.

#include "authoring/question.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace authoring {

// Stays with a question through edits, moves, undo and redo; never reused
// within a document. 0 is no question.
using QuestionId = std::uint64_t;

// The parts of a question a view shows and a command changes.
enum class Field { Question, Subject, AnswerA, AnswerB, AnswerC, AnswerD, Correct };

inline constexpr std::array<Field, 6> kTextFields{Field::Question, Field::Subject, Field::AnswerA,
                                                   Field::AnswerB,  Field::AnswerC, Field::AnswerD};

// Field::AnswerA + a, for answer a (0 to 3).
Field answerField(int a);
// 0 to 3 for an answer field, -1 for any other.
int answerOf(Field field);

struct SetQuestion {
    QuestionId id = 0;
    std::string question;  // UTF-8
    std::string subject;   // the free second field of a bank line; the game never shows it
    std::array<std::string, kAnswerCount> answers;
    int correct = 0;  // 1 to 4 for A to D; 0 while none is chosen

    // The text of a text field (not Field::Correct).
    const std::string& text(Field field) const;
    std::string& text(Field field);

    // Equal texts and choice, whatever the ids.
    bool sameContent(const SetQuestion& other) const;
};

// UTF-8 text as Windows-1251, a character the code page lacks as '?' (and
// a faulty UTF-8 byte too), for measuring and comparing texts that may
// still hold faults.
std::string cp1251Of(std::string_view utf8);

// Where a question stands: block 1 to 15, index from 0 within the block.
struct Position {
    int block = 0;
    int index = 0;
    bool operator==(const Position&) const = default;
};

}  // namespace authoring

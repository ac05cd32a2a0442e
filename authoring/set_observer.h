#pragma once
// What a view of a document is told, so that it redraws only what changed.
// Every call comes after the change, with the set already in its new state.

#include "authoring/set_question.h"

#include <vector>

namespace authoring {

struct Change {
    enum class Kind {
        Reset,     // a new set was loaded: everything may differ
        Inserted,  // a question was put at `at`
        Removed,   // the question `id` was taken from `at`
        Moved,     // the question `id` went from `from` to `at`
        Edited,    // `field` of the question `id` at `at` changed
    };
    Kind kind = Kind::Reset;
    QuestionId id = 0;
    Position at;
    Position from;                   // Moved only
    Field field = Field::Question;   // Edited only
};

class SetObserver {
public:
    virtual ~SetObserver() = default;

    // One call per question touched; an import or a multi-question undo
    // makes several.
    virtual void setChanged(const Change& change) = 0;
    // The faults changed: those of these questions (ids), or of blocks and
    // the set as a whole when `setWide` is true.
    virtual void faultsChanged(const std::vector<QuestionId>& questions, bool setWide) = 0;
    // Saved/unsaved, undo or redo availability, or the folder changed.
    virtual void stateChanged() = 0;
};

}  // namespace authoring

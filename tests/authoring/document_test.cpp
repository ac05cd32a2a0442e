// Editing a question set through commands: each command's effect, undo and
// redo of it, typing merged into one step, the saved state and what views
// are told.

#include "authoring/document.h"
#include "tests/authoring/set_builders.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <functional>

using namespace authoring;
using namespace authoring_testing;

namespace {

// Block 1: Qa Qb Qc; block 2: Qd.
QuestionSet smallSet()
{
    QuestionSet set;
    for (const char* name : {"a", "b", "c"})
        set.append(1, sound(name));
    set.append(2, sound("d"));
    return set;
}

// Finds a question's id by its text across all blocks. A miss is recorded as a test failure and
// returns 0, so the case can go on.
QuestionId idOf(const Document& d, const std::string& question)
{
    for (int b = kFirstBlock; b <= kLastBlock; ++b)
        for (const auto& q : d.set().block(b))
            if (q.question == question)
                return q.id;
    ADD_FAILURE() << "no question " << question;
    return 0;
}

// One command run on smallSet(), with the layout it must leave and the undo text it must offer.
struct CommandCase {
    const char* name;
    std::function<void(Document&)> command;
    const char* after;
    const char* undoText;
};

TEST(DocumentCommands, EachCommandIsDoneUndoneAndRedone)
{
    // layout() lists only non-empty blocks as "N: text:letter ...", joined by " | ". '-' marks no
    // correct answer, so a blank added question shows as ":-".
    const std::string before = "1: Qa:B Qb:B Qc:B | 2: Qd:B";
    const CommandCase cases[] = {
        {"add", [](Document& d) { d.addQuestion(1, 1, sound("new")); }, "1: Qa:B Qnew:B Qb:B Qc:B | 2: Qd:B",
         "Отменить добавление вопроса"},
        {"add at the end of an empty block", [](Document& d) { d.addQuestion(7, 0); }, "1: Qa:B Qb:B Qc:B | 2: Qd:B | 7: :-",
         "Отменить добавление вопроса"},
        {"edit", [](Document& d) { d.editField(idOf(d, "Qb"), Field::Question, "Qb?"); }, "1: Qa:B Qb?:B Qc:B | 2: Qd:B",
         "Отменить ввод"},
        {"mark correct", [](Document& d) { d.setCorrect(idOf(d, "Qa"), 4); }, "1: Qa:D Qb:B Qc:B | 2: Qd:B",
         "Отменить выбор верного ответа"},
        {"delete", [](Document& d) { d.removeQuestion(idOf(d, "Qb")); }, "1: Qa:B Qc:B | 2: Qd:B", "Отменить удаление вопроса"},
        {"delete the last of a block", [](Document& d) { d.removeQuestion(idOf(d, "Qd")); }, "1: Qa:B Qb:B Qc:B",
         "Отменить удаление вопроса"},
        {"duplicate", [](Document& d) { d.duplicateQuestion(idOf(d, "Qa")); }, "1: Qa:B Qa:B Qb:B Qc:B | 2: Qd:B",
         "Отменить копирование вопроса"},
        {"move up to the top", [](Document& d) { d.moveQuestion(idOf(d, "Qc"), 0); }, "1: Qc:B Qa:B Qb:B | 2: Qd:B",
         "Отменить перемещение вопроса"},
        {"move down to the end", [](Document& d) { d.moveQuestion(idOf(d, "Qa"), 2); }, "1: Qb:B Qc:B Qa:B | 2: Qd:B",
         "Отменить перемещение вопроса"},
        {"move to another block", [](Document& d) { d.moveToBlock(idOf(d, "Qb"), 2, 0); }, "1: Qa:B Qc:B | 2: Qb:B Qd:B",
         "Отменить перенос вопроса в другой блок"},
        {"move to the end of an empty block", [](Document& d) { d.moveToBlock(idOf(d, "Qa"), 15); },
         "1: Qb:B Qc:B | 2: Qd:B | 15: Qa:B", "Отменить перенос вопроса в другой блок"},
        {"import", [](Document& d) {
             QuestionSet more;
             more.append(1, sound("x"));
             more.append(3, sound("y"));
             more.append(3, sound("z"));
             // Imported questions go to the end of their blocks, in one undo step.
             d.importQuestions(more);
         },
         "1: Qa:B Qb:B Qc:B Qx:B | 2: Qd:B | 3: Qy:B Qz:B", "Отменить импорт вопросов"},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        Document d;
        d.openSet(smallSet());
        ASSERT_EQ(layout(d.set()), before);
        c.command(d);
        EXPECT_EQ(layout(d.set()), c.after);
        EXPECT_EQ(d.undoText(), c.undoText);
        d.undo();
        EXPECT_EQ(layout(d.set()), before);
        // Each command is exactly one step: after one undo nothing is left to undo.
        EXPECT_FALSE(d.canUndo());
        EXPECT_TRUE(d.canRedo());
        d.redo();
        EXPECT_EQ(layout(d.set()), c.after);
        EXPECT_FALSE(d.canRedo());
    }
}

TEST(DocumentCommands, UndoesAndRedoesALongRunInOrder)
{
    Document d;
    d.openSet(smallSet());
    std::vector<std::string> states{layout(d.set())};
    d.moveToBlock(idOf(d, "Qa"), 2, 1);
    states.push_back(layout(d.set()));
    d.duplicateQuestion(idOf(d, "Qd"));
    states.push_back(layout(d.set()));
    d.removeQuestion(idOf(d, "Qc"));
    states.push_back(layout(d.set()));
    d.setCorrect(idOf(d, "Qb"), 1);
    states.push_back(layout(d.set()));
    // Starting at rbegin()+1 skips the current state, so each undo is checked against the state
    // before it.
    for (auto it = states.rbegin() + 1; it != states.rend(); ++it) {
        d.undo();
        EXPECT_EQ(layout(d.set()), *it);
    }
    for (auto it = states.begin() + 1; it != states.end(); ++it) {
        d.redo();
        EXPECT_EQ(layout(d.set()), *it);
    }
}

TEST(DocumentCommands, ANewCommandAfterUndoDropsTheRedoSteps)
{
    Document d;
    d.openSet(smallSet());
    d.removeQuestion(idOf(d, "Qa"));
    d.undo();
    // A new command after an undo clears the redo history.
    d.setCorrect(idOf(d, "Qa"), 3);
    EXPECT_FALSE(d.canRedo());
    EXPECT_EQ(layout(d.set()), "1: Qa:C Qb:B Qc:B | 2: Qd:B");
}

TEST(DocumentCommands, WrongTargetsAreRefusedWithoutAStep)
{
    Document d;
    d.openSet(smallSet());
    // Refused commands throw before touching the history. An unknown id or answer 5 gives
    // invalid_argument; position 5 in one-question block 2, or block 16, gives out_of_range.
    EXPECT_THROW(d.removeQuestion(999), std::invalid_argument);
    EXPECT_THROW(d.setCorrect(idOf(d, "Qa"), 5), std::invalid_argument);
    EXPECT_THROW(d.moveToBlock(idOf(d, "Qa"), 2, 5), std::out_of_range);
    EXPECT_THROW(d.addQuestion(16, 0), std::out_of_range);
    EXPECT_FALSE(d.canUndo());
}

// Typing: steps as a user would meet them with Ctrl+Z.
struct TypingCase {
    const char* name;
    std::function<void(Document&, QuestionId, std::chrono::steady_clock::time_point&)> typing;
    std::vector<const char*> afterEachUndo;  // the question text after each undo
};

TEST(DocumentTyping, KeystrokesMergeIntoOneStepPerFieldAndBurst)
{
    using namespace std::chrono_literals;
    // After each listed undo the question must read as given, and then nothing remains to undo.
    const TypingCase cases[] = {
        {"one burst in one field",
         [](Document& d, QuestionId id, auto&) {
             for (const char* text : {"Qa1", "Qa12", "Qa123"})
                 d.editField(id, Field::Question, text);
         },
         {"Qa"}},
        {"another field starts a step",
         [](Document& d, QuestionId id, auto&) {
             d.editField(id, Field::Question, "Qa1");
             d.editField(id, Field::Question, "Qa12");
             // Switching to AnswerA closes the first step, and going back to Question opens a
             // third, hence three undos.
             d.editField(id, Field::AnswerA, "x");
             d.editField(id, Field::Question, "Qa123");
         },
         {"Qa12", "Qa12", "Qa"}},
        {"a pause starts a step",
         [](Document& d, QuestionId id, auto& now) {
             d.editField(id, Field::Question, "Qa1");
             now += 1s;
             d.editField(id, Field::Question, "Qa12");
             // A 1 s gap still merges and a 3 s gap does not, so the burst limit lies between
             // them.
             now += 3s;
             d.editField(id, Field::Question, "Qa123");
         },
         {"Qa12", "Qa"}},
        {"leaving the field starts a step",
         [](Document& d, QuestionId id, auto&) {
             d.editField(id, Field::Question, "Qa1");
             // closeTypingStep() ends the burst as leaving the field would.
             d.closeTypingStep();
             d.editField(id, Field::Question, "Qa12");
         },
         {"Qa1", "Qa"}},
        {"another command between starts a step",
         [](Document& d, QuestionId id, auto&) {
             d.editField(id, Field::Question, "Qa1");
             d.setCorrect(id, 1);
             d.editField(id, Field::Question, "Qa12");
         },
         {"Qa1", "Qa1", "Qa"}},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Document d;
        d.openSet(smallSet());
        // The document reads time only through setClock, so time moves only when a case advances
        // now.
        auto now = std::chrono::steady_clock::time_point{} + 1h;
        d.setClock([&now] { return now; });
        const QuestionId id = idOf(d, "Qa");
        c.typing(d, id, now);
        for (const char* expected : c.afterEachUndo) {
            ASSERT_TRUE(d.canUndo());
            d.undo();
            EXPECT_EQ(d.set().find(id)->question, expected);
        }
        EXPECT_FALSE(d.canUndo());
    }
}

TEST(DocumentSavedState, UndoingBackToTheSavedSetMakesItSavedAgain)
{
    testing_support::ScratchDir dir;
    Document d;
    d.openSet(evenSet(1));
    // An opened set counts as unsaved until its first save into a folder.
    EXPECT_TRUE(d.unsaved()) << "a set from a file belongs to no folder yet";
    ASSERT_TRUE(d.save(dir.path().string()).saved());
    EXPECT_FALSE(d.unsaved());
    EXPECT_EQ(d.folder(), dir.path().string());

    const QuestionId id = d.set().block(1).front().id;
    d.editField(id, Field::Question, "Другой вопрос");
    EXPECT_TRUE(d.unsaved());
    d.undo();
    // Saved state follows the position in the history: undoing back to the saved step clears
    // unsaved, and redoing sets it again.
    EXPECT_FALSE(d.unsaved());
    d.redo();
    EXPECT_TRUE(d.unsaved());
    d.undo();
    d.setCorrect(id, 1);
    // A different command made after the undo and then undone also returns to the saved step.
    d.undo();
    EXPECT_FALSE(d.unsaved());
    d.editField(id, Field::Subject, "x");
    EXPECT_TRUE(d.unsaved());
    ASSERT_TRUE(d.save().saved());
    // Typing after a save is a new step: undoing it returns to the saved set.
    d.editField(id, Field::Subject, "xy");
    EXPECT_TRUE(d.unsaved());
    d.undo();
    EXPECT_FALSE(d.unsaved());
    EXPECT_EQ(d.set().find(id)->subject, "x");
}

// Records every notification for inspection; clear() resets the record between commands.
class RecordingObserver : public SetObserver {
public:
    std::vector<Change> changes;
    std::vector<std::pair<std::vector<QuestionId>, bool>> faultCalls;
    int stateCalls = 0;

    void setChanged(const Change& change) override { changes.push_back(change); }
    void faultsChanged(const std::vector<QuestionId>& ids, bool setWide) override { faultCalls.emplace_back(ids, setWide); }
    void stateChanged() override { ++stateCalls; }
    void clear()
    {
        changes.clear();
        faultCalls.clear();
        stateCalls = 0;
    }
};

TEST(DocumentObservers, AreToldExactlyWhatChanged)
{
    Document d;
    d.openSet(evenSet(2));
    RecordingObserver view;
    d.addObserver(&view);
    const QuestionId first = d.set().block(3).front().id;

    // Blanking answer C must give one Edited change, a fault update for that question alone and
    // one state call.
    d.editField(first, Field::AnswerC, "");
    ASSERT_EQ(view.changes.size(), 1u);
    EXPECT_EQ(view.changes[0].kind, Change::Kind::Edited);
    EXPECT_EQ(view.changes[0].id, first);
    EXPECT_EQ(view.changes[0].at, (Position{3, 0}));
    EXPECT_EQ(view.changes[0].field, Field::AnswerC);
    ASSERT_EQ(view.faultCalls.size(), 1u);
    EXPECT_EQ(view.faultCalls[0].first, std::vector<QuestionId>{first});
    EXPECT_FALSE(view.faultCalls[0].second) << "one answer's edit touches no block";
    EXPECT_EQ(view.stateCalls, 1);

    view.clear();
    d.moveToBlock(first, 4, 0);
    ASSERT_EQ(view.changes.size(), 1u);
    EXPECT_EQ(view.changes[0].kind, Change::Kind::Moved);
    EXPECT_EQ(view.changes[0].from, (Position{3, 0}));
    EXPECT_EQ(view.changes[0].at, (Position{4, 0}));
    ASSERT_EQ(view.faultCalls.size(), 1u);
    EXPECT_TRUE(view.faultCalls[0].second) << "blocks 3 and 4 are now of unequal size";

    view.clear();
    d.undo();
    ASSERT_EQ(view.changes.size(), 1u);
    // Undo reports the move back, landing at its original place.
    EXPECT_EQ(view.changes[0].at, (Position{3, 0}));

    view.clear();
    d.removeObserver(&view);
    // After removeObserver, further changes no longer reach the view.
    d.undo();
    EXPECT_TRUE(view.changes.empty());
}

}  // namespace

/*
 * Keeps a question set under an undo history. Each public edit builds a Command; run() applies it
 * and pushes it onto done_, and undo and redo move commands between done_ and undone_, calling
 * revert or apply. Commands change the set only through the private do* steps. Each step edits
 * set_, tells observers the Change, then asks the fault checker which questions' faults changed
 * and reports them. savedDepth_ holds the depth of done_ at the last open or save, so unsaved() is
 * just a comparison of counts. Consecutive edits of one field fold into the top EditCommand while
 * a typing burst is open.
 */
#include "authoring/document.h"

#include <algorithm>
#include <stdexcept>

namespace authoring {

// One step of undo: apply() does it (again), revert() takes it back.
class Command {
public:
    virtual ~Command() = default;
    virtual void apply(Document& d) = 0;
    virtual void revert(Document& d) = 0;
    // What it does, as undo and redo name it: "ввод", "удаление вопроса".
    virtual std::string name(Language language) const = 0;

protected:
    // Command alone is the Document's friend, and friendship is not inherited, so these static
    // forwarders are how each subclass reaches the private do* steps.
    static void insert(Document& d, const Position& where, SetQuestion q) { d.doInsert(where, std::move(q)); }
    static SetQuestion remove(Document& d, const Position& where) { return d.doRemove(where); }
    static void move(Document& d, QuestionId id, const Position& to) { d.doMove(id, to); }
    static void setText(Document& d, QuestionId id, Field field, const std::string& text) { d.doSetText(id, field, text); }
    static void setCorrect(Document& d, QuestionId id, int correct) { d.doSetCorrect(id, correct); }
    // Throws invalid_argument when the id is not in the set.
    static Position where(const Document& d, QuestionId id) { return d.where(id); }
};

namespace {

// Any language other than Russian gets the English text.
std::string named(Language language, const char* russian, const char* english)
{
    return language == Language::Russian ? russian : english;
}

// Adds one question and takes it away again. The stored question_ is passed by value, so a copy is
// inserted and the command can redo. revert removes whatever stands at at_, which relies on undo
// restoring the set to the state just after the insert. copy_ only chooses the menu name.
class InsertCommand : public Command {
public:
    InsertCommand(Position at, SetQuestion q, bool copy) : at_(at), question_(std::move(q)), copy_(copy) {}
    void apply(Document& d) override { insert(d, at_, question_); }
    void revert(Document& d) override { remove(d, at_); }
    std::string name(Language l) const override
    {
        return copy_ ? named(l, "копирование вопроса", "duplicating a question") : named(l, "добавление вопроса", "adding a question");
    }

private:
    Position at_;
    SetQuestion question_;
    bool copy_;
};

// The position is looked up when apply runs, not when the command is built. The removed question,
// id included, is kept so revert can put it back at the same place.
class RemoveCommand : public Command {
public:
    explicit RemoveCommand(QuestionId id) : id_(id) {}
    void apply(Document& d) override
    {
        at_ = where(d, id_);
        question_ = remove(d, at_);
    }
    void revert(Document& d) override { insert(d, at_, question_); }
    std::string name(Language l) const override { return named(l, "удаление вопроса", "deleting a question"); }

private:
    QuestionId id_;
    Position at_;
    SetQuestion question_;
};

// Both ends are stored, so revert is simply a move back to from_. The name tells a move inside one
// block from a move to another block.
class MoveCommand : public Command {
public:
    MoveCommand(QuestionId id, Position from, Position to) : id_(id), from_(from), to_(to) {}
    void apply(Document& d) override { move(d, id_, to_); }
    void revert(Document& d) override { move(d, id_, from_); }
    std::string name(Language l) const override
    {
        return from_.block == to_.block ? named(l, "перемещение вопроса", "moving a question")
                                        : named(l, "перенос вопроса в другой блок", "moving a question to another block");
    }

private:
    QuestionId id_;
    Position from_, to_;
};

// Holds the field's text before and after. extend replaces only after_, so one undo of a merged
// typing burst restores the text from before its first keystroke.
class EditCommand : public Command {
public:
    EditCommand(QuestionId id, Field field, std::string before, std::string after)
        : id_(id), field_(field), before_(std::move(before)), after_(std::move(after)) {}
    void apply(Document& d) override { setText(d, id_, field_, after_); }
    void revert(Document& d) override { setText(d, id_, field_, before_); }
    std::string name(Language l) const override { return named(l, "ввод", "typing"); }

    // editField merges a new edit into this step only when it touches the same question and field.
    bool continues(QuestionId id, Field field) const { return id == id_ && field == field_; }
    void extend(std::string after) { after_ = std::move(after); }

private:
    QuestionId id_;
    Field field_;
    std::string before_, after_;
};

// Stores both values of the correct answer so that revert needs no lookup.
class CorrectCommand : public Command {
public:
    CorrectCommand(QuestionId id, int before, int after) : id_(id), before_(before), after_(after) {}
    void apply(Document& d) override { setCorrect(d, id_, after_); }
    void revert(Document& d) override { setCorrect(d, id_, before_); }
    std::string name(Language l) const override { return named(l, "выбор верного ответа", "choosing the correct answer"); }

private:
    QuestionId id_;
    int before_, after_;
};

// Positions are consecutive indexes from the end of each block, in block order. revert removes
// them in reverse. For example, two questions appended to a block of 5 sit at 5 and 6; removing 6
// and then 5 works, while removing 5 first would shift the other one to 5 and leave index 6 out of
// range.
class ImportCommand : public Command {
public:
    explicit ImportCommand(std::vector<std::pair<Position, SetQuestion>> questions) : questions_(std::move(questions)) {}
    void apply(Document& d) override
    {
        for (const auto& [at, q] : questions_)
            insert(d, at, q);
    }
    void revert(Document& d) override
    {
        for (auto it = questions_.rbegin(); it != questions_.rend(); ++it)
            remove(d, it->first);
    }
    std::string name(Language l) const override { return named(l, "импорт вопросов", "importing questions"); }

private:
    std::vector<std::pair<Position, SetQuestion>> questions_;
};

}  // namespace

// The clock defaults to steady_clock, and setClock can replace it. Faults are computed for the
// empty set at once, so faults() is valid from the start.
Document::Document(const FitCheck* fit, Language language)
    : faults_(fit), language_(language), clock_([] { return std::chrono::steady_clock::now(); })
{
    faults_.reset(set_);
}

Document::~Document() = default;

void Document::addObserver(SetObserver* observer)
{
    observers_.push_back(observer);
}

void Document::removeObserver(SetObserver* observer)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

// Observers are called in the order they were added.
void Document::notify(const Change& change)
{
    for (SetObserver* o : observers_)
        o->setChanged(change);
}

// Nothing is sent when no question's faults changed and no set-wide fault changed.
void Document::notifyFaults(const std::vector<QuestionId>& ids, bool setWide)
{
    if (ids.empty() && !setWide)
        return;
    for (SetObserver* o : observers_)
        o->faultsChanged(ids, setWide);
}

void Document::notifyState()
{
    for (SetObserver* o : observers_)
        o->stateChanged();
}

// Public commands call this before doing anything, so an unknown id throws before any state
// changes.
Position Document::where(QuestionId id) const
{
    const auto at = set_.positionOf(id);
    if (!at)
        throw std::invalid_argument("no question " + std::to_string(id) + " in the set");
    return *at;
}

// Both histories are dropped. savedDepth_ becomes 0 for a saved set, equal to the empty done_.
// Otherwise it becomes -1, which no size can match, so the set stays unsaved until a save.
// Observers get an empty Change and a set-wide fault notice, since everything may differ.
void Document::resetTo(QuestionSet set, std::string folder, bool saved)
{
    set_ = std::move(set);
    folder_ = std::move(folder);
    done_.clear();
    undone_.clear();
    savedDepth_ = saved ? 0 : -1;
    typingOpen_ = false;
    faults_.reset(set_);
    notify(Change{});
    notifyFaults({}, true);
    notifyState();
}

// loadGameFolder runs before any member is touched. If it throws, the document keeps its set,
// folder and history.
void Document::openFolder(const std::string& folder)
{
    LoadedSet loaded = loadGameFolder(folder, language_);
    resetTo(std::move(loaded.set), folder, true);
}

void Document::openSet(QuestionSet set)
{
    resetTo(std::move(set), {}, false);
}

// For example, saved at depth 3 and then one undo gives 2 ≠ 3, so the set is unsaved. A redo
// brings the depth back to 3, and the set is saved again.
bool Document::unsaved() const
{
    return savedDepth_ != static_cast<long>(done_.size());
}

// Observers learn of the insert before the fault update. The fault notice then carries the touched
// questions and whether any block-level fault changed, since block sizes did.
void Document::doInsert(const Position& at, SetQuestion question)
{
    const QuestionId id = set_.insert(at, std::move(question));
    notify(Change{Change::Kind::Inserted, id, at, {}, Field::Question});
    const auto touched = faults_.questionChanged(set_, id);
    notifyFaults(touched, faults_.blocksChanged(set_));
}

// Returns the taken question with its id, so RemoveCommand can reinsert the same question on
// revert.
SetQuestion Document::doRemove(const Position& at)
{
    SetQuestion taken = set_.remove(at);
    notify(Change{Change::Kind::Removed, taken.id, at, {}, Field::Question});
    const auto touched = faults_.questionRemoved(taken);
    notifyFaults(touched, faults_.blocksChanged(set_));
    return taken;
}

// The index in `to` counts within the block after removal, which matches how moveToBlock bounds
// it.
void Document::doMove(QuestionId id, const Position& to)
{
    const Position from = where(id);
    SetQuestion q = set_.remove(from);
    set_.insert(to, std::move(q));
    notify(Change{Change::Kind::Moved, id, to, from, Field::Question});
    // Its faults stay; only their block, and the sizes of blocks, change.
    notifyFaults(from.block != to.block ? std::vector<QuestionId>{id} : std::vector<QuestionId>{},
                 faults_.blocksChanged(set_));
}

// A text edit can change only question-level faults, so block faults are never reported as changed
// here.
void Document::doSetText(QuestionId id, Field field, const std::string& text)
{
    const Position at = where(id);
    set_.at(at).text(field) = text;
    notify(Change{Change::Kind::Edited, id, at, {}, field});
    notifyFaults(faults_.questionChanged(set_, id), false);
}

void Document::doSetCorrect(QuestionId id, int correct)
{
    const Position at = where(id);
    set_.at(at).correct = correct;
    notify(Change{Change::Kind::Edited, id, at, {}, Field::Correct});
    notifyFaults(faults_.questionChanged(set_, id), false);
}

void Document::run(std::unique_ptr<Command> command)
{
    typingOpen_ = false;
    // apply runs before the push, so done_.size() in the check below is the depth before this
    // step. For example, saved at 4, undone to 2, then a new command: 4 > 2 sets savedDepth_ to
    // -1.
    command->apply(*this);
    // A state only reachable by redo is gone with the redo steps.
    if (savedDepth_ > static_cast<long>(done_.size()))
        savedDepth_ = -1;
    undone_.clear();
    done_.push_back(std::move(command));
    notifyState();
}

// The id is taken as one past the set's last id before the command is built, so a redo reinserts
// the question under the same id.
QuestionId Document::addQuestion(int block, int index, SetQuestion question)
{
    question.id = set_.lastId() + 1;
    const QuestionId id = question.id;
    run(std::make_unique<InsertCommand>(Position{block, index}, std::move(question), false));
    return id;
}

// Typing that leaves the text as it was adds no step.
void Document::editField(QuestionId id, Field field, std::string utf8)
{
    if (field == Field::Correct)
        throw std::invalid_argument("the correct answer is chosen with setCorrect()");
    const Position at = where(id);
    const std::string& before = set_.at(at).text(field);
    if (before == utf8)
        return;
    const auto now = clock_();
    // dynamic_cast yields null when the top step is not an edit, so no merge happens. A merge also
    // needs an open burst and no redo steps.
    auto* last = typingOpen_ && !done_.empty() && undone_.empty() ? dynamic_cast<EditCommand*>(done_.back().get()) : nullptr;
    if (last && last->continues(id, field) && now - lastTyping_ <= kTypingPause &&
        savedDepth_ != static_cast<long>(done_.size())) {
        // The step grows, and the text is set directly rather than through run, so done_ depth and
        // savedDepth_ stay as they are.
        last->extend(utf8);
        lastTyping_ = now;
        doSetText(id, field, utf8);
        return;
    }
    // `before` refers into the set, but the constructor copies it before apply overwrites the
    // field.
    run(std::make_unique<EditCommand>(id, field, before, std::move(utf8)));
    typingOpen_ = true;
    lastTyping_ = now;
}

// A value equal to the current one adds no step.
void Document::setCorrect(QuestionId id, int correct)
{
    if (correct < 1 || correct > kAnswerCount)
        throw std::invalid_argument("the correct answer is 1 to 4");
    const int before = set_.at(where(id)).correct;
    if (before != correct)
        run(std::make_unique<CorrectCommand>(id, before, correct));
}

void Document::removeQuestion(QuestionId id)
{
    where(id);
    // The where(id) call above makes an unknown id throw before run closes the typing burst.
    run(std::make_unique<RemoveCommand>(id));
}

QuestionId Document::duplicateQuestion(QuestionId id)
{
    // The copy goes at index + 1 under a fresh id, so the original keeps its place and id.
    const Position at = where(id);
    SetQuestion copy = set_.at(at);
    copy.id = set_.lastId() + 1;
    const QuestionId copyId = copy.id;
    run(std::make_unique<InsertCommand>(Position{at.block, at.index + 1}, std::move(copy), true));
    return copyId;
}

void Document::moveQuestion(QuestionId id, int index)
{
    moveToBlock(id, where(id).block, index);
}

void Document::moveToBlock(QuestionId id, int block, int index)
{
    const Position from = where(id);
    // Within its own block, the question itself is not counted. For a block of 5, a move inside it
    // has sizeAfter 4, so any negative index gives 4 and an index of 5 throws. A move into another
    // block of 5 has sizeAfter 5, and -1 gives 5.
    const int sizeAfter = set_.blockSize(block) - (block == from.block ? 1 : 0);
    const int to = index < 0 ? sizeAfter : index;
    if (to > sizeAfter)
        throw std::out_of_range("question " + std::to_string(index) + " of block " + std::to_string(block));
    if (block == from.block && to == from.index)
        return;
    run(std::make_unique<MoveCommand>(id, from, Position{block, to}));
}

std::vector<QuestionId> Document::importQuestions(const QuestionSet& from)
{
    std::vector<std::pair<Position, SetQuestion>> questions;
    std::vector<QuestionId> ids;
    QuestionId next = set_.lastId();
    // Ids run on from the set's last id across blocks in order, and each block's positions start
    // at its current size. An empty `from` adds no step and returns no ids.
    for (int b = kFirstBlock; b <= kLastBlock; ++b) {
        int index = set_.blockSize(b);
        for (SetQuestion q : from.block(b)) {
            q.id = ++next;
            ids.push_back(q.id);
            questions.emplace_back(Position{b, index++}, std::move(q));
        }
    }
    if (!questions.empty())
        run(std::make_unique<ImportCommand>(std::move(questions)));
    return ids;
}

void Document::closeTypingStep()
{
    typingOpen_ = false;
}

bool Document::canUndo() const
{
    return !done_.empty();
}

bool Document::canRedo() const
{
    return !undone_.empty();
}

// Closing the burst first keeps a later edit from merging into a step that is now in undone_. With
// nothing to undo it does nothing, and no state notice is sent.
void Document::undo()
{
    typingOpen_ = false;
    if (done_.empty())
        return;
    auto command = std::move(done_.back());
    done_.pop_back();
    command->revert(*this);
    undone_.push_back(std::move(command));
    notifyState();
}

void Document::redo()
{
    typingOpen_ = false;
    if (undone_.empty())
        return;
    auto command = std::move(undone_.back());
    undone_.pop_back();
    command->apply(*this);
    done_.push_back(std::move(command));
    notifyState();
}

// Names the step an undo would take back; redoText does the same for the step a redo would repeat.
std::string Document::undoText() const
{
    if (done_.empty())
        return {};
    return (language_ == Language::Russian ? "Отменить " : "Undo ") + done_.back()->name(language_);
}

std::string Document::redoText() const
{
    if (undone_.empty())
        return {};
    return (language_ == Language::Russian ? "Повторить " : "Redo ") + undone_.back()->name(language_);
}

SaveResult Document::save(const std::string& folder)
{
    // Closing the burst keeps later typing from merging into the step that is about to count as
    // saved.
    typingOpen_ = false;
    const std::string target = folder.empty() ? folder_ : folder;
    const bool r = language_ == Language::Russian;
    SaveResult result;
    if (target.empty()) {
        result.status = SaveResult::Status::Failed;
        result.message = r ? "Не выбрана папка игры, куда сохранить вопросы." : "No game folder to save the questions to.";
        return result;
    }
    // A blocking fault stops the save before any file is touched. Warnings pass, because only
    // firstBlocking is consulted.
    if (const auto fault = faults_.firstBlocking(set_)) {
        result.status = SaveResult::Status::Blocked;
        result.fault = fault;
        result.message = (r ? "Вопросы не сохранены: игра не сможет их использовать, пока есть ошибки. "
                            : "Nothing was saved: the game cannot use the questions while faults remain. ") +
                         faultLine(*fault, set_, language_);
        return result;
    }
    // Backups are made only on the first save to each folder in this session.
    const bool firstSave = std::find(backedUp_.begin(), backedUp_.end(), target) == backedUp_.end();
    try {
        writeBanks(set_, target, firstSave, language_);
    } catch (const FileProblem& e) {
        result.status = SaveResult::Status::Failed;
        result.message = e.what();
        return result;
    }
    if (firstSave)
        backedUp_.push_back(target);
    folder_ = target;
    // The current depth becomes the saved state. Undoing from here makes the set unsaved until a
    // redo returns to this depth.
    savedDepth_ = static_cast<long>(done_.size());
    notifyState();
    return result;
}

// Writes without touching the history or savedDepth_, and any error from the writer reaches the
// caller.
void Document::exportSource(const std::string& path) const
{
    writeSourceFile(set_, path, language_);
}

void Document::exportCsv(const std::string& path) const
{
    writeCsvFile(set_, path, language_);
}

}  // namespace authoring

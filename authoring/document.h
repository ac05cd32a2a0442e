#pragma once
// The question set an editor works on: changed only through commands, each
// of which can be undone and redone; knows whether it differs from what was
// last opened or saved; keeps its faults up to date; tells its observers
// what changed; saves to a game folder.

#include "authoring/fault_texts.h"
#include "authoring/set_faults.h"
#include "authoring/set_files.h"
#include "authoring/set_observer.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace authoring {

class Command;

struct SaveResult {
    enum class Status { Saved, Blocked, Failed };
    Status status = Status::Saved;
    // Blocked: the first fault that keeps the set from being saved.
    std::optional<SetFault> fault;
    // Blocked and Failed: what to tell the person, in the document's
    // language, naming the fault or the folder and the reason.
    std::string message;
    bool saved() const { return status == Status::Saved; }
};

class Document {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Without a fit check no too-long warnings are given. Messages are in
    // `language`. Starts empty, in no folder, saved.
    explicit Document(const FitCheck* fit = nullptr, Language language = Language::Russian);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    void addObserver(SetObserver* observer);
    void removeObserver(SetObserver* observer);

    const QuestionSet& set() const { return set_; }
    const FaultChecker& faults() const { return faults_; }
    Language language() const { return language_; }

    // Opening replaces the set, forgets undo and redo, and counts as saved.
    // openFolder raises FileProblem and leaves the document as it was.
    void openFolder(const std::string& folder);
    // A set read elsewhere (a source or CSV opened as a new set): not yet in
    // any folder, so unsaved until saved to one.
    void openSet(QuestionSet set);
    // The folder save writes to; empty when none.
    const std::string& folder() const { return folder_; }
    // True when the set differs from the one last opened from or saved to
    // its folder (undoing back to that point makes it saved again).
    bool unsaved() const;

    // Commands. Each is one step of undo unless said otherwise. Positions
    // and ids must be valid; an index one past the end of a block appends.
    QuestionId addQuestion(int block, int index, SetQuestion question = {});
    // Typing: edits of the same field of the same question in one burst
    // (no other command, undo, save or closeTypingStep() between, and no
    // pause longer than kTypingPause) merge into one step.
    void editField(QuestionId id, Field field, std::string utf8);
    // 1 to 4 for A to D.
    void setCorrect(QuestionId id, int correct);
    void removeQuestion(QuestionId id);
    // A copy right after the original; returns its id.
    QuestionId duplicateQuestion(QuestionId id);
    // Within its block, to `index` of the block as it is after the move.
    void moveQuestion(QuestionId id, int index);
    // To another block (or the same), at `index` of that block after the
    // move; -1 for its end.
    void moveToBlock(QuestionId id, int block, int index = -1);
    // Appends every question of `from` to the end of its block: one step.
    // Returns the ids given to them, in block order.
    std::vector<QuestionId> importQuestions(const QuestionSet& from);
    // Ends the current typing burst: the next edit starts a new step.
    void closeTypingStep();

    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    // "Отменить ввод", "Повторить удаление вопроса", ... for menus; empty when
    // nothing can be undone or redone.
    std::string undoText() const;
    std::string redoText() const;

    // Writes both banks to the folder (empty: the document's own). Nothing
    // is written while a fault remains; warnings do not stop it. The first
    // save over existing banks in a session keeps them as .bak files. On
    // success the folder becomes the document's and the set counts as saved.
    SaveResult save(const std::string& folder = {});

    // Writes the set as a source or CSV file; the document is not changed
    // and stays unsaved if it was. Raises FileProblem.
    void exportSource(const std::string& path) const;
    void exportCsv(const std::string& path) const;

    static constexpr std::chrono::milliseconds kTypingPause{2000};
    // For tests of typing bursts.
    void setClock(Clock clock) { clock_ = std::move(clock); }

private:
    friend class Command;
    // The changes commands are made of, each telling observers and keeping
    // the faults up to date.
    void doInsert(const Position& where, SetQuestion question);
    SetQuestion doRemove(const Position& where);
    void doMove(QuestionId id, const Position& to);
    void doSetText(QuestionId id, Field field, const std::string& text);
    void doSetCorrect(QuestionId id, int correct);

    void run(std::unique_ptr<Command> command);
    Position where(QuestionId id) const;
    void notify(const Change& change);
    void notifyFaults(const std::vector<QuestionId>& ids, bool setWide);
    void notifyState();
    void resetTo(QuestionSet set, std::string folder, bool saved);

    QuestionSet set_;
    FaultChecker faults_;
    Language language_;
    std::string folder_;
    std::vector<SetObserver*> observers_;
    std::vector<std::unique_ptr<Command>> done_;
    std::vector<std::unique_ptr<Command>> undone_;
    // The number of steps in done_ at the last open or save, or -1 when that
    // state can no longer be reached by undo or redo.
    long savedDepth_ = 0;
    bool typingOpen_ = false;
    std::chrono::steady_clock::time_point lastTyping_{};
    // Folders whose banks were already kept as .bak in this session.
    std::vector<std::string> backedUp_;
    Clock clock_;
};

}  // namespace authoring

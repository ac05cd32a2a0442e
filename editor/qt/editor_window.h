#pragma once
// The question editor's main window: the blocks, the questions of the
// selected block, the selected question's fields, how the game will show it,
// and the faults of the whole set. It shows the document and turns what the
// author does into the document's commands; the document knows the files
// and the rules.

#include "authoring/document.h"
#include "editor/qt/editor_actions.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QListView;
class QTimer;

namespace editor {

class BlockList;
class FaultListModel;
class FindBar;
class GamePreview;
class QuestionForm;
class QuestionListModel;

class EditorWindow : public QMainWindow, private authoring::SetObserver {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Each shows what went wrong and returns false, leaving the window as it
    // was.
    bool openFolder(const QString& folder);
    // A source or CSV file, as a new set that is saved to a folder chosen
    // then.
    bool openFile(const QString& path);

    const authoring::Document& document() const { return document_; }
    const EditorActions& actions() const { return actions_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // SetObserver.
    void setChanged(const authoring::Change& change) override;
    void faultsChanged(const std::vector<authoring::QuestionId>& questions, bool setWide) override;
    void stateChanged() override;

    void buildLayout();
    void connectActions();

    void showBlock(int block);
    void questionSelected(authoring::QuestionId id);
    // Selects the question, showing its block first.
    void selectQuestion(authoring::QuestionId id);
    void reselectAfterChange(int block, int index);
    void refreshBlock(int block);
    void refreshFaults();
    void refreshPreview();
    void goToFault(const authoring::SetFault& fault);

    // Saving: false when nothing was written; the reason has been shown.
    bool save();
    bool saveTo();
    bool reportSave(const authoring::SaveResult& result);
    // Before the set is replaced or the window closed: true to go on.
    bool settleUnsaved();

    void chooseFolder();
    void importFile();
    void exportFile(bool csv);
    void play();
    void undoOrRedo(bool redo);
    void addQuestion();
    void moveBy(int step);
    void moveToBlock();
    void findNext(bool backwards);

    void showProblem(const QString& text);
    // What a file read left out, if anything: its count and the first.
    void showReadNotes(const authoring::Faults& notes);
    void updateTitle();
    void updateQuestionActions();

    std::unique_ptr<authoring::FitCheck> fit_;
    authoring::Document document_;
    EditorActions actions_{};
    // The file the set was opened from, while it belongs to no folder.
    QString fileName_;

    BlockList* blocks_ = nullptr;
    QListView* questions_ = nullptr;
    QuestionListModel* questionModel_ = nullptr;
    QuestionForm* form_ = nullptr;
    GamePreview* preview_ = nullptr;
    QListView* faults_ = nullptr;
    FaultListModel* faultModel_ = nullptr;
    FindBar* find_ = nullptr;
    QLabel* summary_ = nullptr;
    QTimer* faultRefresh_ = nullptr;

    authoring::QuestionId current_ = 0;
    // Set while an undo or redo runs: the window then goes to what it changes.
    bool following_ = false;
};

}  // namespace editor

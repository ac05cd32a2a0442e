#pragma once
// The question editor's main window: the blocks, the questions of the
// selected block, the selected question's fields with a preview as the game
// shows it, and the faults of the whole set. It shows the authoring core's
// document and turns what the user does into the document's commands; it
// knows nothing of file formats or the rules of a bank.

#include "authoring/document.h"
#include "win32/editor/editor_controls.h"
#include "win32/gdi_objects.h"

#include <windows.h>
#include <commdlg.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace editor {

class EditorWindow final : public authoring::SetObserver {
public:
    EditorWindow();
    ~EditorWindow() override;
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    HWND handle() const { return hwnd_; }
    void show();
    // Opens a game folder, or a question file (a source or a CSV table) as
    // a new set; a bank file opens its folder. Tells the user what failed.
    void open(const std::wstring& path);
    // The message loop, until the window is closed; returns the exit code.
    int run();

    // SetObserver.
    void setChanged(const authoring::Change& change) override;
    void faultsChanged(const std::vector<authoring::QuestionId>& questions, bool setWide) override;
    void stateChanged() override;

private:
    static LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void onCommand(int id, int code, HWND control);
    void onMenuCommand(int id);
    void onClose();
    void onDrop(HDROP drop);
    // Enter on the faults list, or a double click: go to the fault.
    void goToSelectedFault();

    // Views of the document.
    void fillBlocks();
    void fillQuestions();
    void fillFields();
    void fillFaults();
    void updateTitle();
    void updateMenu();
    std::wstring questionRow(const authoring::SetQuestion& q, int index) const;

    // Selection.
    void selectBlock(int block);
    void selectQuestion(authoring::QuestionId id);
    const authoring::SetQuestion* current() const;
    void focusField(authoring::Field field);

    // Commands of the menu.
    bool save(bool chooseFolder);
    bool askToKeepEdits();
    void openFolderChosen();
    void importFile();
    void exportFile();
    void play();
    void addQuestion();
    void deleteQuestion();
    void moveBy(int step);
    void moveToBlock(int block);
    void find(bool ask);

    void showMessage(const std::wstring& text, UINT icon);

    win32ui::GdiObjects gdi_;
    HFONT font_ = nullptr;
    std::unique_ptr<authoring::FitCheck> fit_;
    authoring::Document document_;
    HWND hwnd_ = nullptr;
    HACCEL accelerators_ = nullptr;
    EditorControls controls_;

    int block_ = 1;
    authoring::QuestionId question_ = 0;
    // The question the last change touched, for undo and redo to show it.
    authoring::QuestionId touched_ = 0;
    std::vector<authoring::SetFault> faults_;
    // Set while the window fills its controls, whose change notifications
    // are then not the user's edits.
    bool filling_ = false;

    // The system's find box, while it is open.
    HWND findBox_ = nullptr;
    UINT findMessage_ = 0;
    FINDREPLACEW findRequest_{};
    std::wstring findText_;
};

}  // namespace editor

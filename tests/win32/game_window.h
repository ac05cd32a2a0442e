#pragma once
// The game program vornaks.exe seen from outside, as a user and a screen
// reader see it: started in a folder, its window found, its controls
// clicked and read, its message boxes read and closed. Clicks go to the
// control's window procedure as the mouse's own messages would; after each
// step the driver waits until the program has handled it or shows a box.

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace win32_driver {

struct MessageBoxSeen {
    std::wstring caption;
    std::wstring text;
    bool errorIcon = false;
};

class GameWindow {
public:
    // Starts the program with `folder` as its current directory (and
    // `arguments` on its command line) and waits for its main window, a
    // window of the class `windowClass`. A `showMode` starts it as a
    // shortcut set to that mode does (SW_SHOWMINNOACTIVE for "start /min",
    // SW_SHOWMAXIMIZED for "start /max").
    GameWindow(const std::filesystem::path& program, const std::filesystem::path& folder,
               const std::wstring& arguments = L"", const wchar_t* windowClass = nullptr,
               std::optional<WORD> showMode = std::nullopt);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    HWND form() const { return form_; }
    // Every window of the program that is visible now.
    std::vector<HWND> visibleWindows() const;
    HWND control(int id) const;

    std::wstring text(int id) const;
    // The selected ladder row, or -1.
    int ladderRow() const;
    std::vector<std::wstring> ladderRows() const;
    // The rows of a list box, and its selected row or -1.
    std::vector<std::wstring> listRows(int id) const;
    int listSelection(int id) const;
    // Whether a button (a radio button) is checked, a control enabled.
    bool checked(int id) const;
    int ladderItemHeight() const;
    // The number of controls the window's tooltips know.
    int hintCount() const;
    bool latched(int lifeline) const;
    HWND focus() const;
    // The window that holds the mouse, or nothing.
    HWND capture() const;

    // Rests the mouse pointer in the middle of the control, as a user does
    // to read its hint.
    void restPointer(int id);
    // The text of the hint the program shows now, if one is visible.
    std::optional<std::wstring> hintShown() const;
    // Waits for a hint to be shown; nothing on timeout.
    std::optional<std::wstring> waitForHint() const;
    // Waits until no hint is shown; false on timeout.
    bool waitForNoHint() const;

    // A left click in the middle of the control: button down and up.
    void click(int id);
    // Mouse messages as the title artwork gets them; x, y in its coordinates.
    void mouse(int id, UINT message, WPARAM keys, int x, int y);
    // A key pressed and released on the focused control, through the
    // program's message loop as typed keys go.
    void pressKey(WPARAM key);
    // A key going down on the focused control, through the program's message
    // loop; `repeated` as the keyboard repeats a held key.
    void keyDown(WPARAM key, bool repeated);
    void keyUp(WPARAM key);
    // A character typed on the focused control, through the program's
    // message loop, with Alt held or not.
    void typeCharacter(wchar_t character, bool alt);
    // The control's name as screen readers get it (Active Accessibility).
    std::wstring accessibleName(int id) const;
    // A character typed into a control.
    void type(int id, wchar_t character);
    // Text typed into an edit control over all it held, as a user selects
    // the field's text and types.
    void typeOver(int id, const std::wstring& text);
    // A click on a row of a list box (scrolled into view first), or a double
    // click.
    void clickRow(int id, int row, bool twice = false);
    // A menu command, as choosing it in the menu bar sends it.
    void command(int id);
    // A command chosen from the menu bar with the keyboard, as a user does:
    // Alt with the menu's access key, then the item's.
    void chooseMenu(wchar_t menuKey, wchar_t itemKey);
    // Asks the window to close, as its close box or Alt+F4 does.
    void close();
    // Waits until `control` has the focus; false on timeout.
    bool waitForFocus(HWND control) const;

    // The message box the program shows now, if any.
    std::optional<MessageBoxSeen> messageBox() const;
    // Waits for a message box, reads it and presses its button `button`
    // (OK unless told); fails the test if none comes.
    MessageBoxSeen closeMessageBox(int button = IDOK);

    // The system's dialog for choosing a file or folder that the program
    // shows now: a dialog window with a box for the name. Waits for it;
    // nothing (and the test fails) if none comes.
    HWND waitForFileDialog() const;
    // The file types the dialog offers, and the index of the one chosen.
    std::vector<std::wstring> fileTypes(HWND dialog) const;
    int fileTypeChosen(HWND dialog) const;
    // Moves the type choice one down or up, as the arrow keys do on it.
    void stepFileType(HWND dialog, bool down);
    // The name in the dialog's name box.
    std::wstring nameInFileDialog(HWND dialog) const;
    // Types `name` into the dialog's name box over what it held and presses
    // Enter; false if the dialog is still open after that.
    bool enterInFileDialog(HWND dialog, const std::wstring& name);
    // Presses Escape in the dialog; false if it is still open after that.
    bool escapeFileDialog(HWND dialog);

    // Waits until the process has ended; its exit code, or nothing on timeout.
    std::optional<DWORD> waitForExit(DWORD milliseconds);

private:
    // Returns once the program has handled what was sent to it so far, or
    // sits in a message box.
    void settle() const;
    HWND findMessageBox() const;

    PROCESS_INFORMATION process_{};
    std::wstring windowClass_;
    HWND form_ = nullptr;
};

}  // namespace win32_driver

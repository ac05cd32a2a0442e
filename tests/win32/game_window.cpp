/*
 * Drives a game process from a test through Win32 messages. The constructor starts the program,
 * waits for the first window of the wanted class on its main thread, and keeps the process handles
 * and that form; the destructor ends the process and closes the handles. Queries read controls
 * across the process boundary with timed SendMessageTimeoutW calls. Actions deliver mouse, key and
 * command messages with SendNotifyMessageW or PostMessageW, and most then call settle, which waits
 * until the game has handled what was sent. Polling helpers with a shared deadline wait for
 * tooltips, menus, message boxes, file dialogs, focus and exit, and report gtest failures when
 * something does not come.
 */
#include "tests/win32/game_window.h"

#include "win32/control_ids.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <chrono>
#include <thread>
#include <vector>

namespace win32_driver {

namespace {

// Twenty seconds: the bound for every timed send and every polling loop here.
constexpr DWORD kTimeoutMs = 20000;

// Returns the class name, cut to 63 characters; the zeroed buffer gives an empty name if the call
// fails.
std::wstring className(HWND hwnd)
{
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

// The text through WM_GETTEXT, which the system carries across processes.
std::wstring windowText(HWND hwnd)
{
    // A timed-out or failed send leaves length at 0, so the result is then an empty string.
    DWORD_PTR length = 0;
    SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &length);
    // One extra slot for the terminator that WM_GETTEXT writes; the resize afterwards drops it and
    // any unused space.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        kTimeoutMs, &copied);
    text.resize(copied);
    return text;
}

// State for findForm: the thread whose window is wanted, the class to match, and the window found,
// which stays null until a match.
struct FindForm {
    DWORD thread;
    const wchar_t* windowClass;
    HWND found;
};

// EnumWindows callback; returning FALSE stops the enumeration at the first top-level window of
// that thread with that class.
BOOL CALLBACK findForm(HWND hwnd, LPARAM data)
{
    auto& find = *reinterpret_cast<FindForm*>(data);
    if (GetWindowThreadProcessId(hwnd, nullptr) == find.thread && className(hwnd) == find.windowClass) {
        find.found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Stops at the first visible window of the standard dialog class, which is the class message boxes
// use.
BOOL CALLBACK findBox(HWND hwnd, LPARAM data)
{
    if (className(hwnd) == L"#32770" && IsWindowVisible(hwnd)) {
        *reinterpret_cast<HWND*>(data) = hwnd;
        return FALSE;
    }
    return TRUE;
}

struct FindChild {
    int id;
    HWND found;
};

// Matches on control identifier only; EnumChildWindows also walks grandchildren, so if identifiers
// repeat, the first match in its order wins.
BOOL CALLBACK findChild(HWND hwnd, LPARAM data)
{
    auto& find = *reinterpret_cast<FindChild*>(data);
    if (GetDlgCtrlID(hwnd) == find.id) {
        find.found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Gathers every window it is shown and returns TRUE so the enumeration runs to the end.
BOOL CALLBACK collectChildren(HWND hwnd, LPARAM data)
{
    reinterpret_cast<std::vector<HWND>*>(data)->push_back(hwnd);
    return TRUE;
}

// The poll interval shared by all the waiting loops.
void sleepBriefly()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

// A null windowClass means the form class from control_ids.
GameWindow::GameWindow(const std::filesystem::path& program, const std::filesystem::path& folder,
                       const std::wstring& arguments, const wchar_t* windowClass, std::optional<WORD> showMode)
    : windowClass_(windowClass ? windowClass : win32ui::kFormClass)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (showMode) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = *showMode;
    }
    // The program path is quoted as the first token so that a path with spaces stays one argument;
    // CreateProcessW needs a writable command line, hence data().
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    if (!CreateProcessW(program.wstring().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.wstring().c_str(), &startup, &process_)) {
        ADD_FAILURE() << "cannot start " << program.string() << ": error " << GetLastError();
        return;
    }
    // The deadline below starts only after this returns, so the whole start-up can take up to
    // twice kTimeoutMs before the window is given up on.
    WaitForInputIdle(process_.hProcess, kTimeoutMs);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    // Only windows of the process's first thread match; a form made on another thread is never
    // found.
    FindForm find{process_.dwThreadId, windowClass_.c_str(), nullptr};
    while (!find.found && std::chrono::steady_clock::now() < deadline) {
        EnumWindows(findForm, reinterpret_cast<LPARAM>(&find));
        if (!find.found)
            sleepBriefly();
    }
    form_ = find.found;
    if (!form_)
        ADD_FAILURE() << "the game's window did not appear";
    else
        settle();
}

// A process still running when the driver is destroyed is killed with exit code 1 and waited for;
// both handles are closed either way.
GameWindow::~GameWindow()
{
    // No handle means the constructor could not start the program.
    if (!process_.hProcess)
        return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, kTimeoutMs);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

// All top-level windows of the game's main thread, filtered to the visible ones.
std::vector<HWND> GameWindow::visibleWindows() const
{
    std::vector<HWND> all;
    EnumThreadWindows(process_.dwThreadId, collectChildren, reinterpret_cast<LPARAM>(&all));
    std::vector<HWND> visible;
    for (HWND hwnd : all)
        if (IsWindowVisible(hwnd))
            visible.push_back(hwnd);
    return visible;
}

// Searches the form's descendants for the identifier; a missing control adds a non-fatal test
// failure and returns null.
HWND GameWindow::control(int id) const
{
    FindChild find{id, nullptr};
    if (form_)
        EnumChildWindows(form_, findChild, reinterpret_cast<LPARAM>(&find));
    EXPECT_NE(find.found, nullptr) << "no control " << id;
    return find.found;
}

std::wstring GameWindow::text(int id) const
{
    return windowText(control(id));
}

// LB_GETCURSEL gives LB_ERR (-1) when no row is selected; the value goes through signed LRESULT so
// it stays -1 as an int rather than a huge unsigned number.
int GameWindow::ladderRow() const
{
    DWORD_PTR row = 0;
    SendMessageTimeoutW(control(win32ui::ListBox1), LB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &row);
    return static_cast<int>(static_cast<LRESULT>(row));
}

std::vector<std::wstring> GameWindow::ladderRows() const
{
    return listRows(win32ui::ListBox1);
}

// As ladderRow, for any list box: -1 when nothing is selected.
int GameWindow::listSelection(int id) const
{
    DWORD_PTR row = 0;
    SendMessageTimeoutW(control(id), LB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &row);
    return static_cast<int>(static_cast<LRESULT>(row));
}

// Only BST_CHECKED counts; an indeterminate state or a failed read gives false.
bool GameWindow::checked(int id) const
{
    DWORD_PTR state = 0;
    SendMessageTimeoutW(control(id), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &state);
    return state == BST_CHECKED;
}

// Reads each row by index, asking for its length first so rows of any length fit; a count that
// cannot be read gives no rows.
std::vector<std::wstring> GameWindow::listRows(int id) const
{
    HWND list = control(id);
    DWORD_PTR count = 0;
    SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &count);
    std::vector<std::wstring> rows;
    for (WPARAM i = 0; i < count; ++i) {
        DWORD_PTR length = 0;
        SendMessageTimeoutW(list, LB_GETTEXTLEN, i, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &length);
        std::wstring row(length + 1, L'\0');
        DWORD_PTR copied = 0;
        SendMessageTimeoutW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(row.data()), SMTO_ABORTIFHUNG, kTimeoutMs,
                            &copied);
        row.resize(copied);
        rows.push_back(row);
    }
    return rows;
}

// Row height of the ladder list in pixels, the same value clickRow uses to place its clicks.
int GameWindow::ladderItemHeight() const
{
    DWORD_PTR height = 0;
    SendMessageTimeoutW(control(win32ui::ListBox1), LB_GETITEMHEIGHT, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &height);
    return static_cast<int>(height);
}

namespace {

// Stops at the first tooltip window, shown or not; hintCount needs the control itself, not what it
// displays.
BOOL CALLBACK findTooltips(HWND hwnd, LPARAM data)
{
    if (className(hwnd) == TOOLTIPS_CLASSW) {
        *reinterpret_cast<HWND*>(data) = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

// Looks through the game's main-thread windows for a visible tooltip; nullopt when none is
// showing.
std::optional<std::wstring> GameWindow::hintShown() const
{
    struct Find {
        HWND found;
    } find{nullptr};
    EnumThreadWindows(
        process_.dwThreadId,
        [](HWND hwnd, LPARAM data) -> BOOL {
            if (className(hwnd) != TOOLTIPS_CLASSW || !IsWindowVisible(hwnd))
                return TRUE;
            reinterpret_cast<Find*>(data)->found = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&find));
    if (!find.found)
        return std::nullopt;
    // A tooltip's window text is the text it shows.
    return windowText(find.found);
}

// Polls until a tooltip shows or the deadline passes and returns the last reading, so nullopt
// means none appeared.
std::optional<std::wstring> GameWindow::waitForHint() const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    auto hint = hintShown();
    while (!hint && std::chrono::steady_clock::now() < deadline) {
        sleepBriefly();
        hint = hintShown();
    }
    return hint;
}

// True once no tooltip is visible; false if one is still shown at the deadline.
bool GameWindow::waitForNoHint() const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    while (hintShown()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        sleepBriefly();
    }
    return true;
}

// Puts the pointer over the middle of a control. The client point is packed before ClientToScreen
// changes middle, because WM_MOUSEMOVE takes client coordinates and SetCursorPos takes screen
// ones. For a 100 by 30 client area the point is (50, 15).
void GameWindow::restPointer(int id)
{
    HWND target = control(id);
    RECT r;
    GetClientRect(target, &r);
    POINT middle{r.right / 2, r.bottom / 2};
    const LPARAM inClient = MAKELPARAM(middle.x, middle.y);
    ClientToScreen(target, &middle);
    // The real pointer, since a tooltip checks where it is; and the move
    // the control gets from it, as it would from the mouse.
    SetCursorPos(middle.x, middle.y);
    SendNotifyMessageW(target, WM_MOUSEMOVE, 0, inClient);
    settle();
}

// Number of tools registered with the thread's first tooltip window; 0 when there is no such
// window.
int GameWindow::hintCount() const
{
    HWND tooltips = nullptr;
    EnumThreadWindows(process_.dwThreadId, findTooltips, reinterpret_cast<LPARAM>(&tooltips));
    if (!tooltips)
        return 0;
    DWORD_PTR count = 0;
    SendMessageTimeoutW(tooltips, TTM_GETTOOLCOUNT, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &count);
    return static_cast<int>(count);
}

// Lifelines are numbered from 1: lifeline 1 reads SpeedButton1 and lifeline 3 reads SpeedButton1 +
// 2, so their buttons must have consecutive identifiers.
bool GameWindow::latched(int lifeline) const
{
    DWORD_PTR state = 0;
    SendMessageTimeoutW(control(win32ui::SpeedButton1 + lifeline - 1), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG,
                        kTimeoutMs, &state);
    return state == BST_CHECKED;
}

namespace {

// Reads another thread's focus and capture windows; if the call fails, the zeroed struct comes
// back, so both are null.
GUITHREADINFO threadInfo(DWORD thread)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(thread, &info);
    return info;
}

}  // namespace

HWND GameWindow::focus() const
{
    return threadInfo(process_.dwThreadId).hwndFocus;
}

// The window holding mouse capture on the game's thread, or null when none does.
HWND GameWindow::capture() const
{
    return threadInfo(process_.dwThreadId).hwndCapture;
}

// Presses and releases the left button at the centre of the control's client area, in client
// coordinates as real mouse messages carry them.
void GameWindow::click(int id)
{
    HWND target = control(id);
    RECT r;
    GetClientRect(target, &r);
    const LPARAM middle = MAKELPARAM(r.right / 2, r.bottom / 2);
    // Sent, not posted, so that they and the settling that follows are
    // handled in order.
    SendNotifyMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendNotifyMessageW(target, WM_LBUTTONUP, 0, middle);
    settle();
}

// Sends any mouse message at client point (x, y); keys becomes wParam, the button and modifier
// flags such as MK_LBUTTON.
void GameWindow::mouse(int id, UINT message, WPARAM keys, int x, int y)
{
    SendNotifyMessageW(control(id), message, keys, MAKELPARAM(x, y));
    settle();
}

// Posts a down and up pair to the focused window. lParam holds a repeat count of 1 in bits 0-15
// and the scan code from bit 16; the up message also sets bits 30 and 31, meaning the key was down
// and is being released. No settle follows, so the messages may still be queued when this returns.
void GameWindow::pressKey(WPARAM key)
{
    HWND target = focus();
    const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    PostMessageW(target, WM_KEYDOWN, key, static_cast<LPARAM>(1 | scan << 16));
    PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(1 | scan << 16 | 3u << 30));
}

// Bit 30 marks an auto-repeat: the key was already down before this message.
void GameWindow::keyDown(WPARAM key, bool repeated)
{
    const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    PostMessageW(focus(), WM_KEYDOWN, key, static_cast<LPARAM>(1 | scan << 16 | (repeated ? 1u << 30 : 0u)));
}

void GameWindow::keyUp(WPARAM key)
{
    const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    PostMessageW(focus(), WM_KEYUP, key, static_cast<LPARAM>(1 | scan << 16 | 3u << 30));
}

void GameWindow::typeCharacter(wchar_t character, bool alt)
{
    // Bit 29: the Alt key is down.
    PostMessageW(focus(), alt ? WM_SYSCHAR : WM_CHAR, character, static_cast<LPARAM>(1 | (alt ? 1u << 29 : 0u)));
}

// Asks the control's client object for its own name through MSAA. The result is an empty string
// both when the name is empty and when no object can be made; the latter also fails the test.
std::wstring GameWindow::accessibleName(int id) const
{
    IAccessible* object = nullptr;
    // Asked for by the identifier in the interface's declaration: asking for
    // the IID_IAccessible of MinGW's import libraries fails under Wine with
    // E_NOINTERFACE.
    const HRESULT made = AccessibleObjectFromWindow(control(id), static_cast<DWORD>(OBJID_CLIENT),
                                                    __uuidof(IAccessible), reinterpret_cast<void**>(&object));
    if (FAILED(made)) {
        ADD_FAILURE() << "no accessible object for control " << id << ": " << std::hex << made;
        return {};
    }
    // CHILDID_SELF in a VT_I4 variant names the object itself rather than one of its children.
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring result;
    if (object->get_accName(self, &name) == S_OK && name)
        result.assign(name, SysStringLen(name));
    // SysFreeString accepts null, so this runs whether or not a name came back.
    SysFreeString(name);
    object->Release();
    return result;
}

// lParam 1 is a repeat count of one.
void GameWindow::type(int id, wchar_t character)
{
    SendNotifyMessageW(control(id), WM_CHAR, character, 1);
    settle();
}

// EM_SETSEL from 0 to -1 selects all the text first, so the typed characters replace it; for L"42"
// the edit ends up holding exactly "42".
void GameWindow::typeOver(int id, const std::wstring& text)
{
    HWND edit = control(id);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(edit, EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, kTimeoutMs, &ignored);
    // Typing over a selection replaces it; an empty text is the Delete key.
    if (text.empty())
        SendMessageTimeoutW(edit, WM_CLEAR, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &ignored);
    for (wchar_t c : text)
        SendNotifyMessageW(edit, WM_CHAR, c, 1);
    settle();
}

// Scrolls the row to the top, then reads back the real top index, because near the end of a list
// the box may not scroll that far. With row 9, top 7 and rows 16 pixels high, the click lands at y
// = 2 × 16 + 8 = 40, four pixels from the left edge.
void GameWindow::clickRow(int id, int row, bool twice)
{
    HWND list = control(id);
    DWORD_PTR ignored = 0, height = 0, top = 0;
    SendMessageTimeoutW(list, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0, SMTO_ABORTIFHUNG, kTimeoutMs, &ignored);
    SendMessageTimeoutW(list, LB_GETITEMHEIGHT, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &height);
    SendMessageTimeoutW(list, LB_GETTOPINDEX, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &top);
    const LPARAM at = MAKELPARAM(4, static_cast<int>((static_cast<DWORD_PTR>(row) - top) * height + height / 2));
    SendNotifyMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendNotifyMessageW(list, WM_LBUTTONUP, 0, at);
    // Down, up, double-click, up is the sequence a list box gets from a real double click.
    if (twice) {
        SendNotifyMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        SendNotifyMessageW(list, WM_LBUTTONUP, 0, at);
    }
    settle();
}

// A WM_COMMAND with notification code 0 and no control handle is the form of a menu choice, so the
// form handles id as a menu command.
void GameWindow::command(int id)
{
    SendNotifyMessageW(form_, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    settle();
}

void GameWindow::chooseMenu(wchar_t menuKey, wchar_t itemKey)
{
    // Alt with a letter reaches the window as this system command. The
    // letter for the item is typed once its menu is open: typed sooner, the
    // menu bar itself would read it.
    PostMessageW(form_, WM_SYSCOMMAND, SC_KEYMENU, menuKey);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    HWND menu = nullptr;
    // Polls for a visible window of the popup-menu class on the game's thread, which shows the
    // menu has opened.
    while (!menu && std::chrono::steady_clock::now() < deadline) {
        EnumThreadWindows(
            process_.dwThreadId,
            [](HWND hwnd, LPARAM data) -> BOOL {
                if (className(hwnd) != L"#32768" || !IsWindowVisible(hwnd))
                    return TRUE;
                *reinterpret_cast<HWND*>(data) = hwnd;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&menu));
        if (!menu)
            sleepBriefly();
    }
    if (!menu) {
        ADD_FAILURE() << "no menu opened for its letter";
        return;
    }
    PostMessageW(form_, WM_CHAR, itemKey, 1);
    settle();
}

// Asks the form to close as its close box would; settle does not report a failure if the window is
// then gone.
void GameWindow::close()
{
    SendNotifyMessageW(form_, WM_CLOSE, 0, 0);
    settle();
}

// Polls the game thread's focus until it is target; returns false at the deadline.
bool GameWindow::waitForFocus(HWND target) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    while (focus() != target) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        sleepBriefly();
    }
    return true;
}

// WM_NULL is sent after everything this driver sent with SendNotifyMessageW, and the game's thread
// handles sent messages in order, so an answer means those are done. SMTO_NORMAL waits the full
// timeout even for a thread the system deems hung.
void GameWindow::settle() const
{
    DWORD_PTR ignored = 0;
    // A window that has closed has nothing left to handle.
    if (!SendMessageTimeoutW(form_, WM_NULL, 0, 0, SMTO_NORMAL, kTimeoutMs, &ignored) && IsWindow(form_))
        ADD_FAILURE() << "the game did not answer in time";
}

// The first visible dialog-class window of the game's thread, or null.
HWND GameWindow::findMessageBox() const
{
    HWND box = nullptr;
    EnumThreadWindows(process_.dwThreadId, findBox, reinterpret_cast<LPARAM>(&box));
    return box;
}

// Reads a box without touching it: the caption is the box's window text, the message is the last
// non-empty text static among its children, and errorIcon is set when any icon static holds an
// icon.
std::optional<MessageBoxSeen> GameWindow::messageBox() const
{
    HWND box = findMessageBox();
    if (!box)
        return std::nullopt;
    MessageBoxSeen seen;
    seen.caption = windowText(box);
    std::vector<HWND> children;
    EnumChildWindows(box, collectChildren, reinterpret_cast<LPARAM>(&children));
    for (HWND child : children) {
        if (className(child) != L"Static" || !IsWindowVisible(child))
            continue;
        // SS_TYPEMASK isolates the static's kind, so text statics are never taken for icons.
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            // A box without an icon may still have an empty icon control.
            DWORD_PTR icon = 0;
            SendMessageTimeoutW(child, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &icon);
            // Once any icon control has shown an icon, later empty ones do not clear the flag.
            seen.errorIcon = seen.errorIcon || icon != 0;
        }
        else if (const std::wstring text = windowText(child); !text.empty())
            seen.text = text;
    }
    return seen;
}

// Waits for a box, reads it, then presses the button whose identifier is button, such as IDOK, and
// waits for the box to be destroyed. A box that never appears fails the test and returns an empty
// record.
MessageBoxSeen GameWindow::closeMessageBox(int button)
{
    // One deadline serves both the wait for the box and the wait for it to close.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    HWND box = findMessageBox();
    while (!box && std::chrono::steady_clock::now() < deadline) {
        sleepBriefly();
        box = findMessageBox();
    }
    if (!box) {
        ADD_FAILURE() << "no message box came";
        return {};
    }
    const MessageBoxSeen seen = *messageBox();
    // Posted like the user's own input: a box's modal loop checks whether it
    // is done only after a posted message.
    PostMessageW(GetDlgItem(box, button), BM_CLICK, 0, 0);
    // The handler goes on once the box is gone.
    while (IsWindow(box) && std::chrono::steady_clock::now() < deadline)
        sleepBriefly();
    EXPECT_FALSE(IsWindow(box)) << "the message box did not close";
    settle();
    return seen;
}

namespace {

// State for findInDialog; a comboType of 0 accepts any window of the class.
struct FindInDialog {
    const wchar_t* cls;
    DWORD comboType;  // for a combo box, CBS_DROPDOWN or CBS_DROPDOWNLIST
    HWND found;
};

BOOL CALLBACK findInDialog(HWND hwnd, LPARAM data)
{
    auto& find = *reinterpret_cast<FindInDialog*>(data);
    if (className(hwnd) != find.cls || !IsWindowVisible(hwnd))
        return TRUE;
    // The low two bits of a combo box's style hold its type; comparing them whole keeps a
    // CBS_DROPDOWN box from being taken for CBS_DROPDOWNLIST.
    if (find.comboType && (static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)) & 3) != find.comboType)
        return TRUE;
    find.found = hwnd;
    return FALSE;
}

// The first visible descendant of dialog with class cls, or null if there is none.
HWND inDialog(HWND dialog, const wchar_t* cls, DWORD comboType = 0)
{
    FindInDialog find{cls, comboType, nullptr};
    EnumChildWindows(dialog, findInDialog, reinterpret_cast<LPARAM>(&find));
    return find.found;
}

// The box the name is typed in: an edit control, on its own or inside the
// combo box that lists the names typed before.
HWND nameBox(HWND dialog)
{
    return inDialog(dialog, L"Edit");
}

// The list of file types: the combo box that takes no typing.
HWND typeList(HWND dialog)
{
    return inDialog(dialog, L"ComboBox", CBS_DROPDOWNLIST);
}

struct FindFileDialog {
    HWND owner;
    HWND found;
};

// A file dialog is told apart from a message box by being owned by the form and holding an edit
// control for the name.
BOOL CALLBACK findFileDialog(HWND hwnd, LPARAM data)
{
    auto& find = *reinterpret_cast<FindFileDialog*>(data);
    if (className(hwnd) == L"#32770" && IsWindowVisible(hwnd) && GetWindow(hwnd, GW_OWNER) == find.owner &&
        nameBox(hwnd)) {
        find.found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// True once the dialog is destroyed or hidden; false if it is still visible at the deadline.
bool waitUntilClosed(HWND dialog)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    while (IsWindow(dialog) && IsWindowVisible(dialog) && std::chrono::steady_clock::now() < deadline)
        sleepBriefly();
    return !IsWindow(dialog) || !IsWindowVisible(dialog);
}

// Same lParam layout as pressKey, but posted to a given window instead of the focus.
void postKey(HWND target, WPARAM key)
{
    const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    PostMessageW(target, WM_KEYDOWN, key, static_cast<LPARAM>(1 | scan << 16));
    PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(1 | scan << 16 | 3u << 30));
}

}  // namespace

// Polls the game's thread for a file dialog owned by the form; after the timeout it returns null
// along with a failed expectation.
HWND GameWindow::waitForFileDialog() const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    FindFileDialog find{form_, nullptr};
    while (!find.found && std::chrono::steady_clock::now() < deadline) {
        EnumThreadWindows(process_.dwThreadId, findFileDialog, reinterpret_cast<LPARAM>(&find));
        if (!find.found)
            sleepBriefly();
    }
    EXPECT_NE(find.found, nullptr) << "no file dialog came";
    return find.found;
}

// The entries of the file-type combo box, in order; empty when the dialog has no such list.
std::vector<std::wstring> GameWindow::fileTypes(HWND dialog) const
{
    std::vector<std::wstring> types;
    HWND list = typeList(dialog);
    if (!list)
        return types;
    DWORD_PTR count = 0;
    SendMessageTimeoutW(list, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &count);
    for (WPARAM i = 0; i < count; ++i) {
        DWORD_PTR length = 0;
        SendMessageTimeoutW(list, CB_GETLBTEXTLEN, i, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &length);
        std::wstring type(length + 1, L'\0');
        DWORD_PTR copied = 0;
        SendMessageTimeoutW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(type.data()), SMTO_ABORTIFHUNG,
                            kTimeoutMs, &copied);
        type.resize(copied);
        types.push_back(type);
    }
    return types;
}

// Index chosen in the type list; CB_ERR (-1) when there is no list or no choice, kept negative by
// the signed cast.
int GameWindow::fileTypeChosen(HWND dialog) const
{
    HWND list = typeList(dialog);
    DWORD_PTR chosen = static_cast<DWORD_PTR>(CB_ERR);
    if (list)
        SendMessageTimeoutW(list, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &chosen);
    return static_cast<int>(static_cast<LRESULT>(chosen));
}

// Posts an arrow key to the type list and waits for the selection to change. At the first or last
// entry the selection cannot move, so the loop runs until the deadline before returning.
void GameWindow::stepFileType(HWND dialog, bool down)
{
    const int before = fileTypeChosen(dialog);
    postKey(typeList(dialog), down ? VK_DOWN : VK_UP);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    while (fileTypeChosen(dialog) == before && std::chrono::steady_clock::now() < deadline)
        sleepBriefly();
    settle();
}

std::wstring GameWindow::nameInFileDialog(HWND dialog) const
{
    return windowText(nameBox(dialog));
}

// Clears the name box, types name character by character, checks the text, and presses Return;
// returns whether the dialog then closed or was hidden.
bool GameWindow::enterInFileDialog(HWND dialog, const std::wstring& name)
{
    HWND box = nameBox(dialog);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(box, EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, kTimeoutMs, &ignored);
    SendMessageTimeoutW(box, WM_CLEAR, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &ignored);
    for (wchar_t c : name)
        SendNotifyMessageW(box, WM_CHAR, c, 1);
    // Handled in order: the text is whole once this is answered.
    SendMessageTimeoutW(box, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &ignored);
    EXPECT_EQ(windowText(box), name);
    postKey(box, VK_RETURN);
    const bool closed = waitUntilClosed(dialog);
    settle();
    return closed;
}

// Escape on the name box cancels as the user's key would; returns true once the dialog is closed
// or hidden.
bool GameWindow::escapeFileDialog(HWND dialog)
{
    postKey(nameBox(dialog), VK_ESCAPE);
    const bool closed = waitUntilClosed(dialog);
    settle();
    return closed;
}

// Waits up to milliseconds for the game to end; nullopt while it still runs or if the wait fails,
// otherwise its exit code.
std::optional<DWORD> GameWindow::waitForExit(DWORD milliseconds)
{
    if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

}  // namespace win32_driver

#include "win32/message_boxes.h"

#include "win32/control_ids.h"

namespace win32ui {

namespace {

// A box disables the window that owns it; the application window, which owns
// that one and carries the task-bar button, is disabled too, so that nothing
// minimises or closes the program from the task bar while a handler waits
// for the box.
void showBox(HWND owner, const std::wstring& text, UINT style)
{
    HWND application = GetWindow(owner, GW_OWNER);
    // EnableWindow answers whether the window was disabled already (a box
    // over a box): then the outer box enables it again.
    const bool disabled = application && !EnableWindow(application, FALSE);
    MessageBoxW(owner, text.c_str(), kApplicationTitle, style);
    if (disabled)
        EnableWindow(application, TRUE);
}

}  // namespace

void showMessageBox(HWND owner, const std::wstring& text)
{
    showBox(owner, text, MB_OK);
}

void showErrorReport(HWND owner, const std::wstring& text)
{
    showBox(owner, text, MB_OK | MB_ICONERROR);
}

}  // namespace win32ui

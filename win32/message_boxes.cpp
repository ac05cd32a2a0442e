#include "win32/message_boxes.h"

#include "win32/control_ids.h"

namespace win32ui {

void showMessageBox(HWND owner, const std::wstring& text)
{
    MessageBoxW(owner, text.c_str(), kApplicationTitle, MB_OK);
}

void showErrorReport(HWND owner, const std::wstring& text)
{
    MessageBoxW(owner, text.c_str(), kApplicationTitle, MB_OK | MB_ICONERROR);
}

}  // namespace win32ui

#pragma once
// The program's message boxes: modal, owned by the main window and captioned
// with the application title; Enter and Esc press their OK button.

#include <windows.h>

#include <string>

namespace win32ui {

// A box with the text, an OK button and no icon.
void showMessageBox(HWND owner, const std::wstring& text);

// The error report: the same box with the error icon.
void showErrorReport(HWND owner, const std::wstring& text);

}  // namespace win32ui

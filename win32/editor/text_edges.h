#pragma once
// Where text changes form: the authoring core holds UTF-8, the window's
// controls and the system's file names UTF-16.

#include <windows.h>

#include <string>
#include <string_view>

namespace editor {

std::wstring wideOf(std::string_view utf8);
std::string utf8Of(std::wstring_view wide);
// True while a character outside the BMP is half typed: its first surrogate
// has come in one WM_CHAR, the second is yet to come.
bool halfTyped(std::wstring_view text);
// A control's text.
std::wstring windowText(HWND hwnd);

}  // namespace editor

#pragma once
// The engine's Windows-1251 text as the window's UTF-16: the one place where
// engine text becomes Unicode.

#include <string>

namespace win32ui {

std::wstring fromEngine(const std::string& cp1251);

}  // namespace win32ui

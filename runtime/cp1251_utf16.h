#pragma once
// Windows only: the UTF-16 form of the engine's Windows-1251 text, for the
// window's wide API calls. This is where engine text becomes Unicode on
// Windows, once, at the window's edge.

#include <string>
#include <string_view>

namespace rtl {

// Never fails: every byte has a UTF-16 form in Windows' table (the one byte
// Windows-1251 leaves unassigned, 0x98, becomes the control U+0098).
std::wstring cp1251ToUtf16(std::string_view cp1251);

}  // namespace rtl

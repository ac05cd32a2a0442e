#pragma once
// Windows only: UTF-8 text to and from the UTF-16 of the system's wide calls.

#include <string>
#include <string_view>

namespace rtl {

// Bytes that are not UTF-8 become U+FFFD, as do lone surrogates the other
// way; neither raises.
std::wstring utf16OfUtf8(std::string_view utf8);
std::string utf8OfUtf16(std::wstring_view utf16);

}  // namespace rtl

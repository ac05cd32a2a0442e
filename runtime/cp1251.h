#pragma once
// The Windows-1251 codec of the question files, through the system's own
// converters: iconv on POSIX (cp1251_posix.cpp), the code page functions on
// Windows (cp1251_win32.cpp).

#include <stdexcept>
#include <string>
#include <string_view>

namespace rtl {

class CodecError : public std::runtime_error {
public:
    CodecError(const std::string& what, std::size_t offset) : std::runtime_error(what), offset_(offset) {}
    // Byte offset in the input where conversion failed.
    std::size_t offset() const noexcept { return offset_; }

private:
    std::size_t offset_;
};

// Raise CodecError on input that the target cannot hold.
std::string utf8ToCp1251(std::string_view utf8);
std::string cp1251ToUtf8(std::string_view cp1251);

}  // namespace rtl

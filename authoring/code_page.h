#pragma once
// Windows-1251 and UTF-8 a character at a time, by tables made once from
// the run-time layer's codec: the editor converts and checks every field of
// thousands of questions, and a codec call per field would cost more than
// all the rest of the work.

#include <string>
#include <string_view>

namespace authoring::codepage {

// Appends the UTF-8 form of the Windows-1251 text; a byte without a
// character (0x98) becomes '?'.
void appendUtf8(std::string_view cp1251, std::string& out);

// Appends the Windows-1251 form of the UTF-8 text. Each character the code
// page lacks, and each byte that is not UTF-8, becomes '?' and, when `bad`
// is given, is called with the bytes it stood for. Returns true when
// nothing was replaced.
template <typename OnBad>
bool appendCp1251(std::string_view utf8, std::string& out, OnBad&& bad);
bool appendCp1251(std::string_view utf8, std::string& out);

// The Windows-1251 byte of a character; -1 when the code page lacks it.
int byteOf(char32_t c);

// The character starting at `i` and its length in bytes; U+FFFFFFFF with
// length 1 for a byte that starts no UTF-8 character.
char32_t decodeAt(std::string_view utf8, std::size_t i, std::size_t& length);

template <typename OnBad>
bool appendCp1251(std::string_view utf8, std::string& out, OnBad&& bad)
{
    bool whole = true;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        std::size_t length = 1;
        const int b = byteOf(decodeAt(utf8, i, length));
        if (b < 0) {
            whole = false;
            out += '?';
            bad(utf8.substr(i, length));
        } else {
            out += static_cast<char>(b);
        }
        i += length;
    }
    return whole;
}

}  // namespace authoring::codepage

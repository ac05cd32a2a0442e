#pragma once
// The encodings text editors save a readable source in, told apart by the
// file's bytes: a byte order mark names UTF-8 or UTF-16; without one, text
// that is valid UTF-8 is UTF-8 (and so is text with more UTF-8 characters
// than broken bytes), and anything else is taken for Windows-1251, the
// "ANSI" of a Russian Windows and the old default of Notepad there.

#include <string>
#include <string_view>

namespace authoring {

enum class TextEncoding { Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian, Windows1251 };

struct DecodedText {
    TextEncoding encoding;
    // The text as UTF-8, without the byte order mark. A UTF-16 code unit
    // without its pair becomes U+FFFD, which no bank can hold.
    std::string utf8;
};

DecodedText decodeText(std::string_view bytes);

// How the encoding is commonly called, e.g. "UTF-16 LE" or "Windows-1251".
const char* encodingName(TextEncoding encoding);

}  // namespace authoring

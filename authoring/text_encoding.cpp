/*
 * Works out how a file's bytes are encoded and gives their text as UTF-8. A byte order mark
 * decides UTF-8 or UTF-16 outright; without one, a scan of UTF-8 sequences chooses between UTF-8
 * and Windows-1251. UTF-16 is converted here, with unpaired surrogates and a last odd byte
 * becoming U+FFFD.
 */
#include "authoring/text_encoding.h"

#include "authoring/question.h"

namespace authoring {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t c)
{
    auto byte = [&](char32_t b) { out += static_cast<char>(b); };
    // Picks one to four bytes by range; for example U+0416, below 0x800, becomes 0xD0 (0xC0 |
    // 0x10) and 0x96 (0x80 | 0x16).
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

std::string utf8OfUtf16(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        // Each unit is two bytes, combined in the byte order that the mark gave.
        return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    const std::size_t units = bytes.size() / 2;
    for (std::size_t u = 0; u < units; ++u) {
        const char32_t c = unit(2 * u);
        // A high surrogate joins a following low one into one code point: D83D then DE00 give
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && u + 1 < units) {
            const char32_t low = unit(2 * (u + 1));
            if (low >= 0xDC00 && low < 0xE000) {
                appendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00));
                ++u;
                continue;
            }
        }
        // A surrogate left without its partner becomes U+FFFD.
        appendUtf8(out, c >= 0xD800 && c < 0xE000 ? kReplacement : c);
    }
    // A last odd byte is half a character.
    if (bytes.size() % 2 != 0)
        appendUtf8(out, kReplacement);
    return out;
}

}  // namespace

namespace {

struct Utf8Scan {
    std::size_t characters = 0;  // whole sequences of two to four bytes
    std::size_t strays = 0;      // bytes that begin no whole sequence
};

Utf8Scan scanUtf8(std::string_view bytes)
{
    Utf8Scan scan;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t c = 0, least = 0;
        // Lead bytes C0, C1, F5 and above, and continuation bytes, begin no sequence: length stays
        // 0 and the byte counts as a stray.
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, c = lead & 0x1Fu, least = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, c = lead & 0x0Fu, least = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, c = lead & 0x07u, least = 0x10000;
        // A sequence cut off by the end of the input is not whole.
        bool whole = length > 0 && i + length <= bytes.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            whole = (next & 0xC0) == 0x80;
            c = c << 6 | (next & 0x3Fu);
        }
        // Overlong forms (below least), values past U+10FFFF and surrogates are rejected; the scan
        // then moves on one byte, so the continuation bytes after a rejected lead are each counted
        // as strays too.
        if (whole && c >= least && c <= 0x10FFFF && (c < 0xD800 || c >= 0xE000)) {
            ++scan.characters;
            i += length;
        } else {
            ++scan.strays;
            ++i;
        }
    }
    return scan;
}

}  // namespace

DecodedText decodeText(std::string_view bytes)
{
    // A mark decides the encoding before any scan.
    if (bytes.starts_with(kUtf8Mark))
        return {TextEncoding::Utf8WithMark, std::string(bytes.substr(kUtf8Mark.size()))};
    if (bytes.starts_with(kUtf16LeMark))
        return {TextEncoding::Utf16LittleEndian, utf8OfUtf16(bytes.substr(kUtf16LeMark.size()), false)};
    if (bytes.starts_with(kUtf16BeMark))
        return {TextEncoding::Utf16BigEndian, utf8OfUtf16(bytes.substr(kUtf16BeMark.size()), true)};
    // Windows-1251 Russian text is hardly ever valid UTF-8 by chance, while
    // UTF-8 text with a few broken bytes stays UTF-8, with those bytes
    // reported where it is read, rather than turning into mojibake.
    const Utf8Scan scan = scanUtf8(bytes);
    // Text with no strays, plain ASCII included, is UTF-8; otherwise UTF-8 wins only when whole
    // sequences outnumber strays, as 10 characters against 2 strays do.
    if (scan.strays == 0 || scan.characters > scan.strays)
        return {TextEncoding::Utf8, std::string(bytes)};
    // Otherwise the bytes are taken as Windows-1251.
    return {TextEncoding::Windows1251, utf8Of(bytes)};
}

const char* encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return "UTF-8";
    case TextEncoding::Utf8WithMark:
        return "UTF-8 BOM";
    case TextEncoding::Utf16LittleEndian:
        return "UTF-16 LE";
    case TextEncoding::Utf16BigEndian:
        return "UTF-16 BE";
    case TextEncoding::Windows1251:
        return "Windows-1251";
    }
    return "";
}

}  // namespace authoring

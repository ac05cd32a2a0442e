/*
 * Converts between Windows-1251 and UTF-8 by two tables built once, on first use, from
 * rtl::cp1251ToUtf8: the UTF-8 text of each byte, and the byte of each character. The Tables
 * constructor uses decodeAt to key the reverse map, and appendUtf8, byteOf and the appendCp1251
 * template read the tables. decodeAt parses one UTF-8 character and rejects malformed and overlong
 * forms.
 */
#include "authoring/code_page.h"

#include "runtime/cp1251.h"

#include <array>
#include <unordered_map>

namespace authoring::codepage {

namespace {

constexpr char32_t kNoCharacter = 0xFFFFFFFF;

struct Tables {
    std::array<std::string, 256> utf8;
    std::unordered_map<char32_t, unsigned char> bytes;

    Tables()
    {
        for (int b = 0; b < 256; ++b) {
            const std::string one(1, static_cast<char>(b));
            try {
                utf8[static_cast<std::size_t>(b)] = rtl::cp1251ToUtf8(one);
            } catch (const rtl::CodecError&) {
                // A byte the codec refuses reads as '?' and is left out of the reverse map, so
                // byteOf reports its character as missing.
                utf8[static_cast<std::size_t>(b)].assign(1, '?');
                continue;
            }
            std::size_t length = 0;
            bytes.emplace(decodeAt(utf8[static_cast<std::size_t>(b)], 0, length), static_cast<unsigned char>(b));
        }
    }
};

const Tables& tables()
{
    // A function-local static is built once, on the first call, and its initialisation is
    // thread-safe in C++11.
    static const Tables t;
    return t;
}

}  // namespace

char32_t decodeAt(std::string_view utf8, std::size_t i, std::size_t& length)
{
    const auto lead = static_cast<unsigned char>(utf8[i]);
    length = 1;
    if (lead < 0x80)
        return lead;
    // more is the count of continuation bytes the lead byte announces; any other lead byte gives
    // 0.
    const std::size_t more = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
    // The character's last byte would lie past the end.
    if (more == 0 || i + more >= utf8.size())
        return kNoCharacter;
    // The lead keeps 5, 4 or 3 payload bits for 2, 3 or 4 byte forms.
    char32_t c = lead & (0x3Fu >> more);
    for (std::size_t k = 1; k <= more; ++k) {
        const auto next = static_cast<unsigned char>(utf8[i + k]);
        if ((next & 0xC0) != 0x80)
            return kNoCharacter;
        c = (c << 6) | (next & 0x3Fu);
    }
    // An overlong form is no character either.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (c < kLeast[more])
        return kNoCharacter;
    length = more + 1;
    return c;
}

void appendUtf8(std::string_view cp1251, std::string& out)
{
    const Tables& t = tables();
    for (const char c : cp1251) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out += c;
        else
            out += t.utf8[b];
    }
}

int byteOf(char32_t c)
{
    if (c < 0x80)
        return static_cast<int>(c);
    const auto& bytes = tables().bytes;
    const auto found = bytes.find(c);
    return found == bytes.end() ? -1 : found->second;
}

bool appendCp1251(std::string_view utf8, std::string& out)
{
    return appendCp1251(utf8, out, [](std::string_view) {});
}

}  // namespace authoring::codepage

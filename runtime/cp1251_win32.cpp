#include "runtime/cp1251.h"
#include "runtime/cp1251_utf16.h"

#include <windows.h>

#include <algorithm>

// Windows' own code page converters. Windows' table gives the one byte that
// Windows-1251 leaves unassigned, 0x98, the C1 control U+0098 (and back),
// where iconv refuses it; no Windows-1251 text holds a C1 control, so both
// directions refuse them here too, and the codec answers as on Linux.

namespace rtl {

namespace {

constexpr UINT kCp1251 = 1251;

bool isC1Control(wchar_t c)
{
    return c >= 0x80 && c <= 0x9F;
}

int sizeOf(std::size_t size)
{
    return static_cast<int>(size);
}

std::string narrow(std::wstring_view wide, UINT codePage, DWORD flags, BOOL* usedDefault)
{
    if (wide.empty())
        return {};
    const int length = ::WideCharToMultiByte(codePage, flags, wide.data(), sizeOf(wide.size()), nullptr, 0, nullptr,
                                             usedDefault);
    std::string out(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(codePage, flags, wide.data(), sizeOf(wide.size()), out.data(), length, nullptr, usedDefault);
    return out;
}

// The Windows-1251 form of one character (one UTF-16 unit or a surrogate
// pair), or nothing when the code page has no such character.
bool representable(std::wstring_view character)
{
    if (character.size() != 1 || isC1Control(character[0]))
        return false;
    BOOL usedDefault = FALSE;
    narrow(character, kCp1251, WC_NO_BEST_FIT_CHARS, &usedDefault);
    return !usedDefault;
}

// The length of the UTF-8 sequence at `offset`, or 0 when the bytes there
// are not UTF-8. Asked of the system one candidate length at a time.
std::size_t utf8SequenceAt(std::string_view utf8, std::size_t offset)
{
    for (std::size_t length = 1; length <= 4 && offset + length <= utf8.size(); ++length)
        if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data() + offset, sizeOf(length), nullptr, 0) > 0)
            return length;
    return 0;
}

// Where the first fault lies, once the fast path has found one: bytes that
// are not UTF-8, or a character Windows-1251 cannot hold.
[[noreturn]] void raiseAtFirstFault(std::string_view utf8)
{
    for (std::size_t offset = 0; offset < utf8.size();) {
        const std::size_t length = utf8SequenceAt(utf8, offset);
        if (length == 0)
            throw CodecError("not UTF-8 text", offset);
        wchar_t character[2];
        const int units = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data() + offset, sizeOf(length), character, 2);
        if (!representable(std::wstring_view(character, static_cast<std::size_t>(units))))
            throw CodecError("character not representable", offset);
        offset += length;
    }
    // Not reached: the whole text was found faulty before this was called.
    throw CodecError("character not representable", utf8.size());
}

}  // namespace

std::wstring cp1251ToUtf16(std::string_view cp1251)
{
    if (cp1251.empty())
        return {};
    // A single-byte code page: one UTF-16 unit per byte.
    std::wstring wide(cp1251.size(), L'\0');
    ::MultiByteToWideChar(kCp1251, 0, cp1251.data(), sizeOf(cp1251.size()), wide.data(), sizeOf(wide.size()));
    return wide;
}

std::string cp1251ToUtf8(std::string_view cp1251)
{
    const std::wstring wide = cp1251ToUtf16(cp1251);
    if (const auto bad = std::find_if(wide.begin(), wide.end(), isC1Control); bad != wide.end())
        throw CodecError("character not representable", static_cast<std::size_t>(bad - wide.begin()));
    return narrow(wide, CP_UTF8, 0, nullptr);
}

std::string utf8ToCp1251(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), sizeOf(utf8.size()), nullptr, 0);
    if (length == 0)
        raiseAtFirstFault(utf8);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), sizeOf(utf8.size()), wide.data(), length);

    BOOL usedDefault = FALSE;
    std::string out = narrow(wide, kCp1251, WC_NO_BEST_FIT_CHARS, &usedDefault);
    if (usedDefault || std::any_of(wide.begin(), wide.end(), isC1Control))
        raiseAtFirstFault(utf8);
    return out;
}

}  // namespace rtl

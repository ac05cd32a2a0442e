/*
 * Converts between UTF-8 and UTF-16, measuring first and then filling, reads a control's text, and
 * finds a surrogate without its partner.
 */
#include "win32/editor/text_edges.h"

namespace editor {

std::wstring wideOf(std::string_view utf8)
{
    // Empty input returns at once, because the conversion calls fail on a zero length.
    if (utf8.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

std::string utf8Of(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length, nullptr, nullptr);
    return utf8;
}

bool halfTyped(std::wstring_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A valid pair is stepped over as one; for example, a high surrogate followed by a low one
        // passes, but a lone high surrogate at the end returns true.
        if (IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1]))
            ++i;
        else if (IS_HIGH_SURROGATE(text[i]) || IS_LOW_SURROGATE(text[i]))
            return true;
    }
    return false;
}

std::wstring windowText(HWND hwnd)
{
    // One extra unit leaves room for the terminator that GetWindowTextW writes; the string is then
    // cut to the count it copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace editor

/*
 * Writes UTF-8 text to standard output or standard error on Windows. A console handle gets the
 * text converted to UTF-16 and written through WriteConsoleW. Any other handle, such as a pipe or
 * a file, gets the raw bytes through WriteFile. Both loops resume after a partial write and stop
 * silently on failure or a zero count.
 */
#include "runtime/standard_streams.h"

#include "runtime/utf16.h"

#include <windows.h>

#include <algorithm>

namespace rtl {

namespace {

void writeAll(HANDLE handle, const char* data, std::size_t size)
{
    while (size > 0) {
        DWORD put = 0;
        if (!::WriteFile(handle, data, static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD)), &put, nullptr) || put == 0)
            return;
        data += put;
        size -= put;
    }
}

// A console takes characters whatever its code page, which is 866 on a
// Russian Windows and would show UTF-8 bytes as mojibake.
void writeConsole(HANDLE console, std::string_view utf8)
{
    const std::wstring text = utf16OfUtf8(utf8);
    const wchar_t* data = text.data();
    std::size_t size = text.size();
    while (size > 0) {
        DWORD put = 0;
        // Each call writes at most 16K characters. put counts UTF-16 units, so data advances by
        // wchar_t, not by bytes.
        if (!::WriteConsoleW(console, data, static_cast<DWORD>(std::min<std::size_t>(size, 16 * 1024)), &put, nullptr) || put == 0)
            return;
        data += put;
        size -= put;
    }
}

}  // namespace

void writeStandard(StandardStream stream, std::string_view utf8)
{
    const HANDLE handle = ::GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return;
    DWORD mode = 0;
    if (::GetConsoleMode(handle, &mode))
        writeConsole(handle, utf8);
    else
        writeAll(handle, utf8.data(), utf8.size());
}

}  // namespace rtl

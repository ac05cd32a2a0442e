#include "runtime/os_file.h"

#include "runtime/in_out_error.h"
#include "runtime/win32_file_name.h"

#include <windows.h>

#include <algorithm>

// Every file is opened sharing read access only. The sharing rule is then
// Windows' own, across programs and across copies of the game: a file open
// for reading can be read elsewhere but not written or deleted, a file open
// for writing cannot be opened at all. Error codes are GetLastError's, which
// are the codes the game reports.

namespace rtl::os {

namespace {

[[noreturn]] void raiseLastError()
{
    throw EInOutError(static_cast<int>(::GetLastError()));
}

HANDLE toHandle(FileHandle file)
{
    return reinterpret_cast<HANDLE>(file);
}

// ReadFile and WriteFile take at most a DWORD of bytes at a time.
DWORD chunk(std::size_t size)
{
    return static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
}

}  // namespace

FileHandle openFile(const std::string& name, Access access)
{
    const auto wide = win32::wideFileName(name);
    if (!wide)
        throw EInOutError(ERROR_INVALID_NAME);
    const bool write = access == Access::Write;
    const HANDLE file = ::CreateFileW(wide->c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        raiseLastError();
    return reinterpret_cast<FileHandle>(file);
}

std::size_t readFile(FileHandle file, char* data, std::size_t size)
{
    DWORD got = 0;
    if (!::ReadFile(toHandle(file), data, chunk(size), &got, nullptr))
        raiseLastError();
    return got;
}

void writeFile(FileHandle file, const char* data, std::size_t size)
{
    while (size > 0) {
        DWORD put = 0;
        if (!::WriteFile(toHandle(file), data, chunk(size), &put, nullptr))
            raiseLastError();
        data += put;
        size -= put;
    }
}

int closeFile(FileHandle file) noexcept
{
    return ::CloseHandle(toHandle(file)) ? 0 : static_cast<int>(::GetLastError());
}

}  // namespace rtl::os

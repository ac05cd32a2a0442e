#include "runtime/file_ops.h"

#include "runtime/fault_seam.h"
#include "runtime/in_out_error.h"
#include "runtime/win32_file_name.h"

#include <windows.h>

// Windows itself refuses to delete a file that is open (every file is opened
// without delete sharing) or marked read-only; nothing needs adding here.

namespace rtl {

bool fileExists(const std::string& name)
{
    const auto wide = win32::wideFileName(name);
    if (!wide)
        return false;
    const DWORD attributes = ::GetFileAttributesW(wide->c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool deleteFile(const std::string& name)
{
    const auto wide = win32::wideFileName(name);
    if (!wide) {
        ::SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    return ::DeleteFileW(wide->c_str()) != 0;
}

void replaceFile(const std::string& from, const std::string& to)
{
    if (const int code = faults::armedError(to, faults::Call::Replace))
        throw EInOutError(code);
    const auto wideFrom = win32::wideFileName(from);
    const auto wideTo = win32::wideFileName(to);
    if (!wideFrom || !wideTo)
        throw EInOutError(ERROR_INVALID_NAME);
    // The new contents first reach the disk, then the rename: write-through
    // returns only once the move is on the disk too.
    const HANDLE file = ::CreateFileW(wideFrom->c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw EInOutError(static_cast<int>(::GetLastError()));
    const bool flushed = ::FlushFileBuffers(file) != 0;
    const DWORD flushError = ::GetLastError();
    ::CloseHandle(file);
    if (!flushed)
        throw EInOutError(static_cast<int>(flushError));
    if (!::MoveFileExW(wideFrom->c_str(), wideTo->c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw EInOutError(static_cast<int>(::GetLastError()));
}

}  // namespace rtl

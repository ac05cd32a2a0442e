#include "runtime/file_ops.h"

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

}  // namespace rtl

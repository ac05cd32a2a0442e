#include "runtime/file_system_path.h"

#include "runtime/utf16.h"
#include "runtime/win32_file_name.h"

namespace rtl {

// Bytes that are not UTF-8 cannot name a file on Windows; they become
// U+FFFD, and the file is then simply not found.
std::filesystem::path fileSystemPath(const std::string& utf8Name)
{
    const auto wide = win32::wideFileName(utf8Name);
    return std::filesystem::path(wide ? *wide : utf16OfUtf8(utf8Name));
}

}  // namespace rtl

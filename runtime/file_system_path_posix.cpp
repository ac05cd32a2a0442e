#include "runtime/file_system_path.h"

namespace rtl {

// POSIX names are bytes; they pass as they are.
std::filesystem::path fileSystemPath(const std::string& utf8Name)
{
    return std::filesystem::path(utf8Name);
}

}  // namespace rtl

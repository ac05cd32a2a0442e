/*
 * Writes a whole byte string to a created or truncated file. It closes the file even when the
 * write throws, and raises EInOutError if the close fails.
 */
#include "runtime/whole_file.h"

#include "runtime/in_out_error.h"
#include "runtime/os_file.h"

namespace rtl {

void writeWholeFile(const std::string& path, std::string_view bytes)
{
    const os::FileHandle file = os::openFile(path, os::Access::Write);
    try {
        os::writeFile(file, bytes.data(), bytes.size());
    } catch (...) {
        os::closeFile(file);
        throw;
    }
    if (const int code = os::closeFile(file))
        throw EInOutError(code);
}

}  // namespace rtl

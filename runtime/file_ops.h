#pragma once
// File existence and deletion by name, under the sharing rule: a file that
// any TextFile (of this or another process) holds open is not deleted.

#include <string>

namespace rtl {

// True for an existing file; false for a folder or nothing.
bool fileExists(const std::string& name);

// Deletes the file; false when it is missing, open somewhere, read-only or
// cannot be removed. Raises nothing; on Windows GetLastError() tells why.
bool deleteFile(const std::string& name);

}  // namespace rtl

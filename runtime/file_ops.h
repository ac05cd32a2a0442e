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

// Puts the complete file `from` in the place of `to` in one step, replacing
// any file there: readers see the old file or the new one, never a part.
// The new contents reach the disk before the rename, and the rename before
// the call returns. Both names are in the same folder. Raises EInOutError.
void replaceFile(const std::string& from, const std::string& to);

}  // namespace rtl

#pragma once
// File names are UTF-8 strings throughout the program; std::filesystem
// takes a narrow string in the system's own encoding instead (the ANSI code
// page on Windows, where a Russian name would be lost). This is the one way
// from the one to the other.

#include <filesystem>
#include <string>

namespace rtl {

// The path of a UTF-8 file name, in the form the system's calls take (on
// Windows, the extended-length form for a name past the classic limit).
std::filesystem::path fileSystemPath(const std::string& utf8Name);

}  // namespace rtl

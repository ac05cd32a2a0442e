#pragma once
// A whole file written at once, for programs that make files for people
// (sources, tables, banks) rather than read them line by line.

#include <string>
#include <string_view>

namespace rtl {

// Creates or truncates the file, named in UTF-8, and writes the bytes.
// Raises EInOutError; the file is closed whatever happens.
void writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace rtl

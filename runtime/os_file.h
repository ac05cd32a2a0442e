#pragma once
// The operating system's part of TextFile: opening a file under the sharing
// rule, reading, writing and closing it. One implementation per platform
// (os_file_posix.cpp, os_file_win32.cpp); the buffering and the line rules
// stay in TextFile, shared. Every failure raises EInOutError with the code
// the game reports.

#include <cstddef>
#include <cstdint>
#include <string>

namespace rtl::os {

// A file descriptor on POSIX, a HANDLE on Windows.
using FileHandle = std::intptr_t;
inline constexpr FileHandle kNoFile = -1;

enum class Access { Read, Write };

// Read: opens an existing file. Write: creates the file, or empties an
// existing one. Readers share a file with other readers only; a writer has
// it to itself until it closes. Either way nobody deletes an open file.
FileHandle openFile(const std::string& name, Access access);

// Up to `size` bytes; 0 at the end of the file.
std::size_t readFile(FileHandle file, char* data, std::size_t size);

// All `size` bytes, or an error.
void writeFile(FileHandle file, const char* data, std::size_t size);

// Releases the file in every case; returns the code of a failing close, or 0.
int closeFile(FileHandle file) noexcept;

}  // namespace rtl::os

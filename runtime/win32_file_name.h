#pragma once
// Windows only. File names are narrow strings throughout the program; on
// Windows they are taken as UTF-8 and handed to the system's wide (UTF-16)
// calls, so that any name Windows allows can be given. The game's own names
// are plain ASCII and read the same either way. A name too long for the
// classic limit of 260 characters is handed over in the extended-length
// form of its full path.

#include <optional>
#include <string>

namespace rtl::win32 {

// The UTF-16 form of a UTF-8 name, or nothing for bytes that are not UTF-8.
std::optional<std::wstring> wideFileName(const std::string& name);

}  // namespace rtl::win32

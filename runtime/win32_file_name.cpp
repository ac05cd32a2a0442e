#include "runtime/win32_file_name.h"

#include <windows.h>

namespace rtl::win32 {

std::optional<std::wstring> wideFileName(const std::string& name)
{
    if (name.empty())
        return std::wstring();
    const int size = static_cast<int>(name.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), size, nullptr, 0);
    if (length == 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), size, wide.data(), length);
    return wide;
}

}  // namespace rtl::win32

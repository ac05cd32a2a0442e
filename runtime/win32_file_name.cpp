#include "runtime/win32_file_name.h"

#include <windows.h>

namespace rtl::win32 {

namespace {

// Names this long or longer may fail against the classic limit of
// MAX_PATH characters (CreateDirectoryW keeps 12 of them for a file's name).
constexpr std::size_t kClassicLimit = MAX_PATH - 12;

// The "\\?\" form of a name's full path, which Windows takes up to about
// 32 000 characters long whatever the system's long-path setting. That
// form is used as it stands: Windows no longer turns '/' into '\' nor
// resolves "..", so GetFullPathNameW does it first.
std::wstring extendedLengthName(const std::wstring& name)
{
    if (name.starts_with(L"\\\\?\\"))
        return name;
    const DWORD size = ::GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return name;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(name.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return name;
    full.resize(length);
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

}  // namespace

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
    return wide.size() < kClassicLimit ? wide : extendedLengthName(wide);
}

}  // namespace rtl::win32

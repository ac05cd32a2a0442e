#include "win32/engine_text.h"

#include <windows.h>

namespace win32ui {

std::wstring fromEngine(const std::string& cp1251)
{
    if (cp1251.empty())
        return {};
    // Windows-1251 is single-byte: one UTF-16 unit per byte at most.
    std::wstring text(cp1251.size(), L'\0');
    const int n = MultiByteToWideChar(1251, 0, cp1251.data(), static_cast<int>(cp1251.size()), text.data(),
                                      static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(n));
    return text;
}

}  // namespace win32ui

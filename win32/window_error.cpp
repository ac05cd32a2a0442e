/*
 * Builds the player's message from the exception's text and the kept system error code.
 */
#include "win32/window_error.h"

namespace win32ui {

std::wstring WindowError::report() const
{
    const std::string what = this->what();
    return L"The window cannot be made (" + std::wstring(what.begin(), what.end()) + L", error " +
           std::to_wstring(code_) + L").";
}

}  // namespace win32ui

#pragma once
// A window class or window the program cannot do without could not be made:
// the program says so and ends, rather than run with no window.

#include <windows.h>

#include <stdexcept>
#include <string>

namespace win32ui {

class WindowError : public std::runtime_error {
public:
    // Made right after the failing call: it keeps that call's error code.
    explicit WindowError(const char* what) : std::runtime_error(what), code_(GetLastError()) {}

    // For the player: what failed and the system's error code.
    std::wstring report() const;

private:
    DWORD code_;
};

// `made`, or a WindowError naming `what` if it is null.
template <typename Handle>
Handle madeOrThrow(Handle made, const char* what)
{
    if (!made)
        throw WindowError(what);
    return made;
}

}  // namespace win32ui

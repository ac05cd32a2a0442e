#pragma once
// What screen readers (through Microsoft Active Accessibility) see of the
// controls that Windows' standard proxies describe wrongly: the command
// labels and the owner-drawn lifeline buttons are push buttons with the
// default action "Нажать" and their keys as keyboard shortcuts, a latched
// lifeline is pressed and checked, and the question area is named by its
// question. The Windows documentation's way for a static that acts as a
// button is to answer WM_GETOBJECT with an object of the control's own;
// this one asks the standard proxy for everything else.

#include <windows.h>

#include <string>

namespace win32ui {

struct AccessibleLook {
    // The name, or empty for the standard one (the window text).
    std::wstring name;
    // A push button with a default action, or the standard role.
    bool button = false;
    // The key that presses it ("F2"), or empty.
    std::wstring key;
    // Named by its window text whatever the standard proxy would say.
    bool namedByText = false;
};

// Makes the control answer WM_GETOBJECT with the look.
void makeAccessible(HWND control, const AccessibleLook& look);

// Presses a command control as a click does, once the caller's message has
// been handled: a screen reader asking for the press gets its answer before
// a message box opened by the command starts a modal loop.
void pressLater(HWND control);

}  // namespace win32ui

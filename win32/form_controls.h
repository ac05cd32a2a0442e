#pragma once
// The child windows of the main window: every control at its position and
// size, with its text, font and hint, in the keyboard and paint order the
// window needs. Owns nothing: the windows go with their parent.

#include "win32/gdi_objects.h"

#include <windows.h>

#include <array>

namespace win32ui {

inline constexpr int kClientWidth = 594;
inline constexpr int kClientHeight = 345;

struct FormControls {
    HWND Label2;  // "V": minimise
    HWND Label3;  // "X": close
    std::array<HWND, 3> SpeedButton;  // 50:50, audience, phone
    HWND Label4;  // question number
    HWND Image1;  // title artwork
    HWND Image2;  // command bar
    HWND Label1;  // Start
    HWND Label5;  // Stop
    HWND Label7;  // About
    HWND Label8;  // author
    HWND Label9;  // editing
    HWND GroupBox1;
    HWND Label6;    // in GroupBox1
    HWND ListBox1;  // in GroupBox1
    HWND Memo1;
    std::array<HWND, 4> BitBtn;  // answers A to D
};

// Makes the controls on `form`, whose client area is kClientWidth x
// kClientHeight.
FormControls createControls(HWND form, const GdiObjects& gdi);

// Makes the tooltip control of `form` and gives the controls that have a hint
// their hint. Call it once the controls' subclassed behaviours are in place,
// so that the tooltip sees their mouse messages first. The tooltip control is
// a window the form owns.
void addHints(HWND form, const FormControls& controls);

// The fifteen ladder rows, top (question 15) to bottom (question 1).
const std::array<const wchar_t*, 15>& ladderRows();

}  // namespace win32ui

#pragma once
// What some standard controls do differently in this window, added by
// subclassing them. Each reports to the main window with ordinary messages:
// WM_COMMAND for clicks, the title messages below for the title artwork.

#include <windows.h>

namespace win32ui {

// Sent to the form by the title artwork: wParam is the MouseButton of a
// press or release; lParam of a move holds the pointer in the artwork's
// coordinates as in WM_MOUSEMOVE.
inline constexpr UINT kTitleMouseDown = WM_APP + 1;
inline constexpr UINT kTitleMouseMove = WM_APP + 2;
inline constexpr UINT kTitleMouseUp = WM_APP + 3;

enum class TitleButton : WPARAM { Left, Right, Middle };

struct LifelineState {
    bool latched = false;
    bool hovered = false;  // the pointer is over the button
    bool inside = false;   // the held left button is over the button
};

// A label is clicked when the left button goes down and comes up on it;
// the click reaches its parent as STN_CLICKED.
void makeClickLabel(HWND label);

// A flat latching button that never takes the focus. BM_SETCHECK and
// BM_GETCHECK set and report the latch; a click (or BM_CLICK) flips the
// latch and then reaches the parent as BN_CLICKED. The state lives as long as the button.
void makeLifelineButton(HWND button, LifelineState& state);

// The title artwork reports every button and move to `form`; it holds the
// mouse while the left button is down, and losing the mouse to another
// window is reported as the left button's release.
void makeTitleArtwork(HWND image, HWND form);

// The read-only question text gives Tab and Enter to the dialog manager and
// is not selected whole when tabbed into.
void makeQuestionText(HWND memo);

// The ladder does not jump to a row by a typed character.
void makeLadder(HWND list);

// The group box passes its children's notifications on to `form` and
// paints itself on `background` with its caption in `caption`.
void makeScorePanel(HWND box, HWND form, HBRUSH background, COLORREF caption);

}  // namespace win32ui

#pragma once
// The controls of the editor's window, each after the static label that
// names it (for screen readers and in the keyboard order), and their layout
// for any size of the window. Owns nothing: the windows go with their parent.

#include "win32/editor/preview.h"

#include <windows.h>

#include <array>
#include <memory>

namespace editor {

struct EditorControls {
    HWND blocks;
    HWND questions;
    HWND question;
    HWND subject;
    std::array<HWND, 4> answers;
    std::array<HWND, 4> correct;  // radio buttons A to D
    HWND faults;
    std::unique_ptr<Preview> preview;
};

// The smallest client area the layout fits in.
inline constexpr SIZE kMinimumClient{900, 600};

EditorControls createControls(HWND window, HFONT font, const win32ui::GdiObjects& gdi);

// Places every control for a client area of `width` x `height`.
void layOut(HWND window, int width, int height);

}  // namespace editor

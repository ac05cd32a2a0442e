#pragma once
// The editor's menu bar and its keyboard shortcuts.

#include <windows.h>

namespace editor {

// The menu bar; "Перенести в блок" holds one entry per block.
HMENU createMenuBar();

// Ctrl+O, Ctrl+S, Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z, Ctrl+N, Alt+Up, Alt+Down,
// Ctrl+F, F3, F5. Delete is not among them: in a field it deletes text, and
// the question list takes it itself.
HACCEL createAccelerators();

}  // namespace editor

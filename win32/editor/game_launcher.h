#pragma once
// Starts the game to try the questions: vornaks.exe from the editor's own
// folder, in the folder being edited, so that it reads the banks just saved.

#include <string>

namespace editor {

// Returns an empty string when the game started, else a message for the user.
std::wstring startGame(const std::wstring& folder);

// The folder the running program stands in.
std::wstring programFolder();

}  // namespace editor

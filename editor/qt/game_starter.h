#pragma once
// Starts the game in a folder so that the author can try the questions
// there: the game reads its banks from the folder it runs in.

#include <QString>

namespace editor {

// The game beside the editor's own program first (an installed pair),
// else the one on PATH; empty when there is none.
QString findGame();

// Starts it directly, never through a shell, and does not wait for it.
// Returns an empty string, or what went wrong in Russian.
QString startGame(const QString& folder);

}  // namespace editor

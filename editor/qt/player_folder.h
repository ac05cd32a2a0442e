#pragma once
// The player's own game folder, the one the game's menu entry plays in:
// $XDG_DATA_HOME/vornaks, or ~/.local/share/vornaks. The editor opens it when
// started without a file or folder.

#include <QString>

namespace editor {

QString playerFolder();

// Makes the folder and copies into it each bank it lacks from `shippedBanks`
// (a bank already there, which the player may have edited, is kept). Each
// copy is written beside its place and renamed into it, so the game never
// meets half a bank. Returns an empty string, or what went wrong in Russian.
QString setUpPlayerFolder(const QString& folder, const QString& shippedBanks);

// Where the installed banks are: beside the program's own folder, as the
// install rules put them.
QString shippedBanksFolder();

}  // namespace editor

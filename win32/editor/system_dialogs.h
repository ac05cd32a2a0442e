#pragma once
// The system's own dialogs the editor uses: choosing a folder or a file, and
// asking whether to save before the edits would be lost.

#include <windows.h>

#include <optional>
#include <string>

namespace editor {

// A folder chosen by the user, or nothing if they cancelled.
std::optional<std::wstring> chooseFolder(HWND owner, const wchar_t* title);

// A question file to read (banks' sources and spreadsheets saved as CSV), or
// nothing.
std::optional<std::wstring> chooseFileToOpen(HWND owner);

// A file to write: a source (.txt) or a CSV table (.csv), by the type chosen.
std::optional<std::wstring> chooseFileToSave(HWND owner);

enum class SaveChoice { Save, Discard, Cancel };

// "Save the changes?" with Yes, No and Cancel.
SaveChoice askToSave(HWND owner, const std::wstring& what);

}  // namespace editor

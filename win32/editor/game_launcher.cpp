/*
 * Finds the running program's own folder and starts the game from it, with a given folder as the
 * game's current folder. A failed start becomes a message in Russian that carries the system's
 * reason. programFolder grows its buffer until the module path fits, and startGame builds the
 * game's path from it.
 */
#include "win32/editor/game_launcher.h"

#include <windows.h>

namespace editor {

std::wstring programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    // GetModuleFileNameW returns the buffer size when it has to cut the path, so a result below
    // the size means the path fit; for example, a 300-character path in a 260-unit buffer cuts and
    // doubles the buffer to 520.
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/"));
}

std::wstring startGame(const std::wstring& folder)
{
    const std::wstring game = programFolder() + L"\\vornaks.exe";
    // No shell: the program named exactly, its name quoted as the first
    // argument, the edited folder as its current folder.
    std::wstring commandLine = L"\"" + game + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(game.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &process)) {
        const DWORD error = GetLastError();
        wchar_t* reason = nullptr;
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT), reinterpret_cast<LPWSTR>(&reason), 0,
                       nullptr);
        std::wstring message = L"Не удалось запустить игру «" + game + L"».";
        if (reason) {
            message += L"\n";
            message += reason;
            LocalFree(reason);
        }
        return message;
    }
    // Both handles are closed at once, because the editor neither waits for the game nor controls
    // it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return {};
}

}  // namespace editor

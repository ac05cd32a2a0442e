// Starts the question editor: with no argument on the folder the program
// stands in (where the zip put the banks); with a folder or a question file
// as its argument (also one dropped on the program), on that.

#include "win32/editor/editor_window.h"
#include "win32/editor/game_launcher.h"

#include <objbase.h>
#include <shellapi.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // The system's file dialogs are COM objects of this thread.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::wstring target = count > 1 ? arguments[1] : editor::programFolder();
    LocalFree(arguments);
    int code = 0;
    {
        editor::EditorWindow window;
        // Filled before it shows, so the first paint is of the questions.
        window.open(target);
        window.show();
        code = window.run();
    }
    CoUninitialize();
    return code;
}

// The question editor's window as vornaks-editor.exe builds it, opening the
// game folder given, ending after its first paint:
//   win32_editor_start FOLDER

#include "bench/win32/first_paint.h"
#include "win32/editor/editor_window.h"

#include <objbase.h>
#include <shellapi.h>

int main()
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    {
        editor::EditorWindow window;
        if (count > 1)
            window.open(arguments[1]);
        window.show();
        bench::reportFirstPaint(window.handle());
    }
    LocalFree(arguments);
    CoUninitialize();
    return 0;
}

// Starts the game on Windows: the application window with its title, the
// main window Form1, and the message loop until "X" ends it.

#include "win32/Unit1.h"
#include "win32/control_ids.h"
#include "win32/window_error.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showMode)
{
    try {
        TForm1Window Form1;
        Form1.show(showMode);
        // Screen readers reach the controls' accessible objects through COM.
        // They ask through the message loop, so COM is loaded once the first
        // frame is up, not while the player waits for it.
        const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        const int exitCode = Form1.run();
        if (SUCCEEDED(com))
            CoUninitialize();
        return exitCode;
    } catch (const win32ui::WindowError& error) {
        MessageBoxW(nullptr, error.report().c_str(), win32ui::kApplicationTitle, MB_OK | MB_ICONERROR);
        return 1;
    }
}

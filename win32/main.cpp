// Starts the game on Windows: the application window with its title, the
// main window Form1, and the message loop until "X" ends it.

#include "win32/Unit1.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    TForm1Window Form1;
    Form1.show();
    return Form1.run();
}

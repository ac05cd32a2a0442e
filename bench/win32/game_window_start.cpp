// The game's Windows window, as vornaks.exe builds it, ending after its
// first paint.

#include "bench/win32/first_paint.h"
#include "win32/Unit1.h"

int main()
{
    TForm1Window Form1;
    Form1.show(SW_SHOWNORMAL);
    bench::reportFirstPaint(Form1.handle());
    return 0;
}

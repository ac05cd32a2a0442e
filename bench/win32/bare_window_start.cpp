// The yardstick for the Windows window's start-up: a bare black pop-up
// window of the game window's size, ending after its first paint. With
// --game-fonts it also shows one line of text in each of the four font
// families of the game's controls, the cost of the font system that any
// window with that text pays.

#include "bench/win32/first_paint.h"

#include <cstring>

namespace {

bool gameFonts = false;

void paintText(HWND hwnd)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    if (gameFonts) {
        const wchar_t* families[] = {L"Times New Roman", L"Arial", L"Comic Sans MS", L"Bookman Old Style"};
        SetTextColor(dc, RGB(255, 255, 255));
        SetBkMode(dc, TRANSPARENT);
        int y = 10;
        for (const wchar_t* family : families) {
            HFONT font = CreateFontW(-17, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family);
            HGDIOBJ old = SelectObject(dc, font);
            const wchar_t text[] = L"Вопрос № 1: Старт, Стоп, 1 000 000";
            TextOutW(dc, 10, y, text, static_cast<int>(wcslen(text)));
            SelectObject(dc, old);
            DeleteObject(font);
            y += 40;
        }
    }
    EndPaint(hwnd, &paint);
}

LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PAINT) {
        paintText(hwnd);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

int main(int argc, char* argv[])
{
    gameFonts = argc > 1 && std::strcmp(argv[1], "--game-fonts") == 0;
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = proc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    cls.lpszClassName = L"BareWindow";
    RegisterClassExW(&cls);
    const int width = 598;
    const int height = 349;
    HWND window = CreateWindowExW(0, cls.lpszClassName, L"", WS_POPUP, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                  (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr,
                                  cls.hInstance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    bench::reportFirstPaint(window);
    return 0;
}

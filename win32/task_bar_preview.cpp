#include "win32/task_bar_preview.h"

#include <dwmapi.h>

#include <algorithm>

namespace win32ui {

namespace {

// `form` drawn into a new 32-bit bitmap of width x height, scaled, opaque:
// the window manager takes only 32-bit pictures and reads their alpha.
HBITMAP formPicture(HWND form, int width, int height)
{
    RECT window;
    GetWindowRect(form, &window);
    const int formWidth = window.right - window.left;
    const int formHeight = window.bottom - window.top;

    HDC screen = GetDC(nullptr);
    HDC full = CreateCompatibleDC(screen);
    HBITMAP fullBitmap = CreateCompatibleBitmap(screen, formWidth, formHeight);
    HGDIOBJ oldFull = SelectObject(full, fullBitmap);
    // Drawn by the window itself, so that it works while the window is
    // hidden (minimised) too.
    PrintWindow(form, full, 0);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (picture) {
        HDC scaled = CreateCompatibleDC(screen);
        HGDIOBJ oldScaled = SelectObject(scaled, picture);
        SetStretchBltMode(scaled, HALFTONE);
        StretchBlt(scaled, 0, 0, width, height, full, 0, 0, formWidth, formHeight, SRCCOPY);
        SelectObject(scaled, oldScaled);
        DeleteDC(scaled);
        GdiFlush();
        auto* pixel = static_cast<DWORD*>(bits);
        std::for_each(pixel, pixel + static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                      [](DWORD& p) { p |= 0xFF000000u; });
    }
    SelectObject(full, oldFull);
    DeleteObject(fullBitmap);
    DeleteDC(full);
    ReleaseDC(nullptr, screen);
    return picture;
}

}  // namespace

void askForPreviews(HWND application)
{
    const BOOL on = TRUE;
    DwmSetWindowAttribute(application, DWMWA_FORCE_ICONIC_REPRESENTATION, &on, sizeof on);
    DwmSetWindowAttribute(application, DWMWA_HAS_ICONIC_BITMAP, &on, sizeof on);
}

void sendThumbnail(HWND application, HWND form, int maxWidth, int maxHeight)
{
    RECT window;
    GetWindowRect(form, &window);
    const int formWidth = window.right - window.left;
    const int formHeight = window.bottom - window.top;
    if (formWidth <= 0 || formHeight <= 0 || maxWidth <= 0 || maxHeight <= 0)
        return;
    // The largest size with the window's proportions that fits.
    int width = maxWidth;
    int height = MulDiv(formHeight, maxWidth, formWidth);
    if (height > maxHeight) {
        height = maxHeight;
        width = MulDiv(formWidth, maxHeight, formHeight);
    }
    if (HBITMAP picture = formPicture(form, std::max(width, 1), std::max(height, 1))) {
        DwmSetIconicThumbnail(application, picture, 0);
        DeleteObject(picture);
    }
}

void sendLivePreview(HWND application, HWND form)
{
    RECT window;
    GetWindowRect(form, &window);
    RECT owner;
    GetWindowRect(application, &owner);
    // Where the main window lies, from the application window's corner.
    POINT offset{window.left - owner.left, window.top - owner.top};
    if (HBITMAP picture = formPicture(form, window.right - window.left, window.bottom - window.top)) {
        DwmSetIconicLivePreviewBitmap(application, picture, &offset, 0);
        DeleteObject(picture);
    }
}

}  // namespace win32ui

#include "win32/application_window.h"

#include "win32/control_ids.h"
#include "win32/task_bar_preview.h"
#include "win32/window_error.h"
#include "win32/window_object.h"

namespace win32ui {

namespace {

// Posted to itself: activation is handed on only after it has settled.
constexpr UINT kActivateForm = WM_APP + 10;

}  // namespace

ApplicationWindow::ApplicationWindow(HICON bigIcon, HICON smallIcon)
{
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = proc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.hIcon = bigIcon;
    cls.hIconSm = smallIcon;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.lpszClassName = kApplicationClass;
    madeOrThrow(RegisterClassExW(&cls), "application class");
    // A caption and system menu give the task-bar button its menu
    // (restore, minimise, close); the window has no size, so none is seen.
    madeOrThrow(CreateWindowExW(0, kApplicationClass, kApplicationTitle,
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                                nullptr, nullptr, cls.hInstance, this),
                "application window");
}

ApplicationWindow::~ApplicationWindow()
{
    if (hwnd_)
        DestroyWindow(hwnd_);
}

void ApplicationWindow::show(POINT at, bool minimised)
{
    askForPreviews(hwnd_);
    SetWindowPos(hwnd_, nullptr, at.x, at.y, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
    // Windows applies the show mode a program was started with to the first
    // window shown, whatever this call asks ("The first time an application
    // calls ShowWindow..."): a program started maximised would get its
    // application window maximised. It is taken back to its normal state,
    // and the window never takes a size (WM_WINDOWPOSCHANGING).
    ShowWindow(hwnd_, minimised ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL);
    if (IsZoomed(hwnd_))
        ShowWindow(hwnd_, SW_RESTORE);
}

void ApplicationWindow::minimize()
{
    ShowWindow(hwnd_, SW_MINIMIZE);
}

LRESULT CALLBACK ApplicationWindow::proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ApplicationWindow* self = windowObject(hwnd, msg, lParam, &ApplicationWindow::hwnd_);
    return self ? self->onMessage(msg, wParam, lParam) : DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT ApplicationWindow::onMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SIZE:
        if (form_ && wParam == SIZE_MINIMIZED)
            ShowWindow(form_, SW_HIDE);
        else if (form_ && wParam != SIZE_MINIMIZED && !IsWindowVisible(form_))
            ShowWindow(form_, SW_SHOW);
        break;
    case WM_SETFOCUS:
        // Chosen from the task bar or the window switcher: the main window,
        // or the message box it shows, takes over.
        PostMessageW(hwnd_, kActivateForm, 0, 0);
        return 0;
    case kActivateForm: {
        if (!form_ || IsIconic(hwnd_) || GetFocus() != hwnd_)
            return 0;
        HWND target = GetLastActivePopup(hwnd_);
        if (target == hwnd_ || !IsWindowVisible(target) || !IsWindowEnabled(target))
            target = form_;
        SetForegroundWindow(target);
        return 0;
    }
    case WM_SYSCOMMAND:
        // Disabled while a message box is open: the task bar's menu neither
        // minimises nor closes the program under it. Nothing maximises.
        if (!IsWindowEnabled(hwnd_) || (wParam & 0xFFF0) == SC_MAXIMIZE)
            return 0;
        break;
    case WM_WINDOWPOSCHANGING: {
        // The window carries the task-bar button and nothing else: it never
        // takes a size, whatever asks for one.
        auto& place = *reinterpret_cast<WINDOWPOS*>(lParam);
        if (!(place.flags & SWP_NOSIZE) && !IsIconic(hwnd_))
            place.cx = place.cy = 0;
        return 0;
    }
    case WM_DWMSENDICONICTHUMBNAIL:
        if (form_)
            sendThumbnail(hwnd_, form_, HIWORD(lParam), LOWORD(lParam));
        return 0;
    case WM_DWMSENDICONICLIVEPREVIEWBITMAP:
        if (form_)
            sendLivePreview(hwnd_, form_);
        return 0;
    case WM_CLOSE:
        // Closing from the task bar ends the program, as "X" does, but not
        // in the middle of a handler that waits for a message box.
        if (IsWindowEnabled(hwnd_))
            PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

}  // namespace win32ui

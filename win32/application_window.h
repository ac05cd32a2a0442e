#pragma once
// The application window: an empty window titled with the application title
// that owns the main window. It carries the program's task-bar button and
// window-switcher entry, so that they read "Ворнакс 1.1" while the main
// window keeps its own caption; minimising it hides the main window, and
// restoring it from the task bar brings the main window back.

#include <windows.h>

namespace win32ui {

class ApplicationWindow {
public:
    ApplicationWindow(HICON bigIcon, HICON smallIcon);
    ~ApplicationWindow();
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;

    HWND handle() const { return hwnd_; }

    // The main window, owned by this one; shown, hidden and activated with it.
    void setForm(HWND form) { form_ = form; }
    // Shows the task-bar button, the window itself having no size at `at`;
    // minimised, the main window stays hidden until it is restored.
    void show(POINT at, bool minimised);
    void minimize();

private:
    static LRESULT CALLBACK proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
    HWND form_ = nullptr;
};

}  // namespace win32ui

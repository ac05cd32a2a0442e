#pragma once
// The task bar's thumbnail and the live preview (task-bar peek, Alt+Tab) of
// the program. They belong to the application window, which carries the
// task-bar button but has no size, so the system would show an empty
// picture: the application window asks the desktop window manager to ask it
// for one instead, and answers with the main window's picture.

#include <windows.h>

namespace win32ui {

// Asks for WM_DWMSENDICONICTHUMBNAIL and WM_DWMSENDICONICLIVEPREVIEWBITMAP.
// Without a desktop window manager (Wine, or composition off) nothing asks,
// and the system shows what it always shows.
void askForPreviews(HWND application);

// Answers WM_DWMSENDICONICTHUMBNAIL with `form`'s picture, scaled to fit in
// maxWidth x maxHeight.
void sendThumbnail(HWND application, HWND form, int maxWidth, int maxHeight);

// Answers WM_DWMSENDICONICLIVEPREVIEWBITMAP with `form`'s picture at its
// place on the screen.
void sendLivePreview(HWND application, HWND form);

}  // namespace win32ui

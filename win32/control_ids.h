#pragma once
// The names by which the Windows window is found and its controls told
// apart: the window classes, and each control's identifier, by which the
// window binds events and screen readers or test drivers reach a control.

namespace win32ui {

// The hidden application window that owns the task-bar button, and the main
// window Form1.
inline constexpr wchar_t kApplicationClass[] = L"TApplication";
inline constexpr wchar_t kFormClass[] = L"TForm1";

inline constexpr wchar_t kApplicationTitle[] = L"Ворнакс 1.1";
// The main window's own caption; never shown, since the window has no
// caption bar and the task bar shows the application title.
inline constexpr wchar_t kFormCaption[] = L"Ворнакс 1.0";

// Identifiers start above IDOK and IDCANCEL, which the dialog manager sends
// for Enter and Esc.
enum ControlId : int {
    Label1 = 101,  // Start
    Label2,        // "V": minimise
    Label3,        // "X": close
    Label4,        // question number
    Label5,        // Stop
    Label6,        // ladder heading
    Label7,        // About
    Label8,        // author
    Label9,        // editing
    SpeedButton1 = 201,  // 50:50
    SpeedButton2,        // audience
    SpeedButton3,        // phone
    BitBtn1 = 301,  // answers A to D
    BitBtn2,
    BitBtn3,
    BitBtn4,
    Image1 = 401,  // title artwork
    Image2,        // command bar
    GroupBox1 = 501,
    ListBox1,
    Memo1,
};

}  // namespace win32ui

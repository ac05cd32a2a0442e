#pragma once
// The fonts, brushes, pictures and icons of the main window, made once when
// the window is made and released with it, never per paint.

#include <windows.h>

#include <array>

namespace win32ui {

struct GdiObjects {
    GdiObjects();
    ~GdiObjects();
    GdiObjects(const GdiObjects&) = delete;
    GdiObjects& operator=(const GdiObjects&) = delete;

    // Fonts by the family the window was designed with, Cyrillic character
    // set, heights in pixels.
    HFONT markFont;      // "V" and "X": Comic Sans MS 19 bold italic
    HFONT commandFont;   // command labels: Comic Sans MS 17 bold italic
    HFONT questionFont;  // question label: Bookman Old Style 16 bold italic
    HFONT scoreFont;     // score panel: Times New Roman 13 bold
    HFONT ladderFont;    // ladder rows: Times New Roman 12 bold
    HFONT memoFont;      // question text: Arial 16 bold
    HFONT answerFont;    // answer buttons: Times New Roman 19

    HBRUSH blackBrush;
    HBRUSH navyBrush;

    HBITMAP title;       // 530 x 30
    HBITMAP commandBar;  // 594 x 22
    // 160 x 40 strips of four frames: released, disabled, pressed, latched.
    std::array<HBITMAP, 3> glyphs;

    HICON bigIcon;
    HICON smallIcon;
};

}  // namespace win32ui

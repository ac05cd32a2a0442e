#pragma once
// Drawing of the owner-drawn controls: labels, pictures, answer buttons and
// lifeline buttons, each from its WM_DRAWITEM.

#include "win32/control_behaviour.h"
#include "win32/gdi_objects.h"

#include <windows.h>

namespace win32ui {

// What lies under a label: a plain colour, or the form's pictures (for the
// transparent command labels over the command bar).
enum class Underlay { Black, Navy, FormPictures };

struct LabelLook {
    COLORREF text;
    Underlay underlay;
    UINT align;  // DT_LEFT or DT_CENTER
};

// Paints the form's background (black, the title artwork and the command
// bar) for the part `area` of its client area into `dc`, whose origin is the
// top-left corner of `area`.
void paintFormPictures(HDC dc, const RECT& area, const GdiObjects& gdi);

// A label's caption, in its font, at its top left (or centred), on its
// underlay. `inForm` is the label's place in the form's client area.
void drawLabel(const DRAWITEMSTRUCT& item, const LabelLook& look, const RECT& inForm, const GdiObjects& gdi);

// A picture control: the picture at its top left, not stretched, black
// around it.
void drawPicture(const DRAWITEMSTRUCT& item, HBITMAP picture, const GdiObjects& gdi);

// An answer button: a push button with its caption centred in blue, its
// ampersands doubled as in every button's text.
void drawAnswerButton(const DRAWITEMSTRUCT& item, COLORREF textColour);

// A lifeline button: the frame of its glyph strip for its state, pushed one
// pixel in while down or latched, with an edge only while down, latched or
// under the pointer.
void drawLifelineButton(const DRAWITEMSTRUCT& item, HBITMAP strip, const LifelineState& state);

}  // namespace win32ui

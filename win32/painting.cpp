/*
 * Draws the owner-drawn controls from their WM_DRAWITEM data, along with the form's own background
 * pictures. drawLabel and drawLifelineButton paint into an Offscreen memory bitmap, which is
 * copied to the control in one step when it goes out of scope. drawPicture and drawAnswerButton
 * draw straight onto the item's DC. Pictures are copied through blit. The lifeline glyph is picked
 * from its strip by multiplying a frame index by kGlyphSize.
 */
#include "win32/painting.h"

#include "win32/colours.h"

#include <string>

namespace win32ui {

namespace {

constexpr int kGlyphSize = 40;
// The order matches the frames in the strip, so frame * kGlyphSize is the source x: Pressed (2)
// reads columns 80 to 119.
enum GlyphFrame { Released, Disabled, Pressed, Latched };

// Copies `bitmap` to `dc` at (x, y).
void blit(HDC dc, HBITMAP bitmap, int x, int y, int width, int height, int sourceX = 0)
{
    // BitBlt copies between two DCs, so the bitmap goes into a memory DC for the copy. The old
    // object is put back before DeleteDC, and the bitmap itself is left to its owner.
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap);
    BitBlt(dc, x, y, width, height, source, sourceX, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

// Drawing goes into a memory bitmap that is copied to the screen in one go
// when the object ends, so a repaint never shows its half-done steps (the
// background before the text, the glyph before its edge).
class Offscreen {
public:
    Offscreen(HDC target, const RECT& area)
        : target_(target),
          area_(area),
          dc_(CreateCompatibleDC(target)),
          bitmap_(CreateCompatibleBitmap(target, area.right - area.left, area.bottom - area.top)),
          old_(SelectObject(dc_, bitmap_))
    {
        // Callers draw in the item's own coordinates: with rcItem at (10, 5), a point drawn at
        // (10, 5) lands at the bitmap's (0, 0).
        SetViewportOrgEx(dc_, -area.left, -area.top, nullptr);
    }
    ~Offscreen()
    {
        // The origin is reset so that source (0, 0) in the BitBlt below is the bitmap's top-left
        // corner.
        SetViewportOrgEx(dc_, 0, 0, nullptr);
        BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top, dc_, 0, 0, SRCCOPY);
        // The bitmap is taken out of the DC before it is deleted.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    HDC dc() const { return dc_; }

private:
    HDC target_;
    RECT area_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

SIZE bitmapSize(HBITMAP bitmap)
{
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

std::wstring windowText(HWND hwnd)
{
    // The extra character is room for the terminating null that GetWindowTextW writes. The resize
    // keeps only the characters actually copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

void paintFormPictures(HDC dc, const RECT& area, const GdiObjects& gdi)
{
    // The dc's origin is the top-left of area, so the pictures move by -area.left and -area.top.
    // For area at (100, 34), the command bar at (0, 32) is drawn at (-100, -2).
    const RECT local{0, 0, area.right - area.left, area.bottom - area.top};
    FillRect(dc, &local, gdi.blackBrush);
    const struct {
        HBITMAP bitmap;
        POINT at;
    } pictures[] = {{gdi.title, {0, 0}}, {gdi.commandBar, {0, 32}}};
    for (const auto& p : pictures) {
        const SIZE size = bitmapSize(p.bitmap);
        blit(dc, p.bitmap, p.at.x - area.left, p.at.y - area.top, size.cx, size.cy);
    }
}

void drawLabel(const DRAWITEMSTRUCT& item, const LabelLook& look, const RECT& inForm, const GdiObjects& gdi)
{
    const Offscreen buffer(item.hDC, item.rcItem);
    HDC dc = buffer.dc();
    switch (look.underlay) {
    case Underlay::Black:
        FillRect(dc, &item.rcItem, gdi.blackBrush);
        break;
    case Underlay::Navy:
        FillRect(dc, &item.rcItem, gdi.navyBrush);
        break;
    case Underlay::FormPictures:
        // This draws the part of the title and command bar that lies under the label, so a
        // transparent label matches its surroundings.
        paintFormPictures(dc, inForm, gdi);
        break;
    }
    // The text uses the font the control was given, not a font chosen here.
    const auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, look.text);
    SetBkMode(dc, TRANSPARENT);
    RECT r = item.rcItem;
    const std::wstring text = windowText(item.hwndItem);
    // DT_NOPREFIX makes an "&" in a label show as itself.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, look.align | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

void drawPicture(const DRAWITEMSTRUCT& item, HBITMAP picture, const GdiObjects& gdi)
{
    FillRect(item.hDC, &item.rcItem, gdi.blackBrush);
    const SIZE size = bitmapSize(picture);
    blit(item.hDC, picture, 0, 0, size.cx, size.cy);
}

void drawAnswerButton(const DRAWITEMSTRUCT& item, COLORREF textColour)
{
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool down = (item.itemState & ODS_SELECTED) != 0;
    // DFCS_ADJUSTRECT shrinks r to the area inside the frame, so the text is centred within the
    // border.
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (down ? DFCS_PUSHED : 0));
    if (down)
        OffsetRect(&r, 1, 1);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, textColour);
    SetBkMode(dc, TRANSPARENT);
    // Drawn as a button draws its text: "&&" shows as "&".
    const std::wstring text = windowText(item.hwndItem);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, oldFont);
    // The focus rectangle is drawn only when the button has focus and the system has not asked for
    // focus cues to be hidden.
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(dc, &focus);
    }
}

void drawLifelineButton(const DRAWITEMSTRUCT& item, HBITMAP strip, const LifelineState& state)
{
    const Offscreen buffer(item.hDC, item.rcItem);
    HDC dc = buffer.dc();
    const bool pressed = state.inside;
    // Disabled takes priority over pressed, and pressed over latched, so a latched button that is
    // disabled shows frame 1.
    const GlyphFrame frame = (item.itemState & ODS_DISABLED) ? Disabled
                             : pressed                       ? Pressed
                             : state.latched                 ? Latched
                                                             : Released;
    const bool sunken = pressed || state.latched;
    RECT r = item.rcItem;
    // The glyph sits at the right side of the button with no spacing.
    const int shift = sunken ? 1 : 0;
    // For a button whose right edge is at 50, the glyph starts at x 10, or at 11 when sunken.
    const int left = r.right - kGlyphSize + shift;
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    blit(dc, strip, left, r.top + shift, kGlyphSize, kGlyphSize, frame * kGlyphSize);
    // A released button with no pointer over it is drawn flat, with no edge.
    if (sunken || state.hovered)
        DrawEdge(dc, &r, sunken ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
}

}  // namespace win32ui

#include "win32/gdi_objects.h"

#include "win32/colours.h"
#include "win32/resource_ids.h"

namespace win32ui {

namespace {

enum class Style { Regular, Bold, BoldItalic };

// The family a face belongs to: where the face itself is missing (Bookman
// Old Style comes with Office, not with Windows), the font mapper takes a
// face of the same family instead. Comic Sans MS falls back to a plain sans
// face rather than to whatever script face happens to be installed.
enum class Family : BYTE { Serif = FF_ROMAN, Sans = FF_SWISS };

HFONT font(const wchar_t* face, Family family, int pixelHeight, Style style)
{
    // A negative height asks for the character height, without the
    // internal leading.
    return CreateFontW(-pixelHeight, 0, 0, 0, style == Style::Regular ? FW_NORMAL : FW_BOLD,
                       style == Style::BoldItalic ? TRUE : FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_TT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | static_cast<BYTE>(family), face);
}

HBITMAP picture(int id)
{
    // A DIB section keeps the picture's own colours, 8-bit ones included,
    // whatever the screen's depth.
    return static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

HICON icon(int size)
{
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(VORNAKS_ICON), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

}  // namespace

GdiObjects::GdiObjects()
    : markFont(font(L"Comic Sans MS", Family::Sans, 19, Style::BoldItalic)),
      commandFont(font(L"Comic Sans MS", Family::Sans, 17, Style::BoldItalic)),
      questionFont(font(L"Bookman Old Style", Family::Serif, 16, Style::BoldItalic)),
      scoreFont(font(L"Times New Roman", Family::Serif, 13, Style::Bold)),
      ladderFont(font(L"Times New Roman", Family::Serif, 12, Style::Bold)),
      memoFont(font(L"Arial", Family::Sans, 16, Style::Bold)),
      answerFont(font(L"Times New Roman", Family::Serif, 19, Style::Regular)),
      blackBrush(CreateSolidBrush(kBlack)),
      navyBrush(CreateSolidBrush(kNavy)),
      title(picture(VORNAKS_TITLE)),
      commandBar(picture(VORNAKS_COMMAND_BAR)),
      glyphs{picture(VORNAKS_GLYPH_FIFTY), picture(VORNAKS_GLYPH_AUDIENCE), picture(VORNAKS_GLYPH_PHONE)},
      bigIcon(icon(GetSystemMetrics(SM_CXICON))),
      smallIcon(icon(GetSystemMetrics(SM_CXSMICON)))
{
}

GdiObjects::~GdiObjects()
{
    for (HFONT f : {markFont, commandFont, questionFont, scoreFont, ladderFont, memoFont, answerFont})
        DeleteObject(f);
    DeleteObject(blackBrush);
    DeleteObject(navyBrush);
    DeleteObject(title);
    DeleteObject(commandBar);
    for (HBITMAP g : glyphs)
        DeleteObject(g);
    DestroyIcon(bigIcon);
    DestroyIcon(smallIcon);
}

}  // namespace win32ui

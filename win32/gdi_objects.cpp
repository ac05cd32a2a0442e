#include "win32/gdi_objects.h"

#include "win32/colours.h"
#include "win32/resource_ids.h"

namespace win32ui {

namespace {

enum class Style { Regular, Bold, BoldItalic };

HFONT font(const wchar_t* family, int pixelHeight, Style style)
{
    // A negative height asks for the character height, without the
    // internal leading.
    return CreateFontW(-pixelHeight, 0, 0, 0, style == Style::Regular ? FW_NORMAL : FW_BOLD,
                       style == Style::BoldItalic ? TRUE : FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family);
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
    : markFont(font(L"Comic Sans MS", 19, Style::BoldItalic)),
      commandFont(font(L"Comic Sans MS", 17, Style::BoldItalic)),
      questionFont(font(L"Bookman Old Style", 16, Style::BoldItalic)),
      scoreFont(font(L"Times New Roman", 13, Style::Bold)),
      ladderFont(font(L"Times New Roman", 12, Style::Bold)),
      memoFont(font(L"Arial", 16, Style::Bold)),
      answerFont(font(L"Times New Roman", 19, Style::Regular)),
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

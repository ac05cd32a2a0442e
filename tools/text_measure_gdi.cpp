// Text measured with GDI in the fonts the game's window asks for, created
// the same way: family, negative height (the character height) and weight,
// Cyrillic character set.

#include "tools/system_text_measure.h"

#include <windows.h>

#include <string>

namespace banktool {

using namespace authoring;

namespace {

std::wstring widened(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

class GdiMeasure final : public TextMeasure {
public:
    explicit GdiMeasure(const FontRequest& font)
    {
        const std::wstring family = widened(font.family);
        const std::string name = font.family + (font.bold ? " Bold" : " Regular");
        dc_ = CreateCompatibleDC(nullptr);
        font_ = CreateFontW(-font.pixelHeight, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                            RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            DEFAULT_PITCH | FF_DONTCARE, family.c_str());
        if (!dc_ || !font_) {
            release();
            throw FontNotFound("cannot create the font " + name + " to measure text with");
        }
        old_ = SelectObject(dc_, font_);
        // GDI substitutes another face for a missing one, whose widths
        // would be wrong.
        wchar_t face[LF_FACESIZE] = {};
        TEXTMETRICW metrics{};
        if (GetTextFaceW(dc_, LF_FACESIZE, face) == 0 || lstrcmpiW(face, family.c_str()) != 0 ||
            !GetTextMetricsW(dc_, &metrics)) {
            release();
            throw FontNotFound("no font to measure text with: " + name + " is not installed");
        }
        lineHeight_ = metrics.tmHeight;
        lineGap_ = metrics.tmExternalLeading;
    }
    ~GdiMeasure() override { release(); }
    GdiMeasure(const GdiMeasure&) = delete;
    GdiMeasure& operator=(const GdiMeasure&) = delete;

    int advance(char32_t c) const override
    {
        // The texts come from Windows-1251, so every character is in the BMP.
        const auto wide = static_cast<wchar_t>(c);
        SIZE size{};
        if (!GetTextExtentPoint32W(dc_, &wide, 1, &size))
            return 0;
        return static_cast<int>(size.cx);
    }

    int lineHeight() const override { return lineHeight_; }
    int lineGap() const override { return lineGap_; }

private:
    void release()
    {
        if (dc_ && old_)
            SelectObject(dc_, old_);
        if (font_)
            DeleteObject(font_);
        if (dc_)
            DeleteDC(dc_);
        dc_ = nullptr;
        font_ = nullptr;
        old_ = nullptr;
    }

    HDC dc_ = nullptr;
    HFONT font_ = nullptr;
    HGDIOBJ old_ = nullptr;
    int lineHeight_ = 0;
    int lineGap_ = 0;
};

}  // namespace

std::unique_ptr<TextMeasure> openSystemTextMeasure(const FontRequest& font)
{
    return std::make_unique<GdiMeasure>(font);
}

}  // namespace banktool

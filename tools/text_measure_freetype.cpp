// Text measured with FreeType on the font files fontconfig finds: the
// family asked for when it is installed, else its metric-compatible
// stand-in. fontconfig always offers some font, so the family it returns is
// checked: any other face would give other widths.

#include "tools/system_text_measure.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <optional>
#include <strings.h>
#include <vector>

namespace banktool {

using namespace authoring;

namespace {

std::vector<std::string> familiesFor(const std::string& family)
{
    if (family == "Times New Roman")
        return {family, "Liberation Serif"};
    if (family == "Arial")
        return {family, "Liberation Sans"};
    return {family};
}

struct FontFile {
    std::string path;
    int index = 0;
};

bool hasFamily(FcPattern* font, const std::string& family)
{
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0)
            return true;
    return false;
}

// The file of the family in the weight asked for, upright; nothing when
// fontconfig can only offer another family or weight.
std::optional<FontFile> findFont(const std::string& family, bool bold)
{
    const int weight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return std::nullopt;

    std::optional<FontFile> found;
    FcChar8* file = nullptr;
    int index = 0, matchedWeight = 0, slant = 0;
    const bool weightRight = FcPatternGetInteger(match, FC_WEIGHT, 0, &matchedWeight) == FcResultMatch &&
                             (matchedWeight >= FC_WEIGHT_DEMIBOLD) == bold;
    const bool upright = FcPatternGetInteger(match, FC_SLANT, 0, &slant) != FcResultMatch || slant == FC_SLANT_ROMAN;
    if (hasFamily(match, family) && weightRight && upright &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return found;
}

// "Arial Bold (or Liberation Sans Bold)".
std::string describe(const FontRequest& font)
{
    const char* weight = font.bold ? " Bold" : " Regular";
    const auto families = familiesFor(font.family);
    std::string text = families.front() + weight;
    for (std::size_t i = 1; i < families.size(); ++i)
        text += " (or " + families[i] + weight + ")";
    return text;
}

class FreeTypeMeasure final : public TextMeasure {
public:
    FreeTypeMeasure(const FontFile& file, const FontRequest& font)
    {
        if (FT_Init_FreeType(&library_) != 0)
            throw FontNotFound("cannot start FreeType to measure text in " + describe(font));
        if (FT_New_Face(library_, file.path.c_str(), file.index, &face_) != 0 || !FT_IS_SCALABLE(face_) ||
            FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(font.pixelHeight)) != 0) {
            FT_Done_FreeType(library_);
            throw FontNotFound("cannot read the font file " + file.path + " (" + describe(font) + ")");
        }
        // GDI's metrics of a TrueType font: the Windows ascent and descent,
        // each rounded to whole pixels, and as external leading what the
        // line gap adds beyond them.
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
        const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA));
        const double scale = static_cast<double>(font.pixelHeight) / face_->units_per_EM;
        const double ascent = os2 ? os2->usWinAscent : face_->ascender;
        const double descent = os2 ? os2->usWinDescent : -face_->descender;
        lineHeight_ = static_cast<int>(std::lround(ascent * scale) + std::lround(descent * scale));
        if (hhea) {
            const double gap = hhea->Line_Gap - ((ascent + descent) - (hhea->Ascender - hhea->Descender));
            lineGap_ = static_cast<int>(std::lround(std::max(0.0, gap) * scale));
        }
    }
    ~FreeTypeMeasure() override
    {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    FreeTypeMeasure(const FreeTypeMeasure&) = delete;
    FreeTypeMeasure& operator=(const FreeTypeMeasure&) = delete;

    // The design advance rounded to whole pixels, as GDI sets glyphs; a
    // character the font lacks takes the width of its missing-glyph box.
    int advance(char32_t c) const override
    {
        if (FT_Load_Glyph(face_, FT_Get_Char_Index(face_, c), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return 0;
        return static_cast<int>((face_->glyph->advance.x + 32) >> 6);
    }

    int lineHeight() const override { return lineHeight_; }
    int lineGap() const override { return lineGap_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    int lineHeight_ = 0;
    int lineGap_ = 0;
};

}  // namespace

std::unique_ptr<TextMeasure> openSystemTextMeasure(const FontRequest& font)
{
    for (const auto& family : familiesFor(font.family))
        if (const auto file = findFont(family, font.bold))
            return std::make_unique<FreeTypeMeasure>(*file, font);
    throw FontNotFound("no font to measure text with: " + describe(font) +
                       " is not installed (on Debian: apt-get install fonts-liberation)");
}

}  // namespace banktool

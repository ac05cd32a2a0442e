#pragma once
// Widths of text in the font of one of the game's controls. The window asks
// for a font by family, character height and weight; the character height
// is the em size in pixels (a negative LOGFONT height on Windows, the pixel
// size in Qt), and so it is here. On Windows GDI measures with the fonts
// themselves; elsewhere FreeType measures with metric-compatible stand-ins
// (Liberation Serif for Times New Roman, Liberation Sans for Arial), whose
// advance widths are the same, so what fits here fits there.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace authoring {

struct FontRequest {
    std::string family;
    int pixelHeight = 0;
    bool bold = false;
};

// Neither the family nor its stand-in is installed, or its file cannot be
// read.
class FontNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TextMeasure {
public:
    virtual ~TextMeasure() = default;

    // Advance width of a character in whole pixels. A line of text is as
    // wide as the sum of its characters' advances: GDI sets text without
    // kerning.
    virtual int advance(char32_t c) const = 0;
    // Height of the font in pixels, ascent and descent: the height a Windows
    // edit control gives each of its lines.
    virtual int lineHeight() const = 0;
    // The space the font asks for between lines beyond that (its external
    // leading), which Qt's text layout adds.
    virtual int lineGap() const = 0;
};

// Opens the measure of a font; supplied by each program, which knows its
// platform's fonts. Raises FontNotFound, with a message fit to show to the
// user.
using OpenTextMeasure = std::function<std::unique_ptr<TextMeasure>(const FontRequest&)>;

}  // namespace authoring

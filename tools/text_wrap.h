#pragma once
// Text wrapped the way a Windows multi-line edit control wraps it: at the
// spaces between words, a word wider than the line broken between its
// letters, the spaces at a break left at the end of the line.

#include "tools/text_measure.h"

#include <string_view>

namespace banktool {

// Lines the text takes at the given width in pixels; at least 1.
int wrappedLineCount(const TextMeasure& font, std::u32string_view text, int lineWidth);

}  // namespace banktool

#pragma once
// Text wrapped the way a Windows multi-line edit control wraps it: at the
// spaces between words, a word wider than the line broken between its
// letters, the spaces at a break left at the end of the line.

#include <array>
#include <string_view>

namespace authoring {

// The advance widths in pixels of the 256 characters of a single-byte code
// page, in one font.
using CharWidths = std::array<int, 256>;

// The width in pixels of single-byte text on one line.
int textWidth(std::string_view text, const CharWidths& widths);

// Lines the single-byte text takes at the given width in pixels; at least 1.
int wrappedLineCount(std::string_view text, const CharWidths& widths, int lineWidth);

}  // namespace authoring

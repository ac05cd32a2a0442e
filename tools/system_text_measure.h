#pragma once
// The text measure of the system's own fonts: GDI on Windows, FreeType with
// the fonts' metric-compatible stand-ins elsewhere (chosen in CMake).

#include "authoring/text_measure.h"

#include <memory>

namespace banktool {

// Raises authoring::FontNotFound, with a message fit to show to the user.
std::unique_ptr<authoring::TextMeasure> openSystemTextMeasure(const authoring::FontRequest& font);

}  // namespace banktool

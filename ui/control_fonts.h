#pragma once
// Control fonts by the family the window was designed with. Where that
// family is not installed, metric-compatible free families stand in, and a
// family with Cyrillic letters follows any stand-in that lacks them.

#include <QFont>
#include <QString>

namespace ui {

enum class FontStyle { Regular, Bold, BoldItalic };

// pixelSize is the character height in pixels.
QFont controlFont(const QString& family, int pixelSize, FontStyle style);

}  // namespace ui

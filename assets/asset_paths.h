#pragma once

#include <QStringList>

// Resource paths of the window's pictures, embedded by the vornaks_assets
// library (linking it is enough: no Q_INIT_RESOURCE is needed).
namespace assets {

inline constexpr char kTitle[] = ":/assets/title.png";
inline constexpr char kCommandBar[] = ":/assets/command_bar.png";
inline constexpr char kGlyphFifty[] = ":/assets/glyph_fifty.png";
inline constexpr char kGlyphAudience[] = ":/assets/glyph_audience.png";
inline constexpr char kGlyphPhone[] = ":/assets/glyph_phone.png";
inline constexpr char kIcon[] = ":/assets/icon.png";

// All of the above, in this order.
QStringList allPictures();

} // namespace assets

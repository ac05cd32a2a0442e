/*
 * Gathers the six resource paths declared in the header into one list, in declaration order.
 */
#include "asset_paths.h"

namespace assets {

QStringList allPictures()
{
    return {QLatin1String(kTitle),       QLatin1String(kCommandBar),  QLatin1String(kGlyphFifty),
            QLatin1String(kGlyphAudience), QLatin1String(kGlyphPhone), QLatin1String(kIcon)};
}

} // namespace assets

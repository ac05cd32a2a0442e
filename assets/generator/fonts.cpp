/*
 * Builds one outline path for a string from a font file. Each glyph's outline is shifted to the
 * running pen position, and the pen then moves by that glyph's kerned advance.
 */
#include "pictures.h"

#include <QFile>
#include <QRawFont>

#include <cstdio>
#include <cstdlib>

QPainterPath textOutline(const char *fontFile, double pixelSize, const QString &text)
{
    const QString file = QString::fromLatin1(fontFile);
    // Hinting is not wanted, so the outlines keep the face's own shapes instead of snapping to the
    // pixel grid.
    const QRawFont font(file, pixelSize, QFont::PreferNoHinting);
    if (!font.isValid()) {
        std::fprintf(stderr, "make_assets: cannot load the font %s (see scripts/install-deps)\n", fontFile);
        // Exit code 2 sets this failure apart from the generator's other errors, which return 1.
        std::exit(2);
    }
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath path;
    QPointF pen;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    return path;
}

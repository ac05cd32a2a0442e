#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

// Reduces a true-colour picture to an indexed one with an adaptive palette of
// at most `maxColours` entries. The `exact` colours are kept as they are (the
// plain grey of a glyph strip must stay one flat colour, not a dithered mix);
// the remaining entries come from a median cut over the other pixels. Pixels
// map to their nearest entry without dithering, so flat areas stay flat and
// the result depends on nothing but the input.
QImage toIndexed(const QImage &picture, int maxColours, const QList<QRgb> &exact = {});

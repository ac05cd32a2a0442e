#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>

// The window's pictures, each drawn at its final size.

// 530 x 30, RGB: the program name on a brown texture fading to black.
QImage drawTitle();
// 594 x 22, RGB: black strip with a grey rule along its middle.
QImage drawCommandBar();
// 40 x 40 pictures of the three lifelines (frame 1 of their strips).
QImage drawFiftyFifty();
QImage drawAudience();
QImage drawPhone();
// 160 x 40 strip: picture, grey (disabled), grey (pressed), picture crossed out.
extern const QColor kGlyphGrey;
QImage glyphStrip(const QImage &picture);
// size x size, RGB; 32 x 32 is reduced to 16 colours when written.
QImage drawIcon(int size = 32);

// Outline of `text` set in the font file at `pixelSize`, baseline at y = 0.
// Fonts are taken from their files, not looked up by family, so the pictures
// do not depend on which copies of a face happen to be installed; a missing
// file ends the program with a message.
QPainterPath textOutline(const char *fontFile, double pixelSize, const QString &text);

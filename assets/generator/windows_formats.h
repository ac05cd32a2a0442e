#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// The pictures in the Windows program's own resource formats, byte for byte
// as `windres` embeds them.

// A bottom-up BITMAPFILEHEADER + BITMAPINFOHEADER file: 24 bits per pixel
// for a true-colour picture, 8 bits with its colour table for an indexed one.
QByteArray bmpFile(const QImage &picture);

// An .ico file with one entry per picture, in the order given. An indexed
// picture of at most 16 colours becomes a 4-bit entry with its AND mask
// (black is opaque: the icon has no transparent pixels); a picture of 256
// pixels or more a side a PNG entry, as Windows expects for that size; any
// other a 32-bit entry.
QByteArray icoFile(const QList<QImage> &pictures);

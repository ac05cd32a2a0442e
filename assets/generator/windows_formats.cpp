/*
 * Writes Windows BMP and ICO files byte by byte. put16 and put32 append little-endian integers,
 * and putInfoHeader, putColourTable and putPixels write the bitmap parts both formats share.
 * bmpFile puts a file header in front of them. icoFile writes a directory of entries followed by
 * each image made by iconEntryImage. Indexed pictures keep their palette, at 8 bits per pixel in a
 * BMP and at 4 in an icon entry when they have at most 16 colours. Other pictures become 24-bit
 * BMPs or 32-bit icon entries, and icon entries 256 or more pixels wide are stored as embedded
 * PNG.
 */
#include "windows_formats.h"

#include <QBuffer>

#include <cstdint>

namespace {

// The low byte comes first.
void put16(QByteArray &out, int v)
{
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
}

void put32(QByteArray &out, std::int64_t v)
{
    // 40 becomes the bytes 28 00 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((v >> shift) & 0xff));
}

int rowBytes(int width, int bits)
{
    // The bits of a row are rounded up to a multiple of 32 and turned into bytes. Width 40 at 4
    // bits gives 20 bytes; width 530 at 24 bits gives 1590 bytes of pixels, padded to 1592.
    return (width * bits + 31) / 32 * 4;
}

// BITMAPINFOHEADER; `heightFactor` is 2 inside an icon, whose height counts
// the AND mask too.
void putInfoHeader(QByteArray &out, const QImage &image, int bits, int colours, int heightFactor)
{
    put32(out, 40);
    put32(out, image.width());
    put32(out, image.height() * heightFactor);
    put16(out, 1);
    put16(out, bits);
    put32(out, 0); // BI_RGB
    // The image size field counts only the padded colour rows, not an icon's mask.
    put32(out, static_cast<std::int64_t>(rowBytes(image.width(), bits)) * image.height());
    put32(out, 2835); // 72 dots per inch
    put32(out, 2835);
    put32(out, colours);
    put32(out, 0);
}

void putColourTable(QByteArray &out, const QImage &image, int entries)
{
    const QList<QRgb> table = image.colorTable();
    for (int i = 0; i < entries; ++i) {
        // Missing entries are written as black, so the table always has exactly `entries` entries,
        // each stored as blue, green, red and a zero byte.
        const QRgb c = i < table.size() ? table[i] : 0;
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }
}

// Pixel rows bottom-up, each padded to four bytes.
void putPixels(QByteArray &out, const QImage &image, int bits)
{
    const int padded = rowBytes(image.width(), bits);
    // Rows are written from the last to the first because the header gives a positive height.
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(padded, '\0');
        for (int x = 0; x < image.width(); ++x) {
            switch (bits) {
            case 4: {
                const int index = image.pixelIndex(x, y);
                // The even pixel goes in the high nibble: index 5 at x = 0 and index 3 at x = 1
                // give the byte 0x53.
                row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
                break;
            }
            case 8:
                row[x] = static_cast<char>(image.pixelIndex(x, y));
                break;
            case 24:
            case 32: {
                const QRgb c = image.pixel(x, y);
                // This gives 3 bytes per pixel at 24 bits and 4 at 32.
                const int at = x * bits / 8;
                row[at] = static_cast<char>(qBlue(c));
                row[at + 1] = static_cast<char>(qGreen(c));
                row[at + 2] = static_cast<char>(qRed(c));
                if (bits == 32)
                    row[at + 3] = static_cast<char>(qAlpha(c));
                break;
            }
            }
        }
        out.append(row);
    }
}

QByteArray iconEntryImage(const QImage &picture)
{
    QByteArray out;
    if (picture.width() >= 256) {
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        // PNG bytes go into the entry unchanged, with no bitmap header or mask.
        picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
        return out;
    }
    // An indexed picture with more than 16 colours is converted to 32 bits rather than written at
    // 8.
    const bool sixteen = picture.format() == QImage::Format_Indexed8 && picture.colorCount() <= 16;
    const QImage image = sixteen ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    const int bits = sixteen ? 4 : 32;
    // The colour count is 16 even if fewer are used, matching the padded table written below.
    putInfoHeader(out, image, bits, sixteen ? 16 : 0, 2);
    if (sixteen)
        putColourTable(out, image, 16);
    putPixels(out, image, bits);
    // The AND mask: all zero, every pixel drawn as it is.
    out.append(QByteArray(rowBytes(image.width(), 1) * image.height(), '\0'));
    return out;
}

} // namespace

QByteArray bmpFile(const QImage &picture)
{
    const bool indexed = picture.format() == QImage::Format_Indexed8;
    const QImage image = indexed ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const int bits = indexed ? 8 : 24;
    const int colours = indexed ? 256 : 0;
    // The pixels start after the 14-byte file header, the 40-byte info header and 4 bytes per
    // table entry: 1078 for an indexed picture.
    const int offset = 14 + 40 + colours * 4;
    // A 160 by 40 indexed strip gives 1078 + 160 * 40 = 7478 bytes.
    const std::int64_t size = offset + static_cast<std::int64_t>(rowBytes(image.width(), bits)) * image.height();

    QByteArray out;
    out.append("BM");
    put32(out, size);
    // Two reserved 16-bit fields, both zero.
    put32(out, 0);
    put32(out, offset);
    putInfoHeader(out, image, bits, colours, 1);
    if (indexed)
        putColourTable(out, image, colours);
    putPixels(out, image, bits);
    return out;
}

QByteArray icoFile(const QList<QImage> &pictures)
{
    QList<QByteArray> images;
    for (const QImage &picture : pictures)
        images.append(iconEntryImage(picture));

    QByteArray out;
    put16(out, 0);
    put16(out, 1); // an icon, not a cursor
    put16(out, static_cast<int>(pictures.size()));
    // Image data starts after the 6-byte header and a 16-byte entry per picture: at 54 for three
    // pictures.
    std::int64_t offset = 6 + 16 * pictures.size();
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const QImage &picture = pictures[i];
        // This repeats the test in iconEntryImage, so each directory entry describes its data the
        // same way.
        const bool sixteen = picture.format() == QImage::Format_Indexed8 && picture.colorCount() <= 16;
        // 0 stands for 256 in the one-byte sizes.
        out.append(static_cast<char>(picture.width() & 0xff));
        out.append(static_cast<char>(picture.height() & 0xff));
        // The colour count byte is 16 for the 4-bit entry and 0 when there is no palette.
        out.append(static_cast<char>(sixteen ? 16 : 0));
        out.append('\0');
        // One colour plane, then the bits per pixel.
        put16(out, 1);
        put16(out, sixteen ? 4 : 32);
        put32(out, images[i].size());
        put32(out, offset);
        offset += images[i].size();
    }
    for (const QByteArray &image : images)
        out.append(image);
    return out;
}

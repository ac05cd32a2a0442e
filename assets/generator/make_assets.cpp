// Draws the window's pictures and writes them into the folder given on the
// command line: as PNG files for the Qt window, and as BMP files and an icon
// file for the Windows window. The output depends only on this code and the
// installed fonts, so regenerating reproduces the committed files.
#include "palette.h"
#include "pictures.h"
#include "windows_formats.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool write(const QDir &folder, const char *name, const QImage &image)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
    return false;
}

bool write(const QDir &folder, const char *name, const QByteArray &bytes)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets OUTPUT_FOLDER\n");
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "make_assets: no folder %s\n", argv[1]);
        return 1;
    }
    const QList<QRgb> grey{kGlyphGrey.rgb()};
    const QImage title = drawTitle();
    const QImage commandBar = drawCommandBar();
    const QImage fifty = toIndexed(glyphStrip(drawFiftyFifty()), 256, grey);
    const QImage audience = toIndexed(glyphStrip(drawAudience()), 256, grey);
    const QImage phone = toIndexed(glyphStrip(drawPhone()), 256, grey);
    const QImage icon = toIndexed(drawIcon(), 16, {qRgb(0, 0, 0)});
    bool ok = write(folder, "title.png", title)
        && write(folder, "command_bar.png", commandBar)
        && write(folder, "glyph_fifty.png", fifty)
        && write(folder, "glyph_audience.png", audience)
        && write(folder, "glyph_phone.png", phone)
        && write(folder, "icon.png", icon)
        && write(folder, "title.bmp", bmpFile(title))
        && write(folder, "command_bar.bmp", bmpFile(commandBar))
        && write(folder, "glyph_fifty.bmp", bmpFile(fifty))
        && write(folder, "glyph_audience.bmp", bmpFile(audience))
        && write(folder, "glyph_phone.bmp", bmpFile(phone))
        // The 16-colour 32 x 32 icon, and larger ones for today's screens.
        && write(folder, "icon.ico", icoFile({icon, drawIcon(48), drawIcon(256)}));
    for (const int size : kLargerIconSizes)
        ok = ok && write(folder, qPrintable(largerIconName(size)), drawIcon(size));
    return ok ? 0 : 1;
}

// Draws the window's pictures and writes them as PNG files into the folder
// given on the command line. The output depends only on this code and the
// installed fonts, so regenerating reproduces the committed files.
#include "palette.h"
#include "pictures.h"

#include <QDir>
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
    bool ok = write(folder, "title.png", drawTitle())
        && write(folder, "command_bar.png", drawCommandBar())
        && write(folder, "glyph_fifty.png", toIndexed(glyphStrip(drawFiftyFifty()), 256, grey))
        && write(folder, "glyph_audience.png", toIndexed(glyphStrip(drawAudience()), 256, grey))
        && write(folder, "glyph_phone.png", toIndexed(glyphStrip(drawPhone()), 256, grey))
        && write(folder, "icon.png", toIndexed(drawIcon(), 16, {qRgb(0, 0, 0)}));
    for (const int size : kLargerIconSizes)
        ok = ok && write(folder, qPrintable(largerIconName(size)), drawIcon(size));
    return ok ? 0 : 1;
}

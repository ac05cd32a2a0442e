// The pictures as the Windows program embeds them: the BMP files and the
// icon file hold the same pixels as the PNG files of the Qt window, in the
// formats Windows' resources use.

#include "assets/asset_paths.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

QString sourceAsset(const char* name)
{
    return QStringLiteral(VORNAKS_ASSETS_DIR "/") + QString::fromLatin1(name);
}

// The BITMAPINFOHEADER's bit count of a .bmp file.
int bitsPerPixel(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = file.read(30);
    if (head.size() < 30 || !head.startsWith("BM"))
        return -1;
    return static_cast<unsigned char>(head[28]) | static_cast<unsigned char>(head[29]) << 8;
}

TEST(WindowsPictures, BitmapsHoldThePicturesPixelForPixelAtTheirDepth)
{
    const struct {
        const char* bmp;
        const char* png;
        int bits;
    } cases[] = {
        {"title.bmp", assets::kTitle, 24},
        {"command_bar.bmp", assets::kCommandBar, 24},
        {"glyph_fifty.bmp", assets::kGlyphFifty, 8},
        {"glyph_audience.bmp", assets::kGlyphAudience, 8},
        {"glyph_phone.bmp", assets::kGlyphPhone, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bmp);
        const QString path = sourceAsset(c.bmp);
        EXPECT_EQ(bitsPerPixel(path), c.bits);
        const QImage bmp(path, "BMP");
        const QImage png(QString::fromLatin1(c.png));
        ASSERT_FALSE(bmp.isNull());
        ASSERT_EQ(bmp.size(), png.size());
        EXPECT_EQ(bmp.convertToFormat(QImage::Format_RGB32), png.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(WindowsPictures, IconFileHoldsTheSixteenColourIconAndLargerSizes)
{
    QImageReader reader(sourceAsset("icon.ico"), "ICO");
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    ASSERT_EQ(reader.imageCount(), 3);
    QList<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << i;
        EXPECT_EQ(image.width(), image.height());
        sizes.append(image.width());
        if (image.width() == 32) {
            // The first entry is the 16-colour 32 x 32 icon itself.
            const QImage png(QString::fromLatin1(assets::kIcon));
            EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), png.convertToFormat(QImage::Format_RGB32));
        }
    }
    EXPECT_EQ(sizes, (QList<int>{32, 48, 256}));
}

}  // namespace

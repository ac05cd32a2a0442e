/*
 * Tests the embedded pictures: each loads with its size and pixel format, the asset list matches
 * the resource directory, and each shows its expected content. Content is checked by counting
 * pixels that fall into rough colour classes inside rectangles. Glyph strips are four 40-pixel
 * frames side by side, cut out by frame(). The larger icons on disk are compared with the 32-pixel
 * one after shrinking.
 */
#include "assets/asset_paths.h"

#include <QDir>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Kind selects the format check: RGB32, or Indexed8 with at most 256 or 16 palette entries.
enum class Kind { Rgb, Palette256, Palette16 };

struct Picture {
    const char *path;
    int width;
    int height;
    Kind kind;
};

const Picture kPictures[] = {
    {assets::kTitle, 530, 30, Kind::Rgb},
    {assets::kCommandBar, 594, 22, Kind::Rgb},
    {assets::kGlyphFifty, 160, 40, Kind::Palette256},
    {assets::kGlyphAudience, 160, 40, Kind::Palette256},
    {assets::kGlyphPhone, 160, 40, Kind::Palette256},
    {assets::kIcon, 32, 32, Kind::Palette16},
};

QImage load(const char *path)
{
    return QImage(QString::fromLatin1(path));
}

bool isBlack(QRgb c) { return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0; }
bool isWhite(QRgb c) { return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255; }
// Any pixel whose three channels are equal counts as grey, black and white included.
bool isGrey(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c); }
bool isRed(QRgb c) { return qRed(c) >= 200 && qGreen(c) <= 60 && qBlue(c) <= 60; }
bool isYellow(QRgb c) { return qRed(c) >= 200 && qGreen(c) >= 200 && qBlue(c) <= 80; }
// For example, (220,160,120) passes, while (200,200,130) fails because red must exceed blue by
// more than 80, and 200 is not above 210.
bool isGold(QRgb c) { return qRed(c) >= 200 && qGreen(c) >= 140 && qBlue(c) <= 130 && qRed(c) > qBlue(c) + 80; }
// Blue must lead both other channels by fixed margins: (40,60,120) passes, since 120 exceeds both
// 80 and 90.
bool isBlue(QRgb c) { return qBlue(c) >= 100 && qBlue(c) > qRed(c) + 40 && qBlue(c) > qGreen(c) + 30; }

template <typename Test>
int count(const QImage &image, const QRect &area, Test test)
{
    int n = 0;
    // QRect right() and bottom() are inclusive, hence the <=; a 12 by 30 rectangle visits 360
    // pixels.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

QImage frame(const QImage &strip, int index)
{
    // Frame i covers columns 40i to 40i+39. The conversion gives every frame the same RGB32 format
    // before pixels or whole frames are compared.
    return strip.copy(40 * index, 0, 40, 40).convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(Assets, EveryPictureLoadsWithItsSizeAndFormat)
{
    for (const Picture &picture : kPictures) {
        SCOPED_TRACE(picture.path);
        const QImage image = load(picture.path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
        switch (picture.kind) {
        case Kind::Rgb:
            EXPECT_EQ(image.format(), QImage::Format_RGB32);
            break;
        case Kind::Palette256:
            EXPECT_EQ(image.format(), QImage::Format_Indexed8);
            EXPECT_LE(image.colorCount(), 256);
            break;
        case Kind::Palette16:
            EXPECT_EQ(image.format(), QImage::Format_Indexed8);
            EXPECT_LE(image.colorCount(), 16);
            break;
        }
    }
}

TEST(Assets, TheListNamesExactlyTheEmbeddedPictures)
{
    QStringList embedded;
    // Only files directly under :/assets are listed, each prefixed to the form allPictures()
    // returns. Sorting both lists makes their order irrelevant.
    for (const QString &name : QDir(QStringLiteral(":/assets")).entryList(QDir::Files))
        embedded << QStringLiteral(":/assets/") + name;
    QStringList listed = assets::allPictures();
    embedded.sort();
    listed.sort();
    EXPECT_EQ(listed, embedded);
}

TEST(Assets, TitleIsLetteringOnTextureThatEndsBlackAtTheRight)
{
    const QImage title = load(assets::kTitle);
    ASSERT_FALSE(title.isNull());
    // The window leaves 8 black columns after the picture: the picture must
    // already be black at its right edge so that no seam shows.
    const QRect rightEdge(title.width() - 12, 0, 12, title.height());
    EXPECT_EQ(count(title, rightEdge, isBlack), rightEdge.width() * rightEdge.height());
    const QRect left(0, 0, 200, title.height());
    // The left 200 columns must be under 5% black, that is fewer than 300 of 6000 pixels.
    EXPECT_LT(count(title, left, isBlack), left.width() * left.height() / 20) << "no texture behind the name";
    EXPECT_GT(count(title, left, isGold), 300) << "no gold lettering";
}

TEST(Assets, CommandBarIsBlackWithAGreyRuleAcrossTheMiddle)
{
    const QImage bar = load(assets::kCommandBar);
    ASSERT_FALSE(bar.isNull());
    EXPECT_EQ(count(bar, bar.rect(), isGrey), bar.width() * bar.height());
    // Rows 0 to 8 and 13 to 21 must be wholly black, which leaves rows 9 to 12 for the rule.
    EXPECT_EQ(count(bar, QRect(0, 0, bar.width(), 9), isBlack), bar.width() * 9);
    EXPECT_EQ(count(bar, QRect(0, 13, bar.width(), 9), isBlack), bar.width() * 9);
    int ruleRows = 0;
    for (int y = 9; y <= 12; ++y)
        ruleRows += count(bar, QRect(0, y, bar.width(), 1), isBlack) == 0 ? 1 : 0;
    EXPECT_GE(ruleRows, 1) << "no rule running the full width";
}

TEST(Assets, GlyphStripsHavePictureGreyGreyAndCrossedOutFrames)
{
    for (const char *path : {assets::kGlyphFifty, assets::kGlyphAudience, assets::kGlyphPhone}) {
        SCOPED_TRACE(path);
        const QImage strip = load(path);
        ASSERT_EQ(strip.size(), QSize(160, 40));
        const QImage picture = frame(strip, 0);
        const QImage latched = frame(strip, 3);
        for (int index : {1, 2}) {
            const QImage plain = frame(strip, index);
            // Frames 2 and 3 must each be one flat grey: all 1600 pixels equal the top-left one,
            // which may be neither black nor white.
            const QRgb first = plain.pixel(0, 0);
            EXPECT_TRUE(isGrey(first) && !isBlack(first) && !isWhite(first)) << "frame " << index + 1;
            EXPECT_EQ(count(plain, plain.rect(), [first](QRgb c) { return c == first; }), 1600)
                << "frame " << index + 1 << " is not one plain grey";
        }
        QSet<QRgb> colours;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                colours.insert(picture.pixel(x, y));
        // More than 30 distinct colours marks frame 1 as a drawn picture rather than a flat fill.
        EXPECT_GT(colours.size(), 30) << "frame 1 holds no picture";
        EXPECT_NE(picture, latched);
        // Frame 4 must hold at least 151 more red pixels than frame 1.
        EXPECT_GT(count(latched, latched.rect(), isRed), count(picture, picture.rect(), isRed) + 150)
            << "frame 4 is not crossed out in red";
    }
}

TEST(Assets, GlyphPicturesShowTheirSubjects)
{
    const QImage fifty = frame(load(assets::kGlyphFifty), 0);
    // Cut along a diagonal: the two corners it runs between stay white.
    EXPECT_TRUE(isWhite(fifty.pixel(0, 0)));
    EXPECT_TRUE(isWhite(fifty.pixel(39, 39)));
    EXPECT_FALSE(isWhite(fifty.pixel(39, 0)));
    EXPECT_FALSE(isWhite(fifty.pixel(0, 39)));

    const QImage phone = frame(load(assets::kGlyphPhone), 0);
    // The square shows all round the phone (the ringing waves may touch it).
    const QRect border[] = {{0, 0, 40, 3}, {0, 37, 40, 3}, {0, 0, 3, 40}, {37, 0, 3, 40}};
    for (const QRect &side : border)
        EXPECT_GE(count(phone, side, isBlue), side.width() * side.height() * 9 / 10) << "the phone is not on a blue square";
}

TEST(Assets, IconIsYellowAndRedOnBlackInSixteenColours)
{
    const QImage icon = load(assets::kIcon);
    ASSERT_FALSE(icon.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            colours.insert(icon.pixel(x, y));
    EXPECT_LE(colours.size(), 16);
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_TRUE(isBlack(icon.pixel(corner)));
    EXPECT_GT(count(icon, icon.rect(), isYellow), 80);
    EXPECT_GT(count(icon, icon.rect(), isRed), 40);
}

namespace {

// Mean difference of the colour channels, 0 to 255, of two pictures of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Each pixel adds three channel differences, hence the division by three. Identical pictures
    // give 0; black against white gives 255.
    return sum / (3.0 * a.width() * a.height());
}

} // namespace

TEST(Assets, LargerIconsAreTheSamePictureAtTheirSizes)
{
    const QImage icon = load(assets::kIcon).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(icon.isNull());
    for (const int size : {48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        // VORNAKS_ASSETS_DIR is joined as a string literal, so the larger icons are read from
        // files on disk rather than from resources.
        const QImage large(QStringLiteral(VORNAKS_ASSETS_DIR "/icon_%1.png").arg(size));
        ASSERT_FALSE(large.isNull());
        EXPECT_EQ(large.size(), QSize(size, size));
        for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            EXPECT_TRUE(isBlack(large.pixel(corner)));
        // The larger icon is shrunk smoothly to 32 by 32 so it can be compared pixel by pixel with
        // the base icon.
        const QImage shrunk = large.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        // Turned round, the same shapes land elsewhere: far apart. Same
        // picture: within what the 16 colours and the shrinking leave.
        const double same = meanDifference(shrunk, icon);
        // Mirroring both ways turns the picture half round, giving a control that must differ.
        const double turned = meanDifference(shrunk.mirrored(true, true), icon);
        EXPECT_LT(same, 5.0);
        EXPECT_GT(turned, 20.0);
    }
}

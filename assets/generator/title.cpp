#include "noise.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kWidth = 530;
constexpr int kHeight = 30;
// The wood starts to fade after the lettering and is black from kBlackFrom on,
// so the picture runs seamlessly into the black window at its right.
constexpr double kFadeFrom = 250.0;
constexpr int kBlackFrom = 512;

double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

int channel(double v)
{
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// Dark polished wood: long grain lines bent by low-frequency noise, fine
// fibres on top, a rounded shading across the height and a bevel at the edges.
void paintWood(QImage &image)
{
    const ValueNoise bend(1101);
    const ValueNoise grain(2202);
    const ValueNoise fibre(3303);
    const double dark[3] = {52, 24, 9};
    const double light[3] = {150, 86, 38};
    for (int y = 0; y < kHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double round = 0.72 + 0.28 * std::sin(std::numbers::pi * (y + 0.5) / kHeight);
        double bevel = 1.0;
        if (y == 0)
            bevel = 1.35;
        else if (y == 1)
            bevel = 1.12;
        else if (y == kHeight - 1)
            bevel = 0.45;
        else if (y == kHeight - 2)
            bevel = 0.75;
        for (int x = 0; x < kWidth; ++x) {
            if (x >= kBlackFrom) {
                line[x] = qRgb(0, 0, 0);
                continue;
            }
            const double warp = bend.fractal(x / 90.0, y / 14.0, 3);
            const double rings = 0.5 + 0.5 * std::sin((y + 14.0 * warp) * 1.05 + 2.0 * grain.fractal(x / 40.0, y / 3.0, 2));
            const double fibres = fibre.fractal(x / 6.0, y * 0.9, 2);
            const double tone = std::clamp(0.18 + 0.5 * std::pow(rings, 1.6) + 0.45 * (fibres - 0.5) + 0.35 * (warp - 0.5), 0.0, 1.0);
            const double k = round * bevel * (1.0 - smoothstep(kFadeFrom, kBlackFrom, x));
            double rgb[3];
            for (int c = 0; c < 3; ++c)
                rgb[c] = (dark[c] + (light[c] - dark[c]) * tone) * k;
            line[x] = qRgb(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
        }
    }
}

QPainterPath lettering()
{
    const QPainterPath path = textOutline("/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf", 30,
                                          QStringLiteral("Ворнакс 1.1"));
    // Fit the ink between rows 2 and 27, a little in from the left edge.
    const QRectF ink = path.boundingRect();
    const double scale = 25.0 / ink.height();
    QTransform place;
    place.translate(12.0, 2.0);
    place.scale(scale, scale);
    place.translate(-ink.left(), -ink.top());
    return place.map(path);
}

// A gold diamond after the lettering with a rule that tapers off into the
// fading wood.
QPainterPath flourish(const QRectF &text)
{
    const double x = text.right() + 12.0;
    const double y = 15.0;
    QPainterPath path;
    path.moveTo(x - 3.5, y);
    path.lineTo(x, y - 3.5);
    path.lineTo(x + 3.5, y);
    path.lineTo(x, y + 3.5);
    path.closeSubpath();
    QPainterPath rule;
    rule.moveTo(x + 5.0, y);
    rule.quadTo(x + 20.0, y - 1.3, x + 190.0, y);
    rule.quadTo(x + 20.0, y + 1.3, x + 5.0, y);
    return path.united(rule);
}

void paintLettering(QPainter &p, const QPainterPath &text)
{
    // Soft shadow down and to the right.
    for (int i = 3; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPath(text.translated(i * 0.8, i * 0.8));
    }
    p.setPen(QPen(QColor(30, 12, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);

    const QRectF box = text.boundingRect();
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0.00, QColor(255, 250, 200));
    gold.setColorAt(0.30, QColor(255, 214, 80));
    gold.setColorAt(0.52, QColor(196, 128, 18));
    gold.setColorAt(0.62, QColor(226, 160, 40));
    gold.setColorAt(1.00, QColor(255, 224, 120));
    // A hairline of the same gold around the fill makes the thin pen strokes
    // of the face a little fuller.
    p.setPen(QPen(QBrush(gold), 0.5));
    p.setBrush(gold);
    p.drawPath(text);
}

void paintFlourish(QPainter &p, const QPainterPath &shape)
{
    const QRectF box = shape.boundingRect();
    auto fading = [&box](const QColor &c) {
        QLinearGradient g(box.left(), 0, box.right(), 0);
        g.setColorAt(0.0, c);
        g.setColorAt(0.15, c);
        QColor clear = c;
        clear.setAlpha(0);
        g.setColorAt(1.0, clear);
        return g;
    };
    p.setPen(Qt::NoPen);
    p.setBrush(fading(QColor(0, 0, 0, 90)));
    p.drawPath(shape.translated(1.2, 1.2));
    p.setPen(QPen(QBrush(fading(QColor(30, 12, 0))), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(fading(QColor(255, 214, 90)));
    p.drawPath(shape);
}

} // namespace

QImage drawTitle()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    paintWood(image);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath text = lettering();
    paintLettering(p, text);
    paintFlourish(p, flourish(text.boundingRect()));
    p.end();
    return image;
}

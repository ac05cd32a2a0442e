#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// A sunny seascape with a sail: the picture that gets cut in half.
void paintSeascape(QPainter &p)
{
    constexpr double horizon = 29.0;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(30, 80, 200));
    sky.setColorAt(1.0, QColor(160, 210, 255));
    p.fillRect(QRectF(0, 0, 40, horizon), sky);
    QLinearGradient sea(0, horizon, 0, 40);
    sea.setColorAt(0.0, QColor(20, 110, 180));
    sea.setColorAt(1.0, QColor(6, 40, 110));
    p.fillRect(QRectF(0, horizon, 40, 40 - horizon), sea);

    QRadialGradient glow(QPointF(31, 8), 12);
    glow.setColorAt(0.0, QColor(255, 250, 200, 255));
    glow.setColorAt(0.4, QColor(255, 230, 120, 170));
    glow.setColorAt(1.0, QColor(255, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(31, 8), 12, 12);
    p.setBrush(QColor(255, 236, 110));
    p.drawEllipse(QPointF(31, 8), 4.2, 4.2);

    p.setPen(QPen(QColor(200, 235, 255, 170), 0.9));
    for (const QLineF &wave : {QLineF(14, 31.5, 22, 31.5), QLineF(24, 34.5, 34, 34.5), QLineF(4, 37.5, 12, 37.5),
                               QLineF(30, 38.5, 38, 38.5)})
        p.drawLine(wave);

    // A sailing boat on the left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 50, 30));
    p.drawPolygon(QPolygonF{{3, 31}, {14, 31}, {12, 33.5}, {5, 33.5}});
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{{8.5, 20}, {8.5, 30.3}, {13.5, 30.3}});
    p.setBrush(QColor(255, 90, 70));
    p.drawPolygon(QPolygonF{{7.8, 22}, {7.8, 30.3}, {3.8, 30.3}});
}

} // namespace

// The picture is cut along the diagonal from top left to bottom right and its
// halves pulled a little apart, which leaves a white seam that opens into the
// two white corners it runs between; "50:50" goes across the middle.
QImage drawFiftyFifty()
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QPolygonF upper{{7.7, 5.3}, {13, 0}, {40, 0}, {40, 27}, {34.7, 32.3}};
    const QPolygonF lower{{5.3, 7.7}, {0, 13}, {0, 40}, {27, 40}, {32.3, 34.7}};
    for (const auto &[half, shift] : {std::pair{upper, QPointF(0.7, -0.7)}, std::pair{lower, QPointF(-0.7, 0.7)}}) {
        p.save();
        QPainterPath clip;
        clip.addPolygon(half);
        p.setClipPath(clip);
        p.translate(shift);
        paintSeascape(p);
        p.restore();
    }

    QPainterPath text = textOutline("/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf", 16,
                                    QStringLiteral("50:50"));
    const QRectF ink = text.boundingRect();
    text.translate(20.0 - ink.center().x(), 20.0 - ink.center().y());
    p.setPen(QPen(QColor(10, 10, 40), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(text);
    p.end();
    return image;
}

#include "pictures.h"

#include <QPainter>
#include <QPainterPath>

// A yellow question mark struck through by a red bar, with a small red and a
// small yellow dot at the free corners, on black. Drawn on a 32-unit grid
// scaled to the size asked for, so every size shows the same picture.
QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    const QColor yellow(255, 255, 0);
    const QColor red(255, 0, 0);
    QPainterPath mark = textOutline("/usr/share/fonts/opentype/urw-base35/URWBookman-Demi.otf", 40, QStringLiteral("?"));
    const QRectF ink = mark.boundingRect();
    const double scale = 25.0 / ink.height();
    QTransform place;
    place.translate(16.0, 16.0);
    place.scale(scale, scale);
    place.translate(-ink.center().x(), -ink.center().y());
    mark = place.map(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(yellow);
    p.drawPath(mark);

    // A black edge around the bar keeps the mark readable where it crosses.
    const QLineF bar(QPointF(6.0, 26.0), QPointF(26.0, 6.0));
    p.setPen(QPen(Qt::black, 5.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(bar);
    p.setPen(QPen(red, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(bar);

    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawEllipse(QPointF(5, 5), 2.1, 2.1);
    p.setBrush(yellow);
    p.drawEllipse(QPointF(27, 27), 2.1, 2.1);
    p.end();
    return image;
}

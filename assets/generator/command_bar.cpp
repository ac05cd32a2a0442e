#include "pictures.h"

#include <QPainter>

QImage drawCommandBar()
{
    QImage image(594, 22, QImage::Format_RGB32);
    image.fill(Qt::black);
    // An engraved rule: a dark line over a lighter one reads as a groove.
    QPainter p(&image);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(0, 10, 593, 10);
    p.setPen(QColor(144, 144, 144));
    p.drawLine(0, 11, 593, 11);
    p.end();
    return image;
}

/*
 * Draws the 40 by 40 telephone picture. A blue radial background with a light one-pixel border
 * comes first, then two ringing arcs. The coordinate system is then moved to (19, 22) and turned
 * by -14 degrees, and the antenna, body, display and keypad are placed relative to that centre.
 */
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// A bar-shaped mobile telephone, slightly turned, ringing on a blue square.
QImage drawPhone()
{
    QImage image(40, 40, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QRadialGradient blue(QPointF(14, 10), 40);
    blue.setColorAt(0.0, QColor(90, 160, 255));
    blue.setColorAt(0.6, QColor(20, 70, 210));
    blue.setColorAt(1.0, QColor(8, 30, 120));
    p.fillRect(image.rect(), blue);
    p.setPen(QPen(QColor(150, 200, 255), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 39, 39));

    // Ringing waves beside the antenna.
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.4, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are in sixteenths of a degree: -60 to +60 degrees centres the inner arc on its
    // right side, and the outer arc uses a wider box and a fainter pen.
    p.drawArc(QRectF(24, 2, 10, 10), -60 * 16, 120 * 16);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(23, -1, 16, 16), -55 * 16, 110 * 16);

    // The transform is set only after the arcs, so the waves stay upright while the phone is
    // tilted.
    p.translate(19, 22);
    p.rotate(-14);

    // Antenna, then the body.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    // The antenna is drawn before the body, so the body's outline covers its lower end.
    p.drawRoundedRect(QRectF(2.5, -19, 3, 6), 1.2, 1.2);
    QLinearGradient shell(-7, 0, 7, 0);
    shell.setColorAt(0.0, QColor(70, 74, 84));
    shell.setColorAt(0.35, QColor(200, 205, 215));
    shell.setColorAt(1.0, QColor(60, 64, 72));
    p.setPen(QPen(QColor(20, 20, 24), 1.0));
    p.setBrush(shell);
    p.drawRoundedRect(QRectF(-7, -14, 14, 29), 3.5, 3.5);

    // Lit display.
    QLinearGradient lcd(0, -11, 0, -3);
    lcd.setColorAt(0.0, QColor(200, 245, 170));
    lcd.setColorAt(1.0, QColor(110, 190, 110));
    p.setPen(QPen(QColor(30, 40, 30), 0.8));
    p.setBrush(lcd);
    p.drawRoundedRect(QRectF(-5, -11, 10, 8), 1.0, 1.0);

    // Keypad: three columns of four keys.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 44, 52));
    // Columns step by 3.7 and rows by 3.4, so three keys 3.0 wide span x from -5.2 to 5.2, inside
    // the display's -5 to 5 plus a little.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRoundedRect(QRectF(-5.2 + col * 3.7, -0.5 + row * 3.4, 3.0, 2.4), 0.8, 0.8);
    p.end();
    return image;
}

/*
 * Draws a 40 by 40 picture of an audience in a dark hall lit from above: three rows of
 * head-and-shoulders figures. Each figure is a Person record handed to drawPerson with a light
 * factor that scales every colour it uses through dimmed. The rows are painted back to front with
 * growing head sizes and light, so each nearer row covers the lower part of the one behind.
 */
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>

namespace {

// One figure of the audience; every offset and size in drawPerson is a multiple of head, so one
// record scales the whole figure.
struct Person {
    double x;          // centre of the head
    double y;
    double head;       // radius of the head
    QColor skin;
    QColor hair;
    QColor shirt;
    bool handUp;
};

// Multiplies each channel by k, so dimmed((200, 60, 50), 0.5) gives (100, 30, 25). The alpha of c
// is not carried over, so the result is opaque.
QColor dimmed(const QColor &c, double k)
{
    return QColor::fromRgbF(static_cast<float>(c.redF() * k), static_cast<float>(c.greenF() * k),
                            static_cast<float>(c.blueF() * k));
}

// Head and shoulders, lit from the stage in front; rows further back are
// drawn smaller and darker.
void drawPerson(QPainter &p, const Person &who, double light)
{
    const double r = who.head;
    p.setPen(Qt::NoPen);
    // The arm is painted before the body and head, so they cover the shoulder end of the sleeve.
    if (who.handUp) {
        // An arm raised high above the rows behind, where it shows against the hall.
        const QPointF shoulder(who.x + r * 1.2, who.y + r * 1.7);
        const QPointF elbow(who.x + r * 1.7, who.y - r * 1.0);
        // The negative offsets put the elbow and wrist above the head centre: for r = 3.4 the
        // wrist is about 10.9 units higher.
        const QPointF wrist(who.x + r * 1.6, who.y - r * 3.2);
        p.setPen(QPen(dimmed(who.shirt, light), r * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{shoulder, elbow});
        p.setPen(QPen(dimmed(who.skin, light), r * 0.55, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{elbow, wrist});
        p.setPen(Qt::NoPen);
        p.setBrush(dimmed(who.skin, light * 1.1));
        p.drawEllipse(wrist + QPointF(0, -r * 0.3), r * 0.5, r * 0.6);
    }
    // The shirt shading runs from just below the head down to four radii below its centre, lighter
    // at the top.
    QLinearGradient cloth(0, who.y + r, 0, who.y + r * 4);
    cloth.setColorAt(0.0, dimmed(who.shirt, light * 1.15));
    cloth.setColorAt(1.0, dimmed(who.shirt, light * 0.5));
    p.setBrush(cloth);
    // The body starts 0.9 radii below the head centre, so the head ellipse painted next overlaps
    // its top edge.
    p.drawRoundedRect(QRectF(who.x - r * 1.6, who.y + r * 0.9, r * 3.2, r * 4.0), r * 1.1, r * 1.1);

    QRadialGradient face(QPointF(who.x - r * 0.3, who.y - r * 0.1), r * 1.3);
    face.setColorAt(0.0, dimmed(who.skin, light * 1.1));
    face.setColorAt(1.0, dimmed(who.skin, light * 0.7));
    p.setBrush(face);
    p.drawEllipse(QPointF(who.x, who.y), r * 0.9, r);
    p.setBrush(dimmed(who.hair, light));
    // Chord angles are in sixteenths of a degree, so 0 to 180 * 16 fills the upper half of the
    // ellipse as hair.
    p.drawChord(QRectF(who.x - r * 0.95, who.y - r * 1.08, r * 1.9, r * 1.5), 0, 180 * 16);
}

} // namespace

QImage drawAudience()
{
    // There is no fill here because the hall gradient paints every pixel first.
    QImage image(40, 40, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient hall(0, 0, 0, 40);
    hall.setColorAt(0.0, QColor(34, 10, 70));
    hall.setColorAt(1.0, QColor(8, 4, 24));
    p.fillRect(image.rect(), hall);
    // The spot is centred above the top edge and fades to fully transparent, so only the upper
    // middle of the hall is lit.
    QRadialGradient spot(QPointF(20, -4), 26);
    spot.setColorAt(0.0, QColor(170, 150, 255, 170));
    spot.setColorAt(1.0, QColor(170, 150, 255, 0));
    p.fillRect(image.rect(), spot);

    const QColor fair(250, 205, 170), tan(214, 160, 112), brown(150, 96, 60);
    const QColor blond(235, 200, 90), dark(50, 30, 20), ginger(190, 80, 30), grey(160, 160, 170);
    const std::array back{
        Person{2, 9, 2.6, tan, dark, QColor(60, 90, 170), false},
        Person{9, 8, 2.6, fair, blond, QColor(170, 50, 60), false},
        Person{16, 9, 2.6, brown, dark, QColor(60, 140, 90), false},
        Person{23, 8, 2.6, fair, ginger, QColor(200, 160, 50), false},
        Person{30, 9, 2.6, tan, grey, QColor(110, 70, 150), false},
        Person{37, 8, 2.6, fair, dark, QColor(50, 120, 160), false},
    };
    const std::array middle{
        Person{5, 18, 3.4, fair, dark, QColor(200, 60, 50), true},
        Person{14, 17, 3.4, brown, dark, QColor(240, 200, 60), false},
        Person{23, 18, 3.4, tan, blond, QColor(70, 110, 210), true},
        Person{32, 17, 3.4, fair, ginger, QColor(80, 170, 100), false},
    };
    const std::array front{
        Person{0, 30, 4.4, tan, dark, QColor(140, 60, 160), false},
        Person{11, 29, 4.4, fair, blond, QColor(40, 150, 200), false},
        Person{22, 30, 4.4, brown, dark, QColor(220, 90, 40), false},
        Person{33, 29, 4.4, fair, grey, QColor(90, 90, 200), false},
    };
    // The back row is drawn first at half light, so the later, brighter rows paint over it.
    for (const Person &who : back)
        drawPerson(p, who, 0.5);
    for (const Person &who : middle)
        drawPerson(p, who, 0.8);
    for (const Person &who : front)
        drawPerson(p, who, 1.0);
    p.end();
    return image;
}

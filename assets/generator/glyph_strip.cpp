/*
 * Builds a four-frame strip from one 40 by 40 picture. The strip is filled with kGlyphGrey, the
 * picture is copied into the first and last frames, and the last frame gets a red ring and saltire
 * drawn over it.
 */
#include "pictures.h"

#include <QPainter>

namespace {

constexpr int kFrame = 40;

// The mark of a lifeline already used: a red ring with a red saltire.
void crossOut(QPainter &p)
{
    const QPointF centre(kFrame / 2.0, kFrame / 2.0);
    const double radius = 16.5;
    // The factor puts the saltire's ends on the ring at 45 degrees.
    const double arm = radius * 0.7071;
    QPen halo(QColor(0, 0, 0, 110), 5.0, Qt::SolidLine, Qt::RoundCap);
    QPen red(QColor(255, 0, 0), 3.0, Qt::SolidLine, Qt::RoundCap);
    // The wider translucent halo is drawn first, so the red strokes sit on a dark edge.
    for (const QPen &pen : {halo, red}) {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, radius, radius);
        p.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        p.drawLine(centre + QPointF(arm, -arm), centre + QPointF(-arm, arm));
    }
}

} // namespace

const QColor kGlyphGrey(128, 128, 128);

QImage glyphStrip(const QImage &picture)
{
    QImage strip(4 * kFrame, kFrame, QImage::Format_RGB32);
    strip.fill(kGlyphGrey);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, picture);
    p.drawImage(3 * kFrame, 0, picture);
    p.translate(3 * kFrame, 0);
    // The clip is set after the translation, so it covers only the fourth frame.
    p.setClipRect(0, 0, kFrame, kFrame);
    crossOut(p);
    p.end();
    return strip;
}

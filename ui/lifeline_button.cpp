#include "ui/lifeline_button.h"

#include <QPainter>
#include <qdrawutil.h>

namespace ui {

namespace {
constexpr int kFrames = 4;
}

LifelineButton::LifelineButton(const QPixmap& glyphStrip, QWidget* parent) : QAbstractButton(parent), strip_(glyphStrip)
{
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    // Repaint on entering and leaving: the frame shows only under the pointer.
    setAttribute(Qt::WA_Hover);
}

LifelineButton::Frame LifelineButton::frame() const
{
    if (!isEnabled())
        return Disabled;
    if (isDown())
        return Pressed;
    return isChecked() ? Latched : Released;
}

QSize LifelineButton::sizeHint() const
{
    return {strip_.width() / kFrames, strip_.height()};
}

void LifelineButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool sunken = isDown() || isChecked();
    const int glyphWidth = strip_.width() / kFrames;
    // The glyph sits at the right side with no spacing, and is pushed one
    // pixel down and right while the button is in.
    const int margin = (width() - glyphWidth) / 2;
    const int shift = sunken ? 1 : 0;
    const QPoint at(width() - margin - glyphWidth + shift, (height() - strip_.height()) / 2 + shift);
    painter.drawPixmap(at, strip_, QRect(frame() * glyphWidth, 0, glyphWidth, strip_.height()));
    if (sunken || underMouse())
        qDrawShadePanel(&painter, rect(), palette(), sunken, 1);
}

}  // namespace ui

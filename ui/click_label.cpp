/*
 * Emits clicked only when a left press began on the label and the left release falls inside its
 * rectangle; exchange clears the press on each left release.
 */
#include "ui/click_label.h"

#include <QMouseEvent>

#include <utility>

namespace ui {

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (std::exchange(pressed_, false) && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace ui

/*
 * Forwards each press, move and release over the artwork as signals. Mouse tracking makes moves
 * arrive with no button held too.
 */
#include "ui/title_artwork.h"

#include <QMouseEvent>

namespace ui {

TitleArtwork::TitleArtwork(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
}

void TitleArtwork::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button());
}

void TitleArtwork::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event->position().toPoint());
}

void TitleArtwork::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event->button());
}

}  // namespace ui

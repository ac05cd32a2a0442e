#pragma once
// The title artwork Image1, by which the frameless window is dragged. It
// passes every press, move and release on to the window, in its own
// coordinates; moves arrive with or without a button held, and while a
// button pressed on it is held it receives them wherever the pointer is.

#include <QLabel>
#include <QPoint>

namespace ui {

class TitleArtwork : public QLabel {
    Q_OBJECT
public:
    explicit TitleArtwork(QWidget* parent);

signals:
    void pressed(Qt::MouseButton button);
    void moved(QPoint position);
    void released(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace ui

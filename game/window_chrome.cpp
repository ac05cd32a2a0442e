// What a window frame would do, for the frameless window: dragging by the
// title artwork in 5-pixel steps, and the three information boxes.

#include "game/tform1.h"

#include "game/texts.h"

namespace game {

namespace {
constexpr int kStep = 5;
constexpr int kDeadZone = 2;
}  // namespace

void TForm1::Image1MouseDown(MouseButton button)
{
    // Only the left button drags: the artwork holds the mouse for it, so its
    // release always arrives; another button's release might never come.
    if (button == MouseButton::Left)
        dragging = true;
}

WindowMove TForm1::Image1MouseMove(int x, int y)
{
    WindowMove move;
    if (!dragging)
        return move;
    // Each step tests the coordinate adjusted by the step before, so one
    // event moves at most one step along each axis.
    if (x - lastX > kDeadZone) {
        move.dx = kStep;
        x -= kStep;
        lastX = x;
    }
    if (lastX - x > kDeadZone) {
        move.dx = -kStep;
        x += kStep;
        lastX = x;
    }
    if (y - lastY > kDeadZone) {
        move.dy = kStep;
        y -= kStep;
        lastY = y;
    }
    if (lastY - y > kDeadZone) {
        move.dy = -kStep;
        y += kStep;
        lastY = y;
    }
    return move;
}

void TForm1::Image1MouseUp(MouseButton)
{
    dragging = false;
}

void TForm1::Label7Click()
{
    view_.showMessage(texts().about);
}

void TForm1::Label8Click()
{
    view_.showMessage(texts().author);
}

void TForm1::Label9Click()
{
    view_.showMessage(texts().editing);
}

}  // namespace game

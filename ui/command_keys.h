#pragma once
// Keys for the commands a mouse player clicks: Start, Stop, the three
// lifelines and the information boxes. They are function keys, so they
// are the same physical keys on every keyboard layout (a Russian one too),
// and none of them is a key that answers (Tab, arrows, Space, Enter),
// closes a message box (Enter, Esc) or moves in the ladder.

#include <QKeySequence>
#include <QString>

class QWidget;

namespace ui {

// Gives the control its key: the key presses it as a click does, while the
// control's window is the active one (so never while a message box is up).
void giveCommandKey(QWidget* control, QKeySequence key);

// The control's key as the keyboard names it ("F2"), or empty.
QString commandKey(const QWidget* control);

// Presses a command control as a click does, after the current event has
// been handled: an accessibility client asking for the press gets its answer
// before a message box opened by the command starts a nested event loop.
void pressLater(QWidget* control);

}  // namespace ui

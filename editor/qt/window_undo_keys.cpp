/*
 * Keeps undo and redo keystrokes, the platform's standard ones or Ctrl+Y and Ctrl+Shift+Z, from
 * the watched object; every other event goes to the base filter.
 */
#include "editor/qt/window_undo_keys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace editor {

bool WindowUndoKeys::eventFilter(QObject* watched, QEvent* event)
{
    // ShortcutOverride is checked too, since that is where a focused field would claim the key
    // before shortcuts are matched.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeyCombination pressed = key->keyCombination();
        const bool undoOrRedo = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                                pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
                                pressed == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
        if (undoOrRedo) {
            // Not taken here: the window's shortcut gets the key.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace editor

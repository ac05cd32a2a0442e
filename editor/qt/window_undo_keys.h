#pragma once
// Text fields keep their own undo history, which knows nothing of the
// document's: this filter hands Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z in a field
// to the window, whose undo and redo cover every change.

#include <QObject>

namespace editor {

class WindowUndoKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace editor

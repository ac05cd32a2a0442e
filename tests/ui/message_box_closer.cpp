/*
 * Polls every 10 ms for the active modal widget. When it finds a visible QMessageBox it has not
 * yet keyed, it records the box's titles, text, icon, frame and first button, then sends the
 * configured key to it. That box becomes pending. If the box is still visible on a later tick, the
 * closer counts it as stuck and ends it with done(0), and it looks for new boxes only after that.
 */
#include "tests/ui/message_box_closer.h"

#include <QApplication>
#include <QAbstractButton>
#include <QTest>
#include <QWindow>

namespace testing_support {

MessageBoxCloser::MessageBoxCloser(Qt::Key key) : key_(key)
{
    connect(&timer_, &QTimer::timeout, this, &MessageBoxCloser::poll);
    timer_.start(10);
}

QStringList MessageBoxCloser::texts() const
{
    QStringList result;
    for (const auto& box : boxes)
        result << box.text;
    return result;
}

void MessageBoxCloser::poll()
{
    if (pending_ && pending_->isVisible()) {
        ++stuck;
        pending_->done(0);
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box that is not a QMessageBox, or not yet visible, is left for a later tick.
    if (!box || box == pending_ || !box->isVisible())
        return;
    const auto buttons = box->buttons();
    const QAbstractButton* first = buttons.value(0);
    boxes.append({box->windowTitle(), box->windowHandle() ? box->windowHandle()->title() : QString(), box->text(),
                  box->icon(), box->frameGeometry(), static_cast<int>(buttons.size()), first ? first->text() : QString(),
                  first && !first->icon().isNull()});
    // QPointer clears itself when the box is deleted, so a destroyed box never counts as stuck.
    pending_ = box;
    QTest::keyClick(box, key_);
}

}  // namespace testing_support

/*
 * Attaches a window-wide, non-repeating QShortcut to a command control as its child, finds it
 * again through that parent link to name the key, and presses controls the way a click does.
 */
#include "ui/command_keys.h"

#include "ui/click_label.h"

#include <QAbstractButton>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

namespace ui {

namespace {

void press(QWidget* control)
{
    // Click labels are pressed through their own click(); widgets that are neither are left alone.
    if (auto* label = qobject_cast<ClickLabel*>(control))
        label->click();
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
}

}  // namespace

void giveCommandKey(QWidget* control, QKeySequence key)
{
    auto* shortcut = new QShortcut(key, control);
    shortcut->setContext(Qt::WindowShortcut);
    // A held key must not start game after game.
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, control, [control] { press(control); });
}

QString commandKey(const QWidget* control)
{
    const auto* shortcut = control->findChild<QShortcut*>(QString(), Qt::FindDirectChildrenOnly);
    return shortcut ? shortcut->key().toString(QKeySequence::NativeText) : QString();
}

void pressLater(QWidget* control)
{
    // The QPointer becomes null if the control is destroyed before the queued call runs, and the
    // call then does nothing.
    QTimer::singleShot(0, control, [control = QPointer<QWidget>(control)] {
        if (control)
            press(control);
    });
}

}  // namespace ui

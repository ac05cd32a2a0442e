/*
 * Registers a Qt accessibility factory that picks an interface by class name. Click labels and
 * lifeline buttons get AccessibleCommand, which presents them as pressable buttons that name their
 * function key. The main window gets a generic window interface named by the application title.
 * For any other object the factory returns null, which leaves Qt's own interfaces in place.
 */
#include "ui/accessible_controls.h"

#include "ui/application.h"
#include "ui/click_label.h"
#include "ui/command_keys.h"
#include "ui/lifeline_button.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace ui {

namespace {

// A label or a latching toolbar button that acts as a push button.
class AccessibleCommand : public QAccessibleWidget {
public:
    explicit AccessibleCommand(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        // A click label with no accessible name of its own is named by its text, for example
        // "Старт".
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return label->text();
        if (t == QAccessible::Accelerator)
            return commandKey(widget());
        // A hint that only repeats the name would be read twice.
        if (t == QAccessible::Description && widget()->toolTip() == text(QAccessible::Name))
            return {};
        // For Label2, whose name and tooltip are both "Свернуть", the description has already come
        // back empty above.
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget()); button && button->isCheckable()) {
            // A latched toolbar button is both "checked" and "pressed", as a
            // toggle button is to screen readers.
            s.checkable = true;
            s.checked = button->isChecked();
            s.pressed = button->isDown() || button->isChecked();
        }
        return s;
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        // The press goes through pressLater, so this call returns before the command runs.
        if (action == pressAction())
            pressLater(widget());
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        const QString key = commandKey(widget());
        if (action == pressAction() && !key.isEmpty())
            return {key};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String(ClickLabel::staticMetaObject.className()) ||
        className == QLatin1String(LifelineButton::staticMetaObject.className()))
        return new AccessibleCommand(widget);
    if (className == QLatin1String("TForm1Window"))
        return new QAccessibleWidget(widget, QAccessible::Window, applicationTitle());
    return nullptr;
}

}  // namespace

void installAccessibleControls()
{
    // The function-local static runs the installation only on the first call, so repeated calls
    // never install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

}  // namespace ui

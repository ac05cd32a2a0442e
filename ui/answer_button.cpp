#include "ui/answer_button.h"

#include <QKeyEvent>

namespace ui {

AnswerButton::AnswerButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    // Enter presses the focused button, as Space does.
    setAutoDefault(true);
}

void AnswerButton::keyPressEvent(QKeyEvent* event)
{
    // A held key repeats its press: only the first one answers, or a held
    // Enter would answer question after question through their boxes.
    // (Space answers on its release, which does not repeat.)
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->isAutoRepeat()) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QString plainButtonText(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace ui

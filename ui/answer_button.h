#pragma once
// An answer button: a push button that Enter presses as Space does, once per
// key press, however long the key is held.

#include <QPushButton>

namespace ui {

class AnswerButton : public QPushButton {
public:
    AnswerButton(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A text shown as it stands on a button: "&" marks a button's shortcut
// letter, "&&" is a plain ampersand.
QString plainButtonText(QString text);

}  // namespace ui

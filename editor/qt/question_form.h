#pragma once
// The fields of the selected question: its text "Вопрос", its subject
// "Тема" (a note for authors that the game never shows), the answers
// "Ответ A" to "Ответ D" and the choice "Верный ответ". It reports what the
// author types and chooses; it changes nothing itself.

#include "authoring/set_question.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace editor {

class QuestionForm : public QWidget {
    Q_OBJECT
public:
    explicit QuestionForm(QWidget* parent = nullptr);

    // Shows the question, or empty disabled fields for none.
    void showQuestion(const authoring::SetQuestion* question);
    // One field anew, after an undo or redo; a field that already reads so
    // (the author is typing in it) keeps its cursor.
    void showField(const authoring::SetQuestion& question, authoring::Field field);
    // Puts the focus in the field, its text selected, for a fault to be
    // mended there.
    void focusField(authoring::Field field);
    QWidget* fieldWidget(authoring::Field field) const;

signals:
    void fieldEdited(authoring::Field field, const QString& text);
    void correctChosen(int correct);

private:
    void setChoice(int correct);
    void setText(authoring::Field field, const QString& text);

    QPlainTextEdit* question_;
    QLineEdit* subject_;
    std::array<QLineEdit*, 4> answers_{};
    QGroupBox* correctBox_;
    QButtonGroup* correct_;
    std::array<QRadioButton*, 4> choices_{};
    bool showing_ = false;
};

}  // namespace editor

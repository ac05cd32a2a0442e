/*
 * Shows one SetQuestion as a question box, a subject line, four answer lines and four radio
 * choices, and reports the author's changes through fieldEdited and correctChosen. Text from the
 * document goes in through setText, which raises showing_ so that the question box's textChanged
 * is not sent back as an edit. The line edits report through textEdited, which a programmatic
 * setText does not fire. The correct answer travels as the button id 1 to 4, with 0 for none.
 * fieldWidget maps each Field to its widget, for focusing and for setText.
 */
#include "editor/qt/question_form.h"

#include "editor/qt/core_text.h"
#include "editor/qt/window_undo_keys.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace editor {

using authoring::Field;

namespace {

const std::array<QString, 4> kLetters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                         QStringLiteral("D")};

// A bank line holds no line break: Enter in the question text adds none.
class NoLineBreaks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QuestionForm::QuestionForm(QWidget* parent)
    : QWidget(parent),
      question_(new QPlainTextEdit),
      subject_(new QLineEdit),
      correctBox_(new QGroupBox(QStringLiteral("Верный ответ"))),
      correct_(new QButtonGroup(this))
{
    // One filter object is shared by every labelled field.
    auto* undoKeys = new WindowUndoKeys(this);
    auto* layout = new QFormLayout(this);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    // Each field takes its name as both accessible name and object name, so it can be found by
    // name, and its label's mnemonic moves the focus to it.
    const auto labelled = [&](const QString& mnemonic, const QString& name, QWidget* field) {
        field->setAccessibleName(name);
        field->setObjectName(name);
        field->installEventFilter(undoKeys);
        auto* label = new QLabel(mnemonic);
        label->setBuddy(field);
        layout->addRow(label, field);
    };

    question_->setTabChangesFocus(true);
    question_->setUndoRedoEnabled(false);
    question_->installEventFilter(new NoLineBreaks(this));
    // Room for four lines plus 12 pixels; a line spacing of 17 gives a height of 80.
    question_->setFixedHeight(question_->fontMetrics().lineSpacing() * 4 + 12);
    labelled(QStringLiteral("&Вопрос:"), QStringLiteral("Вопрос"), question_);
    // textChanged also fires for setPlainText, so showing_ is what tells the author's typing from
    // shown text.
    connect(question_, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            emit fieldEdited(Field::Question, question_->toPlainText());
    });

    labelled(QStringLiteral("&Тема:"), QStringLiteral("Тема"), subject_);
    subject_->setPlaceholderText(QStringLiteral("для себя: игра её не показывает"));
    // textEdited fires only for typing, so this line needs no showing_ guard.
    connect(subject_, &QLineEdit::textEdited, this, [this](const QString& text) { emit fieldEdited(Field::Subject, text); });

    for (int a = 0; a < 4; ++a) {
        auto* answer = new QLineEdit;
        answers_[static_cast<std::size_t>(a)] = answer;
        labelled(QStringLiteral("Ответ &") + kLetters[static_cast<std::size_t>(a)] + QLatin1Char(':'),
                 QStringLiteral("Ответ ") + kLetters[static_cast<std::size_t>(a)], answer);
        // a is captured by value, so each line reports its own answer field.
        connect(answer, &QLineEdit::textEdited, this,
                [this, a](const QString& text) { emit fieldEdited(authoring::answerField(a), text); });
    }

    correctBox_->setObjectName(QStringLiteral("Верный ответ"));
    correctBox_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    correctBox_->setAccessibleName(QStringLiteral("Верный ответ"));
    auto* choices = new QHBoxLayout(correctBox_);
    for (int a = 0; a < 4; ++a) {
        auto* choice = new QRadioButton(kLetters[static_cast<std::size_t>(a)]);
        choice->setAccessibleName(kLetters[static_cast<std::size_t>(a)]);
        choices_[static_cast<std::size_t>(a)] = choice;
        // Ids start at 1, so idClicked passes the same 1-based number that showQuestion reads from
        // correct.
        correct_->addButton(choice, a + 1);
        choices->addWidget(choice);
    }
    choices->addStretch();
    layout->addRow(correctBox_);
    connect(correct_, &QButtonGroup::idClicked, this, [this](int id) { emit correctChosen(id); });

    // The form starts empty and disabled.
    showQuestion(nullptr);
}

QWidget* QuestionForm::fieldWidget(Field field) const
{
    switch (field) {
    case Field::Question:
        return question_;
    case Field::Subject:
        return subject_;
    case Field::Correct:
        return correctBox_;
    default:
        // Any other field counts as an answer; answerOf's result indexes answers_ through at,
        // which throws outside 0 to 3.
        return answers_.at(static_cast<std::size_t>(authoring::answerOf(field)));
    }
}

void QuestionForm::setText(Field field, const QString& text)
{
    showing_ = true;
    if (field == Field::Question) {
        // Text is set only when it differs, so a field the author is typing in keeps its cursor
        // and selection.
        if (question_->toPlainText() != text)
            question_->setPlainText(text);
    } else {
        // The static cast holds only for the subject and answer fields, which are line edits.
        auto* edit = static_cast<QLineEdit*>(fieldWidget(field));
        if (edit->text() != text)
            edit->setText(text);
    }
    showing_ = false;
}

void QuestionForm::setChoice(int correct)
{
    // An exclusive group cannot show "none chosen" by itself.
    correct_->setExclusive(false);
    for (int a = 0; a < 4; ++a)
        choices_[static_cast<std::size_t>(a)]->setChecked(a + 1 == correct);
    correct_->setExclusive(true);
}

void QuestionForm::showQuestion(const authoring::SetQuestion* q)
{
    setEnabled(q != nullptr);
    for (Field field : authoring::kTextFields)
        setText(field, q ? fromCore(q->text(field)) : QString());
    setChoice(q ? q->correct : 0);
}

void QuestionForm::showField(const authoring::SetQuestion& q, Field field)
{
    if (field == Field::Correct)
        setChoice(q.correct);
    else
        setText(field, fromCore(q.text(field)));
}

void QuestionForm::focusField(Field field)
{
    if (field == Field::Correct) {
        // When nothing is checked the first button takes the focus, so it still lands in the
        // group.
        QRadioButton* checked = choices_[0];
        for (QRadioButton* choice : choices_)
            if (choice->isChecked())
                checked = choice;
        checked->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    QWidget* widget = fieldWidget(field);
    widget->setFocus(Qt::ShortcutFocusReason);
    // Line edits select their own text; any other widget reaching here is the question box.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
    else
        question_->selectAll();
}

}  // namespace editor

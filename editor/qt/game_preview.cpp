/*
 * Builds a still copy of the game window from the game's own control code and fills it in for one
 * question at a time. showQuestion finds the game's controls by their object names, writes the
 * question, the block number and the answers into them, and marks the ladder row. It also gathers
 * the rectangle of each control flagged as cut into CutFrames, an overlay that paints red frames
 * over the copy. The constructor makes the copy inert, then shows an empty question, so the area
 * starts in its empty state.
 */
#include "editor/qt/game_preview.h"

#include "game/texts.h"
#include "ui/engine_text.h"
#include "ui/form_controls.h"
#include "ui/ladder_list.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace editor {

// Red frames around the controls whose text the game will cut, drawn over
// the game area.
class GamePreview::CutFrames : public QWidget {
public:
    explicit CutFrames(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // client_ has a fixed size, so covering its rectangle once at construction keeps it
        // covered.
        setGeometry(parent->rect());
    }
    QList<QRect> frames;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::red, 3));
        for (const QRect& frame : frames)
            painter.drawRect(frame.adjusted(1, 1, -2, -2));
    }
};

namespace {

const std::array<QString, 4> kLetters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                         QStringLiteral("D")};

}  // namespace

GamePreview::GamePreview(QWidget* parent)
    : QWidget(parent), client_(new QWidget), note_(new QLabel)
{
    // The area has the game's fixed client size, so the control rectangles match where the game
    // puts them.
    client_->setFixedSize(ui::kClientWidth, ui::kClientHeight);
    QPalette black = client_->palette();
    black.setColor(QPalette::Window, Qt::black);
    client_->setPalette(black);
    client_->setAutoFillBackground(true);
    ui::createControls(client_);
    // The game draws its controls in one style everywhere; so does this.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        // Parented to the area, the style lives exactly as long as the area does.
        style->setParent(client_);
        client_->setStyle(style);
    }
    // A picture of the game, not a second game: nothing in it takes a click
    // or the focus.
    client_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Focus is refused one child at a time, and each child gets the mouse flag as well.
    for (QWidget* child : client_->findChildren<QWidget*>()) {
        child->setFocusPolicy(Qt::NoFocus);
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Made after the controls and raised, so its frames paint on top of them.
    frames_ = new CutFrames(client_);
    frames_->raise();

    client_->setAccessibleName(QStringLiteral("Как в игре"));
    note_->setObjectName(QStringLiteral("cutNote"));
    note_->setWordWrap(true);
    QPalette red = note_->palette();
    red.setColor(QPalette::WindowText, QColor(176, 0, 0));
    note_->setPalette(red);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(client_);
    layout->addWidget(note_);
    layout->addStretch();
    showQuestion(PreviewQuestion{});
}

void GamePreview::showQuestion(const PreviewQuestion& q)
{
    auto* memo = client_->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    auto* number = client_->findChild<QLabel*>(QStringLiteral("Label4"));
    auto* ladder = client_->findChild<ui::LadderList*>(QStringLiteral("ListBox1"));
    memo->setPlainText(q.question);
    number->setText(q.block > 0 ? ui::fromEngine(game::texts().questionLabel) + QString::number(q.block)
                                : ui::fromEngine(game::texts().questionLabel));
    if (q.block > 0)
        ladder->setCurrentRow(static_cast<int>(ui::ladderRows().size()) - q.block);
    else
        ladder->clearSelection();

    QStringList cut;
    // Frames from the previous question are dropped, so only the current cuts remain.
    frames_->frames.clear();
    if (q.questionCut) {
        frames_->frames << memo->geometry();
        cut << QStringLiteral("вопрос");
    }
    for (std::size_t a = 0; a < kLetters.size(); ++a) {
        // Buttons BitBtn1 to BitBtn4 carry answers A to D, in that order.
        auto* button = client_->findChild<QPushButton*>(QStringLiteral("BitBtn%1").arg(a + 1));
        // With no block, each button shows only its letter and colon, and the answers are ignored.
        button->setText(q.block > 0 ? kLetters[a] + QStringLiteral(": ") + q.answers[a] : kLetters[a] + QLatin1Char(':'));
        if (q.answerCut[a]) {
            frames_->frames << button->geometry();
            cut << QStringLiteral("ответ ") + kLetters[a];
        }
    }
    // The frame list changed without the overlay knowing, so it is asked to repaint.
    frames_->update();
    // For instance, a cut question and a cut answer B read "Игра покажет не целиком: вопрос, ответ
    // B."; with no cuts the note is emptied and hidden.
    note_->setText(cut.isEmpty() ? QString() : QStringLiteral("Игра покажет не целиком: ") + cut.join(QStringLiteral(", ")) + QLatin1Char('.'));
    note_->setVisible(!cut.isEmpty());
}

}  // namespace editor

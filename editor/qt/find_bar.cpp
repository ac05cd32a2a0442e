/*
 * A search line that only gathers words and reports what the author asks. Enter or "Далее" emits
 * findNext forwards, Shift+Enter emits it backwards, and Esc or "Закрыть" hides the bar and emits
 * closed. The search itself, and any note it leaves, belong to whoever listens.
 */
#include "editor/qt/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editor {

FindBar::FindBar(QWidget* parent) : QWidget(parent), line_(new QLineEdit), note_(new QLabel)
{
    line_->setObjectName(QStringLiteral("Найти"));
    line_->setAccessibleName(QStringLiteral("Найти"));
    line_->setPlaceholderText(QStringLiteral("Найти в вопросах и ответах"));
    line_->setClearButtonEnabled(true);
    // The filter sees Enter and Esc before the line handles them; see eventFilter.
    line_->installEventFilter(this);
    auto* label = new QLabel(QStringLiteral("&Найти:"));
    label->setBuddy(line_);
    auto* next = new QPushButton(QStringLiteral("Далее"));
    auto* close = new QPushButton(QStringLiteral("Закрыть"));
    // Neither button becomes a default button that an Enter press would trigger.
    next->setAutoDefault(false);
    close->setAutoDefault(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(line_, 1);
    layout->addWidget(next);
    layout->addWidget(close);
    layout->addWidget(note_);

    connect(next, &QPushButton::clicked, this, [this] { emit findNext(false); });
    connect(close, &QPushButton::clicked, this, [this] {
        hide();
        emit closed();
    });
    // Changing the words makes an earlier note such as "Не найдено" stale, so it is cleared.
    connect(line_, &QLineEdit::textChanged, this, [this] { setNote({}); });
    // The bar starts hidden until open is called.
    hide();
}

QString FindBar::text() const
{
    return line_->text();
}

void FindBar::open()
{
    show();
    line_->setFocus(Qt::ShortcutFocusReason);
    // With its text selected, the next words typed replace the last search at once.
    line_->selectAll();
}

void FindBar::setNote(const QString& note)
{
    note_->setText(note);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == line_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit findNext(key->modifiers().testFlag(Qt::ShiftModifier));
            // Returning true consumes the key, so the line never sees the press.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            hide();
            emit closed();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace editor

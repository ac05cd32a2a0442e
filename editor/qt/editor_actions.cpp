/*
 * Builds the editor's three menus on the window's menu bar and returns all eighteen commands in
 * one EditorActions. createActions only makes the items and sets their texts, mnemonics and keys;
 * it connects none of them, so the window must wire, enable and relabel them afterwards.
 */
#include "editor/qt/editor_actions.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace editor {

namespace {

// Adds the item at the end of the menu, which owns the new action; the default empty key list
// leaves it without a shortcut.
QAction* add(QMenu* menu, const QString& text, const QList<QKeySequence>& keys = {})
{
    auto* action = menu->addAction(text);
    action->setShortcuts(keys);
    return action;
}

}  // namespace

EditorActions createActions(QMainWindow* window)
{
    // Value-initialised, so every pointer is null until its item is added below.
    EditorActions a{};
    QMenuBar* bar = window->menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("&Файл"));
    a.openFolder = add(file, QStringLiteral("&Открыть папку игры…"), {QKeySequence(Qt::CTRL | Qt::Key_O)});
    a.importFile = add(file, QStringLiteral("&Импорт вопросов из файла…"), {QKeySequence(Qt::CTRL | Qt::Key_I)});
    file->addSeparator();
    a.save = add(file, QStringLiteral("&Сохранить"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
    a.saveTo = add(file, QStringLiteral("Сохранить в &другую папку…"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    file->addSeparator();
    a.exportSource = add(file, QStringLiteral("Экспорт в &текстовый файл…"));
    a.exportCsv = add(file, QStringLiteral("Экспорт в таблицу &CSV…"));
    file->addSeparator();
    a.play = add(file, QStringLiteral("&Играть"), {QKeySequence(Qt::Key_F5)});
    a.play->setToolTip(QStringLiteral("Сохранить и запустить игру с этими вопросами"));
    file->addSeparator();
    a.quit = add(file, QStringLiteral("В&ыход"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});

    QMenu* edit = bar->addMenu(QStringLiteral("&Правка"));
    a.undo = add(edit, QStringLiteral("&Отменить"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    // Redo answers to two keys, Ctrl+Y and Ctrl+Shift+Z.
    a.redo = add(edit, QStringLiteral("&Повторить"),
                 {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addSeparator();
    a.find = add(edit, QStringLiteral("&Найти…"), {QKeySequence(Qt::CTRL | Qt::Key_F)});
    a.findNext = add(edit, QStringLiteral("Найти &далее"), {QKeySequence(Qt::Key_F3)});

    QMenu* question = bar->addMenu(QStringLiteral("Воп&рос"));
    a.newQuestion = add(question, QStringLiteral("&Новый вопрос"), {QKeySequence(Qt::CTRL | Qt::Key_N)});
    a.duplicate = add(question, QStringLiteral("&Копия вопроса"), {QKeySequence(Qt::CTRL | Qt::Key_D)});
    a.remove = add(question, QStringLiteral("&Удалить вопрос"), {QKeySequence(Qt::Key_Delete)});
    // With a widget context the Delete key fires only while a widget holding this action has
    // focus; the window adds it to the question list, so Delete typed in a form field stays an
    // ordinary delete.
    a.remove->setShortcutContext(Qt::WidgetShortcut);
    question->addSeparator();
    a.moveUp = add(question, QStringLiteral("&Выше"), {QKeySequence(Qt::ALT | Qt::Key_Up)});
    a.moveDown = add(question, QStringLiteral("Н&иже"), {QKeySequence(Qt::ALT | Qt::Key_Down)});
    a.moveToBlock = add(question, QStringLiteral("Перенести в &блок…"), {QKeySequence(Qt::CTRL | Qt::Key_B)});
    return a;
}

}  // namespace editor

#pragma once
// The editor's commands as menu items with their keys: the menus "Файл",
// "Правка" and "Вопрос" of the window's menu bar.

class QAction;
class QMainWindow;

namespace editor {

struct EditorActions {
    QAction* openFolder;
    QAction* importFile;
    QAction* save;
    QAction* saveTo;
    QAction* exportSource;
    QAction* exportCsv;
    QAction* play;
    QAction* quit;
    QAction* undo;
    QAction* redo;
    QAction* find;
    QAction* findNext;
    QAction* newQuestion;
    QAction* duplicate;
    QAction* remove;  // Delete: its key works in the question list only
    QAction* moveUp;
    QAction* moveDown;
    QAction* moveToBlock;
};

EditorActions createActions(QMainWindow* window);

}  // namespace editor

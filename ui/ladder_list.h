#pragma once
// The prize ladder ListBox1: fifteen fixed rows, question 15 at the top.

#include <QListWidget>
#include <QStringList>

namespace ui {

// The row texts, top (row 0, question 15) to bottom (row 14, question 1).
const QStringList& ladderRows();

class LadderList : public QListWidget {
    Q_OBJECT
public:
    // Each row is rowHeight pixels high.
    LadderList(int rowHeight, QWidget* parent);

    // Typing letters does not move the selection.
    void keyboardSearch(const QString& search) override;
};

}  // namespace ui

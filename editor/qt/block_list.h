#pragma once
// The list of the fifteen blocks, "Блоки": question k of a game is drawn
// from block k. Each row names the block, the prize its question is worth on
// the game's ladder and how many questions it holds, e.g.
// "3 — 300 баллов (50)".

#include <QListWidget>

namespace editor {

QString blockTitle(int block, int count);

class BlockList : public QListWidget {
    Q_OBJECT
public:
    explicit BlockList(QWidget* parent = nullptr);

    void setCount(int block, int count);
    // A block with a fault that keeps the set from being saved is marked.
    void setFaulty(int block, bool faulty);

    // 1 to 15; 0 when none is selected.
    int currentBlock() const { return currentRow() + 1; }
    void selectBlock(int block) { setCurrentRow(block - 1); }
};

}  // namespace editor

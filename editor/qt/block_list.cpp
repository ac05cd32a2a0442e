#include "editor/qt/block_list.h"

#include "ui/ladder_list.h"

#include <QRegularExpression>
#include <QStyle>

namespace editor {

namespace {

constexpr int kBlocks = 15;

// The prize as the game's own ladder writes it: its row text without the
// question number, e.g. "1 000 000 баллов".
QString prizeText(int block)
{
    const QString row = ui::ladderRows().at(kBlocks - block).trimmed();
    return row.section(QRegularExpression(QStringLiteral("\\s+")), 1).trimmed();
}

}  // namespace

QString blockTitle(int block, int count)
{
    return QStringLiteral("%1 — %2 (%3)").arg(block).arg(prizeText(block)).arg(count);
}

BlockList::BlockList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("blocks"));
    setAccessibleName(QStringLiteral("Блоки"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    for (int block = 1; block <= kBlocks; ++block) {
        auto* row = new QListWidgetItem(blockTitle(block, 0), this);
        row->setData(Qt::UserRole, block);
    }
    // Fits its widest row, the top prize with a long count.
    setMinimumWidth(fontMetrics().horizontalAdvance(blockTitle(15, 10000)) + 48);
}

void BlockList::setCount(int block, int count)
{
    item(block - 1)->setText(blockTitle(block, count));
}

void BlockList::setFaulty(int block, bool faulty)
{
    QListWidgetItem* row = item(block - 1);
    row->setIcon(faulty ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
    row->setToolTip(faulty ? QStringLiteral("В блоке есть замечания, которые мешают сохранить") : QString());
}

}  // namespace editor

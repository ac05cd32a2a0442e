/*
 * Builds the prize ladder: the fifteen row texts and a list widget that shows them top to bottom,
 * one per row, with single selection. A private delegate fixes every row's height. The constructor
 * installs it before the rows are added, so each row is sized by it.
 */
#include "ui/ladder_list.h"

#include <QStyledItemDelegate>

namespace ui {

namespace {

class FixedHeightRows : public QStyledItemDelegate {
public:
    FixedHeightRows(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only the height is replaced; the width stays what the style computes for the row's text.
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

}  // namespace

const QStringList& ladderRows()
{
    // Built on first call. Row index is 15 minus the question number, e.g. question 1 is row 14.
    static const QStringList rows = {
        QStringLiteral(" 15       1 000 000 баллов"),
        QStringLiteral(" 14          500 000 баллов"),
        QStringLiteral(" 13          250 000 баллов"),
        QStringLiteral(" 12          125 000 баллов"),
        QStringLiteral(" 11            64 000 баллов"),
        QStringLiteral(" 10            32 000 баллов"),
        QStringLiteral(" 9              16 000 баллов"),
        QStringLiteral(" 8                8 000 баллов"),
        QStringLiteral(" 7                4 000 баллов"),
        QStringLiteral(" 6                2 000 баллов"),
        QStringLiteral(" 5                1 000 баллов"),
        QStringLiteral(" 4                   500 баллов"),
        QStringLiteral(" 3                   300 баллов"),
        QStringLiteral(" 2                   200 баллов"),
        QStringLiteral(" 1                   100 баллов"),
    };
    return rows;
}

LadderList::LadderList(int rowHeight, QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new FixedHeightRows(rowHeight, this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    addItems(ladderRows());
}

// Left empty, the base search that would select a row by typed letters never runs.
void LadderList::keyboardSearch(const QString&) {}

}  // namespace ui

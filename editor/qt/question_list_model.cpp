/*
 * Lists one block of a QuestionSet that it reads by reference. It stores only the block number, so
 * every row is read live from the set. After questions are added, removed or moved, showBlock must
 * be called again; after a text changes, rowEdited must be called. Row r is the question at index
 * r of block_, and kIdRole gives its id.
 */
#include "editor/qt/question_list_model.h"

#include "editor/qt/core_text.h"

namespace editor {

QuestionListModel::QuestionListModel(const authoring::QuestionSet& set, QObject* parent)
    : QAbstractListModel(parent), set_(set)
{
}

void QuestionListModel::showBlock(int block)
{
    beginResetModel();
    block_ = block;
    endResetModel();
}

void QuestionListModel::rowEdited(int row)
{
    // Rows outside the block are ignored.
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row), index(row), {Qt::DisplayRole});
}

authoring::QuestionId QuestionListModel::idAt(int row) const
{
    // A row outside the block gives id 0.
    return row >= 0 && row < rowCount() ? set_.block(block_)[static_cast<std::size_t>(row)].id : 0;
}

int QuestionListModel::rowOf(authoring::QuestionId id) const
{
    const auto where = set_.positionOf(id);
    // An unknown id, or a question in another block, gives -1.
    return where && where->block == block_ ? where->index : -1;
}

int QuestionListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : set_.blockSize(block_);
}

QVariant QuestionListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const authoring::SetQuestion& q = set_.block(block_)[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole: {
        // One line however the text runs.
        QString text = fromCore(q.question).simplified();
        if (text.isEmpty())
            text = QStringLiteral("(вопрос не написан)");
        // Numbers start at 1, so row 0 holding "What is it?" shows "1. What is it?".
        return QStringLiteral("%1. %2").arg(index.row() + 1).arg(text);
    }
    case kIdRole:
        // The id is widened to qulonglong for the QVariant.
        return QVariant::fromValue(static_cast<qulonglong>(q.id));
    default:
        return {};
    }
}

}  // namespace editor

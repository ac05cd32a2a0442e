#pragma once
// The questions of one block for the list "Вопросы": a row per question, its
// number in the block and its text.

#include "authoring/question_set.h"

#include <QAbstractListModel>

namespace editor {

class QuestionListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kIdRole = Qt::UserRole;

    explicit QuestionListModel(const authoring::QuestionSet& set, QObject* parent = nullptr);

    int block() const { return block_; }
    // Shows another block, or the same one afresh after questions came,
    // went or moved.
    void showBlock(int block);
    // The row's text changed.
    void rowEdited(int row);

    authoring::QuestionId idAt(int row) const;
    // -1 when the question is not in this block.
    int rowOf(authoring::QuestionId id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const authoring::QuestionSet& set_;
    int block_ = 1;
};

}  // namespace editor

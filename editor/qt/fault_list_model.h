#pragma once
// Every fault and warning of the set for the list "Замечания", in the
// core's words: where it is and what is wrong.

#include "authoring/document.h"

#include <QAbstractListModel>
#include <QIcon>

#include <vector>

namespace editor {

class FaultListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit FaultListModel(const authoring::Document& document, QObject* parent = nullptr);

    // Takes the faults afresh from the document.
    void refresh();

    const authoring::SetFault& fault(int row) const { return faults_.at(static_cast<std::size_t>(row)); }
    // The row of a fault equal to this one; -1 when there is none.
    int rowOf(const authoring::SetFault& fault) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const authoring::Document& document_;
    std::vector<authoring::SetFault> faults_;
    QIcon faultIcon_;
    QIcon warningIcon_;
};

}  // namespace editor

/*
 * Holds a snapshot of the document's faults and serves it to a list view. The snapshot is taken
 * only by refresh, so rows, fault(row) and rowOf describe the faults as of the last refresh,
 * whatever the document has done since. Each row shows the core's line for its fault, with an icon
 * and a spoken description chosen by whether the fault blocks.
 */
#include "editor/qt/fault_list_model.h"

#include "editor/qt/core_text.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>

namespace editor {

FaultListModel::FaultListModel(const authoring::Document& document, QObject* parent)
    : QAbstractListModel(parent),
      document_(document),
      faultIcon_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical)),
      warningIcon_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning))
{
}

void FaultListModel::refresh()
{
    beginResetModel();
    // Resetting around the swap makes attached views drop every old row before they read the new
    // ones.
    faults_ = document_.faults().all(document_.set());
    endResetModel();
}

int FaultListModel::rowOf(const authoring::SetFault& fault) const
{
    // A linear search by equality; if two faults compare equal, the first row wins.
    const auto found = std::find(faults_.begin(), faults_.end(), fault);
    return found == faults_.end() ? -1 : static_cast<int>(found - faults_.begin());
}

int FaultListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(faults_.size());
}

QVariant FaultListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const authoring::SetFault& f = fault(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return fromCore(authoring::faultLine(f, document_.set(), document_.language()));
    case Qt::DecorationRole:
        // Blocking faults get the critical icon and "ошибка", the rest the warning icon and
        // "предупреждение".
        return f.blocking() ? faultIcon_ : warningIcon_;
    case Qt::AccessibleDescriptionRole:
        return f.blocking() ? QStringLiteral("ошибка") : QStringLiteral("предупреждение");
    default:
        return {};
    }
}

}  // namespace editor

#include "longtableview.h"

#include <QAccessible>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>

namespace {

// The first cell of `selection` that can be selected, found range by range
// without listing the cells.
QModelIndex firstCell(const QItemSelection &selection)
{
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid())
            continue;
        const QAbstractItemModel *model = range.model();
        for (int row = range.top(); row <= range.bottom(); ++row) {
            for (int column = range.left(); column <= range.right(); ++column) {
                const QModelIndex cell = model->index(row, column, range.parent());
                const Qt::ItemFlags flags = cell.flags();
                if ((flags & Qt::ItemIsSelectable) && (flags & Qt::ItemIsEnabled))
                    return cell;
            }
        }
    }
    return QModelIndex();
}

} // namespace

LongTableView::LongTableView(QWidget *parent)
    : TableView(parent)
{
    horizontalHeader()->setHighlightSections(false);
}

void LongTableView::setSelectionModel(QItemSelectionModel *selectionModel)
{
    TableView::setSelectionModel(selectionModel);
    // The captions' own selection, on the same model, never anything in it.
    QItemSelectionModel *previous = m_captionSelection;
    m_captionSelection = new QItemSelectionModel(model(), this);
    horizontalHeader()->setSelectionModel(m_captionSelection);
    delete previous;
}

void LongTableView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
#ifndef QT_NO_ACCESSIBILITY
    if (QAccessible::isActive()) {
        const auto tell = [this](const QModelIndex &cell, QAccessible::Event kind) {
            if (!cell.isValid())
                return;
            // The cell's place among the table's children, the header row
            // and column counted, as the table tells it.
            QAccessibleEvent event(this, kind);
            event.setChild((cell.row() + 1) * (cell.model()->columnCount(cell.parent()) + 1) + cell.column() + 1);
            QAccessible::updateAccessibility(&event);
        };
        tell(firstCell(selected), QAccessible::SelectionAdd);
        tell(firstCell(deselected), QAccessible::SelectionRemove);
    }
#endif
    // The painting of the change, as every item view does it.
    QAbstractItemView::selectionChanged(selected, deselected);
}

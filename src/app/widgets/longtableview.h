#pragma once

#include "tableviews.h"

// A table view for lists of any length. When the selection changes it tells
// a screen reader (or any other assistive tool listening) which cell was
// selected or deselected first, as Qt's own table view does, but without
// first making an index of every cell of the change: Qt's does, so every
// row of a list of 200,000 results selected at once ("全选", Ctrl+A) made 15
// million of them on the window's thread, seconds and hundreds of MB,
// whenever such a tool listened. Tab leaves it as it leaves every table.
class LongTableView : public TableView
{
    Q_OBJECT
public:
    using TableView::TableView;

protected:
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
};

#pragma once

#include "tableviews.h"

// A table view for lists of any length. When the selection changes it tells
// a screen reader (or any other assistive tool listening) which cell was
// selected or deselected first, as Qt's own table view does, but without
// first making an index of every cell of the change: Qt's does, so every
// row of a list of 200,000 results selected at once ("全选", Ctrl+A) made 15
// million of them on the window's thread, seconds and hundreds of MB,
// whenever such a tool listened. Tab leaves it as it leaves every table.
//
// Its captions do not show which columns are selected: a caption asks
// whether its whole column is selected at every paint (Qt keeps no answer
// from one paint to the next), and Qt answers that row by row, so with
// every row of a million selected each caption's repaint (a scroll
// sideways, the window losing its focus to a progress dialog) walked the
// whole list. The captions answer from a selection of their own that stays
// empty; the rows' own highlight shows what is chosen.
class LongTableView : public TableView
{
    Q_OBJECT
public:
    explicit LongTableView(QWidget *parent = nullptr);

    void setSelectionModel(QItemSelectionModel *selectionModel) override;

protected:
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    QItemSelectionModel *m_captionSelection = nullptr;
};

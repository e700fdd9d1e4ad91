#pragma once

#include <QTableView>
#include <QTableWidget>
#include <QWidget>

// A table that Tab and Shift+Tab leave for the window's next or previous
// control, as they leave every other field; inside it the arrows, and
// Ctrl+Tab and Ctrl+Shift+Tab, still move from cell to cell. Qt's own table
// takes Tab for that move, so a keyboard user cannot get past a list of
// rows by Tab at all.
template <class View>
class TabLeavingTable : public View
{
public:
    using View::View;

protected:
    bool focusNextPrevChild(bool next) override
    {
        // The window's focus chain, not the table's own move to the next
        // cell (which keeps Ctrl+Tab: that press never comes here).
        return QWidget::focusNextPrevChild(next);
    }
};

using TableView = TabLeavingTable<QTableView>;
using TableWidget = TabLeavingTable<QTableWidget>;

#pragma once

#include <QItemDelegate>

// The delegate every QDataWidgetMapper of the program uses: the mapper's
// own one keeps Tab and Shift+Tab in a field whose text its validator does
// not take (a stored 46.1 under a whole-number validator), and Escape in
// every mapped field (it only takes the field back to the model). Here Tab
// and Shift+Tab move on as from any field, and Escape reaches the window,
// which closes or asks about what was typed.
class MappedFieldDelegate : public QItemDelegate
{
public:
    using QItemDelegate::QItemDelegate;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#include "mappedfielddelegate.h"

#include <QKeyEvent>

bool MappedFieldDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Cancel))
            return false; // on to the window
        if (event->type() == QEvent::KeyPress && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab))
            return false; // the focus moves on; leaving the field commits it as any focus change does
    }
    return QItemDelegate::eventFilter(watched, event);
}

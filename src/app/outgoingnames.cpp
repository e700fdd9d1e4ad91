#include "outgoingnames.h"

#include <QCoreApplication>

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            return true;
    }
    return false;
}

QString controlCharacterRefusal(const QString &field, const QString &value)
{
    if (!hasControlCharacter(value))
        return QString();
    return QCoreApplication::translate("QObject", "“%1”中不能含有换行符或其他控制字符").arg(field);
}

#include "personrules.h"

#include <QCoreApplication>

namespace personrules {

QString numberProblem(const QString &uid)
{
    if (uid.isEmpty())
        return QCoreApplication::translate("MainWindow", "用户编号不得为空!");
    if (uid.size() > 32)
        return QCoreApplication::translate("MainWindow", "用户编号不得超过32个字符!");
    static const QString forbidden = QStringLiteral("#*/\\:?\"<>|");
    for (const QChar c : uid) {
        if (c.isSpace() || c.category() == QChar::Other_Control || forbidden.contains(c))
            return QCoreApplication::translate("MainWindow", "用户编号不能含有空格或字符 # * / \\ : ? \" < > |");
    }
    return {};
}

} // namespace personrules

#include "personrules.h"

#include "sexwords.h"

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

double heightInputCm(const QString &heightText, const QString &inchText, const QString &measure)
{
    if (measure == QLatin1String("SI"))
        return heightText.toDouble();
    return (heightText.toDouble() * 12.0 + inchText.toDouble()) * 2.54;
}

int sexIndex(const QString &s)
{
    switch (sexwords::fromWord(s)) {
    case sexwords::Sex::Male: return 1;
    case sexwords::Sex::Female: return 2;
    case sexwords::Sex::NotChosen: break;
    }
    // Older registers coded the sex as a number.
    if (s == QLatin1String("1"))
        return 1;
    if (s == QLatin1String("2"))
        return 2;
    return 0;
}

} // namespace personrules

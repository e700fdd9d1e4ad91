#include "progresstext.h"

QString progressLabel(int done, int total, const QString &action, const QString &language)
{
    if (language == QLatin1String("English") || language == QStringLiteral("português"))
        return action + QString::number(done) + QStringLiteral(" data,total：") + QString::number(total);
    return QStringLiteral("已") + action + QString::number(done) + QStringLiteral(" 条,共有数据：")
           + QString::number(total) + QStringLiteral(" 条");
}

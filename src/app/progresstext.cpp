#include "progresstext.h"

#include <QCoreApplication>

namespace {

// The three actions, as the operator reads them in the UI language.
const char *const kActions[] = {QT_TRANSLATE_NOOP("progress", "已导出"), QT_TRANSLATE_NOOP("progress", "已导入"),
                                QT_TRANSLATE_NOOP("progress", "已删除"),
                                QT_TRANSLATE_NOOP("progress", "已打印"), QT_TRANSLATE_NOOP("progress", "已上传")};

} // namespace

QString progressLabel(int done, int total, const QString &action, const QString &language)
{
    if (language == QLatin1String("English") || language == QStringLiteral("português")) {
        QString word = action;
        for (const char *known : kActions) {
            if (QStringLiteral("已") + action == QString::fromUtf8(known))
                word = QCoreApplication::translate("progress", known);
        }
        return QCoreApplication::translate("progress", "%1:%2 / %n 条", nullptr, total).arg(word).arg(done);
    }
    return QStringLiteral("已") + action + QString::number(done) + QStringLiteral(" 条,共有数据：")
           + QString::number(total) + QStringLiteral(" 条");
}

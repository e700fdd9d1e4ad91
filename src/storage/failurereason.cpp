#include "failurereason.h"

#include <QCoreApplication>

namespace storage {

QString failureReason(const QString &databaseText)
{
    const QString text = databaseText.toLower();
    auto says = [&text](const char *words) { return text.contains(QLatin1String(words)); };
    if (says("readonly") || says("read-only") || says("read only"))
        return QCoreApplication::translate("storage", "数据库文件或其所在文件夹是只读的");
    if (says("locked") || says("busy"))
        return QCoreApplication::translate("storage", "数据库正被其他程序使用,请稍后再试");
    if (says("disk is full") || says("disk full") || says("no space"))
        return QCoreApplication::translate("storage", "磁盘已满");
    if (says("malformed") || says("not a database") || says("corrupt"))
        return QCoreApplication::translate("storage", "数据库文件已损坏");
    if (says("unique constraint") || says("primary key must be unique") || says("not unique"))
        return QCoreApplication::translate("storage", "已有相同编号的记录");
    // The program's own word for a row gone from under a save.
    if (says("no such row") || says("has no row") || says("no row "))
        return QCoreApplication::translate("storage", "要保存的记录在数据库中不存在");
    if (says("unable to open") || says("disk i/o"))
        return QCoreApplication::translate("storage", "数据库文件无法读写");
    // Qt's driver adds its own step ("Unable to fetch row"), which says
    // nothing to the operator: only what the database said is kept.
    QString raw = databaseText;
    for (const char *step : {"Unable to fetch row", "Unable to execute statement", "Unable to commit transaction",
                             "Unable to begin transaction", "Unable to roll back transaction"})
        raw.remove(QLatin1String(step));
    raw = raw.trimmed();
    return raw.isEmpty() ? QCoreApplication::translate("storage", "原因不明")
                         : QCoreApplication::translate("storage", "数据库报告:%1").arg(raw);
}

} // namespace storage

#include "databasebackup.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFile>

BackupResult backupDatabase(const QString &databaseFile, const QString &backupFolder, const QDateTime &now)
{
    BackupResult result;
    qDebug() << (QFile::exists(databaseFile) ? "dbfile exists" : "dbfile does not exists");
    const QString stamp = now.toString(QStringLiteral("yyyyMMddhhmmss"));
    const QDir folder(QDir::cleanPath(QFileInfo(backupFolder).absoluteFilePath()));
    result.target = folder.filePath(QStringLiteral("quenmoraxdb") + stamp + QStringLiteral(".db"));
    qDebug() << stamp << result.target;
    if (!QFile::exists(databaseFile)) {
        result.error = QCoreApplication::translate("backup", "数据库文件 %1 不存在").arg(databaseFile);
    } else if (!folder.exists() && !QDir().mkpath(folder.path())) {
        result.error = QCoreApplication::translate("backup", "备份文件夹 %1 无法创建")
                           .arg(QDir::toNativeSeparators(folder.path()));
    } else if (QFile::exists(result.target)) {
        result.error = QCoreApplication::translate("backup", "%1 已经存在,请稍后再试")
                           .arg(QDir::toNativeSeparators(result.target));
    } else {
        QFile source(databaseFile);
        result.ok = source.copy(result.target);
        if (!result.ok)
            result.error = QCoreApplication::translate("backup", "无法写入 %1: %2")
                               .arg(QDir::toNativeSeparators(result.target), source.errorString());
    }
    qDebug() << result.ok << result.error;
    return result;
}

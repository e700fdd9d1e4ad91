#include "databasebackup.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFile>

BackupResult backupDatabase(const QString &databaseFile, const QString &backupFolder, const QDateTime &now)
{
    BackupResult result;
    qDebug() << (QFile::exists(databaseFile) ? "dbfile exists" : "dbfile does not exists");
    const QString stamp = now.toString(QStringLiteral("yyyyMMddhhmmss"));
    result.target = QDir(backupFolder).filePath(QStringLiteral("quenmoraxdb") + stamp + QStringLiteral(".db"));
    qDebug() << stamp << result.target;
    result.ok = QFileInfo(backupFolder).isDir() && QFile::copy(databaseFile, result.target);
    qDebug() << result.ok;
    return result;
}

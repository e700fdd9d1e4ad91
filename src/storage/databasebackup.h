#pragma once

#include <QDateTime>
#include <QString>

// A copy of the database file under the backup folder, named
// "quenmoraxdb" + yyyyMMddhhmmss + ".db". Nothing is created or replaced:
// a missing file or folder, or an existing target, fails.
struct BackupResult
{
    bool ok = false;
    QString target;
};
BackupResult backupDatabase(const QString &databaseFile, const QString &backupFolder, const QDateTime &now);

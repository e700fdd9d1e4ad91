#pragma once

#include <QDateTime>
#include <QString>

// A copy of the database file under the backup folder, named
// "quenmoraxdb" + yyyyMMddhhmmss + ".db". The folder is made when it is
// missing (a fresh installation has none); an existing copy is never
// replaced, and a missing database file fails.
struct BackupResult
{
    bool ok = false;
    QString target;   // the absolute path of the copy
    QString error;    // why it failed, in the UI language; empty on success
};
BackupResult backupDatabase(const QString &databaseFile, const QString &backupFolder, const QDateTime &now);

#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// A backup of the database under the backup folder, named "quenmoraxdb" +
// yyyyMMddhhmmss + ".db". The folder is made when it is missing (a fresh
// installation has none); an existing backup is never replaced, and a
// missing database file fails.
//
// The backup is made by SQLite itself (VACUUM INTO on a connection of its
// own): one consistent picture of the database, with what a write-ahead log
// holds and whatever another program writes meanwhile. It is written under a
// passing name, checked (PRAGMA integrity_check, and its results counted
// against the database's), and only then given its name: a backup that
// failed leaves no file behind.
struct BackupResult
{
    bool ok = false;
    QString target;   // the absolute path of the backup
    QString error;    // why it failed, in the UI language; empty on success
    int results = -1; // the results (rows of Result) the backup holds
    int persons = -1; // the persons (rows of Person) it holds
};
// How far a backup is.
struct BackupProgress
{
    qint64 written = 0; // bytes of the copy written so far
    qint64 total = 0;   // about what the copy will take (the database's files)
    bool checking = false; // copied; the copy is being checked
    // Another program holds the database: how long the copy has waited for
    // it so far (0: not waiting), and how long it waits at most.
    qint64 waitedMs = 0;
    int lockWaitMs = 0;
};

// `database`: the program's connection. The copy is made and checked on a
// thread of its own, with a connection of its own that waits for a lock
// another program holds as long as the program's connection does.
// Meanwhile the program is held as for a wait for the database (the
// windows painted, nothing written beside the copy, the operator's input
// kept until it is done), and `shown` is called on the GUI thread every
// few hundredths of a second with how far it is. GUI thread only.
BackupResult backupDatabase(const QSqlDatabase &database, const QString &backupFolder, const QDateTime &now,
                            const std::function<void(const BackupProgress &)> &shown = {});

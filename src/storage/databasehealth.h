#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

class QSqlError;

// Whether the local database may still be written in this run.
//
// A database file SQLite reports as damaged ("database disk image is
// malformed", "file is not a database") is not written again until the
// program starts anew: the first such report switches the local connection
// to query-only, so every later insert, update or delete fails in SQLite
// itself whatever part of the program tries it, and the operator is told
// once (damaged()) to restore a backup. Reading goes on where it can.
namespace storage {

// SQLite's own words for a failure, without the driver's additions.
QString sqliteWords(const QSqlError &error);

// True for the errors SQLite gives for a damaged file.
bool isDamageError(const QSqlError &error);

// True for the errors SQLite gives when another connection holds a lock
// the statement needs (SQLITE_BUSY, SQLITE_LOCKED): another program holds
// the file.
bool isLockError(const QSqlError &error);

class DatabaseHealth : public QObject
{
    Q_OBJECT

public:
    static DatabaseHealth &instance();

    // Every failure of the local database passes through here. The first
    // one that shows damage stops the writes on `db` and emits damaged().
    void noteFailure(const QSqlError &error, QSqlDatabase db = QSqlDatabase::database());

    bool isDamaged() const { return m_damaged; }
    QString damageDetail() const { return m_detail; }

    // What the operator is told, with what to do.
    static QString operatorText(const QString &detail);

    // A new database opened (start-up, tests): nothing is known against it.
    void reset();

signals:
    void damaged(const QString &detail);

private:
    bool m_damaged = false;
    QString m_detail;
};

// Whether the open database can be written: a write that is rolled back at
// once (nothing changes in the file). False with SQLite's reason when the
// file or its folder is read-only (the journal cannot be made there), or
// when another program holds a lock on the file for longer than the
// connection waits (then `locked` is set).
bool probeWritable(QSqlDatabase &db, QString *reason, bool *locked = nullptr);

} // namespace storage

#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <optional>

// The local SQLite database "quenmoraxdb.db": opened once as the default
// connection, created from the schema script when its file is missing.
namespace localdb {

QString fileName();              // "quenmoraxdb.db", relative to the working directory
QStringList requiredTables();    // every table the program reads
QString schemaScript();          // the schema script built into the program

// The mark of the program's own database files (SQLite's application id).
qint32 applicationId();

// Why the open database is not one of the program's, or empty when it is:
// it carries the program's mark, or (a database of an earlier version,
// unmarked) it has the tables Person and Result and every column of its
// tables that bear the program's table names is one of the program's.
QString foreignReason(QSqlDatabase &db);

// Cuts a script into statements at ";" outside quotes and "--" comments.
QStringList splitStatements(const QString &script);

// The starter food file built into the program (the food file layout).
QString starterFoods();

// Runs the schema script on an open, empty database in one transaction,
// with the starter foods. A failure of the database gives its error in
// `failure` too.
bool createSchema(QSqlDatabase &db, QString *error, QSqlError *failure = nullptr);

// The names in requiredTables() that the open database lacks.
QStringList missingTables(const QSqlDatabase &db);

// Adds what the open database lacks of the schema: missing tables with
// their default rows, and missing columns of existing tables (with their
// default values); existing rows stay as they are. All in one transaction:
// what cannot be added (a missing key column) leaves the file unchanged and
// gives false with the reason, naming the table and column. `added` lists
// what was added ("table food", "column Person.Note", "index idx_Person_UID").
bool mendFromSchema(QSqlDatabase &db, QStringList *added, QString *error);

struct OpenResult
{
    bool ok = false;
    bool created = false; // the file was missing (or empty) and has been made from the schema
    // Why it did not open, beside the text: another program held the file
    // longer than the lock wait, or a file of the program has lost tables
    // or columns it always had (`lost` names them: "Result", "Person.Note").
    bool locked = false;
    bool damaged = false;
    QStringList lost;
    // The file was to be made from the schema (missing, or with nothing in
    // it: `missing` tells which) and could not be written: the file or its
    // folder is read-only.
    enum class ReadOnly { No, File, Folder };
    ReadOnly readOnly = ReadOnly::No;
    bool missing = false;
    QString error;        // the database's error text when !ok
};

// How long a statement waits for a lock another program holds on the file
// before it fails with "database is locked": the program's default, and the
// value of `lockWaitMs` in group [database] of the settings file `iniPath`
// (100 to 60000; anything else gives `fallback`).
int defaultLockWaitMs();
int readLockWait(const QString &iniPath, int fallback = defaultLockWaitMs());

// What a file carrying the program's mark lacks of what every such file
// has had since the program began marking its files ("Result",
// "Person.Note"): a marked file is never of a version before that, so
// anything named here was lost, not left out.
// None when the file could not be read (`failure` says why).
std::optional<QStringList> lostFromMarkedFile(QSqlDatabase &db, QSqlError *failure = nullptr);

// Adds the default connection on `path` and opens it, every statement on it
// waiting up to `lockWaitMs` for a lock another program holds. A missing
// file, an empty one (0 bytes) and an SQLite file with nothing in it (no
// table, view, index or trigger, no application id, no user version) are
// created from the schema script (and logged); a database of the program
// that lacks tables or columns of a later version gets them added (logged)
// and is marked as the program's. A file that cannot be opened, a database
// that is not the program's (foreignReason()), a file of the program that
// lost a table or column (damaged), a file another program holds (locked)
// and anything that cannot be mended give ok == false with the reason in
// `error` (naming the file), the file unchanged.
OpenResult openDefault(const QString &path = fileName(), int lockWaitMs = defaultLockWaitMs());

// Writes a fresh database from the schema at `path` (used by the build).
bool writeFreshDatabase(const QString &path, QString *error);

} // namespace localdb

#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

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
// with the starter foods.
bool createSchema(QSqlDatabase &db, QString *error);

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
    bool created = false; // the file was missing and has been made from the schema
    QString error;        // the database's error text when !ok
};

// Adds the default connection on `path` and opens it. A missing file, an
// empty one (0 bytes) and a database without any table are created from the
// schema script (and logged); a database of the program that lacks tables
// or columns of a later version gets them added (logged) and is marked as
// the program's. A file that cannot be opened, a database that is not the
// program's (foreignReason()), and anything that cannot be mended give
// ok == false with the reason in `error` (naming the file), the file
// unchanged.
OpenResult openDefault(const QString &path = fileName());

// Writes a fresh database from the schema at `path` (used by the build).
bool writeFreshDatabase(const QString &path, QString *error);

} // namespace localdb

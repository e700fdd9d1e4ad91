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

// Cuts a script into statements at ";" outside quotes and "--" comments.
QStringList splitStatements(const QString &script);

// Runs the schema script on an open, empty database in one transaction.
bool createSchema(QSqlDatabase &db, QString *error);

// The names in requiredTables() that the open database lacks.
QStringList missingTables(const QSqlDatabase &db);

struct OpenResult
{
    bool ok = false;
    bool created = false; // the file was missing and has been made from the schema
    QString error;        // the database's error text when !ok
};

// Adds the default connection on `path` and opens it. A missing file is
// created from the schema script (and logged); a file that cannot be opened
// or lacks tables gives ok == false with the reason in `error`.
OpenResult openDefault(const QString &path = fileName());

// Writes a fresh database from the schema at `path` (used by the build).
bool writeFreshDatabase(const QString &path, QString *error);

} // namespace localdb

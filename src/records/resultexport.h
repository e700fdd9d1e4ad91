#pragma once

#include "resultcolumns.h"
#include "resultlist.h"

#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QIODevice;

// The result file: UTF-8, lines ending in CR LF; a header line, then one
// line per result with the values of exportColumns() in that order, each
// followed by "," (a value with ",", a double quote or a line break in
// double quotes, so it reads back whole). The fields stand where the
// result import takes them: the 158 of the import layout, then the
// doctor's diagnosis, the subcutaneous fat and the birth month and day, so
// a result exported and imported again comes back as it was stored.
namespace records {

// The columns of a result line, in their order, and their names.
const QVector<storage::ResultColumn> &exportedColumns();
const QStringList &exportColumns();
// The header line (translated, without its line end).
QString exportHeader();
// One result line (with its line end) for `values` in exportColumns()
// order.
QByteArray exportLine(const QStringList &values);

// Called after each result written with (done, total); false stops the
// export after that result.
using Progress = std::function<bool(int done, int total)>;

struct ExportOutcome
{
    bool ok = false;       // false: the file is not to be kept (the error says why)
    int rows = 0;          // results written, each line whole
    int total = 0;         // results there were to write
    bool cancelled = false;
    QString error;
};

// Writes the results with these TestIDs, in this order; a TestID without a
// stored result writes no line.
ExportOutcome exportTestIDs(QIODevice &out, const QStringList &testIDs, const Progress &progress = {},
                            const QSqlDatabase &db = QSqlDatabase::database());

// Writes every result `rows` selects, in its order (a list sorted by a
// caption in that order), except those whose TestID is in `leftOut`. The
// rows are read one at a time as they are written: memory does not grow
// with the table.
ExportOutcome exportRows(QIODevice &out, const storage::ResultRows &rows, const QSet<QString> &leftOut = {},
                         const Progress &progress = {}, const QSqlDatabase &db = QSqlDatabase::database());
// The same for the rows `view` lists.
ExportOutcome exportView(QIODevice &out, const ListView &view, const QSet<QString> &leftOut = {},
                         const Progress &progress = {}, const QSqlDatabase &db = QSqlDatabase::database());

// The TestIDs `view` lists, in its order, except those in `leftOut`.
// Empty with the error set when the database fails.
QStringList viewTestIDs(const ListView &view, const QSet<QString> &leftOut = {}, QString *error = nullptr,
                        const QSqlDatabase &db = QSqlDatabase::database());

} // namespace records

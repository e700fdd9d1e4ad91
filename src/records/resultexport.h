#pragma once

#include "resultcolumns.h"
#include "resultlist.h"
#include "selection.h"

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
// The caption lines a result file may begin with: the header in Chinese,
// English and Portuguese (and in the UI language's wording now), and the
// column names (a spreadsheet's caption). A file of the import layout
// without the last fields has a caption that ends early.
QStringList knownCaptions();
// One result line (with its line end) for `values` in exportColumns()
// order.
QByteArray exportLine(const QStringList &values);

// Called after each result written with (done, total); false stops the
// export after that result.
using Progress = std::function<bool(int done, int total)>;
// Asked before and after each page of rows is read; true ends the export
// there (a cancel while the database keeps the read waiting).
using Stopped = std::function<bool()>;

struct ExportOutcome
{
    bool ok = false;       // false: the file is not to be kept (the error says why)
    int rows = 0;          // results written, each line whole
    int total = 0;         // results there were to write
    bool cancelled = false;
    bool writeFailed = false; // the error is a write to the device that failed (its words are the writer's to give)
    QString error;
};

// Writes the results of `selection`, in its order; a TestID without a
// stored result writes no line. The rows are read a page at a time as they
// are written: memory does not grow with the selection, and no statement
// holds the database for longer than a page.
ExportOutcome exportSelection(QIODevice &out, const Selection &selection, const Progress &progress = {},
                              const QSqlDatabase &db = QSqlDatabase::database(), const Stopped &stopped = {});
// The same for these TestIDs, in this order.
ExportOutcome exportTestIDs(QIODevice &out, const QStringList &testIDs, const Progress &progress = {},
                            const QSqlDatabase &db = QSqlDatabase::database());
// Writes every stored result, in the table's own order, a page at a time.
ExportOutcome exportTable(QIODevice &out, const Progress &progress = {},
                          const QSqlDatabase &db = QSqlDatabase::database(), const Stopped &stopped = {});

} // namespace records

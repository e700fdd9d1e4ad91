#pragma once

#include "benchmeasure.h"

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class QTemporaryDir;
class QTextStream;

// Writes a database made from the schema at `path`, filled with `persons`
// persons and `results` results spread over them (one transaction each).
// Returns false with the reason in `error`.
bool makeBigDatabase(const QString &path, int persons, int results, QString *error);

// The sizes a benchmark runs at: command-line argument `arg` as
// "1000,10000,..." when given, else 1,000, 10,000, 100,000 and 200,000.
QVector<int> benchSizes(int argc, char *argv[], int arg);

// One size of a figure measured side by side: ours and the reference, wall
// and CPU time.
struct SideBySide
{
    int size = 0;
    Timing ours, theirs;
};

// Runs `ours` and `theirs` (each timing one run, failed when it failed)
// `rounds` times in turn: their medians at `size`, nothing when a run failed.
std::optional<SideBySide> measureSideBySide(int size, int rounds, const std::function<Timing()> &ours,
                                            const std::function<Timing()> &theirs);

// Prints `rows` as two tables, wall and CPU time: the size (`sizeName`),
// ours (`oursName`) with its growth from the first size, the reference's
// (`theirsName`) with its growth, and their ratio.
void printSideBySide(QTextStream &out, const QString &sizeName, const QString &oursName,
                     const QVector<SideBySide> &rows, const QString &theirsName = QStringLiteral("sqlite3 ms"));

// One timed import of `csvPath` into a copy of `fresh` at `dbPath`; failed
// when it failed.
using ImportRun = std::function<Timing(const QString &fresh, const QString &dbPath, const QString &csvPath)>;

// Measures `ours` beside `theirs` at `size` (into "ours.db" and "theirs.db"
// in `dir`) and appends the figures to `rows`. False, with the reason
// written to `out`, when an import failed.
bool measureImportSideBySide(QTextStream &out, const QTemporaryDir &dir, int size, int rounds, const QString &fresh,
                             const QString &csvPath, const ImportRun &ours, const ImportRun &theirs,
                             QVector<SideBySide> &rows);

// Prints the figures of an import beside sqlite3's: what was imported
// (`what`, as "person import through the person list dialog"), the rounds,
// and the tables of `rows` with sizes named `sizeName`.
void printImportSideBySide(QTextStream &out, const QString &what, const QString &sizeName, int rounds,
                           const QVector<SideBySide> &rows);

// sqlite3 run on a copy of `fresh` at `dbPath` with `commands`, timed; failed
// when it failed or table `table` does not then hold `expected` rows.
Timing sqliteImport(const QString &fresh, const QString &dbPath, const QStringList &commands, const QString &table,
                    int expected);

// The median of `values` (not empty).
double medianOf(QVector<double> values);

// A figure of this process from /proc/self/status ("VmRSS:", "VmHWM:"), in
// kB; -1 when it cannot be read.
long processStatusKb(const char *field);

// Starts a new peak of this process's resident memory (VmHWM), after
// handing the memory freed so far back to the system.
void resetMemoryPeak();

#pragma once

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

class QTextStream;

// Writes a database made from the schema at `path`, filled with `persons`
// persons and `results` results spread over them (one transaction each).
// Returns false with the reason in `error`.
bool makeBigDatabase(const QString &path, int persons, int results, QString *error);

// The sizes a benchmark runs at: command-line argument `arg` as
// "1000,10000,..." when given, else 1,000, 10,000, 100,000 and 200,000.
QVector<int> benchSizes(int argc, char *argv[], int arg);

// One size of a figure measured side by side: ours and the reference, in ms.
struct SideBySide
{
    int size = 0;
    double ours = 0, theirs = 0;
};

// Runs `ours` and `theirs` (each timing one run in ms, -1 when it failed)
// `rounds` times in turn: their medians at `size`, nothing when a run failed.
std::optional<SideBySide> measureSideBySide(int size, int rounds, const std::function<double()> &ours,
                                            const std::function<double()> &theirs);

// Prints `rows` as a table: the size (`sizeName`), ours (`oursName`) with its
// growth from the first size, sqlite3's with its growth, and their ratio.
void printSideBySide(QTextStream &out, const QString &sizeName, const QString &oursName,
                     const QVector<SideBySide> &rows);

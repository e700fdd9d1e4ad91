// A person search that matches all of 50,000 persons, as the main window
// runs it (the person model filtered by the search text, every row fetched
// and logged to log.txt), against sqlite3 running the same query with its
// rows written to a file, side by side.
//   bench_personsearch [rounds=5]
// Prints the median of each and their ratio (the search should stay within
// 2 times sqlite3's).
#include "benchdata.h"
#include "messagelog.h"
#include "personmodel.h"
#include "personsearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlTableModel>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const int persons = 50000;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const QString dbPath = dir.filePath(QStringLiteral("big.db"));
    QString error;
    if (!makeBigDatabase(dbPath, persons, 0, &error)) {
        std::fprintf(stderr, "cannot make the database: %s\n", qPrintable(error));
        return 1;
    }
    // "Person " is in every name: the search matches all of them.
    const QString text = QStringLiteral("Person ");
    const QString filter = personsearch::localFilter(text);

    messagelog::truncateLog();
    messagelog::install();
    QVector<double> ours, theirs;
    int matched = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(dbPath);
        db.open();
        for (int round = 0; round < rounds; ++round) {
            QSqlTableModel model;
            initializeModelPerson(&model);
            QElapsedTimer timer;
            timer.start();
            matched = selectPersons(&model, filter);
            ours << timer.nsecsElapsed() / 1e6;
            messagelog::truncateLog();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    qInstallMessageHandler(nullptr);

    const QString sql = QStringLiteral("select * from Person where %1;").arg(filter);
    for (int round = 0; round < rounds; ++round) {
        QProcess sqlite;
        sqlite.setStandardOutputFile(dir.filePath(QStringLiteral("rows.txt")));
        QElapsedTimer timer;
        timer.start();
        sqlite.start(QStringLiteral("sqlite3"), {dbPath, sql});
        if (!sqlite.waitForFinished(60000) || sqlite.exitCode() != 0) {
            std::fprintf(stderr, "sqlite3 failed (is it installed?)\n");
            return 1;
        }
        theirs << timer.nsecsElapsed() / 1e6;
    }
    const double a = median(ours), b = median(theirs);
    std::printf("search matching %d of %d persons, %d rounds\n", matched, persons, rounds);
    std::printf("program (model, fetch, log): %8.1f ms\n", a);
    std::printf("sqlite3 (query, rows to file): %8.1f ms\n", b);
    std::printf("ratio: %.2f\n", a / b);
    return 0;
}

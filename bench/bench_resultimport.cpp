// Importing results from a result file (every column filled) the way the
// operator does, at 10,000 and 200,000 results by default: the data list
// dialog's import button, the file chosen, the progress dialog shown,
// every result and its person stored, the list reloaded and the closing
// message. Beside it, sqlite3's own ".import" of the same file into table
// Result of the same fresh database (through a view with the file's
// columns that writes each line into Result).
//   bench_resultimport [rounds=3] [sizes=10000,200000]
// Prints the median wall and CPU time of each, rows and bytes per second of
// both, their ratios and the import's peak memory above the dialog at rest.
// Limits (from 10,000 results): the ratios, wall and CPU, and the memory;
// each figure is printed with its limit, and the exit code is 1 when one
// misses it.
#include "benchdata.h"
#include "benchmeasure.h"
#include "localdatabase.h"
#include "messagelog.h"
#include "recordingnotifier.h"
#include "resultdlg.h"
#include "resultexport.h"
#include "scriptedfiledialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// Each size's ceilings (the calm limits are in the table of limits; these
// hold a size the table does not).
const SizedLimit kWallRatioLimit{{10000, 3.3}, {200000, 5.0}};
const SizedLimit kCpuRatioLimit{{10000, 3.8}, {200000, 5.0}};
const SizedLimit kMemoryLimitMb{{10000, 6}, {200000, 15}};
constexpr int kRatioFrom = 10000; // below this, opening the dialog weighs more than the lines

int results = 10000; // of the size being measured

int resultCount(const QSqlDatabase &db)
{
    QSqlQuery q(QStringLiteral("select count(*) from Result"), db);
    return q.next() ? q.value(0).toInt() : -1;
}

// The result file of a database of `results` results, as the export writes it.
bool writeResultFile(const QString &dbPath, const QString &csvPath)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(dbPath);
        QFile file(csvPath);
        if (db.open() && file.open(QIODevice::WriteOnly))
            ok = records::exportTable(file).rows == results;
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return ok;
}

double peakMb = 0; // the import's peak memory above the dialog at rest, of every round
// The longest time from the click to the progress drawn, of every round.
double untilProgressMs = 0;

// The dialog's import into a copy of `fresh`, timed; failed when it did not
// store every result or did not end with its closing message.
Timing dialogImport(const QString &fresh, const QString &dbPath, const QString &csvPath)
{
    QFile::remove(dbPath);
    if (!QFile::copy(fresh, dbPath))
        return Timing();
    Timing t;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(dbPath);
        if (!db.open())
            return Timing();
        RecordingNotifier notifier;
        ScriptedFileDialogs files;
        files.answers << csvPath;
        {
            resultdlg dialog{QString()};
            dialog.show();
            QCoreApplication::processEvents();
            resetMemoryPeak();
            const long rest = processStatusKb("VmRSS:");
            ProgressWatch watch;
            TimedWork work;
            watch.start();
            work.start();
            dialog.importButton->click();
            t = work.stop();
            untilProgressMs = std::max(untilProgressMs, watch.drawnAfterMs() < 0 ? t.wallMs : watch.drawnAfterMs());
            peakMb = std::max(peakMb, (processStatusKb("VmHWM:") - rest) / 1024.0);
        }
        const bool done = notifier.messages.size() == 1
                          && notifier.messages.first().text.contains(QStringLiteral("导入 %1 条").arg(results))
                          && files.encodingAsked.isEmpty();
        if (!done || resultCount(db) != results)
            t = Timing();
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return t;
}

Timing sqliteFileImport(const QString &fresh, const QString &dbPath, const QString &csvPath)
{
    // A view with the file's columns (and the empty field after the last
    // ","), writing each line into Result.
    const QStringList columns = records::exportColumns();
    QStringList news;
    for (const QString &c : columns)
        news << QStringLiteral("NEW.") + c;
    const QStringList commands{
        QStringLiteral("CREATE TEMP VIEW ResultFile(%1,Rest) AS SELECT %1,NULL FROM Result;")
            .arg(columns.join(QLatin1Char(','))),
        QStringLiteral("CREATE TEMP TRIGGER ResultFileInsert INSTEAD OF INSERT ON ResultFile BEGIN "
                       "INSERT INTO Result(%1) VALUES(%2); END;")
            .arg(columns.join(QLatin1Char(',')), news.join(QLatin1Char(','))),
        QStringLiteral(".import --csv --skip 1 %1 ResultFile").arg(csvPath)};
    return sqliteImport(fresh, dbPath, commands, QStringLiteral("Result"), results);
}

struct Figures
{
    int size = 0;
    qint64 bytes = 0;
    Timing ours, theirs;
    double memoryMb = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = qMax(1, app.arguments().value(1, QStringLiteral("3")).toInt());
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());

    // The log as the program keeps it; nothing on the terminal.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    messagelog::truncateLog();
    messagelog::install();

    const QVector<int> sizes = argc > 2 ? benchSizes(argc, argv, 2) : QVector<int>{10000, 200000};
    QString error;
    const QString fresh = dir.filePath(QStringLiteral("fresh.db"));
    if (!localdb::writeFreshDatabase(fresh, &error)) {
        std::fprintf(stderr, "cannot make the database: %s\n", qPrintable(error));
        return 1;
    }
    QVector<Figures> all;
    for (const int size : sizes) {
        results = size;
        const QString source = dir.filePath(QStringLiteral("source.db"));
        const QString csvPath = dir.filePath(QStringLiteral("results.csv"));
        QFile::remove(source);
        if (!makeBigDatabase(source, std::max(1, size / 5), results, &error) || !writeResultFile(source, csvPath)) {
            std::fprintf(stderr, "cannot make the result file: %s\n", qPrintable(error));
            return 1;
        }
        peakMb = 0;
        QTextStream quiet(stderr);
        QVector<SideBySide> rows;
        if (!measureImportSideBySide(quiet, dir, size, rounds, fresh, csvPath, dialogImport, sqliteFileImport, rows))
            return 1;
        all << Figures{size, QFileInfo(csvPath).size(), rows.first().ours, rows.first().theirs, peakMb};
        QFile::remove(source);
    }

    std::printf("result import through the data list dialog beside sqlite3 .import of the same file, median of %d "
                "rounds\n",
                rounds);
    for (const bool cpu : {false, true}) {
        const auto ms = [cpu](const Timing &t) { return cpu ? t.cpuMs : t.wallMs; };
        std::printf("%s time\n%8s %11s %10s %10s %9s %11s %10s %9s %7s %9s\n", cpu ? "CPU" : "wall", "results",
                    "bytes", "dialog ms", "rows/s", "MB/s", "sqlite3 ms", "rows/s", "MB/s", "ratio", "memory");
        for (const Figures &f : all) {
            const double mb = f.bytes / 1e6;
            std::printf("%8d %11lld %10.1f %10.0f %9.1f %11.1f %10.0f %9.1f %7.2f %6.1f MB\n", f.size,
                        static_cast<long long>(f.bytes), ms(f.ours), f.size / (ms(f.ours) / 1000),
                        mb / (ms(f.ours) / 1000), ms(f.theirs), f.size / (ms(f.theirs) / 1000),
                        mb / (ms(f.theirs) / 1000), ms(f.ours) / ms(f.theirs), f.memoryMb);
        }
    }
    std::printf("\n");
    Limits limits;
    for (const Figures &f : all) {
        if (f.size < kRatioFrom)
            continue;
        const QString at = QStringLiteral("%1 results: ").arg(f.size);
        limits.atMost(at + QStringLiteral("import / sqlite3 .import, wall"), f.ours.wallMs / f.theirs.wallMs,
                      kWallRatioLimit.at(f.size), QStringLiteral("x"));
        limits.atMost(at + QStringLiteral("import / sqlite3 .import, CPU"), f.ours.cpuMs / f.theirs.cpuMs,
                      kCpuRatioLimit.at(f.size), QStringLiteral("x"));
        limits.atMost(at + QStringLiteral("memory above the dialog at rest"), f.memoryMb, kMemoryLimitMb.at(f.size),
                      QStringLiteral("MB"));
    }
    // The sign that the import is under way, from the click on (the file's
    // encoding check, a read of the whole file, comes after it).
    limits.within(QStringLiteral("the click until the progress is drawn, longest of every size and round"),
                  untilProgressMs, 100, QStringLiteral("ms"));
    return limits.exitCode();
}

// Importing results from a result file (every column filled) the way the
// operator does, at 10,000 and 200,000 results by default: the data list
// dialog's import button, the file chosen, the progress dialog shown,
// every result and its person stored, the list reloaded and the closing
// message. Beside it, sqlite3's own ".import" of the same file into table
// Result of the same fresh database (through a view with the file's
// columns that writes each line into Result).
//   bench_resultimport [rounds=3] [sizes=10000,200000]
// Prints the median time of each, rows and bytes per second of both, their
// ratio and the import's peak memory above the dialog at rest. Limits: the
// ratio within 5 at 10,000 results and more, memory within 50 MB; the exit
// code is 1 when a figure misses its limit.
#include "benchdata.h"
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
#include <QFileInfo>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kRatioLimit = 5.0;
constexpr int kRatioFrom = 10000; // below this, opening the dialog weighs more than the lines
constexpr double kMemoryLimitMb = 50.0;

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
            ok = records::exportView(file, records::ListView()).rows == results;
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return ok;
}

double peakMb = 0; // the import's peak memory above the dialog at rest, of every round

// The dialog's import into a copy of `fresh`, in milliseconds; -1 when it
// did not store every result or did not end with its closing message.
double dialogImport(const QString &fresh, const QString &dbPath, const QString &csvPath)
{
    QFile::remove(dbPath);
    if (!QFile::copy(fresh, dbPath))
        return -1;
    double ms = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(dbPath);
        if (!db.open())
            return -1;
        RecordingNotifier notifier;
        ScriptedFileDialogs files;
        files.answers << csvPath;
        {
            resultdlg dialog{QString()};
            dialog.show();
            QCoreApplication::processEvents();
            resetMemoryPeak();
            const long rest = processStatusKb("VmRSS:");
            QElapsedTimer timer;
            timer.start();
            dialog.importButton->click();
            ms = timer.nsecsElapsed() / 1e6;
            peakMb = std::max(peakMb, (processStatusKb("VmHWM:") - rest) / 1024.0);
        }
        const bool done = notifier.messages.size() == 1
                          && notifier.messages.first().text.contains(QStringLiteral("导入 %1 条").arg(results))
                          && files.encodingAsked.isEmpty();
        if (!done || resultCount(db) != results)
            ms = -1;
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return ms;
}

double sqliteFileImport(const QString &fresh, const QString &dbPath, const QString &csvPath)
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
    double ours = 0, theirs = 0, memoryMb = 0;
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

    bool within = true;
    std::printf("result import through the data list dialog beside sqlite3 .import of the same file, median of %d "
                "rounds\n",
                rounds);
    std::printf("%8s %11s %10s %10s %9s %11s %10s %9s %7s %9s\n", "results", "bytes", "dialog ms", "rows/s", "MB/s",
                "sqlite3 ms", "rows/s", "MB/s", "ratio", "memory");
    for (const Figures &f : all) {
        const double ratio = f.ours / f.theirs;
        const bool ratioMissed = f.size >= kRatioFrom && ratio > kRatioLimit;
        const bool memoryMissed = f.memoryMb > kMemoryLimitMb;
        within = within && !ratioMissed && !memoryMissed;
        const double mb = f.bytes / 1e6;
        std::printf("%8d %11lld %10.1f %10.0f %9.1f %11.1f %10.0f %9.1f %6.2f%s %6.1f MB%s\n", f.size,
                    static_cast<long long>(f.bytes), f.ours, f.size / (f.ours / 1000), mb / (f.ours / 1000),
                    f.theirs, f.size / (f.theirs / 1000), mb / (f.theirs / 1000), ratio, ratioMissed ? "!" : " ",
                    f.memoryMb, memoryMissed ? " !" : "");
    }
    std::printf("limits: ratio %.0f (from %d results), memory %.0f MB above the dialog at rest: %s\n", kRatioLimit,
                kRatioFrom, kMemoryLimitMb, within ? "met" : "MISSED");
    return within ? 0 : 1;
}

// The data list with many results, run the way the operator runs it:
// opening the list (shown, first rows fetched) with 200,000 results beside
// opening it with 1,000, and exporting all 200,000 results with the export
// button (nothing selected, the progress shown) beside sqlite3 -csv writing
// the same columns to a file, with the export's peak memory growth.
//   bench_datalist [rounds=3]
// Limits: opening within 1.5 times, export within 2 times sqlite3's, peak
// memory growth under 50 MB.
#include "benchdata.h"
#include "global.h"
#include "recordingnotifier.h"
#include "resultdlg.h"
#include "resultexport.h"
#include "scriptedfiledialogs.h"
#include "settingstables.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// A figure of this process from /proc/self/status, in kB.
long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Starts a new peak: the kernel's high-water mark of resident memory.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

bool openDatabase(const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path);
    return db.open();
}

void closeDatabase()
{
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

// Opens the list and shows it with its first rows, in milliseconds.
double timedOpening(int *rows)
{
    QElapsedTimer timer;
    timer.start();
    resultdlg dialog{QString()};
    dialog.show();
    QCoreApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    *rows = dialog.model->rowCount();
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RecordingNotifier notifier; // no message box waits for a click
    ScriptedFileDialogs files;
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    const int few = 1000, many = 200000;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const QString smallDb = dir.filePath(QStringLiteral("small.db")), bigDb = dir.filePath(QStringLiteral("big.db"));
    QString error;
    if (!makeBigDatabase(smallDb, 500, few, &error) || !makeBigDatabase(bigDb, 50000, many, &error)) {
        std::fprintf(stderr, "cannot make the databases: %s\n", qPrintable(error));
        return 1;
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    // Opening the list, once untimed first (fonts, styles, the driver).
    QVector<double> openSmall, openBig;
    int rowsSmall = 0, rowsBig = 0;
    if (!openDatabase(smallDb))
        return 1;
    timedOpening(&rowsSmall);
    closeDatabase();
    for (int round = 0; round < rounds; ++round) {
        for (const bool big : {false, true}) {
            if (!openDatabase(big ? bigDb : smallDb))
                return 1;
            settingstables::readStartupSettings();
            (big ? openBig : openSmall) << timedOpening(big ? &rowsBig : &rowsSmall);
            closeDatabase();
        }
    }

    // Exporting every result.
    QVector<double> ours, theirs;
    long growthKb = 0;
    qint64 bytes = 0;
    for (int round = 0; round < rounds; ++round) {
        if (!openDatabase(bigDb))
            return 1;
        settingstables::readStartupSettings();
        {
            resultdlg dialog{QString()};
            dialog.show();
            QCoreApplication::processEvents();
            const QString out = dir.filePath(QStringLiteral("ours.csv"));
            files.answers = QStringList{out};
            notifier.clear();
            resetPeak();
            const long before = statusKb("VmRSS:");
            QElapsedTimer timer;
            timer.start();
            dialog.exportButton->click();
            ours << timer.nsecsElapsed() / 1e6;
            growthKb = std::max(growthKb, statusKb("VmHWM:") - before);
            bytes = QFileInfo(out).size();
        }
        closeDatabase();
        const QString sql = QStringLiteral("SELECT %1 FROM Result;").arg(records::exportColumns().join(QLatin1Char(',')));
        QProcess sqlite;
        sqlite.setStandardOutputFile(dir.filePath(QStringLiteral("theirs.csv")));
        QElapsedTimer timer;
        timer.start();
        sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-csv"), bigDb, sql});
        if (!sqlite.waitForFinished(300000) || sqlite.exitCode() != 0) {
            std::fprintf(stderr, "sqlite3 failed (is it installed?)\n");
            return 1;
        }
        theirs << timer.nsecsElapsed() / 1e6;
    }
    qInstallMessageHandler(nullptr);

    const double s = median(openSmall), b = median(openBig), o = median(ours), t = median(theirs);
    std::printf("data list, median of %d rounds\n", rounds);
    std::printf("opening with %6d results (%d rows fetched): %8.1f ms\n", few, rowsSmall, s);
    std::printf("opening with %6d results (%d rows fetched): %8.1f ms  ratio %.2f (limit 1.5)\n", many, rowsBig, b,
                b / s);
    std::printf("export of all %d results (%lld bytes):  %8.1f ms  ratio %.2f (limit 2)\n", many,
                static_cast<long long>(bytes), o, o / t);
    std::printf("sqlite3 -csv, the same columns to a file:      %8.1f ms\n", t);
    std::printf("export peak memory growth:                     %8.1f MB (limit 50)\n", growthKb / 1024.0);
    return 0;
}

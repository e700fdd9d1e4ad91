// The data list with many results, run the way the operator runs it, at
// 1,000, 10,000, 100,000 and 200,000 results (every column filled):
// - reaching the last row: the list opened and shown, Ctrl+End pressed, then
//   back to the top and the scroll bar dragged to its end; beside sqlite3
//   reading the same last screen of the same columns in the same order;
// - memory: the program's resident memory above its state at rest (the
//   database open, no list), at its peak while the list is opened, scrolled
//   to the end and swept through ten positions from top to bottom;
// - the export of every result with the export button (nothing selected,
//   the progress shown) beside sqlite3 -csv writing the same columns.
// Each figure is printed with its growth from the smallest size beside
// sqlite3's growth.
//   bench_datalist [rounds=3] [sizes=1000,10000,100000,200000]
// Limits: the last row within 1 s, memory within 50 MB above rest, export
// within 1.5 times sqlite3's.
#include "benchdata.h"
#include "global.h"
#include "recordingnotifier.h"
#include "resultdlg.h"
#include "resultexport.h"
#include "resultlist.h"
#include "scriptedfiledialogs.h"
#include "settingstables.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QTableView>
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

void press(QWidget *widget, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(widget, &up);
    QCoreApplication::processEvents();
}

// Runs `command` with `arguments`, its output to `outFile`; milliseconds,
// -1 when it failed.
double timedProcess(const QStringList &arguments, const QString &outFile)
{
    QProcess sqlite;
    sqlite.setStandardOutputFile(outFile);
    QElapsedTimer timer;
    timer.start();
    sqlite.start(QStringLiteral("sqlite3"), arguments);
    if (!sqlite.waitForFinished(600000) || sqlite.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

struct Figures
{
    int size = 0;
    double open = 0, ctrlEnd = 0, drag = 0, sqliteLast = 0; // ms
    bool reachedLast = false;
    double memoryMb = 0;
    double exportMs = 0, sqliteCsv = 0;
    qint64 bytes = 0;
};

// One round at one size on the open database.
void listRound(Figures *f, QVector<double> *open, QVector<double> *ctrlEnd, QVector<double> *drag, double *memoryMb)
{
    QCoreApplication::processEvents();
    resetPeak();
    const long rest = statusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    resultdlg dialog{QString()};
    dialog.show();
    QCoreApplication::processEvents();
    *open << timer.nsecsElapsed() / 1e6;

    QTableView *table = dialog.tableView;
    table->setFocus();
    table->setCurrentIndex(dialog.model->index(0, 1));
    QCoreApplication::processEvents();
    timer.restart();
    press(table, Qt::Key_End, Qt::ControlModifier);
    *ctrlEnd << timer.nsecsElapsed() / 1e6;
    f->reachedLast = table->currentIndex().row() == dialog.model->rowCount() - 1
                     && dialog.testIdEdit->text() == dialog.model->testIdAt(dialog.model->rowCount() - 1);

    press(table, Qt::Key_Home, Qt::ControlModifier);
    QScrollBar *bar = table->verticalScrollBar();
    timer.restart();
    bar->setSliderDown(true);
    bar->setValue(bar->maximum());
    bar->setSliderDown(false);
    QCoreApplication::processEvents();
    *drag << timer.nsecsElapsed() / 1e6;

    // A sweep through the whole list.
    for (int step = 0; step <= 10; ++step) {
        bar->setValue(int(qint64(bar->maximum()) * step / 10));
        QCoreApplication::processEvents();
    }
    *memoryMb = std::max(*memoryMb, (statusKb("VmHWM:") - rest) / 1024.0);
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
    const QVector<int> sizes = benchSizes(argc, argv, 2);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    // The last screen of the list as sqlite3 reads it: the list's columns,
    // newest first.
    const records::Statement list = records::listStatement(records::ListView::wholeList());
    const QString exportSql =
        QStringLiteral("SELECT %1 FROM Result;").arg(records::exportColumns().join(QLatin1Char(',')));

    QVector<Figures> all;
    bool warmed = false;
    for (const int size : sizes) {
        Figures f;
        f.size = size;
        const QString db = dir.filePath(QStringLiteral("results%1.db").arg(size));
        QString error;
        if (!makeBigDatabase(db, std::max(1, size / 4), size, &error)) {
            std::fprintf(stderr, "cannot make the database: %s\n", qPrintable(error));
            return 1;
        }
        QVector<double> open, ctrlEnd, drag, lastScreen, ours, theirs;
        const int runs = rounds + (warmed ? 0 : 1);
        for (int round = 0; round < runs; ++round) {
            if (!openDatabase(db))
                return 1;
            settingstables::readStartupSettings();
            listRound(&f, &open, &ctrlEnd, &drag, &f.memoryMb);
            closeDatabase();
            // sqlite3 reading the last 40 rows of the list.
            const QString last = list.sql + QStringLiteral(" LIMIT 40 OFFSET %1;").arg(std::max(0, size - 40));
            lastScreen << timedProcess({db, last}, dir.filePath(QStringLiteral("last.txt")));

            if (!openDatabase(db))
                return 1;
            settingstables::readStartupSettings();
            {
                resultdlg dialog{QString()};
                dialog.show();
                QCoreApplication::processEvents();
                const QString out = dir.filePath(QStringLiteral("ours.csv"));
                files.answers = QStringList{out};
                notifier.clear();
                QElapsedTimer timer;
                timer.start();
                dialog.exportButton->click();
                ours << timer.nsecsElapsed() / 1e6;
                f.bytes = QFileInfo(out).size();
            }
            closeDatabase();
            theirs << timedProcess({QStringLiteral("-csv"), db, exportSql}, dir.filePath(QStringLiteral("theirs.csv")));
            if (!warmed) { // the first round warms fonts, styles and the driver
                warmed = true;
                open.clear(), ctrlEnd.clear(), drag.clear(), lastScreen.clear(), ours.clear(), theirs.clear();
                f.memoryMb = 0;
            }
        }
        if (lastScreen.contains(-1) || theirs.contains(-1)) {
            std::fprintf(stderr, "sqlite3 failed (is it installed?)\n");
            return 1;
        }
        f.open = median(open);
        f.ctrlEnd = median(ctrlEnd);
        f.drag = median(drag);
        f.sqliteLast = median(lastScreen);
        f.exportMs = median(ours);
        f.sqliteCsv = median(theirs);
        all << f;
        QFile::remove(db);
    }
    qInstallMessageHandler(nullptr);

    const Figures &base = all.first();
    std::printf("data list, every column filled, median of %d rounds; growth = figure / figure at %d results\n",
                rounds, base.size);
    std::printf("\nreaching the last row (limit 1000 ms; memory limit 50 MB above rest)\n");
    std::printf("%8s %9s %9s %9s %7s %9s %7s %11s %7s\n", "results", "open ms", "Ctrl+End", "drag end", "last?",
                "open+End", "growth", "sqlite3 ms", "growth");
    for (const Figures &f : all)
        std::printf("%8d %9.1f %9.1f %9.1f %7s %9.1f %7.2f %11.1f %7.2f\n", f.size, f.open, f.ctrlEnd, f.drag,
                    f.reachedLast ? "yes" : "NO", f.open + f.ctrlEnd, (f.open + f.ctrlEnd) / (base.open + base.ctrlEnd),
                    f.sqliteLast, f.sqliteLast / base.sqliteLast);
    std::printf("\nmemory above rest, peak while opened, at the end and swept top to bottom\n");
    for (const Figures &f : all)
        std::printf("%8d %8.1f MB\n", f.size, f.memoryMb);
    std::printf("\nexport of every result (limit 1.5 x sqlite3 -csv of the same columns)\n");
    std::printf("%8s %12s %9s %7s %11s %7s %7s\n", "results", "bytes", "ours ms", "growth", "sqlite3 ms", "growth",
                "ratio");
    for (const Figures &f : all)
        std::printf("%8d %12lld %9.1f %7.2f %11.1f %7.2f %7.2f\n", f.size, static_cast<long long>(f.bytes),
                    f.exportMs, f.exportMs / base.exportMs, f.sqliteCsv, f.sqliteCsv / base.sqliteCsv,
                    f.exportMs / f.sqliteCsv);
    return 0;
}

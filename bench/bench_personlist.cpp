// The person register with many persons, run the way the operator runs it,
// at 1,000 and 200,000 persons by default: the person list dialog (用户列表)
// and the main window's person list each opened, the list refreshed and
// Ctrl+End pressed (the oldest person in focus, in the main window also in
// the person form), then back to the top and the scroll bar dragged to its
// end; beside the same last screen of persons in the same order read in
// this process through the program's database driver (the least the list
// can do, without a sqlite3 process's start in the figure). And the memory:
// the program's resident memory above its state at rest (the database open,
// no list), at its peak while the lists are opened, scrolled to the end and
// swept through ten positions. And "用户列表" clicked in the main window:
// the time until the busy pointer shows (the register is read before the
// dialog shows; within 100 ms) and until the dialog shows.
//   bench_personlist [rounds=3] [sizes=1000,200000]
// Limits (the table of limits, held to the ceilings below): the window
// opened with the oldest person in focus within 1 s (what the operator
// waits for), and each figure by size: the refresh to the oldest beside the last screen read, wall and
// CPU, the opening in CPU time, the memory above rest. Each figure is
// printed with its limit; the exit code is 1 when one misses it.
#include "benchdata.h"
#include "benchmeasure.h"
#include "mainwindow.h"
#include "recordingnotifier.h"
#include "settingstables.h"
#include "userdlg.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

// The ceiling of a list opened with the oldest in focus, CPU time, beside
// sqlite3 reading its last screen in a process of its own (calm limits in
// the table of limits).
const double kOpenedSqliteCpuLimit = 200;

// What the operator waits for at most: the window opened with the oldest
// person in focus.
constexpr double kOpenedLimitMs = 1000;
// The sign of work (the busy pointer) after a click whose work takes
// longer than a frame and a half.
constexpr double kSignLimitMs = 100;
// Each figure's ceiling by size (the calm limit is in the table of limits;
// these hold a size the table does not): the list refreshed to the oldest
// beside the reads (wall, CPU), the window opened with the oldest in focus
// beside the same reads (CPU; in milliseconds it moved with the machine's
// load, 11 ms calm and 22 ms at load 20 for the same dialog), the memory.
// The reads are timed over 25 ms of repeats (a read of 40 persons takes a
// fraction of a millisecond). The dialog's rows, like the main window's,
// are read after the paint that shows them waiting: at 1,000 persons that
// turn of the event loop is most of the refresh (about 30 times the reads,
// a few milliseconds).
const SizedLimit kDialogRatioLimit{{1000, 60}, {200000, 8}};
const SizedLimit kDialogCpuRatioLimit{{1000, 60}, {200000, 8}};
const SizedLimit kWindowRatioLimit{{1000, 210}, {200000, 10}};
const SizedLimit kWindowCpuRatioLimit{{1000, 210}, {200000, 10}};
const SizedLimit kDialogOpenedCpuLimit{{1000, 240}, {200000, 23}};
const SizedLimit kWindowOpenedCpuLimit{{1000, 1150}, {200000, 28}};
const SizedLimit kMemoryLimitMb{{1000, 6.5}, {200000, 12.5}};

// The number of the oldest person of a register made by makeBigDatabase().
QString oldestNumber()
{
    return QStringLiteral("P%1").arg(0, 6, 10, QLatin1Char('0'));
}

struct Run
{
    QVector<Timing> open, refreshEnd, drag;
    bool reachedOldest = true;
};

// Opens `window` (made by `make`), refreshes its list (`refresh`), presses
// Ctrl+End in `table`, drags to the end and sweeps; `oldest` tells whether
// the oldest person is in focus.
template <typename Window, typename Make, typename Refresh, typename Oldest>
void listRound(Run *run, double *memoryMb, const Make &make, QTableView *(*tableOf)(Window &), const Refresh &refresh,
               const Oldest &oldest)
{
    QCoreApplication::processEvents();
    resetMemoryPeak();
    const long rest = processStatusKb("VmRSS:");
    TimedWork opened;
    opened.start();
    const std::unique_ptr<Window> window = make();
    window->show();
    QCoreApplication::processEvents();
    const Timing shown = opened.stop();

    QTableView *table = tableOf(*window);
    table->setFocus();
    QCoreApplication::processEvents();
    TimedWork work;
    work.start();
    refresh(*window);
    table->setCurrentIndex(table->model()->index(0, 2));
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    // Until the oldest shows: a list's rows are read after the paint that
    // shows them waiting.
    const auto shows = [&] {
        return table->model()->index(table->currentIndex().row(), 2).data().toString() == oldestNumber();
    };
    QElapsedTimer bound;
    bound.start();
    while (!shows() && bound.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const Timing refreshEnd = work.stop();
    run->refreshEnd << refreshEnd;
    // Opened, and the oldest person in focus.
    run->open << Timing{shown.wallMs + refreshEnd.wallMs, shown.cpuMs + refreshEnd.cpuMs};
    run->reachedOldest = run->reachedOldest && table->currentIndex().row() == table->model()->rowCount() - 1
                         && table->model()->index(table->currentIndex().row(), 2).data().toString() == oldestNumber()
                         && oldest(*window);

    QTest::keyClick(table, Qt::Key_Home, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QScrollBar *bar = table->verticalScrollBar();
    work.start();
    bar->setSliderDown(true);
    bar->setValue(bar->maximum());
    bar->setSliderDown(false);
    QCoreApplication::processEvents();
    run->drag << work.stop();
    for (int step = 0; step <= 10; ++step) {
        bar->setValue(int(qint64(bar->maximum()) * step / 10));
        QCoreApplication::processEvents();
    }
    *memoryMb = std::max(*memoryMb, (processStatusKb("VmHWM:") - rest) / 1024.0);
}

QTableView *dialogTable(userdlg &d)
{
    return d.tableView;
}

QTableView *windowTable(MainWindow &w)
{
    return w.personView;
}

struct Figures
{
    int size = 0;
    Timing dialogOpen, dialogEnd, dialogDrag; // opened and at the end; refreshed and at the end
    Timing windowOpen, windowEnd, windowDrag;
    Timing sqliteLast;
    // sqlite3, a process of its own, reading the same last screen: a floor
    // that what makes this process slower does not move.
    Timing sqliteProcess;
    // "用户列表" clicked in the main window: until the busy pointer, until
    // the dialog shows.
    Timing usersSign, usersShown;
    double memoryMb = 0;
    bool reachedOldest = false;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RecordingNotifier notifier; // no message box waits for a click
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    const QVector<int> sizes = argc > 2 ? benchSizes(argc, argv, 2) : QVector<int>{1000, 200000};
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    QVector<Figures> all;
    bool warmed = false;
    for (const int size : sizes) {
        Figures f;
        f.size = size;
        const QString dbPath = dir.filePath(QStringLiteral("persons%1.db").arg(size));
        QString error;
        if (!makeBigDatabase(dbPath, size, 0, &error)) {
            std::fprintf(stderr, "cannot make the database: %s\n", qPrintable(error));
            return 1;
        }
        Run dialog, window;
        QVector<Timing> lastScreen, usersSign, usersShown;
        const int runs = rounds + (warmed ? 0 : 1);
        for (int round = 0; round < runs; ++round) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
                db.setDatabaseName(dbPath);
                if (!db.open())
                    return 1;
                settingstables::readStartupSettings();
                listRound<userdlg>(
                    &dialog, &f.memoryMb, [] { return std::make_unique<userdlg>(); }, dialogTable,
                    [](userdlg &d) { d.refreshPersonU(); }, [](userdlg &) { return true; });
                listRound<MainWindow>(
                    &window, &f.memoryMb, [] { return std::make_unique<MainWindow>(); }, windowTable,
                    [](MainWindow &w) { w.refreshPerson(); },
                    [](MainWindow &w) { return w.uidEdit->text() == oldestNumber(); });
                {
                    MainWindow main;
                    main.show();
                    QCoreApplication::processEvents();
                    const OpeningSigns signs = openingSigns([&] { main.usersAction->trigger(); });
                    usersSign << signs.sign;
                    usersShown << signs.shown;
                }
                // The same last screen of 40 persons read here.
                lastScreen << timedReadsRepeated(
                    {{QStringLiteral("SELECT * FROM Person ORDER BY ID DESC LIMIT 40 OFFSET ?"),
                      {std::max(0, size - 40)}}});
                db.close();
            }
            QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
            if (!lastScreen.last().ok()) {
                std::fprintf(stderr, "the last screen could not be read\n");
                return 1;
            }
            if (!warmed) { // the first round warms fonts, styles and the driver
                warmed = true;
                dialog = Run();
                window = Run();
                lastScreen.clear();
                usersSign.clear();
                usersShown.clear();
                f.memoryMb = 0;
            }
        }
        f.dialogOpen = medianTiming(dialog.open);
        f.dialogEnd = medianTiming(dialog.refreshEnd);
        f.dialogDrag = medianTiming(dialog.drag);
        f.windowOpen = medianTiming(window.open);
        f.windowEnd = medianTiming(window.refreshEnd);
        f.windowDrag = medianTiming(window.drag);
        f.sqliteLast = medianTiming(lastScreen);
        f.usersSign = medianTiming(usersSign);
        f.usersShown = medianTiming(usersShown);
        f.reachedOldest = dialog.reachedOldest && window.reachedOldest;
        {
            QVector<Timing> process;
            for (int round = 0; round < 3; ++round)
                process << timedProcess(
                    QStringLiteral("sqlite3"),
                    {dbPath, sqliteShellText(QStringLiteral("SELECT * FROM Person ORDER BY ID DESC LIMIT 40 OFFSET ?;"),
                                             {std::max(0, size - 40)})});
            f.sqliteProcess = medianTiming(process);
        }
        all << f;
        QFile::remove(dbPath);
    }
    qInstallMessageHandler(nullptr);

    std::printf("person register, median of %d rounds; the oldest person in focus: the list refreshed + Ctrl+End\n"
                "beside the same last screen read in this process (reads; ratio), the window opened + that "
                "(opened)\n",
                rounds);
    for (const bool cpu : {false, true}) {
        const auto ms = [cpu](const Timing &t) { return cpu ? t.cpuMs : t.wallMs; };
        std::printf("%s time\n%8s %11s | %9s %9s %9s %6s | %9s %9s %9s %6s | %7s %9s\n", cpu ? "CPU" : "wall",
                    "persons", "reads ms", "list end", "ratio", "opened", "drag", "main end", "ratio", "opened",
                    "drag", "oldest?", "memory");
        for (const Figures &f : all)
            std::printf("%8d %11.1f | %9.1f %9.2f %9.1f %6.1f | %9.1f %9.2f %9.1f %6.1f | %7s %6.1f MB\n", f.size,
                        ms(f.sqliteLast), ms(f.dialogEnd), ms(f.dialogEnd) / ms(f.sqliteLast), ms(f.dialogOpen),
                        ms(f.dialogDrag), ms(f.windowEnd), ms(f.windowEnd) / ms(f.sqliteLast), ms(f.windowOpen),
                        ms(f.windowDrag), f.reachedOldest ? "yes" : "NO", f.memoryMb);
    }
    std::printf("\n用户列表 clicked in the main window (wall ms): until the busy pointer, until the dialog shows\n");
    for (const Figures &f : all)
        std::printf("%8d %9.2f %9.1f\n", f.size, f.usersSign.wallMs, f.usersShown.wallMs);
    std::printf("\n");
    Limits limits;
    for (const Figures &f : all) {
        const QString at = QStringLiteral("%1 persons: ").arg(f.size);
        if (!f.reachedOldest)
            limits.failed(at + QStringLiteral("the oldest person in focus"));
        struct List
        {
            QString name;
            Timing end, opened;
            const SizedLimit &ratio, &cpuRatio, &openedCpu;
        };
        for (const List &list : {List{QStringLiteral("person list dialog"), f.dialogEnd, f.dialogOpen,
                                      kDialogRatioLimit, kDialogCpuRatioLimit, kDialogOpenedCpuLimit},
                                 List{QStringLiteral("main window"), f.windowEnd, f.windowOpen, kWindowRatioLimit,
                                      kWindowCpuRatioLimit, kWindowOpenedCpuLimit}}) {
            limits.atMost(at + list.name + QStringLiteral(", refreshed to the oldest / reads, wall"),
                          list.end.wallMs / f.sqliteLast.wallMs, list.ratio.at(f.size), QStringLiteral("x"));
            limits.atMost(at + list.name + QStringLiteral(", refreshed to the oldest / reads, CPU"),
                          list.end.cpuMs / f.sqliteLast.cpuMs, list.cpuRatio.at(f.size), QStringLiteral("x"));
            limits.atMost(at + list.name + QStringLiteral(", opened with the oldest in focus, wall"),
                          list.opened.wallMs, kOpenedLimitMs, QStringLiteral("ms"));
            limits.atMost(at + list.name + QStringLiteral(", opened with the oldest in focus / reads, CPU"),
                          list.opened.cpuMs / f.sqliteLast.cpuMs, list.openedCpu.at(f.size), QStringLiteral("x"));
            if (f.sqliteProcess.ok() && f.sqliteProcess.cpuMs > 0)
                limits.atMost(at + list.name
                                  + QStringLiteral(", opened with the oldest in focus / sqlite3 reading that screen, CPU"),
                              list.opened.cpuMs / f.sqliteProcess.cpuMs, kOpenedSqliteCpuLimit, QStringLiteral("x"));
            else
                limits.failed(at + QStringLiteral("sqlite3 reading the last screen (is it installed?)"));
        }
        // The register is read before the dialog shows: a sign within 100 ms.
        limits.within(at + QStringLiteral("用户列表 from the main window: the click until the busy pointer, wall"),
                      f.usersSign.wallMs, kSignLimitMs, QStringLiteral("ms"));
        limits.atMost(at + QStringLiteral("用户列表 from the main window: the click until the dialog shows, wall"),
                      f.usersShown.wallMs, kOpenedLimitMs, QStringLiteral("ms"));
        limits.atMost(at + QStringLiteral("memory above rest"), f.memoryMb, kMemoryLimitMb.at(f.size),
                      QStringLiteral("MB"));
    }
    return limits.exitCode();
}

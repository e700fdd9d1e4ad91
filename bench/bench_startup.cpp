// The start the operator makes: the program (build/run/quenmorax) started as
// a process in a run folder like the build's, up to its first painted main
// window (the program logs the moment; the benchmark reads it from the
// program's standard error), with the shipped empty database against one with
// 50,000 persons and 200,000 results (every column filled), the two started
// in turn. Beside it sqlite3 opening each database and counting its results,
// for what the data alone adds, and the floor of a start outside the
// program: this benchmark started again as a bare Qt window (a main window
// with a menu, a toolbar and a filled table, the same libraries, no
// database) up to its first paint.
//   bench_startup [rounds=7]
// Prints the median wall and CPU time of each start, their growth, large
// against empty (limit 1.6 for both, today 1.2 to 1.4), and the CPU time of
// each start against the bare window's: a doubling of the program's start
// misses these, whatever the growth. Exits 1 when a figure misses its limit
// or a start fails.
#include "benchdata.h"
#include "benchmeasure.h"
#include "localdatabase.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>

#include <cstdio>

namespace {

// The ceiling of the growth from the empty database to the large one (the
// calm limit is in the table of limits).
const double kGrowthLimit = 1.6;
// The ceiling of a start's CPU time against the bare window's.
const double kFloorLimit = 8;
const char kPainted[] = "main window painted";
const char kFloorPainted[] = "bare window painted";
const char kFloorArgument[] = "--bare-window";

// The floor: a bare Qt window, painted once, then left to be stopped.
class BareWindow : public QMainWindow
{
protected:
    void paintEvent(QPaintEvent *event) override
    {
        QMainWindow::paintEvent(event);
        if (!m_said) {
            m_said = true;
            // Its own CPU time, to the microsecond (what the system tells of
            // another process is counted in ticks of 10 ms).
            std::fprintf(stderr, "%s %.3f\n", kFloorPainted, processCpuMs());
            std::fflush(stderr);
        }
    }

private:
    bool m_said = false;
};

int bareWindow(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
    window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Open"));
    auto *table = new QTableWidget(20, 10, &window);
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            table->setItem(row, column, new QTableWidgetItem(QStringLiteral("%1,%2").arg(row).arg(column)));
    window.setCentralWidget(table);
    window.resize(1024, 700);
    window.show();
    return app.exec();
}

// A run folder like the build's: everything the program finds beside itself
// there (translations, help pages, report pictures), less the program and
// its database.
bool makeRunFolder(const QString &folder, const QString &runDir)
{
    QDirIterator it(runDir, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = QDir(runDir).relativeFilePath(from);
        if (relative == QLatin1String("quenmorax") || relative == localdb::fileName()
            || relative.startsWith(localdb::fileName()) || relative == QLatin1String("log.txt"))
            continue;
        const QString to = QDir(folder).filePath(relative);
        if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::copy(from, to))
            return false;
    }
    return true;
}

// One start of `program` in `folder`, to the first painted main window (it
// says `painted` on its standard error); the program is stopped there.
Timing startOnce(const QString &program, const QString &folder, const QStringList &arguments = QStringList(),
                 const char *painted = kPainted)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    Timing t;
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (process.waitForStarted(60000)) {
        QByteArray said;
        while (process.waitForReadyRead(60000)) {
            said += process.readAllStandardError();
            const int at = said.indexOf(painted);
            if (at >= 0 && said.indexOf('\n', at) > at) {
                t.wallMs = clock.nsecsElapsed() / 1e6;
                t.cpuMs = otherProcessCpuMs(process.processId());
                // A start that tells its own CPU time: that one.
                bool told = false;
                const double own = said.mid(at + qstrlen(painted), said.indexOf('\n', at) - at - qstrlen(painted))
                                       .trimmed()
                                       .toDouble(&told);
                if (told)
                    t.cpuMs = own;
                break;
            }
        }
    }
    process.kill();
    process.waitForFinished(30000);
    // A start cut off at its first paint leaves no journal behind: nothing
    // of it may weigh on the next start.
    if (QFile::exists(QDir(folder).filePath(localdb::fileName() + QStringLiteral("-journal"))))
        std::fprintf(stderr, "warning: the start in %s left a journal behind\n", qPrintable(folder));
    return t;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], kFloorArgument) == 0)
        return bareWindow(argc, argv);
    QCoreApplication app(argc, argv);
    const int rounds = qMax(1, app.arguments().value(1, QStringLiteral("7")).toInt());
    const QString runDir = QStringLiteral(QX_RUN_DIR);
    const QString program = QDir(runDir).filePath(QStringLiteral("quenmorax"));
    Limits limits;

    QTemporaryDir dir;
    const QString emptyDir = dir.filePath(QStringLiteral("empty")), bigDir = dir.filePath(QStringLiteral("big"));
    const QString emptyDb = QDir(emptyDir).filePath(localdb::fileName());
    const QString bigDb = QDir(bigDir).filePath(localdb::fileName());
    QString error;
    if (!QFileInfo(program).isExecutable() || !makeRunFolder(emptyDir, runDir) || !makeRunFolder(bigDir, runDir)
        || !localdb::writeFreshDatabase(emptyDb, &error) || !makeBigDatabase(bigDb, 50000, 200000, &error)) {
        std::printf("cannot make the run folders for %s: %s\n", qPrintable(program), qPrintable(error));
        return 1;
    }

    // A first start of each warms the system's caches.
    startOnce(program, emptyDir);
    startOnce(program, bigDir);
    const QString self = QCoreApplication::applicationFilePath();
    const QStringList floorArguments{QString::fromLatin1(kFloorArgument)};
    startOnce(self, emptyDir, floorArguments, kFloorPainted);
    QVector<Timing> empty, big, emptySqlite, bigSqlite, bare;
    for (int i = 0; i < rounds; ++i) {
        bare << startOnce(self, emptyDir, floorArguments, kFloorPainted);
        empty << startOnce(program, emptyDir);
        big << startOnce(program, bigDir);
        emptySqlite << timedProcess(QStringLiteral("sqlite3"), {emptyDb, QStringLiteral("select count(*) from Result;")});
        bigSqlite << timedProcess(QStringLiteral("sqlite3"), {bigDb, QStringLiteral("select count(*) from Result;")});
    }
    const Timing e = medianTiming(empty), b = medianTiming(big);
    const Timing se = medianTiming(emptySqlite), sb = medianTiming(bigSqlite), f = medianTiming(bare);
    std::printf("start-up to the first painted main window, the program started as a process, median of %d "
                "rounds\n  %s\n",
                rounds, qPrintable(program));
    if (!e.ok() || !b.ok() || !se.ok() || !sb.ok() || !f.ok()) {
        std::printf("a start did not reach its painted window, or sqlite3 failed (is it installed?)\n");
        limits.failed(QStringLiteral("start-up"));
        return limits.exitCode();
    }
    std::printf("%-36s %10s %10s\n", "", "wall ms", "CPU ms");
    std::printf("%-36s %10.1f %10.1f\n", "shipped empty database", e.wallMs, e.cpuMs);
    std::printf("%-36s %10.1f %10.1f\n", "50,000 persons / 200,000 results", b.wallMs, b.cpuMs);
    std::printf("%-36s %10.2f %10.2f\n", "growth, large / empty", b.wallMs / e.wallMs, b.cpuMs / e.cpuMs);
    std::printf("%-36s %10.1f %10.1f\n", "sqlite3 open and count, empty", se.wallMs, se.cpuMs);
    std::printf("%-36s %10.1f %10.1f\n", "sqlite3 open and count, large", sb.wallMs, sb.cpuMs);
    std::printf("%-36s %10.1f %10.1f\n", "a bare Qt window (the floor)", f.wallMs, f.cpuMs);
    limits.atMost(QStringLiteral("start-up growth, wall time"), b.wallMs / e.wallMs, kGrowthLimit, QStringLiteral("x"));
    limits.atMost(QStringLiteral("start-up growth, CPU time"), b.cpuMs / e.cpuMs, kGrowthLimit, QStringLiteral("x"));
    // The growth compares the program with itself: these hold it to a start
    // it does not make.
    limits.atMost(QStringLiteral("start-up, empty database / a bare Qt window, CPU time"), e.cpuMs / f.cpuMs,
                  kFloorLimit, QStringLiteral("x"));
    limits.atMost(QStringLiteral("start-up, large database / a bare Qt window, CPU time"), b.cpuMs / f.cpuMs,
                  kFloorLimit, QStringLiteral("x"));
    return limits.exitCode();
}

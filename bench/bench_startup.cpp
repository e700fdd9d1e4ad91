// Start-up to the shown main window along the program's own path (style,
// log, the database opened and its tables checked, the settings with the
// credential store, the program's and Qt's translations, the measurement
// flow and the main window), in a run folder like the program's: the shipped
// empty database against one with 50,000 persons and 200,000 results (every
// column filled), measured side by side; beside it sqlite3 opening each
// database and counting its results, for the growth of the data alone.
//   bench_startup [rounds=7]
// Prints the median of each and their ratio (the large one should stay
// within 1.5 times the empty one).
#include "benchdata.h"
#include "global.h"
#include "localdatabase.h"
#include "recordingnotifier.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// The program's start-up in `folder` (its run folder), to the shown window.
double startOnce(QApplication &app, const QString &folder)
{
    QDir::setCurrent(folder);
    global::resetToDefaults();
    QElapsedTimer timer;
    timer.start();
    double elapsed = -1;
    {
        std::unique_ptr<StartedProgram> program = startQuenmorax(app);
        QCoreApplication::processEvents();
        if (program)
            elapsed = timer.nsecsElapsed() / 1e6;
    }
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return elapsed;
}

double sqliteOnce(const QString &db)
{
    QProcess sqlite;
    QElapsedTimer timer;
    timer.start();
    sqlite.start(QStringLiteral("sqlite3"), {db, QStringLiteral("select count(*) from Result;")});
    if (!sqlite.waitForFinished(60000) || sqlite.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// A run folder: the database under the program's file name and the
// translations the build put beside the program.
bool makeRunFolder(const QString &folder, const QString &runDir)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const QString &qm : QDir(runDir).entryList({QStringLiteral("*.qm")}, QDir::Files))
        QFile::copy(QDir(runDir).filePath(qm), QDir(folder).filePath(qm));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RecordingNotifier notifier; // a start-up complaint waits for no click
    const int rounds = qMax(1, app.arguments().value(1, QStringLiteral("7")).toInt());
    QTextStream out(stdout);

    QTemporaryDir dir;
    const QString emptyDir = dir.filePath(QStringLiteral("empty")), bigDir = dir.filePath(QStringLiteral("big"));
    QString error;
    if (!makeRunFolder(emptyDir, QStringLiteral(QX_RUN_DIR)) || !makeRunFolder(bigDir, QStringLiteral(QX_RUN_DIR))
        || !localdb::writeFreshDatabase(QDir(emptyDir).filePath(localdb::fileName()), &error)
        || !makeBigDatabase(QDir(bigDir).filePath(localdb::fileName()), 50000, 200000, &error)) {
        out << "cannot make the run folders: " << error << "\n";
        return 1;
    }

    startOnce(app, emptyDir); // warm-up
    startOnce(app, bigDir);
    QVector<double> emptyTimes, bigTimes, emptySqlite, bigSqlite;
    for (int i = 0; i < rounds; ++i) {
        emptyTimes << startOnce(app, emptyDir);
        bigTimes << startOnce(app, bigDir);
        emptySqlite << sqliteOnce(QDir(emptyDir).filePath(localdb::fileName()));
        bigSqlite << sqliteOnce(QDir(bigDir).filePath(localdb::fileName()));
    }
    if (emptyTimes.contains(-1) || bigTimes.contains(-1) || emptySqlite.contains(-1) || bigSqlite.contains(-1)) {
        out << "a start failed (is sqlite3 installed?)\n";
        return 1;
    }
    const double e = median(emptyTimes), b = median(bigTimes), se = median(emptySqlite), sb = median(bigSqlite);
    out << QStringLiteral("start-up (the program's own path), median of %1 rounds\n").arg(rounds);
    out << QStringLiteral("shipped empty database:                 %1 ms\n").arg(e, 8, 'f', 1);
    out << QStringLiteral("50,000 persons / 200,000 results:       %1 ms  growth %2 (limit 1.5)\n")
               .arg(b, 8, 'f', 1)
               .arg(b / e, 0, 'f', 2);
    out << QStringLiteral("sqlite3 open and count, empty / large:  %1 / %2 ms  growth %3\n")
               .arg(se, 0, 'f', 1)
               .arg(sb, 0, 'f', 1)
               .arg(sb / se, 0, 'f', 2);
    out << QStringLiteral("start-up complaints shown: %1\n").arg(notifier.messages.size());
    return 0;
}

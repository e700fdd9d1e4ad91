// Start-up to the shown main window: the shipped empty database against one
// with 50,000 persons and 200,000 results, measured side by side.
//   bench_startup [rounds=7]
// Prints the median of each and their ratio (the large one should stay
// within 1.5 times the empty one).
#include "benchdata.h"
#include "global.h"
#include "localdatabase.h"
#include "mainwindow.h"
#include "settingstables.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// What main() does from opening the database to the shown window.
double startOnce(const QString &dbPath)
{
    QElapsedTimer timer;
    timer.start();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(dbPath);
        db.open();
    }
    settingstables::readStartupSettings();
    double elapsed = 0;
    {
        MainWindow window;
        window.show();
        QCoreApplication::processEvents();
        elapsed = timer.nsecsElapsed() / 1e6;
    }
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return elapsed;
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int rounds = qMax(1, app.arguments().value(1, QStringLiteral("7")).toInt());
    QTextStream out(stdout);

    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.db"));
    const QString big = dir.filePath(QStringLiteral("big.db"));
    QString error;
    if (!localdb::writeFreshDatabase(empty, &error) || !makeBigDatabase(big, 50000, 200000, &error)) {
        out << "cannot make the databases: " << error << "\n";
        return 1;
    }

    startOnce(empty); // warm-up
    startOnce(big);
    QVector<double> emptyTimes, bigTimes;
    for (int i = 0; i < rounds; ++i) {
        global::resetToDefaults();
        emptyTimes << startOnce(empty);
        global::resetToDefaults();
        bigTimes << startOnce(big);
    }
    const double e = median(emptyTimes), b = median(bigTimes);
    out << QStringLiteral("start-up, shipped empty database: %1 ms (median of %2)\n").arg(e, 0, 'f', 1).arg(rounds);
    out << QStringLiteral("start-up, 50,000 persons / 200,000 results: %1 ms\n").arg(b, 0, 'f', 1);
    out << QStringLiteral("ratio: %1 (limit 1.5)\n").arg(b / e, 0, 'f', 2);
    return 0;
}

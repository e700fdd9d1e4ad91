// Importing 10,000 persons from a person file, against sqlite3's own
// ".import" of the same file into an empty table, side by side.
//   bench_personimport [rounds=5]
// Prints the median of each and their ratio (the import should stay within
// 5 times sqlite3's).
#include "localdatabase.h"
#include "personcsv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

double ourImport(const QString &dbPath, const QByteArray &file)
{
    QString error;
    localdb::writeFreshDatabase(dbPath, &error);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(dbPath);
        db.open();
    }
    QElapsedTimer timer;
    timer.start();
    const personcsv::ImportResult r = personcsv::importPersons(file);
    const double ms = timer.nsecsElapsed() / 1e6;
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return r.ok && r.taken == 10000 ? ms : -1;
}

double sqliteImport(const QString &dbPath, const QString &csvPath)
{
    QFile::remove(dbPath);
    QProcess sqlite;
    QElapsedTimer timer;
    timer.start();
    sqlite.start(QStringLiteral("sqlite3"), {dbPath, QStringLiteral(".import --csv %1 persons").arg(csvPath)});
    if (!sqlite.waitForFinished(60000) || sqlite.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int rounds = qMax(1, app.arguments().value(1, QStringLiteral("5")).toInt());
    QTextStream out(stdout);
    QTemporaryDir dir;

    QByteArray file = personcsv::header().toUtf8() + "\r\n";
    for (int i = 0; i < 10000; ++i)
        file += QStringLiteral("site,No.%1,Person %1,%2,%3,%4,1380000%1,note %1,\r\n")
                    .arg(i)
                    .arg(i % 2 ? QStringLiteral("女") : QStringLiteral("男"))
                    .arg(1940 + i % 70)
                    .arg(150.0 + i % 40, 0, 'f', 1)
                    .toUtf8();
    const QString csvPath = dir.filePath(QStringLiteral("persons.csv"));
    {
        QFile f(csvPath);
        f.open(QIODevice::WriteOnly);
        f.write(file);
    }

    QVector<double> ours, theirs;
    for (int i = 0; i < rounds; ++i) {
        ours << ourImport(dir.filePath(QStringLiteral("ours.db")), file);
        theirs << sqliteImport(dir.filePath(QStringLiteral("theirs.db")), csvPath);
    }
    if (ours.contains(-1) || theirs.contains(-1)) {
        out << "an import failed (is sqlite3 installed?)\n";
        return 1;
    }
    const double a = median(ours), b = median(theirs);
    out << QStringLiteral("person file import, 10,000 persons: %1 ms (median of %2)\n").arg(a, 0, 'f', 1).arg(rounds);
    out << QStringLiteral("sqlite3 .import of the same file: %1 ms\n").arg(b, 0, 'f', 1);
    out << QStringLiteral("ratio: %1 (limit 5)\n").arg(a / b, 0, 'f', 2);
    return 0;
}

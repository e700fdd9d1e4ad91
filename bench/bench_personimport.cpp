// Importing persons from a person file the way the operator does, at 1,000,
// 10,000, 100,000 and 200,000 persons:
// the person list dialog's import button, the file chosen, the progress
// dialog shown, the persons stored into table Person, the list refreshed
// and the closing message. Beside it, sqlite3's own ".import" of the same
// file into table Person of the same fresh database (through a view that
// drops the "No." of each number, as the program does).
//   bench_personimport [rounds=3] [sizes=1000,10000,100000,200000]
// Prints the median wall and CPU time of each, its growth from the smallest
// size beside sqlite3's, and their ratio. Limits: each size's own (below),
// wall and CPU; exits 1 when a figure misses its limit (or an import fails).
#include "benchdata.h"
#include "benchmeasure.h"
#include "localdatabase.h"
#include "messagelog.h"
#include "personcsv.h"
#include "recordingnotifier.h"
#include "scriptedfiledialogs.h"
#include "userdlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

int persons = 10000; // of the size being measured
// Each size's own limit, under twice the figure of a calm run of the
// shared 8-core development machine (0.55 / 0.61 at 1,000 persons, 0.93 /
// 0.95 at 10,000, 1.66 / 1.71 at 100,000, 1.73 / 1.78 at 200,000), so that
// a doubling misses it, and above its calm runs, which at 1,000 and 10,000
// went past the earlier 0.7 / 0.8 and 1.5 / 1.65: there sqlite3's own time
// is mostly its start, which a loaded machine slows (0.35 to 0.39 at load
// 15 to 30, 0.51 to 1.55 at 10,000).
const SizedLimit kWallRatioLimit{{1000, 1.0}, {10000, 1.8}, {100000, 2.5}, {200000, 3.2}};
const SizedLimit kCpuRatioLimit{{1000, 1.1}, {10000, 1.85}, {100000, 3.0}, {200000, 3.4}};

int personCount(const QSqlDatabase &db)
{
    QSqlQuery q(QStringLiteral("select count(*) from Person"), db);
    return q.next() ? q.value(0).toInt() : -1;
}

// The dialog's import into a copy of `fresh`, timed; failed when it did not
// store every person or did not end with its closing message.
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
            userdlg dialog;
            dialog.show();
            QCoreApplication::processEvents();
            TimedWork work;
            work.start();
            dialog.importButton->click();
            t = work.stop();
        }
        const bool done = notifier.messages.size() == 1
                          && notifier.messages.first().text.contains(QStringLiteral("导入 %1 人").arg(persons));
        if (!done || personCount(db) != persons)
            t = Timing();
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return t;
}

Timing sqliteFileImport(const QString &fresh, const QString &dbPath, const QString &csvPath)
{
    const QStringList commands{
        QStringLiteral("CREATE TEMP VIEW PersonFile(UUID,UID,Name,Sex,BirthYear,Height,Phone,Note,Rest) AS "
                       "SELECT UUID,UID,Name,Sex,BirthYear,Height,Phone,Note,NULL FROM Person;"),
        QStringLiteral("CREATE TEMP TRIGGER PersonFileInsert INSTEAD OF INSERT ON PersonFile BEGIN "
                       "INSERT INTO Person(UUID,UID,Name,Sex,BirthYear,Height,Phone,Note) VALUES"
                       "(NEW.UUID,substr(NEW.UID,4),NEW.Name,NEW.Sex,NEW.BirthYear,NEW.Height,NEW.Phone,NEW.Note); "
                       "END;"),
        QStringLiteral(".import --csv --skip 1 %1 PersonFile").arg(csvPath)};
    return sqliteImport(fresh, dbPath, commands, QStringLiteral("Person"), persons);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = qMax(1, app.arguments().value(1, QStringLiteral("3")).toInt());
    QTextStream out(stdout);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());

    // The log as the program keeps it; what would go on to the terminal is
    // dropped, as in a program started from the desktop.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    messagelog::truncateLog();
    messagelog::install();

    const QVector<int> sizes = benchSizes(argc, argv, 2);
    Limits limits;
    const QString fresh = dir.filePath(QStringLiteral("fresh.db"));
    QString error;
    if (!localdb::writeFreshDatabase(fresh, &error)) {
        out << "cannot make the database: " << error << "\n";
        return 1;
    }
    QVector<SideBySide> all;
    for (const int size : sizes) {
        persons = size;
        QByteArray file = personcsv::header().toUtf8() + "\r\n";
        for (int i = 0; i < persons; ++i)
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
        if (!measureImportSideBySide(out, dir, size, rounds, fresh, csvPath, dialogImport, sqliteFileImport, all)) {
            out.flush();
            limits.failed(QStringLiteral("person import of %1 persons").arg(size));
            return limits.exitCode();
        }
    }
    printImportSideBySide(out, QStringLiteral("person import through the person list dialog"),
                          QStringLiteral("persons"), rounds, all);
    out.flush();
    for (const SideBySide &row : all) {
        const QString at = QStringLiteral("%1 persons, import / sqlite3 .import, ").arg(row.size);
        limits.atMost(at + QStringLiteral("wall"), row.ours.wallMs / row.theirs.wallMs,
                      kWallRatioLimit.at(row.size), QStringLiteral("x"));
        limits.atMost(at + QStringLiteral("CPU"), row.ours.cpuMs / row.theirs.cpuMs, kCpuRatioLimit.at(row.size),
                      QStringLiteral("x"));
    }
    return limits.exitCode();
}

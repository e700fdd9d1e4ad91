// Importing persons from a person file the way the operator does, at 1,000,
// 10,000, 100,000 and 200,000 persons:
// the person list dialog's import button, the file chosen, the progress
// dialog shown, the persons stored into table Person, the list refreshed
// and the closing message. Beside it, sqlite3's own ".import" of the same
// file into table Person of the same fresh database (through a view that
// drops the "No." of each number, as the program does).
//   bench_personimport [rounds=3] [sizes=1000,10000,100000,200000]
// Prints the median wall and CPU time of each, its growth from the smallest
// size beside sqlite3's, and their ratio. Beside them the least an import
// does, in this process through the program's database driver: the file
// read, each line split at its commas and bound into one prepared insert, in
// one transaction (sqlite3's own start, most of its time at 1,000 persons,
// is not in it). Limits: the dialog's import beside that floor, wall and
// CPU, each size its own; exits 1 when a figure misses its limit (or an
// import fails).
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
// The ceiling of the import beside the floor in this process at a size the
// table of limits does not hold.
const double kFloorRatioCeiling = 6;
// The ceiling of the import beside sqlite3's .import of the same file, CPU
// time (the calm limits are in the table of limits).
const double kSqliteRatioCeiling = 12;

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

// The least an import of the file does, in this process: the lines read and
// split at their commas, each bound into one prepared insert, in one
// transaction; failed when it did not store every person.
Timing floorImport(const QString &fresh, const QString &dbPath, const QString &csvPath)
{
    QFile::remove(dbPath);
    if (!QFile::copy(fresh, dbPath))
        return Timing();
    const QString connection = QStringLiteral("floor");
    Timing t;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(dbPath);
        QFile file(csvPath);
        if (db.open() && file.open(QIODevice::ReadOnly)) {
            TimedWork work;
            work.start();
            db.transaction();
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO Person(UUID,UID,Name,Sex,BirthYear,Height,Phone,Note) "
                                          "VALUES(?,?,?,?,?,?,?,?)"));
            const QList<QByteArray> lines = file.readAll().split('\n');
            bool ok = true;
            for (int i = 1; i < lines.size() && ok; ++i) {
                const QStringList fields = QString::fromUtf8(lines.at(i).trimmed()).split(QLatin1Char(','));
                if (fields.size() < 8)
                    continue;
                for (int f = 0; f < 8; ++f)
                    insert.bindValue(f, f == 1 ? fields.at(f).mid(3) : fields.at(f));
                ok = insert.exec();
            }
            ok = ok && db.commit();
            t = work.stop();
            if (!ok || personCount(db) != persons)
                t = Timing();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return t;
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
    QVector<SideBySide> all, besideFloor;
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
        // An import of a few thousand persons takes some milliseconds: more
        // rounds there, so that one slow moment does not make the median.
        const int sizeRounds = size < 100000 ? rounds * 5 : rounds;
        if (!measureImportSideBySide(out, dir, size, sizeRounds, fresh, csvPath, dialogImport, sqliteFileImport,
                                     all)) {
            out.flush();
            limits.failed(QStringLiteral("person import of %1 persons").arg(size));
            return limits.exitCode();
        }
        QVector<Timing> floors;
        for (int round = 0; round < sizeRounds; ++round)
            floors << floorImport(fresh, dir.filePath(QStringLiteral("floor.db")), csvPath);
        const Timing floor = medianTiming(floors);
        if (!floor.ok()) {
            limits.failed(QStringLiteral("the floor's import of %1 persons").arg(size));
            return limits.exitCode();
        }
        besideFloor << SideBySide{size, all.last().ours, floor};
    }
    printImportSideBySide(out, QStringLiteral("person import through the person list dialog"),
                          QStringLiteral("persons"), rounds, all);
    out << QStringLiteral("\nbeside the floor: the file read and inserted in this process, one prepared insert\n");
    printSideBySide(out, QStringLiteral("persons"), QStringLiteral("dialog ms"), besideFloor, QStringLiteral("floor ms"));
    out.flush();
    for (const SideBySide &row : besideFloor) {
        const QString at = QStringLiteral("%1 persons, import / the floor in this process, ").arg(row.size);
        limits.atMost(at + QStringLiteral("wall"), row.ours.wallMs / row.theirs.wallMs, kFloorRatioCeiling,
                      QStringLiteral("x"));
        limits.atMost(at + QStringLiteral("CPU"), row.ours.cpuMs / row.theirs.cpuMs, kFloorRatioCeiling,
                      QStringLiteral("x"));
    }
    // The floor above runs in this process: what makes this process slower
    // makes it slower too. sqlite3's .import runs in a process of its own.
    for (const SideBySide &row : all)
        limits.atMost(QStringLiteral("%1 persons, import / sqlite3 .import, CPU").arg(row.size),
                      row.ours.cpuMs / row.theirs.cpuMs, kSqliteRatioCeiling, QStringLiteral("x"));
    return limits.exitCode();
}

// Importing results from a result file (every column filled) the way the
// operator does, at 1,000, 10,000, 100,000 and 200,000 results:
// the data list dialog's import button, the file chosen, the progress
// dialog shown, every result and its person stored, the list reloaded and
// the closing message. Beside it, sqlite3's own ".import" of the same file
// into table Result of the same fresh database (through a view with the
// file's columns that writes each line into Result).
//   bench_resultimport [rounds=3] [sizes=1000,10000,100000,200000]
// Prints the median of each, its growth from the smallest size beside
// sqlite3's, and their ratio (the import should stay within 5 times
// sqlite3's).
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
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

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
            QElapsedTimer timer;
            timer.start();
            dialog.importButton->click();
            ms = timer.nsecsElapsed() / 1e6;
        }
        const bool done = notifier.messages.size() == 1
                          && notifier.messages.first().text.contains(QStringLiteral("导入 %1 条").arg(results));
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

    // The log as the program keeps it; nothing on the terminal.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    messagelog::truncateLog();
    messagelog::install();

    const QVector<int> sizes = benchSizes(argc, argv, 2);
    QString error;
    const QString fresh = dir.filePath(QStringLiteral("fresh.db"));
    if (!localdb::writeFreshDatabase(fresh, &error)) {
        out << "cannot make the database: " << error << "\n";
        return 1;
    }
    QVector<SideBySide> all;
    for (const int size : sizes) {
        results = size;
        const QString source = dir.filePath(QStringLiteral("source.db"));
        const QString csvPath = dir.filePath(QStringLiteral("results.csv"));
        QFile::remove(source);
        if (!makeBigDatabase(source, std::max(1, size / 5), results, &error) || !writeResultFile(source, csvPath)) {
            out << "cannot make the result file: " << error << "\n";
            return 1;
        }
        if (!measureImportSideBySide(out, dir, size, rounds, fresh, csvPath, dialogImport, sqliteFileImport, all))
            return 1;
    }
    printImportSideBySide(out, QStringLiteral("result import through the data list dialog"), QStringLiteral("results"), rounds, all);
    return 0;
}

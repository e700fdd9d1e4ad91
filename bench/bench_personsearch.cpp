// A person search that matches all of 50,000 persons, run the way the
// operator runs it: the search text typed into the main window and into the
// person list dialog and the search button clicked (the person model
// filtered, every row fetched, the list shown, the search logged to log.txt),
// against sqlite3 running the same query with its rows written to a file,
// side by side.
//   bench_personsearch [rounds=5]
// Prints the median of each and their ratio (a search should stay within
// 2 times sqlite3's).
#include "benchdata.h"
#include "global.h"
#include "mainwindow.h"
#include "messagelog.h"
#include "personsearch.h"
#include "recordingnotifier.h"
#include "settingstables.h"
#include "userdlg.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlTableModel>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// Types `text` into `edit`, clicks `button` and lets the shown window catch
// up (layout and painting of the list), in milliseconds.
double timedSearch(QLineEdit *edit, QPushButton *button, const QString &text)
{
    edit->setText(text);
    QElapsedTimer timer;
    timer.start();
    button->click();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RecordingNotifier notifier; // no message box waits for a click
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const int persons = 50000;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const QString dbPath = dir.filePath(QStringLiteral("big.db"));
    QString error;
    if (!makeBigDatabase(dbPath, persons, 0, &error)) {
        std::fprintf(stderr, "cannot make the database: %s\n", qPrintable(error));
        return 1;
    }
    // "Person " is in every name: the search matches all of them.
    const QString text = QStringLiteral("Person ");

    // The log as the program keeps it; what would go on to the terminal is
    // dropped, as in a program started from the desktop.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    messagelog::truncateLog();
    messagelog::install();
    QVector<double> window, dialog, theirs;
    int windowRows = 0, dialogRows = 0;
    storage::SqlFilter filter;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(dbPath);
        db.open();
        filter = personsearch::localFilter(text);
        const storage::SqlFilter dialogSearch = personsearch::dialogFilter(text);
        if (filter.text != dialogSearch.text || filter.values != dialogSearch.values) {
            std::fprintf(stderr, "the window and the dialog search differently for \"%s\"\n", qPrintable(text));
            return 1;
        }
        settingstables::readStartupSettings();
        {
            MainWindow w;
            w.show();
            QCoreApplication::processEvents();
            for (int round = 0; round < rounds; ++round) {
                w.refreshPerson(); // back to the list the window starts with
                QCoreApplication::processEvents();
                window << timedSearch(w.searchEdit, w.searchButton, text);
                windowRows = w.personModel->rowCount();
            }
        }
        {
            userdlg d;
            d.show();
            QCoreApplication::processEvents();
            for (int round = 0; round < rounds; ++round) {
                d.refreshPersonU();
                QCoreApplication::processEvents();
                dialog << timedSearch(d.searchEdit, d.searchButton, text);
                dialogRows = d.personModel->rowCount();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    qInstallMessageHandler(nullptr);

    // The same condition for the sqlite3 shell, its bound value written in
    // (the bench's own text, no quote in it).
    QString where = filter.text;
    where.replace(QLatin1Char('?'), QLatin1Char('\'') + filter.values.value(0).toString() + QLatin1Char('\''));
    const QString sql = QStringLiteral("select * from Person where %1;").arg(where);
    for (int round = 0; round < rounds; ++round) {
        QProcess sqlite;
        sqlite.setStandardOutputFile(dir.filePath(QStringLiteral("rows.txt")));
        QElapsedTimer timer;
        timer.start();
        sqlite.start(QStringLiteral("sqlite3"), {dbPath, sql});
        if (!sqlite.waitForFinished(60000) || sqlite.exitCode() != 0) {
            std::fprintf(stderr, "sqlite3 failed (is it installed?)\n");
            return 1;
        }
        theirs << timer.nsecsElapsed() / 1e6;
    }
    const double w = median(window), d = median(dialog), s = median(theirs);
    std::printf("search matching all of %d persons (window %d rows, dialog %d rows), median of %d rounds\n",
                persons, windowRows, dialogRows, rounds);
    std::printf("main window search:              %8.1f ms  ratio %.2f\n", w, w / s);
    std::printf("person list dialog search:       %8.1f ms  ratio %.2f\n", d, d / s);
    std::printf("sqlite3 (same query, rows to file): %5.1f ms\n", s);
    std::printf("ratio (the slower search): %.2f (limit 2)\n", std::max(w, d) / s);
    return 0;
}

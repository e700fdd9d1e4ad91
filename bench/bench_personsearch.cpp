// A person search that matches every person, at 1,000, 10,000, 100,000 and
// 200,000 persons, run the way the operator runs it: the search text typed
// into the main window and into the person list dialog and the search
// button clicked (the person model filtered, the persons found counted, the
// list shown, the search logged to log.txt), against sqlite3 running the
// same query with its rows written to a file, side by side.
//   bench_personsearch [rounds=5] [sizes=1000,10000,100000,200000]
// Prints the median of each, its growth from the smallest size beside
// sqlite3's, and their ratio (a search should stay within 2 times
// sqlite3's and grow no faster than the persons).
#include "benchdata.h"
#include "global.h"
#include "mainwindow.h"
#include "messagelog.h"
#include "personmodel.h"
#include "personsearch.h"
#include "recordingnotifier.h"
#include "settingstables.h"
#include "userdlg.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
    const QVector<int> sizes = benchSizes(argc, argv, 2);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    // "Person " is in every name: the search matches all of them.
    const QString text = QStringLiteral("Person ");

    // The log as the program keeps it; what would go on to the terminal is
    // dropped, as in a program started from the desktop.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    messagelog::truncateLog();
    messagelog::install();

    struct Figures
    {
        int persons = 0, found = 0;
        double window = 0, dialog = 0, sqlite = 0;
    };
    QVector<Figures> all;
    for (const int persons : sizes) {
        const QString dbPath = dir.filePath(QStringLiteral("persons%1.db").arg(persons));
        QString error;
        if (!makeBigDatabase(dbPath, persons, 0, &error)) {
            std::fprintf(stderr, "cannot make the database: %s\n", qPrintable(error));
            return 1;
        }
        QVector<double> window, dialog, theirs;
        storage::SqlFilter filter;
        Figures f;
        f.persons = persons;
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
                    f.found = selectPersons(d.personModel, filter);
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));

        // The same condition for the sqlite3 shell, each bound value written in
        // its place (the bench's own text, no quote in it).
        QString where;
        int value = 0;
        for (const QChar c : filter.text)
            where += c == QLatin1Char('?')
                         ? QLatin1Char('\'') + filter.values.value(value++).toString() + QLatin1Char('\'')
                         : QString(c);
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
        f.window = median(window);
        f.dialog = median(dialog);
        f.sqlite = median(theirs);
        all << f;
        QFile::remove(dbPath);
    }
    qInstallMessageHandler(nullptr);

    const Figures &base = all.first();
    std::printf("search matching every person, median of %d rounds; growth = figure / figure at %d persons\n",
                rounds, base.persons);
    std::printf("%8s %8s %10s %7s %10s %7s %11s %7s %7s\n", "persons", "found", "window ms", "growth", "dialog ms",
                "growth", "sqlite3 ms", "growth", "ratio");
    for (const Figures &f : all) {
        const double slower = std::max(f.window, f.dialog);
        std::printf("%8d %8d %10.1f %7.2f %10.1f %7.2f %11.1f %7.2f %7.2f\n", f.persons, f.found, f.window,
                    f.window / base.window, f.dialog, f.dialog / base.dialog, f.sqlite, f.sqlite / base.sqlite,
                    slower / f.sqlite);
    }
    std::printf("ratio: the slower search / sqlite3 (limit 2)\n");
    return 0;
}

// A person search that matches every person, at 1,000, 10,000, 100,000 and
// 200,000 persons, run the way the operator runs it: the search text typed
// into the main window and into the person list dialog, the search button
// clicked (the person model filtered, the persons found counted, the list
// shown, the search logged to log.txt), and then the list scrolled to the
// last person found (Ctrl+End in the list until the last match is the
// current row: the list fetches its rows as they are shown, so this is
// where an operator pays for every match). Beside it the same query run in
// this process through the program's database driver, every row read (what
// showing every match costs at least, without a sqlite3 process's start in
// the figure), and, since what makes this process slower makes those reads
// slower too, sqlite3 writing every match in a process of its own (CPU time).
//   bench_personsearch [rounds=5] [sizes=1000,10000,100000,200000]
// Prints the median wall and CPU time of each, its growth from the smallest
// size beside the query's, and their ratio. Limits: search and scroll within
// each size's own limit beside the query (below), wall and CPU, in both
// places. Exits 1 when a figure misses it.
#include "benchdata.h"
#include "benchmeasure.h"
#include "mainwindow.h"
#include "messagelog.h"
#include "personsearch.h"
#include "recordingnotifier.h"
#include "settingstables.h"
#include "userdlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Each size's ceiling (the calm limit is in the table of limits): what a
// size the table does not hold is held to. At 1,000 persons the query
// itself takes a millisecond or two.
const SizedLimit kRatioLimit{{1000, 6.0}, {10000, 0.95}, {100000, 0.36}, {200000, 0.27}};
// The same, CPU time beside sqlite3 writing every match in a process of its
// own.
const double kSqliteRatioLimit = 2.5; // today 0.3 to 1.5

struct SearchRun
{
    Timing search;   // the click, to the list shown
    Timing total;    // the click, to the last match the current row
    int presses = 0; // Ctrl+End presses it took
    bool reachedLast = false;
};

// Types `text` into `edit`, clicks `button`, lets the shown window catch up
// (layout and painting of the list), then goes to the last match in `view`.
SearchRun searchToLast(QLineEdit *edit, QPushButton *button, QTableView *view, const QString &text, int found)
{
    SearchRun run;
    const QAbstractItemModel *model = view->model();
    edit->setText(text);
    TimedWork work;
    work.start();
    button->click();
    QCoreApplication::processEvents();
    run.search = work.stop();
    int column = 0;
    while (column < model->columnCount() && view->isColumnHidden(column))
        ++column;
    view->setCurrentIndex(model->index(0, column));
    QCoreApplication::processEvents();
    // Each press goes to the end of the rows shown so far; reaching it
    // fetches the next rows, until there are none.
    while (run.presses <= found + 1) {
        pressKey(view, Qt::Key_End, Qt::ControlModifier);
        ++run.presses;
        if (!model->canFetchMore(QModelIndex()) && view->currentIndex().row() == model->rowCount() - 1)
            break;
    }
    run.total = work.stop();
    run.reachedLast = model->rowCount() == found && view->currentIndex().row() == found - 1;
    return run;
}

struct Figures
{
    int persons = 0, found = 0, presses = 0;
    bool reachedLast = true;
    Timing windowSearch, window, dialogSearch, dialog, reads;
    Timing sqlite; // sqlite3, a process of its own, writing every match
};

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
    Limits limits;

    // The log as the program keeps it; what would go on to the terminal is
    // dropped, as in a program started from the desktop.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    messagelog::truncateLog();
    messagelog::install();

    QVector<Figures> all;
    for (const int persons : sizes) {
        const QString dbPath = dir.filePath(QStringLiteral("persons%1.db").arg(persons));
        QString error;
        if (!makeBigDatabase(dbPath, persons, 0, &error)) {
            std::fprintf(stderr, "cannot make the database: %s\n", qPrintable(error));
            return 1;
        }
        QVector<Timing> windowSearch, window, dialogSearch, dialog, theirs;
        storage::SqlFilter filter;
        Figures f;
        f.persons = persons;
        f.found = persons;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
            db.setDatabaseName(dbPath);
            db.open();
            filter = personsearch::localFilter(text);
            const storage::SqlFilter dialogSearchFilter = personsearch::dialogFilter(text);
            if (filter.text != dialogSearchFilter.text || filter.values != dialogSearchFilter.values) {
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
                    const SearchRun run =
                        searchToLast(w.searchEdit, w.searchButton, w.personView, text, persons);
                    windowSearch << run.search;
                    window << run.total;
                    f.presses = run.presses;
                    f.reachedLast = f.reachedLast && run.reachedLast;
                }
            }
            {
                userdlg d;
                d.show();
                QCoreApplication::processEvents();
                for (int round = 0; round < rounds; ++round) {
                    d.refreshPersonU();
                    QCoreApplication::processEvents();
                    const SearchRun run =
                        searchToLast(d.searchEdit, d.searchButton, d.tableView, text, persons);
                    dialogSearch << run.search;
                    dialog << run.total;
                    f.reachedLast = f.reachedLast && run.reachedLast;
                }
            }
            // The same query, every row read here.
            for (int round = 0; round < rounds; ++round)
                theirs << timedReads({{QStringLiteral("select * from Person where %1").arg(filter.text),
                                       filter.values}});
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
        // The reads above run in this process: what makes it slower makes
        // them slower too. A floor outside it: sqlite3 writing every match.
        QVector<Timing> sqlite;
        for (int round = 0; round < rounds; ++round)
            sqlite << timedProcess(QStringLiteral("sqlite3"),
                                   {dbPath, sqliteShellText(QStringLiteral("select * from Person where %1;").arg(filter.text),
                                                            filter.values)});
        f.sqlite = medianTiming(sqlite);
        f.windowSearch = medianTiming(windowSearch);
        f.window = medianTiming(window);
        f.dialogSearch = medianTiming(dialogSearch);
        f.dialog = medianTiming(dialog);
        f.reads = medianTiming(theirs);
        if (!f.reads.ok() || !f.sqlite.ok()) {
            limits.failed(QStringLiteral("the query beside the search (is sqlite3 installed?)"));
            return limits.exitCode();
        }
        all << f;
        QFile::remove(dbPath);
    }
    qInstallMessageHandler(nullptr);

    const Figures &base = all.first();
    std::printf("search matching every person and the scroll to the last match, median of %d rounds;\n"
                "growth = figure / figure at %d persons; search = the click to the list shown, "
                "to last = and on to the last match\n",
                rounds, base.persons);
    for (const bool cpu : {false, true}) {
        auto ms = [cpu](const Timing &t) { return cpu ? t.cpuMs : t.wallMs; };
        std::printf("\n%s time\n", cpu ? "CPU" : "wall");
        std::printf("%8s %8s %8s %9s %10s %7s %9s %10s %7s %11s %7s %7s\n", "persons", "presses", "last?",
                    "window", "to last ms", "growth", "dialog", "to last ms", "growth", "reads ms", "growth",
                    "ratio");
        for (const Figures &f : all) {
            const double slower = std::max(ms(f.window), ms(f.dialog));
            std::printf("%8d %8d %8s %9.1f %10.1f %7.2f %9.1f %10.1f %7.2f %11.1f %7.2f %7.2f\n", f.persons,
                        f.presses, f.reachedLast ? "yes" : "NO", ms(f.windowSearch), ms(f.window),
                        ms(f.window) / ms(base.window), ms(f.dialogSearch), ms(f.dialog),
                        ms(f.dialog) / ms(base.dialog), ms(f.reads), ms(f.reads) / ms(base.reads),
                        slower / ms(f.reads));
        }
    }
    std::printf("\nratio: the slower of window and dialog, search and scroll to the last match, / the reads\n");
    for (const Figures &f : all) {
        if (!f.reachedLast)
            limits.failed(QStringLiteral("the last match at %1 persons").arg(f.persons));
        limits.atMost(QStringLiteral("%1 persons, wall time ratio").arg(f.persons),
                      std::max(f.window.wallMs, f.dialog.wallMs) / f.reads.wallMs, kRatioLimit.at(f.persons),
                      QStringLiteral("x"));
        limits.atMost(QStringLiteral("%1 persons, CPU time ratio").arg(f.persons),
                      std::max(f.window.cpuMs, f.dialog.cpuMs) / f.reads.cpuMs, kRatioLimit.at(f.persons),
                      QStringLiteral("x"));
        std::printf("%d persons: sqlite3 writing every match, %.1f ms CPU\n", f.persons, f.sqlite.cpuMs);
        limits.atMost(QStringLiteral("%1 persons, CPU time / sqlite3 writing every match").arg(f.persons),
                      std::max(f.window.cpuMs, f.dialog.cpuMs) / f.sqlite.cpuMs, kSqliteRatioLimit,
                      QStringLiteral("x"));
    }
    return limits.exitCode();
}

// The data list with many results, run the way the operator runs it, at
// 1,000, 10,000, 100,000 and 200,000 results (every column filled, four
// results a person):
// - the whole list ("数据列表"): opened and shown, Ctrl+End pressed (the last
//   row reached), back to the top and the scroll bar dragged to its end,
//   swept through ten positions, sorted by a click on the weight caption,
//   and every row selected with "全选"; beside sqlite3 reading the list's
//   last screen, and the keys read in the sorted order in this process
//   through the program's database driver (sqlite3's own start would be
//   most of a small sort);
// - one person's list ("查人员数据"): opened and its last row reached;
//   beside sqlite3 reading that person's rows;
// - the export of every result with the export button, once with nothing
//   selected, beside sqlite3 -csv writing the same columns, and once after
//   "全选", in the order of the sorted list, beside sqlite3 -csv writing them
//   in that order;
// - the whole list opened from the main window's "数据列表": the time from the
//   click until the operator sees a sign (the busy pointer), and until the
//   list is ready to show;
// - 1,000 rows ticked and "删除" clicked, the question answered (on a copy
//   of the database): the time until the progress is drawn, and until the
//   closing message (the list read again meanwhile);
// - memory: this process's resident memory above its state at rest (the
//   database open, no list), at its peak during each of the three.
// Each figure is printed with its growth from the smallest size.
//   bench_datalist [rounds=3] [sizes=1000,10000,100000,200000]
// The window's thread is watched while the list sorts and exports (the
// most CPU time it takes between two ticks of a 10 ms timer).
// Limits: what the operator waits for within its bound (the list open with
// its last row and one person's list within 1 s, "全选" within 250 ms, the
// window's thread busy no longer than a frame and a half), and each figure
// within its own limit by size (kOpenRatioLimit and the rest below): the
// exports beside sqlite3 doing the same ("csv sorted" in the table: sqlite3
// -csv in the sorted list's order), the sort beside the same order read in
// this process, the opening beside the list's keys read in this process,
// "全选" and Ctrl+Shift+End after it beside one repaint of the list, the
// sweep sideways after "全选" beside the same sweep with nothing selected,
// one person's list beside sqlite3 reading that person's rows, CPU times
// and memory above rest; one person's list within 1.8 times its CPU time
// at the smallest size. Exits 1 when a figure misses its limit.
#include "benchdata.h"
#include "benchmeasure.h"
#include "global.h"
#include "mainwindow.h"
#include "recordingnotifier.h"
#include "resultdlg.h"
#include "resultexport.h"
#include "resultlist.h"
#include "resultlistmodel.h"
#include "resultqueries.h"
#include "scriptedfiledialogs.h"
#include "settingstables.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>

namespace {

// What the operator waits for at most: the list open with its last row,
// one person's list, "全选".
const double kInteractiveLimitMs = 1000;
const double kSelectAllLimitMs = 250;
// The sign of work (the busy pointer, a progress) after a click whose work
// takes longer than a frame and a half.
const double kSignLimitMs = 100;
// Each figure's ceiling by size: the calm limit is in the table of limits,
// and these hold a size the table does not. A small sort is mostly the
// fixed cost of its thread and connection (some 20 ms) beside a read of a
// few milliseconds; at 1,000 results the list's keys are read in under a
// millisecond, so the opening beside them is mostly the window's own making.
const SizedLimit kOpenRatioLimit{{1000, 100}, {10000, 22}, {100000, 7}, {200000, 4.5}};
const SizedLimit kSortRatioLimit{{1000, 22}, {10000, 5}, {100000, 3.6}, {200000, 3.6}};
// "全选" and Ctrl+Shift+End after it beside one repaint of the list in the
// same run: both are a change of the selection and a repaint, whatever the
// list's length.
const SizedLimit kSelectAllRatioLimit{{1000, 2.4}};
const SizedLimit kShiftEndRatioLimit{{1000, 3.2}};
// One person's list beside sqlite3 reading that person's rows, CPU (in
// milliseconds it moves with the load: 13 calm and 34 loaded).
const double kPersonCpuRatioLimit = 2.0;
const double kPersonGrowthLimit = 1.8;
const SizedLimit kExportRatioLimit{{1000, 2.7}, {10000, 3.6}, {100000, 3.8}, {200000, 4}};
const SizedLimit kListMemoryLimitMb{{1000, 13}, {10000, 16}, {100000, 32}, {200000, 50}};
const double kPersonMemoryLimitMb = 4;
const SizedLimit kExportMemoryLimitMb{{1000, 4}, {10000, 7.5}};
// The window's thread busy between two ticks of its 10 ms timer while a
// sort or an export runs: a frame and a half, no more.
const double kFreezeLimitMs = 24;
// A sweep sideways through the columns after "全选" beside the same sweep
// with nothing selected: the captions cost the same either way (before,
// each caption's repaint walked every row: 21 to 29 times as long).
const double kSidewaysRatioLimit = 1.6;

bool openDatabase(const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path);
    return db.open();
}

void closeDatabase()
{
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

// Memory above `restKb` at the peak since the last resetMemoryPeak(), in MB.
double peakAboveMb(long restKb)
{
    return (processStatusKb("VmHWM:") - restKb) / 1024.0;
}

// The rounds of one figure, each a wall and a CPU time.
struct Series
{
    QVector<Timing> runs;
    Timing median() const { return medianTiming(runs); }
};

// The worst freeze of the window's thread over the rounds.
struct WorstFreeze
{
    double gapMs = 0, busyMs = 0;
    void take(const Freeze &f)
    {
        gapMs = std::max(gapMs, f.gapMs);
        busyMs = std::max(busyMs, f.busyMs);
    }
};

struct Figures
{
    int size = 0;
    Series open, ctrlEnd, drag, sort, selectAll, person, exportNone, exportAll;
    // Sideways through the columns and back, with nothing selected and after
    // "全选" (each step repaints the captions); Ctrl+Shift+End after "全选".
    Series sideways, sidewaysAll, shiftEnd;
    // One repaint of the list as it stands (its rows and captions): what
    // "全选" and Ctrl+Shift+End have to do at the least.
    Series repaint;
    // From the main window's click: until the busy pointer, until the list
    // is ready; "删除" of 1,000 ticked rows: until its progress is drawn,
    // until its closing message.
    Series openSign, openReady, deleteSign, deleteDone;
    bool deleted = true;
    WorstFreeze sortFreeze, exportNoneFreeze, exportAllFreeze;
    Series sqliteLast, keyReads, sortReads, sqlitePerson, sqliteCsv, sqliteCsvSorted;
    // The rows of the list sorted by weight, as "全选" exports them.
    storage::ResultRows sortedRows;
    bool reachedLast = true, sorted = true, allSelected = true, personLast = true;
    double listMb = 0, personMb = 0, exportMb = 0;
    qint64 bytes = 0;
    int personRows = 0;
};

// The export button clicked, timed to its closing message, the window's
// thread watched meanwhile (the rows are written off it).
Timing exportClick(resultdlg &dialog, WorstFreeze *freeze)
{
    TimedWork work;
    Timing t;
    bool done = false;
    const Freeze watched = watchFreezes(
        [&] {
            work.start();
            dialog.exportButton->click();
            t = work.stop();
            done = true;
        },
        [&] { return done; });
    freeze->take(watched);
    return watched.ended ? t : Timing();
}

// The whole list: open, last row, drag, sweep, sort by weight, select all,
// and the export after "全选" (to `out`).
void wholeListRound(Figures *f, ScriptedFileDialogs &files, const QString &out)
{
    QCoreApplication::processEvents();
    resetMemoryPeak();
    const long rest = processStatusKb("VmRSS:");
    TimedWork work;
    work.start();
    resultdlg dialog{QString()};
    dialog.show();
    QCoreApplication::processEvents();
    f->open.runs << work.stop();
    // The list's keys in its order, read here through the program's database
    // driver: what the database alone takes for the rows the list opens on.
    const storage::BoundStatement keys =
        storage::selectResults(records::ListView::wholeList().rows(), {QStringLiteral("TestID")});
    f->keyReads.runs << timedReads({{keys.sql, keys.values}});

    QTableView *table = dialog.tableView;
    table->setFocus();
    table->setCurrentIndex(dialog.model->index(0, 1));
    QCoreApplication::processEvents();
    work.start();
    pressKey(table, Qt::Key_End, Qt::ControlModifier);
    f->ctrlEnd.runs << work.stop();
    const int last = dialog.model->rowCount() - 1;
    f->reachedLast = f->reachedLast && table->currentIndex().row() == last
                     && dialog.testIdEdit->text() == dialog.model->testIdAt(last);

    pressKey(table, Qt::Key_Home, Qt::ControlModifier);
    QScrollBar *bar = table->verticalScrollBar();
    work.start();
    bar->setSliderDown(true);
    bar->setValue(bar->maximum());
    bar->setSliderDown(false);
    QCoreApplication::processEvents();
    f->drag.runs << work.stop();
    // A sweep through the whole list.
    for (int step = 0; step <= 10; ++step) {
        bar->setValue(int(qint64(bar->maximum()) * step / 10));
        QCoreApplication::processEvents();
    }

    // A click on the weight caption sorts the list by weight.
    const int weight = dialog.model->columns().indexOf(QStringLiteral("Weight"));
    QHeaderView *header = table->horizontalHeader();
    table->scrollTo(dialog.model->index(0, weight));
    QCoreApplication::processEvents();
    const QPoint caption(header->sectionViewportPosition(weight) + header->sectionSize(weight) / 2,
                         header->height() / 2);
    // The rows are read and put in order off the window's thread: timed from
    // the click to the new order shown, the window's thread watched
    // meanwhile.
    bool sorted = false;
    Timing sortTime;
    const QMetaObject::Connection shown =
        QObject::connect(dialog.model, &storage::ResultListModel::sortFinished, &dialog, [&](bool) {
            sortTime = work.stop();
            sorted = true;
        });
    const Freeze sortFreeze = watchFreezes(
        [&] {
            work.start();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, caption);
        },
        [&] { return sorted; });
    QObject::disconnect(shown);
    f->sort.runs << (sortFreeze.ended ? sortTime : Timing());
    f->sortFreeze.take(sortFreeze);
    // The keys in the same order, read here through the program's database
    // driver: what the database alone takes to order them.
    const storage::BoundStatement ordered = storage::selectResults(dialog.model->rows(), {QStringLiteral("TestID")});
    f->sortReads.runs << timedReads({{ordered.sql, ordered.values}});
    const auto weightAt = [&](int row) { return dialog.model->index(row, weight).data().toDouble(); };
    f->sorted = f->sorted && header->sortIndicatorSection() == weight && last >= 0
                && (header->sortIndicatorOrder() == Qt::AscendingOrder ? weightAt(0) <= weightAt(last)
                                                                       : weightAt(0) >= weightAt(last));
    f->sortedRows = dialog.model->rows();

    // Sideways through the columns, step by step, each step painted.
    const auto sweepSideways = [&] {
        QScrollBar *across = table->horizontalScrollBar();
        TimedWork sweep;
        sweep.start();
        for (int step = 0; step <= 20; ++step) {
            across->setValue(int(qint64(across->maximum()) * (step <= 10 ? step : 20 - step) / 10));
            table->horizontalHeader()->repaint();
            table->viewport()->repaint();
        }
        return sweep.stop();
    };
    f->sideways.runs << sweepSideways();
    {
        TimedWork paint;
        paint.start();
        int times = 0;
        Timing painted;
        do {
            table->viewport()->repaint();
            table->horizontalHeader()->repaint();
            ++times;
            painted = paint.stop();
        } while (painted.wallMs < 25 && times < 1000);
        f->repaint.runs << Timing{painted.wallMs / times, painted.cpuMs / times};
    }

    work.start();
    dialog.selectAllButton->click();
    QCoreApplication::processEvents();
    f->selectAll.runs << work.stop();
    f->sidewaysAll.runs << sweepSideways();
    f->allSelected = f->allSelected && dialog.everyRowSelected()
                     && table->selectionModel()->isRowSelected(last, QModelIndex());
    f->listMb = std::max(f->listMb, peakAboveMb(rest));

    // The export of the rows selected with "全选".
    resetMemoryPeak();
    const long beforeExport = processStatusKb("VmRSS:");
    files.answers = QStringList{out};
    f->exportAll.runs << exportClick(dialog, &f->exportAllFreeze);
    f->exportMb = std::max(f->exportMb, peakAboveMb(beforeExport));

    // Every row chosen again, then Ctrl+Shift+End from the top.
    dialog.selectAllButton->click();
    pressKey(table, Qt::Key_Home, Qt::ControlModifier);
    QCoreApplication::processEvents();
    work.start();
    pressKey(table, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    f->shiftEnd.runs << work.stop();
}

// The export with nothing selected (every result), to `out`.
void exportEverythingRound(Figures *f, ScriptedFileDialogs &files, const QString &out)
{
    resultdlg dialog{QString()};
    dialog.show();
    QCoreApplication::processEvents();
    resetMemoryPeak();
    const long rest = processStatusKb("VmRSS:");
    files.answers = QStringList{out};
    f->exportNone.runs << exportClick(dialog, &f->exportNoneFreeze);
    f->exportMb = std::max(f->exportMb, peakAboveMb(rest));
    f->bytes = QFileInfo(out).size();
}

// One person's list, opened from the main window's "查人员数据": shown, and
// its last row reached. It takes a few milliseconds: the round's figure is
// the median of five openings, so one slow moment of a busy machine does
// not make it.
void personRound(Figures *f, const QString &uid)
{
    constexpr int openings = 5;
    QVector<Timing> times;
    for (int i = 0; i < openings; ++i) {
        QCoreApplication::processEvents();
        resetMemoryPeak();
        const long rest = processStatusKb("VmRSS:");
        TimedWork work;
        work.start();
        resultdlg dialog(uid);
        dialog.show();
        QCoreApplication::processEvents();
        QTableView *table = dialog.tableView;
        table->setFocus();
        table->setCurrentIndex(dialog.model->index(0, 1));
        pressKey(table, Qt::Key_End, Qt::ControlModifier);
        times << work.stop();
        f->personRows = dialog.model->rowCount();
        f->personLast = f->personLast && f->personRows > 0 && table->currentIndex().row() == f->personRows - 1;
        f->personMb = std::max(f->personMb, peakAboveMb(rest));
    }
    f->person.runs << medianTiming(times);
}

// The main window's "数据列表" clicked: the time until the operator sees a
// sign that the window works (the busy pointer at the first turn of the
// event loop after the click, or else the list itself), and until the list
// is ready to show; the list is then closed.
void openFromMainWindowRound(Figures *f)
{
    MainWindow window;
    window.show();
    QCoreApplication::processEvents();
    const OpeningSigns signs = openingSigns([&] { window.dataListAction->trigger(); });
    f->openSign.runs << signs.sign;
    f->openReady.runs << signs.shown;
}

// 1,000 rows of the whole list ticked and "删除" clicked, the question
// answered: the time until the progress is drawn and until the closing
// message. It deletes: run on a copy of the database.
void deleteRound(Figures *f, RecordingNotifier &notifier)
{
    resultdlg dialog{QString()};
    dialog.show();
    QCoreApplication::processEvents();
    const int ticked = std::min(1000, dialog.model->rowCount());
    dialog.tableView->selectionModel()->select(
        QItemSelection(dialog.model->index(0, 0), dialog.model->index(ticked - 1, 0)),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCoreApplication::processEvents();
    notifier.clear();
    notifier.answers = {QMessageBox::Yes};
    ProgressWatch watch;
    TimedWork work;
    watch.start();
    work.start();
    dialog.deleteButton->click();
    const Timing done = work.stop();
    const Timing sign{watch.drawnAfterMs() < 0 ? done.wallMs : watch.drawnAfterMs(), done.cpuMs};
    f->deleted = f->deleted && !notifier.messages.isEmpty()
                 && notifier.messages.last().text.contains(QStringLiteral("已删除 %1 条记录").arg(ticked));
    f->deleteSign.runs << sign;
    f->deleteDone.runs << done;
}

void clearRounds(Figures *f)
{
    for (Series *s : {&f->open, &f->ctrlEnd, &f->drag, &f->sort, &f->selectAll, &f->person, &f->exportNone,
                      &f->exportAll, &f->sideways, &f->sidewaysAll, &f->shiftEnd, &f->repaint, &f->sqliteLast, &f->keyReads, &f->sortReads, &f->sqlitePerson,
                      &f->sqliteCsv, &f->openSign, &f->openReady, &f->deleteSign, &f->deleteDone})
        s->runs.clear();
    f->listMb = f->personMb = f->exportMb = 0;
    f->sortFreeze = f->exportNoneFreeze = f->exportAllFreeze = WorstFreeze();
}

// One row of a table: the size, then each figure (wall or CPU) with its
// growth from the first size.
void printTable(const char *title, const QVector<Figures> &all, bool cpu,
                const QVector<QPair<const char *, Series Figures::*>> &columns)
{
    std::printf("\n%s (%s time, ms; growth from %d results)\n%8s", title, cpu ? "CPU" : "wall", all.first().size,
                "results");
    for (const auto &c : columns)
        std::printf(" %11s %6s", c.first, "growth");
    std::printf("\n");
    for (const Figures &f : all) {
        std::printf("%8d", f.size);
        for (const auto &c : columns) {
            const Timing t = (f.*c.second).median(), base = (all.first().*c.second).median();
            const double value = cpu ? t.cpuMs : t.wallMs, first = cpu ? base.cpuMs : base.wallMs;
            std::printf(" %11.1f %6.2f", value, first > 0 ? value / first : 0.0);
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RecordingNotifier notifier; // no message box waits for a click
    ScriptedFileDialogs files;
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    const QVector<int> sizes = benchSizes(argc, argv, 2);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    Limits limits;

    // What sqlite3 does beside the list: the list's last screen (its
    // columns, newest first), the keys in weight order, one person's rows,
    // and the export's columns as CSV.
    const records::Statement list = records::listStatement(records::ListView::wholeList());
    const QString exportSql =
        QStringLiteral("SELECT %1 FROM Result;").arg(records::exportColumns().join(QLatin1Char(',')));
    const QString sqlite = QStringLiteral("sqlite3");
    const QString sqliteOut = dir.filePath(QStringLiteral("sqlite.out"));

    QVector<Figures> all;
    bool warmed = false;
    for (const int size : sizes) {
        Figures f;
        f.size = size;
        const int persons = std::max(1, size / 4);
        // A person in the middle of the register, as makeBigDatabase numbers them.
        const QString uid = QStringLiteral("P%1").arg(persons / 2, 6, 10, QLatin1Char('0'));
        const records::Statement personList = records::listStatement(records::ListView::person(uid));
        const QString personSql = sqliteShellText(personList.sql, personList.values) + QLatin1Char(';');
        const QString db = dir.filePath(QStringLiteral("results%1.db").arg(size));
        QString error;
        if (!makeBigDatabase(db, persons, size, &error)) {
            std::fprintf(stderr, "cannot make the database: %s\n", qPrintable(error));
            return 1;
        }
        const int runs = rounds + (warmed ? 0 : 1);
        for (int round = 0; round < runs; ++round) {
            if (!openDatabase(db))
                return 1;
            settingstables::readStartupSettings();
            wholeListRound(&f, files, dir.filePath(QStringLiteral("all.csv")));
            exportEverythingRound(&f, files, dir.filePath(QStringLiteral("ours.csv")));
            personRound(&f, uid);
            openFromMainWindowRound(&f);
            closeDatabase();
            const QString copy = dir.filePath(QStringLiteral("deleting.db"));
            QFile::remove(copy);
            if (!QFile::copy(db, copy) || !openDatabase(copy))
                return 1;
            deleteRound(&f, notifier);
            closeDatabase();
            QFile::remove(copy);
            const QString lastScreen =
                list.sql + QStringLiteral(" LIMIT 40 OFFSET %1;").arg(std::max(0, size - 40));
            f.sqliteLast.runs << timedProcess(sqlite, {db, lastScreen}, sqliteOut);
            f.sqlitePerson.runs << timedProcess(sqlite, {db, personSql}, sqliteOut);
            f.sqliteCsv.runs << timedProcess(sqlite, {QStringLiteral("-csv"), db, exportSql},
                                             dir.filePath(QStringLiteral("theirs.csv")));
            // The same columns in the order "全选" exported them.
            const storage::BoundStatement sorted = storage::selectResults(f.sortedRows, records::exportColumns());
            f.sqliteCsvSorted.runs << timedProcess(
                sqlite, {QStringLiteral("-csv"), db, sqliteShellText(sorted.sql, sorted.values) + QLatin1Char(';')},
                dir.filePath(QStringLiteral("theirs.csv")));
            if (!warmed) { // the first round warms fonts, styles and the driver
                warmed = true;
                clearRounds(&f);
            }
        }
        for (const Series *s :
             {&f.sqliteLast, &f.keyReads, &f.sortReads, &f.sqlitePerson, &f.sqliteCsv, &f.sqliteCsvSorted}) {
            if (!s->median().ok()) {
                std::fprintf(stderr, "sqlite3 failed (is it installed?)\n");
                limits.failed(QStringLiteral("sqlite3 beside the data list"));
                return limits.exitCode();
            }
        }
        all << f;
        QFile::remove(db);
    }
    qInstallMessageHandler(nullptr);

    std::printf("data list, every column filled, four results a person, median of %d rounds\n", rounds);
    for (const bool cpu : {false, true}) {
        printTable("the whole list", all, cpu,
                   {{"open", &Figures::open}, {"Ctrl+End", &Figures::ctrlEnd}, {"drag end", &Figures::drag},
                    {"sort weight", &Figures::sort}, {"select all", &Figures::selectAll},
                    {"sideways", &Figures::sideways}, {"sideways all", &Figures::sidewaysAll},
                    {"C+S+End all", &Figures::shiftEnd}, {"repaint", &Figures::repaint},
                    {"sqlite3 last", &Figures::sqliteLast}, {"key reads", &Figures::keyReads},
                    {"sort reads", &Figures::sortReads}});
        printTable("signs of work from the click (wall: until the sign; CPU: the whole action)", all, cpu,
                   {{"list sign", &Figures::openSign}, {"list ready", &Figures::openReady},
                    {"delete sign", &Figures::deleteSign}, {"delete done", &Figures::deleteDone}});
        printTable("one person's list, opened to its last row", all, cpu,
                   {{"open+End", &Figures::person}, {"sqlite3", &Figures::sqlitePerson}});
        printTable("export of every result", all, cpu,
                   {{"none chosen", &Figures::exportNone}, {"sqlite3 -csv", &Figures::sqliteCsv},
                    {"after sel.all", &Figures::exportAll}, {"csv sorted", &Figures::sqliteCsvSorted}});
    }
    std::printf("\n%8s %12s %12s %12s %12s %12s\n", "results", "list MB", "person MB", "export MB", "person rows",
                "export bytes");
    for (const Figures &f : all)
        std::printf("%8d %12.1f %12.1f %12.1f %12d %12lld\n", f.size, f.listMb, f.personMb, f.exportMb,
                    f.personRows, static_cast<long long>(f.bytes));
    std::printf("(memory: this process's resident memory above rest at its peak)\n");
    std::printf("\nthe window's thread while it runs (worst round, ms): busy = the most CPU time it took between two\n"
                "ticks of a 10 ms timer, gap = the longest time between two ticks (load %s)\n",
                qPrintable(loadAverage()));
    std::printf("%8s %12s %9s %12s %9s %12s %9s\n", "results", "sort busy", "gap", "none busy", "gap",
                "sel.all busy", "gap");
    for (const Figures &f : all)
        std::printf("%8d %12.1f %9.1f %12.1f %9.1f %12.1f %9.1f\n", f.size, f.sortFreeze.busyMs, f.sortFreeze.gapMs,
                    f.exportNoneFreeze.busyMs, f.exportNoneFreeze.gapMs, f.exportAllFreeze.busyMs,
                    f.exportAllFreeze.gapMs);
    std::printf("\n");

    const Figures &first = all.first();
    for (const Figures &f : all) {
        const QString at = QStringLiteral("%1 results: ").arg(f.size);
        if (!f.reachedLast)
            limits.failed(at + QStringLiteral("the last row after Ctrl+End"));
        if (!f.sorted)
            limits.failed(at + QStringLiteral("the list sorted by weight"));
        if (!f.allSelected)
            limits.failed(at + QStringLiteral("every row selected"));
        if (!f.personLast)
            limits.failed(at + QStringLiteral("the last row of one person's list"));
        if (!f.deleted)
            limits.failed(at + QStringLiteral("1,000 ticked results deleted"));
        // Where the window's thread works longer than a frame and a half,
        // the operator sees a sign within 100 ms of the click.
        limits.within(at + QStringLiteral("数据列表 from the main window: the click until the busy pointer, wall"),
                      f.openSign.median().wallMs, kSignLimitMs, QStringLiteral("ms"));
        limits.atMost(at + QStringLiteral("数据列表 from the main window: the click until the list is ready, wall"),
                      f.openReady.median().wallMs, kInteractiveLimitMs, QStringLiteral("ms"));
        limits.within(at + QStringLiteral("删除 of 1,000 ticked: the answer until the progress is drawn, wall"),
                      f.deleteSign.median().wallMs, kSignLimitMs, QStringLiteral("ms"));
        limits.atMost(at + QStringLiteral("删除 of 1,000 ticked: until the closing message, CPU"),
                      f.deleteDone.median().cpuMs, kInteractiveLimitMs, QStringLiteral("ms"));
        const Timing open = f.open.median(), end = f.ctrlEnd.median();
        limits.atMost(at + QStringLiteral("list open and last row, wall"), open.wallMs + end.wallMs,
                      kInteractiveLimitMs, QStringLiteral("ms"));
        const Timing keyReads = f.keyReads.median();
        limits.atMost(at + QStringLiteral("list open and last row / its keys read, CPU"),
                      (open.cpuMs + end.cpuMs) / keyReads.cpuMs, kOpenRatioLimit.at(f.size), QStringLiteral("x"));
        const Timing sort = f.sort.median(), sortReads = f.sortReads.median();
        limits.atMost(at + QStringLiteral("sort / the same order read, wall"), sort.wallMs / sortReads.wallMs,
                      kSortRatioLimit.at(f.size), QStringLiteral("x"));
        limits.atMost(at + QStringLiteral("sort / the same order read, CPU"), sort.cpuMs / sortReads.cpuMs,
                      kSortRatioLimit.at(f.size), QStringLiteral("x"));
        for (const auto &watched : {qMakePair(QStringLiteral("sort"), f.sortFreeze),
                                    qMakePair(QStringLiteral("export, none chosen"), f.exportNoneFreeze),
                                    qMakePair(QStringLiteral("export after 全选"), f.exportAllFreeze)})
            limits.atMost(at + QStringLiteral("window's thread busy at most, ") + watched.first, watched.second.busyMs,
                          kFreezeLimitMs, QStringLiteral("ms"));
        const Timing selectAll = f.selectAll.median();
        limits.atMost(at + QStringLiteral("全选, wall"), selectAll.wallMs, kSelectAllLimitMs, QStringLiteral("ms"));
        const Timing repaint = f.repaint.median();
        limits.atMost(at + QStringLiteral("全选 / one repaint of the list, CPU"), selectAll.cpuMs / repaint.cpuMs,
                      kSelectAllRatioLimit.at(f.size), QStringLiteral("x"));
        // After "全选" a caption's repaint costs what it costs with
        // nothing selected; the same sweep beside itself.
        limits.atMost(at + QStringLiteral("sideways after 全选 / with nothing selected, CPU"),
                      f.sidewaysAll.median().cpuMs / f.sideways.median().cpuMs, kSidewaysRatioLimit,
                      QStringLiteral("x"));
        limits.atMost(at + QStringLiteral("Ctrl+Shift+End after 全选, CPU"), f.shiftEnd.median().cpuMs, kFreezeLimitMs,
                      QStringLiteral("ms"));
        limits.atMost(at + QStringLiteral("Ctrl+Shift+End after 全选 / one repaint of the list, CPU"),
                      f.shiftEnd.median().cpuMs / f.repaint.median().cpuMs, kShiftEndRatioLimit.at(f.size),
                      QStringLiteral("x"));
        const Timing person = f.person.median();
        limits.atMost(at + QStringLiteral("one person's list, wall"), person.wallMs, kInteractiveLimitMs,
                      QStringLiteral("ms"));
        limits.atMost(at + QStringLiteral("one person's list / sqlite3 reading its rows, CPU"),
                      person.cpuMs / f.sqlitePerson.median().cpuMs, kPersonCpuRatioLimit, QStringLiteral("x"));
        limits.atMost(at + QStringLiteral("one person's list, CPU growth"), person.cpuMs / first.person.median().cpuMs,
                      kPersonGrowthLimit, QStringLiteral("x"));
        struct Export
        {
            QString what;
            Timing ours, floor;
        };
        for (const Export &e : {Export{QStringLiteral("export, none chosen / sqlite3 -csv"), f.exportNone.median(),
                                       f.sqliteCsv.median()},
                                Export{QStringLiteral("export after 全选 / sqlite3 -csv in that order"),
                                       f.exportAll.median(), f.sqliteCsvSorted.median()}}) {
            limits.atMost(at + e.what + QStringLiteral(", wall"), e.ours.wallMs / e.floor.wallMs,
                          kExportRatioLimit.at(f.size), QStringLiteral("x"));
            limits.atMost(at + e.what + QStringLiteral(", CPU"), e.ours.cpuMs / e.floor.cpuMs,
                          kExportRatioLimit.at(f.size), QStringLiteral("x"));
        }
        limits.atMost(at + QStringLiteral("memory, whole list"), f.listMb, kListMemoryLimitMb.at(f.size),
                      QStringLiteral("MB"));
        limits.atMost(at + QStringLiteral("memory, one person's list"), f.personMb, kPersonMemoryLimitMb,
                      QStringLiteral("MB"));
        limits.atMost(at + QStringLiteral("memory, export"), f.exportMb, kExportMemoryLimitMb.at(f.size),
                      QStringLiteral("MB"));
    }
    return limits.exitCode();
}

// Every window that draws stored values, while another program holds the
// database longer than the program waits: no paint runs a statement, no
// paint takes long, the program stays alive, the window says what it could
// not read, and once the other program lets go the stored values show.

#include "clock.h"
#include "failurereason.h"
#include "global.h"
#include "heldprogram.h"
#include "localdatabase.h"
#include "lockwait.h"
#include "mainwindow.h"
#include "paintarea.h"
#include "recordingnotifier.h"
#include "reportdlg.h"
#include "reportfixture.h"
#include "resultdlg.h"
#include "resultlistmodel.h"
#include "resultinfocus.h"
#include "secretstore.h"
#include "settingstables.h"
#include "testenv.h"
#include "testpace.h"
#include "userdlg.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QString TestID = QStringLiteral("20240615100000");
const QString Person = QStringLiteral("P7");
// The program's wait for a lock in these tests; the other program holds
// its lock until the test lets go, so every wait is outlasted.
constexpr int lockWaitMs = HeldProgram::lockWaitMs;
// A paint that takes longer than this froze the window (generous for a
// loaded machine; a paint that read the database took seconds).
constexpr qint64 longPaintMs = 1000;

const QString waitingRow = QStringLiteral("等待数据库…");

QString busyWords()
{
    return storage::failureReason(QStringLiteral("database is locked"));
}

QString olderTestID(int i)
{
    return QDateTime(QDate(2023, 1, 1), QTime(0, 0)).addSecs(i).toString(QStringLiteral("yyyyMMddhhmmss"));
}

// The application, watching every paint: how many there were, how many
// statements started inside one, and how long the longest took.
class PaintWatch : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return QApplication::notify(receiver, event);
        const quint64 before = storage::LockWait::instance().statementsStarted();
        QElapsedTimer took;
        took.start();
        const bool done = QApplication::notify(receiver, event);
        const quint64 started = storage::LockWait::instance().statementsStarted() - before;
        ++paints;
        if (started > 0) {
            statementsInPaints += started;
            paintsThatRead << receiver->metaObject()->className();
        }
        longestPaintMs = qMax(longestPaintMs, took.elapsed());
        return done;
    }

    void reset()
    {
        paints = 0;
        statementsInPaints = 0;
        longestPaintMs = 0;
        paintsThatRead.clear();
    }

    int paints = 0;
    quint64 statementsInPaints = 0;
    qint64 longestPaintMs = 0;
    QStringList paintsThatRead;
};

PaintWatch *watch()
{
    return static_cast<PaintWatch *>(QCoreApplication::instance());
}

QString paintsSeen()
{
    return QStringLiteral("%1 paints, %2 statements inside them (%3), the longest %4 ms")
        .arg(watch()->paints)
        .arg(watch()->statementsInPaints)
        .arg(watch()->paintsThatRead.join(QLatin1Char(',')))
        .arg(watch()->longestPaintMs);
}

// What the report window showed at one moment.
struct ReportSeen
{
    bool exposed = false;
    QString readFailure;
    QString problem; // the line over the buttons, when shown
    bool readAgainShown = false;
    QString name;
    double weight = -1;
};

ReportSeen seen(reportdlg *dialog)
{
    ReportSeen s;
    s.readFailure = dialog->reportWidget->readFailure();
    if (dialog->readProblemLabel->isVisibleTo(dialog))
        s.problem = dialog->readProblemLabel->text();
    s.readAgainShown = dialog->readAgainButton->isVisibleTo(dialog);
    s.name = dialog->reportWidget->data().Name;
    s.weight = dialog->reportWidget->data().Weight;
    return s;
}

} // namespace

class TestLockedPaints : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reportUnderALock_data();
    void reportUnderALock();
    void listScrolledUnderALock_data();
    void listScrolledUnderALock();
    void listSortedUnderALock_data();
    void listSortedUnderALock();

private:
    void lock();
    void release();

    std::unique_ptr<HeldProgram> m_program;
};

void TestLockedPaints::init()
{
    m_program = std::make_unique<HeldProgram>();
    QVERIFY(m_program->isReady());

    QVERIFY(insertPerson(Person, QStringLiteral("林明"), QStringLiteral("男"), 1984, 3, 2, 175.0));
    QVERIFY(insertResult(sampleResult(TestID, Person)));
    watch()->reset();
}

void TestLockedPaints::cleanup()
{
    global::resetToDefaults();
    m_program.reset();
}

void TestLockedPaints::lock()
{
    QVERIFY(m_program->lock());
}

void TestLockedPaints::release()
{
    QVERIFY(m_program->release());
}

// 查看报告 pressed while the database is held, from the main window's
// result section and from the data list: the window opens, says that the
// report could not be read and shows no stored value; "重新读取" once the
// database is free shows the stored report. No paint on the way read.
void TestLockedPaints::reportUnderALock_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("main window: 查看报告") << QStringLiteral("main window");
    QTest::newRow("data list: 查看报告") << QStringLiteral("data list");
}

void TestLockedPaints::reportUnderALock()
{
    QFETCH(QString, from);
    ReportSeen held, free;
    int opened = 0;
    auto look = [&](QDialog *window) {
        ++opened;
        auto *dialog = qobject_cast<reportdlg *>(window);
        QVERIFY(dialog);
        // Once the window runs: what it shows while held, then after the
        // other program let go and the operator pressed "重新读取".
        QTimer::singleShot(0, dialog, [&, dialog] {
            held = seen(dialog);
            held.exposed = QTest::qWaitForWindowExposed(dialog, pacedMs(5000));
            dialog->repaint();
            dialog->reportWidget->grab();
            release();
            dialog->readAgainButton->click();
            dialog->reportWidget->repaint();
            free = seen(dialog);
            dialog->reject();
        });
    };

    std::unique_ptr<QWidget> window;
    if (from == QLatin1String("main window")) {
        auto *w = new MainWindow;
        window.reset(w);
        global::resultInFocus().setTestID(TestID);
        w->displayData();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w, pacedMs(5000)));
        connect(w, &MainWindow::dialogOpened, this, look);
        lock();
        w->viewReportButton->click();
    } else {
        auto *list = new resultdlg(QString());
        window.reset(list);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list, pacedMs(5000)));
        list->tableView->selectRow(0); // the operator's click on the result
        QCOMPARE(list->testIdEdit->text(), TestID);
        connect(list, &resultdlg::reportOpened, this, look);
        lock();
        list->reportButton->click();
    }
    release(); // whatever the window did, the other program lets go

    QCOMPARE(opened, 1);
    QVERIFY(held.exposed);
    // Held: said in the operator's words, with "重新读取", nothing shown as stored.
    QCOMPARE(storage::failureReason(held.readFailure), busyWords());
    QVERIFY2(held.problem.contains(busyWords()), qPrintable(held.problem));
    QVERIFY(held.readAgainShown);
    QCOMPARE(held.name, QString());
    QCOMPARE(held.weight, 0.0);
    // Free: the stored report.
    QCOMPARE(free.readFailure, QString());
    QCOMPARE(free.problem, QString());
    QVERIFY(!free.readAgainShown);
    QCOMPARE(free.name, QStringLiteral("林明"));
    QCOMPARE(free.weight, 70.0);

    QVERIFY2(watch()->paints > 0, qPrintable(paintsSeen()));
    QVERIFY2(watch()->statementsInPaints == 0, qPrintable(paintsSeen()));
    QVERIFY2(watch()->longestPaintMs < longPaintMs, qPrintable(paintsSeen()));
}

// A list scrolled to its end while the database is held: the rows it has
// not read say they wait, no paint reads or waits, and once the other
// program lets go the stored rows show, by themselves.
void TestLockedPaints::listScrolledUnderALock_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row"); // scrolled to
    QTest::newRow("data list, to its end") << QStringLiteral("data list") << 300 << 299;
    QTest::newRow("人员管理 person list, to its end") << QStringLiteral("person list") << 300 << 299;
    // The main window measures a column of its list over the first 1000
    // rows, so those are read with it: scrolled past them.
    QTest::newRow("main window person list, past its first 1000") << QStringLiteral("main window") << 2000 << 1500;
}

void TestLockedPaints::listScrolledUnderALock()
{
    QFETCH(QString, list);
    QFETCH(int, rows);
    QFETCH(int, row);
    // Older results and later persons: the result and the person above
    // are the last rows of their lists (newest first).
    QVERIFY(QSqlDatabase::database().transaction());
    for (int i = 1; i < rows; ++i) {
        if (list == QLatin1String("data list"))
            QVERIFY(insertResult(sampleResult(olderTestID(i), QStringLiteral("L%1").arg(i))));
        else
            QVERIFY(insertPerson(QStringLiteral("L%1").arg(i), QStringLiteral("Person %1").arg(i), QStringLiteral("女"),
                                 1990, 1, 1, 160.0));
    }
    QVERIFY(QSqlDatabase::database().commit());

    std::unique_ptr<QWidget> window;
    QTableView *view = nullptr;
    int column = 0;
    QString expected;
    if (list == QLatin1String("data list")) {
        auto *dialog = new resultdlg(QString());
        window.reset(dialog);
        view = dialog->tableView;
        column = 1; // TestID, newest first
        expected = olderTestID(rows - row);
    } else {
        if (list == QLatin1String("person list")) {
            auto *dialog = new userdlg;
            window.reset(dialog);
            view = dialog->tableView;
        } else {
            auto *w = new MainWindow;
            window.reset(w);
            view = w->personView;
        }
        column = 2; // UID, the person registered last first
        expected = row == rows - 1 ? Person : QStringLiteral("L%1").arg(rows - row - 1);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), pacedMs(5000)));
    QCOMPARE(view->model()->rowCount(), rows);
    watch()->reset();

    lock();
    const QModelIndex shown = view->model()->index(row, column);
    view->scrollTo(shown);
    QVERIFY(view->viewport()->rect().intersects(view->visualRect(shown)));
    // The view shows the rows it could not read as waiting, and keeps
    // painting meanwhile (the page is tried again each moment).
    QTRY_COMPARE_WITH_TIMEOUT(shown.data().toString(), waitingRow, pacedMs(20000));
    QVERIFY(!(shown.flags() & Qt::ItemIsSelectable));
    const int paintsBefore = watch()->paints;
    view->viewport()->update();
    QTRY_VERIFY_WITH_TIMEOUT(watch()->paints > paintsBefore, pacedMs(20000));
    QVERIFY2(watch()->statementsInPaints == 0, qPrintable(paintsSeen()));
    QVERIFY2(watch()->longestPaintMs < longPaintMs, qPrintable(paintsSeen()));

    release();
    // Read again by the list itself once the database is free.
    QTRY_COMPARE_WITH_TIMEOUT(shown.data().toString(), expected, pacedMs(20000));
    QVERIFY(shown.flags() & Qt::ItemIsSelectable);
    view->viewport()->repaint();
    QVERIFY2(watch()->statementsInPaints == 0, qPrintable(paintsSeen()));
    QVERIFY2(watch()->longestPaintMs < longPaintMs, qPrintable(paintsSeen()));
}

// A caption clicked in the data list and another program takes the
// database during the sort: as the rows are read and put in order, or as
// the new order comes to be shown. No paint meanwhile reads or waits for
// the database; a wait of the window's own shows the busy pointer while
// it lasts (not only the main window's status line, which the list
// covers); the rows not read say they wait, and once the other program
// lets go the list shows the stored rows in the new order.
void TestLockedPaints::listSortedUnderALock_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("taken as the sort starts") << QStringLiteral("started");
    QTest::newRow("taken as the new order comes") << QStringLiteral("applied");
}

void TestLockedPaints::listSortedUnderALock()
{
    QFETCH(QString, when);
    constexpr int rows = 300;
    QVERIFY(QSqlDatabase::database().transaction());
    for (int i = 1; i < rows; ++i)
        QVERIFY(insertResult(sampleResult(olderTestID(i), QStringLiteral("L%1").arg(i))));
    QVERIFY(QSqlDatabase::database().commit());
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, pacedMs(5000)));
    // Each time the program tells of a wait: whether the pointer showed it.
    int told = 0, toldWithoutPointer = 0;
    connect(&storage::LockWait::instance(), &storage::LockWait::waiting, this, [&] {
        ++told;
        const QCursor *pointer = QApplication::overrideCursor();
        if (!pointer || pointer->shape() != Qt::WaitCursor)
            ++toldWithoutPointer;
    });
    bool sorted = false;
    connect(&w, &MainWindow::dialogOpened, this, [&](QDialog *opened) {
        auto *dialog = qobject_cast<resultdlg *>(opened);
        QVERIFY(dialog);
        QTimer::singleShot(0, dialog, [&, dialog] {
            QVERIFY(QTest::qWaitForWindowExposed(dialog, pacedMs(5000)));
            QTableView *view = dialog->tableView;
            QCOMPARE(view->model()->rowCount(), rows);
            // The list keeps painting (as a window under others does, or
            // one the operator scrolls) from the click on.
            auto *painter = new QTimer(dialog);
            connect(painter, &QTimer::timeout, view->viewport(), [view] { view->viewport()->update(); });
            painter->start(10);
            bool taken = false;
            connect(dialog->model,
                    when == QLatin1String("started") ? &storage::ResultListModel::sortStarted
                                                     : &storage::ResultListModel::sortAboutToApply,
                    this, [this, &taken] {
                        if (!taken)
                            lock();
                        taken = true;
                    });
            QSignalSpy finished(dialog->model, &storage::ResultListModel::sortFinished);
            watch()->reset();
            view->sortByColumn(3, Qt::AscendingOrder); // the name
            QVERIFY(finished.wait(pacedMs(20000)) || !finished.isEmpty());
            // Paints go on while the database is held.
            const int paintsBefore = watch()->paints;
            QTRY_VERIFY_WITH_TIMEOUT(watch()->paints > paintsBefore + 3, pacedMs(20000));
            QVERIFY2(watch()->statementsInPaints == 0, qPrintable(paintsSeen()));
            release();
            // Once free, the same click sorts; the rows in sight are the
            // stored ones.
            if (!finished.first().first().toBool())
                view->sortByColumn(3, Qt::AscendingOrder);
            QTRY_COMPARE_WITH_TIMEOUT(dialog->model->rows().orderColumn, QStringLiteral("Name"), pacedMs(20000));
            const QModelIndex first = view->model()->index(0, 3);
            QTRY_VERIFY_WITH_TIMEOUT(!first.data().toString().isEmpty() && first.data().toString() != waitingRow,
                                     pacedMs(20000));
            painter->stop();
            sorted = true;
            dialog->reject();
        });
    });
    w.dataListAction->trigger();
    release(); // whatever the list did, the other program lets go
    QVERIFY(sorted);
    QVERIFY2(watch()->statementsInPaints == 0, qPrintable(paintsSeen()));
    QVERIFY2(watch()->longestPaintMs < longPaintMs, qPrintable(paintsSeen()));
    if (when == QLatin1String("applied"))
        QVERIFY2(told > 0, "the window's own wait for the database was never told");
    QCOMPARE(toldWithoutPointer, 0);
    // Plain again once every wait is over.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::overrideCursor(), pacedMs(20000));
}

int main(int argc, char **argv)
{
    PaintWatch app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestLockedPaints test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lockedpaints.moc"

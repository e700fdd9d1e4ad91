// What the operator's actions do while another program holds the local
// database a little longer than the program waits for it: each says in the
// operator's words that the database is busy and acts on nothing (no row
// deleted or stored, no blank row kept, no guessed age); after the release
// each succeeds. And two copies of the program storing on one database: a
// TestID the other copy took meanwhile is moved on from.
#include "clock.h"
#include "global.h"
#include "localdatabase.h"
#include "lockwait.h"
#include "measurementflow.h"
#include "notifier.h"
#include "persontable.h"
#include "recordingnotifier.h"
#include "resultdlg.h"
#include "resultexport.h"
#include "resulttable.h"
#include "scriptedfiledialogs.h"
#include "station.h"
#include "testenv.h"
#include "testpace.h"
#include "userdlg.h"

#include <QBuffer>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QTableView>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// How long a statement waits in these tests: long enough for the wait to
// be told in whole seconds.
constexpr int kLockWaitMs = 2500;
constexpr int kRows = 150; // results and persons: three pages of a list

const QString kBusy = QStringLiteral("数据库正被其他程序使用");
const QString kWaitingRow = QStringLiteral("等待数据库…");

QString testIdOf(int i)
{
    return QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(i).toString(QStringLiteral("yyyyMMddhhmmss"));
}

int count(const QString &table)
{
    QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return q.next() ? q.value(0).toInt() : -1;
}

bool stored(const QString &testID)
{
    const std::optional<bool> taken = storage::ResultTable().isTaken(testID);
    return taken && *taken;
}

storage::PersonRecord person(const QString &uid, int year, int month, int day)
{
    storage::PersonRecord p;
    p.uid = uid;
    p.name = QStringLiteral("Person %1").arg(uid);
    p.sex = QStringLiteral("男");
    p.birthYear = QString::number(year);
    p.birthMonth = QString::number(month);
    p.birthDay = QString::number(day);
    p.height = QStringLiteral("170.0");
    return p;
}

// A serial record of person `uid` born in 1985, as the flow is handed it
// during a batch transfer.
measurement::ReceivedMeasurement serialRecord(const QString &uid, const QString &testID)
{
    measurement::ReceivedMeasurement m;
    m.testID = testID;
    m.context.branch = evaluation::LinkBranch::Serial;
    m.context.batchTransfer = true;
    m.context.language = QStringLiteral("简体中文");
    m.context.imageMode = QStringLiteral("ID+time");
    m.record.serial = true;
    m.record.personData = (uid + QStringLiteral("#*#0#1985#39#39#170#")).toUtf8();
    QStringList whole{uid, QStringLiteral("2024-11-08")};
    for (int i = 2; i < 27; ++i)
        whole << QStringLiteral("%1.5").arg(i);
    whole << QString();
    m.record.wholeData = whole.join(QLatin1Char('#')).toUtf8();
    return m;
}

// The seconds each "waited" text of one action says; with the limit held
// for the action they never go back.
QList<int> waitedSeconds(const QSignalSpy &texts)
{
    static const QRegularExpression waited(QStringLiteral("已等待 (\\d+) 秒"));
    QList<int> seconds;
    for (const QList<QVariant> &args : texts)
        seconds << waited.match(args.at(0).toString()).captured(1).toInt();
    return seconds;
}

// Reads row `row` of `view`'s list as a view does when it shows it, and
// says whether it is shown waiting: the waiting words, nothing to put in a
// form, not to be picked.
bool shownWaiting(QTableView *view, int row, int column)
{
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    // The view's paint asks for the row; the list reads it right after and
    // shows it waiting once that read could not run.
    return QTest::qWaitFor(
        [&] {
            return index.data(Qt::DisplayRole).toString() == kWaitingRow && !index.data(Qt::EditRole).isValid()
                   && !(index.flags() & Qt::ItemIsSelectable) && !(index.flags() & Qt::ItemIsEnabled);
        },
        pacedMs(20000));
}

// What the log says of something that slipped into a wait for the
// database: a statement or a modal window inside it.
QStringList slipped;
QtMessageHandler previousHandler = nullptr;

void noteSlipped(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtCriticalMsg
        && (text.contains(QLatin1String("inside a wait")) || text.contains(QLatin1String("while another statement"))))
        slipped << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

class TestLockedActions : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eachActionUnderALock_data();
    void eachActionUnderALock();
    void twoCopiesTakeTheirOwnTestIDs();
    void whatArrivesDuringAWaitWaitsForIt_data();
    void whatArrivesDuringAWaitWaitsForIt();

private:
    // The action of `name`, under the lock (`held`) or after its release;
    // it checks what it said and did.
    void act(const QString &name, bool held);
    void holdAndAct(const QString &name);

    std::unique_ptr<TempWorkDir> dir;
    std::unique_ptr<FixedClock> clock;
    std::unique_ptr<RecordingNotifier> notifier;
    std::unique_ptr<ScriptedFileDialogs> files;
    std::unique_ptr<DatabaseHolder> holder;
    // Windows kept open from before the lock (their lists read then).
    std::unique_ptr<resultdlg> dataList;
    std::unique_ptr<userdlg> personList;
    QString importFile;
};

void TestLockedActions::init()
{
    dir = std::make_unique<TempWorkDir>();
    closeDefaultDatabase();
    QFile::remove(localdb::fileName());
    QVERIFY(localdb::openDefault(localdb::fileName(), kLockWaitMs).ok);
    clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 6, 1), QTime(10, 0)));
    Clock::setInstance(clock.get());
    global::language = QStringLiteral("简体中文");
    notifier = std::make_unique<RecordingNotifier>();
    files = std::make_unique<ScriptedFileDialogs>();
    QSqlDatabase::database().transaction();
    for (int i = 0; i < kRows; ++i) {
        storage::ResultValues r;
        r.TestID = testIdOf(i);
        r.UID = QStringLiteral("U%1").arg(i);
        r.Name = QStringLiteral("Name %1").arg(i);
        r.BirthYear = 1980;
        QVERIFY(storage::ResultTable().insert(r));
        // The registered person of the batch record: born late in 1985.
        QVERIFY(storage::PersonTable().insert(person(QStringLiteral("P%1").arg(i), 1985, 12, 31)));
    }
    QVERIFY(QSqlDatabase::database().commit());
}

void TestLockedActions::cleanup()
{
    dataList.reset();
    personList.reset();
    holder.reset();
    files.reset();
    notifier.reset();
    Clock::setInstance(nullptr);
    clock.reset();
    closeDefaultDatabase();
    dir.reset();
}

void TestLockedActions::eachActionUnderALock_data()
{
    QTest::addColumn<QString>("action");
    for (const char *action : {"open the data list", "scroll the data list", "sort the data list",
                               "close the data list after a cancelled sort", "delete a row shown waiting",
                               "import results", "export results", "open the person list",
                               "scroll the person list", "delete a person shown waiting", "start a PC test",
                               "receive a batch record"})
        QTest::newRow(action) << QString::fromLatin1(action);
}

void TestLockedActions::eachActionUnderALock()
{
    QFETCH(QString, action);
    // What the windows read before another program took the database.
    if (action.contains(QLatin1String("the data list")) || action.contains(QLatin1String("row shown"))) {
        dataList = std::make_unique<resultdlg>(QString());
        dataList->show();
        QVERIFY(QTest::qWaitForWindowExposed(dataList.get(), pacedMs(5000)));
    }
    if (action.contains(QLatin1String("person list")) || action.contains(QLatin1String("person shown"))) {
        personList = std::make_unique<userdlg>();
        personList->show();
        QVERIFY(QTest::qWaitForWindowExposed(personList.get(), pacedMs(5000)));
    }
    if (action == QLatin1String("import results")) {
        // Two results of another site, in the program's own file.
        QSqlDatabase::database().transaction();
        QStringList ids;
        for (int i = 0; i < 2; ++i) {
            storage::ResultValues r;
            r.TestID = testIdOf(1000 + i);
            r.UID = QStringLiteral("N1");
            r.Name = QStringLiteral("New");
            r.Sex = QStringLiteral("男");
            r.BirthYear = 1990;
            r.Height = 170;
            QVERIFY(storage::ResultTable().insert(r));
            ids << r.TestID;
        }
        QVERIFY(QSqlDatabase::database().commit());
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(records::exportTestIDs(out, ids).ok);
        QVERIFY(storage::ResultTable().remove(ids));
        importFile = dir->filePath(QStringLiteral("import.csv"));
        QFile file(importFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(out.data());
    }
    // The list is open before the lock: opening it is an action of its own,
    // with a wait of its own.
    if (action == QLatin1String("export results") || action == QLatin1String("import results"))
        dataList = std::make_unique<resultdlg>(QString());
    holdAndAct(action);
    act(action, false);
}

void TestLockedActions::holdAndAct(const QString &name)
{
    const int results = count(QStringLiteral("Result"));
    const int persons = count(QStringLiteral("Person"));
    holder = std::make_unique<DatabaseHolder>(localdb::fileName(), QStringLiteral("BEGIN EXCLUSIVE"));
    QVERIFY(holder->isHolding());
    QSignalSpy waited(&storage::LockWait::instance(), &storage::LockWait::waiting);
    slipped.clear();
    previousHandler = qInstallMessageHandler(noteSlipped);
    act(name, true);
    qInstallMessageHandler(previousHandler);
    // No statement started and no box opened inside the wait.
    QVERIFY2(slipped.isEmpty(), qPrintable(slipped.join(QLatin1Char('\n'))));
    // The wait is counted for the whole action, not statement by statement.
    const QList<int> seconds = waitedSeconds(waited);
    for (int i = 1; i < seconds.size(); ++i)
        QVERIFY2(seconds.at(i) >= seconds.at(i - 1), qPrintable(name));
    for (const int s : seconds)
        QVERIFY(s <= (kLockWaitMs + 999) / 1000);
    // Released a little after the action gave up.
    QVERIFY(holder->release());
    // Nothing was stored or deleted meanwhile.
    QCOMPARE(count(QStringLiteral("Result")), results);
    QCOMPARE(count(QStringLiteral("Person")), persons);
    notifier->messages.clear();
}

void TestLockedActions::act(const QString &name, bool held)
{
    const auto saidBusy = [&] {
        return !notifier->messages.isEmpty() && notifier->messages.last().text.contains(kBusy);
    };
    const QString lastResult = testIdOf(0); // newest first: the last row of the list

    if (name == QLatin1String("open the data list")) {
        resultdlg list{QString()};
        QCOMPARE(list.listNotice->isHidden(), !held);
        if (held) {
            QVERIFY(list.listNotice->text().contains(kBusy));
            QCOMPARE(list.model->rowCount(), 0);
        } else {
            QCOMPARE(list.model->rowCount(), kRows);
        }
    } else if (name == QLatin1String("scroll the data list")) {
        QTableView *view = dataList->tableView;
        if (held) {
            QVERIFY(shownWaiting(view, kRows - 1, 1));
            // A click on it picks nothing and leaves the form as it was.
            const QString before = dataList->testIdEdit->text();
            const QRect cell = view->visualRect(view->model()->index(kRows - 1, 1));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
            QCOMPARE(dataList->testIdEdit->text(), before);
            QVERIFY(!view->selectionModel()->isRowSelected(kRows - 1, {}));
        } else {
            // Read again once the database is free, never kept blank.
            QTRY_COMPARE_WITH_TIMEOUT(view->model()->index(kRows - 1, 1).data().toString(), lastResult, pacedMs(20000));
            QVERIFY(view->model()->index(kRows - 1, 1).flags() & Qt::ItemIsSelectable);
        }
    } else if (name == QLatin1String("sort the data list")) {
        QSignalSpy finished(dataList->model, &storage::ResultListModel::sortFinished);
        dataList->tableView->sortByColumn(3, Qt::AscendingOrder); // by name
        QVERIFY(finished.wait(pacedMs(30000)));
        QCOMPARE(finished.first().at(0).toBool(), !held);
        if (held) {
            // The rows keep their order, and the list says why.
            QVERIFY(!dataList->listNotice->isHidden());
            QVERIFY(dataList->listNotice->text().contains(kBusy));
            QCOMPARE(dataList->model->index(0, 1).data().toString(), testIdOf(kRows - 1));
        } else {
            // The rows in the new order are read right after the view asks.
            QTRY_COMPARE_WITH_TIMEOUT(dataList->model->index(0, 3).data().toString(), QStringLiteral("Name 0"), pacedMs(20000));
            QVERIFY(dataList->listNotice->isHidden());
        }
    } else if (name == QLatin1String("close the data list after a cancelled sort")) {
        if (!held) {
            // Once free, the list opens and sorts again.
            dataList = std::make_unique<resultdlg>(QString());
            QSignalSpy finished(dataList->model, &storage::ResultListModel::sortFinished);
            dataList->tableView->sortByColumn(3, Qt::AscendingOrder);
            QVERIFY(finished.wait(pacedMs(30000)));
            QVERIFY(finished.first().at(0).toBool());
            return;
        }
        dataList->tableView->sortByColumn(3, Qt::AscendingOrder);
        QProgressDialog *progress = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((progress = dataList->findChild<QProgressDialog *>()) && progress->isVisible(), pacedMs(20000));
        QPushButton *cancel = progress->findChild<QPushButton *>();
        QVERIFY(cancel);
        cancel->click();
        // The sort's reader gives up at once: closing the window does not
        // hold it for the reader's wait (it would for the whole lock).
        QElapsedTimer closing;
        closing.start();
        dataList.reset();
        QVERIFY2(closing.elapsed() < kLockWaitMs / 2, qPrintable(QString::number(closing.elapsed())));
    } else if (name == QLatin1String("delete a row shown waiting")) {
        QTableView *view = dataList->tableView;
        if (held) {
            QVERIFY(shownWaiting(view, kRows - 1, 1));
            // Picked as a range picks it (the key behind it is in memory).
            view->selectionModel()->select(view->model()->index(kRows - 1, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        notifier->answers = {QMessageBox::Yes};
        dataList->deleteButton->click();
        if (held) {
            QVERIFY(saidBusy());
        } else {
            QCOMPARE(notifier->messages.last().text, QStringLiteral("已删除 1 条记录"));
            QCOMPARE(count(QStringLiteral("Result")), kRows - 1);
            QVERIFY(!stored(lastResult));
        }
    } else if (name == QLatin1String("import results")) {
        files->answers = QStringList{importFile};
        dataList->importButton->click();
        if (held) {
            QVERIFY(saidBusy());
        } else {
            QVERIFY2(!notifier->messages.isEmpty(), "the import said nothing");
            QVERIFY2(notifier->messages.last().title == QStringLiteral("导入数据成功"),
                     qPrintable(notifier->messages.last().text));
            QCOMPARE(count(QStringLiteral("Result")), kRows + 2);
        }
    } else if (name == QLatin1String("export results")) {
        const QString fileName = dir->filePath(QStringLiteral("exported.csv"));
        files->answers = QStringList{fileName};
        dataList->exportButton->click(); // nothing picked: every result
        if (held) {
            QVERIFY(saidBusy());
            QVERIFY(!QFile::exists(fileName));
        } else {
            QCOMPARE(notifier->messages.last().title, QStringLiteral("导出数据成功"));
            QFile file(fileName);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll().count('\n'), kRows + 1);
        }
    } else if (name == QLatin1String("open the person list")) {
        userdlg list;
        QCOMPARE(list.listNotice->isHidden(), !held);
        if (held) {
            QVERIFY(list.listNotice->text().contains(kBusy));
            QCOMPARE(list.personModel->rowCount(), 0);
        } else {
            QCOMPARE(list.personModel->rowCount(), kRows);
        }
    } else if (name == QLatin1String("scroll the person list")) {
        QTableView *view = personList->tableView;
        if (held) {
            QVERIFY(shownWaiting(view, kRows - 1, 2));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(view->model()->index(kRows - 1, 2).data().toString(), QStringLiteral("P0"),
                                      pacedMs(20000));
        }
    } else if (name == QLatin1String("delete a person shown waiting")) {
        QTableView *view = personList->tableView;
        if (held)
            QVERIFY(shownWaiting(view, kRows - 1, 2));
        else
            personList->refreshPersonU(); // the list as it stands once the database is free
        // The first person and the last, picked as a range picks them: one
        // shown waiting cannot be picked.
        for (const int row : {0, kRows - 1})
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        notifier->answers = {QMessageBox::Yes};
        personList->deleteButton->click();
        if (held) {
            QVERIFY(saidBusy());
        } else {
            QCOMPARE(count(QStringLiteral("Person")), kRows - 2);
            const std::optional<bool> there = storage::PersonTable().exists(QStringLiteral("P0"));
            QVERIFY(there && !*there);
        }
    } else if (name == QLatin1String("start a PC test")) {
        measurement::Station station;
        QSignalSpy warned(&station, &measurement::Station::warned);
        measurement::PcTestPerson p;
        p.uid = QStringLiteral("P1");
        p.male = true;
        p.birthYear = 1985;
        p.heightCm = 170;
        p.locked.uid = p.uid;
        const bool started = station.startPcControl(p);
        QCOMPARE(started, !held);
        QCOMPARE(station.pcTestRunning(), !held);
        if (held) {
            QCOMPARE(warned.size(), 1);
            QVERIFY(warned.first().at(1).toString().contains(kBusy));
        }
    } else if (name == QLatin1String("receive a batch record")) {
        measurement::MeasurementFlow flow;
        QSignalSpy evaluated(&flow, &measurement::MeasurementFlow::recordEvaluated);
        const measurement::FlowOutcome out = flow.receive(serialRecord(QStringLiteral("P2"), QStringLiteral("20241108093100")));
        QCOMPARE(evaluated.size(), 1);
        // Not evaluated with an age guessed from the year alone.
        QCOMPARE(evaluated.first().at(1).toBool(), !held);
        if (held) {
            QCOMPARE(out.kind, measurement::FlowOutcome::Refused);
            QVERIFY2(out.operatorText.contains(kBusy), qPrintable(out.operatorText));
            QVERIFY(!stored(QStringLiteral("20241108093100")));
        } else {
            QCOMPARE(out.kind, measurement::FlowOutcome::Stored);
            QVERIFY(stored(out.testID));
        }
    } else {
        QFAIL(qPrintable(QStringLiteral("no action %1").arg(name)));
    }
}

// Another copy of the program on the same database takes the write lock
// and stores a result under the very TestID this copy is about to use; it
// commits once this copy waits. The check and the insert being one write
// transaction, this copy sees the TestID taken and stores under the next
// free second: both results are kept.
void TestLockedActions::twoCopiesTakeTheirOwnTestIDs()
{
    const QString wanted = QStringLiteral("20241108093100");
    std::atomic<bool> holding{false};
    std::atomic<bool> waiting{false};
    const QMetaObject::Connection told = connect(&storage::LockWait::instance(), &storage::LockWait::waiting, this,
                                                 [&] { waiting = true; }, Qt::DirectConnection);
    const QString file = QFileInfo(localdb::fileName()).absoluteFilePath();
    std::unique_ptr<QThread> other(QThread::create([&] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other copy"));
            db.setDatabaseName(file);
            if (db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                storage::ResultValues r;
                r.TestID = wanted;
                r.UID = QStringLiteral("OTHER");
                r.Name = QStringLiteral("Other");
                storage::ResultTable(db).insert(r);
                holding = true;
                // Bounded: held until this copy is seen waiting.
                for (int i = 0; i < 3000 && !waiting; ++i)
                    QThread::msleep(10);
                QSqlQuery(db).exec(QStringLiteral("COMMIT"));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other copy"));
    }));
    other->start();
    QTRY_VERIFY_WITH_TIMEOUT(holding || other->isFinished(), pacedMs(10000));
    QVERIFY(holding);

    measurement::MeasurementFlow flow;
    const measurement::FlowOutcome out = flow.receive(serialRecord(QStringLiteral("P3"), wanted));
    QVERIFY(other->wait(pacedMs(30000)));
    disconnect(told);
    QCOMPARE(out.kind, measurement::FlowOutcome::Stored);
    QCOMPARE(out.testID, QStringLiteral("20241108093101"));
    QSqlQuery q(QStringLiteral("SELECT TestID, UID FROM Result WHERE TestID LIKE '20241108%' ORDER BY TestID"));
    QStringList rows;
    while (q.next())
        rows << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
    QCOMPARE(rows, (QStringList{wanted + QStringLiteral(" OTHER"), QStringLiteral("20241108093101 P3")}));
}

void TestLockedActions::whatArrivesDuringAWaitWaitsForIt_data()
{
    QTest::addColumn<bool>("socket");
    // Data on a socket: the pass holds its notification back (GLib's event
    // loop delivers it all the same; it is told again after the wait).
    QTest::newRow("data arriving on a socket") << true;
    // A call posted to the window's thread passes, as a finished transfer
    // of the uploader does (a 0 ms single shot): its work goes through
    // whenFree().
    QTest::newRow("a finished transfer (0 ms single shot)") << false;
}

// While a statement waits for the database (the data list opened under a
// lock), what arrives and would run a statement and open a box (as a
// received record or a finished upload does) runs only once the wait is
// over: nothing runs a statement or opens a box inside the wait.
void TestLockedActions::whatArrivesDuringAWaitWaitsForIt()
{
    QFETCH(bool, socket);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress(QStringLiteral("127.0.0.74")), 0));
    QTcpSocket client;
    client.connectToHost(server.serverAddress(), server.serverPort());
    QVERIFY(client.waitForConnected(pacedMs(10000)));
    QVERIFY(server.waitForNewConnection(pacedMs(10000)));
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
    QVERIFY(peer);

    // What the arrival leads to: a statement and a box, as the program's own
    // handlers do; when it ran, whether a wait was under way.
    QList<bool> ranInWait;
    const auto work = [&] {
        ranInWait << storage::LockWait::instance().inWait();
        storage::ResultTable().isTaken(testIdOf(0));
        Notifier::instance().information(nullptr, QStringLiteral("arrived"), QStringLiteral("arrived"));
    };
    connect(&client, &QTcpSocket::readyRead, this, [&] {
        client.readAll();
        work();
    });
    bool sent = false;
    const QMetaObject::Connection arrive = connect(&storage::LockWait::instance(), &storage::LockWait::waiting, this,
                                                   [&] {
                                                       if (sent)
                                                           return;
                                                       sent = true;
                                                       if (socket) {
                                                           peer->write("record");
                                                           peer->waitForBytesWritten(pacedMs(5000));
                                                       } else {
                                                           QTimer::singleShot(0, this, [&] {
                                                               storage::LockWait::instance().whenFree(this, work);
                                                           });
                                                       }
                                                   });
    holder = std::make_unique<DatabaseHolder>(localdb::fileName(), QStringLiteral("BEGIN EXCLUSIVE"));
    QVERIFY(holder->isHolding());
    slipped.clear();
    previousHandler = qInstallMessageHandler(noteSlipped);
    {
        resultdlg list{QString()}; // its list waits for the database, and gives up
        QVERIFY(!list.listNotice->isHidden());
    }
    QVERIFY(sent);
    QVERIFY(holder->release());
    QTRY_COMPARE_WITH_TIMEOUT(ranInWait.size(), 1, pacedMs(20000));
    qInstallMessageHandler(previousHandler);
    disconnect(arrive);
    QCOMPARE(ranInWait, QList<bool>{false});
    QVERIFY2(slipped.isEmpty(), qPrintable(slipped.join(QLatin1Char('\n'))));
    QCOMPARE(notifier->messages.size(), 1);
}

QTEST_MAIN(TestLockedActions)
#include "tst_lockedactions.moc"

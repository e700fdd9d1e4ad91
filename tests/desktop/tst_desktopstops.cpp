// The operator's stops, clicked on a real X server with a window manager
// (run by ondesktop.sh) against the fake instrument: the batch dialog's
// "停止" and the main window's "停止主控测试", also while the program holds
// its input (a backup, a wait for the database held by another program),
// and the batch dialog closed while a record is fetched. After each: the
// stop was taken, the dialog's state line and counts say what the database
// holds and what the instrument sent, nothing more is asked for, and
// nothing is stored after the dialog is gone.
//
// The clicks go through the X server (XTEST), so the program holds them
// back in the window system's queue as it holds an operator's, and every
// message box is a real modal window, as the program's are: it refuses a
// click meant for another window while it is up (it closes once every
// click made so far has reached the program).

#include "batchdlg.h"
#include "testpace.h"
#include "databasebackup.h"
#include "e2ekit.h"
#include "localdatabase.h"
#include "lockwait.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace e2ekit;

namespace {

constexpr int kRecords = 12;

// What the program's own X connection has handed to its windows: the
// button releases (a click taken from the queue, by whichever window) and
// the fences the test put behind its clicks (a property changed on a
// window of the program: not input, so handled while input is held back,
// and only after the clicks sent before it reached the program).
class XEvents : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, long *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const int type = event->response_type & 0x7f;
        if (type == XCB_BUTTON_RELEASE || type == XCB_KEY_RELEASE) {
            ++released;
        } else if (type == XCB_GE_GENERIC) {
            // XInput 2: a button or key released (XI_ButtonRelease 5,
            // XI_KeyRelease 3).
            const auto *ge = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
            if (ge->event_type == 5 || ge->event_type == 3)
                ++released;
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (property->atom == fenceAtom) {
                ++fences;
                if (onFence)
                    onFence();
            }
        }
        return false;
    }
    unsigned long fenceAtom = 0;
    int released = 0;
    int fences = 0;
    std::function<void()> onFence;
};

XEvents &xEvents()
{
    static XEvents events;
    return events;
}

// The operator's hand: clicks and keys through the X server, each followed
// by a fence on `window` (a window of the program). Counts what it did.
class Hand
{
public:
    Hand()
        : m_display(XOpenDisplay(nullptr))
    {
        if (m_display)
            xEvents().fenceAtom = XInternAtom(m_display, "_QX_TEST_FENCE", False);
    }
    ~Hand()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool isOpen() const { return m_display != nullptr; }

    // A click on a point of `widget` no other window of the program covers
    // (the window manager raises a window with the dialog it shows).
    void click(const QWidget *widget)
    {
        const QRect rect = widget->rect();
        QPoint at = widget->mapToGlobal(rect.center());
        for (const int x : {rect.left() + 6, rect.center().x(), rect.right() - 6}) {
            const QPoint point = widget->mapToGlobal(QPoint(x, rect.center().y()));
            bool covered = false;
            for (const QWidget *top : QApplication::topLevelWidgets())
                covered = covered || (top->isVisible() && top != widget->window() && top->frameGeometry().contains(point));
            if (!covered) {
                at = point;
                break;
            }
        }
        XTestFakeMotionEvent(m_display, -1, at.x(), at.y(), CurrentTime);
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        fence(widget);
    }
    void pressEscape(const QWidget *window)
    {
        const KeyCode escape = XKeysymToKeycode(m_display, XK_Escape);
        XTestFakeKeyEvent(m_display, escape, True, CurrentTime);
        XTestFakeKeyEvent(m_display, escape, False, CurrentTime);
        fence(window);
    }
    int made() const { return m_made; }

private:
    void fence(const QWidget *widget)
    {
        ++m_made;
        XSync(m_display, False);
        const unsigned char value = 1;
        XChangeProperty(m_display, widget->window()->winId(), xEvents().fenceAtom, XA_INTEGER, 8, PropModeReplace,
                        &value, 1);
        XFlush(m_display);
    }

    Display *m_display = nullptr;
    int m_made = 0;
};

// Every message as a modal window, as the program's message boxes are: it
// is up until each click the hand made has reached the program, so a
// click the program still held back when the message opened meets it.
class ModalNotifier : public RecordingNotifier
{
public:
    explicit ModalNotifier(const Hand &hand)
        : m_hand(hand)
    {
    }
    int show(QWidget *parent, const Message &message) override
    {
        const int answer = RecordingNotifier::show(parent, message);
        QMessageBox box(QMessageBox::Information, message.title, message.text, QMessageBox::Ok, parent);
        QTimer poll;
        QElapsedTimer shown;
        shown.start();
        QObject::connect(&poll, &QTimer::timeout, &box, [&] {
            // Bounded: a click that never reaches the program fails the
            // case by what it did not do.
            if ((box.isVisible() && xEvents().released >= m_hand.made()) || shown.elapsed() > 60000)
                box.accept();
        });
        poll.start(10);
        box.exec();
        return answer;
    }

private:
    const Hand &m_hand;
};

// Another program holding the database: taken now, let go on release().
class OtherProgram
{
public:
    void hold()
    {
        m_holder = std::make_unique<DatabaseHolder>(QSqlDatabase::database().databaseName(),
                                                    QStringLiteral("BEGIN EXCLUSIVE"));
    }
    bool holding() const { return m_holder && m_holder->isHolding(); }
    void release() { m_holder.reset(); }

private:
    std::unique_ptr<DatabaseHolder> m_holder;
};

// Runs `act` once the program is inside a hold or a wait (its input held
// back): posted calls pass while it holds.
void whenHeld(QObject *context, std::function<void()> act, int tries = 0)
{
    QTimer::singleShot(0, context, [context, act, tries] {
        if (storage::LockWait::instance().inWait())
            act();
        else if (tries < 100000)
            whenHeld(context, act, tries + 1);
    });
}

// How each case stops.
enum class Stop {
    Batch,            // "停止" in the batch dialog
    BatchInBackup,    // "停止" while a backup holds the program
    BatchInLockWait,  // "停止" while a record's store waits for the database
    PcTestInBackup,   // "停止主控测试" while a backup holds the program
    CloseInFetch,     // the batch dialog closed (Escape) while a record is fetched
};

// The fake holds a reply back (HoldReply) until it is released.
bool replyHeld(const FakeInstrument &fake)
{
    const QStringList log = fake.log();
    return std::any_of(log.cbegin(), log.cend(),
                       [](const QString &line) { return line.contains(QLatin1String("held until released")); });
}

// The requests of records the fake took (TCP "BTDATA", serial "05").
int recordRequests(const FakeInstrument &fake, bool serial)
{
    return fake.receivedCommands().count(serial ? QStringLiteral("05") : QStringLiteral("BTDATA"));
}

} // namespace

class TestDesktopStops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::instance()->installNativeEventFilter(&xEvents());
        QVERIFY2(m_hand.isOpen(), "no X display");
    }
    void init()
    {
        m_case.start();
        // The program runs in a folder of the case's own ("run"), its
        // backups beside it; its wait for another program's lock is long
        // enough that the case decides when the other program lets go.
        closeDefaultDatabase();
        QVERIFY(QDir().mkdir(QStringLiteral("run")));
        m_caseFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QStringLiteral("run")));
        QVERIFY(localdb::openDefault(localdb::fileName(), 120000).ok);
        registerFixturePerson();
        m_notifier = std::make_unique<ModalNotifier>(m_hand);
        Notifier::setInstance(m_notifier.get());
    }
    void cleanup()
    {
        Notifier::setInstance(&m_case.notifier());
        m_notifier.reset();
        closeDefaultDatabase();
        QDir::setCurrent(m_caseFolder);
        m_case.stop();
    }
    void stopsAreTaken_data();
    void stopsAreTaken();

private:
    CaseSetting m_case;
    QString m_caseFolder;
    Hand m_hand;
    std::unique_ptr<ModalNotifier> m_notifier;
};

void TestDesktopStops::stopsAreTaken_data()
{
    QTest::addColumn<int>("stop");
    QTest::addColumn<bool>("serial");
    for (bool serial : {false, true}) {
        const char *link = serial ? "serial" : "TCP";
        QTest::addRow("停止, %s", link) << int(Stop::Batch) << serial;
        QTest::addRow("停止 during a backup, %s", link) << int(Stop::BatchInBackup) << serial;
        QTest::addRow("停止 during a wait for the database, %s", link) << int(Stop::BatchInLockWait) << serial;
        QTest::addRow("停止主控测试 during a backup, %s", link) << int(Stop::PcTestInBackup) << serial;
        QTest::addRow("closed during a fetch, %s", link) << int(Stop::CloseInFetch) << serial;
    }
}

void TestDesktopStops::stopsAreTaken()
{
    QFETCH(int, stop);
    QFETCH(bool, serial);
    const Stop how = Stop(stop);
    FakeInstrument fake;
    MainWindow w;
    m_case.follow(fake);
    setUpFake(fake, kRecords);
    // The main window on the right half, the batch dialog in the top left
    // corner: a backup's progress (in the main window's middle) covers
    // neither "停止" button.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    w.resize(screen.width() / 2, screen.height() - 60);
    w.move(screen.center().x(), screen.top());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, pacedMs(5000)));
    connectWindow(w, fake, serial, m_case.pictures());
    if (QTest::currentTestFailed())
        return;
    // A record held on the instrument is waited for long enough for the
    // stop the case makes meanwhile, on a loaded machine too.
    w.station().linkSettings().replyTimeoutMs = 5000;
    selectFixturePerson(w);
    if (QTest::currentTestFailed())
        return;

    OtherProgram other;
    const int storedBefore = storedRows().size();
    QSignalSpy stored(&w, &MainWindow::testDataStored);
    // A backup started once the program holds still in it (another program
    // keeps the database, so the copy waits): `click` is made then, and the
    // other program lets go once the click has reached the program.
    auto backupWithClick = [&](QWidget *target) {
        other.hold();
        QVERIFY(other.holding());
        xEvents().onFence = [&] {
            xEvents().onFence = nullptr;
            QTimer::singleShot(0, &w, [&] { other.release(); });
        };
        whenHeld(&w, [&, target] { m_hand.click(target); });
        w.backupAction->trigger();
    };

    if (how == Stop::PcTestInBackup) {
        fake.startScenario(FakeInstrument::Scenario::PcControlledTest);
        QSignalSpy person(&fake, &FakeInstrument::personRecordReceived);
        w.startTestButton->click();
        // The person is on the instrument: the test runs.
        QVERIFY2(waitUntil([&] { return !person.isEmpty(); }, kResultMs), qPrintable(w.bcaStateEdit->text()));
        const int released = xEvents().released;
        backupWithClick(w.stopTestButton);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(xEvents().released > released, "the click never reached the program");
        // Taken: the panel is free, the instrument is told, no result is stored.
        QVERIFY2(waitUntil([&] { return !w.nameEdit->isReadOnly(); }, kResultMs), qPrintable(w.bcaStateEdit->text()));
        QSignalSpy later(&fake, &FakeInstrument::commandReceived);
        QVERIFY2(waitUntil([&] { return later.size() >= 6 && fake.repliesWritten(); }, kConnectMs),
                 qPrintable(fake.receivedCommands().join(QLatin1Char(','))));
        QCOMPARE(storedRows().size(), storedBefore);
        QVERIFY(!fake.underPcControl());
        QVERIFY2(m_notifier->texts().last().startsWith(QStringLiteral("数据库备份")),
                 qPrintable(m_notifier->texts().join(QLatin1Char('|'))));
        w.disconnectButton->click();
        return;
    }

    const QString request = serial ? QStringLiteral("05") : QStringLiteral("BTDATA");
    QString shownAtClose;
    int requestsAtStop = -1;
    bool stopClicked = false;
    fake.startScenario(FakeInstrument::Scenario::Batch);
    inNextDialog<batchdlg>(w, [&](batchdlg *batch) {
        batch->move(screen.topLeft());
        QVERIFY(QTest::qWaitForWindowExposed(batch, pacedMs(5000)));
        // What the dialog said when it went.
        QObject::connect(batch, &QDialog::finished, batch, [&, batch] { shownAtClose = batch->collectedValue->text(); });
        batch->allButton->setChecked(true);
        batch->allButtomFunction();
        // The records come; the stop after the third one stored.
        QObject::connect(&w, &MainWindow::testDataStored, batch, [&, batch] {
            if (stored.size() != 3 || stopClicked)
                return;
            stopClicked = true;
            switch (how) {
            case Stop::Batch:
                // The next record is asked for and held on the instrument:
                // the stop meets it on its way.
                fake.addFault(FakeInstrument::Fault::HoldReply, request, 1);
                QTimer::singleShot(0, batch, [&, batch] {
                    QVERIFY(waitUntil([&] { return replyHeld(fake); }, kConnectMs));
                    m_hand.click(batch->stopButton);
                });
                break;
            case Stop::BatchInBackup:
                QTimer::singleShot(0, batch, [&, batch] { backupWithClick(batch->stopButton); });
                break;
            case Stop::BatchInLockWait: {
                // The next record's store waits for the database.
                other.hold();
                xEvents().onFence = [&] {
                    xEvents().onFence = nullptr;
                    QTimer::singleShot(0, &w, [&] { other.release(); });
                };
                auto clicked = std::make_shared<bool>(false);
                QObject::connect(&storage::LockWait::instance(), &storage::LockWait::waiting, batch, [&, batch, clicked] {
                    if (!*clicked) {
                        *clicked = true;
                        m_hand.click(batch->stopButton);
                    }
                });
                break;
            }
            case Stop::CloseInFetch:
                // Escape while the next record is asked for and held on the
                // instrument: it is on its way when the dialog goes.
                fake.addFault(FakeInstrument::Fault::HoldReply, request, 1);
                QTimer::singleShot(0, batch, [&, batch] {
                    QVERIFY(waitUntil([&] { return replyHeld(fake); }, kConnectMs));
                    m_hand.pressEscape(batch);
                });
                break;
            case Stop::PcTestInBackup:
                break;
            }
            requestsAtStop = recordRequests(fake, serial);
        });
        QObject::connect(&w.station(), &measurement::Station::batchStopping, batch, [&] {
            requestsAtStop = recordRequests(fake, serial);
            // The record on its way comes now.
            fake.releaseHeldReplies();
        });
        QObject::connect(&w.station(), &measurement::Station::batchStopped, batch,
                         [&] { requestsAtStop = qMax(requestsAtStop, recordRequests(fake, serial)); });
        if (serial) {
            // The operator starts once the instrument has answered the query
            // the dialog's opening sent.
            QVERIFY(waitUntil([&] { return personFrameWritten(fake) || fake.repliesWritten(); }, kConnectMs));
        }
        batch->startButton->click();
        if (how == Stop::CloseInFetch) {
            QVERIFY2(waitUntil([&] { return !batch->isVisible(); }, kResultMs),
                     qPrintable(batch->stateValue->text() + QLatin1Char('/') + batch->collectedValue->text()));
            return;
        }
        // The stop is taken and done: the dialog says so, and its count is
        // what the database holds and what the instrument sent.
        QVERIFY2(waitUntil([&] { return batch->stateValue->text() == QStringLiteral("传输已停止"); }, kResultMs),
                 qPrintable(batch->stateValue->text() + QLatin1Char('/') + batch->collectedValue->text() + QLatin1Char('/')
                            + QString::number(stored.size())));
        const int rows = storedRows().size() - storedBefore;
        QCOMPARE(batch->collectedValue->text(), QString::number(rows));
        QCOMPARE(fake.recordsDelivered(), rows);
        QVERIFY2(rows >= 3 && rows < kRecords, qPrintable(QString::number(rows)));
        // Nothing was asked for after the stop but the record on its way.
        QVERIFY2(recordRequests(fake, serial) <= requestsAtStop,
                 qPrintable(fake.receivedCommands().join(QLatin1Char(','))));
        QVERIFY(!w.station().isPolling());
        QVERIFY2(batch->summaryValue->text().contains(QStringLiteral("新保存 %1 条").arg(rows)),
                 qPrintable(batch->summaryValue->text()));
        if (!serial)
            QVERIFY2(waitUntil([&] { return fake.receivedCommands().contains(QStringLiteral("STOPBA")); }, kConnectMs),
                     qPrintable(fake.receivedCommands().join(QLatin1Char(','))));
        shownAtClose = batch->collectedValue->text();
        batch->close();
    });
    w.batchAction->trigger();
    if (QTest::currentTestFailed())
        return;
    // The dialog is gone, polling goes on: the link settles (a record held
    // on its way comes now), and nothing more of the transfer comes into
    // the database.
    fake.releaseHeldReplies();
    const int rows = storedRows().size() - storedBefore;
    QCOMPARE(shownAtClose, QString::number(rows));
    const int requests = recordRequests(fake, serial);
    QSignalSpy later(&fake, &FakeInstrument::commandReceived);
    QVERIFY2(waitUntil([&] { return later.size() >= 6 && fake.repliesWritten(); }, kConnectMs),
             qPrintable(fake.receivedCommands().join(QLatin1Char(','))));
    QCOMPARE(storedRows().size() - storedBefore, rows);
    QCOMPARE(recordRequests(fake, serial), requests);
    if (!serial)
        QVERIFY(fake.receivedCommands().contains(QStringLiteral("STOPBA")));
    w.disconnectButton->click();
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestDesktopStops test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktopstops.moc"

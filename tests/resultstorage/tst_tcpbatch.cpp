// A batch transfer over TCP and what it leaves for the next step, in the
// main window against the fake instrument as the operator works: the batch
// dialog opened from the toolbar, "全部数据" and "开始", the dialog closed,
// then the buttons of the main window. Each case checks what the instrument
// received, the rows stored, the state line and light, and what the
// operator was told.

#include "e2ekit.h"
#include "batchdlg.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>

using namespace e2ekit;

namespace {

using F = FakeInstrument::Fault;

constexpr int kRecords = 5;
const QString kEnded = QStringLiteral("数据接收完毕");

bool showsPixmap(const QLabel *label, const QPixmap &pixmap)
{
    return label->pixmap(Qt::ReturnByValue).cacheKey() == pixmap.cacheKey();
}

// The operator's start of a transfer of every record in the open dialog.
void startAll(batchdlg *batch)
{
    batch->allButton->setChecked(true);
    batch->allButtomFunction();
    batch->startButton->click();
}

// What the operator was told of something lost or broken off.
QStringList losses(const RecordingNotifier &notifier)
{
    QStringList lost;
    for (const QString &text : notifier.texts()) {
        if (text.contains(QStringLiteral("没有应答")) || text.contains(QStringLiteral("未保存"))
            || text.contains(QStringLiteral("中断")) || text.contains(QStringLiteral("已断开"))
            || text.contains(QStringLiteral("已停止")))
            lost << text;
    }
    return lost;
}

// The records of the batch are stored once each: `rows` rows, the batch's
// records one day apart up to the instrument's date.
void checkBatchRows(int rows)
{
    QSet<QString> dates;
    for (const Row &row : storedRows())
        dates << row.value(QStringLiteral("TestDate"));
    QSet<QString> expected;
    for (int i = 0; i < rows; ++i)
        expected << kInstrumentTime.date().addDays(i - (kRecords - 1)).toString(QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(storedRows().size(), rows);
    QCOMPARE(dates, expected);
}

// A batch of kRecords through the dialog, as the operator runs it, in which
// the instrument closes the connection with the impedances of record
// `closedWith` and stays away a moment (shorter than the link waits for
// it); the operator closes the dialog once that record is stored, while the
// link is still away.
class CutBatch : public QObject
{
public:
    CutBatch(FakeInstrument &fake, MainWindow &w, int closedWith)
        : m_fake(fake)
        , m_w(w)
        , m_closedWith(closedWith)
        , m_stored(&w, &MainWindow::testDataStored)
    {
        FakeInstrument::Timings t = linkpace::fakeTimings();
        t.netOutageMs = w.station().linkSettings().replyTimeoutMs;
        fake.setTimings(t);
        connect(&w, &MainWindow::testDataStored, this, [this] {
            if (m_stored.size() == m_closedWith - 1)
                m_fake.addFault(F::CloseAfterReply, QStringLiteral("ETDZKD"), 1);
        });
        connect(&fake, &FakeInstrument::lineCut, this, [this] { cutAt = m_fake.receivedCommands().size(); });
        connect(&fake, &FakeInstrument::clientConnected, this, [this] {
            if (cutAt >= 0 && backAt < 0)
                backAt = m_fake.receivedCommands().size();
        });
    }

    // The transfer, to the dialog closed.
    void run()
    {
        m_fake.startScenario(FakeInstrument::Scenario::Batch);
        inNextDialog<batchdlg>(m_w, [this](batchdlg *batch) {
            startAll(batch);
            waitUntil([&] { return m_stored.size() >= m_closedWith && cutAt >= 0; }, kResultMs);
            shown = batch->stateValue->text() + QLatin1Char('/') + batch->collectedValue->text();
            closedWhileAway = cutAt >= 0 && backAt < 0;
            batch->close();
        });
        m_w.batchAction->trigger();
    }

    // The commands of the connection made anew.
    QStringList sinceBack() const { return backAt < 0 ? QStringList() : m_fake.receivedCommands().mid(backAt); }

    // Waits until the instrument is back and told to stop its transfer: the
    // link's first exchange on the new connection, after the model (nothing
    // else comes between).
    void checkStoppedWhenBack()
    {
        QVERIFY2(waitUntil([&] { return sinceBack().contains(QStringLiteral("STOPBA")); }, kConnectMs),
                 qPrintable(m_w.bcaStateEdit->text() + QLatin1Char('|') + sinceBack().join(QLatin1Char(','))));
        const QStringList beforeStop = sinceBack().mid(0, sinceBack().indexOf(QStringLiteral("STOPBA")));
        QVERIFY2(!beforeStop.isEmpty() && beforeStop.count(QStringLiteral("GETTYP")) == beforeStop.size(),
                 qPrintable(beforeStop.join(QLatin1Char(','))));
        stoppedAt = backAt + beforeStop.size();
    }

    int cutAt = -1, backAt = -1, stoppedAt = -1;
    QString shown; // the dialog's state and count when it was closed
    bool closedWhileAway = false;

private:
    FakeInstrument &m_fake;
    MainWindow &m_w;
    int m_closedWith;
    QSignalSpy m_stored;
};

} // namespace

class TestTcpBatch : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_case.start(); }
    void cleanup() { m_case.stop(); }
    void lastRecordWithTheClose();
    void dialogClosedWhileTheLinkIsAway();
    void pcTestWhenTheLinkIsBack();

private:
    CaseSetting m_case;
};

// The instrument closes the connection with the last record's impedances;
// the operator closes the dialog at its end, while the link is still making
// the connection anew. Once the instrument is back the link names it, tells
// it to stop its transfer first of all, and polls on: the state line and
// the light show it standing by.
void TestTcpBatch::lastRecordWithTheClose()
{
    FakeInstrument fake;
    MainWindow w;
    m_case.follow(fake);
    startFakeAndWindow(fake, w, false, m_case.pictures(), kRecords);
    if (QTest::currentTestFailed())
        return;
    CutBatch batch(fake, w, kRecords);
    batch.run();
    QCOMPARE(batch.shown, kEnded + QStringLiteral("/5"));
    QVERIFY(batch.closedWhileAway);
    batch.checkStoppedWhenBack();
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(waitUntil(
                 [&] {
                     return fake.receivedCommands().mid(batch.stoppedAt).count(QStringLiteral("STATUS")) >= 3
                            && w.bcaStateEdit->text() == kStandby && showsPixmap(w.stateIconLabel, w.validPixmap);
                 },
                 kConnectMs),
             qPrintable(w.bcaStateEdit->text()));
    QVERIFY(!batch.sinceBack().contains(QStringLiteral("BTDATA")));
    checkBatchRows(kRecords);
    QCOMPARE(losses(m_case.notifier()), QStringList());
    w.disconnectButton->click();
}

// The operator closes the dialog in the middle of the transfer, while the
// instrument is away (it closed the connection with the 3rd record's
// impedances): the transfer ends there, and the instrument, once back, is
// told to stop it instead of being asked for the next record.
void TestTcpBatch::dialogClosedWhileTheLinkIsAway()
{
    FakeInstrument fake;
    MainWindow w;
    m_case.follow(fake);
    startFakeAndWindow(fake, w, false, m_case.pictures(), kRecords);
    if (QTest::currentTestFailed())
        return;
    CutBatch batch(fake, w, 3);
    batch.run();
    QCOMPARE(batch.shown, QStringLiteral("数据接收中……/3"));
    QVERIFY(batch.closedWhileAway);
    batch.checkStoppedWhenBack();
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(waitUntil([&] { return w.bcaStateEdit->text() == kStandby; }, kConnectMs),
             qPrintable(w.bcaStateEdit->text()));
    QVERIFY(!batch.sinceBack().contains(QStringLiteral("BTDATA")));
    checkBatchRows(3);
    w.disconnectButton->click();
}

// A PC-controlled test started as soon as the link is back after such a
// batch (the model is being asked for, the stop of the transfer not sent
// yet): the instrument is told to stop its transfer before it is asked for
// PC control, so it takes the test, and the result is stored.
void TestTcpBatch::pcTestWhenTheLinkIsBack()
{
    FakeInstrument fake;
    MainWindow w;
    m_case.follow(fake);
    startFakeAndWindow(fake, w, false, m_case.pictures(), kRecords);
    if (QTest::currentTestFailed())
        return;
    CutBatch batch(fake, w, kRecords);
    bool started = false;
    connect(&fake, &FakeInstrument::commandReceived, this, [&](FakeInstrument::Link, const QString &command) {
        if (!started && batch.backAt >= 0 && command == QLatin1String("GETTYP")) {
            started = true;
            w.startTestButton->click();
        }
    });
    QSignalSpy stored(&w, &MainWindow::testDataStored);
    batch.run();
    QVERIFY(batch.closedWhileAway);
    // The person is measured an hour after the last stored record.
    fake.setClock([] { return kInstrumentTime.addSecs(3600); });
    QVERIFY2(waitUntil([&] { return stored.size() > kRecords && !w.nameEdit->isReadOnly(); }, kResultMs),
             qPrintable(w.bcaStateEdit->text() + QLatin1Char('|') + batch.sinceBack().join(QLatin1Char(','))));
    QVERIFY(started);
    const QStringList since = batch.sinceBack();
    QVERIFY2(since.indexOf(QStringLiteral("STOPBA")) >= 0
                 && since.indexOf(QStringLiteral("STOPBA")) < since.indexOf(QStringLiteral("PCCTRL")),
             qPrintable(since.join(QLatin1Char(','))));
    QCOMPARE(storedRows().size(), kRecords + 1);
    QCOMPARE(losses(m_case.notifier()), QStringList());
    w.disconnectButton->click();
}

QTEST_MAIN(TestTcpBatch)
#include "tst_tcpbatch.moc"

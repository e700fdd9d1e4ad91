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

} // namespace

class TestTcpBatch : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_case.start(); }
    void cleanup() { m_case.stop(); }
    void lastRecordWithTheClose();

private:
    CaseSetting m_case;
};

// The instrument closes the connection with the last record's impedances
// and stays away a moment (shorter than the link waits for it); the
// operator closes the dialog at its end, while the link is still making the
// connection anew. Once the instrument is back the link names it, tells it
// to stop its transfer first of all, and polls on: the state line and the
// light show it standing by.
void TestTcpBatch::lastRecordWithTheClose()
{
    FakeInstrument fake;
    MainWindow w;
    m_case.follow(fake);
    startFakeAndWindow(fake, w, false, m_case.pictures(), kRecords);
    if (QTest::currentTestFailed())
        return;
    FakeInstrument::Timings t = linkpace::fakeTimings();
    const qxlink::LinkSettings &link = w.station().linkSettings();
    t.netOutageMs = link.replyTimeoutMs; // back well within the link's wait
    fake.setTimings(t);
    QSignalSpy stored(&w, &MainWindow::testDataStored);
    connect(&w, &MainWindow::testDataStored, &fake, [&] {
        if (stored.size() == kRecords - 1)
            fake.addFault(F::CloseAfterReply, QStringLiteral("ETDZKD"), 1);
    });
    int cutAt = -1, backAt = -1;
    connect(&fake, &FakeInstrument::lineCut, this, [&] { cutAt = fake.receivedCommands().size(); });
    connect(&fake, &FakeInstrument::clientConnected, this, [&] {
        if (cutAt >= 0 && backAt < 0)
            backAt = fake.receivedCommands().size();
    });

    fake.startScenario(FakeInstrument::Scenario::Batch);
    QString end;
    bool closedWhileAway = false;
    inNextDialog<batchdlg>(w, [&](batchdlg *batch) {
        startAll(batch);
        waitUntil([&] { return batch->stateValue->text() == kEnded; }, kResultMs);
        end = batch->stateValue->text() + QLatin1Char('/') + batch->collectedValue->text();
        closedWhileAway = cutAt >= 0 && backAt < 0;
        batch->close();
    });
    w.batchAction->trigger();
    QCOMPARE(end, kEnded + QStringLiteral("/5"));
    QVERIFY(closedWhileAway);

    const auto sinceBack = [&] { return backAt < 0 ? QStringList() : fake.receivedCommands().mid(backAt); };
    QVERIFY2(waitUntil([&] { return sinceBack().contains(QStringLiteral("STOPBA")); }, kConnectMs),
             qPrintable(w.bcaStateEdit->text() + QLatin1Char('|') + sinceBack().join(QLatin1Char(','))));
    // The link's first exchange on the new connection: the model, then the stop.
    const QStringList beforeStop = sinceBack().mid(0, sinceBack().indexOf(QStringLiteral("STOPBA")));
    QVERIFY2(!beforeStop.isEmpty() && beforeStop.count(QStringLiteral("GETTYP")) == beforeStop.size(),
             qPrintable(beforeStop.join(QLatin1Char(','))));
    const int stopAt = backAt + beforeStop.size();
    QVERIFY2(waitUntil(
                 [&] {
                     return fake.receivedCommands().mid(stopAt).count(QStringLiteral("STATUS")) >= 3
                            && w.bcaStateEdit->text() == kStandby && showsPixmap(w.stateIconLabel, w.validPixmap);
                 },
                 kConnectMs),
             qPrintable(w.bcaStateEdit->text()));
    QVERIFY(!sinceBack().contains(QStringLiteral("BTDATA")));
    checkBatchRows(kRecords);
    QCOMPARE(losses(m_case.notifier()), QStringList());
    w.disconnectButton->click();
}

QTEST_MAIN(TestTcpBatch)
#include "tst_tcpbatch.moc"

// The link under every fault the fake instrument can inject, on both links,
// in a PC-controlled test, a test started on the instrument and a batch of
// ten: no crash, and every record is either stored exactly once with all of
// its values or reported to the operator as not stored.
//
// Faults hit the answers to one command (or, for the cut connection, the
// first record part) a few times, as a flaky line would; the program has to
// come through on its own. Each stored row is compared with the expected
// rows in golden/; the batch records are told apart by their test dates,
// one day apart, so a record stored twice or missed shows. An instrument
// that stops answering for good ends the test or batch with a message.

#include "e2ekit.h"

#include "batchdlg.h"
#include "clock.h"
#include "recordingnotifier.h"
#include "testenv.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>

using namespace e2ekit;

namespace {

enum class Scenario { PcTest, InstrumentTest, Batch };
constexpr int kBatchRecords = 10;
constexpr int kBatchMs = 180000;

using F = FakeInstrument::Fault;

const char *scenarioName(Scenario s)
{
    switch (s) {
    case Scenario::PcTest: return "PC-controlled test";
    case Scenario::InstrumentTest: return "instrument-started test";
    case Scenario::Batch: return "batch of 10";
    }
    return "";
}

// Texts of the operator's messages that say something was lost or broken off.
QStringList lossMessages(const RecordingNotifier &notifier)
{
    QStringList lost;
    for (const QString &text : notifier.texts()) {
        if (text.contains(QStringLiteral("没有应答")) || text.contains(QStringLiteral("未保存"))
            || text.contains(QStringLiteral("中断")) || text.contains(QStringLiteral("已断开")))
            lost << text;
    }
    return lost;
}

} // namespace

class TestLinkFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void serialFaults_data() { faultTable(true); }
    void serialFaults() { runFault(true); }
    void tcpFaults_data() { faultTable(false); }
    void tcpFaults() { runFault(false); }
    void serialSilent_data() { silentTable(); }
    void serialSilent() { runSilent(true); }
    void tcpSilent_data() { silentTable(); }
    void tcpSilent() { runSilent(false); }

private:
    void faultTable(bool serial);
    void runFault(bool serial);
    void silentTable();
    void runSilent(bool serial);
    QString runBatch(MainWindow &w, FakeInstrument &fake, bool serial, bool expectBreak, int *storedAtBreak);

    CaseSetting m_case;
};

void TestLinkFaults::init()
{
    m_case.start();
}

void TestLinkFaults::cleanup()
{
    m_case.stop();
}

void TestLinkFaults::faultTable(bool serial)
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("times");

    // The answer hit: the channel impedances, the last but one record part.
    const QString part = serial ? QStringLiteral("08") : QStringLiteral("ETDZKD");
    struct Case
    {
        F fault;
        QString command;
        int times;
    };
    QList<Case> cases = {
        {F::SlowBytes, part, 2},
        {F::MergedWrites, QString(), 6},
        {F::Garbage, part, 2},
        {F::DropReply, part, 2},
        {F::DisconnectMidRecord, QString(), 1},
    };
    if (serial) {
        cases << Case{F::BadChecksum, part, 2};
        cases << Case{F::AwkwardLengths, QString(), -1};
        // The channel impedances once more, late, in front of the answer to
        // "next record": the answer to them must not end the next record.
        cases << Case{F::LateEcho, QStringLiteral("0d"), 2};
    }
    // State replies late, after the next command, and the first request for
    // a record lost: the late state must not take the request's place.
    cases << Case{F::LateState, serial ? QStringLiteral("05") : QStringLiteral("ETDATA"), 1};
    for (Scenario scenario : {Scenario::PcTest, Scenario::InstrumentTest, Scenario::Batch}) {
        for (const Case &c : cases) {
            QString command = c.command;
            if (c.fault == F::LateState && !serial && scenario == Scenario::Batch)
                command = QStringLiteral("BTDATA"); // a batch asks for its records with this
            QTest::addRow("%s, %s", scenarioName(scenario), qPrintable(FakeInstrument::faultName(c.fault)))
                << int(scenario) << int(c.fault) << command << c.times;
        }
    }
}

// Runs the batch dialog: all records, start, and wait for the end. When the
// connection breaks (TCP), the dialog shows the break; once the link is back
// the operator starts again. Returns the dialog's last state and count.
QString TestLinkFaults::runBatch(MainWindow &w, FakeInstrument &fake, bool serial, bool expectBreak,
                                 int *storedAtBreak)
{
    QString endText;
    QMetaObject::Connection opened = connect(&w, &MainWindow::dialogOpened, this, [&](QDialog *dialog) {
        auto *batch = qobject_cast<batchdlg *>(dialog);
        if (!batch)
            return;
        QTimer::singleShot(0, batch, [&, batch] {
            if (serial)
                waitUntil([&] { return personFrameWritten(fake); }, kConnectMs);
            batch->allButton->setChecked(true);
            batch->allButtomFunction();
            batch->startButton->click();
            const QString done = QStringLiteral("数据接收完毕"), broken = QStringLiteral("传输中断");
            waitUntil([&] { return batch->stateValue->text() == done || batch->stateValue->text() == broken; },
                      kBatchMs);
            if (expectBreak && batch->stateValue->text() == broken) {
                *storedAtBreak = batch->collectedValue->text().toInt();
                // The operator waits for the link and starts again.
                waitUntil([&] { return global::tcpClient().state() == QAbstractSocket::ConnectedState; }, kConnectMs);
                batch->startButton->click();
                waitUntil([&] { return batch->stateValue->text() == done || batch->stateValue->text() == broken; },
                          kBatchMs);
            }
            endText = batch->stateValue->text() + QLatin1Char('/') + batch->countValue->text();
            batch->close();
        });
    });
    w.batchAction->trigger();
    disconnect(opened);
    return endText;
}

void TestLinkFaults::runFault(bool serial)
{
    QFETCH(int, scenario);
    QFETCH(int, fault);
    QFETCH(QString, command);
    QFETCH(int, times);
    const Scenario s = Scenario(scenario);
    const bool batch = s == Scenario::Batch;

    Row expected = readGolden(serial ? QStringLiteral("serial") : QStringLiteral("tcp"));
    QVERIFY(!expected.isEmpty());
    if (batch && !serial) {
        const Row extra = readGolden(QStringLiteral("batch"));
        for (auto it = extra.begin(); it != extra.end(); ++it)
            expected.insert(it.key(), it.value());
    }

    FakeInstrument fake;
    MainWindow w;
    m_case.follow(fake);
    startFakeAndWindow(fake, w, serial, m_case.pictures(), kBatchRecords);
    if (QTest::currentTestFailed())
        return;
    QSignalSpy stored(&w, &MainWindow::testDataStored);
    // A batch loses its connection in the middle: after the fourth record.
    const bool cutBatch = batch && F(fault) == F::DisconnectMidRecord;
    if (cutBatch) {
        connect(&w, &MainWindow::testDataStored, &fake, [&] {
            if (stored.size() == 4)
                fake.addFault(F(fault), command, times);
        });
    } else {
        fake.addFault(F(fault), command, times);
    }

    // A cut TCP connection breaks a batch off; everything else is ridden out.
    const bool expectBreak = cutBatch && !serial;
    int rows = 1;
    if (s == Scenario::PcTest) {
        fake.startScenario(FakeInstrument::Scenario::PcControlledTest);
        w.startTestButton->click();
        QCOMPARE(w.newFlag, 2);
        QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(w.bcaStateEdit->text()));
        QVERIFY(waitUntil([&] { return !fake.underPcControl() && w.newFlag == 0; }, kConnectMs));
        QVERIFY(!w.linkSession().pcControl());
        QVERIFY(!w.nameEdit->isReadOnly());
    } else if (s == Scenario::InstrumentTest) {
        fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
        QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(w.bcaStateEdit->text()));
    } else {
        rows = kBatchRecords;
        fake.startScenario(FakeInstrument::Scenario::Batch);
        if (serial)
            QVERIFY(waitUntil([&] { return fake.serialStatus() == 0x0A; }, kConnectMs));
        int storedAtBreak = -1;
        const QString endText = runBatch(w, fake, serial, expectBreak, &storedAtBreak);
        QCOMPARE(endText, QStringLiteral("数据接收完毕/%1").arg(kBatchRecords));
        if (expectBreak) {
            // The operator was told how many were stored before the break;
            // the second transfer skipped those as already stored.
            QCOMPARE(storedAtBreak, 4);
            const QStringList lost = lossMessages(m_case.notifier());
            QCOMPARE(lost.size(), 1);
            QVERIFY2(lost.first().contains(QStringLiteral("与仪器的连接已断开")), qPrintable(lost.first()));
            QVERIFY2(lost.first().contains(QStringLiteral("已保存 %1 条").arg(storedAtBreak)), qPrintable(lost.first()));
        }
    }
    // Late or repeated answers get their chance, and nothing more is stored:
    // every reply the fake was asked for has gone out (none is held back to
    // be merged or still going out byte by byte), and the link has gone on
    // through a few more exchanges, so whatever came late has been read and
    // handled.
    QSignalSpy later(&fake, &FakeInstrument::commandReceived);
    QVERIFY2(waitUntil([&] { return later.size() >= 4 && fake.repliesWritten(); }, kConnectMs),
             qPrintable(w.bcaStateEdit->text()));

    if (!expectBreak)
        QVERIFY2(lossMessages(m_case.notifier()).isEmpty(), qPrintable(lossMessages(m_case.notifier()).join(QLatin1Char('|'))));
    const QList<Row> all = storedRows();
    QCOMPARE(all.size(), rows);
    QSet<QString> dates, ids;
    for (const Row &row : all) {
        const QString mismatch = rowMismatch(expected, row);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        dates << row.value(QStringLiteral("TestDate"));
        ids << row.value(QStringLiteral("TestID"));
    }
    QCOMPARE(ids.size(), rows);
    QSet<QString> expectedDates;
    for (int i = 0; i < rows; ++i) {
        const QDate date = batch ? kInstrumentTime.date().addDays(i - (rows - 1)) : kInstrumentTime.date();
        expectedDates << date.toString(QStringLiteral("yyyy-MM-dd"));
    }
    QCOMPARE(dates, expectedDates);
    w.disconnectButton->click();
}

void TestLinkFaults::silentTable()
{
    QTest::addColumn<int>("scenario");
    QTest::newRow("PC-controlled test") << int(Scenario::PcTest);
    QTest::newRow("batch of 10") << int(Scenario::Batch);
}

// The instrument stops answering for good in the middle of a record: the
// command is asked again a few times, then the operator is told, PC control
// ends (the instrument is told too), the panel is free and nothing of the
// record is stored.
void TestLinkFaults::runSilent(bool serial)
{
    QFETCH(int, scenario);
    const Scenario s = Scenario(scenario);
    FakeInstrument fake;
    MainWindow w;
    m_case.follow(fake);
    startFakeAndWindow(fake, w, serial, m_case.pictures(), kBatchRecords);
    if (QTest::currentTestFailed())
        return;
    const QString part = serial ? QStringLiteral("08") : QStringLiteral("ETDZKD");
    fake.addFault(F::DropReply, part, -1);
    const QString silent = QStringLiteral("没有应答");

    if (s == Scenario::PcTest) {
        fake.startScenario(FakeInstrument::Scenario::PcControlledTest);
        w.startTestButton->click();
        QCOMPARE(w.newFlag, 2);
        QVERIFY2(waitUntil([&] { return !lossMessages(m_case.notifier()).isEmpty(); }, kResultMs),
                 qPrintable(w.bcaStateEdit->text()));
        const QStringList lost = lossMessages(m_case.notifier());
        QCOMPARE(lost.size(), 1);
        QVERIFY2(lost.first().contains(silent) && lost.first().contains(QStringLiteral("未保存")),
                 qPrintable(lost.first()));
        QVERIFY(!w.linkSession().pcControl());
        QCOMPARE(w.newFlag, 0);
        QVERIFY(!w.nameEdit->isReadOnly());
        QVERIFY(w.bcaStateEdit->text().contains(silent));
        // The instrument was told to leave PC control.
        QVERIFY(waitUntil([&] { return !fake.underPcControl(); }, kConnectMs));
    } else {
        fake.startScenario(FakeInstrument::Scenario::Batch);
        if (serial)
            QVERIFY(waitUntil([&] { return fake.serialStatus() == 0x0A; }, kConnectMs));
        int unused = -1;
        const QString endText = runBatch(w, fake, serial, false, &unused);
        QCOMPARE(endText, QStringLiteral("传输中断/0"));
        const QStringList lost = lossMessages(m_case.notifier());
        QCOMPARE(lost.size(), 1);
        QVERIFY2(lost.first().contains(silent) && lost.first().contains(QStringLiteral("已保存 0 条")),
                 qPrintable(lost.first()));
        QVERIFY(!w.linkSession().batchRunning());
    }
    QVERIFY(storedRows().isEmpty());
    w.disconnectButton->click();
}

QTEST_MAIN(TestLinkFaults)
#include "tst_linkfaults.moc"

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
//
// All of it runs against the measurement station without a window; the
// window follows the station on each path in the storage end-to-end test.

#include "stationkit.h"

#include <QDir>
#include <QSet>
#include <QSignalSpy>
#include <QTcpSocket>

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
    StationCase m_case;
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
    measurement::Station station;
    StationWatch watch;
    watch.watch(station);
    m_case.follow(fake);
    setUpFake(fake, kBatchRecords);
    connectStation(station, watch, fake, serial, m_case.pictures());
    if (QTest::currentTestFailed())
        return;
    QSignalSpy stored(&station, &measurement::Station::resultStored);
    // A batch loses its connection in the middle: after the fourth record.
    const bool cutBatch = batch && F(fault) == F::DisconnectMidRecord;
    if (cutBatch) {
        connect(&station, &measurement::Station::resultStored, &fake, [&] {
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
        station.startPcControl(fixturePcPerson());
        QVERIFY(station.pcTestRunning());
        QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(watch.state));
        QVERIFY(waitUntil([&] { return !fake.underPcControl() && !station.pcTestRunning(); }, kConnectMs));
        QVERIFY(!station.link().pcControl());
    } else if (s == Scenario::InstrumentTest) {
        fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
        QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(watch.state));
    } else {
        rows = kBatchRecords;
        fake.startScenario(FakeInstrument::Scenario::Batch);
        if (serial)
            QVERIFY(waitUntil([&] { return fake.serialStatus() == 0x0A; }, kConnectMs));
        int storedAtBreak = -1;
        const BatchEnd end = runStationBatch(station, fake, kBatchMs, expectBreak, &storedAtBreak);
        QVERIFY(end.done);
        QCOMPARE(end.handled, kBatchRecords);
        if (expectBreak) {
            // The operator was told how many were stored before the break;
            // the second transfer skipped those as already stored.
            QCOMPARE(storedAtBreak, 4);
            const QStringList lost = watch.losses();
            QCOMPARE(lost.size(), 1);
            QVERIFY2(lost.first().contains(QStringLiteral("与仪器的连接已断开")), qPrintable(lost.first()));
            QVERIFY2(lost.first().endsWith(QStringLiteral("|%1").arg(storedAtBreak)), qPrintable(lost.first()));
        }
    }
    // Late or repeated answers get their chance, and nothing more is stored:
    // every reply the fake was asked for has gone out (none is held back to
    // be merged or still going out byte by byte), and the link has gone on
    // through a few more exchanges, so whatever came late has been read and
    // handled.
    QSignalSpy later(&fake, &FakeInstrument::commandReceived);
    QVERIFY2(waitUntil([&] { return later.size() >= 4 && fake.repliesWritten(); }, kConnectMs),
             qPrintable(watch.state));

    if (!expectBreak)
        QVERIFY2(watch.losses().isEmpty(), qPrintable(watch.losses().join(QLatin1Char('|'))));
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
    station.link().disconnectBCA();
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
    measurement::Station station;
    StationWatch watch;
    watch.watch(station);
    m_case.follow(fake);
    setUpFake(fake, kBatchRecords);
    connectStation(station, watch, fake, serial, m_case.pictures());
    if (QTest::currentTestFailed())
        return;
    const QString part = serial ? QStringLiteral("08") : QStringLiteral("ETDZKD");
    fake.addFault(F::DropReply, part, -1);
    const QString silent = QStringLiteral("没有应答");

    if (s == Scenario::PcTest) {
        fake.startScenario(FakeInstrument::Scenario::PcControlledTest);
        station.startPcControl(fixturePcPerson());
        QVERIFY(station.pcTestRunning());
        QVERIFY2(waitUntil([&] { return !watch.losses().isEmpty(); }, kResultMs), qPrintable(watch.state));
        const QStringList lost = watch.losses();
        QCOMPARE(lost.size(), 1);
        QVERIFY2(lost.first().contains(silent) && lost.first().contains(QStringLiteral("未保存")),
                 qPrintable(lost.first()));
        QVERIFY(!station.link().pcControl());
        QVERIFY(!station.pcTestRunning());
        QVERIFY(watch.state.contains(silent));
        // The instrument was told to leave PC control.
        QVERIFY(waitUntil([&] { return !fake.underPcControl(); }, kConnectMs));
    } else {
        fake.startScenario(FakeInstrument::Scenario::Batch);
        if (serial)
            QVERIFY(waitUntil([&] { return fake.serialStatus() == 0x0A; }, kConnectMs));
        const BatchEnd end = runStationBatch(station, fake, kBatchMs);
        QVERIFY(end.broken);
        QCOMPARE(end.handled, 0);
        const QStringList lost = watch.losses();
        QCOMPARE(lost.size(), 1);
        QVERIFY2(lost.first().contains(silent) && lost.first().endsWith(QStringLiteral("|0")), qPrintable(lost.first()));
        QVERIFY(!end.runningAtEnd); // the station ended the transfer itself
    }
    QVERIFY(storedRows().isEmpty());
    station.link().disconnectBCA();
}

QTEST_MAIN(TestLinkFaults)
#include "tst_linkfaults.moc"

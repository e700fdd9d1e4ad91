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
// The session's own table follows the link's rules where an exchange goes
// wrong beyond a flaky line: a command's answer lost once or for good, a
// connection lost in a batch, another instrument behind the link after a
// reconnect. Each row checks how many rows were stored, the model
// (DeviceType) of each, and what the operator was told.
//
// All of it runs against the measurement station without a window; the
// window follows the station on each path in the storage end-to-end test.
// Each link's cases are split over test functions that CTest runs side by
// side (the tests' own pace is the link's, so they mostly wait).

#include "stationkit.h"

#include <QDir>
#include <QSet>
#include <QSignalSpy>
#include <QTcpSocket>

using namespace e2ekit;

namespace {

enum class Scenario { PcTest, InstrumentTest, Batch };

// The session's own faults (the session table).
enum class SessionFault {
    PcControlLostOnce,    // the answer to "PC control" lost once
    PcControlNeverComes,  // ... and never given
    ResultNeverComes,     // the first part of the result never comes
    ModelNeverComes,      // TCP: the model is never named
    AnotherInstrument,    // after a batch, another instrument at the same place
    BackWithinTheLink,    // TCP: the connection lost in a batch, back within the link's reconnect
    AwayForGood,          // TCP: the connection lost in a batch, away for longer
    StartedNeverComes,    // a test started on the instrument: its result never comes
    StartedComesLate,     // ... comes only after the link has given it up
    StartedOnAnother,     // ... waits while "连接仪器" is pressed again, another instrument on the line
    StartedPartComesLate, // serial: a part of its result comes only after the link has given it up
    StartedModelNeverComes, // TCP: the model is never named, then a test started on the instrument
};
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

// The row a result of the fixture measurement is stored as on the link, with
// the extra columns of a TCP batch record where `batch`.
Row expectedRow(bool serial, bool batch)
{
    Row expected = readGolden(serial ? QStringLiteral("serial") : QStringLiteral("tcp"));
    if (batch && !serial) {
        const Row extra = readGolden(QStringLiteral("batch"));
        for (auto it = extra.begin(); it != extra.end(); ++it)
            expected.insert(it.key(), it.value());
    }
    return expected;
}

// Exactly `rows` rows are stored, each as `expected`, each under a TestID of
// its own; a test's on the instrument's date, a batch's records one day
// apart up to it (so a record stored twice or missed shows).
void checkStoredRows(const Row &expected, int rows, bool batch)
{
    QVERIFY(!expected.isEmpty());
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
}

} // namespace

class TestLinkFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void serialTestFaults_data() { faultTable(true, false); }
    void serialTestFaults() { runFault(true); }
    void serialBatchFaults_data() { faultTable(true, true); }
    void serialBatchFaults() { runFault(true); }
    void tcpTestFaults_data() { faultTable(false, false); }
    void tcpTestFaults() { runFault(false); }
    void tcpBatchFaults_data() { faultTable(false, true); }
    void tcpBatchFaults() { runFault(false); }
    void serialSilent_data() { silentTable(); }
    void serialSilent() { runSilent(true); }
    void tcpSilent_data() { silentTable(); }
    void tcpSilent() { runSilent(false); }
    void serialSession_data() { sessionTable(true, false); }
    void serialSession() { runSession(true); }
    void serialSessionLinks_data() { sessionTable(true, true); }
    void serialSessionLinks() { runSession(true); }
    void tcpSession_data() { sessionTable(false, false); }
    void tcpSession() { runSession(false); }
    void tcpSessionLinks_data() { sessionTable(false, true); }
    void tcpSessionLinks() { runSession(false); }
    void tcpClosed_data();
    void tcpClosed();

private:
    void faultTable(bool serial, bool batches);
    void runFault(bool serial);
    void silentTable();
    void runSilent(bool serial);
    void sessionTable(bool serial, bool links);
    void runSession(bool serial);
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

// The PC-controlled and instrument-started tests, or the batches.
void TestLinkFaults::faultTable(bool serial, bool batches)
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
    const QList<Scenario> scenarios =
        batches ? QList<Scenario>{Scenario::Batch} : QList<Scenario>{Scenario::PcTest, Scenario::InstrumentTest};
    for (Scenario scenario : scenarios) {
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

    const Row expected = expectedRow(serial, batch);
    QVERIFY(!expected.isEmpty());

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
    // The link is back at once (the fake keeps listening, or is deaf for a
    // moment on the serial line), so the transfer goes on.
    const bool cutBatch = batch && F(fault) == F::DisconnectMidRecord;
    if (cutBatch) {
        connect(&station, &measurement::Station::resultStored, &fake, [&] {
            if (stored.size() == 4)
                fake.addFault(F(fault), command, times);
        });
    } else {
        fake.addFault(F(fault), command, times);
    }

    int rows = 1;
    if (s == Scenario::PcTest) {
        fake.startScenario(FakeInstrument::Scenario::PcControlledTest);
        station.startPcControl(fixturePcPerson());
        QVERIFY(station.pcTestRunning());
        QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(watch.state));
        QVERIFY(waitUntil([&] { return !fake.underPcControl() && !station.pcTestRunning(); }, kConnectMs));
        QVERIFY(!station.pcControl());
    } else if (s == Scenario::InstrumentTest) {
        fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
        QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(watch.state));
    } else {
        rows = kBatchRecords;
        fake.startScenario(FakeInstrument::Scenario::Batch);
        if (serial)
            QVERIFY(waitUntil([&] { return fake.serialStatus() == 0x0A; }, kConnectMs));
        const BatchEnd end = runStationBatch(station, fake, kBatchMs);
        QVERIFY2(end.done, qPrintable(watch.losses().join(QLatin1Char('|'))));
        QCOMPARE(end.handled, kBatchRecords);
        if (cutBatch)
            QCOMPARE(end.stored, kBatchRecords);
    }
    // Late or repeated answers get their chance, and nothing more is stored:
    // every reply the fake was asked for has gone out (none is held back to
    // be merged or still going out byte by byte), and the link has gone on
    // through a few more exchanges, so whatever came late has been read and
    // handled.
    QSignalSpy later(&fake, &FakeInstrument::commandReceived);
    QVERIFY2(waitUntil([&] { return later.size() >= 4 && fake.repliesWritten(); }, kConnectMs),
             qPrintable(watch.state));

    QVERIFY2(watch.losses().isEmpty(), qPrintable(watch.losses().join(QLatin1Char('|'))));
    checkStoredRows(expected, rows, batch);
    if (QTest::currentTestFailed())
        return;
    station.disconnectInstrument();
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
        QVERIFY(!station.pcControl());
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
    station.disconnectInstrument();
}

// The tests (`links` false), or the link opened anew or lost in a batch.
void TestLinkFaults::sessionTable(bool serial, bool links)
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QStringList>("models"); // the DeviceType of every stored row, in the order stored
    QTest::addColumn<QStringList>("told");   // what the operator was told of a loss ("title|text", "reason|stored")

    const QString k1 = QStringLiteral("BCA-K1");
    if (!links) {
        const QString noAnswer = QStringLiteral("主控测试|仪器没有应答,主控测试已结束,本次测试结果未保存。");
        QTest::newRow("PC-controlled test, the answer to PC control lost once")
            << int(SessionFault::PcControlLostOnce) << QStringList{k1} << QStringList();
        // Over TCP the instrument's state ("STATUS#10") tells that it took PC
        // control, so the person goes out all the same; the serial state reply
        // does not, and the test ends.
        QTest::newRow("PC-controlled test, the answer to PC control never comes")
            << int(SessionFault::PcControlNeverComes) << (serial ? QStringList() : QStringList{k1})
            << (serial ? QStringList{noAnswer} : QStringList());
        QTest::newRow("PC-controlled test, the result never comes")
            << int(SessionFault::ResultNeverComes) << QStringList() << QStringList{noAnswer};
        // A model never named is given up and told once when the link is
        // connected, and not asked for again at the poll's pace; a PC-controlled
        // test asks for it again, and ends when it does not come.
        const QString noModel =
            QStringLiteral("仪器型号|仪器没有应答,仪器型号未能读取,测试结果无法保存。请检查仪器和连接后点击“连接仪器”。");
        // Over TCP PC control is asked for once the model is known: the
        // model is asked for first, and when it does not come the test ends
        // with that reason; no person is measured for a result that could not
        // be stored.
        const QString noModelForTest = QStringLiteral(
            "主控测试|仪器没有应答,仪器型号未能读取,主控测试已结束。请检查仪器和连接后点击“连接仪器”。");
        if (!serial) {
            QTest::newRow("PC-controlled test, the model never comes")
                << int(SessionFault::ModelNeverComes) << QStringList() << QStringList{noModel, noModelForTest};
        }
        // A test started on the instrument whose result does not come is given
        // up like every other wait, and the operator told once; the result is
        // not asked for again while the instrument goes on offering it (it
        // stays there), and "连接仪器" reads it.
        const QString notRead =
            QStringLiteral("测试结果|仪器没有应答,仪器上的测试结果未能读取。请检查仪器和连接后点击“连接仪器”再次读取。");
        QTest::newRow("test started on the instrument, the result never comes")
            << int(SessionFault::StartedNeverComes) << QStringList{k1} << QStringList{notRead};
        // The answer comes after the link gave the request up: the result is
        // stored once.
        QTest::newRow("test started on the instrument, the result comes after the give-up")
            << int(SessionFault::StartedComesLate) << QStringList{k1} << QStringList{notRead};
        if (serial) {
            // The rest of the record comes after the give-up: the record, not
            // read whole, is not ended on the instrument ("next record"), so
            // "连接仪器" reads it.
            QTest::newRow("test started on the instrument, a part of the result comes after the give-up")
                << int(SessionFault::StartedPartComesLate) << QStringList{k1} << QStringList{notRead};
        } else {
            // The new result asks for the model once more; it does not come, the
            // result stays on the instrument, and "连接仪器" reads it with the model.
            QTest::newRow("test started on the instrument, the model never comes")
                << int(SessionFault::StartedModelNeverComes) << QStringList{k1} << QStringList{noModel, notRead};
        }
    } else {
        const QString m1 = QStringLiteral("BCA-M1"), k3 = QStringLiteral("BCA-K3");
        // The result is stored with the model of the instrument that answers
        // now. The serial line is opened again, so another instrument may be
        // on it; a TCP connection that stands is kept (no second connection),
        // so the instrument is the one before, asked for its model again.
        QTest::newRow("a result waiting while the link is connected again, another instrument behind it")
            << int(SessionFault::StartedOnAnother) << QStringList{serial ? k3 : m1} << QStringList();
        QTest::newRow("a batch from a BCA-M1, then a BCA-K3 at the same place")
            << int(SessionFault::AnotherInstrument) << QStringList{m1, m1, m1, k3, k3} << QStringList();
        if (!serial) {
            QStringList tenRows;
            for (int i = 0; i < kBatchRecords; ++i)
                tenRows << k1;
            QTest::newRow("batch of 10, the connection lost for a second")
                << int(SessionFault::BackWithinTheLink) << tenRows << QStringList();
            QTest::newRow("batch of 10, the connection lost for good")
                << int(SessionFault::AwayForGood) << QStringList(tenRows.mid(0, 4))
                << QStringList{QStringLiteral("与仪器的连接已断开|4")};
        }
    }
}

// The PC clock runs all the time here, as a PC's does, so a TCP link that
// asks for the state once a second keeps asking while it waits.
void TestLinkFaults::runSession(bool serial)
{
    QFETCH(int, fault);
    QFETCH(QStringList, models);
    QFETCH(QStringList, told);
    const SessionFault f = SessionFault(fault);

    FakeInstrument fake;
    measurement::Station station;
    StationWatch watch;
    watch.watch(station);
    m_case.runClock();
    QDateTime instrumentNow = kInstrumentTime;
    const bool another = f == SessionFault::AnotherInstrument || f == SessionFault::StartedOnAnother;
    const bool cutBatch = f == SessionFault::BackWithinTheLink || f == SessionFault::AwayForGood;
    setUpFake(fake, f == SessionFault::AnotherInstrument ? 3 : kBatchRecords);
    fake.setClock([&instrumentNow] { return instrumentNow; });
    QString standby = kStandby;
    if (another) {
        fake.setModel(QStringLiteral("BCA-M1"));
        standby = kStandbyWithout + QStringLiteral("BCA-M1");
    } else if (f == SessionFault::ModelNeverComes || f == SessionFault::StartedModelNeverComes) {
        fake.addFault(F::DropReply, QStringLiteral("GETTYP"), -1);
        standby = kStandbyWithout;
    } else if (f == SessionFault::AwayForGood) {
        FakeInstrument::Timings t = linkpace::fakeTimings();
        t.netOutageMs = 10 * kConnectMs; // longer than the link waits for it
        fake.setTimings(t);
    }
    connectStation(station, watch, fake, serial, m_case.pictures(), standby);
    if (QTest::currentTestFailed())
        return;
    QSignalSpy stored(&station, &measurement::Station::resultStored);
    const QString pcCommand = serial ? QStringLiteral("02") : QStringLiteral("PCCTRL");
    const QString resultRequest = serial ? QStringLiteral("05") : QStringLiteral("ETDATA");
    switch (f) {
    case SessionFault::PcControlLostOnce: fake.addFault(F::DropReply, pcCommand, 1); break;
    case SessionFault::PcControlNeverComes: fake.addFault(F::DropReply, pcCommand, -1); break;
    case SessionFault::ResultNeverComes:
    case SessionFault::StartedNeverComes:
        fake.addFault(F::DropReply, resultRequest, -1);
        break;
    case SessionFault::StartedComesLate:
        // The first request is answered, late; the ones after it not at all.
        fake.addFault(F::HoldReply, resultRequest, 1);
        break;
    case SessionFault::StartedPartComesLate:
        fake.addFault(F::HoldReply, QStringLiteral("08"), 1); // the channel impedances
        break;
    default: break;
    }

    // A PC-controlled test to its end: its result stored, or the operator
    // told that there is none.
    const auto pcTest = [&] {
        const int before = stored.size();
        const int told = watch.losses().size();
        fake.startScenario(FakeInstrument::Scenario::PcControlledTest);
        station.startPcControl(fixturePcPerson());
        QVERIFY(station.pcTestRunning());
        QVERIFY2(waitUntil([&] { return stored.size() > before || watch.losses().size() > told; }, kResultMs),
                 qPrintable(watch.state));
        QVERIFY(waitUntil([&] { return !station.pcTestRunning(); }, kConnectMs));
    };
    const auto batch = [&] {
        fake.startScenario(FakeInstrument::Scenario::Batch);
        if (serial)
            QVERIFY(waitUntil([&] { return fake.serialStatus() == 0x0A; }, kConnectMs));
        const BatchEnd end = runStationBatch(station, fake, kBatchMs);
        QVERIFY(end.done || end.broken);
    };

    // The link goes on through a few more exchanges without asking for
    // `command` again.
    const auto asksNoMore = [&](const QString &command) {
        const int asked = fake.receivedCommands().count(command);
        QSignalSpy later(&fake, &FakeInstrument::commandReceived);
        QVERIFY2(waitUntil([&] { return later.size() >= 8; }, kConnectMs), qPrintable(watch.state));
        QCOMPARE(fake.receivedCommands().count(command), asked);
    };
    // A request whose answer never comes goes on the wire once and is
    // written again at most maxResends times (not again at every state
    // reply that would choose it).
    const int onceAndResends = 1 + station.linkSettings().maxResends;
    // The instrument's model is given up and the operator told once; it is
    // not asked for again while nothing new needs it.
    const auto modelGivenUp = [&] {
        QVERIFY2(waitUntil([&] { return !watch.losses().isEmpty(); }, kResultMs), qPrintable(watch.state));
        QCOMPARE(fake.receivedCommands().count(QStringLiteral("GETTYP")), onceAndResends);
        asksNoMore(QStringLiteral("GETTYP"));
        QCOMPARE(watch.state, QStringLiteral("体成分仪正常待机,型号未能读取"));
    };
    // A test started on the instrument: its result stored, or the operator
    // told that it was not read. Then the link goes on through a few more
    // exchanges without asking for the result again.
    const auto startedTest = [&] {
        const int told = watch.losses().size();
        fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
        QVERIFY2(waitUntil([&] { return !stored.isEmpty() || watch.losses().size() > told; }, kResultMs),
                 qPrintable(watch.state));
        asksNoMore(resultRequest);
    };

    QString stateAfterSwap;
    if (f == SessionFault::StartedNeverComes || f == SessionFault::StartedPartComesLate
        || f == SessionFault::StartedModelNeverComes) {
        if (f == SessionFault::StartedModelNeverComes) {
            modelGivenUp();
            if (QTest::currentTestFailed())
                return;
        }
        startedTest();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(stored.isEmpty());
        if (f == SessionFault::StartedPartComesLate) {
            // The late part comes, and the link asks for the rest: the
            // record is not whole, so it is neither stored nor ended on the
            // instrument.
            const int lastParts = fake.receivedCommands().count(QStringLiteral("09"));
            fake.releaseHeldReplies();
            QVERIFY2(waitUntil([&] { return fake.receivedCommands().count(QStringLiteral("09")) > lastParts; },
                               kResultMs),
                     qPrintable(watch.state));
            asksNoMore(resultRequest);
        } else if (f == SessionFault::StartedModelNeverComes) {
            QCOMPARE(fake.receivedCommands().count(QStringLiteral("ETDATA")), 0); // never without the model
            asksNoMore(QStringLiteral("GETTYP"));
        } else if (f == SessionFault::StartedNeverComes && !serial) {
            QCOMPARE(fake.receivedCommands().count(resultRequest), onceAndResends);
        }
        if (QTest::currentTestFailed())
            return;
        QVERIFY(stored.isEmpty());
        QCOMPARE(fake.phase(), FakeInstrument::Phase::ResultReady); // the result stays on the instrument
        // The instrument answers again; the operator connects again as told.
        fake.clearFaults();
        station.connectInstrument();
        QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(watch.state));
    } else if (f == SessionFault::ModelNeverComes) {
        modelGivenUp();
        if (QTest::currentTestFailed())
            return;
        pcTest();
        if (QTest::currentTestFailed())
            return;
        // The model was asked for once more, and PC control never.
        QCOMPARE(fake.receivedCommands().count(QStringLiteral("GETTYP")), 2 * onceAndResends);
        QCOMPARE(fake.receivedCommands().count(pcCommand), 0);
    } else if (f == SessionFault::ResultNeverComes) {
        pcTest();
        if (QTest::currentTestFailed())
            return;
        if (!serial)
            QCOMPARE(fake.receivedCommands().count(resultRequest), onceAndResends);
    } else if (f == SessionFault::StartedComesLate) {
        startedTest();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(stored.isEmpty());
        QCOMPARE(fake.heldReplies(), 1);
        fake.releaseHeldReplies();
        QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(watch.state));
    } else if (f == SessionFault::StartedOnAnother) {
        // The result is ready while the link does not poll (the line on
        // another instrument); then "连接仪器".
        station.stopPolling();
        fake.setModelAfterReconnect(QStringLiteral("BCA-K3"));
        fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
        QVERIFY(waitUntil([&] { return fake.phase() == FakeInstrument::Phase::ResultReady; }, kResultMs));
        station.connectInstrument();
        QVERIFY2(waitUntil([&] { return !stored.isEmpty(); }, kResultMs), qPrintable(watch.state));
    } else if (another) {
        batch();
        if (QTest::currentTestFailed())
            return;
        // The operator disconnects; another instrument answers at the same
        // address (on the same line) when the link is opened again.
        fake.setModelAfterReconnect(QStringLiteral("BCA-K3"));
        station.disconnectInstrument();
        station.connectInstrument();
        // What the status line shows once the instrument has answered (the
        // comparison comes after the rows).
        waitUntil([&] { return watch.state == kStandbyWithout + QStringLiteral("BCA-K3"); }, kConnectMs);
        stateAfterSwap = watch.state;
        instrumentNow = kInstrumentTime.addDays(1);
        fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
        QVERIFY2(waitUntil([&] { return stored.size() == 4; }, kResultMs), qPrintable(watch.state));
        instrumentNow = kInstrumentTime.addDays(1).addSecs(3600);
        pcTest();
    } else if (cutBatch) {
        if (f == SessionFault::BackWithinTheLink) {
            FakeInstrument::Timings t = linkpace::fakeTimings();
            // Several of the link's reconnects are refused, but it is back
            // before the link has waited as long as for a silent instrument.
            t.netOutageMs = 2 * linkpace::kReplyTimeoutMs;
            fake.setTimings(t);
        }
        connect(&station, &measurement::Station::resultStored, &fake, [&] {
            if (stored.size() == 4)
                fake.addFault(F::DisconnectMidRecord, QString(), 1);
        });
        batch();
    } else {
        pcTest();
    }
    if (QTest::currentTestFailed())
        return;

    // Nothing more is stored afterwards, and the operator is told nothing
    // more: the link goes on through a few more exchanges (unless the
    // instrument is away for good) and every reply asked for has gone out.
    if (f != SessionFault::AwayForGood) {
        QSignalSpy later(&fake, &FakeInstrument::commandReceived);
        QVERIFY2(waitUntil([&] { return later.size() >= 4 && fake.repliesWritten(); }, kConnectMs),
                 qPrintable(watch.state));
    }
    // Every row holds the measurement's values, whatever its model; a
    // batch record over TCP holds the batch's extra columns too.
    Row single = expectedRow(serial, false);
    QVERIFY(!single.isEmpty());
    single.remove(QStringLiteral("DeviceType"));
    Row ofBatch = expectedRow(serial, true);
    ofBatch.remove(QStringLiteral("DeviceType"));
    const QList<Row> all = storedRows();
    QStringList deviceTypes;
    QSet<QString> dates;
    for (const Row &row : all) {
        const bool batchRecord = cutBatch || (f == SessionFault::AnotherInstrument && deviceTypes.size() < 3);
        deviceTypes << row.value(QStringLiteral("DeviceType"));
        dates << row.value(QStringLiteral("TestDate"));
        const QString mismatch = rowMismatch(batchRecord ? ofBatch : single, row);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
    QCOMPARE(deviceTypes, models);
    if (cutBatch) {
        // The records from the first on, none twice, none left out.
        QSet<QString> expectedDates;
        for (int i = 0; i < models.size(); ++i) {
            const QDate date = kInstrumentTime.date().addDays(i - (kBatchRecords - 1));
            expectedDates << date.toString(QStringLiteral("yyyy-MM-dd"));
        }
        QCOMPARE(dates, expectedDates);
    }
    QCOMPARE(watch.losses(), told);
    if (f == SessionFault::AnotherInstrument)
        QCOMPARE(stateAfterSwap, kStandbyWithout + QStringLiteral("BCA-K3"));
    if (!told.isEmpty() && !cutBatch) {
        // The test has ended on both sides.
        QVERIFY(!station.pcControl());
        QVERIFY(waitUntil([&] { return !fake.underPcControl(); }, kConnectMs));
    }
    station.disconnectInstrument();
}

// The instrument closes the TCP connection itself right after a whole
// reply (and lets PC control go with it). What it wrote before it closed is
// taken as if the connection had stood: the result it finished is stored,
// in a batch the record too, and the transfer goes on after the reconnect.
// A PC-controlled test the instrument let go before its measurement ends
// with one message that names the lost connection, within the link's own
// wait, instead of asking for the start of a measurement for good.
void TestLinkFaults::tcpClosed_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QString>("reply"); // the command whose reply comes with the close
    QTest::addColumn<bool>("away");     // the instrument does not listen again (for longer than the link waits)
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("told");

    const QStringList none;
    const QStringList lost{QStringLiteral("主控测试|与仪器的连接已断开,主控测试已结束,本次测试结果未保存。")};
    const QString impedances = QStringLiteral("ETDZKD");
    QTest::newRow("PC-controlled test, closed with its impedances")
        << int(Scenario::PcTest) << impedances << false << 1 << none;
    QTest::newRow("test started on the instrument, closed with its impedances")
        << int(Scenario::InstrumentTest) << impedances << false << 1 << none;
    QTest::newRow("batch of 5, closed with the 3rd record's impedances")
        << int(Scenario::Batch) << impedances << false << 5 << none;
    QTest::newRow("PC-controlled test, closed with the grant of PC control")
        << int(Scenario::PcTest) << QStringLiteral("PCCTRL") << false << 0 << lost;
    QTest::newRow("PC-controlled test, closed with the person taken, before the start")
        << int(Scenario::PcTest) << QStringLiteral("INFORM") << false << 0 << lost;
    QTest::newRow("PC-controlled test, closed with the person taken, away for good")
        << int(Scenario::PcTest) << QStringLiteral("INFORM") << true << 0 << lost;
}

void TestLinkFaults::tcpClosed()
{
    QFETCH(int, scenario);
    QFETCH(QString, reply);
    QFETCH(bool, away);
    QFETCH(int, rows);
    QFETCH(QStringList, told);
    const Scenario s = Scenario(scenario);
    constexpr int kRecords = 5;

    FakeInstrument fake;
    measurement::Station station;
    StationWatch watch;
    watch.watch(station);
    m_case.runClock();
    setUpFake(fake, kRecords);
    if (away) {
        FakeInstrument::Timings t = linkpace::fakeTimings();
        t.netOutageMs = 10 * kConnectMs; // longer than the link waits for it
        fake.setTimings(t);
    }
    connectStation(station, watch, fake, false, m_case.pictures());
    if (QTest::currentTestFailed())
        return;
    QSignalSpy stored(&station, &measurement::Station::resultStored);
    // Where the commands of the connection made anew begin.
    int reconnectedAt = -1;
    connect(&fake, &FakeInstrument::clientConnected, this,
            [&] { reconnectedAt = fake.receivedCommands().size(); });
    const auto closeAfterReply = [&] { fake.addFault(F::CloseAfterReply, reply, 1); };

    if (s == Scenario::Batch) {
        connect(&station, &measurement::Station::resultStored, &fake, [&] {
            if (stored.size() == 2)
                closeAfterReply();
        });
        fake.startScenario(FakeInstrument::Scenario::Batch);
        const BatchEnd end = runStationBatch(station, fake, kBatchMs);
        QVERIFY2(end.done, qPrintable(watch.losses().join(QLatin1Char('|'))));
        QCOMPARE(end.handled, kRecords);
    } else {
        closeAfterReply();
        if (s == Scenario::PcTest) {
            fake.startScenario(FakeInstrument::Scenario::PcControlledTest);
            station.startPcControl(fixturePcPerson());
            QVERIFY(station.pcTestRunning());
        } else {
            fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
        }
        QVERIFY2(waitUntil(
                     [&] {
                         return stored.size() >= rows && watch.losses().size() >= told.size()
                                && !station.pcTestRunning();
                     },
                     kResultMs),
                 qPrintable(watch.state));
    }
    if (s == Scenario::PcTest && rows == 0 && !away) {
        QVERIFY(reconnectedAt >= 0);
        // The instrument came back in plain standby, its weight never in:
        // the start of a measurement is not asked of it, then or later.
        const auto startsAsked = [&] {
            return fake.receivedCommands().mid(reconnectedAt).count(QStringLiteral("STTEST"));
        };
        QCOMPARE(startsAsked(), 0);
        QSignalSpy later(&fake, &FakeInstrument::commandReceived);
        QVERIFY2(waitUntil([&] { return later.size() >= 8; }, kConnectMs), qPrintable(watch.state));
        QCOMPARE(startsAsked(), 0);
    }
    if (!away) {
        // The link is back on its own, and nothing more is stored or told
        // afterwards.
        QSignalSpy later(&fake, &FakeInstrument::commandReceived);
        QVERIFY2(waitUntil([&] { return later.size() >= 4 && fake.repliesWritten() && reconnectedAt >= 0; },
                           kConnectMs),
                 qPrintable(watch.state));
    }

    checkStoredRows(expectedRow(false, s == Scenario::Batch), rows, s == Scenario::Batch);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(watch.losses(), told);
    QVERIFY(!station.pcControl());
    QVERIFY(!station.pcTestRunning());
    QVERIFY(!fake.underPcControl());
    station.disconnectInstrument();
}

QTEST_MAIN(TestLinkFaults)
#include "tst_linkfaults.moc"

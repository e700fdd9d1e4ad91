// The link session and the measurement flow against the fake instrument,
// without a window: what is stored when a TCP batch is ended while a record
// is on its way and then collected again, when two results differ only in
// the instrument's time, when the instrument has not said its model yet, and
// when its answers come only after the next poll tick.
// The batch ends here as the batch dialog ends it (the count reached, or the
// operator's Escape): the batch switch off and the session told.

#include "eventwait.h"
#include "fakeinstrument.h"
#include "global.h"
#include "globalcontext.h"
#include "goldenrows.h"
#include "linkpace.h"
#include "linksession.h"
#include "measurementflow.h"
#include "quietlinkwindow.h"
#include "netprotocol.h"
#include "testenv.h"

#include <QSerialPort>
#include <QSet>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

using namespace e2ekit;

namespace {

// The window's part, as the main window does it: every record handed over
// goes through the flow, with the moment's context; a batch ends when the
// instrument's count of records has been handled.
class StoringWindow : public QuietLinkWindow
{
public:
    measurement::MeasurementFlow flow;
    qxlink::LinkSession *session = nullptr;
    QTimer timer;
    QStringList interruptions;

    StoringWindow()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (session)
                session->checkBCAState();
        });
        QObject::connect(&flow, &measurement::MeasurementFlow::batchProgress, [this](int handled, int, int) {
            if (session && session->batchRunning() && handled >= global::batchTotal)
                endBatch();
        });
    }

    void startBatch()
    {
        flow.resetCounts();
        session->prepareBatch();
        session->startBatch();
        session->beginNetBatch(QLatin1String(qxlink::netBatchAll));
    }
    // The batch dialog's end (its count reached, Escape, closed).
    void endBatch()
    {
        session->endBatch();
    }

    void showLinkState(const QString &) override {}
    void startPolling() override { timer.start(session->tickIntervalMs()); }
    void stopPolling() override { timer.stop(); }
    void saveTestData(const QString &testID, const qxlink::ReceivedRecord &record) override
    {
        measurement::ReceivedMeasurement m;
        m.testID = testID;
        m.record = record;
        m.context =
            evaluation::contextFromGlobals(testID, QStringLiteral("site"), session->deviceType(), session->pcControl(),
                                           session->batchRunning());
        flow.receive(m);
    }
    void batchInterrupted(const QString &reason) override { interruptions << reason; }
};

// The session over TCP against one fake, with a database of its own.
struct Rig
{
    TempWorkDir dir;
    FakeInstrument fake;
    StoringWindow window;
    QTcpSocket socket;
    qxlink::LinkSession session{window};
    QSignalSpy stored{&window.flow, &measurement::MeasurementFlow::resultStored};
    QSignalSpy duplicates{&window.flow, &measurement::MeasurementFlow::duplicateReceived};

    bool start(int records, const QDateTime &instrumentTime)
    {
        global::resetToDefaults();
        global::commautoMode = QStringLiteral("auto");
        global::commMode = QStringLiteral("net");
        if (!dir.isValid() || !openFreshDefaultDatabase())
            return false;
        registerFixturePerson();
        fake.setModel(QStringLiteral("BCA-K1"));
        fake.setTimings(linkpace::fakeTimings());
        fake.setClock([instrumentTime] { return instrumentTime; });
        fake.setStoredRecordCount(records);
        window.session = &session;
        linkpace::apply(session);
        session.setSocket(&socket);
        return linkpace::listenAsInstrument(fake);
    }

    bool connectAndLearnModel()
    {
        session.connectBCA();
        return waitUntil([this] { return !session.deviceType().isEmpty(); }, kConnectMs);
    }

    // The link has gone on through a few more exchanges and the fake has
    // written every reply asked for: whatever came late has been handled.
    bool settled()
    {
        QSignalSpy later(&fake, &FakeInstrument::commandReceived);
        return waitUntil([&] { return later.size() >= 4 && fake.repliesWritten(); }, kConnectMs);
    }

    ~Rig()
    {
        session.disconnectBCA();
        socket.abort();
        fake.stop();
        closeDefaultDatabase();
    }
};

Row expectedBatchRow()
{
    Row expected = readGolden(QStringLiteral("tcp"));
    const Row batch = readGolden(QStringLiteral("batch"));
    for (auto it = batch.begin(); it != batch.end(); ++it)
        expected.insert(it.key(), it.value());
    return expected;
}

} // namespace

class TestLinkStore : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { global::resetToDefaults(); }
    void escapedBatchCollectedAgain();
    void instrumentTimeTellsMeasurementsApart();
    void batchBeforeTheModelIsKnown();
    void batchOneExchangeAtATime();
};

// Escape ends a TCP batch while the request for its third record is out:
// that record still comes and is stored once, read by the batch rule like
// the others; collecting the whole batch again stores nothing twice.
void TestLinkStore::escapedBatchCollectedAgain()
{
    constexpr int records = 5;
    Rig rig;
    QVERIFY(rig.start(records, kInstrumentTime));
    QVERIFY(rig.connectAndLearnModel());

    int requests = 0;
    QObject::connect(&rig.fake, &FakeInstrument::commandReceived, &rig.fake,
                     [&](FakeInstrument::Link, const QString &command) {
                         if (command.startsWith(QLatin1String("BTDATA")) && ++requests == 3)
                             rig.window.endBatch(); // the operator's Escape, with the request in flight
                     });
    rig.window.startBatch();
    QVERIFY2(waitUntil([&] { return rig.stored.size() >= 3; }, kResultMs), qPrintable(rig.fake.log().join('\n')));
    QVERIFY(rig.settled());
    QVERIFY(!rig.session.batchRunning());
    QCOMPARE(rig.stored.size(), 3);

    // Collected again, whole.
    QObject::disconnect(&rig.fake, &FakeInstrument::commandReceived, &rig.fake, nullptr);
    rig.window.startBatch();
    QVERIFY2(waitUntil([&] { return !rig.session.batchRunning(); }, kResultMs),
             qPrintable(rig.fake.log().join('\n')));
    QVERIFY(rig.settled());
    QCOMPARE(rig.window.flow.handledCount(), records);
    QCOMPARE(rig.window.flow.storedCount(), records - 3);
    QCOMPARE(rig.duplicates.size(), 3);

    const QList<Row> rows = storedRows();
    QCOMPARE(rows.size(), records);
    const Row expected = expectedBatchRow();
    QSet<QString> dates;
    for (const Row &row : rows) {
        const QString mismatch = rowMismatch(expected, row);
        QVERIFY2(mismatch.isEmpty(), qPrintable(row.value(QStringLiteral("TestDate")) + QLatin1String(": ") + mismatch));
        dates << row.value(QStringLiteral("TestDate"));
    }
    QCOMPARE(dates.size(), records);
    QVERIFY(rig.window.warnings.filter(QStringLiteral("没有应答")).isEmpty());
}

// Two tests the instrument started, equal in every value, one second apart
// on the instrument's clock: two measurements, both stored. The same test at
// the same instrument time again: stored once.
void TestLinkStore::instrumentTimeTellsMeasurementsApart()
{
    Rig rig;
    QDateTime instrumentTime = kInstrumentTime;
    QVERIFY(rig.start(0, kInstrumentTime));
    rig.fake.setClock([&instrumentTime] { return instrumentTime; });
    QVERIFY(rig.connectAndLearnModel());

    const QTime times[] = {QTime(9, 0, 0), QTime(9, 0, 1), QTime(9, 0, 1)};
    int handled = 0;
    for (const QTime &time : times) {
        instrumentTime = QDateTime(kInstrumentTime.date(), time);
        rig.fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
        ++handled;
        QVERIFY2(waitUntil([&] { return rig.stored.size() + rig.duplicates.size() == handled; }, kResultMs),
                 qPrintable(rig.fake.log().join('\n')));
        QVERIFY(rig.settled());
    }
    QCOMPARE(rig.stored.size(), 2);
    QCOMPARE(rig.duplicates.size(), 1);
    QCOMPARE(storedRows().size(), 2);
    // The second test again is known as the one stored under its TestID.
    QCOMPARE(rig.duplicates.first().at(0).toString(), rig.stored.at(1).at(0).toString());
    const QList<Row> rows = storedRows();
    const Row expected = readGolden(QStringLiteral("tcp"));
    for (const Row &row : rows) {
        const QString mismatch = rowMismatch(expected, row);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
}

// A batch started before the instrument has said its model: the model is
// asked for first, every record is stored with it, and collecting the same
// records again stores none of them a second time.
void TestLinkStore::batchBeforeTheModelIsKnown()
{
    constexpr int records = 3;
    Rig rig;
    QVERIFY(rig.start(records, kInstrumentTime));
    rig.session.connectBCA();
    QVERIFY(waitUntil([&] { return rig.socket.state() == QAbstractSocket::ConnectedState; }, kConnectMs));
    rig.session.reportDeviceType(QString()); // the model's answer is still to come
    for (int round = 0; round < 2; ++round) {
        rig.window.startBatch();
        QVERIFY2(waitUntil([&] { return !rig.session.batchRunning(); }, kResultMs),
                 qPrintable(rig.fake.log().join('\n')));
        QVERIFY(rig.settled());
        QCOMPARE(rig.window.flow.handledCount(), records);
    }
    QCOMPARE(rig.stored.size(), records);
    QCOMPARE(rig.duplicates.size(), records);
    const QList<Row> rows = storedRows();
    QCOMPARE(rows.size(), records);
    for (const Row &row : rows)
        QCOMPARE(row.value(QStringLiteral("DeviceType")), QStringLiteral("BCA-K1"));
}

// An instrument that answers only after the link's next poll tick (a busy
// PC, a slow instrument): the transfer goes on one exchange at a time, each
// record asked for once and its impedances once, and no state poll in
// between, which would be answered in the record's place and put every
// answer after it an exchange behind.
void TestLinkStore::batchOneExchangeAtATime()
{
    constexpr int records = 4;
    Rig rig;
    QVERIFY(rig.start(records, kInstrumentTime));
    FakeInstrument::Timings t = linkpace::fakeTimings();
    t.replyDelayMs = 3 * linkpace::kNetTickMs;
    rig.fake.setTimings(t);
    QVERIFY(rig.connectAndLearnModel());
    rig.window.startBatch();
    QVERIFY2(waitUntil([&] { return !rig.session.batchRunning(); }, kResultMs),
             qPrintable(rig.fake.log().join('\n')));
    QCOMPARE(rig.stored.size(), records);

    const QStringList commands = rig.fake.receivedCommands();
    const int start = commands.indexOf(QLatin1String(qxlink::netBatchAll));
    QVERIFY(start >= 0);
    QStringList expected;
    for (int i = 0; i < records; ++i)
        expected << QStringLiteral("BTDATA") << QStringLiteral("ETDZKD");
    QCOMPARE(commands.mid(start + 1, expected.size()), expected);
}

QTEST_MAIN(TestLinkStore)
#include "tst_linkstore.moc"

// The link session against the fake instrument at the tests' pace, over a
// pseudo-terminal and over TCP (the instrument's port on a loopback address
// of its own): connecting shows the model's standby text, and a
// test the instrument starts by itself is fetched and handed over exactly
// once, whole, with and without each of the fake's faults (an answer that
// never comes is asked for again).

#include "clock.h"
#include "eventwait.h"
#include "fakeinstrument.h"
#include "linkpace.h"
#include "linktestkit.h"

#include <QSerialPort>
#include <QtTest>

using Fault = FakeInstrument::Fault;
using qxlink::LinkSession;

namespace {

const QDateTime kInstrumentTime(QDate(2025, 3, 14), QTime(10, 20, 30));
constexpr int kConnectMs = 10000;
constexpr int kResultMs = 30000;

// A session of the program against one fake instrument.
struct Rig
{
    FakeInstrument fake;
    RecordingWindow window;
    QSerialPort serial;
    QTcpSocket socket;
    LinkSession session{window};
    bool serialLink = true;

    bool start(bool overSerial, const QString &model)
    {
        serialLink = overSerial;
        global::resetToDefaults();
        global::commautoMode = QStringLiteral("auto");
        fake.setModel(model);
        fake.setTimings(linkpace::fakeTimings());
        fake.setClock([] { return kInstrumentTime; });
        window.session = &session;
        linkpace::apply(session);
        session.setSerialPort(&serial);
        session.setSocket(&socket);
        if (overSerial) {
            const QString path = fake.startSerial();
            if (path.isEmpty())
                return false;
            global::commMode = QStringLiteral("serial");
            global::portName = path;
        } else {
            if (!linkpace::listenAsInstrument(fake))
                return false;
            global::commMode = QStringLiteral("net");
        }
        return true;
    }

    ~Rig()
    {
        session.disconnectBCA();
        socket.abort();
        fake.stop();
    }

    bool showsSince(int from, const QString &text) const { return window.states.mid(from).contains(text); }

    // The texts the fake sends for its record, as the session keeps them.
    qxlink::ReceivedRecord expected() const
    {
        const FakeFixtures &fx = fake.fixtures();
        const FakeRecord record = fx.fixtureRecord(kInstrumentTime);
        qxlink::ReceivedRecord r;
        r.serial = serialLink;
        if (serialLink) {
            r.personData = fx.text(FixtureKind::SerialPerson, record).toLatin1();
            r.wholeData = fx.text(FixtureKind::SerialWholeBody, record).toLatin1();
            r.segData = fx.text(FixtureKind::SerialSegments, record).toLatin1();
            r.impCHData = fx.text(FixtureKind::SerialChannelImpedance, record).toLatin1();
            r.impData = fx.text(FixtureKind::SerialSegmentImpedance, record).toLatin1();
        } else {
            r.wholeDataNet = fx.text(FixtureKind::NetResult, record);
            r.impDataNet = fx.text(FixtureKind::NetImpedance, record);
        }
        return r;
    }
};

QString standbyText(const QString &model)
{
    return QStringLiteral("体成分仪正常待机,型号:") + model;
}

void compareRecord(const qxlink::ReceivedRecord &got, const qxlink::ReceivedRecord &want)
{
    QCOMPARE(got.serial, want.serial);
    QCOMPARE(got.personData, want.personData);
    QCOMPARE(got.wholeData, want.wholeData);
    QCOMPARE(got.segData, want.segData);
    QCOMPARE(got.impCHData, want.impCHData);
    QCOMPARE(got.impData, want.impData);
    QCOMPARE(got.wholeDataNet, want.wholeDataNet);
    QCOMPARE(got.impDataNet, want.impDataNet);
}

} // namespace

class TestLinkE2e : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Clock::setInstance(nullptr); }
    void connectShowsStandby_data();
    void connectShowsStandby();
    void connectsToAnInstrumentShowingItsQuery_data();
    void connectsToAnInstrumentShowingItsQuery();
    void instrumentTest_data();
    void instrumentTest();
};

void TestLinkE2e::connectShowsStandby_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("shown"); // the model in the standby text

    for (bool serial : {true, false}) {
        const char *link = serial ? "serial" : "tcp";
        QTest::addRow("%s BCA-M1", link) << serial << "BCA-M1" << "BCA-M1";
        QTest::addRow("%s BCA-K3", link) << serial << "BCA-K3" << "BCA-K3";
        // The serial model byte of the K4 is one the program does not know.
        QTest::addRow("%s BCA-K4", link) << serial << "BCA-K4" << (serial ? "" : "BCA-K4");
    }
}

void TestLinkE2e::connectShowsStandby()
{
    QFETCH(bool, serial);
    QFETCH(QString, model);
    QFETCH(QString, shown);

    Rig rig;
    QVERIFY(rig.start(serial, model));
    rig.session.connectBCA();
    QVERIFY(rig.window.polling);
    QVERIFY2(waitUntil([&] { return rig.window.states.contains(standbyText(shown)); }, kConnectMs),
             qPrintable(rig.window.states.join(QLatin1Char('\n'))));
    QVERIFY(rig.session.linkOpen());
    QCOMPARE(rig.session.deviceType(), shown);
    if (serial || !shown.isEmpty())
        QVERIFY(rig.window.valid);
    if (serial)
        QCOMPARE(global::portName, rig.serial.portName()); // the open port, named again

    rig.session.disconnectBCA();
    QCOMPARE(rig.window.states.last(), QStringLiteral("已断开,停止接收仪器信号"));
    QVERIFY(!rig.window.polling);
    QVERIFY(!rig.serial.isOpen());
    QVERIFY(waitUntil([&] { return rig.socket.state() == QAbstractSocket::UnconnectedState; }, kConnectMs));
}

void TestLinkE2e::connectsToAnInstrumentShowingItsQuery_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("querying"); // still querying; else showing what it found
    QTest::addColumn<QString>("shown"); // the state line once it answered
    QTest::addColumn<bool>("open");
    QTest::newRow("BCA-K1 querying") << "BCA-K1" << true << "正在查询数据" << true;
    QTest::newRow("BCA-K1 showing its query results") << "BCA-K1" << false << "体成分仪数据查询完成" << true;
    QTest::newRow("BCA-M4 showing its records") << "BCA-M4" << false << "体成分仪数据查询完成" << true;
    // A state reply without a model the program knows shows nothing of the
    // instrument: only standby opens the link for it.
    QTest::newRow("a model the program does not know") << "BCA-K4" << false << "体成分仪数据查询完成" << false;
}

// The instrument was left in its query screen when the program connects
// over the serial line: its state replies of a known model show that it is
// there, so the link opens (and a batch can be collected) without a
// standby reply first.
void TestLinkE2e::connectsToAnInstrumentShowingItsQuery()
{
    QFETCH(QString, model);
    QFETCH(bool, querying);
    QFETCH(QString, shown);
    QFETCH(bool, open);

    Rig rig;
    FakeInstrument::Timings timings = linkpace::fakeTimings();
    if (querying)
        timings.queryMs = 600000; // it stays in its query for the whole test
    QVERIFY(rig.start(true, model));
    rig.fake.setTimings(timings);
    rig.fake.startScenario(FakeInstrument::Scenario::Batch);
    const FakeInstrument::Phase phase = querying ? FakeInstrument::Phase::Querying : FakeInstrument::Phase::QueryReady;
    QVERIFY(waitUntil([&] { return rig.fake.phase() == phase; }, kConnectMs));

    rig.session.connectBCA();
    QVERIFY2(waitUntil([&] { return rig.window.states.contains(shown); }, kConnectMs),
             qPrintable(rig.window.states.join(QLatin1Char('\n'))));
    QCOMPARE(rig.session.linkOpen(), open);
    QCOMPARE(rig.window.valid, open);
    if (open) {
        QCOMPARE(rig.session.deviceType(), model);
        QCOMPARE(global::portName, rig.serial.portName()); // the port that answered
    }
    QVERIFY(rig.fake.phase() == phase); // nothing was asked of it that changes its screen
}

void TestLinkE2e::instrumentTest_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("fault"); // -1: none
    QTest::addColumn<QString>("onCommand");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("blockReplies");

    const int none = -1;
    QTest::newRow("serial") << true << none << "" << 0 << false;
    QTest::newRow("serial, bytes one at a time") << true << int(Fault::SlowBytes) << "" << -1 << false;
    QTest::newRow("serial, replies merged") << true << int(Fault::MergedWrites) << "" << -1 << false;
    QTest::newRow("serial, garbage between frames") << true << int(Fault::Garbage) << "" << -1 << false;
    QTest::newRow("serial, awkward lengths") << true << int(Fault::AwkwardLengths) << "" << -1 << false;
    QTest::newRow("serial, bad checksum on the whole body") << true << int(Fault::BadChecksum) << "06" << 1 << false;
    QTest::newRow("serial, segments dropped") << true << int(Fault::DropReply) << "07" << 1 << false;
    QTest::newRow("serial, line down in a record") << true << int(Fault::DisconnectMidRecord) << "" << 1 << false;
    // State replies come late, after the next command, and the request for
    // the record is lost once: the late state must not take its place.
    QTest::newRow("serial, state replies late, a record request lost")
        << true << int(Fault::LateState) << "05" << 1 << false;
    QTest::newRow("tcp") << false << none << "" << 0 << false;
    QTest::newRow("tcp, replies in blocks") << false << none << "" << 0 << true;
    QTest::newRow("tcp, bytes one at a time") << false << int(Fault::SlowBytes) << "" << -1 << false;
    QTest::newRow("tcp, replies merged") << false << int(Fault::MergedWrites) << "" << -1 << false;
    QTest::newRow("tcp, garbage between replies") << false << int(Fault::Garbage) << "" << -1 << false;
    QTest::newRow("tcp, result reply dropped") << false << int(Fault::DropReply) << "ETDATA" << 1 << false;
    QTest::newRow("tcp, disconnect in a record") << false << int(Fault::DisconnectMidRecord) << "" << 1 << false;
    QTest::newRow("tcp, state replies late, a result request lost")
        << false << int(Fault::LateState) << "ETDATA" << 1 << false;
    QTest::newRow("tcp, disconnect in the impedances") << false << int(Fault::DisconnectMidRecord) << "ETDZKD" << 1
                                                       << false;
}

void TestLinkE2e::instrumentTest()
{
    QFETCH(bool, serial);
    QFETCH(int, fault);
    QFETCH(QString, onCommand);
    QFETCH(int, times);
    QFETCH(bool, blockReplies);

    Rig rig;
    QVERIFY(rig.start(serial, QStringLiteral("BCA-M1")));
    if (blockReplies)
        rig.fake.setReplyFraming(FakeInstrument::ReplyFraming::Block);
    rig.session.connectBCA();
    QVERIFY(waitUntil([&] { return rig.window.states.contains(standbyText(QStringLiteral("BCA-M1"))); }, kConnectMs));

    if (fault >= 0)
        rig.fake.addFault(Fault(fault), onCommand, times);
    const int from = rig.window.states.size();
    rig.fake.startScenario(FakeInstrument::Scenario::InstrumentTest);

    // Handed over and back in standby afterwards.
    int afterHandOver = -1;
    const bool done = waitUntil(
        [&] {
            if (rig.window.handOvers.isEmpty())
                return false;
            if (afterHandOver < 0)
                afterHandOver = rig.window.states.size();
            return rig.showsSince(afterHandOver, standbyText(QStringLiteral("BCA-M1")));
        },
        kResultMs);
    QVERIFY2(done, qPrintable(rig.window.states.mid(from).join(QLatin1Char('\n'))));
    QCOMPARE(rig.window.handOvers.size(), 1);
    if (fault >= 0) {
        const QString hit = QStringLiteral("-- fault ") + FakeInstrument::faultName(Fault(fault));
        QVERIFY2(!rig.fake.log().filter(hit).isEmpty(), qPrintable(hit));
    }
    const qxlink::ReceivedRecord want = rig.expected();
    for (const auto &handOver : qAsConst(rig.window.handOvers)) {
        compareRecord(handOver.second, want);
        QCOMPARE(handOver.first.size(), 14);
    }
    QCOMPARE(rig.window.displays, rig.window.handOvers.size());
    QVERIFY(rig.window.warnings.isEmpty());
}

QTEST_MAIN(TestLinkE2e)
#include "tst_linke2e.moc"

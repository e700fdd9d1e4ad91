// The link session without an instrument: every serial frame and TCP reply
// against the state it leaves and what it answers, the poll tick's cutting
// and counting, the watchdog, connecting and disconnecting.

#include "clock.h"
#include "eventwait.h"
#include "linktestkit.h"

#include "netprotocol.h"
#include "serialframes.h"

#include <QSerialPort>
#include <QtTest>

using qxlink::LinkSession;
using qxlink::netBlock;

namespace {

const QDateTime kNow(QDate(2025, 3, 14), QTime(10, 20, 30));
const char kPersonHex[] = "AA BB 03 21 00 00 00 00 3A 00 31 00 32 00 33 00 23 00 2A 00 23 00 30 00 23 00 31 00 39"
                          " 00 38 00 30 00 23 00 34 00 35 00 23 00 34 00 35 00 23 00 31 00 37 00 30 00 23 7F CC DD";

// A frame as the instrument writes it: head, code, 21, model, 00 00 00, LEN,
// payload, SUM, tail. `sumDelta` spoils the checksum.
QByteArray frame(quint8 code, const QByteArray &payload = QByteArray(), quint8 model = 0, int sumDelta = 0)
{
    QByteArray body;
    body.append(char(code)).append(char(0x21)).append(char(model)).append(3, '\0');
    body.append(char(12 + payload.size())).append(payload);
    quint8 sum = 0;
    for (char c : body)
        sum = quint8(sum + quint8(c));
    return QByteArray("\xAA\xBB", 2) + body + char(quint8(sum + sumDelta)) + QByteArray("\xCC\xDD", 2);
}

QByteArray stateFrame(quint8 status, quint8 model = 0x02) { return frame(0x81, QByteArray(1, char(status)), model); }

QString onOff(bool flag) { return flag ? QStringLiteral("ON") : QStringLiteral("OFF"); }

struct SessionFixture
{
    RecordingWindow window;
    RecordingDevice serial;
    LinkSession session{window};

    explicit SessionFixture(const QString &commMode = QStringLiteral("serial"))
    {
        global::resetToDefaults();
        global::commMode = commMode;
        window.session = &session;
        serial.open(QIODevice::ReadWrite);
        session.setSerialPort(&serial);
    }
};

// Feeds the five data frames of a record (or those named) to the handler.
void deliver(LinkSession &session, const QList<int> &codes)
{
    const QHash<int, QByteArray> payloads = {
        {0x85, "12#*#0#1985#39#39#176#"},
        {0x86, "12#2024-11-08#0#0#14.1#3.1#11.6#25.5#16.2#52.9#58.4#176#72.5#70.1#0#-2.1#2.1#19.4#33.9#0#0.86#1642#0.388#6#9.8#29#82#"},
        {0x87, "12#2024-11-08#7.0#26.0#1.6#21.0#27.6#0.9#2.7#0.2#2.1#2.9#0.9#2.8#0.2#2.2#3.0#1.8#8.6#0.5#6.6#9.1#1.8#8.7#0.5#6.7#9.2#"},
        {0x88, "12#2024-11-08#1#2#3#4#5#6#7#8#9#10#11#12#13#14#15#16#17#18#19#20#21#22#23#24#25#26#27#28#29#30#"},
        {0x89, "12#2024-11-08#1#2#3#4#5#6#7#8#9#10#11#12#13#14#15#16#17#18#19#20#21#22#23#24#25#"}};
    for (int code : codes)
        session.deposeBCAserialstate(frame(quint8(code), payloads.value(code)));
}

} // namespace

class TestLinkSession : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        global::resetToDefaults();
        Clock::setInstance(nullptr);
    }
    void cleanup() { Clock::setInstance(nullptr); }

    void instrumentPort_data();
    void instrumentPort();
    void serialDispatch_data();
    void serialDispatch();
    void personFrameFollowsUntilAcknowledged();
    void serialRecordAssembly_data();
    void serialRecordAssembly();
    void serialTickCutting_data();
    void serialTickCutting();
    void watchdog_data();
    void watchdog();
    void netDispatch_data();
    void netDispatch();
    void netRecord_data();
    void netRecord();
    void sendNetinfo();
    void silentTicks_data();
    void silentTicks();
    void netTickGathersSplitReplies();
    void serialPortChoice();
    void noSerialPort();
    void disconnect_data();
    void disconnect();
    void disconnectOverTcpCancelsFirst();
    void showNetState();
    void clearForgetsWhatWasNotHandled();
    void serialReplyWatch_data();
    void serialReplyWatch();
    void serialBatchEndAmongDroppedFrames();
    void netReplyWatch();
    void netDisconnectDuringBatch();
    void netConnectionThatStaysAway();
    void linkSettingsFromIni_data();
    void linkSettingsFromIni();
};

void TestLinkSession::instrumentPort_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::newRow("network module") << "192.168.9.1" << 3003;
    QTest::newRow("LAN") << "192.168.1.20" << 16888;
    QTest::newRow("near the module") << "192.168.9.10" << 16888;
    QTest::newRow("loopback") << "127.0.0.1" << 16888;
    QTest::newRow("empty") << "" << 16888;
}

void TestLinkSession::instrumentPort()
{
    QFETCH(QString, address);
    QFETCH(int, port);
    QCOMPARE(int(qxlink::instrumentPortFor(address)), port);
}

// ---------------------------------------------------------------- serial frames

void TestLinkSession::serialDispatch_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QString>("pcCtrl");      // PCCtrlState before
    QTest::addColumn<QString>("batch");       // batchSwitch before
    QTest::addColumn<QString>("model");       // deviceType before
    QTest::addColumn<QString>("status");      // resultstr after ("=" unchanged)
    QTest::addColumn<QString>("writes");      // frames written, in order
    QTest::addColumn<QString>("flags");       // PCCtrlState testFlag sendPersonFlag batchSwitch after
    QTest::addColumn<QString>("modelAfter");
    QTest::addColumn<int>("tids");

    const QString on = QStringLiteral("ON"), off = QStringLiteral("OFF");
    QTest::newRow("standby, K3") << stateFrame(0x01, 0x04) << off << off << "" << "体成分仪正常待机,型号:BCA-K3"
                                 << "01" << "OFF OFF OFF OFF" << "BCA-K3" << 0;
    QTest::newRow("standby, unknown model keeps the type")
        << stateFrame(0x01, 0x06) << off << off << "BCA-M1" << "体成分仪正常待机,型号:BCA-M1" << "01"
        << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("cancel acknowledged") << frame(0x8C) << on << off << "BCA-M1" << "主控已取消" << "01"
                                         << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("next record in a batch") << frame(0x8D) << off << on << "BCA-M1" << "准备接收下一条数据" << "05"
                                            << "OFF OFF OFF ON" << "BCA-M1" << 1;
    QTest::newRow("next record after a PC test") << frame(0x8D) << on << off << "BCA-M1" << "测完取消主控(除K3外"
                                                 << "0C" << "ON OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("next record after a K3 PC test") << frame(0x8D) << on << off << "BCA-K3" << "数据接收完毕" << "01"
                                                    << "ON OFF OFF OFF" << "BCA-K3" << 0;
    QTest::newRow("next record, nothing running") << frame(0x8D) << off << off << "BCA-M1" << "数据接收完毕" << "01"
                                                  << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("PC control entered: only the person frame")
        << frame(0x82) << off << off << "BCA-M1" << "体成分仪已进入主控状态" << "03" << "ON OFF ON OFF" << "BCA-M1" << 0;
    QTest::newRow("person received") << frame(0x83) << on << off << "BCA-M1" << "仪器收到个人信息" << "01"
                                     << "ON OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("test started") << frame(0x84) << on << off << "BCA-M1" << "开始测试" << "01"
                                  << "ON OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("weight under PC control") << stateFrame(0x03) << on << off << "BCA-M1" << "体重已得到" << "04 01"
                                             << "ON ON OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("weight, instrument's own test") << stateFrame(0x03) << off << off << "BCA-M1"
                                                   << "非主控模式,体重已得到" << "01" << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("weight error") << stateFrame(0x04) << off << off << "BCA-M1" << "体重测量出错" << "01"
                                  << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("testing") << stateFrame(0x02) << off << off << "BCA-M1" << "正在测试中" << "01"
                             << "OFF ON OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("new data") << stateFrame(0x05) << off << off << "BCA-M1" << "测试完毕,有新数据" << "05"
                              << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("measurement error") << stateFrame(0x06) << off << off << "BCA-M1" << "测量出错" << "01"
                                       << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("querying") << stateFrame(0x07) << off << off << "BCA-M1" << "正在查询数据" << "01"
                              << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("no new data ends a batch") << stateFrame(0x09) << off << on << "BCA-M1" << "查询完成,没有新数据"
                                              << "01" << "OFF OFF OFF OFF" << "BCA-M1" << 1;
    QTest::newRow("query done in a batch") << stateFrame(0x0A) << off << on << "BCA-M1" << "=" << "05"
                                           << "OFF OFF OFF ON" << "BCA-M1" << 0;
    QTest::newRow("query done") << stateFrame(0x0A) << off << off << "BCA-M1" << "体成分仪数据查询完成" << "01"
                                << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("query error") << stateFrame(0x0B) << off << off << "BCA-M1" << "体成分仪查询出错" << "01"
                                 << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("person data") << frame(0x85, "12#*#0#1985#39#39#176#") << off << off << "BCA-M1"
                                 << "收到个人信息数据" << "06" << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("whole body") << frame(0x86, "1#2#") << off << off << "BCA-M1" << "收到全身成分数据" << "07"
                                << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    // LEN 0D and a payload byte 01 read "0d01" in the hex text: still whole-body data.
    QTest::newRow("whole body that looks like standby") << frame(0x86, QByteArray(1, '\x01')) << off << off
                                                        << "BCA-M1" << "收到全身成分数据" << "07"
                                                        << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("segments") << frame(0x87, "1#2#") << off << off << "BCA-M1" << "收到节段数据" << "08"
                              << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("channel impedances") << frame(0x88, "1#2#") << off << off << "BCA-M1" << "收到通道阻抗数据" << "09"
                                        << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("segment impedances without a record") << frame(0x89, "1#2#") << off << off << "BCA-M1"
                                                         << "收到节段阻抗数据 " << "0D" << "OFF OFF OFF OFF" << "BCA-M1"
                                                         << 0;
    QTest::newRow("version reply is unknown here") << frame(0x8A, "V2.3.1") << off << off << "BCA-M1"
                                                   << QString::fromLatin1(frame(0x8A, "V2.3.1").toHex()) << "01"
                                                   << "OFF OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("unknown status") << stateFrame(0x08) << off << off << "BCA-M1"
                                    << QString::fromLatin1(stateFrame(0x08).toHex()) << "01" << "OFF OFF OFF OFF"
                                    << "BCA-M1" << 0;
    QTest::newRow("bad checksum is ignored") << frame(0x81, QByteArray(1, '\x01'), 0x04, 1) << off << off << "BCA-M1"
                                             << "=" << "" << "OFF OFF OFF OFF" << "BCA-M1" << 0;
}

void TestLinkSession::serialDispatch()
{
    QFETCH(QByteArray, received);
    QFETCH(QString, pcCtrl);
    QFETCH(QString, batch);
    QFETCH(QString, model);
    QFETCH(QString, status);
    QFETCH(QString, writes);
    QFETCH(QString, flags);
    QFETCH(QString, modelAfter);
    QFETCH(int, tids);

    SessionFixture f;
    global::PCCtrlState = pcCtrl;
    global::batchSwitch = batch;
    global::deviceType = model;
    global::batchIndex = 3;
    global::personInfoHex = QLatin1String(kPersonHex);
    f.session.resultstr = QStringLiteral("before");
    const QString connectBefore = global::connectFlag;

    f.session.deposeBCAserialstate(received);

    QCOMPARE(f.session.resultstr, status == QLatin1String("=") ? QStringLiteral("before") : status);
    QCOMPARE(frameCodes(f.serial.written).join(QLatin1Char(' ')), writes);
    QCOMPARE(QStringList({global::PCCtrlState, onOff(f.session.testFlag()), onOff(f.session.sendPersonFlag()), global::batchSwitch})
                 .join(QLatin1Char(' ')),
             flags);
    QCOMPARE(global::deviceType, modelAfter);
    QCOMPARE(f.window.tids.size(), tids);
    if (tids)
        QCOMPARE(f.window.tids.first(), 3);
    const bool standby = classify(*qxlink::SerialFrame::parse(received)) == qxlink::FrameKind::Standby
                         && qxlink::SerialFrame::parse(received)->checksumMatches();
    QCOMPARE(global::connectFlag, standby ? QStringLiteral("1") : connectBefore);
    QCOMPARE(f.window.valid, standby);
    if (status != QLatin1String("=") && !writes.isEmpty())
        QCOMPARE(f.window.states.last(), f.session.resultstr); // the status line follows every handled frame
    QVERIFY(f.window.handOvers.isEmpty());
}

void TestLinkSession::personFrameFollowsUntilAcknowledged()
{
    SessionFixture f;
    global::personInfoHex = QLatin1String(kPersonHex);
    f.session.deposeBCAserialstate(frame(0x82));
    f.session.deposeBCAserialstate(stateFrame(0x01));
    f.session.deposeBCAserialstate(stateFrame(0x01));
    f.session.deposeBCAserialstate(frame(0x83));
    f.session.deposeBCAserialstate(stateFrame(0x01));
    QCOMPARE(frameCodes(f.serial.written), QStringList({"03", "01", "03", "01", "03", "01", "01"}));
    QVERIFY(f.serial.written.contains(qxlink::hexStringtoByteArray(QLatin1String(kPersonHex))));
}

void TestLinkSession::serialRecordAssembly_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("pcCtrl");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("handed");
    QTest::addColumn<QString>("writes");
    QTest::addColumn<int>("stops");

    const QString on = QStringLiteral("ON"), off = QStringLiteral("OFF");
    QTest::newRow("whole record") << QList<int>{0x85, 0x86, 0x87, 0x88, 0x89} << off << "BCA-M1" << 1
                                  << "06 07 08 09 01 0D" << 0;
    QTest::newRow("whole record under PC control") << QList<int>{0x85, 0x86, 0x87, 0x88, 0x89} << on << "BCA-M1" << 1
                                                   << "06 07 08 09 0D" << 1;
    QTest::newRow("whole record under PC control, K3") << QList<int>{0x85, 0x86, 0x87, 0x88, 0x89} << on << "BCA-K3"
                                                       << 1 << "06 07 08 09 01 0D" << 0;
    QTest::newRow("segments missing") << QList<int>{0x85, 0x86, 0x88, 0x89} << off << "BCA-M1" << 0
                                      << "06 07 09 0D" << 0;
    QTest::newRow("whole body of an earlier record") << QList<int>{0x85, 0x86, 0x87, 0x85, 0x88, 0x89} << off
                                                     << "BCA-M1" << 0 << "06 07 08 06 09 0D" << 0;
    // A part that comes twice answers a request that went out twice: it is
    // neither stored nor answered again.
    QTest::newRow("stored once, the repeat of its end is not answered again")
        << QList<int>{0x85, 0x86, 0x87, 0x88, 0x89, 0x89} << off << "BCA-M1" << 1 << "06 07 08 09 01 0D" << 0;
    QTest::newRow("two records") << QList<int>{0x85, 0x86, 0x87, 0x88, 0x89, 0x85, 0x86, 0x87, 0x88, 0x89} << off
                                 << "BCA-M1" << 2 << "06 07 08 09 01 0D 06 07 08 09 01 0D" << 0;
}

void TestLinkSession::serialRecordAssembly()
{
    QFETCH(QList<int>, codes);
    QFETCH(QString, pcCtrl);
    QFETCH(QString, model);
    QFETCH(int, handed);
    QFETCH(QString, writes);
    QFETCH(int, stops);

    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    SessionFixture f;
    global::PCCtrlState = pcCtrl;
    global::deviceType = model;
    deliver(f.session, codes);

    QCOMPARE(f.window.handOvers.size(), handed);
    QCOMPARE(frameCodes(f.serial.written).join(QLatin1Char(' ')), writes);
    QCOMPARE(f.window.stops, stops);
    QCOMPARE(f.window.displays, handed);
    QCOMPARE(f.window.uploads, handed);
    if (handed) {
        const auto &h = f.window.handOvers.first();
        QCOMPARE(h.first, QStringLiteral("20250314102030"));
        QCOMPARE(global::currentTestID, h.first);
        QVERIFY(h.second.serial);
        QCOMPARE(h.second.personData, QByteArray("12#*#0#1985#39#39#176#"));
        QVERIFY(h.second.wholeData.startsWith("12#2024-11-08#0#0#14.1#"));
        QVERIFY(h.second.segData.endsWith("#9.2#"));
        QVERIFY(h.second.impCHData.endsWith("#30#"));
        QVERIFY(h.second.impData.endsWith("#25#"));
        QCOMPARE(f.session.saveSwitch, 0);
    }
}

// ---------------------------------------------------------------- the serial tick

void TestLinkSession::serialTickCutting_data()
{
    QTest::addColumn<QList<QByteArray>>("reads"); // one read per tick
    QTest::addColumn<QStringList>("cut");          // the frame handed on in each tick

    const QByteArray standby = stateFrame(0x01);
    const QByteArray testing = stateFrame(0x02);
    const QString s = QString::fromLatin1(standby.toHex()), t = QString::fromLatin1(testing.toHex());
    QTest::newRow("whole frame") << QList<QByteArray>{standby} << QStringList{s};
    QTest::newRow("split in two reads") << QList<QByteArray>{standby.left(5), standby.mid(5)} << QStringList{"", s};
    QTest::newRow("two frames in one read, two ticks")
        << QList<QByteArray>{standby + testing, QByteArray()} << QStringList{s, t};
    QTest::newRow("junk in front is dropped")
        << QList<QByteArray>{QByteArray::fromHex("55ccdd13aa3700") + standby} << QStringList{s};
    // The same byte read twice in a row belongs to the frame both times.
    QList<QByteArray> oneByOne;
    const QByteArray zeros = frame(0x86, QByteArray("\x31\x00\x00\x23", 4));
    for (char c : zeros)
        oneByOne << QByteArray(1, c);
    QStringList cutOneByOne;
    for (int i = 0; i < zeros.size() - 1; ++i)
        cutOneByOne << QString();
    cutOneByOne << QString::fromLatin1(zeros.toHex());
    QTest::newRow("bytes one at a time, repeats kept") << oneByOne << cutOneByOne;
}

void TestLinkSession::serialTickCutting()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QStringList, cut);

    SessionFixture f;
    QStringList seen;
    int quiet = 0; // ticks since the last frame was handled
    for (const QByteArray &read : reads) {
        f.serial.incoming += read;
        f.session.checkBCAState();
        seen << QString::fromLatin1(f.session.serialFrame);
        quiet = f.session.serialFrame.isEmpty() ? quiet + 1 : 0;
        QCOMPARE(f.session.ticksSinceReply, quiet);
    }
    QCOMPARE(seen, cut);
    // The answer to the last frame is the command written last.
    QCOMPARE(frameCodes(f.session.lastCommand).size(), 1);
    QVERIFY(f.serial.written.endsWith(f.session.lastCommand));
}

void TestLinkSession::watchdog_data()
{
    QTest::addColumn<QString>("commMode");
    QTest::addColumn<int>("ticksWithoutStop");
    QTest::newRow("serial") << "serial" << 901;
    QTest::newRow("net") << "net" << 181;
}

void TestLinkSession::watchdog()
{
    QFETCH(QString, commMode);
    QFETCH(int, ticksWithoutStop);

    SessionFixture f(commMode);
    global::PCCtrlState = QStringLiteral("ON");
    for (int i = 0; i < ticksWithoutStop; ++i)
        f.session.checkBCAState();
    QCOMPARE(f.window.stops, 0);
    f.session.checkBCAState();
    QCOMPARE(f.window.stops, 1);
    QCOMPARE(f.session.pcCtrlTicks, 0);

    // Progress resets the count.
    f.session.pcCtrlTicks = 500;
    global::commMode = QStringLiteral("serial");
    f.session.deposeBCAserialstate(stateFrame(0x02));
    QCOMPARE(f.session.pcCtrlTicks, 0);
}

// ---------------------------------------------------------------- TCP replies

void TestLinkSession::netDispatch_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QList<QByteArray>>("sameRead"); // further replies of the same read
    QTest::addColumn<QString>("before");   // "PCCtrlState testFlag batchSwitch deviceType [OperateInfo]"
    QTest::addColumn<QString>("status");   // resultstr after ("=" unchanged)
    QTest::addColumn<QString>("sent");     // the command sent
    QTest::addColumn<QString>("after");    // "PCCtrlState testFlag weighingFlag deviceType"
    QTest::addColumn<QString>("window");   // "unlocks warnings valid tids"

    const QList<QByteArray> none;
    const QString inform = QStringLiteral("INFORM#123#tester#1#45#170.0#0#0");
    QTest::newRow("PC control entered") << QByteArray("PCCTRL#OK") << none << "OFF OFF OFF BCA-M1"
                                        << "体成分仪已进入主控模式,发送人员信息" << inform << "ON OFF OFF BCA-M1"
                                        << "0 0 0 0";
    QTest::newRow("PC control entered, weight failed in the same read")
        << QByteArray("PCCTRL#OK") << QList<QByteArray>{"PCCTRL#OK", "STATUS#8"} << "OFF OFF OFF BCA-M1"
        << "体重测试失败,自动退出主控模式" << "STATUS" << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("idle under PC control before the test") << QByteArray("STATUS#10") << none << "OFF OFF OFF BCA-M1"
                                                           << "体成分仪已进入主控模式,发送人员信息" << inform
                                                           << "ON OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("idle under PC control after the test") << QByteArray("STATUS#10") << none << "ON ON OFF BCA-M1"
                                                          << "已测试完,主控下空闲" << "CANCEL" << "ON ON OFF BCA-M1"
                                                          << "0 0 0 0";
    QTest::newRow("idle under PC control after the test, K3") << QByteArray("STATUS#10") << none << "ON ON OFF BCA-K3"
                                                              << "已测试完,主控下空闲" << "STATUS"
                                                              << "ON ON OFF BCA-K3" << "0 0 0 0";
    QTest::newRow("weighing") << QByteArray("STATUS#1") << none << "OFF OFF OFF BCA-M1" << "体成分仪正在测量体重"
                              << "STATUS" << "OFF OFF ON BCA-M1" << "0 0 0 0";
    QTest::newRow("weight measured under PC control") << QByteArray("STATUS#2") << none << "ON OFF OFF BCA-M1"
                                                      << "体重测量完毕" << "STTEST" << "ON OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("weight measured") << QByteArray("STATUS#2") << none << "OFF OFF OFF BCA-M1" << "体重测量完毕"
                                     << "STATUS" << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("measuring") << QByteArray("STATUS#3") << none << "OFF OFF OFF BCA-M1" << "正在测量体成分"
                               << "STATUS" << "OFF ON OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("result waiting") << QByteArray("STATUS#4") << none << "OFF ON OFF BCA-M1"
                                    << "测试完毕,有新数据尚未读取" << "ETDATA" << "OFF ON OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("querying") << QByteArray("STATUS#5") << none << "OFF OFF OFF BCA-M1" << "正在查询数据" << "STATUS"
                              << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("data ready") << QByteArray("STATUS#6") << none << "OFF OFF OFF BCA-M1"
                                << "数据查询完毕,有数据可传输" << "ETDATA" << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("state 7") << QByteArray("STATUS#7") << none << "OFF OFF OFF BCA-M1" << "=" << "STATUS"
                             << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("weight failed under PC control") << QByteArray("STATUS#8") << none << "ON OFF OFF BCA-M1"
                                                    << "体重测量失败" << "CANCEL" << "ON OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("weight failed") << QByteArray("STATUS#8") << none << "OFF OFF OFF BCA-M1" << "体重测量失败"
                                   << "STATUS" << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("composition failed") << QByteArray("STATUS#9") << none << "OFF OFF OFF BCA-M1" << "体成分测量失败"
                                        << "CANCEL" << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("standby, model unknown") << QByteArray("STATUS#0") << none << "OFF ON OFF -" << "体成分仪正常待机,型号:"
                                            << "GETTYP" << "OFF OFF OFF -" << "0 0 0 0";
    QTest::newRow("standby") << QByteArray("STATUS#0") << none << "OFF ON OFF BCA-M1"
                             << "体成分仪正常待机,型号:BCA-M1" << "STATUS" << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("state 11 is no state") << QByteArray("STATUS#11") << none << "OFF OFF OFF BCA-M1" << "其他情况"
                                          << "STATUS" << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("model, family name only") << QByteArray("YP#BCA") << none << "OFF OFF OFF -"
                                             << "体成分仪正常待机,型号:BCA-K4" << "STATUS" << "OFF OFF OFF BCA-K4"
                                             << "0 0 1 0";
    QTest::newRow("model") << QByteArray("YP#BCA-K5") << none << "OFF OFF OFF -" << "体成分仪正常待机,型号:BCA-K5"
                           << "STATUS" << "OFF OFF OFF BCA-K5" << "0 0 1 0";
    QTest::newRow("PC control refused") << QByteArray("PCCTRL#NO") << none << "OFF OFF OFF BCA-M1"
                                        << "进入主控模式失败" << "STATUS" << "OFF OFF OFF BCA-M1" << "1 0 0 0";
    QTest::newRow("cancelled") << QByteArray("CANCEL#OK") << none << "ON OFF OFF BCA-M1" << "主控已取消" << "STATUS"
                               << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("cancel failed") << QByteArray("CANCEL#NO") << none << "ON OFF OFF BCA-M1" << "主控取消失败"
                                   << "STATUS" << "ON OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("person accepted") << QByteArray("INFORM#OK") << none << "ON OFF OFF BCA-M1" << "成功接收测试者信息"
                                     << "STATUS" << "ON OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("person refused") << QByteArray("INFORM#NO") << none << "ON OFF OFF BCA-M1"
                                    << "重复接收测试者信息失败" << "STATUS" << "ON OFF OFF BCA-M1" << "1 0 0 0";
    QTest::newRow("person wrong") << QByteArray("INFORM#ER") << none << "ON OFF OFF BCA-M1" << "人员信息有误"
                                  << "STATUS" << "ON OFF OFF BCA-M1" << "1 1 0 0";
    QTest::newRow("something else") << QByteArray("HELLO") << none << "OFF OFF OFF BCA-M1" << "其他情况" << "STATUS"
                                    << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("result part") << QByteArray("MYDATA#12#0#1#") << none << "OFF ON OFF BCA-M1" << "收到结果标识"
                                 << "ETDZKD" << "OFF ON OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("a pending cancel goes first") << QByteArray("STATUS#1") << none << "ON OFF OFF BCA-M1 CANCEL"
                                                 << "体成分仪正在测量体重" << "CANCEL" << "ON OFF ON BCA-M1" << "0 0 0 0";
    QTest::newRow("batch announced") << QByteArray("BATCHD#12") << none << "OFF OFF ON BCA-M1" << "=" << "BTDATA"
                                     << "OFF OFF OFF BCA-M1" << "0 1 0 1";
    QTest::newRow("batch refused") << QByteArray("BATCHD#NO") << none << "OFF OFF ON BCA-M1" << "=" << "STATUS"
                                   << "OFF OFF OFF BCA-M1" << "0 1 0 0";
    QTest::newRow("batch ignores states") << QByteArray("STATUS#3") << none << "OFF OFF ON BCA-M1" << "=" << "STATUS"
                                          << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("batch outside a batch") << QByteArray("BATCHD#12") << none << "OFF OFF OFF BCA-M1" << "其他情况"
                                           << "STATUS" << "OFF OFF OFF BCA-M1" << "0 0 0 0";
}

void TestLinkSession::netDispatch()
{
    QFETCH(QByteArray, reply);
    QFETCH(QList<QByteArray>, sameRead);
    QFETCH(QString, before);
    QFETCH(QString, status);
    QFETCH(QString, sent);
    QFETCH(QString, after);
    QFETCH(QString, window);

    SessionFixture f(QStringLiteral("net"));
    LoopbackPair pair;
    QVERIFY(pair.open());
    f.session.setSocket(&pair.client);
    const QStringList b = before.split(QLatin1Char(' '));
    global::PCCtrlState = b.at(0);
    f.session.setTestFlag(b.at(1) == QLatin1String("ON"));
    global::batchSwitch = b.at(2);
    global::deviceType = b.at(3) == QLatin1String("-") ? QString() : b.at(3);
    global::OperateInfo = b.value(4);
    f.session.resultstr = QStringLiteral("before");

    f.session.handleNetReply(reply, sameRead);

    QCOMPARE(f.session.resultstr, status == QLatin1String("=") ? QStringLiteral("before") : status);
    QCOMPARE(pair.commands(1), QStringList{sent});
    QCOMPARE(f.session.netCommand(), QStringLiteral("STATUS"));
    QVERIFY(f.session.netReply.isEmpty());
    QCOMPARE(QStringList({global::PCCtrlState, onOff(f.session.testFlag()), onOff(f.session.weighingFlag()),
                          global::deviceType.isEmpty() ? QStringLiteral("-") : global::deviceType})
                 .join(QLatin1Char(' ')),
             after);
    QCOMPARE(QStringList({QString::number(f.window.unlocks), QString::number(f.window.warnings.size()),
                          QString::number(f.window.valid), QString::number(f.window.tids.size())})
                 .join(QLatin1Char(' ')),
             window);
    if (reply == "BATCHD#12" && b.at(2) == QLatin1String("ON")) {
        QCOMPARE(global::batchTotal, 12);
        QCOMPARE(f.window.warnings.first(), QStringLiteral("传输批量|可以传输批量数据共有12条"));
        QCOMPARE(f.window.tids.first(), 0);
    }
    QVERIFY(f.window.handOvers.isEmpty());
}

void TestLinkSession::netRecord_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<QString>("pcCtrl");
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("handed");
    QTest::addColumn<int>("uploads");

    // Texts just long enough for what the evaluation reads.
    QByteArray data = "MYDATA#12#0#1#1985-06-15#";
    for (int i = 4; i < 52; ++i)
        data += QByteArray::number(i) + '#';
    QByteArray imp = "MYDZKD#";
    for (int i = 0; i < 32; ++i)
        imp += QByteArray::number(i) + '#';
    QTest::newRow("instrument's own test") << QList<QByteArray>{data, imp} << "OFF" << "OFF"
                                           << QStringList{"ETDZKD", "STATUS"} << 1 << 1;
    QTest::newRow("PC-controlled test") << QList<QByteArray>{data, imp} << "ON" << "OFF"
                                        << QStringList{"ETDZKD", "CANCEL"} << 1 << 1;
    QTest::newRow("batch record: stored, not uploaded") << QList<QByteArray>{data, imp} << "OFF" << "ON"
                                                        << QStringList{"ETDZKD", "BTDATA"} << 1 << 0;
    QTest::newRow("impedances alone are no result") << QList<QByteArray>{imp} << "OFF" << "OFF"
                                                    << QStringList{"STATUS"} << 0 << 0;
    QTest::newRow("result cut short is no result") << QList<QByteArray>{data.left(60), imp} << "OFF" << "OFF"
                                                   << QStringList{"ETDZKD", "STATUS"} << 0 << 0;
    QTest::newRow("impedances cut short are no result") << QList<QByteArray>{data, imp.left(40)} << "OFF" << "OFF"
                                                        << QStringList{"ETDZKD", "STATUS"} << 0 << 0;
    QTest::newRow("a record is never a repeat") << QList<QByteArray>{data, imp, data, imp} << "OFF" << "OFF"
                                                << QStringList{"ETDZKD", "STATUS", "ETDZKD", "STATUS"} << 2 << 2;
}

void TestLinkSession::netRecord()
{
    QFETCH(QList<QByteArray>, replies);
    QFETCH(QString, pcCtrl);
    QFETCH(QString, batch);
    QFETCH(QStringList, sent);
    QFETCH(int, handed);
    QFETCH(int, uploads);

    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    SessionFixture f(QStringLiteral("net"));
    LoopbackPair pair;
    QVERIFY(pair.open());
    f.session.setSocket(&pair.client);
    global::PCCtrlState = pcCtrl;
    global::batchSwitch = batch;
    for (const QByteArray &r : replies)
        f.session.handleNetReply(r);

    QCOMPARE(pair.commands(sent.size()), sent);
    QCOMPARE(f.window.handOvers.size(), handed);
    QCOMPARE(f.window.uploads, uploads);
    QCOMPARE(f.window.displays, handed);
    if (handed) {
        const auto &h = f.window.handOvers.first();
        QCOMPARE(h.first, QStringLiteral("20250314102030"));
        QCOMPARE(h.second.wholeDataNet, QString::fromLatin1(replies.at(0).mid(7)));
        QCOMPARE(h.second.impDataNet, QString::fromLatin1(replies.at(1).mid(7)));
        QVERIFY(!h.second.serial);
    }
    QVERIFY(f.session.wholeDataNet.isEmpty());
    QVERIFY(f.session.impDataNet.isEmpty());
}

void TestLinkSession::sendNetinfo()
{
    SessionFixture f(QStringLiteral("net"));
    // Not connected: nothing goes out, the operator is told.
    QTcpSocket unconnected;
    f.session.setSocket(&unconnected);
    f.session.setNetCommand(QStringLiteral("ETDATA"));
    f.session.SendNetinfo();
    QCOMPARE(f.session.resultstr, QStringLiteral("网口断开,请检查网口状态"));
    QCOMPARE(f.session.netCommand(), QStringLiteral("STATUS"));

    LoopbackPair pair;
    QVERIFY(pair.open());
    f.session.setSocket(&pair.client);
    // "STATUS" is one block of twelve bytes.
    f.session.SendNetinfo();
    pair.client.flush();
    QVERIFY(pair.peer->waitForReadyRead(3000));
    QCOMPARE(pair.peer->readAll(), QByteArray("\0\0\0\0\0\x06STATUS", 12));

    // An empty command never reaches the socket; the next one is "STATUS".
    f.session.setNetCommand(QString());
    f.session.SendNetinfo();
    QCOMPARE(pair.client.bytesToWrite(), qint64(0));
    QCOMPARE(f.session.netCommand(), QStringLiteral("STATUS"));

    // A pending cancel wins over the command and is used once.
    global::OperateInfo = QStringLiteral("CANCEL");
    f.session.setNetCommand(QStringLiteral("ETDATA"));
    f.session.SendNetinfo();
    f.session.SendNetinfo();
    QCOMPARE(pair.commands(2), QStringList({"CANCEL", "STATUS"}));
    QVERIFY(global::OperateInfo.isEmpty());
}

// ---------------------------------------------------------------- the TCP tick

void TestLinkSession::silentTicks_data()
{
    // Ticks without a reply: the clock's time at each, and whether a
    // "STATUS" went out.
    QTest::addColumn<QString>("testFlag");
    QTest::addColumn<QList<QDateTime>>("times");
    QTest::addColumn<QString>("sends");

    const QDate d(2025, 3, 14);
    const QDateTime t0(d, QTime(10, 0, 0));
    QTest::newRow("measuring: once per new second")
        << "ON" << QList<QDateTime>{t0, t0.addMSecs(250), t0.addMSecs(500), t0.addSecs(1), t0.addSecs(1)} << "10010";
    QTest::newRow("measuring across midnight")
        << "ON"
        << QList<QDateTime>{QDateTime(d, QTime(23, 59, 59)), QDateTime(d, QTime(23, 59, 59, 500)),
                            QDateTime(d.addDays(1), QTime(0, 0, 0)), QDateTime(d.addDays(1), QTime(0, 0, 0, 500)),
                            QDateTime(d.addDays(1), QTime(0, 0, 1))}
        << "10101";
    QTest::newRow("measuring, clock set back") << "ON" << QList<QDateTime>{t0, t0.addSecs(-60), t0.addSecs(-60)}
                                               << "110";
    QTest::newRow("idle: every tick") << "OFF" << QList<QDateTime>{t0, t0, t0.addMSecs(500)} << "111";
}

void TestLinkSession::silentTicks()
{
    QFETCH(QString, testFlag);
    QFETCH(QList<QDateTime>, times);
    QFETCH(QString, sends);

    FixedClock clock(times.first());
    Clock::setInstance(&clock);
    SessionFixture f(QStringLiteral("net"));
    LoopbackPair pair;
    QVERIFY(pair.open());
    f.session.setSocket(&pair.client);
    f.session.setTestFlag(testFlag == QLatin1String("ON"));

    QString seen;
    for (const QDateTime &t : times) {
        clock.set(t);
        f.session.checkBCAState();
        const bool wrote = pair.client.bytesToWrite() > 0;
        seen += wrote ? QLatin1Char('1') : QLatin1Char('0');
        if (wrote)
            QCOMPARE(pair.commands(1), QStringList{"STATUS"});
    }
    QCOMPARE(seen, sends);
}

void TestLinkSession::netTickGathersSplitReplies()
{
    SessionFixture f(QStringLiteral("net"));
    LoopbackPair pair;
    QVERIFY(pair.open());
    f.session.setSocket(&pair.client);
    f.session.setTestFlag(true);

    // A result reply cut in two: nothing is answered until it is whole.
    QByteArray data("MYDATA#");
    for (int i = 0; i < 80; ++i)
        data += QByteArray::number(i) + '#';
    auto arrive = [&](const QByteArray &bytes) {
        pair.peer->write(bytes);
        pair.peer->flush();
        return waitUntil([&] { return pair.client.bytesAvailable() >= bytes.size(); }, 3000);
    };
    QVERIFY(arrive(data.left(100)));
    f.session.checkBCAState();
    QCOMPARE(pair.client.bytesToWrite(), qint64(0));
    QVERIFY(f.session.wholeDataNet.isEmpty());
    QVERIFY(arrive(data.mid(100)));
    f.session.checkBCAState();
    QCOMPARE(pair.commands(1), QStringList{"ETDZKD"});
    QCOMPARE(f.session.wholeDataNet, QString::fromLatin1(data.mid(7)));

    // Two replies of one read are handled in two ticks.
    QVERIFY(arrive("STATUS#3STATUS#2"));
    f.session.checkBCAState();
    QCOMPARE(f.session.resultstr, QStringLiteral("正在测量体成分"));
    f.session.checkBCAState();
    QCOMPARE(f.session.resultstr, QStringLiteral("体重测量完毕"));
    QCOMPARE(pair.commands(2), QStringList({"STATUS", "STATUS"}));

    // "STATUS#1" could still become "STATUS#10": it is taken after a silent
    // tick that is long enough.
    f.session.settings().replySilenceMs = 50;
    QVERIFY(arrive("STATUS#1"));
    QElapsedTimer silence;
    silence.start();
    f.session.checkBCAState();
    f.session.checkBCAState();
    QCOMPARE(pair.client.bytesToWrite(), qint64(0));
    QVERIFY(waitUntil(
        [&] {
            f.session.checkBCAState();
            return f.session.resultstr == QStringLiteral("体成分仪正在测量体重");
        },
        3000));
    QVERIFY(silence.elapsed() >= 50);
    QCOMPARE(pair.commands(1), QStringList{"STATUS"});
}

// ---------------------------------------------------------------- connecting

void TestLinkSession::serialPortChoice()
{
    SessionFixture f;
    QSerialPort port;
    f.session.setSerialPort(&port);
    const QStringList listed = {"/nonexistent/qx-a", "/nonexistent/qx-b", "/nonexistent/qx-c"};
    int listings = 0;
    f.session.settings().listSerialPorts = [&] {
        ++listings;
        return listed;
    };
    QStringList tried;
    for (int press = 0; press < 4; ++press) {
        f.session.connectBCA();
        tried << port.portName();
        QCOMPARE(f.window.states.last(), QStringLiteral("串口打开出错!"));
        QVERIFY(global::portName.isEmpty());
    }
    QCOMPARE(tried, QStringList({listed[2], listed[1], listed[0], listed[2]}));
    QCOMPARE(listings, 2);
    QVERIFY(!f.window.polling);

    // A port named in the settings is opened by name, listed or not.
    RecordingDevice device;
    f.session.setSerialPort(&device);
    global::portName = QStringLiteral("/dev/not-listed");
    global::commautoMode = QStringLiteral("auto");
    f.session.connectBCA();
    QVERIFY(device.isOpen());
    QCOMPARE(f.window.states.last(), QStringLiteral("串口已打开"));
    QCOMPARE(frameCodes(device.written), QStringList{"01"});
    QVERIFY(f.window.polling);
    // The standby reply names the open port again.
    f.session.deposeBCAserialstate(stateFrame(0x01));
    QCOMPARE(global::portName, QStringLiteral("/dev/not-listed"));
    QCOMPARE(global::connectFlag, QStringLiteral("1"));
    f.window.timer.stop();
}

void TestLinkSession::noSerialPort()
{
    SessionFixture f;
    f.serial.close();
    f.session.settings().listSerialPorts = [] { return QStringList(); };
    f.window.polling = true;
    f.session.connectBCA();
    QCOMPARE(f.window.warnings, QStringList{"错误|没有找到串口"});
    QVERIFY(!f.window.polling);
    QVERIFY(!f.serial.isOpen());
}

void TestLinkSession::disconnect_data()
{
    QTest::addColumn<bool>("silent");    // disconnectBCA2
    QTest::addColumn<QString>("pcCtrl");
    QTest::addColumn<bool>("pcMode");    // the window is in PC test mode
    QTest::addColumn<QString>("writes"); // before the port closed
    QTest::addColumn<int>("unlocks");

    QTest::newRow("under PC control: cancel, then close") << false << "ON" << true << "0C" << 1;
    QTest::newRow("start refused: panel released") << false << "OFF" << true << "" << 1;
    QTest::newRow("nothing running") << false << "OFF" << false << "" << 0;
    QTest::newRow("silent close under PC control") << true << "ON" << true << "" << 1;
    QTest::newRow("silent close") << true << "OFF" << false << "" << 0;
}

void TestLinkSession::disconnect()
{
    QFETCH(bool, silent);
    QFETCH(QString, pcCtrl);
    QFETCH(bool, pcMode);
    QFETCH(QString, writes);
    QFETCH(int, unlocks);

    SessionFixture f;
    global::PCCtrlState = pcCtrl;
    global::connectFlag = QStringLiteral("1");
    global::deviceType = QStringLiteral("BCA-M1");
    f.window.pcMode = pcMode;
    f.window.polling = true;
    f.window.valid = true;
    f.session.setTestFlag(true);
    f.serial.incoming = stateFrame(0x01).left(4);
    f.session.checkBCAState(); // a partial frame waits in the buffer
    f.serial.written.clear();

    if (silent)
        f.session.disconnectBCA2();
    else
        f.session.disconnectBCA();

    QVERIFY(!f.serial.isOpen());
    QCOMPARE(frameCodes(f.serial.writtenBeforeClose).join(QLatin1Char(' ')), writes);
    QCOMPARE(global::PCCtrlState, QStringLiteral("OFF"));
    QCOMPARE(f.window.unlocks, unlocks);
    QCOMPARE(global::connectFlag, QStringLiteral("0"));
    QVERIFY(!f.session.testFlag());
    QVERIFY(!f.window.polling);
    QVERIFY(!f.window.valid);
    QCOMPARE(f.window.states.last(), QStringLiteral("已断开,停止接收仪器信号"));
    QCOMPARE(f.session.resultstr, QStringLiteral("未连接"));
    QVERIFY(f.session.serialBuffer().pending().isEmpty());
    QCOMPARE(global::deviceType, silent ? QString() : QStringLiteral("BCA-M1"));
}

void TestLinkSession::disconnectOverTcpCancelsFirst()
{
    SessionFixture f(QStringLiteral("net"));
    LoopbackPair pair;
    QVERIFY(pair.open());
    f.session.setSocket(&pair.client);
    global::PCCtrlState = QStringLiteral("ON");
    f.window.pcMode = true;
    f.session.disconnectBCA();
    QCOMPARE(pair.commands(1), QStringList{"CANCEL"});
    QVERIFY(waitUntil([&] { return pair.client.state() == QAbstractSocket::UnconnectedState; }, 3000));
    QCOMPARE(global::PCCtrlState, QStringLiteral("OFF"));
    QCOMPARE(f.window.unlocks, 1);
    QVERIFY(global::OperateInfo.isEmpty());
}

void TestLinkSession::showNetState()
{
    SessionFixture f(QStringLiteral("net"));
    QTcpSocket unconnected;
    f.session.setSocket(&unconnected);
    global::connectFlag = QStringLiteral("1");
    f.window.valid = true;
    f.session.showNetState();
    QCOMPARE(f.window.states.last(), QStringLiteral("未连接"));
    QCOMPARE(global::connectFlag, QStringLiteral("0"));
    QVERIFY(!f.window.valid);

    LoopbackPair pair;
    QVERIFY(pair.open());
    f.session.setSocket(&pair.client);
    f.window.valid = true;
    f.session.showNetState();
    QCOMPARE(f.window.states.last(), QStringLiteral("已打开网口"));
    QCOMPARE(global::connectFlag, QStringLiteral("1"));
    QVERIFY(f.window.valid); // unchanged: the instrument has not answered yet
}

void TestLinkSession::clearForgetsWhatWasNotHandled()
{
    SessionFixture f;
    f.serial.incoming = stateFrame(0x01).left(6);
    f.session.checkBCAState();
    QVERIFY(!f.session.serialBuffer().pending().isEmpty());
    f.session.clearReceived();
    QVERIFY(f.session.serialBuffer().pending().isEmpty());
    // The rest of the frame alone is no frame.
    f.serial.incoming = stateFrame(0x01).mid(6);
    f.session.checkBCAState();
    QVERIFY(f.session.serialFrame.isEmpty());

    global::commMode = QStringLiteral("net");
    LoopbackPair pair;
    QVERIFY(pair.open());
    f.session.setSocket(&pair.client);
    pair.peer->write("STATUS#3STATUS#2MYDATA#1#");
    pair.peer->flush();
    QVERIFY(waitUntil([&] { return pair.client.bytesAvailable() >= 25; }, 3000));
    f.session.checkBCAState();
    QCOMPARE(f.session.pendingReplies().size(), 1);
    QVERIFY(!f.session.netGatherer().pending().isEmpty());
    f.session.clearReceived();
    QVERIFY(f.session.pendingReplies().isEmpty());
    QVERIFY(f.session.netGatherer().pending().isEmpty());
}

// ---------------------------------------------------------------- the reply watch

void TestLinkSession::serialReplyWatch_data()
{
    QTest::addColumn<QString>("pcCtrl");
    QTest::addColumn<QString>("batch");
    QTest::addColumn<int>("stops");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<int>("interruptions");
    QTest::newRow("idle") << "OFF" << "OFF" << 0 << 0 << 0;
    QTest::newRow("under PC control") << "ON" << "OFF" << 1 << 1 << 0;
    QTest::newRow("in a batch") << "OFF" << "ON" << 0 << 0 << 1;
}

// A command without an answer is written again after the silence, a
// bounded number of times; then the operator is told, PC control and the
// batch end, and the state is asked for at the same pace.
void TestLinkSession::serialReplyWatch()
{
    QFETCH(QString, pcCtrl);
    QFETCH(QString, batch);
    QFETCH(int, stops);
    QFETCH(int, warnings);
    QFETCH(int, interruptions);

    SessionFixture f;
    f.session.settings().replyTimeoutMs = 1000; // four ticks of 250 ms
    f.session.settings().maxResends = 2;
    global::PCCtrlState = pcCtrl;
    global::batchSwitch = batch;
    f.window.pcMode = pcCtrl == QLatin1String("ON");
    f.window.onStop = [&] {
        f.session.cancelPcControl();
        f.window.unlockPersonInfo();
    };
    deliver(f.session, {0x85}); // asks for the whole-body part (06)
    f.serial.written.clear();

    auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i)
            f.session.checkBCAState();
        return frameCodes(f.serial.written).join(QLatin1Char(' '));
    };
    QCOMPARE(ticks(3), QString());
    QCOMPARE(ticks(1), QStringLiteral("06"));
    QCOMPARE(f.session.resends(), 1);
    QCOMPARE(ticks(4), QStringLiteral("06 06"));
    QVERIFY(!f.session.instrumentSilent());
    // The resends are used up: the instrument counts as not answering.
    const QString afterGivingUp = ticks(4);
    QVERIFY(f.session.instrumentSilent());
    QCOMPARE(f.session.resultstr, QStringLiteral("仪器没有应答,请检查仪器和连接"));
    QVERIFY(!f.window.valid);
    QCOMPARE(f.window.stops, stops);
    QCOMPARE(f.window.warnings.size(), warnings);
    QCOMPARE(f.window.interruptions.size(), interruptions);
    QCOMPARE(global::batchSwitch, QStringLiteral("OFF"));
    QCOMPARE(global::PCCtrlState, QStringLiteral("OFF"));
    QCOMPARE(f.window.unlocks, stops);
    QCOMPARE(afterGivingUp, stops ? QStringLiteral("06 06 0C") : QStringLiteral("06 06"));
    // The state is asked for every timeout, without further messages.
    f.serial.written.clear();
    QCOMPARE(ticks(8), QStringLiteral("01 01"));
    QCOMPARE(f.window.warnings.size(), warnings);
    // An answer brings the link back.
    f.serial.incoming = stateFrame(0x01);
    ticks(1);
    QVERIFY(!f.session.instrumentSilent());
    QVERIFY(f.window.valid);
    // Nothing of the record begun before is handed over.
    deliver(f.session, {0x87, 0x88, 0x89});
    QVERIFY(f.window.handOvers.isEmpty());
}

// The answer to "next record" drops the frames that came before it; when
// one of them said "no further data", the batch ends there instead of
// asking for a record that is not there.
void TestLinkSession::serialBatchEndAmongDroppedFrames()
{
    SessionFixture f;
    global::batchSwitch = QStringLiteral("ON");
    global::batchIndex = 3;
    f.serial.incoming = frame(0x8D) + stateFrame(0x09);
    f.session.checkBCAState();
    QCOMPARE(global::batchSwitch, QStringLiteral("OFF"));
    QCOMPARE(f.window.tids, QList<int>{3});
    QCOMPARE(frameCodes(f.serial.written), QStringList{"01"});
    QCOMPARE(f.session.resultstr, QStringLiteral("查询完成,没有新数据"));

    // Other frames before it are dropped and the next record asked for.
    SessionFixture g;
    global::batchSwitch = QStringLiteral("ON");
    g.serial.incoming = frame(0x8D) + stateFrame(0x0A);
    g.session.checkBCAState();
    QCOMPARE(global::batchSwitch, QStringLiteral("ON"));
    QCOMPARE(frameCodes(g.serial.written), QStringList{"05"});
    QVERIFY(g.session.serialBuffer().pending().isEmpty());
}

// Over TCP the awaited answer is the command's own reply word; a poll for
// the state does not take the command's place, and the command is sent
// again in a silent tick once the silence has lasted.
void TestLinkSession::netReplyWatch()
{
    SessionFixture f(QStringLiteral("net"));
    LoopbackPair pair;
    QVERIFY(pair.open());
    f.session.setSocket(&pair.client);
    f.session.settings().replyTimeoutMs = 2000; // four ticks of 500 ms
    f.session.setTestFlag(true);
    f.session.handleNetReply("STATUS#4");
    QCOMPARE(pair.commands(1), QStringList{"ETDATA"});
    QCOMPARE(f.session.awaitedCommand(), netBlock(QStringLiteral("ETDATA")));

    // A state reply in between is answered, and ETDATA stays awaited.
    pair.peer->write("STATUS#3");
    pair.peer->flush();
    QVERIFY(waitUntil([&] { return pair.client.bytesAvailable() > 0; }, 3000));
    f.session.checkBCAState();
    QCOMPARE(pair.commands(1), QStringList{"STATUS"});
    QCOMPARE(f.session.awaitedCommand(), netBlock(QStringLiteral("ETDATA")));
    QStringList sent;
    for (int i = 0; i < 4; ++i) {
        f.session.checkBCAState();
        if (pair.client.bytesToWrite() > 0)
            sent << pair.commands(1);
    }
    QVERIFY2(sent.contains(QStringLiteral("ETDATA")), qPrintable(sent.join(QLatin1Char(','))));
    QCOMPARE(f.session.resends(), 1);

    // The awaited reply ends the watch.
    pair.peer->write("MYDATA#1#2#");
    pair.peer->write(QByteArray(80, '#'));
    pair.peer->flush();
    QVERIFY(waitUntil([&] { return pair.client.bytesAvailable() > 80; }, 3000));
    f.session.checkBCAState();
    QCOMPARE(pair.commands(1), QStringList{"ETDZKD"});
    QCOMPARE(f.session.resends(), 0);
    QCOMPARE(f.session.awaitedCommand(), netBlock(QStringLiteral("ETDZKD")));
}

// A lost connection ends a batch: the operator is told, and the instrument
// is told to stop its transfer once the connection is back. A test goes on,
// and a record cut off is asked for again in full.
void TestLinkSession::netDisconnectDuringBatch()
{
    SessionFixture f(QStringLiteral("net"));
    LoopbackPair pair;
    QVERIFY(pair.open());
    f.session.setSocket(&pair.client);
    f.session.settings().lanPort = pair.server.serverPort();
    global::deviceIP = QStringLiteral("127.0.0.1");
    global::batchSwitch = QStringLiteral("ON");
    f.session.handleNetReply("BATCHD#10");
    QCOMPARE(pair.commands(1), QStringList{"BTDATA"});
    f.session.checkBCAState(); // connected: the session has seen the link up
    pair.peer->abort();
    QVERIFY(waitUntil([&] { return pair.client.state() == QAbstractSocket::UnconnectedState; }, 3000));
    f.session.checkBCAState();
    QCOMPARE(global::batchSwitch, QStringLiteral("OFF"));
    QCOMPARE(f.window.interruptions.size(), 1);
    QCOMPARE(f.session.netCommand(), QStringLiteral("STOPBA"));
    QVERIFY(f.session.awaitedCommand().isEmpty());

    // A test whose impedances were cut off: the whole result is asked for.
    global::batchSwitch = QStringLiteral("OFF");
    QVERIFY(waitUntil([&] { return pair.server.hasPendingConnections() || pair.client.state() == QAbstractSocket::ConnectedState; }, 3000));
    QTcpSocket *peer = pair.server.nextPendingConnection();
    QVERIFY(peer);
    QVERIFY(waitUntil([&] { return pair.client.state() == QAbstractSocket::ConnectedState; }, 3000));
    f.session.checkBCAState();
    f.session.awaitNetReply(QStringLiteral("ETDZKD"));
    peer->abort();
    QVERIFY(waitUntil([&] { return pair.client.state() == QAbstractSocket::UnconnectedState; }, 3000));
    f.session.checkBCAState();
    QCOMPARE(f.session.awaitedCommand(), netBlock(QStringLiteral("ETDATA")));
    QCOMPARE(f.window.interruptions.size(), 1);
    delete peer;
}

// A connection that does not come back during a PC-controlled test: after
// the same bounded wait as for a silent instrument the operator is told and
// PC control ends.
void TestLinkSession::netConnectionThatStaysAway()
{
    SessionFixture f(QStringLiteral("net"));
    QTcpServer closed; // a port nobody listens on
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    QTcpSocket socket;
    f.session.setSocket(&socket);
    f.session.settings().lanPort = port;
    global::deviceIP = QStringLiteral("127.0.0.1");
    global::PCCtrlState = QStringLiteral("ON");
    f.window.pcMode = true;
    f.window.onStop = [&] { f.window.unlockPersonInfo(); };
    f.session.awaitNetReply(QStringLiteral("ETDATA"));
    const int ticks = (f.session.settings().maxResends + 1) * 4; // four ticks of 500 ms each wait
    for (int i = 0; i < ticks + 1 && f.window.stops == 0; ++i) {
        f.session.checkBCAState();
        QTest::qWait(5);
    }
    QCOMPARE(f.window.stops, 1);
    QCOMPARE(f.window.warnings.size(), 1);
    QVERIFY(f.window.warnings.first().contains(QStringLiteral("没有应答")));
    QCOMPARE(f.window.unlocks, 1);
    QVERIFY(f.session.instrumentSilent());
}

void TestLinkSession::linkSettingsFromIni_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("resends");
    QTest::newRow("no file: the defaults") << QString() << 2000 << 3;
    QTest::newRow("values taken") << "[link]\nreplyTimeoutMs=3500\nmaxResends=5\n" << 3500 << 5;
    QTest::newRow("out of range: brought in") << "[link]\nreplyTimeoutMs=10\nmaxResends=99\n" << 500 << 10;
    QTest::newRow("not numbers: the defaults") << "[link]\nreplyTimeoutMs=soon\nmaxResends=-\n" << 2000 << 3;
}

void TestLinkSession::linkSettingsFromIni()
{
    QFETCH(QString, ini);
    QFETCH(int, timeout);
    QFETCH(int, resends);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("software.ini"));
    if (!ini.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini.toUtf8());
    }
    LinkSession::Settings settings;
    qxlink::readLinkSettings(settings, path);
    QCOMPARE(settings.replyTimeoutMs, timeout);
    QCOMPARE(settings.maxResends, resends);
}

QTEST_MAIN(TestLinkSession)
#include "tst_linksession.moc"


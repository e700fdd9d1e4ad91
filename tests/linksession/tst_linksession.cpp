// The link session without an instrument, seen only from outside: what the
// tests put on the serial line or write from the TCP peer, and what comes
// back — the frames and command blocks the session writes, the calls on its
// window and the shared link state. Checked: every serial frame and TCP
// reply against what it answers and what it leaves (a state the instrument
// leaves behind is read off the session's next answers), the poll tick's
// cutting of split and junk-laden frames and its gathering of split replies,
// the silent ticks on an injected clock (also across midnight), the
// PC-control watchdog, the reply watch's resends and give-up, connecting,
// disconnecting and lost connections, and the link settings read from the
// ini file.

#include "clock.h"
#include "eventwait.h"
#include "linktestkit.h"
#include "resultinfocus.h"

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
const QString kStandbyM1 = QStringLiteral("体成分仪正常待机,型号:BCA-M1");
const QString kNoAnswer = QStringLiteral("仪器没有应答,请检查仪器和连接");
// Long enough that no command is asked for again while a test looks.
constexpr int kNoResendMs = 600000;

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

// The data frames of a record, by code (85 to 89).
QByteArray recordFrame(int code)
{
    const QHash<int, QByteArray> payloads = {
        {0x85, "12#*#0#1985#39#39#176#"},
        {0x86, "12#2024-11-08#0#0#14.1#3.1#11.6#25.5#16.2#52.9#58.4#176#72.5#70.1#0#-2.1#2.1#19.4#33.9#0#0.86#1642#0.388#6#9.8#29#82#"},
        {0x87, "12#2024-11-08#7.0#26.0#1.6#21.0#27.6#0.9#2.7#0.2#2.1#2.9#0.9#2.8#0.2#2.2#3.0#1.8#8.6#0.5#6.6#9.1#1.8#8.7#0.5#6.7#9.2#"},
        {0x88, "12#2024-11-08#1#2#3#4#5#6#7#8#9#10#11#12#13#14#15#16#17#18#19#20#21#22#23#24#25#26#27#28#29#30#"},
        {0x89, "12#2024-11-08#1#2#3#4#5#6#7#8#9#10#11#12#13#14#15#16#17#18#19#20#21#22#23#24#25#"}};
    return frame(quint8(code), payloads.value(code));
}

// A TCP reply as the instrument writes it: in a block, as the commands go
// out; a text that begins with no reply word is written bare, ended by a
// line end (a block is taken only for a reply word).
QByteArray wire(const QByteArray &text)
{
    static const char *const words[] = {"STATUS#", "PCCTRL#", "INFORM#", "CANCEL#",
                                        "BATCHD#", "YP#",     "MYDATA#", "MYDZKD#"};
    for (const char *word : words) {
        if (text.startsWith(word))
            return netBlock(QString::fromUtf8(text));
    }
    return text + "\r\n";
}

// The session with its window, a serial line stand-in and, when opened, a
// TCP connection to a peer of the test's own.
struct Rig
{
    RecordingWindow window;
    RecordingDevice serial;
    LoopbackPair pair;
    LinkSession session{window};

    explicit Rig(const QString &commMode = QStringLiteral("serial"))
    {
        global::resetToDefaults();
        global::commMode = commMode;
        window.session = &session;
        serial.open(QIODevice::ReadWrite);
        session.setSerialPort(&serial);
    }

    // Connects the socket to the peer; the instrument's address and port
    // are the peer's, so the session reconnects there.
    bool openTcp()
    {
        if (!pair.open())
            return false;
        global::deviceIP = pair.address();
        session.settings().lanPort = pair.port();
        session.setSocket(&pair.client);
        return true;
    }

    QString shown() const { return window.states.isEmpty() ? QString() : window.states.last(); }

    // The session's link flags as the tables spell them: PC control and the
    // batch transfer "ON" or "OFF", the open link "1" or "0". Set on a
    // session whose batch transfer is not running.
    void setFlags(const QString &pcCtrl, const QString &batch = QStringLiteral("OFF"))
    {
        session.reportPcControl(pcCtrl == QLatin1String("ON"));
        if (batch == QLatin1String("ON"))
            session.startBatch();
    }
    QString pcCtrl() const { return QString::fromLatin1(qxlink::onOff(session.pcControl())); }
    QString batch() const { return QString::fromLatin1(qxlink::onOff(session.batchRunning())); }
    QString connected() const { return session.linkOpen() ? QStringLiteral("1") : QStringLiteral("0"); }

    // ---- serial line ----
    // `n` ticks; the codes of the frames they wrote.
    QString ticks(int n = 1)
    {
        const int from = serial.written.size();
        for (int i = 0; i < n; ++i)
            session.checkBCAState();
        return frameCodes(serial.written.mid(from)).join(QLatin1Char(' '));
    }
    // The instrument writes `bytes`; one tick reads them.
    QString feed(const QByteArray &bytes)
    {
        serial.incoming += bytes;
        return ticks(1);
    }
    // The data frames named, one per tick.
    QString deliver(const QList<int> &codes)
    {
        QStringList written;
        for (int code : codes) {
            const QString w = feed(recordFrame(code));
            if (!w.isEmpty())
                written << w;
        }
        return written.join(QLatin1Char(' '));
    }

    // ---- TCP ----
    // One tick; the commands it sent.
    QStringList netTick()
    {
        session.checkBCAState();
        return pair.sent();
    }
    // The instrument's replies (texts) arrive in one read; one tick.
    QStringList reply(const QList<QByteArray> &texts)
    {
        QByteArray bytes;
        for (const QByteArray &t : texts)
            bytes += wire(t);
        if (!pair.reply(bytes))
            return {QStringLiteral("<the reply did not arrive>")};
        return netTick();
    }
    QStringList reply(const QByteArray &text) { return reply(QList<QByteArray>{text}); }
    // The instrument's end of the connection goes away; true once the
    // session's socket has seen it (bounded wait).
    bool dropConnection()
    {
        pair.peer->abort();
        return waitUntil([&] { return pair.client.state() == QAbstractSocket::UnconnectedState; }, 30000);
    }
    // The TCP ticks the link waits for one answer, its resends included,
    // before it gives up.
    int netTicksToGiveUp() const
    {
        const LinkSession::Settings &s = session.settings();
        return (s.maxResends + 1) * (s.replyTimeoutMs / s.netTickMs);
    }
};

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

    void flagsStartOff();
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
    void serialPcControlIsAwaited_data();
    void serialPcControlIsAwaited();
    void netReplyWatch();
    void netStatusDoesNotRenewTheWait();
    void resultGivenUpStaysOnTheInstrument_data();
    void resultGivenUpStaysOnTheInstrument();
    void serialRecordWaitsForTheModel();
    void netBatchRequestIsWatched();
    void netDisconnectDuringBatch();
    void netReconnectAsksForTheModel();
    void netStartDuringTheModelWait_data();
    void netStartDuringTheModelWait();
    void netConnectionThatStaysAway_data();
    void netConnectionThatStaysAway();
    void netBatchConnectionThatStaysAway();
    void netResultWaitsForTheModel();
    void linkSettingsFromIni_data();
    void linkSettingsFromIni();
};

// A new session, as the program starts: no PC control, no batch transfer,
// the link not open.
void TestLinkSession::flagsStartOff()
{
    Rig f;
    QCOMPARE(f.pcCtrl(), QStringLiteral("OFF"));
    QCOMPARE(f.batch(), QStringLiteral("OFF"));
    QCOMPARE(f.connected(), QStringLiteral("0"));
}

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
    QTest::addColumn<QString>("pcCtrl");      // PC control before ("ON"/"OFF")
    QTest::addColumn<QString>("batch");       // batch transfer before ("ON"/"OFF")
    QTest::addColumn<QString>("model");       // deviceType before
    QTest::addColumn<QString>("status");      // status line after ("=" unchanged)
    QTest::addColumn<QString>("writes");      // frames written, in order
    // PC control, whether the person frame follows the next answer, and
    // the batch transfer, after.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("modelAfter");
    QTest::addColumn<int>("tids");

    const QString on = QStringLiteral("ON"), off = QStringLiteral("OFF");
    QTest::newRow("standby, K3") << stateFrame(0x01, 0x04) << off << off << "" << "体成分仪正常待机,型号:BCA-K3"
                                 << "01" << "OFF OFF OFF" << "BCA-K3" << 0;
    QTest::newRow("standby, unknown model keeps the type")
        << stateFrame(0x01, 0x06) << off << off << "BCA-M1" << "体成分仪正常待机,型号:BCA-M1" << "01"
        << "OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("cancel acknowledged") << frame(0x8C) << on << off << "BCA-M1" << "主控已取消" << "01"
                                         << "OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("next record in a batch") << frame(0x8D) << off << on << "BCA-M1" << "准备接收下一条数据" << "05"
                                            << "OFF OFF ON" << "BCA-M1" << 1;
    QTest::newRow("next record after a PC test") << frame(0x8D) << on << off << "BCA-M1" << "测完取消主控(除K3外"
                                                 << "0C" << "ON OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("next record after a K3 PC test") << frame(0x8D) << on << off << "BCA-K3" << "数据接收完毕" << "01"
                                                    << "ON OFF OFF" << "BCA-K3" << 0;
    QTest::newRow("next record, nothing running") << frame(0x8D) << off << off << "BCA-M1" << "数据接收完毕" << "01"
                                                  << "OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("PC control entered: only the person frame")
        << frame(0x82) << off << off << "BCA-M1" << "体成分仪已进入主控状态" << "03" << "ON ON OFF" << "BCA-M1" << 0;
    QTest::newRow("person received") << frame(0x83) << on << off << "BCA-M1" << "仪器收到个人信息" << "01"
                                     << "ON OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("test started") << frame(0x84) << on << off << "BCA-M1" << "开始测试" << "01"
                                  << "ON OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("weight under PC control") << stateFrame(0x03) << on << off << "BCA-M1" << "体重已得到" << "04 01"
                                             << "ON OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("weight, instrument's own test") << stateFrame(0x03) << off << off << "BCA-M1"
                                                   << "非主控模式,体重已得到" << "01" << "OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("weight error") << stateFrame(0x04) << off << off << "BCA-M1" << "体重测量出错" << "01"
                                  << "OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("testing") << stateFrame(0x02) << off << off << "BCA-M1" << "正在测试中" << "01"
                             << "OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("new data") << stateFrame(0x05) << off << off << "BCA-M1" << "测试完毕,有新数据" << "05"
                              << "OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("measurement error") << stateFrame(0x06) << off << off << "BCA-M1" << "测量出错" << "01"
                                       << "OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("querying") << stateFrame(0x07) << off << off << "BCA-M1" << "正在查询数据" << "01"
                              << "OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("no new data ends a batch") << stateFrame(0x09) << off << on << "BCA-M1" << "查询完成,没有新数据"
                                              << "01" << "OFF OFF OFF" << "BCA-M1" << 1;
    QTest::newRow("query done in a batch") << stateFrame(0x0A) << off << on << "BCA-M1" << "=" << "05"
                                           << "OFF OFF ON" << "BCA-M1" << 0;
    QTest::newRow("query done") << stateFrame(0x0A) << off << off << "BCA-M1" << "体成分仪数据查询完成" << "01"
                                << "OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("query error") << stateFrame(0x0B) << off << off << "BCA-M1" << "体成分仪查询出错" << "01"
                                 << "OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("person data") << frame(0x85, "12#*#0#1985#39#39#176#") << off << off << "BCA-M1"
                                 << "收到个人信息数据" << "06" << "OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("whole body") << frame(0x86, "1#2#") << off << off << "BCA-M1" << "收到全身成分数据" << "07"
                                << "OFF OFF OFF" << "BCA-M1" << 0;
    // LEN 0D and a payload byte 01 read "0d01" in the hex text: still whole-body data.
    QTest::newRow("whole body that looks like standby") << frame(0x86, QByteArray(1, '\x01')) << off << off
                                                        << "BCA-M1" << "收到全身成分数据" << "07"
                                                        << "OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("segments") << frame(0x87, "1#2#") << off << off << "BCA-M1" << "收到节段数据" << "08"
                              << "OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("channel impedances") << frame(0x88, "1#2#") << off << off << "BCA-M1" << "收到通道阻抗数据" << "09"
                                        << "OFF OFF OFF" << "BCA-M1" << 0;
    // "Next record" would end the result on the instrument: a record not
    // read whole is not ended there, the state is asked for.
    QTest::newRow("segment impedances without a record") << frame(0x89, "1#2#") << off << off << "BCA-M1"
                                                         << "收到节段阻抗数据 " << "01" << "OFF OFF OFF" << "BCA-M1"
                                                         << 0;
    QTest::newRow("version reply is unknown here") << frame(0x8A, "V2.3.1") << off << off << "BCA-M1"
                                                   << QString::fromLatin1(frame(0x8A, "V2.3.1").toHex()) << "01"
                                                   << "OFF OFF OFF" << "BCA-M1" << 0;
    QTest::newRow("unknown status") << stateFrame(0x08) << off << off << "BCA-M1"
                                    << QString::fromLatin1(stateFrame(0x08).toHex()) << "01" << "OFF OFF OFF"
                                    << "BCA-M1" << 0;
    QTest::newRow("bad checksum is ignored") << frame(0x81, QByteArray(1, '\x01'), 0x04, 1) << off << off << "BCA-M1"
                                             << "=" << "" << "OFF OFF OFF" << "BCA-M1" << 0;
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

    Rig f;
    f.setFlags(pcCtrl, batch);
    f.session.reportDeviceType(model);
    f.session.setPersonFrame(QLatin1String(kPersonHex));
    // Something on the status line before: the instrument is querying (a
    // model the program does not know, so the link stays as it was).
    QCOMPARE(f.feed(stateFrame(0x07, 0x06)), QStringLiteral("01"));
    const QString shownBefore = f.shown();
    const QString connectBefore = f.connected();

    QCOMPARE(f.feed(received), writes);

    // The status line follows every tick.
    QCOMPARE(f.shown(), status == QLatin1String("=") ? shownBefore : status);
    QCOMPARE(f.session.deviceType(), modelAfter);
    QCOMPARE(f.window.tids, tids);
    // Standby, and any other state the program knows from a model it
    // knows, show that the instrument is there.
    const std::optional<qxlink::SerialFrame> parsed = qxlink::SerialFrame::parse(received);
    const qxlink::FrameKind kind = parsed ? classify(*parsed) : qxlink::FrameKind::Unknown;
    const bool knownState = kind != qxlink::FrameKind::Unknown && parsed->code == 0x81;
    const bool there = parsed && parsed->checksumMatches()
                       && (kind == qxlink::FrameKind::Standby || (knownState && !parsed->model().isEmpty()));
    QCOMPARE(f.connected(), there ? QStringLiteral("1") : connectBefore);
    QCOMPARE(f.window.valid, there);
    QVERIFY(f.window.handOvers.isEmpty());

    // The next frame's answer shows whether the person frame is still due
    // (a version reply: answered whatever is awaited; a state reply would
    // not answer a request for a record part).
    const QString pcCtrlAfter = f.pcCtrl();
    const QString batchAfter = f.batch();
    const QString next = f.feed(frame(0x8A));
    QVERIFY2(next == QLatin1String("01") || next == QLatin1String("01 03"), qPrintable(next));
    const QString person = next.endsWith(QLatin1String("03")) ? QStringLiteral("ON") : QStringLiteral("OFF");
    QCOMPARE(QStringList({pcCtrlAfter, person, batchAfter}).join(QLatin1Char(' ')), flags);
}

void TestLinkSession::personFrameFollowsUntilAcknowledged()
{
    Rig f;
    f.session.setPersonFrame(QLatin1String(kPersonHex));
    QStringList written;
    for (const QByteArray &received : {frame(0x82), stateFrame(0x01), stateFrame(0x01), frame(0x83), stateFrame(0x01)})
        written << f.feed(received);
    QCOMPARE(written, QStringList({"03", "01 03", "01 03", "01", "01"}));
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
    QTest::addColumn<QString>("batch");

    const QString on = QStringLiteral("ON"), off = QStringLiteral("OFF");
    QTest::newRow("whole record") << QList<int>{0x85, 0x86, 0x87, 0x88, 0x89} << off << "BCA-M1" << 1
                                  << "06 07 08 09 01 0D" << 0 << off;
    QTest::newRow("whole record under PC control") << QList<int>{0x85, 0x86, 0x87, 0x88, 0x89} << on << "BCA-M1" << 1
                                                   << "06 07 08 09 0D" << 1 << off;
    QTest::newRow("whole record under PC control, K3") << QList<int>{0x85, 0x86, 0x87, 0x88, 0x89} << on << "BCA-K3"
                                                       << 1 << "06 07 08 09 01 0D" << 0 << off;
    // A record not read whole is neither stored nor ended on the instrument
    // ("next record"): the state is asked for, and the result, still
    // offered, read again; in a batch the same record is asked for again.
    QTest::newRow("segments missing") << QList<int>{0x85, 0x86, 0x88, 0x89} << off << "BCA-M1" << 0
                                      << "06 07 09 01" << 0 << off;
    QTest::newRow("segments missing, in a batch") << QList<int>{0x85, 0x86, 0x88, 0x89} << off << "BCA-M1" << 0
                                                  << "06 07 09 05" << 0 << on;
    QTest::newRow("whole body of an earlier record") << QList<int>{0x85, 0x86, 0x87, 0x85, 0x88, 0x89} << off
                                                     << "BCA-M1" << 0 << "06 07 08 06 09 01" << 0 << off;
    // A part that comes twice answers a request that went out twice: it is
    // neither stored nor answered again.
    QTest::newRow("stored once, the repeat of its end is not answered again")
        << QList<int>{0x85, 0x86, 0x87, 0x88, 0x89, 0x89} << off << "BCA-M1" << 1 << "06 07 08 09 01 0D" << 0 << off;
    QTest::newRow("two records") << QList<int>{0x85, 0x86, 0x87, 0x88, 0x89, 0x85, 0x86, 0x87, 0x88, 0x89} << off
                                 << "BCA-M1" << 2 << "06 07 08 09 01 0D 06 07 08 09 01 0D" << 0 << off;
    // What a stored record had is not carried into the next one.
    QTest::newRow("after a stored record, one without its whole body")
        << QList<int>{0x85, 0x86, 0x87, 0x88, 0x89, 0x85, 0x87, 0x88, 0x89} << off << "BCA-M1" << 1
        << "06 07 08 09 01 0D 06 08 09 01" << 0 << off;
}

void TestLinkSession::serialRecordAssembly()
{
    QFETCH(QList<int>, codes);
    QFETCH(QString, pcCtrl);
    QFETCH(QString, model);
    QFETCH(int, handed);
    QFETCH(QString, writes);
    QFETCH(int, stops);
    QFETCH(QString, batch);

    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    Rig f;
    f.setFlags(pcCtrl, batch);
    f.session.reportDeviceType(model);

    QCOMPARE(f.deliver(codes), writes);

    QCOMPARE(f.window.handOvers.size(), handed);
    QCOMPARE(f.window.stops, stops);
    QCOMPARE(f.window.displays, handed);
    if (handed) {
        const auto &h = f.window.handOvers.first();
        QCOMPARE(h.first, QStringLiteral("20250314102030"));
        // The link hands the result over; the station moves the focus.
        QCOMPARE(global::resultInFocus().testID(), QStringLiteral("0"));
        QCOMPARE(global::personData, QByteArray("12#*#0#1985#39#39#176#"));
        QVERIFY(h.second.serial);
        QCOMPARE(h.second.receiveTime, kNow);
        QCOMPARE(h.second.personData, QByteArray("12#*#0#1985#39#39#176#"));
        QVERIFY(h.second.wholeData.startsWith("12#2024-11-08#0#0#14.1#"));
        QVERIFY(h.second.segData.endsWith("#9.2#"));
        QVERIFY(h.second.impCHData.endsWith("#30#"));
        QVERIFY(h.second.impData.endsWith("#25#"));
    }
}

// ---------------------------------------------------------------- the serial tick

void TestLinkSession::serialTickCutting_data()
{
    QTest::addColumn<QList<QByteArray>>("reads"); // one read per tick
    QTest::addColumn<QStringList>("answers");      // the frames written in each tick
    QTest::addColumn<QStringList>("shown");        // the status line after each tick

    const QByteArray standby = stateFrame(0x01);
    const QByteArray testing = stateFrame(0x02);
    const QString testingText = QStringLiteral("正在测试中");
    QTest::newRow("whole frame") << QList<QByteArray>{standby} << QStringList{"01"} << QStringList{kStandbyM1};
    QTest::newRow("split in two reads") << QList<QByteArray>{standby.left(5), standby.mid(5)} << QStringList{"", "01"}
                                        << QStringList{"", kStandbyM1};
    QTest::newRow("two frames in one read, two ticks")
        << QList<QByteArray>{standby + testing, QByteArray()} << QStringList{"01", "01"}
        << QStringList{kStandbyM1, testingText};
    QTest::newRow("junk in front is dropped")
        << QList<QByteArray>{QByteArray::fromHex("55ccdd13aa3700") + standby} << QStringList{"01"}
        << QStringList{kStandbyM1};
    QTest::newRow("junk between frames is dropped")
        << QList<QByteArray>{standby + QByteArray::fromHex("00ccdd55aa") + testing, QByteArray()}
        << QStringList{"01", "01"} << QStringList{kStandbyM1, testingText};
    // A frame cut off by the next head is dropped; the whole one is taken.
    QTest::newRow("broken frame before a whole one")
        << QList<QByteArray>{standby.left(7) + testing} << QStringList{"01"} << QStringList{testingText};
    // The same byte read twice in a row belongs to the frame both times.
    QList<QByteArray> oneByOne;
    const QByteArray zeros = frame(0x86, QByteArray("\x31\x00\x00\x23", 4));
    for (char c : zeros)
        oneByOne << QByteArray(1, c);
    QStringList quiet, blank;
    for (int i = 0; i < zeros.size() - 1; ++i) {
        quiet << QString();
        blank << QString();
    }
    QTest::newRow("bytes one at a time, repeats kept")
        << oneByOne << (quiet << QStringLiteral("07")) << (blank << QStringLiteral("收到全身成分数据"));
}

void TestLinkSession::serialTickCutting()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, shown);

    Rig f;
    QStringList written, texts;
    for (const QByteArray &read : reads) {
        written << f.feed(read);
        texts << f.shown();
    }
    QCOMPARE(written, answers);
    QCOMPARE(texts, shown);
}

void TestLinkSession::watchdog_data()
{
    QTest::addColumn<QString>("commMode");
    QTest::addColumn<int>("ticksWithoutStop");
    QTest::newRow("serial") << "serial" << 901;
    QTest::newRow("net") << "net" << 181;
}

// PC control without progress ends after the set number of ticks; the count
// starts again after the stop and with every step of the test.
void TestLinkSession::watchdog()
{
    QFETCH(QString, commMode);
    QFETCH(int, ticksWithoutStop);

    Rig f(commMode);
    const bool serial = commMode == QLatin1String("serial");
    f.session.settings().replyTimeoutMs = kNoResendMs;
    if (!serial)
        QVERIFY(f.openTcp());
    f.setFlags(QStringLiteral("ON"));
    auto idle = [&](int n) {
        for (int i = 0; i < n; ++i)
            f.session.checkBCAState();
        if (!serial)
            f.pair.sent();
    };
    idle(ticksWithoutStop);
    QCOMPARE(f.window.stops, 0);
    idle(1);
    QCOMPARE(f.window.stops, 1);

    idle(100);
    QCOMPARE(f.window.stops, 1);
    // The instrument reports that the test goes on.
    if (serial)
        QCOMPARE(f.feed(stateFrame(0x02)), QStringLiteral("01"));
    else
        QCOMPARE(f.reply("STATUS#3"), QStringList{"STATUS"});
    idle(ticksWithoutStop);
    QCOMPARE(f.window.stops, 1);
    idle(1);
    QCOMPARE(f.window.stops, 2);
}

// ---------------------------------------------------------------- TCP replies

void TestLinkSession::netDispatch_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QList<QByteArray>>("sameRead"); // further replies that came in the same read
    // "pcControl measuring batch deviceType [one-shot operation [PC test step]]": the step reached as the
    // operator and the instrument reach it ("asked": PC control asked for; "person": granted, the person sent)
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("status");   // status line after ("=" unchanged)
    QTest::addColumn<QString>("sent");     // the command sent
    QTest::addColumn<QString>("after");    // "pcControl measuring weighing deviceType"
    QTest::addColumn<QString>("window");   // "unlocks warnings valid tids"

    const QList<QByteArray> none;
    const QString inform = QStringLiteral("INFORM#123#tester#1#45#170.0#0#0");
    QTest::newRow("PC control entered") << QByteArray("PCCTRL#OK") << none << "OFF OFF OFF BCA-M1 - asked"
                                        << "体成分仪已进入主控模式,发送人员信息" << inform << "ON OFF OFF BCA-M1"
                                        << "0 0 0 0";
    QTest::newRow("PC control entered, weight failed in the same read")
        << QByteArray("PCCTRL#OK") << QList<QByteArray>{"STATUS#8"} << "OFF OFF OFF BCA-M1 - asked"
        << "体重测试失败,自动退出主控模式" << "STATUS" << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("idle under PC control before the test") << QByteArray("STATUS#10") << none
                                                           << "OFF OFF OFF BCA-M1 - asked"
                                                           << "体成分仪已进入主控模式,发送人员信息" << inform
                                                           << "ON OFF OFF BCA-M1" << "0 0 0 0";
    // Answers of an earlier test, read once the next is under way: each
    // finds the test at another step and moves nothing (no second person,
    // no cancel, PC control not given up, the panel kept).
    QTest::newRow("earlier cancel taken, PC control asked") << QByteArray("CANCEL#OK") << none
                                                            << "OFF OFF OFF BCA-M1 - asked" << "=" << "STATUS"
                                                            << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("earlier cancel taken, the person sent") << QByteArray("CANCEL#OK") << none
                                                           << "OFF OFF OFF BCA-M1 - person" << "=" << "STATUS"
                                                           << "ON OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("PC control granted again, the person sent") << QByteArray("PCCTRL#OK") << none
                                                               << "OFF OFF OFF BCA-M1 - person" << "=" << "STATUS"
                                                               << "ON OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("idle under PC control, the person sent") << QByteArray("STATUS#10") << none
                                                            << "OFF OFF OFF BCA-M1 - person" << "成功接收测试者信息"
                                                            << "STATUS" << "ON OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("earlier person refused, PC control asked") << QByteArray("INFORM#NO") << none
                                                              << "OFF OFF OFF BCA-M1 - asked" << "=" << "STATUS"
                                                              << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("earlier refusal of PC control, the person sent") << QByteArray("PCCTRL#NO") << none
                                                                    << "OFF OFF OFF BCA-M1 - person" << "="
                                                                    << "STATUS" << "ON OFF OFF BCA-M1" << "0 0 0 0";
    // The link cancels a test that failed on the instrument; the cancel's
    // answer ends it: the panel released, the operator told once.
    QTest::newRow("weight failed in a PC test") << QByteArray("STATUS#8") << QList<QByteArray>{"CANCEL#OK"}
                                                << "OFF OFF OFF BCA-M1 - person" << "体重测量失败" << "CANCEL"
                                                << "OFF OFF OFF BCA-M1" << "1 1 0 0";
    QTest::newRow("composition failed in a PC test") << QByteArray("STATUS#9") << QList<QByteArray>{"CANCEL#NO"}
                                                     << "OFF OFF OFF BCA-M1 - person" << "体成分测量失败" << "CANCEL"
                                                     << "OFF OFF OFF BCA-M1" << "1 1 0 0";
    QTest::newRow("idle under PC control after the test") << QByteArray("STATUS#10") << none << "ON ON OFF BCA-M1"
                                                          << "已测试完,主控下空闲" << "CANCEL" << "ON ON OFF BCA-M1"
                                                          << "0 0 0 0";
    QTest::newRow("idle under PC control after the test, K3") << QByteArray("STATUS#10") << none << "ON ON OFF BCA-K3"
                                                              << "已测试完,主控下空闲" << "STATUS"
                                                              << "ON ON OFF BCA-K3" << "0 0 0 0";
    QTest::newRow("weighing") << QByteArray("STATUS#1") << none << "OFF OFF OFF BCA-M1" << "体成分仪正在测量体重"
                              << "STATUS" << "OFF OFF ON BCA-M1" << "0 0 0 0";
    // Until the measurement shows, a silent tick asks for its start again.
    QTest::newRow("weight measured under PC control") << QByteArray("STATUS#2") << none
                                                      << "ON OFF OFF BCA-M1 - person" << "体重测量完毕" << "STTEST"
                                                      << "ON ? STTEST,STTEST OFF BCA-M1" << "0 0 0 0";
    // PC control without a test the window holds: nothing is started.
    QTest::newRow("weight measured under PC control, no PC test") << QByteArray("STATUS#2") << none
                                                                  << "ON OFF OFF BCA-M1" << "体重测量完毕" << "STATUS"
                                                                  << "ON OFF OFF BCA-M1" << "0 0 0 0";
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
    // The model known (a link that came back by itself): the standby answer
    // shows the link as sound.
    QTest::newRow("standby") << QByteArray("STATUS#0") << none << "OFF ON OFF BCA-M1"
                             << "体成分仪正常待机,型号:BCA-M1" << "STATUS" << "OFF OFF OFF BCA-M1" << "0 0 1 0";
    QTest::newRow("state 11 is no state") << QByteArray("STATUS#11") << none << "OFF OFF OFF BCA-M1" << "其他情况"
                                          << "STATUS" << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("model, family name only") << QByteArray("YP#BCA") << none << "OFF OFF OFF -"
                                             << "体成分仪正常待机,型号:BCA-K4" << "STATUS" << "OFF OFF OFF BCA-K4"
                                             << "0 0 1 0";
    QTest::newRow("model") << QByteArray("YP#BCA-K5") << none << "OFF OFF OFF -" << "体成分仪正常待机,型号:BCA-K5"
                           << "STATUS" << "OFF OFF OFF BCA-K5" << "0 0 1 0";
    QTest::newRow("PC control refused") << QByteArray("PCCTRL#NO") << none << "OFF OFF OFF BCA-M1 - asked"
                                        << "进入主控模式失败" << "STATUS" << "OFF OFF OFF BCA-M1" << "1 0 0 0";
    QTest::newRow("cancelled") << QByteArray("CANCEL#OK") << none << "ON OFF OFF BCA-M1" << "主控已取消" << "STATUS"
                               << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("cancel failed") << QByteArray("CANCEL#NO") << none << "ON OFF OFF BCA-M1" << "主控取消失败"
                                   << "STATUS" << "ON OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("person accepted") << QByteArray("INFORM#OK") << none << "ON OFF OFF BCA-M1 - person"
                                     << "成功接收测试者信息"
                                     << "STATUS" << "ON OFF OFF BCA-M1" << "0 0 0 0";
    // A refused person ends the attempt: one message, PC control cancelled,
    // the panel released.
    QTest::newRow("person refused") << QByteArray("INFORM#NO") << none << "ON OFF OFF BCA-M1 - person"
                                    << "重复接收测试者信息失败" << "CANCEL" << "OFF OFF OFF BCA-M1" << "1 1 0 0";
    QTest::newRow("person wrong") << QByteArray("INFORM#ER") << none << "ON OFF OFF BCA-M1 - person" << "人员信息有误"
                                  << "CANCEL" << "OFF OFF OFF BCA-M1" << "1 1 0 0";
    QTest::newRow("person wrong, bare") << QByteArray("ER") << none << "ON OFF OFF BCA-M1 - person" << "人员信息有误"
                                        << "CANCEL" << "OFF OFF OFF BCA-M1" << "1 1 0 0";
    QTest::newRow("something else") << QByteArray("CANCEL#XX") << none << "OFF OFF OFF BCA-M1" << "其他情况" << "STATUS"
                                    << "OFF OFF OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("result part") << QByteArray("MYDATA#12#0#1#") << none << "OFF ON OFF BCA-M1" << "收到结果标识"
                                 << "ETDZKD" << "OFF ON OFF BCA-M1" << "0 0 0 0";
    QTest::newRow("a pending cancel goes first") << QByteArray("STATUS#1") << none << "ON OFF OFF BCA-M1 CANCEL"
                                                 << "体成分仪正在测量体重" << "CANCEL" << "ON OFF ON BCA-M1" << "0 0 0 0";
    // The transfer waits for its first record: nothing else is asked.
    QTest::newRow("batch announced") << QByteArray("BATCHD#12") << none << "OFF OFF ON BCA-M1" << "=" << "BTDATA"
                                     << "OFF waits - BCA-M1" << "0 1 0 1";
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

    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    Rig f(QStringLiteral("net"));
    QVERIFY(f.openTcp());
    f.session.settings().replyTimeoutMs = kNoResendMs;
    const QStringList b = before.split(QLatin1Char(' '));
    f.setFlags(b.at(0));
    f.session.reportDeviceType(b.at(3) == QLatin1String("-") ? QString() : b.at(3));
    // The instrument measuring, or querying, before the reply (a state said
    // again right away is not acted on twice, so never the reply itself).
    const bool measuring = b.at(1) == QLatin1String("ON");
    const QByteArray stateBefore = measuring ? "STATUS#3" : reply == "STATUS#5" ? "STATUS#11" : "STATUS#5";
    QCOMPARE(f.reply(stateBefore), QStringList{"STATUS"});
    // The step of a PC-controlled test, reached as the window and the
    // instrument reach it: PC control asked for, then granted and the
    // person sent.
    const QString step = b.value(5);
    if (!step.isEmpty()) {
        f.window.pcMode = true;
        f.session.requestPcControl();
        f.session.SendNetinfo();
        QCOMPARE(f.pair.sent(), QStringList{"PCCTRL"});
    }
    if (step == QLatin1String("person"))
        QCOMPARE(f.reply("PCCTRL#OK"), QStringList{QStringLiteral("INFORM#123#tester#1#45#170.0#0#0")});
    if (!step.isEmpty())
        f.netTick(); // a tick passes: what comes next is no repeat of the step's last answer
    const QString shownBefore = f.shown();
    f.setFlags(f.pcCtrl(), b.at(2));
    // The one-shot operation asked for before the reply.
    if (b.value(4) == QLatin1String("CANCEL"))
        f.session.requestCancel();
    else if (b.value(4) == QLatin1String("PCCTRL"))
        f.session.requestPcControl();

    QCOMPARE(f.reply(QList<QByteArray>{reply} + sameRead), QStringList{sent});
    QCOMPARE(f.shown(), status == QLatin1String("=") ? shownBefore : status);
    // The rest of the read, one reply per tick.
    for (int i = 0; i < sameRead.size(); ++i)
        f.netTick();

    const QString pcCtrlAfter = f.pcCtrl();
    const QString modelAfter = f.session.deviceType().isEmpty() ? QStringLiteral("-") : f.session.deviceType();
    QCOMPARE(QStringList({QString::number(f.window.unlocks), QString::number(f.window.warnings.size()),
                          QString::number(f.window.valid), QString::number(f.window.tids)})
                 .join(QLatin1Char(' ')),
             window);
    if (reply == "BATCHD#12" && b.at(2) == QLatin1String("ON")) {
        QCOMPARE(global::batchTotal, 12);
        QCOMPARE(f.window.warnings.first(), QStringLiteral("传输批量|可以传输批量数据共有12条"));
    }
    QVERIFY(f.window.handOvers.isEmpty());

    // Whether a measurement is under way shows in two silent ticks within
    // one second: idle, the state is asked for in each; measuring, once a
    // second. Idle, what is asked is "STATUS": nothing else was left over.
    // A batch transfer waiting for its record asks nothing.
    const QStringList silent = f.netTick() + f.netTick();
    if (silent.isEmpty() && f.session.batchRunning()) {
        QCOMPARE(QStringList({pcCtrlAfter, QStringLiteral("waits"), QStringLiteral("-"), modelAfter})
                     .join(QLatin1Char(' ')),
                 after);
        return;
    }
    QString measuringAfter = QStringLiteral("? ") + silent.join(QLatin1Char(','));
    if (silent == QStringList({"STATUS", "STATUS"}))
        measuringAfter = QStringLiteral("OFF");
    else if (silent == QStringList{"STATUS"})
        measuringAfter = QStringLiteral("ON");

    // Whether the instrument is weighing shows in the cancel once it is
    // back in standby: a cancel while weighing is not sent, the operator
    // is told to wait.
    QVERIFY(!f.reply("STATUS#0").isEmpty());
    const int warned = f.window.warnings.size();
    f.session.cancelPcControl();
    const QStringList cancel = f.pair.sent();
    QString weighingAfter = QStringLiteral("? ") + cancel.join(QLatin1Char(','));
    if (cancel == QStringList{"CANCEL"} && f.window.warnings.size() == warned)
        weighingAfter = QStringLiteral("OFF");
    else if (cancel.isEmpty() && f.window.warnings.size() == warned + 1
             && f.window.warnings.last().startsWith(QStringLiteral("主控测试:|体重测试中")))
        weighingAfter = QStringLiteral("ON");

    QCOMPARE(QStringList({pcCtrlAfter, measuringAfter, weighingAfter, modelAfter}).join(QLatin1Char(' ')), after);
}

void TestLinkSession::netRecord_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<QString>("pcCtrl");
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("handed");

    // Texts just long enough for what the evaluation reads.
    QByteArray data = "MYDATA#12#0#1#1985-06-15#";
    for (int i = 4; i < 52; ++i)
        data += QByteArray::number(i) + '#';
    QByteArray imp = "MYDZKD#";
    for (int i = 0; i < 32; ++i)
        imp += QByteArray::number(i) + '#';
    QTest::newRow("instrument's own test") << QList<QByteArray>{data, imp} << "OFF" << "OFF"
                                           << QStringList{"ETDZKD", "STATUS"} << 1;
    QTest::newRow("PC-controlled test") << QList<QByteArray>{data, imp} << "ON" << "OFF"
                                        << QStringList{"ETDZKD", "CANCEL"} << 1;
    QTest::newRow("batch record: stored") << QList<QByteArray>{data, imp} << "OFF" << "ON"
                                          << QStringList{"ETDZKD", "BTDATA"} << 1;
    QTest::newRow("impedances alone are no result") << QList<QByteArray>{imp} << "OFF" << "OFF"
                                                    << QStringList{"STATUS"} << 0;
    QByteArray shortData = "MYDATA#12#0#1#1985-06-15#";
    for (int i = 4; i < 20; ++i)
        shortData += QByteArray::number(i) + '#';
    // What the record holds goes to the evaluation, which stores what it
    // can read or tells the operator why not.
    QTest::newRow("a short result is handed on") << QList<QByteArray>{shortData, imp} << "OFF" << "OFF"
                                                 << QStringList{"ETDZKD", "STATUS"} << 1;
    QTest::newRow("short impedances are handed on") << QList<QByteArray>{data, "MYDZKD#0#1#2#3#4#5#"} << "OFF"
                                                    << "OFF" << QStringList{"ETDZKD", "STATUS"} << 1;
    QTest::newRow("a record is never a repeat") << QList<QByteArray>{data, imp, data, imp} << "OFF" << "OFF"
                                                << QStringList{"ETDZKD", "STATUS", "ETDZKD", "STATUS"} << 2;
}

void TestLinkSession::netRecord()
{
    QFETCH(QList<QByteArray>, replies);
    QFETCH(QString, pcCtrl);
    QFETCH(QString, batch);
    QFETCH(QStringList, sent);
    QFETCH(int, handed);

    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    Rig f(QStringLiteral("net"));
    QVERIFY(f.openTcp());
    f.setFlags(pcCtrl, batch);
    QStringList commands;
    for (const QByteArray &r : replies)
        commands << f.reply(r);

    QCOMPARE(commands, sent);
    QCOMPARE(f.window.handOvers.size(), handed);
    QCOMPARE(f.window.displays, handed);
    if (handed) {
        const auto &h = f.window.handOvers.first();
        QCOMPARE(h.first, QStringLiteral("20250314102030"));
        // The link hands the result over; the station moves the focus.
        QCOMPARE(global::resultInFocus().testID(), QStringLiteral("0"));
        QCOMPARE(h.second.receiveTime, kNow);
        QCOMPARE(h.second.wholeDataNet, QString::fromLatin1(replies.at(0).mid(7)));
        QCOMPARE(h.second.impDataNet, QString::fromLatin1(replies.at(1).mid(7)));
        QVERIFY(!h.second.serial);
    }
    // Nothing of a record is kept once it was handed over or refused.
    QVERIFY(f.session.receivedRecord().wholeDataNet.isEmpty());
    QVERIFY(f.session.receivedRecord().impDataNet.isEmpty());
}

// The window's own send (PC control): it waits while the socket is not
// connected and for the instrument's model, goes out once as one block, and
// the poll goes on with "STATUS".
// A pending cancel takes the place of the command a reply asks for.
void TestLinkSession::sendNetinfo()
{
    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    Rig f(QStringLiteral("net"));
    f.session.settings().replyTimeoutMs = kNoResendMs;
    QTcpSocket unconnected;
    f.session.setSocket(&unconnected);
    f.session.requestPcControl();
    f.session.SendNetinfo();
    QCOMPARE(unconnected.bytesToWrite(), qint64(0));

    QVERIFY(f.openTcp());
    f.session.SendNetinfo();
    // The instrument has not named its model: it is asked for first, and
    // PC control once it has answered.
    QCOMPARE(f.pair.sent(), QStringList{"GETTYP"});
    QCOMPARE(f.reply("YP#BCA-M1"), QStringList{"PCCTRL"});
    QCOMPARE(f.pair.lastRaw, QByteArray("\0\0\0\0\0\x06PCCTRL", 12));
    QCOMPARE(f.netTick(), QStringList{"STATUS"});
    QCOMPARE(f.pair.lastRaw, QByteArray("\0\0\0\0\0\x06STATUS", 12));

    f.session.requestCancel();
    QCOMPARE(f.reply("STATUS#4"), QStringList{"CANCEL"});
    QCOMPARE(f.netTick(), QStringList{"STATUS"});
}

// ---------------------------------------------------------------- the TCP tick

void TestLinkSession::silentTicks_data()
{
    // Ticks without a reply: the clock's time at each, and whether a
    // "STATUS" went out.
    QTest::addColumn<bool>("measuring");
    QTest::addColumn<QList<QDateTime>>("times");
    QTest::addColumn<QString>("sends");

    const QDate d(2025, 3, 14);
    const QDateTime t0(d, QTime(10, 0, 0));
    QTest::newRow("measuring: once per new second")
        << true << QList<QDateTime>{t0, t0.addMSecs(250), t0.addMSecs(500), t0.addSecs(1), t0.addSecs(1)} << "10010";
    QTest::newRow("measuring across midnight")
        << true
        << QList<QDateTime>{QDateTime(d, QTime(23, 59, 59)), QDateTime(d, QTime(23, 59, 59, 500)),
                            QDateTime(d.addDays(1), QTime(0, 0, 0)), QDateTime(d.addDays(1), QTime(0, 0, 0, 500)),
                            QDateTime(d.addDays(1), QTime(0, 0, 1))}
        << "10101";
    QTest::newRow("measuring, clock set back") << true << QList<QDateTime>{t0, t0.addSecs(-60), t0.addSecs(-60)}
                                               << "110";
    QTest::newRow("idle: every tick") << false << QList<QDateTime>{t0, t0, t0.addMSecs(500)} << "111";
}

void TestLinkSession::silentTicks()
{
    QFETCH(bool, measuring);
    QFETCH(QList<QDateTime>, times);
    QFETCH(QString, sends);

    FixedClock clock(times.first());
    Clock::setInstance(&clock);
    Rig f(QStringLiteral("net"));
    QVERIFY(f.openTcp());
    f.session.settings().replyTimeoutMs = kNoResendMs;
    if (measuring)
        QCOMPARE(f.reply("STATUS#3"), QStringList{"STATUS"});

    QString seen;
    for (const QDateTime &t : times) {
        clock.set(t);
        const QStringList sent = f.netTick();
        if (sent.isEmpty())
            seen += QLatin1Char('0');
        else if (sent == QStringList{"STATUS"})
            seen += QLatin1Char('1');
        else
            seen += QLatin1Char('?');
    }
    QCOMPARE(seen, sends);
}

void TestLinkSession::netTickGathersSplitReplies()
{
    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    Rig f(QStringLiteral("net"));
    QVERIFY(f.openTcp());
    f.session.settings().replyTimeoutMs = kNoResendMs;
    QCOMPARE(f.reply("STATUS#3"), QStringList{"STATUS"}); // measuring

    // A result reply cut in two: nothing is answered until it is whole.
    QByteArray data("MYDATA#");
    for (int i = 0; i < 80; ++i)
        data += QByteArray::number(i) + '#';
    QVERIFY(f.pair.reply(data.left(100)));
    QCOMPARE(f.netTick(), QStringList());
    QVERIFY(f.session.receivedRecord().wholeDataNet.isEmpty());
    QVERIFY(f.pair.reply(data.mid(100)));
    QCOMPARE(f.netTick(), QStringList{"ETDZKD"});
    QCOMPARE(f.session.receivedRecord().wholeDataNet, QString::fromLatin1(data.mid(7)));

    // Two replies of one read are handled in two ticks.
    QVERIFY(f.pair.reply("STATUS#3STATUS#2"));
    QCOMPARE(f.netTick(), QStringList{"STATUS"});
    QCOMPARE(f.shown(), QStringLiteral("正在测量体成分"));
    QCOMPARE(f.netTick(), QStringList{"STATUS"});
    QCOMPARE(f.shown(), QStringLiteral("体重测量完毕"));

    // "STATUS#1" could still become "STATUS#10": it is taken after a silent
    // tick that is long enough (long enough also for the two ticks below to
    // come before it on a loaded machine).
    const int silenceMs = 1500;
    f.session.settings().replySilenceMs = silenceMs;
    QVERIFY(f.pair.reply("STATUS#1"));
    QElapsedTimer silence;
    silence.start();
    QCOMPARE(f.netTick(), QStringList());
    QCOMPARE(f.netTick(), QStringList());
    QStringList sent;
    QVERIFY(waitUntil(
        [&] {
            sent = f.netTick();
            return f.shown() == QStringLiteral("体成分仪正在测量体重");
        },
        3000 + silenceMs));
    QVERIFY(silence.elapsed() >= silenceMs);
    QCOMPARE(sent, QStringList{"STATUS"});
}

// ---------------------------------------------------------------- connecting

void TestLinkSession::serialPortChoice()
{
    Rig f;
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
    f.window.timer.stop(); // the test ticks itself
    // The standby reply names the open port again.
    device.incoming = stateFrame(0x01);
    f.session.checkBCAState();
    QCOMPARE(frameCodes(device.written), QStringList({"01", "01"}));
    QCOMPARE(global::portName, QStringLiteral("/dev/not-listed"));
    QCOMPARE(f.connected(), QStringLiteral("1"));

    // A chosen port that cannot be opened stays the one opened next time:
    // the link never wanders off to another port.
    QSerialPort missing;
    f.session.setSerialPort(&missing);
    global::portName = QStringLiteral("/nonexistent/qx-chosen");
    for (int press = 0; press < 2; ++press) {
        f.session.connectBCA();
        QCOMPARE(missing.portName(), QStringLiteral("/nonexistent/qx-chosen"));
        QCOMPARE(f.window.states.last(), QStringLiteral("串口打开出错!"));
        QCOMPARE(global::portName, QStringLiteral("/nonexistent/qx-chosen"));
    }
    QCOMPARE(listings, 2);
}

void TestLinkSession::noSerialPort()
{
    Rig f;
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

    Rig f;
    f.setFlags(pcCtrl);
    f.session.reportDeviceType(QStringLiteral("BCA-M1"));
    f.window.pcMode = pcMode;
    f.window.polling = true;
    // The instrument is testing: a state of a model the program knows, so
    // the link is open.
    QCOMPARE(f.feed(stateFrame(0x02)), QStringLiteral("01"));
    QCOMPARE(f.connected(), QStringLiteral("1"));
    QVERIFY(f.window.valid);
    QCOMPARE(f.feed(stateFrame(0x01).left(4)), QString()); // a partial frame waits
    f.serial.written.clear();

    if (silent)
        f.session.disconnectBCA2();
    else
        f.session.disconnectBCA();

    QVERIFY(!f.serial.isOpen());
    QCOMPARE(frameCodes(f.serial.writtenBeforeClose).join(QLatin1Char(' ')), writes);
    QCOMPARE(f.pcCtrl(), QStringLiteral("OFF"));
    QCOMPARE(f.window.unlocks, unlocks);
    QCOMPARE(f.connected(), QStringLiteral("0"));
    QVERIFY(!f.window.polling);
    QVERIFY(!f.window.valid);
    QCOMPARE(f.window.states.last(), QStringLiteral("已断开,停止接收仪器信号"));
    // The model was the closed link's instrument's: the next one names its own.
    QCOMPARE(f.session.deviceType(), QString());
    // A tick still under way afterwards shows the link as not connected.
    QCOMPARE(f.ticks(1), QString());
    QCOMPARE(f.shown(), QStringLiteral("未连接"));
    // What was kept of the partial frame is gone: its rest alone is no frame.
    QVERIFY(f.serial.open(QIODevice::ReadWrite));
    QCOMPARE(f.feed(stateFrame(0x01).mid(4)), QString());
    QCOMPARE(f.shown(), QStringLiteral("未连接"));
}

// Over TCP the cancel goes out before the connection is closed; the
// measurement the link had seen is over, so once connected again it polls
// as when idle.
void TestLinkSession::disconnectOverTcpCancelsFirst()
{
    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    Rig f(QStringLiteral("net"));
    QVERIFY(f.openTcp());
    global::commautoMode = QStringLiteral("manual"); // the test ticks itself
    f.session.settings().replyTimeoutMs = kNoResendMs;
    QCOMPARE(f.reply("STATUS#3"), QStringList{"STATUS"}); // measuring
    f.setFlags(QStringLiteral("ON"));
    f.window.pcMode = true;

    f.session.disconnectBCA();
    QCOMPARE(f.pair.sent(), QStringList{"CANCEL"});
    QVERIFY(waitUntil([&] { return f.pair.client.state() == QAbstractSocket::UnconnectedState; }, 30000));
    QCOMPARE(f.pcCtrl(), QStringLiteral("OFF"));
    QCOMPARE(f.window.unlocks, 1);
    QCOMPARE(f.connected(), QStringLiteral("0"));

    f.session.connectBCA();
    QCOMPARE(f.connected(), QStringLiteral("1"));
    QVERIFY(f.pair.acceptAgain());
    QCOMPARE(f.netTick() + f.netTick(), QStringList({"STATUS", "STATUS"}));
}

void TestLinkSession::showNetState()
{
    Rig f(QStringLiteral("net"));
    QTcpSocket unconnected;
    f.session.setSocket(&unconnected);
    f.session.reportLinkOpen(true);
    f.window.valid = true;
    f.session.showNetState();
    QCOMPARE(f.window.states.last(), QStringLiteral("未连接"));
    QCOMPARE(f.connected(), QStringLiteral("0"));
    QVERIFY(!f.window.valid);

    QVERIFY(f.openTcp());
    f.window.valid = true;
    f.session.showNetState();
    QCOMPARE(f.window.states.last(), QStringLiteral("已打开网口"));
    QCOMPARE(f.connected(), QStringLiteral("1"));
    QVERIFY(f.window.valid); // unchanged: the instrument has not answered yet
}

void TestLinkSession::clearForgetsWhatWasNotHandled()
{
    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    Rig f;
    QCOMPARE(f.feed(stateFrame(0x01).left(6)), QString());
    f.session.clearReceived();
    // The rest of the frame alone is no frame.
    QCOMPARE(f.feed(stateFrame(0x01).mid(6)), QString());
    QVERIFY(!f.window.states.contains(kStandbyM1));
    QVERIFY(!f.window.valid);

    global::commMode = QStringLiteral("net");
    QVERIFY(f.openTcp());
    f.session.settings().replyTimeoutMs = kNoResendMs;
    // Two states and the start of a result in one read; the first state is
    // handled, then what was read is forgotten.
    QVERIFY(f.pair.reply("STATUS#3STATUS#2MYDATA#1#"));
    QCOMPARE(f.netTick(), QStringList{"STATUS"});
    QCOMPARE(f.shown(), QStringLiteral("正在测量体成分"));
    f.session.clearReceived();
    f.netTick();
    QVERIFY(!f.window.states.contains(QStringLiteral("体重测量完毕")));
    // The rest of the result (fields 2 to 80) alone is no result.
    QByteArray rest;
    for (int i = 2; i <= 80; ++i)
        rest += QByteArray::number(i) + '#';
    QVERIFY(f.pair.reply(rest));
    QVERIFY(!f.netTick().contains(QStringLiteral("ETDZKD")));
    QVERIFY(f.session.receivedRecord().wholeDataNet.isEmpty());
}

// ---------------------------------------------------------------- the reply watch

void TestLinkSession::serialReplyWatch_data()
{
    QTest::addColumn<QString>("pcCtrl");
    QTest::addColumn<QString>("batch");
    QTest::addColumn<int>("stops");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<int>("interruptions");
    QTest::addColumn<int>("lateState"); // a state reply that comes late, after the request; 0: none
    QTest::newRow("idle") << "OFF" << "OFF" << 0 << 0 << 0 << 0;
    QTest::newRow("under PC control") << "ON" << "OFF" << 1 << 1 << 0 << 0;
    QTest::newRow("in a batch") << "OFF" << "ON" << 0 << 0 << 1 << 0;
    // The answer to a state query sent before the request comes after it:
    // it answers nothing awaited now, and the request stays awaited.
    QTest::newRow("idle, late standby") << "OFF" << "OFF" << 0 << 0 << 0 << 0x01;
    QTest::newRow("under PC control, late testing") << "ON" << "OFF" << 1 << 1 << 0 << 0x02;
    QTest::newRow("in a batch, late query done") << "OFF" << "ON" << 0 << 0 << 1 << 0x0A;
    QTest::newRow("in a batch, late querying") << "OFF" << "ON" << 0 << 0 << 1 << 0x07;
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
    QFETCH(int, lateState);

    Rig f;
    f.session.settings().replyTimeoutMs = 1000; // four ticks of 250 ms
    f.session.settings().maxResends = 2;
    f.setFlags(pcCtrl, batch);
    f.window.pcMode = pcCtrl == QLatin1String("ON");
    f.window.onStop = [&] {
        f.session.cancelPcControl();
        f.window.unlockPersonInfo();
    };
    QCOMPARE(f.deliver({0x85}), QStringLiteral("06")); // asks for the whole-body part

    if (lateState) {
        // Not acted on: no state query takes the request's place.
        QCOMPARE(f.feed(stateFrame(quint8(lateState))), QString());
        QCOMPARE(f.ticks(2), QString());
    } else {
        QCOMPARE(f.ticks(3), QString());
    }
    QCOMPARE(f.ticks(1), QStringLiteral("06"));
    QCOMPARE(f.ticks(4), QStringLiteral("06"));
    QVERIFY(f.shown() != kNoAnswer);
    QVERIFY(f.window.warnings.isEmpty());
    // The resends are used up: the instrument counts as not answering.
    QCOMPARE(f.ticks(3), QString());
    QCOMPARE(f.ticks(1), stops ? QStringLiteral("0C") : QString());
    QCOMPARE(f.shown(), kNoAnswer);
    QVERIFY(!f.window.valid);
    QCOMPARE(f.window.stops, stops);
    QCOMPARE(f.window.warnings.size(), warnings);
    QCOMPARE(f.window.interruptions.size(), interruptions);
    QCOMPARE(f.batch(), QStringLiteral("OFF"));
    QCOMPARE(f.pcCtrl(), QStringLiteral("OFF"));
    QCOMPARE(f.window.unlocks, stops);
    // The state is asked for every timeout, without further messages.
    QCOMPARE(f.ticks(8), QStringLiteral("01 01"));
    QCOMPARE(f.window.warnings.size(), warnings);
    QCOMPARE(f.window.stops, stops);
    QCOMPARE(f.window.interruptions.size(), interruptions);
    // An answer brings the link back.
    QCOMPARE(f.feed(stateFrame(0x01)), QStringLiteral("01"));
    QCOMPARE(f.shown(), kStandbyM1);
    QVERIFY(f.window.valid);
    // Nothing of the record begun before is handed over, nor is it ended
    // on the instrument ("next record"): it stays there to be read whole.
    QCOMPARE(f.deliver({0x87, 0x88, 0x89}), QStringLiteral("08 09 01"));
    QVERIFY(f.window.handOvers.isEmpty());
}

// The answer to "next record" drops the frames that came before it; when
// one of them said "no further data", the batch ends there instead of
// asking for a record that is not there.
void TestLinkSession::serialBatchEndAmongDroppedFrames()
{
    {
        Rig f;
        f.session.startBatch();
        QCOMPARE(f.feed(frame(0x8D) + stateFrame(0x09)), QStringLiteral("01"));
        QCOMPARE(f.batch(), QStringLiteral("OFF"));
        QCOMPARE(f.window.tids, 1);
        QCOMPARE(f.shown(), QStringLiteral("查询完成,没有新数据"));
    }
    // Other frames before it are dropped and the next record asked for.
    Rig g;
    g.session.startBatch();
    QCOMPARE(g.feed(frame(0x8D) + stateFrame(0x0A)), QStringLiteral("05"));
    QCOMPARE(g.batch(), QStringLiteral("ON"));
    // The dropped frame is not handled in a later tick.
    QCOMPARE(g.ticks(1), QString());
    QCOMPARE(g.shown(), QStringLiteral("准备接收下一条数据"));
}

void TestLinkSession::serialPcControlIsAwaited_data()
{
    QTest::addColumn<bool>("granted"); // the acknowledgement comes after the first resend
    QTest::newRow("lost once, granted when asked again") << true;
    QTest::newRow("never granted") << false;
}

// PC control (02) written while the answer to a state query is still to
// come: that answer is acted on as always and the polls go on, but only the
// acknowledgement (82) ends the wait for PC control. It is asked for again;
// when it never comes, the operator is told and the test ends.
void TestLinkSession::serialPcControlIsAwaited()
{
    QFETCH(bool, granted);
    Rig f;
    f.session.settings().replyTimeoutMs = 1000; // four ticks of 250 ms
    f.session.settings().maxResends = 2;
    f.session.setPersonFrame(QLatin1String(kPersonHex));
    f.window.onStop = [&] {
        f.session.cancelPcControl();
        f.window.unlockPersonInfo();
    };
    QCOMPARE(f.feed(stateFrame(0x01)), QStringLiteral("01"));
    f.window.pcMode = true; // the operator starts the test
    f.session.sendSerial(qxlink::hexStringtoByteArray(QLatin1String(global::cmd02)));
    f.serial.written.clear();
    // The answer to the query before it: acted on, the request stays.
    QCOMPARE(f.feed(stateFrame(0x01)), QStringLiteral("01"));
    QCOMPARE(f.shown(), kStandbyM1);
    QCOMPARE(f.feed(stateFrame(0x01)), QStringLiteral("01"));
    QCOMPARE(f.ticks(1), QString());
    QCOMPARE(f.ticks(1), QStringLiteral("02")); // the fourth tick since it went out
    if (granted) {
        QCOMPARE(f.feed(frame(0x82)), QStringLiteral("03")); // the person follows
        QCOMPARE(f.pcCtrl(), QStringLiteral("ON"));
        QCOMPARE(f.feed(frame(0x83)), QStringLiteral("01"));
        QVERIFY(f.window.warnings.isEmpty());
        return;
    }
    // Busy with state replies, still not granted: asked once more, then
    // given up.
    QCOMPARE(f.feed(stateFrame(0x01)), QStringLiteral("01"));
    QCOMPARE(f.ticks(3), QStringLiteral("02"));
    QCOMPARE(f.ticks(3), QString());
    QCOMPARE(f.ticks(1), QStringLiteral("0C"));
    QCOMPARE(f.window.stops, 1);
    QCOMPARE(f.window.warnings,
             QStringList{QStringLiteral("主控测试|仪器没有应答,主控测试已结束,本次测试结果未保存。")});
    QCOMPARE(f.pcCtrl(), QStringLiteral("OFF"));
}

// Over TCP the awaited answer is the command's own reply word; a poll for
// the state does not take the command's place, and the command is sent
// again in a silent tick once the silence has lasted. Its reply ends the
// watch and starts the count of resends again.
void TestLinkSession::netReplyWatch()
{
    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    Rig f(QStringLiteral("net"));
    QVERIFY(f.openTcp());
    f.session.settings().replyTimeoutMs = 2000; // four ticks of 500 ms
    f.session.settings().maxResends = 1;
    f.session.reportDeviceType(QStringLiteral("BCA-M1"));
    QCOMPARE(f.reply("STATUS#3"), QStringList{"STATUS"}); // measuring
    QCOMPARE(f.reply("STATUS#4"), QStringList{"ETDATA"});

    // A state reply in between is answered, and ETDATA stays awaited: the
    // fourth tick since it went out sends it again.
    QCOMPARE(f.reply("STATUS#3"), QStringList{"STATUS"});
    QStringList sent;
    for (int i = 0; i < 4; ++i)
        sent << f.netTick();
    QCOMPARE(sent, QStringList({"STATUS", "ETDATA"}));

    // The awaited reply ends the watch; the next command is watched with
    // its resends counted from zero.
    QCOMPARE(f.reply("MYDATA#1#2#"), QStringList{"ETDZKD"});
    sent.clear();
    for (int i = 0; i < 3; ++i)
        sent << f.netTick();
    QCOMPARE(sent, QStringList{"ETDZKD"});
    QVERIFY(f.shown() != kNoAnswer);
    QVERIFY(f.window.warnings.isEmpty());
}

// A state reply that chooses the awaited command again does not start its
// wait anew, nor write it again: an instrument that says it has a result and
// never sends it is given up after the resends, and a PC-controlled test
// ends with a message.
void TestLinkSession::netStatusDoesNotRenewTheWait()
{
    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    Rig f(QStringLiteral("net"));
    QVERIFY(f.openTcp());
    f.session.settings().replyTimeoutMs = 2000; // four ticks of 500 ms
    f.session.settings().maxResends = 1;
    f.setFlags(QStringLiteral("ON"));
    f.window.pcMode = true;
    f.window.onStop = [&] { f.window.unlockPersonInfo(); };
    f.session.reportDeviceType(QStringLiteral("BCA-M1"));
    QCOMPARE(f.reply("STATUS#4"), QStringList{"ETDATA"});
    // The instrument answers every state query, never the request, which
    // every answer chooses again: given up after the resends all the same.
    const int limit = f.netTicksToGiveUp();
    QStringList sent;
    int ticks = 0;
    while (ticks < 3 * limit && f.window.stops == 0) {
        sent << f.netTick();
        ++ticks;
        if (f.window.stops == 0) {
            sent << f.reply("STATUS#4");
            ++ticks;
        }
    }
    QVERIFY2(ticks <= limit + 1, qPrintable(sent.join(QLatin1Char(','))));
    // On the wire again only by the wait, not at every state that chose it.
    QCOMPARE(sent.count(QStringLiteral("ETDATA")), f.session.settings().maxResends);
    QCOMPARE(f.window.stops, 1);
    QCOMPARE(f.window.warnings.size(), 1);
    QVERIFY(f.window.warnings.first().contains(QStringLiteral("没有应答")));
}

void TestLinkSession::resultGivenUpStaysOnTheInstrument_data()
{
    QTest::addColumn<QString>("commMode");
    QTest::newRow("serial") << QStringLiteral("serial");
    QTest::newRow("net") << QStringLiteral("net");
}

// The result of a test started on the instrument that never comes is given
// up after the resends, and the operator told once. While the instrument
// goes on saying that it waits, it is not asked for again (the same wait);
// once the instrument has reported another state, the next result is.
void TestLinkSession::resultGivenUpStaysOnTheInstrument()
{
    QFETCH(QString, commMode);
    const bool serial = commMode == QLatin1String("serial");
    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    Rig f(commMode);
    if (!serial)
        QVERIFY(f.openTcp());
    LinkSession::Settings &settings = f.session.settings();
    settings.replyTimeoutMs = 2 * (serial ? settings.serialTickMs : settings.netTickMs);
    settings.maxResends = 1;
    f.session.reportDeviceType(QStringLiteral("BCA-M1"));
    const QString request = serial ? QStringLiteral("05") : QStringLiteral("ETDATA");
    const QString poll = serial ? QStringLiteral("01") : QStringLiteral("STATUS");
    // The instrument's state: a result waits, or it stands by. Over TCP a
    // silent tick comes first, so the same status is acted on again.
    const auto state = [&](bool resultWaits) -> QString {
        if (serial)
            return f.feed(stateFrame(resultWaits ? 0x05 : 0x01));
        f.netTick();
        return f.reply(resultWaits ? "STATUS#4" : "STATUS#0").join(QLatin1Char(' '));
    };
    QCOMPARE(state(true), request);
    for (int i = 0; i < 100 && f.window.warnings.isEmpty(); ++i) {
        if (serial)
            f.ticks(1);
        else
            state(true); // every status answered, the request never
    }
    QCOMPARE(f.window.warnings,
             QStringList{QStringLiteral("测试结果|仪器没有应答,仪器上的测试结果未能读取。请检查仪器和连接后点击“连接仪器”再次读取。")});
    QVERIFY(f.window.states.contains(kNoAnswer));
    // The instrument answers again and still offers the result: asked for
    // its state only, and nobody told again.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(state(true), poll);
    // A new test: its result is asked for.
    QCOMPARE(state(false), poll);
    QCOMPARE(state(true), request);
    QCOMPARE(f.window.warnings.size(), 1);
    QCOMPARE(f.window.stops, 0); // no PC-controlled test to end
}

// A record part that comes before the instrument on the line, opened again,
// has answered a state query is not taken: the state, which names the
// model, is asked for first, and the record after it, stored with that
// model.
void TestLinkSession::serialRecordWaitsForTheModel()
{
    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    Rig f;
    global::portName = QStringLiteral("ttyQX0");
    f.session.reportDeviceType(QStringLiteral("BCA-M1"));
    f.session.connectBCA();
    QCOMPARE(frameCodes(f.serial.written).join(QLatin1Char(' ')), QStringLiteral("01"));
    QCOMPARE(f.session.deviceType(), QString());
    QCOMPARE(f.feed(recordFrame(0x85)), QStringLiteral("01"));
    QCOMPARE(f.feed(stateFrame(0x05, 0x04)), QStringLiteral("05"));
    QCOMPARE(f.session.deviceType(), QStringLiteral("BCA-K3"));
    QCOMPARE(f.deliver({0x85, 0x86, 0x87, 0x88, 0x89}), QStringLiteral("06 07 08 09 01 0D"));
    QCOMPARE(f.window.handOvers.size(), 1);
    // On the open link the next state reply names the instrument again: a
    // result of another instrument is stored with its own model.
    QCOMPARE(f.feed(frame(0x8D)), QStringLiteral("01"));
    QCOMPARE(f.feed(stateFrame(0x05, 0x01)), QStringLiteral("05"));
    QCOMPARE(f.session.deviceType(), QStringLiteral("BCA-K1"));
}

// The batch dialog writes its request itself; the session waits for the
// answer like for its own commands and asks again when it does not come.
void TestLinkSession::netBatchRequestIsWatched()
{
    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    Rig f(QStringLiteral("net"));
    QVERIFY(f.openTcp());
    f.session.settings().replyTimeoutMs = 2000; // four ticks of 500 ms
    f.session.startBatch();
    f.pair.client.write(netBlock(QStringLiteral("BATCHD#ALL")));
    QCOMPARE(f.pair.sent(), QStringList{"BATCHD#ALL"});
    f.session.awaitNetReply(QStringLiteral("BATCHD#ALL"));
    // Nothing else is asked meanwhile: an answer to a poll would come in the
    // request's place.
    QStringList sent;
    for (int i = 0; i < 4; ++i)
        sent << f.netTick();
    QCOMPARE(sent, QStringList({"BATCHD#ALL"}));

    // The answer ends the watch over the request.
    QCOMPARE(f.reply("BATCHD#5"), QStringList{"BTDATA"});
    QCOMPARE(global::batchTotal, 5);
    QCOMPARE(f.window.tids, 1);
    sent.clear();
    for (int i = 0; i < 4; ++i)
        sent << f.netTick();
    QVERIFY2(!sent.contains(QStringLiteral("BATCHD#ALL")), qPrintable(sent.join(QLatin1Char(','))));
}

// A lost connection does not end a batch: once the connection is back the
// model is asked for first (another instrument may answer there), then the
// record the transfer was receiving, from its start.
void TestLinkSession::netDisconnectDuringBatch()
{
    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    Rig f(QStringLiteral("net"));
    QVERIFY(f.openTcp());
    f.session.reportDeviceType(QStringLiteral("BCA-M1"));
    f.session.startBatch();
    QCOMPARE(f.reply("BATCHD#10"), QStringList{"BTDATA"});
    QCOMPARE(f.reply("MYDATA#12#0#1#"), QStringList{"ETDZKD"});
    QVERIFY(f.dropConnection());
    f.session.checkBCAState(); // finds the connection lost and connects again
    QCOMPARE(f.batch(), QStringLiteral("ON"));
    QVERIFY(f.window.interruptions.isEmpty());
    QCOMPARE(f.session.deviceType(), QString());
    QCOMPARE(f.shown(), QStringLiteral("仪器未连接"));
    QVERIFY(!f.window.valid);

    QVERIFY(f.pair.acceptAgain());
    QCOMPARE(f.netTick(), QStringList{"GETTYP"});
    QCOMPARE(f.reply("YP#BCA-K3"), QStringList{"BTDATA"});
    QCOMPARE(f.session.deviceType(), QStringLiteral("BCA-K3"));
    QVERIFY(f.session.receivedRecord().wholeDataNet.isEmpty());
    QCOMPARE(f.reply("MYDATA#12#0#1#"), QStringList{"ETDZKD"});
    QVERIFY(f.window.interruptions.isEmpty());
}

// Outside a batch a new connection asks for the model too, before anything
// else; a test whose impedances were cut off goes on by the instrument's
// state, and its whole result is asked for.
void TestLinkSession::netReconnectAsksForTheModel()
{
    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    Rig f(QStringLiteral("net"));
    QVERIFY(f.openTcp());
    f.session.reportDeviceType(QStringLiteral("BCA-M1"));
    QCOMPARE(f.reply("STATUS#4"), QStringList{"ETDATA"});
    QCOMPARE(f.reply("MYDATA#12#0#1#"), QStringList{"ETDZKD"});
    QVERIFY(f.dropConnection());
    f.session.checkBCAState();
    QVERIFY(f.pair.acceptAgain());
    QCOMPARE(f.netTick(), QStringList{"GETTYP"});
    QCOMPARE(f.reply("YP#BCA-K3"), QStringList{"STATUS"});
    QCOMPARE(f.shown(), QStringLiteral("体成分仪正常待机,型号:BCA-K3"));
    QCOMPARE(f.reply("STATUS#4"), QStringList{"ETDATA"});
    QVERIFY(f.session.receivedRecord().wholeDataNet.isEmpty());

    // The operator's own reconnect asks again as well: the model of the
    // instrument before is not kept.
    f.session.connectBCA();
    QCOMPARE(f.session.deviceType(), QString());
    QCOMPARE(f.reply("STATUS#0"), QStringList{"GETTYP"});
}

// A result is stored with the instrument's model: while the model is not
// known it is asked for before the result, and a batch starts only after
// the model's answer, which is taken in a batch too.
void TestLinkSession::netResultWaitsForTheModel()
{
    Rig f(QStringLiteral("net"));
    QVERIFY(f.openTcp());
    f.session.reportDeviceType(QString());
    QCOMPARE(f.reply("STATUS#4"), QStringList{"GETTYP"});
    QCOMPARE(f.reply("YP#BCA-K1"), QStringList{"STATUS"});
    QCOMPARE(f.session.deviceType(), QStringLiteral("BCA-K1"));
    QCOMPARE(f.reply("STATUS#4"), QStringList{"ETDATA"});

    f.session.reportDeviceType(QString());
    f.session.startBatch();
    f.session.prepareBatch();
    f.session.beginNetBatch(QStringLiteral("BATCHD#ALL"));
    QCOMPARE(f.reply("STATUS#0"), QStringList{"GETTYP"});
    QCOMPARE(f.reply("YP#BCA-K2"), QStringList{"BATCHD#ALL"});
    QCOMPARE(f.session.deviceType(), QStringLiteral("BCA-K2"));
}

// "开始主控测试" pressed while the instrument on a new connection is asked
// for its model: the one question on the wire brings PC control with its
// answer; the model is asked for once. Pressed before the question went
// out, it asks it itself, once too.
void TestLinkSession::netStartDuringTheModelWait_data()
{
    QTest::addColumn<bool>("asked"); // the model's question is on the wire when start is pressed
    QTest::newRow("model asked") << true;
    QTest::newRow("model not yet asked") << false;
}

void TestLinkSession::netStartDuringTheModelWait()
{
    QFETCH(bool, asked);
    FixedClock clock(kNow);
    Clock::setInstance(&clock);
    Rig f(QStringLiteral("net"));
    QVERIFY(f.openTcp());
    f.session.reportDeviceType(QStringLiteral("BCA-M1"));
    QCOMPARE(f.reply("STATUS#0"), QStringList{"STATUS"});
    QVERIFY(f.dropConnection());
    f.session.checkBCAState();
    QVERIFY(f.pair.acceptAgain());
    if (asked)
        QCOMPARE(f.netTick(), QStringList{"GETTYP"});
    f.window.pcMode = true;
    f.session.requestPcControl();
    f.session.SendNetinfo();
    QCOMPARE(f.pair.sent(), asked ? QStringList() : QStringList{"GETTYP"});
    QCOMPARE(f.reply("YP#BCA-M1"), QStringList{"PCCTRL"});
    QCOMPARE(f.reply("PCCTRL#OK"), QStringList{"INFORM#123#tester#1#45#170.0#0#0"});
}

void TestLinkSession::netConnectionThatStaysAway_data()
{
    QTest::addColumn<QByteArray>("state"); // what the instrument said last
    QTest::addColumn<QString>("sent");     // and what the link asked next
    QTest::newRow("result waiting") << QByteArray("STATUS#4") << "ETDATA";
    QTest::newRow("weighing") << QByteArray("STATUS#1") << "STATUS";
    QTest::newRow("measuring") << QByteArray("STATUS#3") << "STATUS";
}

// A connection that does not come back during a PC-controlled test: after
// the same bounded wait as for a silent instrument the operator is told that
// the connection was lost, and PC control ends. Told that alone, whatever the
// instrument was doing: not to wait for a weighing it cannot end any more.
void TestLinkSession::netConnectionThatStaysAway()
{
    QFETCH(QByteArray, state);
    QFETCH(QString, sent);
    Rig f(QStringLiteral("net"));
    QVERIFY(f.openTcp());
    f.setFlags(QStringLiteral("ON"));
    f.window.pcMode = true;
    // The window's stop, as the station's: the link's cancel, the panel
    // released.
    f.window.onStop = [&] {
        f.session.cancelPcControl();
        f.window.unlockPersonInfo();
    };
    f.session.reportDeviceType(QStringLiteral("BCA-M1"));
    QCOMPARE(f.reply(state), QStringList{sent});
    // The instrument goes away; nobody listens at its address any more.
    f.pair.server.close();
    QVERIFY(f.dropConnection());

    const int ticks = f.netTicksToGiveUp();
    int n = 0;
    while (n < ticks + 2 && f.window.stops == 0) {
        f.session.checkBCAState();
        QCoreApplication::processEvents(); // the refused connection is seen
        ++n;
    }
    QCOMPARE(n, ticks);
    QCOMPARE(f.window.stops, 1);
    // Told as what happened: the connection, not the instrument's answer.
    QCOMPARE(f.window.warnings,
             QStringList{QStringLiteral("主控测试|与仪器的连接已断开,主控测试已结束,本次测试结果未保存。")});
    QCOMPARE(f.window.unlocks, 1);
    QCOMPARE(f.shown(), QStringLiteral("与仪器的连接已断开"));
    QVERIFY(!f.window.valid);
}

// A connection that does not come back during a batch: after the same
// bounded wait the batch ends, named as a lost connection; no box but the
// batch's own (the batch's end tells the operator).
void TestLinkSession::netBatchConnectionThatStaysAway()
{
    Rig f(QStringLiteral("net"));
    QVERIFY(f.openTcp());
    f.session.reportDeviceType(QStringLiteral("BCA-M1"));
    f.session.startBatch();
    QCOMPARE(f.reply("BATCHD#10"), QStringList{"BTDATA"});
    f.pair.server.close();
    QVERIFY(f.dropConnection());

    const int ticks = f.netTicksToGiveUp();
    int n = 0;
    while (n < ticks + 2 && f.window.interruptions.isEmpty()) {
        f.session.checkBCAState();
        QCoreApplication::processEvents(); // the refused connection is seen
        ++n;
    }
    QCOMPARE(n, ticks);
    QCOMPARE(f.window.interruptions, QStringList{QStringLiteral("与仪器的连接已断开")});
    QCOMPARE(f.batch(), QStringLiteral("OFF"));
    QCOMPARE(f.window.warnings, QStringList{QStringLiteral("传输批量|可以传输批量数据共有10条")});
    QVERIFY(!f.window.valid);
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

// How the protocol test dialog collects serial reads into frames and reads
// the instrument's serial and TCP replies.

#include "linkprotocol.h"
#include "probereplies.h"

#include <QtTest>

using qxlink::ProbeDataPart;
using qxlink::ProbeFrameCollector;
using qxlink::ProbeReplies;

namespace {

// Test data writes frames as spaced hex; the spaces are removed before QByteArray::fromHex reads
// the digits, so "AA BB 82" gives the three bytes 0xAA 0xBB 0x82.
QByteArray hex(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

// A frame written out by hand: head, code, 21, model, reserved, LEN, payload,
// SUM, tail.
QByteArray frame(quint8 code, const QByteArray &payload, quint8 model = 0)
{
    // Builds a frame with a matching SUM, so rows can vary code, model and payload without working
    // bytes out by hand. LEN is 12 plus the payload size, which is the length of the whole frame:
    // 2 head bytes, 7 body bytes before the payload, the payload, SUM and 2 tail bytes.
    QByteArray body;
    body.append(char(code)).append(char(0x21)).append(char(model)).append(3, '\0');
    body.append(char(12 + payload.size())).append(payload);
    // SUM is the low byte of the sum of every body byte from the code through the payload, head
    // left out. For the ack 82 21 00 00 00 00 0C: 0x82 + 0x21 + 0x0C = 130 + 33 + 12 = 175 = 0xAF,
    // the byte in front of CC DD in the hand-written ack below.
    unsigned sum = 0;
    for (char c : body)
        sum += quint8(c);
    return QByteArray("\xAA\xBB", 2) + body + char(sum & 0xFF) + QByteArray("\xCC\xDD", 2);
}

QByteArray utf16(const QByteArray &ascii)
{
    // Widens each ASCII byte to two, a zero byte first, the layout of the person payloads below;
    // "12#" gives 00 31 00 32 00 23.
    QByteArray out;
    for (char c : ascii)
        out.append('\0').append(c);
    return out;
}

} // namespace

// Each slot is a table test: the _data slot lists rows, and the slot of the same name runs them
// through ProbeFrameCollector or ProbeReplies with no port or socket open.
class TestProbeReplies : public QObject
{
    Q_OBJECT

private slots:
    void collectsFrames_data();
    void collectsFrames();
    void collectorIsBounded();
    void serialReplies_data();
    void serialReplies();
    void netReplies_data();
    void netReplies();
    void samplePersonFrame();
};

void TestProbeReplies::collectsFrames_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<QByteArray>>("shownAfterEachRead"); // hex lines, '|'-joined per read
    // pending is what the collector still holds after the last read, waiting for more bytes.
    QTest::addColumn<QByteArray>("pending");

    const QByteArray ack = hex("AA BB 82 21 00 00 00 00 0C AF CC DD");
    // A state frame of 13 bytes: the 12 of the frame layout plus one status byte. The rows that
    // put two frames together use it as the second frame.
    const QByteArray state = frame(0x81, QByteArray(1, '\x01'), 2);
    QTest::newRow("one frame in one read") << QList<QByteArray>{ack}
                                           << QList<QByteArray>{"aabb8221000000000cafccdd"} << QByteArray();
    QTest::newRow("split over two reads, shown after the second")
        << QList<QByteArray>{ack.left(5), ack.mid(5)}
        << QList<QByteArray>{"", "aabb8221000000000cafccdd"} << QByteArray();
    // The first read ends four bytes into the next frame; those bytes must be kept and joined to
    // the second read, not shown early or dropped.
    QTest::newRow("whole frame and the start of the next")
        << QList<QByteArray>{ack + state.left(4), state.mid(4)}
        << QList<QByteArray>{"aabb8221000000000cafccdd", state.toHex()} << QByteArray();
    QTest::newRow("two whole frames in one read, both shown")
        << QList<QByteArray>{ack + state}
        << QList<QByteArray>{"aabb8221000000000cafccdd|" + state.toHex()} << QByteArray();
    // The last tail byte arrives alone, so a CC at the end of a read must not be taken as a whole
    // tail.
    QTest::newRow("tail split between reads")
        << QList<QByteArray>{ack.left(ack.size() - 1), ack.right(1)}
        << QList<QByteArray>{"", "aabb8221000000000cafccdd"} << QByteArray();
    // Bytes after a whole frame stay pending, the 13 as well as the AA that may begin a head.
    QTest::newRow("start kept in front of the next read")
        << QList<QByteArray>{ack + QByteArray("\x13\xAA", 2)}
        << QList<QByteArray>{"aabb8221000000000cafccdd"} << QByteArray("\x13\xAA", 2);
    // The byte in front of the tail is itself CC, so the frame holds CC CC DD; the collector must
    // end it at the final CC DD and not one byte early.
    QTest::newRow("checksum CC in front of the tail")
        << QList<QByteArray>{hex("AA BB 8E 21 00 00 00 00 0C CC CC DD")}
        << QList<QByteArray>{"aabb8e21000000000cccccdd"} << QByteArray();
}

void TestProbeReplies::collectsFrames()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<QByteArray>, shownAfterEachRead);
    QFETCH(QByteArray, pending);

    // Each read's frames are joined with '|' so one string per read can hold none, one or two
    // frames; an empty string means that read completed no frame.
    ProbeFrameCollector collector;
    for (int i = 0; i < reads.size(); ++i) {
        QList<QByteArray> lines;
        for (const QByteArray &f : collector.feed(reads.at(i)))
            lines << f.toHex();
        QCOMPARE(lines.join('|'), shownAfterEachRead.at(i));
    }
    QCOMPARE(collector.pending(), pending);

    // Byte by byte gives the same frames.
    ProbeFrameCollector bytewise;
    // Feeding the same bytes one at a time must give the same frames in the same order, so the
    // result cannot depend on where the reads split.
    QList<QByteArray> all, expected;
    for (const QByteArray &read : reads)
        for (char c : read)
            for (const QByteArray &f : bytewise.feed(QByteArray(1, c)))
                all << f.toHex();
    // The expected list flattens the per-read strings, leaving out the empty ones since they stand
    // for no frame.
    for (const QByteArray &line : shownAfterEachRead)
        if (!line.isEmpty())
            expected << line.split('|');
    QCOMPARE(all, expected);
}

void TestProbeReplies::collectorIsBounded()
{
    // A collector limited to 64 bytes is fed 16 bytes of 0x11 per read, bytes that never form a
    // head or tail. After the fourth read it holds 64 and hands them out as one 64-byte chunk with
    // nothing left pending; the loop stops there, or after ten reads.
    ProbeFrameCollector collector(64);
    QList<QByteArray> out;
    for (int i = 0; i < 10 && out.isEmpty(); ++i)
        out = collector.feed(QByteArray(16, '\x11'));
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.first().size(), 64);
    QVERIFY(collector.pending().isEmpty());
}

void TestProbeReplies::serialReplies_data()
{
    QTest::addColumn<QByteArray>("frameHex");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("info");
    QTest::addColumn<int>("part");
    // decoded is the payload text handed on for a data part; it stays empty for replies that carry
    // no data.
    QTest::addColumn<QByteArray>("decoded");

    const QString zh = QStringLiteral("简体中文");
    // The part is compared as an int so the enum fits a table column.
    const int none = int(ProbeDataPart::None);
    // Builds the hex of a state reply, code 81, with one status byte; the model defaults to 2, and
    // the "standby of a K1" row passes 1 to show the model byte does not change the text.
    auto state = [](quint8 status, quint8 model = 2) { return frame(0x81, QByteArray(1, char(status)), model).toHex(); };

    QTest::newRow("pc control ack") << QByteArray("aabb8221000000000cafccdd") << zh
                                    << QStringLiteral("体成分仪已进入主控模式") << none << QByteArray();
    QTest::newRow("standby") << state(0x01) << zh << QStringLiteral("体成分仪正常待机") << none << QByteArray();
    QTest::newRow("standby of a K1") << state(0x01, 1) << zh << QStringLiteral("体成分仪正常待机") << none
                                     << QByteArray();
    QTest::newRow("testing, told by its status") << state(0x02) << zh << QStringLiteral("正在测试中") << none
                                                 << QByteArray();
    QTest::newRow("new data") << state(0x05) << zh << QStringLiteral("测试完毕,有新数据") << none << QByteArray();
    QTest::newRow("query done") << state(0x0A) << zh << QStringLiteral("体成分仪查询完成") << none << QByteArray();
    QTest::newRow("unknown status") << state(0x08) << zh << QStringLiteral("此部分数据无法解析") << none
                                    << QByteArray();
    QTest::newRow("person ack") << frame(0x83, {}).toHex() << zh << QStringLiteral("收到个人信息") << none
                                << QByteArray();
    QTest::newRow("start test ack") << frame(0x84, {}).toHex() << zh << QStringLiteral("开始测试") << none
                                    << QByteArray();
    QTest::newRow("software version") << frame(0x8A, "V2.3.1").toHex() << zh << QStringLiteral("收到软件版本")
                                      << none << QByteArray();
    QTest::newRow("hardware version") << frame(0x8B, "HW1.2").toHex() << zh << QStringLiteral("收到硬件版本")
                                      << none << QByteArray();
    QTest::newRow("cancel ack") << frame(0x8C, {}).toHex() << zh << QStringLiteral("主控已取消") << none
                                << QByteArray();
    QTest::newRow("next record") << frame(0x8D, {}).toHex() << zh << QStringLiteral("查询下一条记录") << none
                                 << QByteArray();
    // Codes 88 and 8E get the same fallback text as an unknown status, payload or not.
    QTest::newRow("channel impedances are not read") << frame(0x88, "1#2#").toHex() << zh
                                                     << QStringLiteral("此部分数据无法解析") << none << QByteArray();
    QTest::newRow("clothes-weight ack is not read") << frame(0x8E, {}).toHex() << zh
                                                    << QStringLiteral("此部分数据无法解析") << none << QByteArray();

    // The person payload is 22 characters of UTF-16; the expected decoded text is the same 22
    // characters without the zero bytes, and the LEN byte must not appear in it.
    const QByteArray person = utf16("12#*#0#1985#39#39#176#");
    QTest::newRow("person data, Chinese, LEN not in the text")
        << frame(0x85, person).toHex() << zh << QStringLiteral("个人信息数据: 12#*#0#1985#39#39#176#")
        << int(ProbeDataPart::Person) << QByteArray("12#*#0#1985#39#39#176#");
    // Only the label in front of the text changes with the language; the decoded bytes and the
    // part stay the same.
    QTest::newRow("person data, English") << frame(0x85, person).toHex() << QStringLiteral("English")
                                          << QStringLiteral("personData: 12#*#0#1985#39#39#176#")
                                          << int(ProbeDataPart::Person) << QByteArray("12#*#0#1985#39#39#176#");
    QTest::newRow("whole body, Portuguese")
        << frame(0x86, "72.5#-1.2#").toHex() << QStringLiteral("português")
        << QStringLiteral("Dados de composição corporal: 72.5#-1.2#") << int(ProbeDataPart::WholeBody)
        << QByteArray("72.5#-1.2#");
    QTest::newRow("segments") << frame(0x87, "3.1#3.2#").toHex() << zh << QStringLiteral("节段数据: 3.1#3.2#")
                              << int(ProbeDataPart::Segment) << QByteArray("3.1#3.2#");
    QTest::newRow("segment impedances") << frame(0x89, "310#320#").toHex() << zh
                                        << QStringLiteral("阻抗数据: 310#320#") << int(ProbeDataPart::Impedance)
                                        << QByteArray("310#320#");
    // LEN D0 followed by '1' (31) holds "0d03" across half bytes: no status.
    QByteArray padded("1#");
    // Pads the payload so the frame is 208 bytes: 12 for the layout, 2 for "1#" and 194 zero
    // bytes, which makes LEN D0. The reply must still read as whole-body data, with the zeros left
    // out of the text.
    padded.append(QByteArray(208 - 12 - padded.size(), '\0'));
    QTest::newRow("awkward LEN is no status") << frame(0x86, padded).toHex() << zh
                                              << QStringLiteral("全身成分数据: 1#") << int(ProbeDataPart::WholeBody)
                                              << QByteArray("1#");
    // Three stray bytes ahead of the head make a data frame unreadable, while an ack behind the
    // same bytes is still recognised.
    QTest::newRow("leftover bytes in front of a data frame")
        << QByteArray("13aa37") + frame(0x85, person).toHex() << zh << QStringLiteral("此部分数据无法解析") << none
        << QByteArray();
    QTest::newRow("leftover bytes in front of an ack")
        << QByteArray("13aa37") + frame(0x8C, {}).toHex() << zh << QStringLiteral("主控已取消") << none
        << QByteArray();
    // Bytes ending in a tail with no head, and a head with no tail, both fall back to the
    // unreadable text.
    QTest::newRow("junk with a tail") << QByteArray("55ccdd") << zh << QStringLiteral("此部分数据无法解析") << none
                                      << QByteArray();
    QTest::newRow("data head without a tail") << QByteArray("aabb86") << zh
                                              << QStringLiteral("此部分数据无法解析") << none << QByteArray();
}

void TestProbeReplies::serialReplies()
{
    QFETCH(QByteArray, frameHex);
    QFETCH(QString, language);
    QFETCH(QString, info);
    QFETCH(int, part);
    QFETCH(QByteArray, decoded);

    // interpretSerial takes the frame as hex text, the form the signal pane shows, not as raw
    // bytes.
    const qxlink::ProbeSerialReading r = ProbeReplies::interpretSerial(frameHex, language);
    QCOMPARE(r.infoText, info);
    QCOMPARE(int(r.part), part);
    QCOMPARE(r.decoded, decoded);
}

void TestProbeReplies::netReplies_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QString>("batchSwitch");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("pcCtrl");    // "" = unchanged
    QTest::addColumn<QString>("model");     // "" = unchanged
    QTest::addColumn<int>("batchTotal");    // -1 = unchanged

    const QString off = QStringLiteral("OFF");
    // Every row passes BCA-M1 as the known model, so replies that name no model show that one.
    QTest::newRow("idle") << QByteArray("STATUS#0") << off << "STATUS#0" << "体成分仪空闲,型号:BCA-M1" << "" << ""
                          << -1;
    QTest::newRow("pc control ack") << QByteArray("PCCTRL#OK") << off << "PCCTRL#OK"
                                    << "体成分仪已进入主控模式,发送人员信息" << "ON" << "" << -1;
    QTest::newRow("weighing") << QByteArray("STATUS#1") << off << "STATUS#1" << "体成分仪正在测量体重" << "" << ""
                              << -1;
    // Status 10 sets pc control on by itself, with no PCCTRL reply before it.
    QTest::newRow("under pc control") << QByteArray("STATUS#10") << off << "STATUS#10" << "体成分仪已进入主控模式"
                                      << "ON" << "" << -1;
    QTest::newRow("result ready") << QByteArray("STATUS#4") << off << "STATUS#4" << "测试完毕,有新数据尚未读取" << ""
                                  << "" << -1;
    // The batch switch is the only input that differs between this row and the next, and it alone
    // changes the text for STATUS#7.
    QTest::newRow("record done, batch") << QByteArray("STATUS#7") << QStringLiteral("ON") << "STATUS#7"
                                        << "批量传输模式下,一条数据已传完,继续传输数据……" << "" << "" << -1;
    QTest::newRow("record done, no batch") << QByteArray("STATUS#7") << off << "STATUS#7" << "数据传输完毕,无新数据"
                                           << "" << "" << -1;
    QTest::newRow("model") << QByteArray("YP#BCA-K5") << off << "YP#BCA-K5" << "体成分仪正常待机,型号:BCA-K5" << ""
                           << "BCA-K5" << -1;
    // YP# with no name leaves deviceType unset, and the info text uses the known model instead.
    QTest::newRow("model without a name keeps the known one")
        << QByteArray("YP#") << off << "YP#" << "体成分仪正常待机,型号:BCA-M1" << "" << "" << -1;
    QTest::newRow("cancel ok") << QByteArray("CANCEL#OK") << off << "CANCEL#OK" << "主控已取消" << "OFF" << "" << -1;
    QTest::newRow("cancel refused") << QByteArray("CANCEL#NO") << off << "CANCEL#NO" << "主控取消失败" << "" << ""
                                    << -1;
    QTest::newRow("inform ok") << QByteArray("INFORM#OK") << off << "INFORM#OK" << "成功接收测试者信息" << "" << ""
                               << -1;
    QTest::newRow("pc control refused") << QByteArray("PCCTRL#NO") << off << "PCCTRL#NO" << "进入主控模式失败" << ""
                                        << "" << -1;
    // A 17-byte read whose last nine bytes are all zero: nothing of STATUS#3 is read, the signal
    // text is empty and the info falls to the default.
    QTest::newRow("only the last nine bytes count")
        << QByteArray("STATUS#3\0\0\0\0\0\0\0\0\0", 17) << off << "" << "无回复或其他情况" << "" << "" << -1;
    QTest::newRow("unknown") << QByteArray("HELLO") << off << "HELLO" << "无回复或其他情况" << "" << "" << -1;
    QTest::newRow("batch count") << QByteArray("BATCHD#25") << off << "BATCHD#25" << "收到批量数据！！！" << "" << ""
                                 << 25;
    QTest::newRow("batch count with a line end") << QByteArray("BATCHD#7\r\n") << off << "BATCHD#7\r\n"
                                                 << "收到批量数据！！！" << "" << "" << 7;
    // A count that is not a number still sets batchTotal, to 0, while NO and a missing field leave
    // it unset.
    QTest::newRow("batch count not a number") << QByteArray("BATCHD#x") << off << "BATCHD#x" << "收到批量数据！！！"
                                              << "" << "" << 0;
    QTest::newRow("batch refused") << QByteArray("BATCHD#NO") << off << "BATCHD#NO" << "成分仪拒绝传输数据" << "" << ""
                                   << -1;
    QTest::newRow("batch without a count field") << QByteArray("BATCHD") << off << "BATCHD" << "收到批量数据！！！"
                                                 << "" << "" << -1;
    // MYDATA and MYDZKD replies show their fields from the first '#' on, without the command word.
    QTest::newRow("result") << QByteArray("MYDATA#12#72.5#") << off << "MYDATA#12#72.5#" << "#12#72.5#" << "" << ""
                            << -1;
    QTest::newRow("impedances") << QByteArray("MYDZKD#310#320#") << off << "MYDZKD#310#320#" << "#310#320#" << ""
                                << "" << -1;
}

void TestProbeReplies::netReplies()
{
    QFETCH(QByteArray, read);
    QFETCH(QString, batchSwitch);
    QFETCH(QString, signal);
    QFETCH(QString, info);
    QFETCH(QString, pcCtrl);
    QFETCH(QString, model);
    QFETCH(int, batchTotal);

    // The known model and the batch switch are the only state passed in; the optional fields of
    // the reading tell the caller what to change.
    const qxlink::ProbeNetReading r = ProbeReplies::interpretNet(read, QStringLiteral("BCA-M1"), batchSwitch == QLatin1String("ON"));
    QCOMPARE(r.signalText, signal);
    QCOMPARE(r.infoText, info);
    // An unset pcControl compares as the empty string, matching the "" rows; a set one is turned
    // into ON or OFF by qxlink::onOff.
    QCOMPARE(r.pcControl ? QString::fromLatin1(qxlink::onOff(*r.pcControl)) : QString(), pcCtrl);
    QCOMPARE(r.deviceType.value_or(QString()), model);
    QCOMPARE(r.batchTotal.value_or(-1), batchTotal);
}

void TestProbeReplies::samplePersonFrame()
{
    const QString text = ProbeReplies::personToHex(QStringLiteral("1"), "*", QStringLiteral("1"), 25, 173, 1995);
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1().replace(' ', ""));
    // 54 bytes: 9 before the payload, 42 of UTF-16 for the 21-character record, SUM and the two
    // tail bytes; 54 is 0x36, the LEN byte in the expected head.
    QCOMPARE(bytes.size(), 54);
    QCOMPARE(text.left(27), QStringLiteral("AA BB 03 21 00 00 00 00 36 "));
    QCOMPARE(bytes.mid(9, 42), utf16("1#*#0#1995#25#25#173#"));
    QVERIFY(text.endsWith(QLatin1String(" 1B CC DD")));
    // The text is upper-case hex throughout, digits A to F included.
    QCOMPARE(text, text.toUpper());

    // Gender "2" is the only one that gives sex 1.
    const QString female = ProbeReplies::personToHex(QStringLiteral("1"), "*", QStringLiteral("2"), 25, 173, 1995);
    QCOMPARE(QByteArray::fromHex(female.toLatin1().replace(' ', "")).mid(9, 42), utf16("1#*#1#1995#25#25#173#"));
}

QTEST_MAIN(TestProbeReplies)
#include "tst_probereplies.moc"

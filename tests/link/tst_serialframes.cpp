/*
 * Tests the serial frame layer: command frame builders, hex-text conversion, payload decoders,
 * SerialFrame parsing and classification, and FrameCutter, which splits a byte stream into frames.
 * As the helpers build them, frames are AA BB, a code byte, 21, four zero bytes, a LEN byte equal
 * to the total frame length (12 plus the payload), the payload, a SUM byte and CC DD. SUM is the
 * low 8 bits of the byte sum from the code through the payload. dataFrame builds frames
 * independently of buildFrame so each can be checked against the other. Cutter tests feed reads
 * one by one, drain the cutter with cutAll after each, then compare the frames and the bytes left
 * pending.
 */
#include "framecutter.h"
#include "serialframes.h"

#include <QtTest>

using namespace qxlink;

Q_DECLARE_METATYPE(qxlink::FrameKind)

namespace {

QByteArray bytes(const char *spacedHex)
{
    // Blanks are removed before decoding, so "AA BB" becomes the two bytes AA and BB.
    return QByteArray::fromHex(QByteArray(spacedHex).replace(' ', ""));
}

// A data frame with an ASCII payload, built by hand (not by buildFrame).
QByteArray dataFrame(quint8 code, const QByteArray &payload)
{
    QByteArray body;
    // Code, the fixed 21, then four zero bytes.
    body.append(char(code)).append(char(0x21)).append(4, '\0');
    // LEN is 12 + payload size, the whole frame length. char() keeps the low 8 bits, so frames
    // over 255 bytes carry a wrapped LEN.
    body.append(char(12 + payload.size())).append(payload);
    // For code 01 with no payload: 01 + 21 + 0C = 2E, as in the command table.
    unsigned sum = 0;
    for (char c : body)
        sum += quint8(c);
    return QByteArray("\xAA\xBB", 2) + body + char(sum & 0xFF) + QByteArray("\xCC\xDD", 2);
}

QList<QByteArray> cutAll(FrameCutter &cutter)
{
    QList<QByteArray> frames;
    // Drains the cutter until takeFrame returns nothing. The cap of 1000 stops a cutter that never
    // stops returning frames from hanging the test.
    for (int guard = 0; guard < 1000; ++guard) {
        auto frame = cutter.takeFrame();
        if (!frame)
            break;
        frames << *frame;
    }
    return frames;
}

} // namespace

// Slots ending in _data supply rows to the slot of the same name without the suffix.
class TestSerialFrames : public QObject
{
    Q_OBJECT
private slots:
    void commandTable_data();
    void commandTable();
    void hexTextToBytes_data();
    void hexTextToBytes();
    void clothesWeightFrame_data();
    void clothesWeightFrame();
    void workedExample();
    void payloadDecoders_data();
    void payloadDecoders();
    void hexStrTrimRefusesWhatIsNoFrame_data();
    void hexStrTrimRefusesWhatIsNoFrame();
    void classifyByCodeAndStatus_data();
    void classifyByCodeAndStatus();
    void stateReplyModel_data();
    void stateReplyModel();
    void longDataFrameIsNoStatusReply();
    void lengthByteNeverEntersPersonText();
    void parseChecksFramingOnly();

    void cutter_data();
    void cutter();
    void cutterGivesSameFramesForEverySplit();
    void cutterDropsHeadWithoutTailInReach();
};

void TestSerialFrames::commandTable_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("text");
    // Every command frame has no payload, so LEN is 0C and SUM is the code + 2D: for 0D that is
    // 3A.
    const struct
    {
        Command command;
        const char *constant;
        const char *text;
    } rows[] = {
        {queryState, global::cmd01, "AA BB 01 21 00 00 00 00 0C 2E CC DD"},
        {startPcControl, global::cmd02, "AA BB 02 21 00 00 00 00 0C 2F CC DD"},
        {startTest, global::cmd04, "AA BB 04 21 00 00 00 00 0C 31 CC DD"},
        {getPersonData, global::cmd05, "AA BB 05 21 00 00 00 00 0C 32 CC DD"},
        {getWholeBodyData, global::cmd06, "AA BB 06 21 00 00 00 00 0C 33 CC DD"},
        {getSegmentData, global::cmd07, "AA BB 07 21 00 00 00 00 0C 34 CC DD"},
        {getChannelImpedance, global::cmd08, "AA BB 08 21 00 00 00 00 0C 35 CC DD"},
        {getSegmentImpedance, global::cmd09, "AA BB 09 21 00 00 00 00 0C 36 CC DD"},
        {getSoftwareVersion, global::cmd0A, "AA BB 0A 21 00 00 00 00 0C 37 CC DD"},
        {getHardwareVersion, global::cmd0B, "AA BB 0B 21 00 00 00 00 0C 38 CC DD"},
        {cancelPcControl, global::cmd0C, "AA BB 0C 21 00 00 00 00 0C 39 CC DD"},
        {nextRecord, global::cmd0D, "AA BB 0D 21 00 00 00 00 0C 3A CC DD"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.text + 6) << int(r.command) << QString::fromLatin1(r.constant)
                                  << QString::fromLatin1(r.text);
}

void TestSerialFrames::commandTable()
{
    QFETCH(int, command);
    QFETCH(QString, constant);
    QFETCH(QString, text);
    // The global text constant, commandText, commandBytes, hexStringtoByteArray and buildFrame
    // must all give the same frame.
    QCOMPARE(constant, text);
    QCOMPARE(commandText(Command(command)), text);
    const QByteArray wire = bytes(text.toLatin1().constData());
    QCOMPARE(commandBytes(Command(command)), wire);
    QCOMPARE(hexStringtoByteArray(constant), wire);
    QCOMPARE(buildFrame(quint8(command)), wire);
}

void TestSerialFrames::hexTextToBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray query = bytes("AA BB 01 21 00 00 00 00 0C 2E CC DD");
    QTest::newRow("single blanks") << "AA BB 01 21 00 00 00 00 0C 2E CC DD" << query;
    QTest::newRow("doubled blanks and blanks at the ends")
        << "  AA  BB 01 21  00 00 00 00 0C 2E CC   DD " << query;
    QTest::newRow("lower case") << "aa bb 01 21 00 00 00 00 0c 2e cc dd" << query;
    // A one-digit token reads as 0F. Longer tokens keep their low 8 bits: 1FF gives FF and 123
    // gives 23.
    QTest::newRow("one-digit token") << "AA F" << bytes("AA 0F");
    QTest::newRow("low 8 bits of a long token") << "1FF 123" << bytes("FF 23");
    // A token that is not hex still takes its place as 00.
    QTest::newRow("not hex gives 00") << "AA ZZ BB" << bytes("AA 00 BB");
    QTest::newRow("empty") << "   " << QByteArray();
}

void TestSerialFrames::hexTextToBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(hexStringtoByteArray(text), expected);
}

void TestSerialFrames::clothesWeightFrame_data()
{
    QTest::addColumn<QString>("digit");
    QTest::addColumn<QString>("text");
    // The payload is the digit followed by '#', so LEN is 0E. SUM is 0E + 21 + 0E + 30 + 23 = 90;
    // for '9' (39) it is 99.
    QTest::newRow("0") << "0" << "AA BB 0E 21 00 00 00 00 0E 30 23 90 CC DD";
    QTest::newRow("9") << "9" << "AA BB 0E 21 00 00 00 00 0E 39 23 99 CC DD";
    // Anything other than exactly one digit gives an empty text.
    QTest::newRow("two digits") << "10" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("not a digit") << "#" << "";
}

void TestSerialFrames::clothesWeightFrame()
{
    QFETCH(QString, digit);
    QFETCH(QString, text);
    QCOMPARE(makeFrame0E(digit), text);
    if (!text.isEmpty()) {
        // The text is the frame the builder makes, checksum included.
        QCOMPARE(hexStringtoByteArray(text), buildFrame(clothesWeight, digit.toLatin1() + '#'));
    }
}

void TestSerialFrames::workedExample()
{
    // Payload "12#34#" is 31 32 23 33 34 23, LEN is 12 (18 = 12 + 6), and SUM is 86 + 21 + 12 +
    // 110 = 1C9, keeping C9.
    const QByteArray frame = bytes("AA BB 86 21 00 00 00 00 12 31 32 23 33 34 23 C9 CC DD");
    QCOMPARE(dataFrame(0x86, "12#34#"), frame);
    // Hex text is lower case with no blanks.
    const QByteArray hex = toHexText(frame);
    QCOMPARE(hex, QByteArray("aabb86210000000012313223333423c9ccdd"));
    bool ok = false;
    // The trimmed text runs from LEN through the payload. testDataTrans drops LEN 12 because it is
    // no known character.
    const QByteArray trimmed = hexStrTrim(hex, &ok);
    QVERIFY(ok);
    QCOMPARE(trimmed, QByteArray("12313223333423"));
    QCOMPARE(testDataTrans(trimmed), QByteArray("12#34#"));
    // This variant starts after LEN, so only the payload is left.
    QCOMPARE(hexStrTrimPayload(hex, &ok), QByteArray("313223333423"));
    QVERIFY(ok);

    const auto parsed = SerialFrame::parse(frame);
    QVERIFY(parsed);
    // The code byte 86 makes it a whole-body frame.
    QCOMPARE(classify(*parsed), FrameKind::WholeBody);
    QVERIFY(parsed->lengthMatches());
    QVERIFY(parsed->checksumMatches());
    QCOMPARE(decodeFrameText(*parsed), QByteArray("12#34#"));
}

void TestSerialFrames::payloadDecoders_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QByteArray>("person");
    QTest::addColumn<QByteArray>("test");
    QTest::addColumn<bool>("whole");
    QTest::newRow("NUL bytes between characters") << QByteArray("003100320023") << QByteArray("12#")
                                                  << QByteArray("12#") << true;
    QTest::newRow("letters and star only for the person")
        << QByteArray("412a237a") << QByteArray("A*#z") << QByteArray("#") << true;
    QTest::newRow("minus and point, either case")
        << QByteArray("2d312E35") << QByteArray("-1.5") << QByteArray("-1.5") << true;
    QTest::newRow("3a to 3f give a to f") << QByteArray("3a3f") << QByteArray("af")
                                         << QByteArray("af") << true;
    QTest::newRow("unknown bytes dropped") << QByteArray("ff0731") << QByteArray("1")
                                          << QByteArray("1") << true;
    QTest::newRow("lone last character") << QByteArray("313") << QByteArray("1")
                                        << QByteArray("1") << false;
    QTest::newRow("pair that is not hex") << QByteArray("3z31") << QByteArray("1")
                                         << QByteArray("1") << false;
    QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray() << true;
}

void TestSerialFrames::payloadDecoders()
{
    QFETCH(QByteArray, hex);
    QFETCH(QByteArray, person);
    QFETCH(QByteArray, test);
    QFETCH(bool, whole);
    // ok starts opposite to the expected result, so the comparison afterwards shows the decoder
    // wrote it.
    bool ok = !whole;
    QCOMPARE(personDataTrans(hex, &ok), person);
    QCOMPARE(ok, whole);
    ok = !whole;
    QCOMPARE(testDataTrans(hex, &ok), test);
    QCOMPARE(ok, whole);
    if (whole) {
        // Only well-formed hex has a byte form to compare. The byte decoders must then agree with
        // the text decoders.
        const QByteArray payload = QByteArray::fromHex(hex);
        QCOMPARE(decodePersonPayload(payload), person);
        QCOMPARE(decodeTestPayload(payload), test);
    }
}

void TestSerialFrames::hexStrTrimRefusesWhatIsNoFrame_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no tail") << QByteArray("aabb8621000000001231");
    QTest::newRow("tail inside the head bytes") << QByteArray("aabbccdd");
    // The tail sits before the LEN and SUM positions a frame needs.
    QTest::newRow("tail before LEN and SUM") << QByteArray("aabb86210000ccdd00000000");
    QTest::newRow("no head") << QByteArray("0000862100000000123132c9ccdd");
    // "ccdd" appears only at an odd nibble offset, which does not count as a tail.
    QTest::newRow("tail only off the byte grid") << QByteArray("aabb8621000000000c3ccdd0");
}

void TestSerialFrames::hexStrTrimRefusesWhatIsNoFrame()
{
    QFETCH(QByteArray, hex);
    // Preset to true, so a false afterwards proves the refusal was reported.
    bool ok = true;
    QCOMPARE(hexStrTrim(hex, &ok), QByteArray());
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(hexStrTrimPayload(hex, &ok), QByteArray());
    QVERIFY(!ok);
}

void TestSerialFrames::classifyByCodeAndStatus_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<FrameKind>("kind");
    const struct
    {
        quint8 status;
        FrameKind kind;
    } states[] = {
        {0x01, FrameKind::Standby}, {0x02, FrameKind::Testing}, {0x03, FrameKind::WeightDone},
        {0x04, FrameKind::WeightError}, {0x05, FrameKind::NewData},
        {0x06, FrameKind::MeasureError}, {0x07, FrameKind::Querying},
        {0x08, FrameKind::Unknown}, {0x09, FrameKind::NoNewData}, {0x0A, FrameKind::QueryDone},
        {0x0B, FrameKind::QueryError}, {0x0C, FrameKind::Unknown},
    };
    for (const auto &s : states)
        QTest::addRow("state %02x", s.status) << buildFrame(stateReply, QByteArray(1, char(s.status))) << s.kind;
    // Without a status byte a state reply cannot be classified.
    QTest::newRow("state reply without status") << buildFrame(stateReply) << FrameKind::Unknown;
    const struct
    {
        quint8 code;
        FrameKind kind;
    } replies[] = {
        {0x82, FrameKind::PcControlAck}, {0x83, FrameKind::PersonInfoAck},
        {0x84, FrameKind::StartTestAck}, {0x85, FrameKind::PersonData},
        {0x86, FrameKind::WholeBody}, {0x87, FrameKind::Segment},
        {0x88, FrameKind::ChannelImpedance}, {0x89, FrameKind::SegmentImpedance},
        {0x8A, FrameKind::SoftwareVersion}, {0x8B, FrameKind::HardwareVersion},
        {0x8C, FrameKind::CancelAck}, {0x8D, FrameKind::NextRecordReply},
        {0x8E, FrameKind::Unknown}, {0x01, FrameKind::Unknown},
    };
    for (const auto &r : replies)
        QTest::addRow("reply %02x", r.code) << buildFrame(r.code) << r.kind;
    // A data frame whose payload holds the bytes of a status ("0d01") and of
    // a reply head ("aabb8c" as text is not the head bytes, but 0D 01 is).
    QTest::newRow("data frame with 0D 01 inside")
        << dataFrame(0x87, QByteArray("1#\x0d\x01#2#", 6)) << FrameKind::Segment;
    QTest::newRow("PC-control acknowledgement as read")
        << QByteArray::fromHex("aabb8221000000000cafccdd") << FrameKind::PcControlAck;
}

void TestSerialFrames::classifyByCodeAndStatus()
{
    QFETCH(QByteArray, frame);
    QFETCH(FrameKind, kind);
    const auto parsed = SerialFrame::parse(frame);
    QVERIFY(parsed);
    QCOMPARE(classify(*parsed), kind);
}

void TestSerialFrames::stateReplyModel_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("model");
    // Indexed by the model code: codes 0 and 6 name no model.
    const char *models[] = {"", "BCA-K1", "BCA-M1", "BCA-K2", "BCA-K3", "BCA-M4", ""};
    for (int code = 0; code <= 6; ++code) {
        QByteArray f = buildFrame(stateReply, QByteArray(1, char(stateStandby)));
        // Byte 4 is the first of the four zero bytes. The model code goes there, and SUM is
        // recomputed over the code through the payload (size - 5 leaves out head, SUM and tail) so
        // the frame stays consistent.
        f[4] = char(code);
        f[f.size() - 3] = char(checksum8(f.mid(2, f.size() - 5)));
        QTest::addRow("model code %d", code) << f << QString::fromLatin1(models[code]);
    }
    // Byte 3 is 22 instead of 21 and byte 4 is 04, yet no model is reported. The status is still
    // 01.
    QByteArray notFixed = QByteArray::fromHex("aabb8122040000000d01") ;
    notFixed += char(checksum8(notFixed.mid(2))) + QByteArray("\xCC\xDD", 2);
    QTest::newRow("byte 3 is not 21") << notFixed << QString();
}

void TestSerialFrames::stateReplyModel()
{
    QFETCH(QByteArray, frame);
    QFETCH(QString, model);
    const auto parsed = SerialFrame::parse(frame);
    QVERIFY(parsed);
    // Every row keeps status 01, so byte 4 never changes the kind.
    QCOMPARE(classify(*parsed), FrameKind::Standby);
    QCOMPARE(parsed->model(), model);
}

void TestSerialFrames::longDataFrameIsNoStatusReply()
{
    // 208 bytes: LEN D0 followed by the digit '3' puts "0d03" into the hex
    // text; the frame is a whole-body frame all the same.
    QByteArray text = "30.5#";
    while (text.size() < 196)
        text += "1.5#";
    // 196 characters of payload give a 208-byte frame with LEN D0.
    text.truncate(196);
    const QByteArray frame = dataFrame(0x86, text);
    QCOMPARE(frame.size(), 208);
    // The match lies off the byte grid, inside the zero byte, LEN D0 and '3' (00 d0 33).
    QVERIFY(toHexText(frame).contains("0d03"));

    FrameCutter cutter;
    // A new-data state reply follows right behind the data frame, and the cutter must return both,
    // in order.
    cutter.feed(frame + buildFrame(stateReply, QByteArray(1, char(stateNewData))));
    const auto first = cutter.takeFrame();
    QVERIFY(first);
    QCOMPARE(*first, frame);
    const auto parsed = SerialFrame::parse(*first);
    QVERIFY(parsed);
    QCOMPARE(classify(*parsed), FrameKind::WholeBody);
    // A frame that is not a state reply reports status 0.
    QCOMPARE(parsed->status(), quint8(0));
    QCOMPARE(decodeFrameText(*parsed), text);
    const auto second = cutter.takeFrame();
    QVERIFY(second);
    QCOMPARE(classify(*SerialFrame::parse(*second)), FrameKind::NewData);
}

void TestSerialFrames::lengthByteNeverEntersPersonText()
{
    // 35 bytes: LEN 23 is the code of '#'.
    const QByteArray text = "1234#*#0#1980#45#45#17#";
    const QByteArray frame = dataFrame(0x85, text);
    QCOMPARE(frame.size(), 35);
    // Byte 8 is LEN.
    QCOMPARE(quint8(frame.at(8)), quint8(0x23));
    const auto parsed = SerialFrame::parseHexText(toHexText(frame));
    QVERIFY(parsed);
    QCOMPARE(classify(*parsed), FrameKind::PersonData);
    QCOMPARE(decodeFrameText(*parsed), text);
    // The UID field stays "1234": LEN does not add a leading '#'.
    QCOMPARE(decodeFrameText(*parsed).split('#').at(0), QByteArray("1234"));

    // Lengths that are digits or '-' and '.' stay out as well.
    for (int len : {0x2D, 0x2E, 0x30, 0x39, 0x3F}) {
        // The payload is len - 12 long, so LEN equals len: 0x30 ('0') needs 36 ones.
        const QByteArray payload(len - 12, '1');
        const auto f = SerialFrame::parse(dataFrame(0x86, payload));
        QVERIFY(f);
        QCOMPARE(decodeFrameText(*f), payload);
    }
}

void TestSerialFrames::parseChecksFramingOnly()
{
    const QByteArray good = dataFrame(0x86, "12#34#");
    // parse refuses empty input, a missing last tail byte and a missing first head byte.
    QVERIFY(!SerialFrame::parse(QByteArray()));
    QVERIFY(!SerialFrame::parse(good.left(good.size() - 1)));
    QVERIFY(!SerialFrame::parse(good.mid(1)));
    // Head, code and tail with none of the fixed bytes in between are refused as well.
    QVERIFY(!SerialFrame::parse(QByteArray::fromHex("aabb0121ccdd")));
    // Odd-length hex text and text that is not hex are refused.
    QVERIFY(!SerialFrame::parseHexText("aabb8"));
    QVERIFY(!SerialFrame::parseHexText("zzbb86210000000012313223333423c9ccdd"));

    // Wrong LEN or SUM is reported, not refused.
    QByteArray badSum = good;
    // SUM is the third byte from the end.
    badSum[badSum.size() - 3] = char(0x00);
    auto parsed = SerialFrame::parse(badSum);
    QVERIFY(parsed);
    QVERIFY(!parsed->checksumMatches());
    QVERIFY(parsed->lengthMatches());
    QCOMPARE(decodeFrameText(*parsed), QByteArray("12#34#"));

    QByteArray badLen = good;
    // LEN 40 contradicts the real length 18, yet the payload is still taken from the frame's
    // layout.
    badLen[8] = char(0x40);
    parsed = SerialFrame::parse(badLen);
    QVERIFY(parsed);
    QVERIFY(!parsed->lengthMatches());
    QCOMPARE(parsed->payload, QByteArray("12#34#"));
}

// --- FrameCutter ----------------------------------------------------------

void TestSerialFrames::cutter_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<QByteArray>("pending");

    // a is a state reply, b a whole-body data frame and c a PC-control acknowledgement without
    // payload.
    const QByteArray a = buildFrame(stateReply, QByteArray(1, char(stateStandby)));
    const QByteArray b = dataFrame(0x86, "12#34#");
    const QByteArray c = buildFrame(pcControlAck);
    using L = QList<QByteArray>;

    QTest::newRow("one frame") << L{a} << L{a} << QByteArray();
    QTest::newRow("split in two reads") << L{a.left(5), a.mid(5)} << L{a} << QByteArray();
    QTest::newRow("split inside the tail") << L{b.left(b.size() - 1), b.right(1)} << L{b}
                                           << QByteArray();
    QTest::newRow("two frames in one read") << L{a + b} << L{a, b} << QByteArray();
    // The first 7 bytes of b may still begin a frame, so they stay pending.
    QTest::newRow("frame and the start of the next") << L{a + b.left(7)} << L{a} << b.left(7);
    // Bytes before the head are dropped, including a lone CC.
    QTest::newRow("junk in front") << L{QByteArray("\x01\x02junk\xCC", 7) + a} << L{a}
                                   << QByteArray();
    QTest::newRow("garbage between frames") << L{a + QByteArray("\x00\x13\xAA", 3) + b}
                                            << L{a, b} << QByteArray();
    // A tail with no head before it is dropped together with what precedes it.
    QTest::newRow("tail before the first head")
        << L{QByteArray("\x31\x23\xCC\xDD", 4) + c} << L{c} << QByteArray();
    QTest::newRow("tail of a lost frame, then a split frame")
        << L{QByteArray("\x23\x5F\xCC\xDD", 4) + b.left(9), b.mid(9)} << L{b} << QByteArray();
    // b's first 10 bytes never get their tail, and they are dropped once a whole frame arrives.
    QTest::newRow("frame cut off, then a whole frame")
        << L{b.left(10), a} << L{a} << QByteArray();
    QTest::newRow("cut-off frame and whole frame in one read")
        << L{b.left(14) + c + a} << L{c, a} << QByteArray();
    // A lone AA could begin a head, so it is kept.
    QTest::newRow("head only") << L{QByteArray("\xAA", 1)} << L{} << QByteArray("\xAA", 1);
    QTest::newRow("junk only") << L{QByteArray("\x01\x02\x03", 3)} << L{} << QByteArray();
    // CC DD right after the head is too close to end a frame, so all four bytes stay pending.
    QTest::newRow("tail bytes too close to the head")
        << L{QByteArray("\xAA\xBB\xCC\xDD", 4)} << L{} << QByteArray("\xAA\xBB\xCC\xDD", 4);
    // The SUM byte happens to be CC, giving CC CC DD. The frame must still come out whole.
    QTest::newRow("checksum byte CC before the tail")
        << L{QByteArray::fromHex("aabb8121010000000d01") + QByteArray("\xCC\xCC\xDD", 3)}
        << L{QByteArray::fromHex("aabb8121010000000d01") + QByteArray("\xCC\xCC\xDD", 3)}
        << QByteArray();
    // Byte by byte, with runs of equal bytes (00 00 00 00): every byte counts.
    L oneByOne;
    for (char ch : a)
        oneByOne << QByteArray(1, ch);
    QTest::newRow("one byte per read") << oneByOne << L{a} << QByteArray();
    // NUL bytes between the characters: longer than a one-byte LEN can say.
    QByteArray wide;
    // 150 pairs of NUL and a character make 300 payload bytes. The frame is 312 bytes while its
    // LEN byte holds 312 mod 256 = 56.
    for (int i = 0; i < 150; ++i)
        wide.append('\0').append(i % 5 == 4 ? '#' : char('0' + i % 10));
    const QByteArray longFrame = dataFrame(0x86, wide);
    QTest::newRow("frame of 312 bytes") << L{longFrame.left(200), longFrame.mid(200) + a}
                                        << L{longFrame, a} << QByteArray();
    // Identical frames are each delivered; nothing is deduplicated.
    QTest::newRow("same frame twice in two reads") << L{a, a} << L{a, a} << QByteArray();
}

void TestSerialFrames::cutter()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<QByteArray>, frames);
    QFETCH(QByteArray, pending);
    FrameCutter cutter;
    QList<QByteArray> got;
    for (const QByteArray &read : reads) {
        // Draining after every read matches how incoming reads would be handled.
        cutter.feed(read);
        got += cutAll(cutter);
    }
    QCOMPARE(got, frames);
    // Pending is what the cutter keeps for the next read.
    QCOMPARE(cutter.pending(), pending);
}

void TestSerialFrames::cutterGivesSameFramesForEverySplit()
{
    const QByteArray stream = QByteArray("\x10\x20", 2)
        + buildFrame(stateReply, QByteArray(1, char(stateWeightDone)))
        + dataFrame(0x85, "1234#*#0#1980#45#45#17#") + QByteArray("\xCC\xDD\x00", 3)
        + dataFrame(0x86, "1.5#2#3#").left(11) + buildFrame(nextRecordReply)
        + dataFrame(0x89, "0#2000-01-01#0#");

    FrameCutter whole;
    whole.feed(stream);
    const QList<QByteArray> expected = cutAll(whole);
    QCOMPARE(expected.size(), 4);

    // Every first cut and every seventh second cut splits the stream into three reads. Each split
    // must give the same frames as one read.
    for (int cut1 = 0; cut1 <= stream.size(); ++cut1) {
        for (int cut2 = cut1; cut2 <= stream.size(); cut2 += 7) {
            FrameCutter split;
            QList<QByteArray> got;
            split.feed(stream.left(cut1));
            got += cutAll(split);
            split.feed(stream.mid(cut1, cut2 - cut1));
            got += cutAll(split);
            split.feed(stream.mid(cut2));
            got += cutAll(split);
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("split at %1 and %2").arg(cut1).arg(cut2)));
        }
    }
}

void TestSerialFrames::cutterDropsHeadWithoutTailInReach()
{
    // The constructor argument bounds how far the cutter looks for a tail after a head.
    FrameCutter cutter(64);
    const QByteArray a = buildFrame(stateReply, QByteArray(1, char(stateStandby)));
    // A head followed by 100 bytes with no tail: no frame, and pending stays under 64, so the head
    // was given up.
    cutter.feed(QByteArray("\xAA\xBB", 2) + QByteArray(100, '1'));
    QVERIFY(!cutter.takeFrame());
    QVERIFY(cutter.pending().size() < 64);
    cutter.feed(a);
    QByteArray skipped;
    const auto frame = cutter.takeFrame(&skipped);
    QVERIFY(frame);
    QCOMPARE(*frame, a);
    // At least the 2 head bytes and the 100 following ones count as discarded.
    QVERIFY(cutter.discardedBytes() >= 102);
}

QTEST_APPLESS_MAIN(TestSerialFrames)
#include "tst_serialframes.moc"

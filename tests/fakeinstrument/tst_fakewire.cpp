// The fake instrument's own encoder and readers, checked against the known
// byte examples of both links, and its fixtures checked for consistency.

#include "fakerecords.h"
#include "fakewire.h"

#include <QtTest>

using namespace fakewire;

namespace {

// Turns spaced hex text such as "AA BB 01" into raw bytes by dropping the spaces before
// QByteArray::fromHex parses it, so the byte examples can be written as they are printed.
QByteArray hex(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

// Keeps the trailing empty part: "123#*#0#1980#45#45#170#" has seven separators and so yields
// eight parts, the last one empty.
QStringList fieldsOf(const QString &text)
{
    return text.split(QLatin1Char('#')); // empty parts kept, as the program counts them
}

} // namespace

// Each slot with a _data partner runs once per row that partner adds, and QFETCH reads that row's
// columns by name.
class TestFakeWire : public QObject
{
    Q_OBJECT
private slots:
    void knownFrames_data();
    void knownFrames();
    void personFrameDecodes_data();
    void personFrameDecodes();
    void awkwardLengthsArePadded_data();
    void awkwardLengthsArePadded();
    void serialReader_data();
    void serialReader();
    void serialReaderStaysBounded();
    void tcpBlock();
    void tcpReader_data();
    void tcpReader();
    void fixtureElementCounts_data();
    void fixtureElementCounts();
    void fixturesAreOneMeasurement();
    void fixturesSuitTheEvaluation();
    void fixturesFitTheAwkwardLengths();
    void storedRecordsAreOneDayApart();
    void pcRecordsCarryThePerson();
    void fixtureParserRefusesBadLines_data();
    void fixtureParserRefusesBadLines();
};

// Frames all follow the layout head AA BB, code at offset 2, a fixed 21, four bytes, LEN at offset
// 8, payload, SUM, tail CC DD, and LEN counts the whole frame: twelve bytes with no payload give
// 0C.
void TestFakeWire::knownFrames_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");
    // The command table: every fixed frame, built by the fake's generic builder.
    const char *table[] = {"AA BB 01 21 00 00 00 00 0C 2E CC DD", "AA BB 02 21 00 00 00 00 0C 2F CC DD",
                           "AA BB 04 21 00 00 00 00 0C 31 CC DD", "AA BB 05 21 00 00 00 00 0C 32 CC DD",
                           "AA BB 06 21 00 00 00 00 0C 33 CC DD", "AA BB 07 21 00 00 00 00 0C 34 CC DD",
                           "AA BB 08 21 00 00 00 00 0C 35 CC DD", "AA BB 09 21 00 00 00 00 0C 36 CC DD",
                           "AA BB 0A 21 00 00 00 00 0C 37 CC DD", "AA BB 0B 21 00 00 00 00 0C 38 CC DD",
                           "AA BB 0C 21 00 00 00 00 0C 39 CC DD", "AA BB 0D 21 00 00 00 00 0C 3A CC DD"};
    // The code byte passed to frame() is read back from offset 2 of the expected bytes, and the
    // row is named after its own hex text.
    for (const char *t : table) {
        const QByteArray expected = hex(t);
        QTest::newRow(t) << frame(quint8(expected.at(2))) << expected;
    }
    // A two-byte payload raises LEN from 0C to 0E, the twelve fixed bytes plus "0#".
    QTest::newRow("clothes weight 0") << frame(0x0E, "0#") << hex("AA BB 0E 21 00 00 00 00 0E 30 23 90 CC DD");
    QTest::newRow("clothes weight 9") << frame(0x0E, "9#") << hex("AA BB 0E 21 00 00 00 00 0E 39 23 99 CC DD");
    QTest::newRow("ack 82") << frame(0x82) << hex("AA BB 82 21 00 00 00 00 0C AF CC DD");
    // The six payload bytes of "12#34#" plus the twelve fixed bytes give LEN 0x12, that is 18.
    QTest::newRow("data frame 12#34#") << dataFrame(0x86, "12#34#")
                                       << hex("AA BB 86 21 00 00 00 00 12 31 32 23 33 34 23 C9 CC DD");
    // The first argument appears at offset 4 and the second as a one-byte payload, so the reply is
    // thirteen bytes long and LEN is 0D.
    QTest::newRow("state K3 standby") << stateReply(0x04, 0x01) << hex("AA BB 81 21 04 00 00 00 0D 01 B4 CC DD");
    // Checks that spacedHex output parses back through hex() into the very frame it printed.
    QTest::newRow("spaced hex round trip") << hex(spacedHex(frame(0x01)).toLatin1().constData()) << frame(0x01);
}

void TestFakeWire::knownFrames()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    // Compares the spaced hex forms rather than raw arrays, so a failure prints readable bytes.
    QCOMPARE(spacedHex(built), spacedHex(expected));
}

// Person frames carry their text as two bytes per character with a zero high byte; the last three
// rows break that rule in three ways.
void TestFakeWire::personFrameDecodes_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    // The person frame of the PC (UID 123, male, 1980, 45 years, 170 cm): LEN 3A, SUM 7F.
    QTest::newRow("person 123") << hex("AA BB 03 21 00 00 00 00 3A 00 31 00 32 00 33 00 23 00 2A 00 23 00 30 00 23 00 31"
                                       " 00 39 00 38 00 30 00 23 00 34 00 35 00 23 00 34 00 35 00 23 00 31 00 37 00 30"
                                       " 00 23 7F CC DD")
                                << true << QStringLiteral("123#*#0#1980#45#45#170#");
    // The sample person of the protocol test dialog: 54 bytes, LEN 36, SUM 1B.
    QTest::newRow("sample person") << hex("AA BB 03 21 00 00 00 00 36 00 31 00 23 00 2A 00 23 00 30 00 23 00 31 00 39 00"
                                          " 39 00 35 00 23 00 32 00 35 00 23 00 32 00 35 00 23 00 31 00 37 00 33 00 23"
                                          " 1B CC DD")
                                   << true << QStringLiteral("1#*#0#1995#25#25#173#");
    // Three payload bytes cannot split into two-byte characters, so decoding must fail.
    QTest::newRow("odd payload") << frame(0x03, hex("00 31 00")) << false << QString();
    QTest::newRow("high byte set") << frame(0x03, hex("01 31 00 23")) << false << QString();
    QTest::newRow("NUL character") << frame(0x03, hex("00 00 00 23")) << false << QString();
}

void TestFakeWire::personFrameDecodes()
{
    QFETCH(QByteArray, raw);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    // Each row is a complete frame fed in one piece, so exactly one frame must come out of the
    // reader.
    SerialFrameReader reader;
    reader.feed(raw);
    SerialFrame f;
    QVERIFY(reader.next(&f));
    QVERIFY(f.checksumOk);
    QCOMPARE(f.code, quint8(0x03));
    // Starting the flag at the opposite of the expected result proves decodeUtf16Payload really
    // writes it instead of leaving it untouched.
    bool decoded = !ok;
    QCOMPARE(decodeUtf16Payload(f.payload, &decoded), text);
    QCOMPARE(decoded, ok);
}

// Columns give the text, the whole frame size expected after padding, and the LEN byte expected at
// offset 8.
void TestFakeWire::awkwardLengthsArePadded_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lenByte");
    // "12#*#0#1985#39#39#176#" is 22 characters, which with the twelve fixed bytes make 34;
    // padding brings the frame to 35, so LEN becomes 0x23.
    QTest::newRow("35-byte person frame (LEN is '#')") << 0x85 << QByteArray("12#*#0#1985#39#39#176#") << 35 << 0x23;
    // Twenty-three characters plus twelve fixed bytes already reach 35, so the frame is the same
    // size with or without padding.
    QTest::newRow("23 characters need no padding") << 0x85 << QByteArray("123#*#0#1980#45#45#170#") << 35 << 0x23;
    // The 19-character text would make a 31-byte frame; padding stretches it to 208, so LEN is D0.
    QTest::newRow("208-byte data frame") << 0x86 << QByteArray("12#2024-11-08#13.5#") << 208 << 0xD0;
    // Two hundred characters give 212 bytes, already past 208, so the frame is expected to keep
    // its natural size.
    QTest::newRow("too long stays unpadded") << 0x86 << QByteArray(200, '1') << 212 << 0xD4;
}

void TestFakeWire::awkwardLengthsArePadded()
{
    QFETCH(int, code);
    QFETCH(QByteArray, text);
    QFETCH(int, length);
    QFETCH(int, lenByte);
    // Frames with code 85 are padded to 35 bytes and all others here to 208, matching the row
    // expectations.
    const QByteArray f = dataFrame(quint8(code), text, code == 0x85 ? 35 : 208);
    QCOMPARE(f.size(), length);
    QCOMPARE(int(quint8(f.at(8))), lenByte);
    SerialFrameReader reader;
    reader.feed(f);
    SerialFrame cut;
    QVERIFY(reader.next(&cut));
    QVERIFY(cut.checksumOk);
    // Whatever padding was added, the text read back from the cut frame must equal the text put
    // in.
    QCOMPARE(asciiPayload(cut.payload), text);
}

// Rows feed the reader in pieces and list the frames it must cut, the bytes it must report as
// junk, and how many cut frames fail their checksum.
void TestFakeWire::serialReader_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<QByteArray>("junk");
    QTest::addColumn<int>("badSums");
    const QByteArray a = frame(0x01);
    const QByteArray b = dataFrame(0x86, "12#34#");
    QByteArray badSum = frame(0x02);
    // Offset 9 is the SUM byte of a frame with no payload; overwriting it leaves the frame well
    // formed but with a wrong sum.
    badSum[9] = char(0x30);
    QTest::newRow("whole") << QList<QByteArray>{a} << QList<QByteArray>{a} << QByteArray() << 0;
    QTest::newRow("split in the head") << QList<QByteArray>{a.left(1), a.mid(1)} << QList<QByteArray>{a} << QByteArray() << 0;
    QTest::newRow("split in the tail") << QList<QByteArray>{b.left(b.size() - 1), b.right(1)} << QList<QByteArray>{b}
                                       << QByteArray() << 0;
    QTest::newRow("byte by byte") << [&] {
        QList<QByteArray> l;
        for (char c : b)
            l << QByteArray(1, c);
        return l;
    }() << QList<QByteArray>{b} << QByteArray() << 0;
    QTest::newRow("two in one read") << QList<QByteArray>{a + b} << QList<QByteArray>{a, b} << QByteArray() << 0;
    QTest::newRow("junk before") << QList<QByteArray>{hex("55 13") + a} << QList<QByteArray>{a} << hex("55 13") << 0;
    QTest::newRow("tail before head") << QList<QByteArray>{hex("CC DD") + a} << QList<QByteArray>{a} << hex("CC DD") << 0;
    QTest::newRow("garbage between") << QList<QByteArray>{a + hex("55 CC DD 13 AA 37 00") + b}
                                     << QList<QByteArray>{a, b} << hex("55 CC DD 13 AA 37 00") << 0;
    // A LEN of 5 is smaller than the twelve fixed bytes, so this head cannot start a frame and its
    // bytes are expected back as junk before frame a.
    QTest::newRow("LEN below the overhead") << QList<QByteArray>{hex("AA BB 01 21 00 00 00 00 05") + a}
                                            << QList<QByteArray>{a} << hex("AA BB 01 21 00 00 00 00 05") << 0;
    // LEN FF claims a 255-byte frame, yet the row expects frame a to be cut at once and the false
    // head with its one byte to become junk.
    QTest::newRow("false head with long LEN") << QList<QByteArray>{hex("AA BB 86 21 00 00 00 00 FF 31") + a}
                                              << QList<QByteArray>{a} << hex("AA BB 86 21 00 00 00 00 FF 31") << 0;
    // The eight-byte fragment never completes; once a full frame arrives after it, the fragment is
    // expected back as junk.
    QTest::newRow("cut frame, then a whole one") << QList<QByteArray>{b.left(8), b}
                                                 << QList<QByteArray>{b} << b.left(8) << 0;
    // A wrong checksum does not stop the reader cutting the frame; the frame is returned with
    // checksumOk false.
    QTest::newRow("bad checksum is still cut") << QList<QByteArray>{badSum} << QList<QByteArray>{badSum} << QByteArray() << 1;
}

void TestFakeWire::serialReader()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QList<QByteArray>, frames);
    QFETCH(QByteArray, junk);
    QFETCH(int, badSums);
    SerialFrameReader reader;
    QList<QByteArray> got;
    QByteArray skipped;
    int bad = 0;
    // Frames are drained and junk is collected after every piece, as a live link would do after
    // each read.
    for (const QByteArray &p : pieces) {
        reader.feed(p);
        SerialFrame f;
        while (reader.next(&f)) {
            got << f.raw;
            bad += f.checksumOk ? 0 : 1;
        }
        skipped += reader.takeJunk();
    }
    QCOMPARE(got, frames);
    QCOMPARE(spacedHex(skipped), spacedHex(junk));
    QCOMPARE(bad, badSums);
    // After the last piece no bytes may remain buffered in any row, whether as frame or as junk.
    QCOMPARE(reader.pending(), 0);
}

// Feeds 200000 bytes that never form a frame and checks that neither the buffer nor the junk store
// grows with the input.
void TestFakeWire::serialReaderStaysBounded()
{
    SerialFrameReader reader;
    QByteArray noise;
    for (int i = 0; i < 200000; ++i)
        noise.append(char((i * 37 + 11) % 251)); // no AA BB pair, no frame
    reader.feed(noise);
    SerialFrame f;
    QVERIFY(!reader.next(&f));
    // At most one byte may be held back, in case it is the first half of a head.
    QVERIFY(reader.pending() <= 1);
    // Junk is taken only once here, after all 200000 bytes, so this shows the reader caps what it
    // keeps rather than the caller draining it.
    QVERIFY(reader.takeJunk().size() <= 4096);
}

void TestFakeWire::tcpBlock()
{
    // A block is a six-byte header whose last byte here is the text length, 6 for "STATUS",
    // followed by the text.
    QCOMPARE(spacedHex(block("STATUS")), QStringLiteral("00 00 00 00 00 06 53 54 41 54 55 53"));
    // An empty command still carries the full six-byte header.
    QCOMPARE(block(QByteArray()).size(), 6);
}

// Rows feed the TCP reader in pieces and list the commands it must return and how many of them
// arrived without a block header.
void TestFakeWire::tcpReader_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QList<QByteArray>>("commands");
    QTest::addColumn<int>("raws");
    const QByteArray status = block("STATUS");
    const QByteArray inform = block("INFORM#123#tester#1#45#170.0#0#0");
    QTest::newRow("one block") << QList<QByteArray>{status} << QList<QByteArray>{"STATUS"} << 0;
    QTest::newRow("split in the header") << QList<QByteArray>{status.left(3), status.mid(3)}
                                         << QList<QByteArray>{"STATUS"} << 0;
    QTest::newRow("split in the text") << QList<QByteArray>{inform.left(10), inform.mid(10)}
                                       << QList<QByteArray>{"INFORM#123#tester#1#45#170.0#0#0"} << 0;
    QTest::newRow("two in one read") << QList<QByteArray>{status + inform}
                                     << QList<QByteArray>{"STATUS", "INFORM#123#tester#1#45#170.0#0#0"} << 0;
    // Unframed text is gathered across reads until a block header begins, so "cancel" and "Test"
    // come out as one raw command ahead of STATUS.
    QTest::newRow("raw cancel") << QList<QByteArray>{"cancel", "Test" + status}
                                << QList<QByteArray>{"cancelTest", "STATUS"} << 1;
    // Unlike the raw cancel row, these leading bytes are expected to vanish without producing any
    // command.
    QTest::newRow("junk before a block") << QList<QByteArray>{"xy\x01" + status} << QList<QByteArray>{"STATUS"} << 0;
    // A header announcing an enormous length must be dropped so that the real block after it still
    // comes through.
    QTest::newRow("oversized length is junk") << QList<QByteArray>{QByteArray::fromHex("0000ffffffff") + status}
                                              << QList<QByteArray>{"STATUS"} << 0;
}

void TestFakeWire::tcpReader()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QList<QByteArray>, commands);
    QFETCH(int, raws);
    TcpCommandReader reader;
    QList<QByteArray> got;
    int rawCount = 0;
    for (const QByteArray &p : pieces) {
        reader.feed(p);
        QByteArray c;
        bool raw = false;
        // The second out-parameter reports whether the returned command came without a block
        // header.
        while (reader.next(&c, &raw)) {
            got << c;
            rawCount += raw ? 1 : 0;
        }
    }
    QCOMPARE(got, commands);
    QCOMPARE(rawCount, raws);
}

// The row names give the minimum count at which the program reads each text; the numbers are what
// the fixtures actually yield.
void TestFakeWire::fixtureElementCounts_data()
{
    // Texts as the program splits them at '#' (empty parts kept), against
    // the counts at which it reads each one.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("elements");
    QTest::newRow("serial person (more than 4)") << int(FixtureKind::SerialPerson) << 8;
    QTest::newRow("whole body (more than 26)") << int(FixtureKind::SerialWholeBody) << 28;
    QTest::newRow("segments (at least 27)") << int(FixtureKind::SerialSegments) << 28;
    QTest::newRow("channel impedances (at least 32)") << int(FixtureKind::SerialChannelImpedance) << 33;
    QTest::newRow("segment impedances (at least 27)") << int(FixtureKind::SerialSegmentImpedance) << 28;
    QTest::newRow("MYDATA with ranges (more than 80)") << int(FixtureKind::NetResult) << 81;
    QTest::newRow("MYDZKD with segments (at least 64)") << int(FixtureKind::NetImpedance) << 64;
}

void TestFakeWire::fixtureElementCounts()
{
    QFETCH(int, kind);
    QFETCH(int, elements);
    FakeFixtures fx;
    QString error;
    QVERIFY2(fx.load(FakeFixtures::builtInDir(), &error), qPrintable(error));
    // A default FakeRecord asks for the fixture text as loaded, with no record-specific time or
    // person.
    QCOMPARE(fieldsOf(fx.text(FixtureKind(kind), FakeRecord())).size(), elements);
}

// Checks that every fixture describes a single measurement, so the serial link and the network
// link report identical values.
void TestFakeWire::fixturesAreOneMeasurement()
{
    FakeFixtures fx;
    QVERIFY(fx.load(FakeFixtures::builtInDir()));
    const FixtureText &wb = fx.fixture(FixtureKind::SerialWholeBody);
    const FixtureText &seg = fx.fixture(FixtureKind::SerialSegments);
    const FixtureText &ch = fx.fixture(FixtureKind::SerialChannelImpedance);
    const FixtureText &zs = fx.fixture(FixtureKind::SerialSegmentImpedance);
    const FixtureText &net = fx.fixture(FixtureKind::NetResult);
    const FixtureText &netz = fx.fixture(FixtureKind::NetImpedance);
    const FixtureText &person = fx.fixture(FixtureKind::Person);
    // Returns NaN for a missing or non-numeric field, so the fuzzy comparisons below fail for it
    // instead of passing on zero.
    const auto num = [](const FixtureText &t, const QString &name) {
        bool ok = false;
        const double v = t.value(name).toDouble(&ok);
        return ok ? v : qQNaN();
    };

    // Both links send the same measurement.
    for (const FixtureField &f : wb.fields) {
        // Time and Sex are skipped, as are fields the network result lacks; every other shared
        // whole-body field must match in value.
        if (f.name == QLatin1String("Time") || f.name == QLatin1String("Sex") || net.indexOf(f.name) < 0)
            continue;
        QVERIFY2(qFuzzyCompare(num(wb, f.name), num(net, f.name)), qPrintable(f.name));
    }
    for (const FixtureField &f : seg.fields)
        if (net.indexOf(f.name) >= 0 && f.name != QLatin1String("Time"))
            QVERIFY2(qFuzzyCompare(num(seg, f.name), num(net, f.name)), qPrintable(f.name));
    // The first two fields of each impedance fixture are left out; every later field must match
    // the network impedance of the same name.
    for (const FixtureField &f : ch.fields.mid(2))
        QVERIFY2(qFuzzyCompare(f.value.toDouble(), num(netz, f.name)), qPrintable(f.name));
    for (const FixtureField &f : zs.fields.mid(2))
        QVERIFY2(qFuzzyCompare(f.value.toDouble(), num(netz, f.name)), qPrintable(f.name));
    QCOMPARE(wb.value("UID"), person.value("UID"));
    QCOMPARE(net.value("UID"), person.value("UID"));
    QCOMPARE(net.value("BirthDate"), person.value("BirthDate"));
    // The serial whole-body time holds only the date, while the network time adds the clock time
    // after it, for example "2024-11-06" against "2024-11-06 09:30:15".
    QCOMPARE(net.value("Time").left(10), wb.value("Time"));

    // The parts add up.
    QCOMPARE(num(net, "Water"), num(wb, "ICW") + num(wb, "ECW"));
    // Fat plus lean mass must give the weight, and muscle plus bone the lean mass, within rounding
    // error.
    QVERIFY(qAbs(num(wb, "Fat") + num(wb, "LBM") - num(wb, "Weight")) < 1e-9);
    QVERIFY(qAbs(num(wb, "Muscle") + num(wb, "Bone") - num(wb, "LBM")) < 1e-9);
    const QStringList segments = {"TR", "LA", "RA", "LL", "RL"};
    for (const char *part : {"fat", "muscle", "bone", "water"}) {
        double sum = 0;
        for (const QString &s : segments)
            sum += num(seg, s + "_" + part);
        // Maps each segment suffix to the whole-body field name, for example "fat" to "Fat", so
        // that TR_fat through RL_fat must add up to Fat.
        const QString whole = QString::fromLatin1(part) == "water" ? QStringLiteral("Water")
                                                                     : QString::fromLatin1(part).left(1).toUpper()
                                                                           + QString::fromLatin1(part).mid(1);
        QVERIFY2(qAbs(sum - num(net, whole)) < 1e-9, part);
    }
    for (const QString &s : segments)
        QVERIFY2(qAbs(num(seg, s + "_muscle") + num(seg, s + "_bone") - num(seg, s + "_LBM")) < 1e-9, qPrintable(s));

    // The channel impedances are the sums of the segments between the
    // electrodes, so the segments derived from them are the ones sent.
    for (int f : {5, 50, 100, 250, 500}) {
        // Channel names take the form T50KCH2 and segment names the form RA50, one set for each of
        // the five frequencies.
        const auto c = [&](int n) { return num(ch, QStringLiteral("T%1KCH%2").arg(f).arg(n)); };
        const auto z = [&](const char *s) { return num(zs, QStringLiteral("%1%2").arg(QLatin1String(s)).arg(f)); };
        // Each segment is half of a sum of channels, for example RA = (CH2 − CH5 + CH3) / 2,
        // checked to within 1e-6.
        QVERIFY(qAbs((c(2) - c(5) + c(3)) * 0.5 - z("RA")) < 1e-6);
        QVERIFY(qAbs((c(1) - c(6) + c(3)) * 0.5 - z("LA")) < 1e-6);
        QVERIFY(qAbs((c(1) + c(2) - c(3) - c(4)) * 0.5 - z("TR")) < 1e-6);
        QVERIFY(qAbs((c(1) - c(5) + c(4)) * 0.5 - z("RL")) < 1e-6);
        QVERIFY(qAbs((c(2) - c(6) + c(4)) * 0.5 - z("LL")) < 1e-6);
    }
}

// Checks that the fixture record passes every condition the evaluation checks: an adult, a known
// height, limb impedances and values inside their sent ranges.
void TestFakeWire::fixturesSuitTheEvaluation()
{
    // An adult whose result goes through every step of the evaluation: a
    // height above 105 cm, all 50 kHz limb impedances present, channel and
    // segment impedances present, measured values inside the ranges sent.
    FakeFixtures fx;
    QVERIFY(fx.load(FakeFixtures::builtInDir()));
    const FixtureText &net = fx.fixture(FixtureKind::NetResult);
    const FixtureText &person = fx.fixture(FixtureKind::Person);
    const auto v = [&](const char *name) { return net.value(QLatin1String(name)).toDouble(); };
    const QDate birth = QDate::fromString(person.value("BirthDate"), Qt::ISODate);
    const QDate tested = fx.recordTime().date();
    QVERIFY(birth.isValid() && tested.isValid());
    // The person must be at least 19 on the record date, which is taken from the fixtures' record
    // time rather than from today.
    QVERIFY(birth.addYears(19) <= tested);
    QVERIFY(person.value("Height").toDouble() > 105.0);
    QCOMPARE(person.value("Height").toDouble(), v("Height"));
    QCOMPARE(fx.fixture(FixtureKind::SerialPerson).value("Height").toDouble(), v("Height"));
    for (const char *z : {"RA50", "LA50", "RL50", "LL50", "TR50", "RA5", "T5KCH1"})
        QVERIFY2(fx.fixture(FixtureKind::NetImpedance).value(QLatin1String(z)).toDouble() > 0, z);
    // Each listed value must lie between its own _Min and _Max fields, for example Weight between
    // Weight_Min and Weight_Max.
    for (const char *name : {"Weight", "ICW", "ECW", "Edema", "Protein", "Bone", "Fat", "PBF", "Muscle", "SMM", "WHR"})
        QVERIFY2(v(name) >= v(qPrintable(QString::fromLatin1(name) + "_Min"))
                     && v(name) <= v(qPrintable(QString::fromLatin1(name) + "_Max")),
                 name);
    // BMI is weight divided by the square of the height in metres; 72.5 kg at 170 cm gives 72.5 /
    // 1.7 / 1.7, about 25.1.
    const double bmi = v("Weight") / (v("Height") / 100.0) / (v("Height") / 100.0);
    QVERIFY(bmi >= v("BMI_Min") && bmi <= v("BMI_Max"));
    // The standard weight must be the height minus 105, so 170 cm gives 65.
    QCOMPARE(v("Standard_weight"), v("Height") - 105.0);
    QVERIFY(v("Score") > 0 && v("Body_age") > 0);
}

void TestFakeWire::fixturesFitTheAwkwardLengths()
{
    // The fault AwkwardLengths pads frame 85 to 35 bytes and 86 to 89 to 208
    // bytes; the fixture texts must leave room for that.
    FakeFixtures fx;
    QVERIFY(fx.load(FakeFixtures::builtInDir()));
    // The text must fit inside the padded size minus the fixed frame bytes, so padding only ever
    // adds bytes and never has to cut text.
    QVERIFY(fx.text(FixtureKind::SerialPerson, FakeRecord()).size() <= 35 - kFrameOverhead);
    for (FixtureKind k : {FixtureKind::SerialWholeBody, FixtureKind::SerialSegments, FixtureKind::SerialChannelImpedance,
                          FixtureKind::SerialSegmentImpedance})
        QVERIFY(fx.text(k, FakeRecord()).size() <= 208 - kFrameOverhead);
}

// Stored records are numbered from the oldest, and the last of three carries the fixture record
// time itself.
void TestFakeWire::storedRecordsAreOneDayApart()
{
    FakeFixtures fx;
    QVERIFY(fx.load(FakeFixtures::builtInDir()));
    const FakeRecord first = fx.storedRecord(0, 3);
    const FakeRecord last = fx.storedRecord(2, 3);
    QCOMPARE(last.time, fx.recordTime());
    QCOMPARE(first.time, fx.recordTime().addDays(-2));
    // The record dated 2024-11-06 shows where each text keeps its time: field 1 of the whole-body
    // text, field 7 of the network result and field 1 of the network impedances.
    QCOMPARE(fieldsOf(fx.text(FixtureKind::SerialWholeBody, first)).at(1), QStringLiteral("2024-11-06"));
    QCOMPARE(fieldsOf(fx.text(FixtureKind::NetResult, first)).at(7), QStringLiteral("2024-11-06 09:30:15"));
    QCOMPARE(fieldsOf(fx.text(FixtureKind::NetImpedance, first)).at(1), QStringLiteral("2024-11-06 09:30:15"));
}

void TestFakeWire::pcRecordsCarryThePerson()
{
    FakeFixtures fx;
    QVERIFY(fx.load(FakeFixtures::builtInDir()));
    const QDateTime at(QDate(2025, 3, 14), QTime(10, 20, 30));
    // A serial PC record uses the person text sent by the PC and the given time in place of the
    // fixture's own person and time.
    const FakeRecord s = fx.serialPcRecord(QStringLiteral("123#*#1#1980#45#45#170#"), at);
    QCOMPARE(fx.text(FixtureKind::SerialPerson, s), QStringLiteral("123#*#1#1980#45#45#170#"));
    const QStringList wb = fieldsOf(fx.text(FixtureKind::SerialWholeBody, s));
    QCOMPARE(wb.at(0), QStringLiteral("123"));
    QCOMPARE(wb.at(1), QStringLiteral("2025-03-14"));
    // Field 11 holds the PC's height, while field 12 keeps the weight 72.5, which the PC text does
    // not contain.
    QCOMPARE(wb.at(11), QStringLiteral("170"));
    QCOMPARE(wb.at(12), QStringLiteral("72.5"));

    // The network person fields carry no birth date or weight, yet the result is expected to hold
    // 1980-06-15 and 72.5 in their places.
    const FakeRecord n = fx.netPcRecord(QStringLiteral("123#tester#2#45#170.0#0#0").split('#'), at);
    const QStringList md = fieldsOf(fx.text(FixtureKind::NetResult, n));
    QCOMPARE(md.mid(0, 8), (QStringList{"123", "tester", "2", "1980-06-15", "45", "170.0", "72.5", "2025-03-14 10:20:30"}));
    QCOMPARE(fieldsOf(fx.text(FixtureKind::NetImpedance, n)).mid(0, 2), (QStringList{"123", "2025-03-14 10:20:30"}));
}

// Fixture files hold one "name = value" line per field; lines starting with '#' and blank lines
// are skipped, CRLF endings are accepted and an empty value is allowed.
void TestFakeWire::fixtureParserRefusesBadLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("fields");
    QTest::newRow("comments and blanks") << QByteArray("# c\n\nA = 1\r\nB =\n") << true << 2;
    QTest::newRow("no equals sign") << QByteArray("A 1\n") << false << 0;
    // A '#' inside a value would add a part when the text is split, so such a line is refused.
    QTest::newRow("separator in a value") << QByteArray("A = 1#2\n") << false << 0;
    QTest::newRow("no name") << QByteArray(" = 1\n") << false << 0;
}

void TestFakeWire::fixtureParserRefusesBadLines()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(int, fields);
    FixtureText t;
    QString error;
    QCOMPARE(FixtureText::parse(content, &t, &error), ok);
    // A refused file must leave no fields behind, and an error text is expected exactly when
    // parsing fails.
    QCOMPARE(t.fields.size(), fields);
    QCOMPARE(error.isEmpty(), ok);
}

// Runs the tests without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestFakeWire)
#include "tst_fakewire.moc"

/*
 * Tests the person-record encoders: the serial text and its frame as hex and as bytes, refusal of
 * values a frame cannot carry, the network person text, the named problem check before a test, and
 * the words read as male. init installs a clock fixed at 2025-06-15, and cleanup removes it, so
 * every test works in the year 2025. The ages passed in are worked out against that year. Frames
 * are checked by parsing the bytes back with SerialFrame, which confirms the code, the checksum,
 * the length byte and the payload text.
 */
#include "clock.h"
#include "personrecord.h"
#include "serialframes.h"
#include "sexwords.h"

#include <QtTest>

using namespace qxlink;

class TestPersonRecord : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void serialFrame_data();
    void serialFrame();
    void sampleFrame();
    void refusals_data();
    void refusals();
    void netText_data();
    void netText();
    void problems_data();
    void problems();
    void maleWords_data();
    void maleWords();

private:
    // The ages of 2025 minus the birth year, used throughout, rely on this fixed date.
    FixedClock m_clock{QDateTime(QDate(2025, 6, 15), QTime(10, 0))};
};

void TestPersonRecord::init()
{
    Clock::setInstance(&m_clock);
}

void TestPersonRecord::cleanup()
{
    Clock::setInstance(nullptr);
}

void TestPersonRecord::serialFrame_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("sexCode");
    QTest::addColumn<int>("birthYear");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");

    // The birth year is followed by the age twice. For 123#*#0#1980#45#45#170#, which is 23
    // characters, the frame is 12 + 2*23 = 58 bytes, and 58 is the 3A at byte 8.
    QTest::newRow("worked example") << "123" << 0 << 1980 << 170 << "123#*#0#1980#45#45#170#"
        << "AA BB 03 21 00 00 00 00 3A 00 31 00 32 00 33 00 23 00 2A 00 23 00 30 00 23 00 31 00 39 00 "
           "38 00 30 00 23 00 34 00 35 00 23 00 34 00 35 00 23 00 31 00 37 00 30 00 23 7F CC DD";
    QTest::newRow("one-digit UID, female") << "7" << 1 << 2000 << 160 << "7#*#1#2000#25#25#160#"
        << "AA BB 03 21 00 00 00 00 36 00 37 00 23 00 2A 00 23 00 31 00 23 00 32 00 30 00 30 00 30 "
           "00 23 00 32 00 35 00 23 00 32 00 35 00 23 00 31 00 36 00 30 00 23 8 CC DD";
    // The height of 100 gives a sum that is written as a single hex digit, F, with no leading
    // zero.
    QTest::newRow("sum below 10 is one digit") << "1" << 0 << 1980 << 100 << "1#*#0#1980#45#45#100#"
        << "AA BB 03 21 00 00 00 00 36 00 31 00 23 00 2A 00 23 00 30 00 23 00 31 00 39 00 38 00 30 "
           "00 23 00 34 00 35 00 23 00 34 00 35 00 23 00 31 00 30 00 30 00 23 F CC DD";
}

void TestPersonRecord::serialFrame()
{
    QFETCH(QString, uid);
    QFETCH(int, sexCode);
    QFETCH(int, birthYear);
    QFETCH(int, height);
    QFETCH(QString, text);
    QFETCH(QString, hex);

    const QByteArray name("*");
    const int age = 2025 - birthYear;
    QCOMPARE(serialPersonText(uid, name, sexCode, birthYear, age, height), text);
    QCOMPARE(personToHex(uid, name, sexCode, birthYear, age, height), hex);

    // Each token is one byte on the wire, a one-digit SUM too.
    const QByteArray wire = hexStringtoByteArray(hex);
    QCOMPARE(personFrameBytes(uid, name, sexCode, birthYear, age, height), wire);
    // Twelve bytes surround the payload: nine in the header, including the length byte at index 8,
    // then the sum byte and CC DD; each text character takes two bytes.
    QCOMPARE(wire.size(), 12 + 2 * text.size());
    // The length byte at index 8 counts the whole frame, header and tail included.
    QCOMPARE(quint8(wire.at(8)), quint8(wire.size()));
    const auto frame = SerialFrame::parse(wire);
    QVERIFY(frame);
    QCOMPARE(frame->code, quint8(personInfo));
    QVERIFY(frame->checksumMatches());
    QCOMPARE(frame->payload.size(), 2 * text.size());
    // Decoding the two-bytes-per-character payload must give the original text back exactly.
    QCOMPARE(decodePersonPayload(frame->payload), text.toLatin1());
}

void TestPersonRecord::sampleFrame()
{
    // The sample person of the protocol test dialog: age given, 54 bytes.
    const QString sample = personFrameHex(QStringLiteral("1"), "*", 0, 1995, 25, 173);
    // Text 1#*#0#1995#25#25#173# is 21 characters, so 12 + 2*21 = 54 bytes.
    QCOMPARE(sample,
             QStringLiteral("AA BB 03 21 00 00 00 00 36 00 31 00 23 00 2A 00 23 00 30 00 23 00 31 00 "
                            "39 00 39 00 35 00 23 00 32 00 35 00 23 00 32 00 35 00 23 00 31 00 37 00 "
                            "33 00 23 1B CC DD"));
    QCOMPARE(hexStringtoByteArray(sample).size(), 54);
}

void TestPersonRecord::refusals_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("sexCode");
    QTest::addColumn<int>("birthYear");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("refused");
    QTest::newRow("empty UID") << "" << 0 << 1980 << 170 << true;
    QTest::newRow("'#' in the UID") << "12#3" << 0 << 1980 << 170 << true;
    QTest::newRow("sex code 2") << "1" << 2 << 1980 << 170 << true;
    QTest::newRow("born after this year") << "1" << 0 << 2030 << 170 << true;
    // Age 0 is accepted; only a birth year after 2025 is refused.
    QTest::newRow("born this year") << "1" << 0 << 2025 << 50 << false;
    // The text is the UID and 20 more characters; LEN holds 121 at most.
    QTest::newRow("text of 121 characters") << QString(101, QLatin1Char('9')) << 0 << 1980 << 170
                                            << false;
    QTest::newRow("text of 122 characters") << QString(102, QLatin1Char('9')) << 0 << 1980 << 170
                                            << true;
}

void TestPersonRecord::refusals()
{
    QFETCH(QString, uid);
    QFETCH(int, sexCode);
    QFETCH(int, birthYear);
    QFETCH(int, height);
    QFETCH(bool, refused);
    // The hex form and the byte form must refuse the same inputs, each by returning an empty
    // result.
    QCOMPARE(personToHex(uid, "*", sexCode, birthYear, 2025 - birthYear, height).isEmpty(), refused);
    const QByteArray frame = personFrameBytes(uid, "*", sexCode, birthYear, 2025 - birthYear, height);
    QCOMPARE(frame.isEmpty(), refused);
    if (!refused)
        QCOMPARE(quint8(frame.at(8)), quint8(frame.size()));
}

void TestPersonRecord::netText_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("male");
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("clothes");
    QTest::addColumn<QString>("text");
    QTest::newRow("worked example") << "123" << true << 45 << 170.0 << "0"
                                    << "#123#tester#1#45#170.0#0#0";
    QTest::newRow("height rounded to one decimal") << "123" << false << 44 << 170.96 << "3"
                                                   << "#123#tester#2#44#171.0#3#0";
    // A refused person gives an empty string. Refusal covers an empty or '#'-containing UID, a
    // clothes weight that is empty or has two digits, and a negative age.
    QTest::newRow("empty UID") << "" << true << 45 << 170.0 << "0" << "";
    QTest::newRow("'#' in the UID") << "1#2" << true << 45 << 170.0 << "0" << "";
    QTest::newRow("clothes weight of two digits") << "1" << true << 45 << 170.0 << "10" << "";
    QTest::newRow("clothes weight empty") << "1" << true << 45 << 170.0 << "" << "";
    QTest::newRow("born after this year") << "1" << true << -174 << 170.0 << "0" << "";
}

void TestPersonRecord::netText()
{
    QFETCH(QString, uid);
    QFETCH(bool, male);
    QFETCH(int, age);
    QFETCH(double, height);
    QFETCH(QString, clothes);
    QFETCH(QString, text);
    QCOMPARE(netPersonText(uid, male, age, height, clothes), text);
}

// The checks before a PC-controlled test: what the encoders would refuse,
// named by its field.
void TestPersonRecord::problems_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("birthYear");
    QTest::addColumn<int>("problem");
    using P = PersonRecordProblem;
    QTest::newRow("sendable") << "A-17" << 1980 << int(P::None);
    QTest::newRow("born this year") << "A-17" << 2025 << int(P::None);
    QTest::newRow("born next year") << "A-17" << 2026 << int(P::BirthYear);
    QTest::newRow("born in 2200") << "A-17" << 2200 << int(P::BirthYear);
    QTest::newRow("'#' in the number") << "1#2" << 1980 << int(P::Number);
    QTest::newRow("no number") << "" << 1980 << int(P::Number);
    // These two numbers fall on either side of the frame's length limit, so only the 110-character
    // one is reported as a Number problem.
    QTest::newRow("number too long for the frame") << QString(110, QLatin1Char('9')) << 1980 << int(P::Number);
    QTest::newRow("longest number that fits") << QString(100, QLatin1Char('9')) << 1980 << int(P::None);
}

void TestPersonRecord::problems()
{
    QFETCH(QString, uid);
    QFETCH(int, birthYear);
    QFETCH(int, problem);
    // The current year is passed in directly, so this check does not use the fixed clock.
    QCOMPARE(int(personRecordProblem(uid, birthYear, 2025)), problem);
}

void TestPersonRecord::maleWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("male");
    QTest::newRow("男") << "男" << true;
    QTest::newRow("male") << "male" << true;
    QTest::newRow("Male") << "Male" << true;
    QTest::newRow("Masculino") << "Masculino" << true;
    QTest::newRow("女") << "女" << false;
    QTest::newRow("female") << "female" << false;
    QTest::newRow("Feminino") << "Feminino" << false;
    // Only the listed male words give true; female words and any other word give false.
    QTest::newRow("anything else") << "性别" << false;
}

void TestPersonRecord::maleWords()
{
    QFETCH(QString, word);
    QFETCH(bool, male);
    QCOMPARE(sexwords::isMale(word), male);
}

QTEST_APPLESS_MAIN(TestPersonRecord)
#include "tst_personrecord.moc"

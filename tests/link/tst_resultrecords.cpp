/*
 * Tests the readers that turn '#'-separated result text into record structs. FieldList splits the
 * text into elements, and each read function takes the values it needs by position and reports
 * whether there were enough elements. Most inputs come from fieldsText with plain, so element i
 * holds "i.5" and an expected value such as 31.5 points straight back to field 31. The threshold
 * rows check the minimum element count of each record, the layout tests map fields to members, and
 * the order tests check that serial and network impedance layouts fill the same matrix.
 */
#include "resultrecords.h"

#include <QtTest>

#include <functional>

using namespace qxlink;

namespace {

// A text of n elements; element i is `value(i)`.
QString fieldsText(int n, const std::function<QString(int)> &value)
{
    // Elements are joined with '#' and no trailing separator, so fieldsText(3, plain) is
    // "0.5#1.5#2.5".
    QStringList parts;
    for (int i = 0; i < n; ++i)
        parts << value(i);
    return parts.join(QLatin1Char('#'));
}

QString plain(int i)
{
    // Must agree with plainValue: plain(3) is "3.5" and plainValue(3) is 3.5. The ".5" keeps each
    // value apart from its own index and makes it fail integer(), so integer fields need their own
    // text.
    return QString::number(i) + QStringLiteral(".5");
}

double plainValue(int i)
{
    return i + 0.5;
}

// A distinct value per segment and frequency.
double impedance(int segment, int frequency)
{
    // For example impedance(2, 1) is 100*3 + 1 + 0.25 = 301.25. Values stay distinct while the
    // frequency argument is below 100.
    return 100.0 * (segment + 1) + frequency + 0.25;
}

} // namespace

// Slots ending in _data supply rows to the slot of the same name without the suffix.
class TestResultRecords : public QObject
{
    Q_OBJECT
private slots:
    void fieldListNeverReadsOutOfRange();
    void thresholds_data();
    void thresholds();
    void serialWholeBodyFields();
    void serialPersonFields();
    void serialSegmentFields();
    void placeholderReadsAsZero();
    void impedanceOrdersFillTheSameValues();
    void channelImpedanceOrder();
    void netResultFields();
    void netImpedancesDuringBatch();
    void columnNames();
};

void TestResultRecords::fieldListNeverReadsOutOfRange()
{
    const FieldList empty(QString{});
    // An empty text still splits into one element, so a count of zero never occurs.
    QCOMPARE(empty.count(), 1); // one empty element
    // The trailing '#' adds an empty fifth element. Indexes past either end give an empty text or
    // zero rather than failing.
    const FieldList f(QByteArray("1#x#35.0#-2.5#"));
    QCOMPARE(f.count(), 5);
    QCOMPARE(f.text(4), QString());
    QCOMPARE(f.text(99), QString());
    QCOMPARE(f.text(-1), QString());
    // Element 1 is "x": a non-number reads as 0.0.
    QCOMPARE(f.number(1), 0.0);
    QCOMPARE(f.number(3), -2.5);
    QCOMPARE(f.number(99), 0.0);
    QCOMPARE(f.integer(0), 1);
    QCOMPARE(f.integer(2), 0); // "35.0" is not a whole number
    QCOMPARE(f.integer(99), 0);
}

void TestResultRecords::thresholds_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("elements");
    QTest::addColumn<bool>("read");
    // atLeast is the smallest element count each reader accepts, taken from the library's
    // constants.
    const struct
    {
        const char *record;
        int atLeast;
    } rows[] = {
        {"serial person", serialPersonElements},
        {"serial whole body", serialWholeBodyElements},
        {"serial segments", serialSegmentElements},
        {"serial channel impedances", serialChannelImpedanceElements},
        {"serial segment impedances", serialSegmentImpedanceElements},
        {"net result", netResultElements},
        {"net segments", netSegmentElements},
        {"net ranges", netRangeElements},
        {"net channel impedances", netChannelImpedanceElements},
        {"net segment impedances", netSegmentImpedanceElements},
    };
    for (const auto &r : rows) {
        // Each record gets one row just below its threshold, expected to be refused, and one row
        // exactly at it, expected to be read.
        QTest::addRow("%s, %d elements", r.record, r.atLeast - 1) << r.record << r.atLeast - 1 << false;
        QTest::addRow("%s, %d elements", r.record, r.atLeast) << r.record << r.atLeast << true;
    }
    // A serial person of 5 or 6 elements lacks the height (field 6); a net
    // result of 24 to 32 lacks whole-body fields up to 32.
    QTest::newRow("serial person, 5") << "serial person" << 5 << false;
    QTest::newRow("net result, 24") << "net result" << 24 << false;
    QTest::newRow("net result, 23") << "net result" << 23 << false;
    // With 53 elements the whole-body and segment parts of a net result are read, but the ranges
    // (next row) are not.
    QTest::newRow("net segments, 53 without ranges") << "net segments" << 53 << true;
    QTest::newRow("net ranges, 53") << "net ranges" << 53 << false;
}

void TestResultRecords::thresholds()
{
    QFETCH(QString, record);
    QFETCH(int, elements);
    QFETCH(bool, read);
    const FieldList f(fieldsText(elements, plain));
    // Guards the helper: the count must be exactly the number of elements asked for.
    QCOMPARE(f.count(), elements);

    if (record == QLatin1String("serial person")) {
        SerialPersonRecord r;
        // The "kept" sentinel shows that a refused read leaves the record untouched.
        r.UID = QStringLiteral("kept");
        QCOMPARE(readSerialPerson(f, &r), read);
        QCOMPARE(r.UID, read ? plain(0) : QStringLiteral("kept"));
    } else if (record == QLatin1String("serial whole body")) {
        WholeBodyRecord r;
        // Same sentinel idea: -1 must survive a refused read.
        r.Fat = -1;
        QCOMPARE(readSerialWholeBody(f, &r), read);
        QCOMPARE(r.Fat, read ? plainValue(4) : -1.0);
    } else if (record == QLatin1String("serial segments")) {
        SegmentRecord r;
        QCOMPARE(readSerialSegments(f, &r), read);
        QCOMPARE(r.at(TR).fat, read ? plainValue(2) : 0.0);
    } else if (record == QLatin1String("serial channel impedances")) {
        ChannelImpedances r;
        r.value[4][5] = -1;
        QCOMPARE(readSerialChannelImpedances(f, &r), read);
        // Field 31 is the last channel value, 500 kHz channel 6 (see channelImpedanceOrder).
        QCOMPARE(r.at(kHz500, 6), read ? plainValue(31) : 0.0);
    } else if (record == QLatin1String("serial segment impedances")) {
        SegmentImpedances r;
        // On refusal the expected value is 0.0, not the -1 set here.
        r.value[LL][kHz500] = -1;
        QCOMPARE(readSerialSegmentImpedances(f, &r), read);
        // 26 = 2 + 5*4 + 4, the last of the 25 values that start at field 2.
        QCOMPARE(r.at(LL, kHz500), read ? plainValue(26) : 0.0);
    } else if (record.startsWith(QLatin1String("net result"))
               || record.startsWith(QLatin1String("net segments"))
               || record.startsWith(QLatin1String("net ranges"))) {
        NetResultRecord r;
        // The return value covers only the whole-body part; segments and ranges are reported by
        // hasSegments and hasRanges.
        const bool whole = readNetResult(f, &r);
        if (record == QLatin1String("net result")) {
            QCOMPARE(whole, read);
            // Field 32 is BMR, the last whole-body field of a net result.
            QCOMPARE(r.body.BMR, read ? plainValue(32) : 0.0);
        } else if (record == QLatin1String("net segments")) {
            QVERIFY(whole);
            QCOMPARE(r.hasSegments, read);
            // RL is the fifth segment group: its fat is field 36 + 4*4 = 52.
            QCOMPARE(r.segment[RL].fat, read ? plainValue(52) : 0.0);
        } else {
            QVERIFY(whole);
            QCOMPARE(r.hasRanges, read);
            // The 26 ranges start at field 54, so ranges[25] is field 79.
            QCOMPARE(r.ranges[25], read ? plainValue(79) : 0.0);
        }
    } else if (record == QLatin1String("net channel impedances")) {
        NetImpedanceRecord r;
        // false lets segments be read too. With true, segments are left unread (see
        // netImpedancesDuringBatch).
        readNetImpedances(f, false, &r);
        QCOMPARE(r.hasChannels, read);
        QCOMPARE(r.channels.at(kHz500, 6), read ? plainValue(31) : 0.0);
    } else if (record == QLatin1String("net segment impedances")) {
        NetImpedanceRecord r;
        readNetImpedances(f, false, &r);
        QCOMPARE(r.hasSegments, read);
        // Net segment impedances occupy fields 38 to 62, so 62 is the last.
        QCOMPARE(r.segments.at(LL, kHz500), read ? plainValue(62) : 0.0);
    } else {
        QFAIL("unknown record");
    }
}

void TestResultRecords::serialWholeBodyFields()
{
    const FieldList f(fieldsText(27, [](int i) {
        // Fields 0 and 1 are texts. Field 25 is a whole number because Body_age is read as an
        // integer, which "25.5" would turn into 0.
        if (i == 0)
            return QStringLiteral("0077");
        if (i == 1)
            return QStringLiteral("2024-05-06 10:11:12");
        if (i == 25)
            return QStringLiteral("35");
        return plain(i);
    }));
    WholeBodyRecord r;
    QVERIFY(readSerialWholeBody(f, &r));
    QCOMPARE(r.UID, QStringLiteral("0077"));
    QCOMPARE(r.TestDate, QStringLiteral("2024-05-06 10:11:12"));
    // A table of member pointers lets one loop check every double member against its field. Fields
    // 2, 3 and 25 are not listed.
    const struct
    {
        double WholeBodyRecord::*member;
        int field;
    } map[] = {
        {&WholeBodyRecord::Fat, 4}, {&WholeBodyRecord::Bone, 5}, {&WholeBodyRecord::Protein, 6},
        {&WholeBodyRecord::ICW, 7}, {&WholeBodyRecord::ECW, 8}, {&WholeBodyRecord::Muscle, 9},
        {&WholeBodyRecord::LBM, 10}, {&WholeBodyRecord::Height, 11}, {&WholeBodyRecord::Weight, 12},
        {&WholeBodyRecord::Standard_weight, 13}, {&WholeBodyRecord::Weight_control, 14},
        {&WholeBodyRecord::Fat_control, 15}, {&WholeBodyRecord::Muscle_control, 16},
        {&WholeBodyRecord::PBF, 17}, {&WholeBodyRecord::SMM, 18},
        {&WholeBodyRecord::extraValue, 19}, {&WholeBodyRecord::WHR, 20},
        {&WholeBodyRecord::BMR, 21}, {&WholeBodyRecord::Edema, 22}, {&WholeBodyRecord::VFI, 23},
        {&WholeBodyRecord::Subcutaneous_fat, 24}, {&WholeBodyRecord::Score, 26},
    };
    for (const auto &m : map) {
        if (r.*m.member != plainValue(m.field))
            QFAIL(qPrintable(QStringLiteral("field %1").arg(m.field)));
    }
    QCOMPARE(r.Body_age, 35);
}

void TestResultRecords::serialPersonFields()
{
    SerialPersonRecord r;
    // Field 1 is "*". The sex code comes from field 2, the birth year from 3 and the height from
    // 6, with 7 elements in all counting the empty one after the last '#'.
    QVERIFY(readSerialPerson(FieldList(QByteArray("123#*#1#1980#45#45#170#")), &r));
    QCOMPARE(r.UID, QStringLiteral("123"));
    QCOMPARE(r.sexCode, QStringLiteral("1"));
    QCOMPARE(r.BirthYear, 1980);
    QCOMPARE(r.Height, 170);
    // A height with a decimal point is no whole number.
    QVERIFY(readSerialPerson(FieldList(QByteArray("123#*#0#1980#45#45#170.5#")), &r));
    // The read still succeeds; only Height drops to 0, replacing the 170 left from the first read.
    QCOMPARE(r.Height, 0);
}

void TestResultRecords::serialSegmentFields()
{
    SegmentRecord r;
    QVERIFY(readSerialSegments(FieldList(fieldsText(27, plain)), &r));
    // Groups of fat, muscle, bone, water, LBM: TR, LA, RA, LL, RL.
    const Segment order[] = {TR, LA, RA, LL, RL};
    // Group g starts at field 2 + 5g: LA (g = 1) gets fat 7.5 from field 7.
    for (int g = 0; g < 5; ++g) {
        const SegmentValues &s = r.at(order[g]);
        QCOMPARE(s.fat, plainValue(2 + 5 * g));
        QCOMPARE(s.muscle, plainValue(3 + 5 * g));
        QCOMPARE(s.bone, plainValue(4 + 5 * g));
        QCOMPARE(s.water, plainValue(5 + 5 * g));
    }
    // Only TR's LBM is checked, at field 6.
    QCOMPARE(r.TR_LBM, plainValue(6));
}

void TestResultRecords::placeholderReadsAsZero()
{
    const FieldList f(QByteArray{segmentPlaceholder});
    // The placeholder text splits into 28 elements, enough for both serial segment readers.
    QCOMPARE(f.count(), 28);
    SegmentRecord segments;
    // Setting 9 first shows that the read overwrote the value with 0.0.
    segments.segment[LA].fat = 9;
    QVERIFY(readSerialSegments(f, &segments));
    QCOMPARE(segments.at(LA).fat, 0.0);
    SegmentImpedances impedances;
    QVERIFY(readSerialSegmentImpedances(f, &impedances));
    // Equality with a default-constructed matrix means every cell reads as zero.
    QCOMPARE(impedances.value, SegmentImpedances().value);
}

void TestResultRecords::impedanceOrdersFillTheSameValues()
{
    // Serial: frequency first (RA5, LA5, TR5, RL5, LL5, RA50, ...) from field 2.
    const QString serial = fieldsText(27, [](int i) {
        if (i < 2)
            return QStringLiteral("0");
        // Field 2 is impedance(0, 0) = 100.25 and field 3 is impedance(1, 0) = 200.25: segment
        // varies fastest.
        const int k = i - 2;
        return QString::number(impedance(k % 5, k / 5));
    });
    // Network: segment first (RA5, RA50, ..., LA5, ...) from field 38.
    const QString net = fieldsText(64, [](int i) {
        if (i < 38 || i > 62)
            return QStringLiteral("0");
        // Here frequency varies fastest: field 43 gives k = 5, so impedance(1, 0) = 200.25.
        const int k = i - 38;
        return QString::number(impedance(k / 5, k % 5));
    });
    SegmentImpedances fromSerial;
    QVERIFY(readSerialSegmentImpedances(FieldList(serial), &fromSerial));
    NetImpedanceRecord fromNet;
    readNetImpedances(FieldList(net), false, &fromNet);
    QVERIFY(fromNet.hasSegments);
    // The whole matrices must match, not just the three samples below.
    QCOMPARE(fromSerial.value, fromNet.segments.value);
    // The enumerators are passed to impedance as ints, so each expected value follows from the
    // segment and frequency themselves.
    QCOMPARE(fromSerial.at(TR, kHz50), impedance(TR, kHz50));
    QCOMPARE(fromSerial.at(RA, kHz5), impedance(RA, kHz5));
    QCOMPARE(fromSerial.at(LL, kHz500), impedance(LL, kHz500));
}

void TestResultRecords::channelImpedanceOrder()
{
    // Fields 2 to 31: 5 kHz channels 1..6, then 50 kHz, ...
    const FieldList f(fieldsText(33, plain));
    // Thirty values, five frequencies of six channels: at(kHz50, 1) is field 2 + 6 = 8.
    ChannelImpedances serial;
    QVERIFY(readSerialChannelImpedances(f, &serial));
    NetImpedanceRecord net;
    // The same 33 fields go to the net reader, which must fill an identical channel matrix.
    readNetImpedances(f, false, &net);
    QVERIFY(net.hasChannels);
    QCOMPARE(serial.value, net.channels.value);
    QCOMPARE(serial.at(kHz5, 1), plainValue(2));
    QCOMPARE(serial.at(kHz5, 6), plainValue(7));
    QCOMPARE(serial.at(kHz50, 1), plainValue(8));
    QCOMPARE(serial.at(kHz500, 6), plainValue(31));
}

void TestResultRecords::netResultFields()
{
    const FieldList f(fieldsText(81, [](int i) {
        // Field 3 is a date, and its year becomes BirthYear. Field 7 is the instrument time, and
        // field 23 is a whole number for Body_age.
        switch (i) {
        case 0: return QStringLiteral("123");
        case 2: return QStringLiteral("2");
        case 3: return QStringLiteral("1980-12-31");
        case 7: return QStringLiteral("2024-05-06 10:11:12");
        case 23: return QStringLiteral("41");
        default: return plain(i);
        }
    }));
    NetResultRecord r;
    QVERIFY(readNetResult(f, &r));
    QCOMPARE(r.UID, QStringLiteral("123"));
    QCOMPARE(r.sexCode, QStringLiteral("2"));
    QCOMPARE(r.BirthYear, 1980);
    QCOMPARE(r.instrumentTime, QStringLiteral("2024-05-06 10:11:12"));
    // TestDate keeps only the date part of the instrument time in field 7.
    QCOMPARE(r.body.TestDate, QStringLiteral("2024-05-06"));
    QCOMPARE(r.body.UID, QStringLiteral("123"));
    const struct
    {
        double WholeBodyRecord::*member;
        int field;
    } map[] = {
        {&WholeBodyRecord::Height, 5}, {&WholeBodyRecord::Weight, 6}, {&WholeBodyRecord::ICW, 8},
        {&WholeBodyRecord::ECW, 9}, {&WholeBodyRecord::Muscle, 11}, {&WholeBodyRecord::Protein, 12},
        {&WholeBodyRecord::LBM, 13}, {&WholeBodyRecord::Bone, 14}, {&WholeBodyRecord::Fat, 15},
        {&WholeBodyRecord::PBF, 16}, {&WholeBodyRecord::WHR, 17}, {&WholeBodyRecord::SMM, 18},
        {&WholeBodyRecord::VFI, 20}, {&WholeBodyRecord::Subcutaneous_fat, 21},
        {&WholeBodyRecord::Score, 22}, {&WholeBodyRecord::Edema, 24},
        {&WholeBodyRecord::extraValue, 26}, {&WholeBodyRecord::Muscle_control, 27},
        {&WholeBodyRecord::Fat_control, 28}, {&WholeBodyRecord::Weight_control, 29},
        {&WholeBodyRecord::Standard_weight, 31}, {&WholeBodyRecord::BMR, 32},
    };
    for (const auto &m : map) {
        if (r.body.*m.member != plainValue(m.field))
            QFAIL(qPrintable(QStringLiteral("field %1").arg(m.field)));
    }
    QCOMPARE(r.body.Body_age, 41);

    // Segments: water, muscle, bone, fat of TR, LA, RA, LL, RL from 33.
    QVERIFY(r.hasSegments);
    const Segment order[] = {TR, LA, RA, LL, RL};
    for (int g = 0; g < 5; ++g) {
        // Group g starts at field 33 + 4g, in the order water, muscle, bone, fat: RL (g = 4) has
        // fat at 52.
        const SegmentValues &s = r.segment[order[g]];
        QCOMPARE(s.water, plainValue(33 + 4 * g));
        QCOMPARE(s.muscle, plainValue(34 + 4 * g));
        QCOMPARE(s.bone, plainValue(35 + 4 * g));
        QCOMPARE(s.fat, plainValue(36 + 4 * g));
    }
    QVERIFY(r.hasRanges);
    // The 26 names line up with ranges[i], which is read from field 54 + i.
    QCOMPARE(netRangeNames().size(), 26);
    QCOMPARE(netRangeNames().first(), QStringLiteral("Weight_Max"));
    QCOMPARE(netRangeNames().at(5), QStringLiteral("ICW_Min"));
    QCOMPARE(netRangeNames().last(), QStringLiteral("WHR_Min"));
    for (int i = 0; i < 26; ++i)
        QCOMPARE(r.ranges[i], plainValue(54 + i));
}

void TestResultRecords::netImpedancesDuringBatch()
{
    const FieldList f(fieldsText(64, plain));
    NetImpedanceRecord r;
    // true reads channels but leaves segments unread and at their default zeros.
    readNetImpedances(f, true, &r);
    QVERIFY(r.hasChannels);
    QVERIFY(!r.hasSegments);
    QCOMPARE(r.segments.value, SegmentImpedances().value);
    // Reading the same fields again with false on the same record fills segments: RA 5 kHz comes
    // from field 38.
    readNetImpedances(f, false, &r);
    QVERIFY(r.hasSegments);
    QCOMPARE(r.segments.at(RA, kHz5), plainValue(38));
}

void TestResultRecords::columnNames()
{
    // Segment names join the segment and the frequency in kHz. Channel names follow the pattern
    // "T<kHz>KCH<channel>".
    QCOMPARE(segmentImpedanceName(RA, kHz5), QStringLiteral("RA5"));
    QCOMPARE(segmentImpedanceName(TR, kHz250), QStringLiteral("TR250"));
    QCOMPARE(segmentImpedanceName(LL, kHz500), QStringLiteral("LL500"));
    QCOMPARE(channelImpedanceName(kHz5, 1), QStringLiteral("T5KCH1"));
    QCOMPARE(channelImpedanceName(kHz100, 4), QStringLiteral("T100KCH4"));
}

QTEST_APPLESS_MAIN(TestResultRecords)
#include "tst_resultrecords.moc"

// The input stage and the person of a result: which received field feeds
// which value, the element counts below which a text is refused, and where
// the UID, sex, age, height and test date come from.

#include "evaluator.h"
#include "global.h"
#include "globalcontext.h"
#include "samples.h"
#include "sexwords.h"

#include <QLoggingCategory>
#include <QtTest>

using namespace evaluation;

// Registers EvaluationStatus with the meta-type system so it can serve as a QTest column type and
// be fetched with QFETCH.
Q_DECLARE_METATYPE(evaluation::EvaluationStatus)

namespace {

// Gives the formatted text of one named result column, for example PBF_Min read as "18.00", rather
// than the raw double.
QString col(const Evaluation &e, const char *name)
{
    return resultColumnValue(e.values, QLatin1String(name)).toString();
}

} // namespace

// Most slots are data-driven: a _data slot adds named columns and rows, and the matching slot
// fetches them by the same name and type. A mismatch in either fails at run time, not at compile
// time.
class TestEvaluationInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void sexWords_data();
    void sexWords();
    void linkBranch_data();
    void linkBranch();
    void contextFromSharedState_data();
    void contextFromSharedState();

    void serialFieldPositions();
    void networkFieldPositions();
    void networkImpedanceOrders();

    void elementCounts_data();
    void elementCounts();
    void emptySerialRecordsReadAsZero();
    void networkRangesNeedMoreThan80Elements_data();
    void networkRangesNeedMoreThan80Elements();
    void networkBatchLeavesSegmentImpedancesZero();
    void unconvertibleNumbersAreZero_data();
    void unconvertibleNumbersAreZero();

    void personOfResult_data();
    void personOfResult();
    void ageOfResult_data();
    void ageOfResult();
    void heightSource_data();
    void heightSource();
    void testDateAndTestID_data();
    void testDateAndTestID();

    void noValueOfAnEarlierResultReachesALaterOne();
    void refusedResultCarriesAnOperatorMessage_data();
    void refusedResultCarriesAnOperatorMessage();
};

void TestEvaluationInput::initTestCase()
{
    // Switches off only the debug level of the qx.evaluation category for every slot; warnings and
    // critical messages from the evaluation still print.
    QLoggingCategory::setFilterRules(QStringLiteral("qx.evaluation.debug=false"));
}

void TestEvaluationInput::sexWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("sex");
    // Sexes are carried as ints so the rows and QCOMPARE need no meta-type registration for
    // sexwords::Sex.
    const int m = int(sexwords::Sex::Male), f = int(sexwords::Sex::Female), n = int(sexwords::Sex::NotChosen);
    QTest::newRow("男") << QStringLiteral("男") << m;
    QTest::newRow("male") << "male" << m;
    QTest::newRow("Male") << "Male" << m;
    QTest::newRow("Masculino") << "Masculino" << m;
    QTest::newRow("女") << QStringLiteral("女") << f;
    QTest::newRow("female") << "female" << f;
    QTest::newRow("Female") << "Female" << f;
    QTest::newRow("Feminino") << "Feminino" << f;
    // The label words for sex or gender in each language, the empty word, an all-capitals "MALE"
    // and the numeric code "1" all expect NotChosen. Matching is therefore exact and case
    // sensitive, not a loose lookup.
    QTest::newRow("性别") << QStringLiteral("性别") << n;
    QTest::newRow("Gender") << "Gender" << n;
    QTest::newRow("gender") << "gender" << n;
    QTest::newRow("gênero") << QStringLiteral("gênero") << n;
    QTest::newRow("Gênero") << QStringLiteral("Gênero") << n;
    QTest::newRow("empty") << "" << n;
    QTest::newRow("MALE") << "MALE" << n;
    QTest::newRow("code 1") << "1" << n;
}

void TestEvaluationInput::sexWords()
{
    QFETCH(QString, word);
    QFETCH(int, sex);
    QCOMPARE(int(sexwords::fromWord(word)), sex);
    // Round trip for a recognised sex: the word that sexwords::word writes in each language, and
    // with an empty language, must read back as the same sex.
    if (sex != int(sexwords::Sex::NotChosen)) {
        // The word written back in any language reads as the same sex.
        for (const QString &lang : {QStringLiteral("简体中文"), QStringLiteral("English"), QStringLiteral("português"),
                                   QString()})
            QCOMPARE(int(sexwords::fromWord(sexwords::word(sexwords::Sex(sex), lang))), sex);
    }
}

void TestEvaluationInput::linkBranch_data()
{
    QTest::addColumn<QString>("commMode");
    QTest::addColumn<QString>("deviceIP");
    QTest::addColumn<int>("branch");
    QTest::newRow("serial") << "serial" << "192.168.9.1" << int(LinkBranch::Serial);
    QTest::newRow("net") << "net" << "127.0.0.1" << int(LinkBranch::Network);
    QTest::newRow("network module") << "net" << "192.168.9.1" << int(LinkBranch::NetworkModule);
    QTest::newRow("other") << "串口" << "" << int(LinkBranch::Other);
}

void TestEvaluationInput::linkBranch()
{
    QFETCH(QString, commMode);
    QFETCH(QString, deviceIP);
    QFETCH(int, branch);
    QCOMPARE(int(linkBranchFor(commMode, deviceIP)), branch);
}

void TestEvaluationInput::contextFromSharedState_data()
{
    QTest::addColumn<bool>("pcControl");
    QTest::addColumn<bool>("batch");
    QTest::newRow("idle") << false << false;
    QTest::newRow("PC control") << true << false;
    QTest::newRow("batch") << false << true;
    QTest::newRow("both") << true << true;
}

void TestEvaluationInput::contextFromSharedState()
{
    QFETCH(bool, pcControl);
    QFETCH(bool, batch);
    // Resetting before the globals are set keeps earlier slots' state out of contextFromGlobals.
    // Resetting again right after keeps this slot's values from reaching later ones.
    global::resetToDefaults();
    global::commMode = QStringLiteral("net");
    global::deviceIP = QStringLiteral("192.168.9.1");
    global::language = QStringLiteral("English");
    global::doctor = QStringLiteral("Dr. A");
    global::backupAddress = QStringLiteral("pics");
    global::ImageMode = QStringLiteral("ID");
    // TestID, site, device type and both flags come in as arguments. Branch, language, doctor,
    // backup folder and image mode come from the globals just set.
    const EvaluationContext c = contextFromGlobals(QStringLiteral("20240101120000"), QStringLiteral("site"),
                                                   QStringLiteral("BCA-K3"), pcControl, batch);
    global::resetToDefaults();
    QCOMPARE(int(c.branch), int(LinkBranch::NetworkModule));
    QCOMPARE(c.pcControl, pcControl);
    QCOMPARE(c.batchTransfer, batch);
    QCOMPARE(c.language, QStringLiteral("English"));
    QCOMPARE(c.testID, QStringLiteral("20240101120000"));
    QCOMPARE(c.siteUuid, QStringLiteral("site"));
    QCOMPARE(c.deviceType, QStringLiteral("BCA-K3"));
    QCOMPARE(c.doctor, QStringLiteral("Dr. A"));
    QCOMPARE(c.backupFolder, QStringLiteral("pics"));
    QCOMPARE(c.imageMode, QStringLiteral("ID"));
}

// Each field of the serial records set to a value of its own, then every
// value looked for at its place.
void TestEvaluationInput::serialFieldPositions()
{
    // Each record is offset by its own hundred: whole body 100, segments 200, channels 300,
    // segment impedances 400. A value read from the wrong record or the wrong field then shows as
    // a wrong number.
    ReceivedTexts t;
    QMap<int, QString> whole;
    // Fields 2 to 26 get 100 + i. Field 27 keeps textOf's fill "0" and acts as the trailing
    // element of the 28.
    for (int i = 2; i < 27; ++i)
        whole[i] = QString::number(100 + i);
    whole[0] = "U1";
    whole[1] = "2024-01-02";
    t.wholeData = samples::textOf(28, whole);
    QMap<int, QString> seg;
    for (int i = 2; i < 27; ++i)
        seg[i] = QString::number(200 + i);
    t.segData = samples::textOf(28, seg);
    QMap<int, QString> ch;
    for (int i = 2; i < 32; ++i)
        ch[i] = QString::number(300 + i);
    // 33 elements: two leading fields, the 30 channels at 2 to 31, and one trailing element.
    t.impCHData = samples::textOf(33, ch);
    QMap<int, QString> imp;
    for (int i = 2; i < 27; ++i)
        imp[i] = QString::number(400 + i);
    t.impData = samples::textOf(28, imp);
    // Person record with sex code "1", birth year 1975 and height 168. Its UID is the same "U1" as
    // the whole-body field 0.
    t.personData = samples::serialPerson("U1", "1", "1975", "168");

    const InputStage in = readReceived(LinkBranch::Serial, t, false, false);
    QVERIFY(in.ok);
    const ResultValues &r = in.values;
    QCOMPARE(in.wholeBodyUid, QStringLiteral("U1"));
    QCOMPARE(in.receivedDate, QStringLiteral("2024-01-02"));
    // Each pair is a value read and the field it must come from. For example, Weight is field 12
    // and must be 112, and Body_age is field 25 and must be 125.
    const struct { double value; int field; } wholeFields[] = {
        {r.Fat, 4}, {r.Bone, 5}, {r.Protein, 6}, {r.ICW, 7}, {r.ECW, 8}, {r.Muscle, 9}, {r.LBM, 10},
        {r.Height, 11}, {r.Weight, 12}, {r.Standard_weight, 13}, {r.Weight_control, 14}, {r.Fat_control, 15},
        {r.Muscle_control, 16}, {r.PBF, 17}, {r.SMM, 18}, {r.extraValue, 19}, {r.WHR, 20}, {r.BMR, 21},
        {r.Edema, 22}, {r.VFI, 23}, {r.Subcutaneous_fat, 24}, {double(r.Body_age), 25}, {r.Score, 26},
    };
    for (const auto &w : wholeFields)
        QCOMPARE(w.value, double(100 + w.field));

    // Segment record: TR 2-6 (LBM read), LA 7-10, RA 12-15, LL 17-20, RL 22-25;
    // the limbs' LBM is muscle + bone.
    const struct { Segment s; int first; } groups[] = {{TR, 2}, {LA, 7}, {RA, 12}, {LL, 17}, {RL, 22}};
    // Segment group g starts at field first: fat first, muscle first+1, bone first+2, water
    // first+3. For LA this gives fat 207, muscle 208, bone 209, water 210.
    for (const auto &g : groups) {
        const SegmentValues &v = r.segment[g.s];
        QCOMPARE(v.fat, 200.0 + g.first);
        QCOMPARE(v.muscle, 201.0 + g.first);
        QCOMPARE(v.bone, 202.0 + g.first);
        QCOMPARE(v.water, 203.0 + g.first);
        // Trunk LBM is its own field 6, which is 206. A limb's LBM is muscle + bone, so LA gives
        // 208 + 209 = 417.
        QCOMPARE(v.LBM, g.s == TR ? 206.0 : v.muscle + v.bone);
    }
    // Channels 2-31 in channel order; segment impedances 2-26 frequency first.
    QCOMPARE(r.channel[F5][0], 302.0);
    QCOMPARE(r.channel[F50][2], 310.0);
    QCOMPARE(r.channel[F500][5], 331.0);
    const char *freqFirst[] = {"RA5", "LA5", "TR5", "RL5", "LL5", "RA50", "LA50", "TR50", "RL50", "LL50",
                               "RA100", "LA100", "TR100", "RL100", "LL100", "RA250", "LA250", "TR250", "RL250",
                               "LL250", "RA500", "LA500", "TR500", "RL500", "LL500"};
    // Column i is filled from field 2 + i, so 402 + i. The column text carries one decimal, for
    // example "402.0" for RA5 and "426.0" for LL500.
    for (int i = 0; i < 25; ++i)
        QCOMPARE(resultColumnValue(r, QLatin1String(freqFirst[i])).toString(), QString::number(402 + i) + ".0");

    QVERIFY(in.person.present);
    QCOMPARE(in.person.uid, QStringLiteral("U1"));
    QCOMPARE(in.person.sexCode, QStringLiteral("1"));
    QCOMPARE(in.person.birthYear, 1975);
    QCOMPARE(in.person.height, 168.0);
}

void TestEvaluationInput::networkFieldPositions()
{
    QMap<int, QString> v;
    // Every network field i is 100 + i. Fields 3 and 7 are then overwritten with a birth date and
    // an instrument time, because those two are parsed as dates.
    for (int i = 0; i < 82; ++i)
        v[i] = QString::number(100 + i);
    v[3] = "1985-03-04";
    v[7] = "2024-02-03 04:05:06";
    ReceivedTexts t;
    t.wholeDataNet = samples::textOf(82, v);
    t.impDataNet = samples::networkImpedances();
    const InputStage in = readReceived(LinkBranch::Network, t, false, false);
    QVERIFY(in.ok);
    const ResultValues &r = in.values;
    QCOMPARE(in.instrumentTime, QStringLiteral("2024-02-03 04:05:06"));
    // The received date is the date part of the instrument time, its first ten characters.
    QCOMPARE(in.receivedDate, QStringLiteral("2024-02-03"));
    const struct { double value; int field; } fields[] = {
        {r.Height, 5}, {r.Weight, 6}, {r.ICW, 8}, {r.ECW, 9}, {r.Muscle, 11}, {r.Protein, 12}, {r.LBM, 13},
        {r.Bone, 14}, {r.Fat, 15}, {r.PBF, 16}, {r.WHR, 17}, {r.SMM, 18}, {r.VFI, 20}, {r.Subcutaneous_fat, 21},
        {r.Score, 22}, {double(r.Body_age), 23}, {r.Edema, 24}, {r.extraValue, 26}, {r.Muscle_control, 27},
        {r.Fat_control, 28}, {r.Weight_control, 29}, {r.Standard_weight, 31}, {r.BMR, 32},
    };
    for (const auto &f : fields)
        QCOMPARE(f.value, double(100 + f.field));
    // Segments 33-52: water, muscle, bone, fat of TR, LA, RA, LL, RL.
    const Segment order[] = {TR, LA, RA, LL, RL};
    // Segment i's four values start at field 33 + 4i. For LA (i = 1) this gives water 137, muscle
    // 138, bone 139, fat 140.
    for (int i = 0; i < 5; ++i) {
        const SegmentValues &s = r.segment[order[i]];
        QCOMPARE(s.water, 133.0 + 4 * i);
        QCOMPARE(s.muscle, 134.0 + 4 * i);
        QCOMPARE(s.bone, 135.0 + 4 * i);
        QCOMPARE(s.fat, 136.0 + 4 * i);
        QCOMPARE(s.LBM, s.muscle + s.bone); // not sent: muscle + bone
    }
    // Ranges 54-79, Max before Min.
    const Range *ranges[] = {&r.ranges.Weight, &r.ranges.Water, &r.ranges.ICW, &r.ranges.ECW, &r.ranges.Edema,
                             &r.ranges.Protein, &r.ranges.Bone, &r.ranges.Fat, &r.ranges.PBF, &r.ranges.Muscle,
                             &r.ranges.SMM, &r.ranges.BMI, &r.ranges.WHR};
    // Range i has Max at field 54 + 2i and Min at 55 + 2i. For example, ICW (i = 2) is 158 and
    // 159, and WHR (i = 12) is 178 and 179.
    for (int i = 0; i < 13; ++i) {
        QCOMPARE(ranges[i]->Max, 154.0 + 2 * i);
        QCOMPARE(ranges[i]->Min, 155.0 + 2 * i);
    }
    // UID, sex code and birth date come from fields 0, 2 and 3 of the same text. A full date fills
    // birthDate as well as the year.
    QCOMPARE(in.person.uid, QStringLiteral("100"));
    QCOMPARE(in.person.sexCode, QStringLiteral("102"));
    QCOMPARE(in.person.birthYear, 1985);
    QCOMPARE(in.person.birthDate, QDate(1985, 3, 4));
}

// Serial segment impedances come frequency first, network ones segment
// first; both land in the same columns.
void TestEvaluationInput::networkImpedanceOrders()
{
    const InputStage in = readReceived(LinkBranch::Network, samples::networkTexts(), false, false);
    QVERIFY(in.ok);
    const ResultValues &r = in.values;
    // samples: segment base RA 340, LA 350, TR 28, RL 280, LL 285; −12 per
    // frequency step (trunk −2).
    QCOMPARE(r.impedance[F5][RA], 340.0);
    // Worked for RA: 340 at F5, 340 − 12 = 328 at F50, and 340 − 4 × 12 = 292 at F500.
    QCOMPARE(r.impedance[F50][RA], 328.0);
    QCOMPARE(r.impedance[F500][RA], 292.0);
    QCOMPARE(r.impedance[F5][LA], 350.0);
    // TR steps by 2, so F100 (index 2) is 28 − 4 = 24. RL at F250 is 280 − 36 = 244, and LL at
    // F500 is 285 − 48 = 237.
    QCOMPARE(r.impedance[F100][TR], 24.0);
    QCOMPARE(r.impedance[F250][RL], 244.0);
    QCOMPARE(r.impedance[F500][LL], 237.0);
    // Channels in the network sample are 600 + 10 × channel − 20 × frequency index. F500 channel 5
    // is 600 + 50 − 80 = 570.
    QCOMPARE(r.channel[F5][0], 600.0);
    QCOMPARE(r.channel[F500][5], 570.0);
}

void TestEvaluationInput::elementCounts_data()
{
    QTest::addColumn<int>("branch");
    QTest::addColumn<bool>("pcControl");
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("elements");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("zeroed"); // accepted without these values: they read 0

    const int s = int(LinkBranch::Serial), n = int(LinkBranch::Network);
    // The serial whole body needs 27 elements: 26 is refused and 27 accepted. Locking a person
    // under PC control does not lower this, as the later PC-control row shows.
    QTest::newRow("serial whole body 26") << s << false << "wholeData" << 26 << false << "";
    QTest::newRow("serial whole body 27") << s << false << "wholeData" << 27 << true << "";
    QTest::newRow("serial whole body 1") << s << false << "wholeData" << 1 << false << "";
    QTest::newRow("serial segments 26") << s << false << "segData" << 26 << false << "";
    QTest::newRow("serial segments 27") << s << false << "segData" << 27 << true << "";
    // A channel text shorter than 32 elements is still accepted, with every channel 0. Even a
    // single element is not refused.
    QTest::newRow("serial channels 31") << s << false << "impCHData" << 31 << true << "channels";
    QTest::newRow("serial channels 1") << s << false << "impCHData" << 1 << true << "channels";
    QTest::newRow("serial channels 32") << s << false << "impCHData" << 32 << true << "";
    // Too short segment impedances read 0, then come from the channels.
    QTest::newRow("serial segment impedances 26") << s << false << "impData" << 26 << true << "";
    QTest::newRow("serial segment impedances 27") << s << false << "impData" << 27 << true << "";
    // The serial person record needs 7 elements. Under PC control the locked person stands in, so
    // a one-element record passes.
    QTest::newRow("serial person 4") << s << false << "personData" << 4 << false << "";
    QTest::newRow("serial person 6") << s << false << "personData" << 6 << false << "";
    QTest::newRow("serial person 7") << s << false << "personData" << 7 << true << "";
    QTest::newRow("serial person 1, PC control") << s << true << "personData" << 1 << true << "";
    QTest::newRow("serial whole body 26, PC control") << s << true << "wholeData" << 26 << false << "";
    // A network result under 33 elements is refused. From 33 to 52 it is accepted with segments 0,
    // and from 53 it is read in full. PC control changes neither bound.
    QTest::newRow("network result 1") << n << false << "wholeDataNet" << 1 << false << "";
    QTest::newRow("network result 23") << n << false << "wholeDataNet" << 23 << false << "";
    QTest::newRow("network result 24") << n << false << "wholeDataNet" << 24 << false << "";
    QTest::newRow("network result 32") << n << false << "wholeDataNet" << 32 << false << "";
    QTest::newRow("network result 33") << n << false << "wholeDataNet" << 33 << true << "segments";
    QTest::newRow("network result 52") << n << false << "wholeDataNet" << 52 << true << "segments";
    QTest::newRow("network result 53") << n << false << "wholeDataNet" << 53 << true << "";
    QTest::newRow("network result 52, PC control") << n << true << "wholeDataNet" << 52 << true << "segments";
    QTest::newRow("network result 32, PC control") << n << true << "wholeDataNet" << 32 << false << "";
    // A network impedance text under 33 elements, the empty one included, is accepted with
    // channels and segment impedances all 0.
    QTest::newRow("network impedances 32") << n << false << "impDataNet" << 32 << true << "channels";
    QTest::newRow("network impedances empty") << n << false << "impDataNet" << 0 << true << "channels";
    QTest::newRow("network impedances 33") << n << false << "impDataNet" << 33 << true << "";
    QTest::newRow("network impedances 63") << n << false << "impDataNet" << 63 << true << "";
}

// Below its count a text is refused: the result carries no values at all
// and nothing is to be stored.
void TestEvaluationInput::elementCounts()
{
    QFETCH(int, branch);
    QFETCH(bool, pcControl);
    QFETCH(QString, which);
    QFETCH(int, elements);
    QFETCH(bool, accepted);
    QFETCH(QString, zeroed);

    // Starts from a complete sample collection and replaces exactly one text, so a refusal can
    // only come from that text.
    EvaluationInput in = branch == int(LinkBranch::Serial) ? samples::serialCollection()
                                                             : samples::networkCollection();
    in.context.pcControl = pcControl;
    if (pcControl)
        in.lockedPerson = samples::lockedMan();
    // Every element is "1", so a text is judged by its count alone, not by unreadable content.
    const QString text = elements == 0 ? QString() : samples::textOf(elements, {}, QStringLiteral("1"));
    ReceivedTexts &t = in.texts;
    QString *target = which == "wholeData" ? &t.wholeData
        : which == "segData"               ? &t.segData
        : which == "impCHData"             ? &t.impCHData
        : which == "impData"               ? &t.impData
        : which == "personData"            ? &t.personData
        : which == "wholeDataNet"          ? &t.wholeDataNet
                                           : &t.impDataNet;
    *target = text;
    // An accepted all-"1" whole body carries UID "1" in field 0. The person record is given the
    // same UID and the sex code 0.
    if (which == "wholeData" && accepted)
        t.personData = samples::serialPerson("1", "0");

    const Evaluation e = evaluate(in);
    QCOMPARE(e.ok(), accepted);
    if (!accepted) {
        // A refusal gives status Malformed with a problem text. The values stay at their defaults:
        // no TestID, no UID and weight 0.
        QCOMPARE(e.status, EvaluationStatus::Malformed);
        QVERIFY(!e.problem.isEmpty());
        QVERIFY(e.values.TestID.isEmpty());
        QCOMPARE(e.values.Weight, 0.0);
        QVERIFY(e.values.UID.isEmpty());
    } else {
        // An accepted result always yields 162 row values, whatever parts read 0.
        QCOMPARE(resultRowValues(e.values).size(), 162);
    }
    const ResultValues &r = e.values;
    if (zeroed == QLatin1String("channels")) {
        for (int f = 0; f < FrequencyCount; ++f)
            for (int c = 0; c < ChannelCount; ++c)
                QCOMPARE(r.channel[f][c], 0.0);
    }
    // Only on the network branch does a short impedance text also zero the segment impedances,
    // since they share the one text there.
    if (zeroed == QLatin1String("channels") && branch == int(LinkBranch::Network)) {
        for (int f = 0; f < FrequencyCount; ++f)
            for (int seg = 0; seg < SegmentCount; ++seg)
                QCOMPARE(r.impedance[f][seg], 0.0);
    }
    if (zeroed == QLatin1String("segments")) {
        for (int seg = 0; seg < SegmentCount; ++seg) {
            QCOMPARE(r.segment[seg].fat, 0.0);
            QCOMPARE(r.segment[seg].water, 0.0);
        }
        // Segments at 0 while the weight is read shows the whole-body part was still taken from
        // the text.
        QVERIFY(r.Weight != 0.0); // the whole body is there
    }
}

// The link stands a placeholder in for an empty segment record and sends
// an empty channel record as it came: all of those values are 0.
void TestEvaluationInput::emptySerialRecordsReadAsZero()
{
    ReceivedTexts t = samples::serialTexts();
    for (const bool placeholder : {false, true}) {
        // Both an empty text and the placeholder are tried for the segment and segment-impedance
        // records.
        t.segData = placeholder ? segmentPlaceholder() : QString();
        t.impData = placeholder ? segmentPlaceholder() : QString();
        // The channel text is left empty; per elementCounts, that is accepted with channels at 0.
        t.impCHData.clear();
        // The placeholder splits into 28 elements, as many as a full segment record, so it passes
        // the count check and reads as zeros.
        QCOMPARE(receivedFields(segmentPlaceholder()).size(), 28);
        const InputStage in = readReceived(LinkBranch::Serial, t, false, false);
        QVERIFY(in.ok);
        for (const SegmentValues &s : in.values.segment) {
            QCOMPARE(s.fat, 0.0);
            QCOMPARE(s.muscle, 0.0);
            QCOMPARE(s.LBM, 0.0);
        }
        // With the channels empty, the segment impedances read 0 too, whether impData is empty or
        // the placeholder.
        for (const auto &f : in.values.impedance)
            for (double z : f)
                QCOMPARE(z, 0.0);
        for (const auto &f : in.values.channel)
            for (double z : f)
                QCOMPARE(z, 0.0);
    }
}

void TestEvaluationInput::networkRangesNeedMoreThan80Elements_data()
{
    QTest::addColumn<int>("elements");
    QTest::addColumn<double>("icwMax");
    // The count is the whole text's element count. At 80 elements the range fields 54 to 78 are
    // present yet still not read, so ICW Max stays 0.
    QTest::newRow("53") << 53 << 0.0;
    QTest::newRow("80") << 80 << 0.0;
    // From 81 elements on, ICW Max is sample field 58, 20.5, and ECW Min is field 61, 10.0.
    QTest::newRow("81") << 81 << 20.5;
    QTest::newRow("82") << 82 << 20.5;
}

// The ICW and ECW limits are the only received ranges the evaluation keeps.
void TestEvaluationInput::networkRangesNeedMoreThan80Elements()
{
    QFETCH(int, elements);
    QFETCH(double, icwMax);
    EvaluationInput in = samples::networkCollection();
    in.texts.wholeDataNet = samples::networkResult({}, elements);
    const Evaluation e = evaluate(in);
    QVERIFY(e.ok());
    QCOMPARE(e.values.ranges.ICW.Max, icwMax);
    QCOMPARE(e.values.ranges.ECW.Min, icwMax > 0 ? 10.0 : 0.0);
    // Recomputed whatever came.
    QCOMPARE(col(e, "PBF_Min"), QStringLiteral("18.00"));
}

void TestEvaluationInput::networkBatchLeavesSegmentImpedancesZero()
{
    for (const bool batch : {false, true}) {
        // The last argument is the batch flag. In a batch the segment impedances stay 0, while the
        // channels are still read.
        const InputStage in = readReceived(LinkBranch::Network, samples::networkTexts(), false, batch);
        QVERIFY(in.ok);
        // Sample values: LA at F50 is 350 − 12 = 338, and channel 0 at F50 is 600 − 20 = 580.
        QCOMPARE(in.values.impedance[F50][LA], batch ? 0.0 : 338.0);
        QCOMPARE(in.values.channel[F50][0], 580.0);
    }
}

void TestEvaluationInput::unconvertibleNumbersAreZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("weight");
    // Only plain decimal text converts, signed or not. Letters, the empty text, a comma decimal,
    // an overflowing exponent, "nan" and "inf" all read 0.
    QTest::newRow("decimal") << "70.5" << 70.5;
    QTest::newRow("negative") << "-1.5" << -1.5;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("comma") << "70,5" << 0.0;
    QTest::newRow("overflow") << "1e999" << 0.0;
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("inf") << "inf" << 0.0;
}

void TestEvaluationInput::unconvertibleNumbersAreZero()
{
    QFETCH(QString, text);
    QFETCH(double, weight);
    ReceivedTexts t = samples::serialTexts();
    // The same text goes into weight (field 12) and body age (field 25).
    t.wholeData = samples::serialWholeBody({{12, text}, {25, text}});
    const InputStage in = readReceived(LinkBranch::Serial, t, false, false);
    QVERIFY(in.ok);
    QCOMPARE(in.values.Weight, weight);
    // Body age converts only whole numbers, so even "70.5" and "-1.5" give 0 there.
    QCOMPARE(in.values.Body_age, 0); // whole numbers only
}

void TestEvaluationInput::personOfResult_data()
{
    QTest::addColumn<int>("branch");
    QTest::addColumn<bool>("pcControl");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("personData");   // serial person record, or "" for the sample
    QTest::addColumn<QString>("wholeUid");     // serial whole-body field 0
    QTest::addColumn<QString>("netSex");       // network field 2
    QTest::addColumn<QString>("lockedSex");    // sex word of the locked person
    QTest::addColumn<QString>("rowSex");       // sex of the Person row ("" none)
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sex");

    const int s = int(LinkBranch::Serial), n = int(LinkBranch::Network);
    const QString zh = QStringLiteral("简体中文"), pt = QStringLiteral("português");
    // Serial sex code 0 reads male and 1 female, written as the word of the context language. The
    // name is the person record's second field, "*".
    QTest::newRow("serial 0, português") << s << false << pt << samples::serialPerson("123", "0") << "123" << ""
                                         << "" << "" << true << "123" << "*" << "Masculino";
    QTest::newRow("serial 1, English") << s << false << "English" << samples::serialPerson("123", "1") << "123"
                                       << "" << "" << "" << true << "123" << "*" << "female";
    QTest::newRow("serial 1, Chinese") << s << false << zh << samples::serialPerson("123", "1") << "123" << ""
                                       << "" << "" << true << "123" << "*" << QStringLiteral("女");
    // The UID comes from whole-body field 0 ("123"), not from the person record ("999").
    QTest::newRow("serial UID from whole body") << s << false << zh << samples::serialPerson("999", "0") << "123"
                                                << "" << "" << "" << true << "123" << "*" << QStringLiteral("男");
    // No sex from the instrument and none registered: stored with the sex
    // empty (the operator is told).
    QTest::newRow("serial sex 3, no row") << s << false << zh << samples::serialPerson("123", "3") << "123" << ""
                                          << "" << "" << true << "123" << "*" << "";
    // With the unknown code 3, the Person row found by lookup supplies the sex, written again in
    // the context language ("女" becomes "female").
    QTest::newRow("serial sex 3, row female") << s << false << "English" << samples::serialPerson("123", "3")
                                              << "123" << "" << "" << QStringLiteral("女") << true << "123" << "*"
                                              << "female";
    // Network sex "2" reads female and "1" male. An empty network sex expects the male word,
    // unlike the serial code 3 with no row, which stores an empty sex.
    QTest::newRow("network 2") << n << false << zh << "" << "" << "2" << "" << "" << true << "456" << "*"
                               << QStringLiteral("女");
    QTest::newRow("network 1") << n << false << "English" << "" << "" << "1" << "" << "" << true << "456" << "*"
                               << "male";
    QTest::newRow("network empty sex") << n << false << pt << "" << "" << "" << "" << "" << true << "456" << "*"
                                       << "Masculino";
    // Under PC control the UID, name and sex come from the locked person, whatever the records
    // hold. Its sex word is rewritten in the context language: "Male" becomes "male", "男" becomes
    // "Masculino".
    QTest::newRow("serial PC control") << s << true << "English" << samples::serialPerson("999", "1") << "123" << ""
                                       << "Male" << "" << true << "P7" << QStringLiteral("张三") << "male";
    QTest::newRow("network PC control") << n << true << pt << "" << "" << "2" << QStringLiteral("男") << "" << true
                                        << "P7" << QStringLiteral("张三") << "Masculino";
    // A locked person whose sex word is the label for gender (NotChosen) is refused with NoPerson.
    QTest::newRow("PC control, sex not chosen") << s << true << zh << "" << "123" << "" << QStringLiteral("性别")
                                                << "" << false << "" << "" << "";
}

void TestEvaluationInput::personOfResult()
{
    QFETCH(int, branch);
    QFETCH(bool, pcControl);
    QFETCH(QString, language);
    QFETCH(QString, personData);
    QFETCH(QString, wholeUid);
    QFETCH(QString, netSex);
    QFETCH(QString, lockedSex);
    QFETCH(QString, rowSex);
    QFETCH(bool, accepted);
    QFETCH(QString, uid);
    QFETCH(QString, name);
    QFETCH(QString, sex);

    EvaluationInput in = branch == int(LinkBranch::Network) ? samples::networkCollection()
                                                              : samples::serialCollection();
    // The branch is set again even though the chosen collection already carries it.
    in.context.branch = LinkBranch(branch);
    in.context.language = language;
    in.context.pcControl = pcControl;
    if (branch == int(LinkBranch::Serial)) {
        in.texts.personData = personData;
        // Only field 0 of the whole body changes, so its UID can differ from the person record's.
        in.texts.wholeData = samples::serialWholeBody({{0, wholeUid}});
    }
    if (branch == int(LinkBranch::Network))
        in.texts.wholeDataNet = samples::networkResult({{2, netSex}});
    if (pcControl) {
        RegisteredPerson p = samples::lockedMan();
        p.sex = lockedSex;
        in.lockedPerson = p;
    }
    if (!rowSex.isEmpty()) {
        // Stands in for the Person table: any UID finds a row with only its sex set.
        in.lookup = [rowSex](const QString &) {
            RegisteredPerson p;
            p.sex = rowSex;
            return std::optional<RegisteredPerson>(p);
        };
    }
    const Evaluation e = evaluate(in);
    QCOMPARE(e.ok(), accepted);
    if (!accepted) {
        QCOMPARE(e.status, EvaluationStatus::NoPerson);
        return;
    }
    QCOMPARE(e.values.UID, uid);
    QCOMPARE(e.values.Name, name);
    QCOMPARE(e.values.Sex, sex);
    // subject.male must agree with sexwords::isMale on the stored word, so an empty sex is
    // evaluated as not male.
    QCOMPARE(e.subject.male, sexwords::isMale(sex));
    // Only a result stored without its sex has a word for the operator.
    QCOMPARE(e.operatorNote.isEmpty(), !sex.isEmpty());
    if (!sex.isEmpty())
        return;
    // The operator note of a result stored without a sex must name that result's UID.
    QVERIFY(e.operatorNote.contains(uid));
    // Evaluated as any word that is not the male one: every value but the
    // sex is the one of the same result of a woman.
    EvaluationInput woman = in;
    // Reruns the same input with sex code 1. The comparison by index relies on resultColumnNames
    // and resultRowValues listing the columns in the same order.
    woman.texts.personData = samples::serialPerson("123", "1");
    const Evaluation f = evaluate(woman);
    QVERIFY(f.ok());
    const QVariantList unknown = resultRowValues(e.values), female = resultRowValues(f.values);
    for (int i = 0; i < unknown.size(); ++i) {
        if (resultColumnNames().at(i) != QLatin1String("Sex"))
            QCOMPARE(unknown.at(i), female.at(i));
    }
}

void TestEvaluationInput::ageOfResult_data()
{
    QTest::addColumn<int>("branch");
    QTest::addColumn<bool>("pcControl");
    QTest::addColumn<QString>("birth");     // serial person field 3 / network field 3
    QTest::addColumn<QString>("testDate");  // serial whole-body field 1 / network field 7
    QTest::addColumn<int>("rowYear");       // Person row (0: none)
    QTest::addColumn<int>("rowMonth");
    QTest::addColumn<int>("rowDay");
    QTest::addColumn<int>("lockedAge");     // -1: not given
    QTest::addColumn<int>("age");

    const int s = int(LinkBranch::Serial), n = int(LinkBranch::Network);
    // With only a birth year, the age is the test year minus it: 2024 − 1980 = 44.
    QTest::newRow("serial birth year") << s << false << "1980" << "2024-05-06" << 0 << 0 << 0 << -1 << 44;
    // A Person row of the same birth year refines by month and day. Born 31 December, the birthday
    // is still ahead on 6 May, giving 43; born 1 January, 44.
    QTest::newRow("serial, row of same year, birthday ahead")
        << s << false << "1980" << "2024-05-06" << 1980 << 12 << 31 << -1 << 43;
    QTest::newRow("serial, row of same year, birthday passed")
        << s << false << "1980" << "2024-05-06" << 1980 << 1 << 1 << -1 << 44;
    // A row with a different birth year does not override the record's 1980, so the age stays 44.
    QTest::newRow("serial, row of another year") << s << false << "1980" << "2024-05-06" << 1981 << 1 << 1 << -1
                                                 << 44;
    // With an unreadable birth year, the row's 2000-06-01 gives 23 on 2024-05-06, because the
    // birthday is ahead. With no row either, the expected age is 200.
    QTest::newRow("serial, no birth year, row") << s << false << "x" << "2024-05-06" << 2000 << 6 << 1 << -1 << 23;
    QTest::newRow("serial, no birth year, no row") << s << false << "x" << "2024-05-06" << 0 << 0 << 0 << -1 << 200;
    // With an unreadable test date, the sample TestID's day 2024-05-06 is used, so still 44.
    QTest::newRow("serial, unreadable date uses TestID") << s << false << "1980" << "???" << 0 << 0 << 0 << -1
                                                         << 44;
    // A future birth year is not clamped: 2024 − 2030 = −6.
    QTest::newRow("serial, birth year in the future") << s << false << "2030" << "2024-05-06" << 0 << 0 << 0 << -1
                                                      << -6;
    // A full network date of birth counts whole years: 33 on 14 June 2024, the day before the 15
    // June birthday, and 34 on the birthday. The year "1990" alone gives 2024 − 1990 = 34.
    QTest::newRow("network date of birth, day before birthday")
        << n << false << "1990-06-15" << "2024-06-14 10:20:30" << 0 << 0 << 0 << -1 << 33;
    QTest::newRow("network date of birth, birthday") << n << false << "1990-06-15" << "2024-06-15 10:20:30" << 0
                                                     << 0 << 0 << -1 << 34;
    QTest::newRow("network year only") << n << false << "1990" << "2024-06-14 10:20:30" << 0 << 0 << 0 << -1 << 34;
    // A locked person's given age wins over every record. Without one, the age comes from its
    // birth date 1984-02-29 at 2024-06-14, which is 40.
    QTest::newRow("PC control, age given") << s << true << "1950" << "2024-05-06" << 0 << 0 << 0 << 30 << 30;
    QTest::newRow("PC control, from birth date") << n << true << "1950" << "2024-06-14 10:20:30" << 0 << 0 << 0
                                                 << -1 << 40;
}

// The age comes from the result's own person, never from elsewhere.
void TestEvaluationInput::ageOfResult()
{
    QFETCH(int, branch);
    QFETCH(bool, pcControl);
    QFETCH(QString, birth);
    QFETCH(QString, testDate);
    QFETCH(int, rowYear);
    QFETCH(int, rowMonth);
    QFETCH(int, rowDay);
    QFETCH(int, lockedAge);
    QFETCH(int, age);

    EvaluationInput in = branch == int(LinkBranch::Serial) ? samples::serialCollection()
                                                             : samples::networkCollection();
    in.context.pcControl = pcControl;
    if (branch == int(LinkBranch::Serial)) {
        in.texts.personData = samples::serialPerson("123", "0", birth);
        in.texts.wholeData = samples::serialWholeBody({{1, testDate}});
    } else {
        in.texts.wholeDataNet = samples::networkResult({{3, birth}, {7, testDate}});
    }
    if (pcControl) {
        RegisteredPerson p = samples::lockedMan();
        // Clearing the age leaves only the leap-day birth date to derive it from.
        if (lockedAge >= 0)
            p.age = lockedAge;
        else
            p.age.reset();
        p.birthYear = 1984;
        p.birthMonth = 2;
        p.birthDay = 29;
        in.lockedPerson = p;
    }
    if (rowYear) {
        // Answers only UID "123", the serial sample's UID. Any other UID finds no row, so a lookup
        // keyed wrongly would change the expected ages.
        in.lookup = [=](const QString &uid) {
            if (uid != QLatin1String("123"))
                return std::optional<RegisteredPerson>();
            RegisteredPerson p;
            p.sex = QStringLiteral("男");
            p.birthYear = rowYear;
            p.birthMonth = rowMonth;
            p.birthDay = rowDay;
            return std::optional<RegisteredPerson>(p);
        };
    }
    const Evaluation e = evaluate(in);
    QVERIFY(e.ok());
    // The same age must appear in both the subject and the stored evaluationAge.
    QCOMPARE(e.subject.age, age);
    QCOMPARE(e.values.evaluationAge, age);
}

void TestEvaluationInput::heightSource_data()
{
    QTest::addColumn<int>("branch");
    QTest::addColumn<bool>("pcControl");
    QTest::addColumn<QString>("personHeight"); // serial person field 6
    QTest::addColumn<double>("height");

    const int s = int(LinkBranch::Serial), n = int(LinkBranch::Network);
    // The whole-body record says 175, the person record its own height, the
    // network result 162, the locked person 181.5.
    QTest::newRow("serial collection: person record") << s << false << "170" << 170.0;
    QTest::newRow("serial collection: decimal height kept") << s << false << "170.5" << 170.5;
    QTest::newRow("serial collection: unreadable height") << s << false << "abc" << 0.0;
    // Only serial PC control uses the locked person's 181.5. The network branch keeps the received
    // 162 even under PC control.
    QTest::newRow("serial PC control: locked") << s << true << "170" << 181.5;
    QTest::newRow("network collection: received") << n << false << "" << 162.0;
    QTest::newRow("network PC control: received") << n << true << "" << 162.0;
}

void TestEvaluationInput::heightSource()
{
    QFETCH(int, branch);
    QFETCH(bool, pcControl);
    QFETCH(QString, personHeight);
    QFETCH(double, height);
    EvaluationInput in = branch == int(LinkBranch::Serial) ? samples::serialCollection()
                                                             : samples::networkCollection();
    in.context.branch = LinkBranch(branch);
    in.context.pcControl = pcControl;
    if (pcControl)
        in.lockedPerson = samples::lockedMan(40, 181.5);
    if (branch == int(LinkBranch::Serial))
        in.texts.personData = samples::serialPerson("123", "0", "1980", personHeight);
    const Evaluation e = evaluate(in);
    QVERIFY(e.ok());
    QCOMPARE(e.values.Height, height);
}

void TestEvaluationInput::testDateAndTestID_data()
{
    QTest::addColumn<int>("branch");
    QTest::addColumn<bool>("pcControl");
    QTest::addColumn<QString>("testDate");
    QTest::addColumn<QString>("stored");
    const int s = int(LinkBranch::Serial), n = int(LinkBranch::Network);
    // Serial stores the date text exactly as received. Network keeps the first ten characters, or
    // the whole text when it is shorter, as "2023" shows.
    QTest::newRow("serial collection: as received") << s << false << "2023/1/2 8:00" << "2023/1/2 8:00";
    QTest::newRow("network collection: first 10 characters") << n << false << "2023-01-02 08:00:00"
                                                             << "2023-01-02";
    QTest::newRow("network collection: short time") << n << false << "2023" << "2023";
    // Under PC control the date comes from the TestID: "20240506…" gives 2024-05-06 and
    // "20240614…" gives 2024-06-14, ignoring the received date.
    QTest::newRow("serial PC control: day of the TestID") << s << true << "2023-01-02" << "2024-05-06";
    QTest::newRow("network PC control: day of the TestID") << n << true << "2023-01-02 08:00:00" << "2024-06-14";
}

// The TestID handed in is the one stored, and under PC control it gives the
// test date: the evaluation reads no clock.
void TestEvaluationInput::testDateAndTestID()
{
    QFETCH(int, branch);
    QFETCH(bool, pcControl);
    QFETCH(QString, testDate);
    QFETCH(QString, stored);
    EvaluationInput in = branch == int(LinkBranch::Serial) ? samples::serialCollection()
                                                             : samples::networkCollection();
    in.context.pcControl = pcControl;
    if (pcControl)
        in.lockedPerson = samples::lockedMan();
    if (branch == int(LinkBranch::Serial))
        in.texts.wholeData = samples::serialWholeBody({{1, testDate}});
    else
        in.texts.wholeDataNet = samples::networkResult({{7, testDate}});
    const Evaluation e = evaluate(in);
    QVERIFY(e.ok());
    QCOMPARE(e.values.TestDate, stored);
    QCOMPARE(e.values.TestID, in.context.testID);
    // The TestID must match both as a field and as its formatted column.
    QCOMPARE(col(e, "TestID"), in.context.testID);
}

// Evaluations share nothing: a full result followed by results that carry
// few or no values leaves none of its values behind.
void TestEvaluationInput::noValueOfAnEarlierResultReachesALaterOne()
{
    EvaluationInput full = samples::networkCollection();
    // A full network result under PC control, copied as the base of every later case.
    full.context.pcControl = true;
    full.lockedPerson = samples::lockedMan();
    const Evaluation first = evaluate(full);
    QVERIFY(first.ok());
    QVERIFY(first.values.Weight > 0);
    QVERIFY(first.values.ranges.ICW.Max > 0);

    // Network module: nothing can be read, nothing is kept.
    EvaluationInput module = full;
    // The same input through NetworkModule is refused. Weight, fat, trunk water and the ICW range
    // all read 0, including values the first result had.
    module.context.branch = LinkBranch::NetworkModule;
    const Evaluation second = evaluate(module);
    QVERIFY(!second.ok());
    QCOMPARE(second.values.Weight, 0.0);
    QCOMPARE(second.values.Fat, 0.0);
    QCOMPARE(second.values.segment[TR].water, 0.0);
    QCOMPARE(second.values.ranges.ICW.Max, 0.0);

    // Height of 105 cm or less: the BMI of that height and weight; the
    // standard weight stays as received.
    EvaluationInput small = full;
    // Only the height changes, to 105 cm, so BMI is 58 / 1.05² ≈ 52.6 with the sample weight.
    small.texts.wholeDataNet = samples::networkResult({{5, "105.0"}});
    const Evaluation third = evaluate(small);
    QVERIFY(third.ok());
    QCOMPARE(third.values.BMI, third.values.Weight / (1.05 * 1.05));
    QVERIFY(third.values.BMI > 0);
    // Standard weight is received field 31, 55.0, and is not recomputed for this height.
    QCOMPARE(third.values.Standard_weight, 55.0); // as received

    // A text too short for the whole body after a full one: nothing.
    EvaluationInput shortOne = full;
    // 30 elements is below the 33 a network result needs, so it is refused with weight 0.
    shortOne.texts.wholeDataNet = samples::networkResult({}, 30);
    const Evaluation fourth = evaluate(shortOne);
    QVERIFY(!fourth.ok());
    QCOMPARE(fourth.values.Weight, 0.0);
}

void TestEvaluationInput::refusedResultCarriesAnOperatorMessage_data()
{
    QTest::addColumn<QString>("testID");
    QTest::addColumn<QString>("wholeData");
    QTest::addColumn<EvaluationStatus>("status");
    QTest::addColumn<int>("branch");
    QTest::addColumn<bool>("pcControl");
    const int s = int(LinkBranch::Serial), nm = int(LinkBranch::NetworkModule), o = int(LinkBranch::Other);
    // A three-element whole body is Malformed. A 13-character TestID, or one with month 13, gives
    // BadTestID.
    QTest::newRow("short record") << "20240506101112" << "1#2#3" << EvaluationStatus::Malformed << s << false;
    QTest::newRow("TestID too short") << "2024050610111" << samples::serialWholeBody() << EvaluationStatus::BadTestID
                                      << s << false;
    QTest::newRow("TestID not a time") << "20241306101112" << samples::serialWholeBody()
                                       << EvaluationStatus::BadTestID << s << false;
    // Nothing of a record through the network module can be read: no row
    // made of zeros, whether the PC started the test or the instrument.
    QTest::newRow("network module, PC control") << "20240506101112" << samples::serialWholeBody()
                                                << EvaluationStatus::Malformed << nm << true;
    QTest::newRow("network module, collection") << "20240506101112" << samples::serialWholeBody()
                                                << EvaluationStatus::Malformed << nm << false;
    QTest::newRow("unknown link, PC control") << "20240506101112" << samples::serialWholeBody()
                                              << EvaluationStatus::Malformed << o << true;
    QTest::newRow("unknown link, collection") << "20240506101112" << samples::serialWholeBody()
                                              << EvaluationStatus::Malformed << o << false;
}

void TestEvaluationInput::refusedResultCarriesAnOperatorMessage()
{
    QFETCH(QString, testID);
    QFETCH(QString, wholeData);
    QFETCH(EvaluationStatus, status);
    QFETCH(int, branch);
    QFETCH(bool, pcControl);
    // Every row starts from the serial collection; only the TestID, branch, PC control and
    // whole-body text vary.
    EvaluationInput in = samples::serialCollection();
    in.context.testID = testID;
    in.context.branch = LinkBranch(branch);
    in.context.pcControl = pcControl;
    if (pcControl)
        in.lockedPerson = samples::lockedMan();
    in.texts.wholeData = wholeData;
    const Evaluation e = evaluate(in);
    QCOMPARE(e.status, status);
    // Every refusal, whatever its status, carries both an operator message and a problem text, and
    // leaves weight at 0.
    QVERIFY(!e.operatorMessage.isEmpty());
    QVERIFY(!e.problem.isEmpty());
    QCOMPARE(e.values.Weight, 0.0);
}

// Creates a QCoreApplication, but no GUI application, before running every slot.
QTEST_GUILESS_MAIN(TestEvaluationInput)
#include "tst_evaluation_input.moc"

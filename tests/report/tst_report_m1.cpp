// The BCA-M1 sheet drawn onto a recording device: which texts, marks and
// filled rectangles go where, in kg and in pounds.

#include "reportfixture.h"
#include "sheetfixture.h"
#include "sheetlayout.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace report;

namespace {

const QString SI = QStringLiteral("SI");
const QString BS = QStringLiteral("BS");
const QString Chinese = QStringLiteral("简体中文");
const QString English = QStringLiteral("English");
const QString Portuguese = QStringLiteral("português");
const QString Mark = QStringLiteral("√");

} // namespace

class ReportM1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void waterCellsKeepTheirValues_data();
    void waterCellsKeepTheirValues();
    void levelMarks_data();
    void levelMarks();
    void muscleLevels_data();
    void muscleLevels();
    void languages_data();
    void languages();
    void segmentsNeedTrunkFat();
    void skeletalMuscleMissing();
    void withoutWeight();
    void flags_data();
    void flags();
    void fonts();
};

void ReportM1::initTestCase()
{
    quietDrawerLog();
}

void ReportM1::waterCellsKeepTheirValues_data()
{
    QTest::addColumn<QString>("measure");
    QTest::newRow("kg") << "SI";
    QTest::newRow("lb") << "BS";
}

// The intra- and extracellular water, at their widest ("88.88"), stand in
// their two cells alike: the same margin at the left, and three pixels at
// least before the right frame.
void ReportM1::waterCellsKeepTheirValues()
{
    QFETCH(QString, measure);
    ReportData d = sheetFixture();
    d.ICW = d.ECW = measure == SI ? 88.88 : 88.88 / 2.2046;
    refresh(d);
    const auto dev = drawSheet(Sheet::M1, d, measure);
    const int cells[2][2] = {{layout::m1::WaterCellsBox.x(), layout::m1::WaterCellsDividerX},
                             {layout::m1::WaterCellsDividerX, layout::m1::WaterCellsBox.right() + 1}};
    const QPoint places[2] = {layout::m1::ICW, layout::m1::ECW};
    for (int i = 0; i < 2; ++i) {
        const QStringList texts = dev->textsAt(places[i]);
        QCOMPARE(texts, QStringList{"88.88"});
        QCOMPARE(places[i].x() - cells[i][0], places[0].x() - cells[0][0]);
        const RecordingDevice::Text *t = textRecordAt(*dev, places[i]);
        QVERIFY(t);
        QVERIFY2(tightInkOf(*dev, *t).right() <= cells[i][1] - 3, qPrintable(describeText(*dev, *t)));
    }
}

void ReportM1::levelMarks_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QPoint>("mark");   // drawn
    QTest::addColumn<QPoint>("noMark"); // not drawn

    const QString m = QStringLiteral("男"), f = QStringLiteral("女");
    QTest::newRow("BMI 18.4") << m << "BMI" << 18.4 << QPoint(638, 750) << QPoint(729, 750);
    QTest::newRow("BMI 18.5") << m << "BMI" << 18.5 << QPoint(729, 750) << QPoint(638, 750);
    QTest::newRow("BMI 24") << m << "BMI" << 24.0 << QPoint(824, 750) << QPoint(729, 750);
    QTest::newRow("BMI 28") << m << "BMI" << 28.0 << QPoint(639, 775) << QPoint(824, 750);
    QTest::newRow("BMI 35") << m << "BMI" << 35.0 << QPoint(729, 775) << QPoint(639, 775);
    QTest::newRow("BMI 40") << m << "BMI" << 40.0 << QPoint(824, 775) << QPoint(729, 775);
    // Body fat: the upper limit is still normal on the PBF row, already high on the fat row
    QTest::newRow("man PBF 20, PBF row") << m << "PBF" << 20.0 << QPoint(779, 811) << QPoint(841, 811);
    QTest::newRow("man PBF 20, fat row") << m << "PBF" << 20.0 << QPoint(855, 1025) << QPoint(790, 1025);
    QTest::newRow("man PBF 9.9, PBF row") << m << "PBF" << 9.9 << QPoint(729, 811) << QPoint(779, 811);
    QTest::newRow("man PBF 10, fat row") << m << "PBF" << 10.0 << QPoint(790, 1025) << QPoint(727, 1025);
    QTest::newRow("man PBF 20.1, PBF row") << m << "PBF" << 20.1 << QPoint(841, 811) << QPoint(779, 811);
    QTest::newRow("woman PBF 20, PBF row") << f << "PBF" << 20.0 << QPoint(779, 811) << QPoint(841, 811);
    QTest::newRow("woman PBF 17, fat row") << f << "PBF" << 17.0 << QPoint(727, 1025) << QPoint(790, 1025);
    QTest::newRow("woman PBF 28, PBF row") << f << "PBF" << 28.0 << QPoint(779, 811) << QPoint(841, 811);
    QTest::newRow("woman PBF 28, fat row") << f << "PBF" << 28.0 << QPoint(855, 1025) << QPoint(790, 1025);
    QTest::newRow("English man PBF 25") << "male" << "PBF" << 25.0 << QPoint(841, 811) << QPoint(779, 811);
    QTest::newRow("Portuguese man PBF 25") << "Masculino" << "PBF" << 25.0 << QPoint(841, 811) << QPoint(779, 811);
    QTest::newRow("unknown sex counts as a woman") << "?" << "PBF" << 25.0 << QPoint(779, 811) << QPoint(841, 811);
    // Waist-hip ratio, both limits normal
    QTest::newRow("man WHR 0.85") << m << "WHR" << 0.85 << QPoint(780, 906) << QPoint(704, 906);
    QTest::newRow("man WHR 0.84") << m << "WHR" << 0.84 << QPoint(704, 906) << QPoint(780, 906);
    QTest::newRow("man WHR 0.95") << m << "WHR" << 0.95 << QPoint(780, 906) << QPoint(842, 906);
    QTest::newRow("man WHR 0.96") << m << "WHR" << 0.96 << QPoint(842, 906) << QPoint(780, 906);
    QTest::newRow("woman WHR 0.7") << f << "WHR" << 0.7 << QPoint(780, 906) << QPoint(704, 906);
    QTest::newRow("woman WHR 0.81") << f << "WHR" << 0.81 << QPoint(842, 906) << QPoint(780, 906);
    // Protein and mineral against the weight (70 kg: 9.765 and 3.15)
    QTest::newRow("protein low") << m << "Protein" << 9.7 << QPoint(729, 997) << QPoint(789, 997);
    QTest::newRow("protein at the limit") << m << "Protein" << 9.765 << QPoint(789, 997) << QPoint(729, 997);
    QTest::newRow("mineral at the limit") << m << "Bone" << 3.15 << QPoint(789, 1057) << QPoint(729, 1057);
    QTest::newRow("mineral low") << m << "Bone" << 3.1 << QPoint(729, 1057) << QPoint(789, 1057);
}

void ReportM1::levelMarks()
{
    QFETCH(QString, sex);
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QPoint, mark);
    QFETCH(QPoint, noMark);
    ReportData d = sheetFixture();
    d.Sex = sex;
    if (field == QLatin1String("BMI"))
        d.BMI = value;
    else if (field == QLatin1String("PBF"))
        d.PBF = value;
    else if (field == QLatin1String("WHR"))
        d.WHR = value;
    else if (field == QLatin1String("Protein"))
        d.Protein = value;
    else
        d.Bone = value;
    const auto dev = drawSheet(Sheet::M1, d);
    QCOMPARE(dev->textsAt(mark), QStringList{Mark});
    QVERIFY(dev->textsAt(noMark).isEmpty());
}

void ReportM1::muscleLevels_data()
{
    QTest::addColumn<double>("smm");
    QTest::addColumn<double>("arm");  // each arm
    QTest::addColumn<double>("leftLeg");
    QTest::addColumn<double>("rightLeg");
    QTest::addColumn<QVector<QPoint>>("marks");

    // SMM 30 in 26..34: arms against 4.5 and 9, legs against 12 and 19.5
    QTest::newRow("under the range") << 20.0 << 3.0 << 9.0 << 9.0
                                     << QVector<QPoint>{{352, 989}, {338, 1040}, {364, 1040}, {478, 1052}};
    QTest::newRow("over the range") << 40.0 << 3.0 << 9.0 << 9.0
                                    << QVector<QPoint>{{471, 989}, {338, 1080}, {364, 1080}, {478, 1052}};
    QTest::newRow("weak arms, strong legs") << 30.0 << 2.0 << 10.0 << 10.0
                                            << QVector<QPoint>{{410, 989}, {338, 1040}, {364, 1080}, {478, 1052}};
    QTest::newRow("limits are normal") << 30.0 << 4.5 << 9.75 << 9.75
                                       << QVector<QPoint>{{410, 989}, {338, 1060}, {364, 1060}, {478, 1052}};
    QTest::newRow("strong arms, weak legs, unbalanced") << 30.0 << 5.0 << 2.0 << 8.0
                                                        << QVector<QPoint>{{410, 989}, {338, 1080}, {364, 1040}, {478, 1072}};
}

void ReportM1::muscleLevels()
{
    QFETCH(double, smm);
    QFETCH(double, arm);
    QFETCH(double, leftLeg);
    QFETCH(double, rightLeg);
    QFETCH(QVector<QPoint>, marks);
    ReportData d = sheetFixture();
    d.SMM = smm;
    d.LA_muscle = d.RA_muscle = arm;
    d.LL_muscle = leftLeg;
    d.RL_muscle = rightLeg;
    const auto dev = drawSheet(Sheet::M1, d);
    QVector<QPoint> drawn;
    for (const RecordingDevice::Text &t : dev->texts())
        if (t.text == Mark && t.at.x() >= 330 && t.at.x() <= 480 && t.at.y() >= 980 && t.at.y() <= 1090)
            drawn << t.at.toPoint();
    QCOMPARE(drawn, marks);
}

void ReportM1::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("asmi");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("chineseOnlyItems");
    QTest::newRow("Chinese") << Chinese << "男" << "四肢骨骼肌指数(ASMI): 7.85" << "正常范围[ > 7.0 ]" << true;
    QTest::newRow("English male") << English << "male" << "ASMI: 7.85" << "正常范围[ > 7.0 ]" << false;
    QTest::newRow("English female") << English << "female" << "ASMI: 7.85" << "正常范围[ > 5.7 ]" << false;
    QTest::newRow("Portuguese") << Portuguese << "Feminino" << "MMEA: 7.85" << "正常范围[ > 5.7 ]" << false;
    QTest::newRow("unknown language") << "Deutsch" << "男" << "四肢骨骼肌指数(ASMI): 7.85" << "正常范围[ > 7.0 ]"
                                      << false;
}

void ReportM1::languages()
{
    QFETCH(QString, language);
    QFETCH(QString, sex);
    QFETCH(QString, asmi);
    QFETCH(QString, note);
    QFETCH(bool, chineseOnlyItems);
    ReportData d = sheetFixture();
    d.Sex = sex;
    const auto dev = drawSheet(Sheet::M1, d, SI, language);
    QCOMPARE(dev->textsAt(QPointF(380, 1230)), QStringList{asmi});
    QCOMPARE(dev->textsAt(QPointF(500, 1250)), QStringList{note});
    // Diagnosis, physician and liver risk are on the Chinese sheet only.
    QCOMPARE(!dev->textsAt(QPointF(130, 554)).isEmpty(), chineseOnlyItems);
    QCOMPARE(!dev->textsAt(QPointF(810, 225)).isEmpty(), chineseOnlyItems);
    QCOMPARE(!dev->textsAt(QPointF(29, 1060)).isEmpty(), chineseOnlyItems);
}

void ReportM1::segmentsNeedTrunkFat()
{
    ReportData d = sheetFixture();
    d.TR_fat = 0;
    LogRecorder log;
    const auto dev = drawSheet(Sheet::M1, d);
    QVERIFY(log.contains(QStringLiteral("TRfat error")));
    for (const RecordingDevice::Text &t : dev->texts())
        QVERIFY2(t.at.y() < 1130 || t.at.x() >= 600, qPrintable(t.text)); // nothing in the segment block
    QVERIFY(dev->textsAt(QPointF(135, 970)).isEmpty());

    // A doctor's empty name writes no caption.
    d = sheetFixture();
    d.Doctor.clear();
    QVERIFY(drawSheet(Sheet::M1, d)->textsAt(QPointF(810, 225)).isEmpty());
}

void ReportM1::skeletalMuscleMissing()
{
    ReportData d = sheetFixture();
    d.SMM = 0;
    LogRecorder log;
    const auto dev = drawSheet(Sheet::M1, d);
    QVERIFY(log.contains(QStringLiteral("SMM error")));
    QVERIFY(boxesAtY(*dev, 828).isEmpty());
    QVERIFY(dev->textsAt(QPointF(512, 830)).isEmpty());
    QVERIFY(dev->textsAt(QPointF(430, 965)).isEmpty());
    for (const RecordingDevice::Text &t : dev->texts())
        QVERIFY2(!(t.at.y() >= 980 && t.at.y() <= 1090 && t.at.x() >= 330 && t.at.x() <= 480), qPrintable(t.text));
    QCOMPARE(boxesAtY(*dev, 793).size(), 1); // the other bars stay
}

void ReportM1::withoutWeight()
{
    // No result: only the items that need their flag alone are drawn.
    ReportData d = sheetFixture();
    d.Weight = 0;
    const auto dev = drawSheet(Sheet::M1, d);
    QStringList places;
    for (const RecordingDevice::Text &t : dev->texts())
        places << QStringLiteral("%1,%2 %3").arg(t.at.x()).arg(t.at.y()).arg(t.text);
    QCOMPARE(places, (QStringList{// Chinese-only items follow no flag and no weight
                                  "130,554 体脂率正常", "810,225 医师：", "855,225 王医生",
                                  // flag-only items
                                  "135,970 5.2", "729,750 √", "779,811 √", "780,906 √", "789,1057 √", "790,1025 √"}));
    QVERIFY(dev->rects().isEmpty());
}

void ReportM1::flags_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("IDPrint") << "IDPrint" << QPoint(130, 192);
    QTest::newRow("GenderPrint") << "GenderPrint" << QPoint(443, 192);
    QTest::newRow("ScorePrint") << "ScorePrint" << QPoint(185, 270);
    QTest::newRow("BodyAgePrint") << "BodyAgePrint" << QPoint(528, 278);
    QTest::newRow("AgePrint") << "AgePrint" << QPoint(95, 225);
    QTest::newRow("HeightPrint") << "HeightPrint" << QPoint(216, 225);
    QTest::newRow("DatePrint") << "DatePrint" << QPoint(445, 225);
    QTest::newRow("UnitPrint") << "UnitPrint" << QPoint(700, 225);
    QTest::newRow("FatPrint") << "FatPrint" << QPoint(160, 378);
    QTest::newRow("BonePrint") << "BonePrint" << QPoint(160, 403);
    QTest::newRow("ProteinPrint") << "ProteinPrint" << QPoint(160, 431);
    QTest::newRow("WaterPrint") << "WaterPrint" << QPoint(360, 470);
    QTest::newRow("FatPercentPrint") << "FatPercentPrint" << QPoint(85, 378);
    QTest::newRow("BonePercentPrint") << "BonePercentPrint" << QPoint(85, 403);
    QTest::newRow("ProteinPercentPrint") << "ProteinPercentPrint" << QPoint(85, 431);
    QTest::newRow("WaterPercentPrint") << "WaterPercentPrint" << QPoint(85, 475);
    QTest::newRow("FatNormalPrint") << "FatNormalPrint" << QPoint(210, 378);
    QTest::newRow("BoneNormalPrint") << "BoneNormalPrint" << QPoint(210, 403);
    QTest::newRow("ProteinNormalPrint") << "ProteinNormalPrint" << QPoint(210, 431);
    QTest::newRow("WaterNormalPrint") << "WaterNormalPrint" << QPoint(210, 470);
    QTest::newRow("MusclePrint") << "MusclePrint" << QPoint(410, 460);
    QTest::newRow("LBMPrint") << "LBMPrint" << QPoint(480, 450);
    QTest::newRow("WeightPrint") << "WeightPrint" << QPoint(550, 470);
    QTest::newRow("ICWPrint") << "ICWPrint" << QPoint(303, 525);
    QTest::newRow("ECWPrint") << "ECWPrint" << QPoint(353, 525);
    QTest::newRow("EdemaPrint") << "EdemaPrint" << QPoint(480, 512);
    QTest::newRow("LineNormalPrint") << "LineNormalPrint" << QPoint(512, 658);
    QTest::newRow("WeightLinePrint") << "WeightLinePrint" << QPoint(299, 660);
    QTest::newRow("MuscleLinePrint") << "MuscleLinePrint" << QPoint(512, 689);
    QTest::newRow("PBFLinePrint") << "PBFLinePrint" << QPoint(512, 725);
    QTest::newRow("BoneLinePrint") << "BoneLinePrint" << QPoint(264, 760);
    QTest::newRow("WaterLinePrint") << "WaterLinePrint" << QPoint(512, 795);
    QTest::newRow("SMMLinePrint") << "SMMLinePrint" << QPoint(512, 830);
    QTest::newRow("BMILinePrint") << "BMILinePrint" << QPoint(301, 860);
    QTest::newRow("WHRLinePrint") << "WHRLinePrint" << QPoint(512, 895);
    QTest::newRow("TrunkfatPrint") << "TrunkfatPrint" << QPoint(135, 970);
    QTest::newRow("VFILinePrint") << "VFILinePrint" << QPoint(117, 1035);
    QTest::newRow("SMMPrint") << "SMMPrint" << QPoint(430, 965);
    QTest::newRow("MuscleLevelPrint") << "MuscleLevelPrint" << QPoint(478, 1052);
    QTest::newRow("SegFatPrint") << "SegFatPrint" << QPoint(160, 1140);
    QTest::newRow("SegMusclePrint") << "SegMusclePrint" << QPoint(380, 1230);
    QTest::newRow("SegBonePrint") << "SegBonePrint" << QPoint(260, 1245);
    QTest::newRow("ASMIPrint") << "ASMIPrint" << QPoint(160, 1155);
    QTest::newRow("WeightTargetPrint") << "WeightTargetPrint" << QPoint(800, 550);
    QTest::newRow("WeightControlPrint") << "WeightControlPrint" << QPoint(800, 580);
    QTest::newRow("FatControlPrint") << "FatControlPrint" << QPoint(815, 610);
    QTest::newRow("MuscleControlPrint") << "MuscleControlPrint" << QPoint(800, 644);
    QTest::newRow("BMILevelPrint") << "BMILevelPrint" << QPoint(729, 750);
    QTest::newRow("PBFLevelPrint") << "PBFLevelPrint" << QPoint(779, 811);
    QTest::newRow("WHRLevelPrint") << "WHRLevelPrint" << QPoint(780, 906);
    QTest::newRow("ProteinLevelPrint") << "ProteinLevelPrint" << QPoint(789, 997);
    QTest::newRow("FatLevelPrint") << "FatLevelPrint" << QPoint(790, 1025);
    QTest::newRow("MineralLevelPrint") << "MineralLevelPrint" << QPoint(729, 1057);
    QTest::newRow("BMRPrint") << "BMRPrint" << QPoint(810, 1095);
    QTest::newRow("ImpedancePrint") << "ImpedancePrint" << QPoint(695, 1205);
    QTest::newRow("LiverRiskPrint") << "LiverRiskPrint" << QPoint(29, 1060);
}

void ReportM1::flags()
{
    QFETCH(QString, flag);
    QFETCH(QPoint, at);
    ReportData d = sheetFixture();
    QVERIFY(!drawSheet(Sheet::M1, d)->textsAt(at).isEmpty());
    // Only exactly "Yes" prints.
    for (const char *off : {"No", "yes", "Yes ", ""}) {
        *printFlag(d, flag) = QLatin1String(off);
        QVERIFY2(drawSheet(Sheet::M1, d)->textsAt(at).isEmpty(), off);
    }
}

void ReportM1::fonts()
{
    // Font size 12 at a screen scale of 1.25: T 9, A 8, t 12 / 1.75 = 6.
    const auto dev = drawSheet(Sheet::M1, sheetFixture(), SI, Chinese, QStringLiteral("12"), 1.25);
    const struct
    {
        QPointF at;
        int size;
    } cases[] = {
        {{130, 192}, 9},  // header: T
        {{210, 378}, 8},  // composition range: A
        {{130, 554}, 8},  // diagnosis: A
        {{299, 660}, 9},  // bar value: T
        {{512, 658}, 8},  // bar range: A
        {{29, 1060}, 8},  // liver risk: A
        {{160, 1140}, 6}, // segment range note: t
        {{380, 1230}, 9}, // ASMI: T
        {{500, 1250}, 6}, // ASMI note: t
        {{190, 1250}, 9}, // bone after the ranges: T
        {{695, 1205}, 9}, // impedance: T
    };
    for (const auto &c : cases) {
        const RecordingDevice::Text *found = nullptr;
        for (const RecordingDevice::Text &t : dev->texts())
            if (t.at == c.at)
                found = &t;
        QVERIFY2(found, qPrintable(QStringLiteral("%1,%2").arg(c.at.x()).arg(c.at.y())));
        QCOMPARE(found->pointSize, c.size);
        QCOMPARE(found->family, QStringLiteral("WenQuanYi Micro Hei"));
    }
    // On the pound sheet the bone row takes the font in force after the ASMI (T),
    // and the small font A when the ASMI is not printed.
    ReportData d = sheetFixture();
    QCOMPARE(drawSheet(Sheet::M1, d, BS)->texts().at(0).pointSize, 12);
    *printFlag(d, QStringLiteral("ASMIPrint")) = QStringLiteral("No");
    const auto bs = drawSheet(Sheet::M1, d, BS);
    for (const RecordingDevice::Text &t : bs->texts())
        if (t.at == QPointF(190, 1250))
            QCOMPARE(t.pointSize, 10);
}

QTEST_MAIN(ReportM1)
#include "tst_report_m1.moc"

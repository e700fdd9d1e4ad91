// The BCA-K1 sheet drawn onto a recording paint device: which texts, marks
// and filled rectangles go where, in kg and in pounds.

#include "reportfixture.h"
#include "sheetfixture.h"
#include "sheetlayout.h"

#include <QtTest>

#include <limits>

using namespace report;

namespace {

const QString SI = QStringLiteral("SI");
const QString BS = QStringLiteral("BS");
const QString Chinese = QStringLiteral("简体中文");
const QString English = QStringLiteral("English");
const QString Portuguese = QStringLiteral("português");
const QString Mark = QStringLiteral("√");

QStringList allTexts(const RecordingDevice &dev)
{
    QStringList out;
    for (const RecordingDevice::Text &t : dev.texts())
        out << QStringLiteral("%1,%2 %3").arg(t.at.x()).arg(t.at.y()).arg(t.text);
    return out;
}

} // namespace

class ReportK1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quietDrawerLog(); }
    void levelMarks_data();
    void levelMarks();
    void languages_data();
    void languages();
    void missingValues_data();
    void missingValues();
    void withoutWeight();
    void flags_data();
    void flags();
};

void ReportK1::levelMarks_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QPoint>("mark");
    QTest::addColumn<QPoint>("noMark");
    const QString m = QStringLiteral("男"), f = QStringLiteral("女");
    QTest::newRow("BMI 18") << m << "BMI" << 18.0 << QPoint(634, 930) << QPoint(725, 930);
    QTest::newRow("BMI 24") << m << "BMI" << 24.0 << QPoint(820, 930) << QPoint(725, 930);
    QTest::newRow("BMI 30") << m << "BMI" << 30.0 << QPoint(635, 960) << QPoint(820, 930);
    QTest::newRow("BMI 36") << m << "BMI" << 36.0 << QPoint(725, 960) << QPoint(635, 960);
    QTest::newRow("BMI 45") << m << "BMI" << 45.0 << QPoint(820, 960) << QPoint(725, 960);
    QTest::newRow("man PBF 20, PBF row") << m << "PBF" << 20.0 << QPoint(775, 990) << QPoint(837, 990);
    QTest::newRow("man PBF 20, fat row") << m << "PBF" << 20.0 << QPoint(854, 1215) << QPoint(789, 1215);
    QTest::newRow("man PBF 5") << m << "PBF" << 5.0 << QPoint(725, 990) << QPoint(775, 990);
    QTest::newRow("man PBF 5, fat row") << m << "PBF" << 5.0 << QPoint(726, 1215) << QPoint(789, 1215);
    QTest::newRow("woman PBF 29") << f << "PBF" << 29.0 << QPoint(837, 990) << QPoint(775, 990);
    QTest::newRow("man WHR 0.8") << m << "WHR" << 0.8 << QPoint(701, 1080) << QPoint(777, 1080);
    QTest::newRow("woman WHR 0.9") << f << "WHR" << 0.9 << QPoint(839, 1080) << QPoint(777, 1080);
    QTest::newRow("protein low") << m << "Protein" << 9.7 << QPoint(727, 1190) << QPoint(787, 1190);
    QTest::newRow("mineral normal") << m << "Bone" << 3.15 << QPoint(787, 1250) << QPoint(727, 1250);
}

void ReportK1::levelMarks()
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
    const auto dev = drawSheet(Sheet::K1, d);
    QCOMPARE(dev->textsAt(mark), QStringList{Mark});
    QVERIFY(dev->textsAt(noMark).isEmpty());
}

void ReportK1::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("liverRisk");
    QTest::addColumn<QString>("asmi");
    QTest::addColumn<bool>("diagnosis");
    QTest::newRow("Chinese") << Chinese << SI << "脂肪肝风险度 12.5 %" << "四肢骨骼肌指数(ASMI): 7.85" << true;
    QTest::newRow("English") << English << SI << "Fatty liver risk 12.5 %" << "ASMI: 7.85" << false;
    QTest::newRow("English BS") << English << BS << "Fatty liver risk 12.5 %" << "ASMI: 7.85" << false;
    QTest::newRow("Portuguese") << Portuguese << SI << "Risco de fígado gorduroso 12.5 %" << "MMEA: 7.85" << false;
}

void ReportK1::languages()
{
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QFETCH(QString, liverRisk);
    QFETCH(QString, asmi);
    QFETCH(bool, diagnosis);
    const auto dev = drawSheet(Sheet::K1, sheetFixture(), measure, language);
    QCOMPARE(dev->textsAt(QPointF(370, 955)), QStringList{liverRisk});
    QCOMPARE(dev->textsAt(QPointF(measure == BS ? 280 : 220, 1078)), QStringList{asmi});
    QCOMPARE(!dev->textsAt(QPointF(130, 458)).isEmpty(), diagnosis);
    QCOMPARE(!dev->textsAt(QPointF(855, 225)).isEmpty(), diagnosis);
}

void ReportK1::missingValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QVector<QPoint>>("gone");
    QTest::addColumn<QVector<QPoint>>("kept");
    const QVector<QPoint> segments{{142, 1200}, {450, 1200}, {220, 1078}, {142, 1215}, {370, 1165}};
    QTest::newRow("no trunk muscle, SI") << "TR_muscle" << SI << "no TR_muscle" << segments
                                         << QVector<QPoint>{{270, 955}};
    QTest::newRow("no trunk muscle, BS") << "TR_muscle" << BS << "no TR5"
                                         << QVector<QPoint>{{142, 1200}, {450, 1200}, {280, 1078}}
                                         << QVector<QPoint>{{270, 955}};
    QTest::newRow("no trunk fat") << "TR_fat" << SI << "no TR_fat" << QVector<QPoint>{{270, 955}}
                                  << QVector<QPoint>{{142, 1200}, {380, 1150}};
    QTest::newRow("no skeletal muscle") << "SMM" << SI << "no SMM" << QVector<QPoint>{{299, 773}, {512, 770}}
                                        << QVector<QPoint>{{512, 740}};
}

void ReportK1::missingValues()
{
    QFETCH(QString, field);
    QFETCH(QString, measure);
    QFETCH(QString, log);
    QFETCH(QVector<QPoint>, gone);
    QFETCH(QVector<QPoint>, kept);
    ReportData d = sheetFixture();
    if (field == QLatin1String("TR_muscle"))
        d.TR_muscle = 0;
    else if (field == QLatin1String("TR_fat"))
        d.TR_fat = 0;
    else
        d.SMM = 0;
    refresh(d);
    LogRecorder recorder;
    const auto dev = drawSheet(Sheet::K1, d, measure);
    QVERIFY(recorder.contains(log));
    for (const QPoint &p : gone)
        QVERIFY2(dev->textsAt(p).isEmpty(), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint &p : kept)
        QVERIFY2(!dev->textsAt(p).isEmpty(), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
}

void ReportK1::withoutWeight()
{
    // Trunk fat, the visceral-fat bar and five level rows need their flag only.
    ReportData d = sheetFixture();
    d.Weight = 0;
    const auto dev = drawSheet(Sheet::K1, d, SI, English);
    QCOMPARE(allTexts(*dev), (QStringList{"270,955 5.2", "274,1013 10", "725,930 √", "775,990 √", "777,1080 √",
                                          "787,1250 √", "789,1215 √"}));
    QCOMPARE(dev->rects().size(), 1);
    QVERIFY(hasBox(*dev, 146, 1007, 120, 6));
}

void ReportK1::flags_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("IDPrint") << "IDPrint" << QPoint(130, 192);
    QTest::newRow("GenderPrint") << "GenderPrint" << QPoint(443, 192);
    QTest::newRow("AgePrint") << "AgePrint" << QPoint(107, 225);
    QTest::newRow("HeightPrint") << "HeightPrint" << QPoint(216, 225);
    QTest::newRow("DatePrint") << "DatePrint" << QPoint(445, 225);
    QTest::newRow("UnitPrint") << "UnitPrint" << QPoint(700, 192);
    QTest::newRow("ScorePrint") << "ScorePrint" << QPoint(850, 270);
    QTest::newRow("BodyAgePrint") << "BodyAgePrint" << QPoint(850, 328);
    QTest::newRow("FatPercentPrint") << "FatPercentPrint" << QPoint(85, 321);
    QTest::newRow("WaterPrint") << "WaterPrint" << QPoint(315, 422);
    QTest::newRow("MusclePrint") << "MusclePrint" << QPoint(410, 422);
    QTest::newRow("LBMPrint") << "LBMPrint" << QPoint(480, 422);
    QTest::newRow("WeightPrint") << "WeightPrint" << QPoint(550, 422);
    QTest::newRow("BoneNormalPrint") << "BoneNormalPrint" << QPoint(212, 355);
    QTest::newRow("LineNormalPrint") << "LineNormalPrint" << QPoint(512, 600);
    QTest::newRow("SMMLinePrint") << "SMMLinePrint" << QPoint(512, 770);
    QTest::newRow("WHRLinePrint") << "WHRLinePrint" << QPoint(299, 843);
    QTest::newRow("TrunkfatPrint") << "TrunkfatPrint" << QPoint(270, 955);
    QTest::newRow("VFILinePrint") << "VFILinePrint" << QPoint(274, 1013);
    QTest::newRow("LiverRiskPrint") << "LiverRiskPrint" << QPoint(370, 955);
    QTest::newRow("SegMusclePrint") << "SegMusclePrint" << QPoint(220, 1078);
    QTest::newRow("SegFatPrint") << "SegFatPrint" << QPoint(530, 1265);
    QTest::newRow("ASMIPrint, muscle ranges") << "ASMIPrint" << QPoint(142, 1215);
    QTest::newRow("ASMIPrint, fat ranges") << "ASMIPrint" << QPoint(450, 1215);
    QTest::newRow("WeightTargetPrint") << "WeightTargetPrint" << QPoint(800, 700);
    QTest::newRow("MuscleControlPrint") << "MuscleControlPrint" << QPoint(800, 800);
    QTest::newRow("BMILevelPrint") << "BMILevelPrint" << QPoint(725, 930);
    QTest::newRow("ProteinLevelPrint") << "ProteinLevelPrint" << QPoint(787, 1190);
    QTest::newRow("MineralLevelPrint") << "MineralLevelPrint" << QPoint(727, 1250);
    QTest::newRow("BMRPrint") << "BMRPrint" << QPoint(810, 1285);
}

void ReportK1::flags()
{
    QFETCH(QString, flag);
    QFETCH(QPoint, at);
    ReportData d = sheetFixture();
    QVERIFY(!drawSheet(Sheet::K1, d)->textsAt(at).isEmpty());
    *printFlag(d, flag) = QStringLiteral("No");
    QVERIFY(drawSheet(Sheet::K1, d)->textsAt(at).isEmpty());
}

QTEST_MAIN(ReportK1)
#include "tst_report_k1.moc"

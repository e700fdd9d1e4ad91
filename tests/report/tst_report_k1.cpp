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
    void bars();
    void visceralFat_data();
    void visceralFat();
    void bodyType_data();
    void bodyType();
    void levelMarks_data();
    void levelMarks();
    void controls_data();
    void controls();
    void languages_data();
    void languages();
    void missingValues_data();
    void missingValues();
    void withoutWeight();
    void flags_data();
    void flags();
};

void ReportK1::bars()
{
    // The rule of the M1 sheet at the K1 rows: lengths from the kg values.
    ReportData d = sheetFixture();
    d.Weight = 250;
    d.Water = -5;
    d.SMM = 30.7; // 30 + 0.7 / 4 x 35 = 171.125
    refresh(d);
    for (const QString &measure : {SI, BS}) {
        const auto dev = drawSheet(Sheet::K1, d, measure);
        // The longest weight bar ends where its value keeps clear of the range
        // column at 512 (512 - 134 - the widest value 40 - a gap of 4).
        QCOMPARE(boxesAtY(*dev, 600), (QVector<QRectF>{QRectF(126, 600, 334, 6)}));
        QCOMPARE(boxesAtY(*dev, 635), (QVector<QRectF>{QRectF(126, 635, 200, 6)}));
        QCOMPARE(boxesAtY(*dev, 705), (QVector<QRectF>{QRectF(126, 705, 130, 6)}));
        QCOMPARE(boxesAtY(*dev, 740), (QVector<QRectF>{QRectF(126, 740, 10, 6)}));
        QCOMPARE(boxesAtY(*dev, 770), (QVector<QRectF>{QRectF(126, 770, 171, 6)}));
        QCOMPARE(boxesAtY(*dev, 805), (QVector<QRectF>{QRectF(126, 805, 165, 6)}));
        QCOMPARE(dev->textsAt(QPointF(468, 603)), QStringList{measure == SI ? "250.0" : "551.1"});
        QCOMPARE(dev->textsAt(QPointF(144, 743)), QStringList{measure == SI ? "-5" : "-11.0"});
        QCOMPARE(dev->textsAt(QPointF(305, 773)), QStringList{measure == SI ? "30.7" : "67.7"});
    }
    // A collapsed range draws the shortest bar.
    d = sheetFixture();
    d.WHR_Min = d.WHR_Max = d.whr_middle = 0.9;
    QCOMPARE(boxesAtY(*drawSheet(Sheet::K1, d), 840), (QVector<QRectF>{QRectF(126, 840, 10, 6)}));
}

void ReportK1::visceralFat_data()
{
    QTest::addColumn<double>("vfi");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("textX");
    QTest::newRow("6.2: w 6") << 6.2 << 10 << 164;
    QTest::newRow("6.5: w 15") << 6.5 << 15 << 169;
    QTest::newRow("10: w 120") << 10.0 << 120 << 274;
    QTest::newRow("18: w 360, the last scaled bar") << 18.0 << 360 << 514;
    QTest::newRow("20: w 420") << 20.0 << 360 << 514;
    QTest::newRow("0") << 0.0 << 10 << 164;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 360 << 514;
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << 10 << 164;
}

void ReportK1::visceralFat()
{
    QFETCH(double, vfi);
    QFETCH(int, width);
    QFETCH(int, textX);
    ReportData d = sheetFixture();
    d.VFI = vfi;
    const auto dev = drawSheet(Sheet::K1, d);
    QCOMPARE(boxesAtY(*dev, 1007), (QVector<QRectF>{QRectF(146, 1007, width, 6)}));
    QCOMPARE(dev->textsAt(QPointF(textX, 1013)), QStringList{QString::number(vfi)});
}

void ReportK1::bodyType_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QPoint>("corner");
    const QPoint corners[9] = {{700, 450}, {700, 523}, {700, 600}, {790, 450}, {790, 523},
                               {790, 600}, {878, 450}, {878, 523}, {878, 600}};
    for (int code = 1; code <= 9; ++code)
        QTest::newRow(qPrintable(QString::number(code))) << code << corners[code - 1];
    QTest::newRow("0 takes cell 9") << 0 << QPoint(878, 600);
    QTest::newRow("12 takes cell 9") << 12 << QPoint(878, 600);
}

void ReportK1::bodyType()
{
    QFETCH(int, code);
    QFETCH(QPoint, corner);
    ReportData d = sheetFixture();
    d.BodyType = code;
    const auto dev = drawSheet(Sheet::K1, d);
    QVector<QRectF> squares;
    for (const RecordingDevice::Rect &r : dev->rects())
        if (r.filled && r.rect.size() == QSizeF(10, 10))
            squares << r.rect;
    QCOMPARE(squares, (QVector<QRectF>{QRectF(corner, QSizeF(10, 10))}));
}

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

void ReportK1::controls_data()
{
    QTest::addColumn<QString>("measure");
    QTest::addColumn<double>("fat");
    QTest::addColumn<double>("control");
    QTest::addColumn<QString>("fatText");
    QTest::addColumn<QStringList>("controlTexts"); // at x 800 and 815 on y 735
    QTest::newRow("SI") << SI << 12.345 << 3.26 << "12.345" << QStringList{"+", "3.3"};
    QTest::newRow("BS") << BS << 12.345 << 3.26 << "27.2" << QStringList{"+", "7.2"};
    QTest::newRow("SI negative") << SI << 12.345 << -0.04 << "12.345" << QStringList{"-0.0"};
}

void ReportK1::controls()
{
    QFETCH(QString, measure);
    QFETCH(double, fat);
    QFETCH(double, control);
    QFETCH(QString, fatText);
    QFETCH(QStringList, controlTexts);
    ReportData d = sheetFixture();
    d.Fat = fat;
    d.Weight_control = control;
    refresh(d);
    const auto dev = drawSheet(Sheet::K1, d, measure);
    QCOMPARE(dev->textsAt(QPointF(160, 321)), QStringList{fatText});
    QStringList drawn = dev->textsAt(QPointF(800, 735)) + dev->textsAt(QPointF(815, 735));
    QCOMPARE(drawn, controlTexts);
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

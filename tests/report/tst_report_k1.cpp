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

using sheetrows::both;
using sheetrows::only;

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
    void texts_data();
    void texts();
    void nothingOfTheM1Sheet();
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
    void placesMatchTheBackground_data();
    void placesMatchTheBackground();
};

void ReportK1::texts_data()
{
    QTest::addColumn<QString>("measure");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("text");

    // Header
    both("number/name", 130, 192, "P7/Lin");
    both("male", 443, 192, Mark);
    both("age", 107, 225, "40");
    both("height", 216, 225, "175.0", "5'9");
    both("test time", 445, 225, "2024-06-15  10:00:00");
    both("site", 700, 192, "Lakeside Clinic");
    both("phone", 700, 225, "0571-8888");
    both("score", 850, 270, "82.5");
    both("body age", 850, 328, "38");
    // Shares
    both("fat %", 85, 321, "15%");
    both("bone %", 85, 355, "4.3%");
    both("protein %", 85, 389, "15.7%");
    both("water %", 85, 422, "60.0%");
    // Masses: every digit in kg, one decimal in pounds
    both("fat", 160, 321, "10.5", "23.1");
    both("bone", 160, 355, "3", "6.6");
    both("protein", 160, 389, "11", "24.3");
    both("water", 160, 422, "42", "92.6");
    both("water column", 315, 422, "42", "92.6");
    both("muscle", 410, 422, "52", "114.6");
    both("lean mass", 480, 422, "59.5", "131.2");
    both("weight", 550, 422, "70", "154.3");
    // Composition ranges
    both("fat range", 212, 321, "[7.0-14.0]", "[15.4-30.9]");
    both("bone range", 212, 355, "[3.0-4.0]", "[6.6-8.8]");
    both("protein range", 212, 389, "[10.0-12.0]", "[22.0-26.5]");
    both("water range", 212, 422, "[36.0-44.0]", "[79.4-97.0]");
    // Diagnosis and physician
    both("diagnosis", 130, 458, "体脂率正常");
    both("physician caption", 810, 225, "医师：");
    both("physician", 855, 225, "王医生");
    // Bars: middle 165, upper bound 200, lower bound 130
    both("weight bar", 165 + 134, 603, "70.0", "154.3");
    both("muscle bar", 200 + 134, 638, "52.0", "114.6");
    both("PBF bar", 165 + 134, 673, "15");
    both("bone bar", 130 + 134, 708, "3", "6.6");
    both("water bar", 182 + 134, 743, "42", "92.6");
    both("SMM bar", 165 + 134, 773, "30", "66.1");
    both("BMI bar", 165 + 136, 808, "21.25");
    both("WHR bar", 165 + 134, 843, "0.9");
    both("weight range", 512, 600, "[63.0 - 77.0]", "[138.9 - 169.8]");
    both("muscle range", 512, 635, "[44.0 - 52.0]", "[97.0 - 114.6]");
    both("PBF range", 512, 670, "[10.0 - 20.0]");
    both("bone bar range", 512, 705, "[3.0 - 4.0]", "[6.6 - 8.8]");
    both("water bar range", 512, 740, "[36.0 - 44.0]", "[79.4 - 97.0]");
    both("SMM range", 512, 770, "[26.0 - 34.0]", "[57.3 - 75.0]");
    both("BMI range", 512, 805, "[18.5 - 24.0]");
    both("WHR range", 512, 840, "[0.80 - 1.00]");
    // Fat
    both("trunk fat", 270, 955, "5.2", "11.5");
    both("visceral fat", 274, 1013, "10");
    both("liver risk", 370, 955, "脂肪肝风险度 12.5 %");
    // Segments: muscle, then fat
    both("trunk muscle", 142, 1200, "25.00", "55.12");
    both("right arm muscle", 80, 1150, "3.10", "6.83");
    both("left arm muscle", 220, 1150, "3.00", "6.61");
    both("right leg muscle", 80, 1250, "9.20", "20.28");
    both("left leg muscle", 220, 1250, "9.00", "19.84");
    both("trunk fat seg", 450, 1200, "5.20", "11.46");
    both("right arm fat", 380, 1150, "0.80", "1.76");
    both("left arm fat", 540, 1150, "0.90", "1.98");
    both("right leg fat", 380, 1250, "1.70", "3.75");
    both("left leg fat", 540, 1250, "1.80", "3.97");
    only(SI, "ASMI", 220, 1078, "四肢骨骼肌指数(ASMI): 7.85");
    only(BS, "ASMI", 280, 1078, "四肢骨骼肌指数(ASMI): 7.85");
    only(SI, "ASMI note", 440, 1078, "正常范围[ > 7.0 ]");
    // Segment ranges: each arm and leg place carries the range of its pair;
    // the pound sheet writes them at the same places, in pounds.
    both("muscle trunk range", 142, 1215, "[24.94-30.48]", "[54.98-67.20]");
    both("muscle right arm range", 70, 1165, "[2.63-3.22]", "[5.80-7.10]");
    both("muscle left arm range", 210, 1165, "[2.63-3.22]", "[5.80-7.10]");
    both("muscle right leg range", 70, 1265, "[8.30-10.14]", "[18.30-22.35]");
    both("muscle left leg range", 210, 1265, "[8.30-10.14]", "[18.30-22.35]");
    both("fat trunk range", 450, 1215, "[5.16-6.31]", "[11.38-13.91]");
    both("fat right arm range", 370, 1165, "[0.60-0.73]", "[1.32-1.61]");
    both("fat left arm range", 530, 1165, "[0.60-0.73]", "[1.32-1.61]");
    both("fat right leg range", 370, 1265, "[1.55-1.89]", "[3.42-4.17]");
    both("fat left leg range", 530, 1265, "[1.55-1.89]", "[3.42-4.17]");
    // Weight control: one decimal in both unit systems
    both("target weight", 800, 700, "68.5", "151.0");
    both("weight control", 800, 735, "-2.5", "-5.5");
    both("fat control sign", 800, 770, "+");
    both("fat control", 815, 770, "2.5", "5.5");
    both("muscle control", 800, 800, "0.0");
    // Levels
    both("BMI normal", 725, 930, Mark);
    both("PBF normal", 775, 990, Mark);
    both("WHR normal", 777, 1080, Mark);
    both("protein normal", 787, 1190, Mark);
    both("mineral low", 727, 1250, Mark);
    both("fat normal", 789, 1215, Mark);
    both("BMR", 810, 1285, "1650");
}

void ReportK1::texts()
{
    QFETCH(QString, measure);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, text);
    const auto dev = drawSheet(Sheet::K1, sheetFixture(), measure);
    QCOMPARE(dev->textsAt(QPointF(x, y)), QStringList{text});
}

void ReportK1::nothingOfTheM1Sheet()
{
    // No water compartments, oedema, skeletal-muscle text, muscle levels,
    // segment bone or impedances; nothing twice at one place.
    for (const QString &measure : {SI, BS}) {
        const auto dev = drawSheet(Sheet::K1, sheetFixture(), measure);
        for (const QString &text : {QStringLiteral("25.20"), QStringLiteral("16.80"), QStringLiteral("0.4"),
                                    QStringLiteral("1.50"), QStringLiteral("301")})
            QVERIFY2(!dev->find(text), qPrintable(text));
        QVector<QPointF> places;
        for (const RecordingDevice::Text &t : dev->texts()) {
            QVERIFY2(!places.contains(t.at), qPrintable(t.text));
            places << t.at;
        }
        QCOMPARE(dev->count(Mark), 1 + 6);
    }
}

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

void ReportK1::placesMatchTheBackground_data()
{
    sheetrows::unitsAndLanguages();
}

void ReportK1::placesMatchTheBackground()
{
    QFETCH(QString, measure);
    QFETCH(QString, language);
    const QVector<layout::WrittenArea> areas =
        layout::k1WrittenAreas(measure == BS) + barLanes(layout::k1::Bars, layout::k1::BarY)
        + layout::unitMarkAreas(layout::k1UnitMarks()) + QVector<layout::WrittenArea>{layout::heightUnitArea(layout::k1::Height)};
    ReportData extreme = sheetFixture();
    extreme.Weight = 500;
    extreme.VFI = 99;
    for (const ReportData &d : {sheetFixture(), extreme}) {
        const auto dev = drawSheet(Sheet::K1, d, measure, language);
        const QString outside = outsideAreas(*dev, areas);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
    }
}

QTEST_MAIN(ReportK1)
#include "tst_report_k1.moc"

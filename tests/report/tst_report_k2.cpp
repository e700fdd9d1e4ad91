// The BCA-K2 sheet drawn onto a recording paint device: which texts, marks
// and filled rectangles go where, in kg and in pounds, in every language.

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

QString range(const QString &min, const QString &max)
{
    return QLatin1Char('[') + min + QLatin1Char('-') + max + QLatin1Char(']');
}

// Texts drawn inside `r`.
QStringList textsIn(const RecordingDevice &dev, const QRect &r)
{
    QStringList out;
    for (const RecordingDevice::Text &t : dev.texts())
        if (r.contains(t.at.toPoint()))
            out << t.text;
    return out;
}

} // namespace

class ReportK2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quietDrawerLog(); }
    void texts_data();
    void texts();
    void nothingElse();
    void bars_data();
    void bars();
    void edemaMarks_data();
    void edemaMarks();
    void sexWords_data();
    void sexWords();
    void fatMarkBySex_data();
    void fatMarkBySex();
    void languages_data();
    void languages();
    void poundsHaveNoSegmentRanges();
    void missingValues_data();
    void missingValues();
    void withoutWeight();
    void placesMatchTheBackground_data();
    void placesMatchTheBackground();
};

void ReportK2::texts_data()
{
    QTest::addColumn<QString>("measure");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("text");
    const ReportData d = sheetFixture();

    // Header
    both("number/name", 130, 192, "P7/Lin");
    both("male", 441, 192, Mark);
    both("age", 107, 225, "40");
    both("height", 216, 225, "175.0", "5'9");
    both("test time", 445, 225, "2024-06-15  10:00:00");
    both("site", 700, 192, "Lakeside Clinic");
    both("phone", 700, 225, "0571-8888");
    both("score", 850, 270, "82.5");
    both("body age", 850, 328, "38");
    // Shares
    both("fat %", 85, 310, "15%");
    both("bone %", 85, 340, "4.3%");
    both("protein %", 85, 360, "15.7%");
    both("water %", 85, 410, "60.0%");
    // Masses: the shortest form in kg, one decimal in pounds
    both("fat", 160, 310, "10.5", "23.1");
    both("bone", 160, 340, "3", "6.6");
    both("protein", 160, 360, "11", "24.3");
    both("water", 160, 410, "42", "92.6");
    both("water column", 330, 410, "42", "92.6");
    both("muscle", 410, 420, "52", "114.6");
    both("lean mass", 480, 420, "59.5", "131.2");
    both("weight", 550, 420, "70", "154.3");
    both("ICW", 300, 465, "25.2", "55.56");
    both("ECW", 360, 465, "16.8", "37.04");
    // Composition ranges
    both("fat range", 212, 310, "[7.0-14.0]", "[15.4-30.9]");
    both("bone range", 212, 340, "[3.0-4.0]", "[6.6-8.8]");
    both("protein range", 212, 360, "[10.0-12.0]", "[22.0-26.5]");
    both("water range", 212, 410, "[36.0-44.0]", "[79.4-97.0]");
    // Diagnosis and physician
    both("diagnosis", 130, 530, "体脂率正常");
    both("physician caption", 810, 225, "医师：");
    both("physician", 855, 225, "王医生");
    // Bars: every value in the shortest form in kg
    both("weight bar", 165 + 134, 603, "70", "154.3");
    both("muscle bar", 200 + 134, 638, "52", "114.6");
    both("PBF bar", 165 + 134, 673, "15");
    both("bone bar", 130 + 134, 708, "3", "6.6");
    both("water bar", 182 + 134, 743, "42", "92.6");
    both("SMM bar", 165 + 134, 773, "30", "66.1");
    both("BMI bar", 165 + 136, 808, "21.25");
    both("WHR bar", 165 + 136, 843, "0.9");
    both("weight range", 512, 600, "[63.0 - 77.0]", "[138.9 - 169.8]");
    both("muscle range", 512, 635, "[44.0 - 52.0]", "[97.0 - 114.6]");
    both("PBF range", 512, 670, "[10.0 - 20.0]");
    both("bone bar range", 512, 705, "[3.0 - 4.0]", "[6.6 - 8.8]");
    both("water bar range", 512, 740, "[36.0 - 44.0]", "[79.4 - 97.0]");
    both("SMM range", 512, 770, "[26.0 - 34.0]", "[57.3 - 75.0]");
    both("BMI range", 512, 805, "[18.5 - 24.0]");
    both("WHR range", 512, 840, "[0.80 - 1.00]");
    // Fat and water block
    both("water share", 440, 955, "60.0");
    both("ICW below", 438, 1020, "25.2", "55.56");
    both("ECW below", 408, 1088, "16.8", "37.04");
    both("edema", 480, 1048, "0.4");
    both("edema high", 518, 1005, Mark);
    both("edema range", 500, 1080, "0.3-0.35");
    both("trunk fat", 160, 955, "5.2", "11.5");
    both("visceral fat", 84 + 48, 1032, "10");
    both("liver risk", 40, 1055, "脂肪肝风险度 12.5 %");
    // Segments: water, then fat, two decimals
    both("trunk water", 172, 1250, "20.10", "44.31");
    both("right arm water", 90, 1190, "2.45", "5.40");
    both("left arm water", 245, 1190, "2.41", "5.31");
    both("right leg water", 90, 1290, "6.80", "14.99");
    both("left leg water", 245, 1290, "6.75", "14.88");
    both("trunk fat seg", 450, 1250, "5.20", "11.46");
    both("right arm fat", 365, 1190, "0.80", "1.76");
    both("left arm fat", 525, 1190, "0.90", "1.98");
    both("right leg fat", 365, 1290, "1.70", "3.75");
    both("left leg fat", 525, 1290, "1.80", "3.97");
    // Segment ranges, kg only: each arm and leg place carries its pair's range
    const QString waterArm = range(d.Water_Arm_Min, d.Water_Arm_Max);
    const QString waterLeg = range(d.Water_Leg_Min, d.Water_Leg_Max);
    only(SI, "water trunk range", 160, 1265, range(d.Water_Trunk_Min, d.Water_Trunk_Max));
    only(SI, "water right arm range", 80, 1215, waterArm);
    only(SI, "water left arm range", 235, 1215, waterArm);
    only(SI, "water right leg range", 80, 1275, waterLeg);
    only(SI, "water left leg range", 235, 1275, waterLeg);
    only(SI, "fat trunk range", 438, 1265, "[5.16-6.31]");
    only(SI, "fat right arm range", 355, 1215, "[0.60-0.73]");
    only(SI, "fat left arm range", 515, 1215, "[0.60-0.73]");
    only(SI, "fat right leg range", 355, 1275, "[1.55-1.89]");
    only(SI, "fat left leg range", 515, 1275, "[1.55-1.89]");
    // Weight control: the shortest form in kg, one decimal in pounds
    both("target weight", 800, 710, "68.5", "151.0");
    both("weight control", 800, 740, "-2.5", "-5.5");
    both("fat control sign", 800, 775, "+");
    both("fat control", 815, 775, "2.5", "5.5");
    both("muscle control", 800, 805, "0", "0.0");
    // Levels
    both("BMI normal", 725, 933, Mark);
    both("PBF normal", 775, 993, Mark);
    both("WHR normal", 777, 1087, Mark);
    both("protein normal", 787, 1205, Mark);
    both("mineral low", 727, 1267, Mark);
    both("fat normal, a man", 790, 1233, Mark);
    both("BMR", 810, 1300, "1650");
}

void ReportK2::texts()
{
    QFETCH(QString, measure);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, text);
    const auto dev = drawSheet(Sheet::K2, sheetFixture(), measure);
    QCOMPARE(dev->textsAt(QPointF(x, y)), QStringList{text});
}

// No skeletal-muscle text, muscle levels, segment muscle or bone, ASMI or
// impedances; nothing twice at one place; the body type square and the
// nine bars are the only boxes.
void ReportK2::nothingElse()
{
    for (const QString &measure : {SI, BS}) {
        const auto dev = drawSheet(Sheet::K2, sheetFixture(), measure);
        for (const QString &text : {QStringLiteral("25.00"), QStringLiteral("3.10"), QStringLiteral("1.50"),
                                    QStringLiteral("301"), QStringLiteral("四肢骨骼肌指数(ASMI): 7.85")})
            QVERIFY2(!dev->find(text), qPrintable(text));
        QVector<QPointF> places;
        for (const RecordingDevice::Text &t : dev->texts()) {
            QVERIFY2(!places.contains(t.at), qPrintable(t.text));
            places << t.at;
        }
        QCOMPARE(dev->rects().size(), 8 + 1 + 1);
        QVERIFY(hasBox(*dev, 790, 523, 10, 10)); // body type 5
        QCOMPARE(dev->count(Mark), 1 + 6 + 1);    // sex, six level rows, oedema
    }
}

void ReportK2::bars_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("textX");
    QTest::newRow("weight at the lower bound") << "weight" << 50.0 << 50.0 << 70.0 << 126 << 130 << 264;
    QTest::newRow("weight at the middle") << "weight" << 60.0 << 50.0 << 70.0 << 126 << 165 << 299;
    QTest::newRow("weight at the upper bound") << "weight" << 70.0 << 50.0 << 70.0 << 126 << 200 << 334;
    QTest::newRow("weight, empty range") << "weight" << 65.0 << 60.0 << 60.0 << 126 << 10 << 144;
    QTest::newRow("weight, inverted range") << "weight" << 65.0 << 70.0 << 50.0 << 126 << 10 << 144;
    // The longest bar keeps its value clear of the range column at 512.
    QTest::newRow("BMI far above") << "bmi" << 60.0 << 18.5 << 24.0 << 126 << 332 << 468;
    QTest::newRow("BMI far below") << "bmi" << 1.0 << 18.5 << 24.0 << 126 << 10 << 146;
    QTest::newRow("BMI no number") << "bmi" << std::numeric_limits<double>::quiet_NaN() << 18.5 << 24.0 << 126 << 10
                                   << 146;
    QTest::newRow("WHR at the middle") << "whr" << 0.9 << 0.8 << 1.0 << 128 << 165 << 301;
}

void ReportK2::bars()
{
    QFETCH(QString, bar);
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, x);
    QFETCH(int, length);
    QFETCH(int, textX);
    ReportData d = sheetFixture();
    int y = 0;
    if (bar == QLatin1String("weight")) {
        d.Weight = value, d.Weight_Min = min, d.Weight_Max = max, y = 600;
    } else if (bar == QLatin1String("bmi")) {
        d.BMI = value, d.BMI_Min = min, d.BMI_Max = max, y = 805;
    } else {
        d.WHR = value, d.WHR_Min = min, d.WHR_Max = max, y = 840;
    }
    refresh(d);
    const auto dev = drawSheet(Sheet::K2, d);
    const QVector<QRectF> boxes = boxesAtY(*dev, y);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0], QRectF(x, y, length, 6));
    QCOMPARE(dev->textsAt(QPointF(textX, y + 3)).size(), 1);
}

void ReportK2::edemaMarks_data()
{
    QTest::addColumn<double>("edema");
    QTest::addColumn<int>("y"); // 0: no mark
    QTest::newRow("0.29: low") << 0.29 << 966;
    QTest::newRow("0.3: normal") << 0.3 << 986;
    QTest::newRow("0.35: normal") << 0.35 << 986;
    QTest::newRow("0.36: high") << 0.36 << 1005;
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void ReportK2::edemaMarks()
{
    QFETCH(double, edema);
    QFETCH(int, y);
    ReportData d = sheetFixture();
    d.Edema = edema;
    const auto dev = drawSheet(Sheet::K2, d);
    QStringList marks;
    for (int row : {966, 986, 1005})
        if (dev->textAt(QPointF(518, row)) == Mark)
            marks << QString::number(row);
    QCOMPARE(marks, y ? QStringList{QString::number(y)} : QStringList());
}

void ReportK2::sexWords_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<int>("x");
    QTest::newRow("男") << "男" << 441;
    QTest::newRow("male") << "male" << 441;
    QTest::newRow("Masculino") << "Masculino" << 441;
    QTest::newRow("女") << "女" << 515;
    QTest::newRow("female") << "female" << 515;
    QTest::newRow("Feminino") << "Feminino" << 515;
    QTest::newRow("empty") << "" << 515;
}

// Every language's male word marks the male column, on every language's sheet.
void ReportK2::sexWords()
{
    QFETCH(QString, sex);
    QFETCH(int, x);
    ReportData d = sheetFixture();
    d.Sex = sex;
    for (const QString &language : {Chinese, English, Portuguese}) {
        const auto dev = drawSheet(Sheet::K2, d, SI, language);
        QCOMPARE(dev->textAt(QPointF(x, 192)), Mark);
        QVERIFY(dev->textAt(QPointF(x == 441 ? 515 : 441, 192)).isEmpty());
    }
}

void ReportK2::fatMarkBySex_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<double>("pbf");
    QTest::addColumn<int>("pbfX");
    QTest::addColumn<int>("fatX");
    QTest::newRow("man 15: inside the normal box, as a woman's") << "Masculino" << 15.0 << 775 << 790;
    QTest::newRow("man 20: normal PBF, high fat") << "male" << 20.0 << 775 << 854;
    QTest::newRow("woman 22") << "Feminino" << 22.0 << 775 << 790;
    QTest::newRow("woman 28: normal PBF, high fat") << "女" << 28.0 << 775 << 854;
    QTest::newRow("woman 17") << "female" << 17.0 << 725 << 727;
}

void ReportK2::fatMarkBySex()
{
    QFETCH(QString, sex);
    QFETCH(double, pbf);
    QFETCH(int, pbfX);
    QFETCH(int, fatX);
    ReportData d = sheetFixture();
    d.Sex = sex;
    d.PBF = pbf;
    const auto dev = drawSheet(Sheet::K2, d);
    QCOMPARE(dev->textAt(QPointF(pbfX, 993)), Mark);
    QCOMPARE(dev->textAt(QPointF(fatX, 1233)), Mark);
}

void ReportK2::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("Chinese") << Chinese << true;
    QTest::newRow("English") << English << false;
    QTest::newRow("Portuguese") << Portuguese << false;
    QTest::newRow("english, lower case") << "english" << false;
}

// The diagnosis, the physician and the liver-risk line are on the Chinese
// sheet only.
void ReportK2::languages()
{
    QFETCH(QString, language);
    QFETCH(bool, chinese);
    LogRecorder log;
    const auto dev = drawSheet(Sheet::K2, sheetFixture(), SI, language);
    QCOMPARE(!textsIn(*dev, layout::k2::DiagnosisArea.rect).isEmpty(), chinese);
    QCOMPARE(dev->textAt(QPointF(810, 225)).isEmpty(), !chinese);
    QCOMPARE(dev->textAt(QPointF(855, 225)).isEmpty(), !chinese);
    QCOMPARE(dev->textAt(QPointF(40, 1055)).isEmpty(), !chinese);
    QCOMPARE(log.contains(QStringLiteral("K2 打印医生诊断")), chinese);
    QVERIFY(log.contains(QStringLiteral("reportBCAK2")));
}

void ReportK2::poundsHaveNoSegmentRanges()
{
    const auto dev = drawSheet(Sheet::K2, sheetFixture(), BS);
    for (const QString &text : textsIn(*dev, QRect(20, 1134, 590, 180)))
        QVERIFY2(!text.startsWith(QLatin1Char('[')), qPrintable(text));
    QCOMPARE(textsIn(*dev, QRect(20, 1134, 590, 180)).size(), 10);
    const auto kg = drawSheet(Sheet::K2, sheetFixture(), SI);
    QCOMPARE(textsIn(*kg, QRect(20, 1134, 590, 180)).size(), 20);
}

void ReportK2::missingValues_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("logged");
    QTest::newRow("no SMM") << "SMM" << "no SMM" << 2;
    QTest::newRow("no trunk fat") << "TR_fat" << "no TR_fat" << 1;
    QTest::newRow("no segments") << "RA_water" << "no TR5" << 1;
}

void ReportK2::missingValues()
{
    QFETCH(QString, missing);
    QFETCH(QString, log);
    QFETCH(int, logged);
    ReportData d = sheetFixture();
    if (missing == QLatin1String("SMM"))
        d.SMM = 0.00001;
    else if (missing == QLatin1String("TR_fat"))
        d.TR_fat = 0;
    else
        d.RA_water = 0.00001;
    LogRecorder recorder;
    const auto dev = drawSheet(Sheet::K2, d);
    const QStringList lines = recorder.lines();
    QCOMPARE(int(std::count_if(lines.begin(), lines.end(), [&log](const QString &l) { return l.contains(log); })),
             logged);
    if (missing == QLatin1String("SMM")) {
        QVERIFY(boxesAtY(*dev, 770).isEmpty());
        QVERIFY(dev->textsAt(QPointF(512, 770)).isEmpty());
    } else if (missing == QLatin1String("TR_fat")) {
        QVERIFY(dev->textsAt(QPointF(160, 955)).isEmpty());
    } else {
        QVERIFY(textsIn(*dev, QRect(20, 1134, 590, 180)).isEmpty());
    }
}

// Without a weight only the flag-only items and the diagnosis are drawn.
void ReportK2::withoutWeight()
{
    ReportData d = sheetFixture();
    d.Weight = 0.0001;
    const auto dev = drawSheet(Sheet::K2, d);
    QVERIFY(!dev->find(QStringLiteral("P7/Lin")));
    QVERIFY(boxesAtY(*dev, 600).isEmpty());
    QVERIFY(dev->textsAt(QPointF(518, 1005)).isEmpty());
    QCOMPARE(dev->textAt(QPointF(160, 955)), QStringLiteral("5.2"));         // trunk fat
    QVERIFY(hasBox(*dev, 40, 1022, 84, 6));                                   // visceral fat
    QCOMPARE(dev->textAt(QPointF(130, 530)), QStringLiteral("体脂率正常"));   // diagnosis
    QCOMPARE(dev->textAt(QPointF(725, 933)), Mark);                           // BMI
    QCOMPARE(dev->textAt(QPointF(775, 993)), Mark);                           // PBF
    QCOMPARE(dev->textAt(QPointF(777, 1087)), Mark);                          // WHR
    QCOMPARE(dev->textAt(QPointF(790, 1233)), Mark);                          // fat
    QVERIFY(dev->textsAt(QPointF(787, 1205)).isEmpty());                      // protein needs the weight
    QCOMPARE(dev->count(Mark), 5);                                           // BMI, PBF, WHR, mineral, fat
}

void ReportK2::placesMatchTheBackground_data()
{
    sheetrows::unitsAndLanguages();
}

// Every text and box the drawer writes lands on a place the backgrounds
// leave blank for it.
void ReportK2::placesMatchTheBackground()
{
    QFETCH(QString, measure);
    QFETCH(QString, language);
    const QVector<layout::WrittenArea> areas = layout::k2WrittenAreas(measure == BS)
                                               + barLanes(layout::k2::Bars, layout::k2::BarY)
                                               + layout::unitMarkAreas(layout::k2UnitMarks()) + QVector<layout::WrittenArea>{layout::heightUnitArea(layout::k2::Height)};
    ReportData extreme = sheetFixture();
    extreme.Weight = 500;
    extreme.VFI = 99;
    for (const ReportData &d : {sheetFixture(), extreme}) {
        const auto dev = drawSheet(Sheet::K2, d, measure, language);
        const QString outside = outsideAreas(*dev, areas);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
    }
}

QTEST_MAIN(ReportK2)
#include "tst_report_k2.moc"

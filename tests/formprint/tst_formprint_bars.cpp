// The bars, level marks and sheet sections of a form page on a recording
// paint device: bar lengths (also for values that are no number or a
// range without width), the grade boundaries, the K4 form as built in and
// the K2 water block with the range column in kilograms and pounds.

#include "formpagefixture.h"
#include "reportfixture.h"
#include "testenv.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace formprint;
using namespace formtest;

namespace {

// Infinity is used for bar values and ranges that are not finite.
const double inf = std::numeric_limits<double>::infinity();

// The block geometry of the bar tests.
QVariantMap block(double baseLine = 135, double margin = 28, double maxLine = 300, double minLine = 3)
{
    // LineStartX 100 and WeightLineY 500 are the x and y that the bar tests expect the weight bar
    // to start from, before any moves.
    return {{"LineStartX", 100}, {"BaseLine", baseLine}, {"LineMargin", margin}, {"MaxLine", maxLine},
            {"MinLine", minLine}, {"WeightLineY", 500}};
}

// The filled rectangles with their top at `top`.
QVector<QRectF> barsAt(const RecordingDevice &device, double top)
{
    // qFuzzyCompare treats 0 as equal only to an exact 0, so both sides are shifted by 1 to
    // compare tops near zero too. Only filled rectangles count, so outlines drawn at the same
    // height are ignored.
    QVector<QRectF> bars;
    for (const RecordingDevice::Rect &r : device.rects())
        if (r.filled && qFuzzyCompare(r.rect.top() + 1, top + 1))
            bars << r.rect;
    return bars;
}

QPointF at(int x, int y)
{
    // Positions are given as whole numbers, because the texts are expected at coordinates
    // truncated to integers.
    return QPointF(x, y);
}

} // namespace

class FormBars : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void barLength_data();
    void barLength();
    void waterSheetRows_data();
    void waterSheetRows();
    void vfiBar_data();
    void vfiBar();
    void grades_data();
    void grades();
    void bodyType_data();
    void bodyType();
    void k4AsBuiltIn();
    void k4RangesInPounds();
    void k2WaterBlock_data();
    void k2WaterBlock();
    void waterSheetRangesSwitchedOff();
    void waterFormPrintsItsOwnRanges_data();
    void waterFormPrintsItsOwnRanges();
    void k3Section_data();
    void k3Section();

private:
    std::unique_ptr<TempWorkDir> m_dir;
};

// The shipped database, for the forms as they come.
void FormBars::initTestCase()
{
    // The database is opened once for the whole class, because the vfiBar rows read the shipped
    // rows of table Print through formSheetFor.
    m_dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
}

void FormBars::cleanupTestCase()
{
    closeDefaultDatabase();
    m_dir.reset();
}

void FormBars::barLength_data()
{
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QVariantMap>("geometry");
    QTest::addColumn<int>("length");
    // The expected lengths put BaseLine at the middle of the range and BaseLine + LineMargin at
    // its upper end. With block(), 70 in 60 to 80 gives 135 and 80 gives 163. A value of 0 lies
    // below zero on that line and is lifted to MinLine 3, and 200 lies past MaxLine and is held at
    // 300.
    QTest::newRow("middle: BaseLine") << 70.0 << 60.0 << 80.0 << block() << 135;
    QTest::newRow("upper end: BaseLine + LineMargin") << 80.0 << 60.0 << 80.0 << block() << 163;
    QTest::newRow("far above: MaxLine") << 200.0 << 60.0 << 80.0 << block() << 300;
    QTest::newRow("raw 12.9 cut to 12") << 70.0 << 60.0 << 80.0 << block(12.9) << 12;
    QTest::newRow("negative raw: MinLine") << 0.0 << 60.0 << 80.0 << block() << 3;
    // When MinLine is larger than MaxLine, the expected length is the minimum truncated: 320.7
    // becomes 320, even though MaxLine is 300.
    QTest::newRow("MinLine above MaxLine") << 70.0 << 60.0 << 80.0 << block(135, 28, 300, 320.7) << 320;
    // A range with no width, a value that is not a number, and an infinite value or range all
    // expect MinLine instead of a length worked out from them.
    QTest::newRow("no width, above") << 75.0 << 70.0 << 70.0 << block() << 3;
    QTest::newRow("no width, below") << 65.0 << 70.0 << 70.0 << block() << 3;
    QTest::newRow("no width, at it") << 70.0 << 70.0 << 70.0 << block() << 3;
    QTest::newRow("value no number") << double(NAN) << 60.0 << 80.0 << block() << 3;
    QTest::newRow("value infinite") << inf << 60.0 << 80.0 << block() << 3;
    QTest::newRow("range infinite") << 70.0 << -inf << inf << block() << 3;
    QTest::newRow("beyond the int range: MaxLine") << 1e12 << 60.0 << 80.0 << block() << 300;
    QTest::newRow("far beyond below: MinLine") << -1e12 << 60.0 << 80.0 << block() << 3;
}

void FormBars::barLength()
{
    QFETCH(double, weight);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QVariantMap, geometry);
    QFETCH(int, length);
    // The moves check how offsets combine. The bar is expected at x 100 + Xmove 2 + thmove 0.5 =
    // 102.5 and y 500 + Ymove 1 = 501, while its length stays in plain units of the geometry and
    // is not multiplied by the scale of 1.5.
    PositionSet set = positionsOf({"WeightLinePrint"}, geometry);
    set.Xmove = 2;
    set.Ymove = 1;
    set.thmove = 0.5;
    const FormJob job = jobOf("BCA-M1", set, false, 1.5);
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) {
        drawResultBars(page, resultOf({{"Weight", weight}, {"Weight_Min", lower}, {"Weight_Max", upper}}), job);
    });
    const QVector<QRectF> bars = barsAt(device, 501);
    QCOMPARE(bars.size(), 1);
    QCOMPARE(bars[0], QRectF(102.5, 501, length, 9)); // 6 high at 1.5
    QCOMPARE(device.texts().size(), 1);
    const RecordingDevice::Text &t = device.texts().first();
    // The 12 and 7.5 are 8 and 5 units at scale 1.5, the same offsets that vfiBar checks at other
    // scales. For the middle row this gives int(135 + 100 + 12 + 2.5) = 249 and int(500 + 7.5 + 1)
    // = 508.
    QCOMPARE(t.at, QPointF(int(length + 100 + 12 + 2.5), int(500 + 7.5 + 1)));
    QCOMPARE(t.pointSize, 10); // the small size, in points at any resolution
}

void FormBars::waterSheetRows_data()
{
    QTest::addColumn<bool>("pounds");
    QTest::addColumn<double>("water");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("ratio");
    // For a weight of 70, water of 42 is 0.6 of the weight and gives BaseLine. 50.4 is 42 plus
    // twice 4.2, and its expected 191 is 135 plus twice LineMargin 28. In pounds the bar keeps its
    // length while the ratio is printed as 2.65:1.76.
    QTest::newRow("at 0.6 of the weight") << false << 42.0 << 135 << "(1.2:0.8)";
    QTest::newRow("20 % above") << false << 50.4 << 191 << "(1.2:0.8)";
    QTest::newRow("pounds") << true << 42.0 << 135 << "(2.65:1.76)";
    QTest::newRow("no weight, no water: MinLine") << false << 0.0 << 3 << "(1.2:0.8)";
}

void FormBars::waterSheetRows()
{
    QFETCH(bool, pounds);
    QFETCH(double, water);
    QFETCH(int, length);
    QFETCH(QString, ratio);
    QVariantMap geometry = block();
    geometry.insert("BoneLineY", 556);
    const PositionSet set = positionsOf({"WeightLinePrint", "BoneLinePrint"}, geometry);
    const FormJob job = jobOf("水分报告", set, pounds);
    RecordingDevice device;
    // Weight is 0 exactly when water is 0, so the last row has neither value and its bar falls to
    // MinLine.
    const double weight = water > 0 ? 70.0 : 0.0;
    drawOn(device, job, [&](FormPage &page) {
        drawResultBars(page,
                       resultOf({{"Weight", weight}, {"Water", water}, {"RA_water", 0.075 * water},
                                 {"RA_ICW", 1.2}, {"RA_ECW", 0.8}}),
                       job);
    });
    QCOMPARE(barsAt(device, 500), (QVector<QRectF>{QRectF(100, 500, length, 6)}));
    QCOMPARE(barsAt(device, 556).size(), 1);
    // The ratio is expected 20 below BoneLineY 556 and the label 16 below WeightLineY 500. Both
    // are placed back from the end of the longest bar: 100 + 300 less 60 or less 70.
    QCOMPARE(device.textAt(at(100 + 300 - 60, 576)), ratio);
    QCOMPARE(device.textAt(at(100 + 300 - 70, 516)), QStringLiteral("(内水:外水)"));
}

void FormBars::vfiBar_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("column");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("length"); // at 96 DPI, times the scale cut toward zero
    // The K3 rows show the truncation: 9 gives 212 at 96 DPI, int(212 × 1.5) = 318 at 144 DPI and
    // 212 × 1.25 = 265 at 120 DPI. The largest bar of 500 becomes 750 at 1.5.
    QTest::newRow("K3, 10") << "BCA-K3" << "VFI" << 10.0 << 1.0 << 235;
    QTest::newRow("K3, 9.9") << "BCA-K3" << "VFI" << 9.9 << 1.0 << 232;
    QTest::newRow("K3, up to 500") << "BCA-K3" << "VFI" << 30.0 << 1.0 << 500;
    // The K3 bar is worked out in form units and scaled as a whole, so it
    // ends on the same spot of the paper at every printer resolution.
    QTest::newRow("K3, 9") << "BCA-K3" << "VFI" << 9.0 << 1.0 << 212;
    QTest::newRow("K3, 9 at 144 DPI") << "BCA-K3" << "VFI" << 9.0 << 1.5 << 318;
    QTest::newRow("K3, 9 at 120 DPI") << "BCA-K3" << "VFI" << 9.0 << 1.25 << 265;
    QTest::newRow("K3, 12 at 144 DPI") << "BCA-K3" << "VFI" << 12.0 << 1.5 << 436;
    QTest::newRow("K3, 30 at 144 DPI: 500 units") << "BCA-K3" << "VFI" << 30.0 << 1.5 << 750;
    QTest::newRow("K4, 8: BaseLine") << "BCA-K4" << "VFI" << 8.0 << 1.0 << 135;
    QTest::newRow("K4, 12") << "BCA-K4" << "VFI" << 12.0 << 1.0 << 191;
    QTest::newRow("M1, 16") << "BCA-M1" << "VFI" << 16.0 << 1.0 << 170;
    QTest::newRow("M1, up to 204") << "BCA-M1" << "VFI" << 30.0 << 1.0 << 204;
    QTest::newRow("M1, up to 204 at 144 DPI") << "BCA-M1" << "VFI" << 30.0 << 1.5 << 306;
    QTest::newRow("M1 military, up to 204") << "BCA-M1军人版" << "VFI" << 30.0 << 1.0 << 204;
    QTest::newRow("M1, below 6: MinLine") << "BCA-M1" << "VFI" << 2.0 << 1.0 << 3;
    QTest::newRow("K1, up to 300") << "BCA-K1" << "VFI" << 30.0 << 1.0 << 300;
    QTest::newRow("K2, up to 204") << "BCA-K2" << "VFI" << 30.0 << 1.0 << 204;
    // The M4 form shares its row with the water form: its own unit (17),
    // and its bar no longer than the form's longest.
    QTest::newRow("M4, 10") << "BCA-M4" << "VFI" << 10.0 << 1.0 << 68;
    QTest::newRow("M4, 10 at 120 DPI") << "BCA-M4" << "VFI" << 10.0 << 1.25 << 85;
    QTest::newRow("M4, 30: its longest bar") << "BCA-M4" << "VFI" << 30.0 << 1.0 << 300;
    QTest::newRow("M4, 30 at 144 DPI") << "BCA-M4" << "VFI" << 30.0 << 1.5 << 450;
    // Edema 0.33 gives 167 at 96 DPI and int(167 × 1.5) = 250 at 144 DPI, so the half is cut off.
    // A value that is not a number falls to MinLine.
    QTest::newRow("water form: edema 0.33") << "水分报告" << "Edema" << 0.33 << 1.0 << 167;
    QTest::newRow("water form: edema 0.33 at 144 DPI") << "水分报告" << "Edema" << 0.33 << 1.5 << 250;
    QTest::newRow("water form: edema 0.45, its longest bar") << "水分报告" << "Edema" << 0.45 << 1.0 << 300;
    QTest::newRow("water form: edema no number") << "水分报告" << "Edema" << double(NAN) << 1.0 << 3;
}

// The visceral-fat bar (the edema bar on the water form) as the shipped rows
// of table Print place and scale it on each form, its value 8 units after it.
void FormBars::vfiBar()
{
    QFETCH(QString, sheet);
    QFETCH(QString, column);
    QFETCH(double, value);
    QFETCH(double, scale);
    QFETCH(int, length);
    const FormSheet form = formSheetFor(sheet);
    // The positions are read from the form's shipped Print row at the same scale as the job, so x,
    // y and the bar's limits are the ones the program itself would print with.
    FormJob job = jobOf(sheet, readPositionSet(form.printRow, form.layout, QStringLiteral("简体中文"), scale), false,
                        scale);
    QVERIFY(job.positions.isOn(QStringLiteral("VFILinePrint")));
    const double x = job.positions.number(QStringLiteral("VFILineX"));
    const double y = job.positions.number(QStringLiteral("VFILineY"));
    // The device is an A4 page of 8.27 by 11.7 inches at 96 DPI times the scale. This gives the
    // scale rows the printer resolutions that their names state.
    RecordingDevice device(int(8.27 * 96 * scale), int(11.7 * 96 * scale), int(96 * scale));
    drawOn(device, job, [&](FormPage &page) {
        // The solid brush is set first, because barsAt only counts filled rectangles.
        page.useSolidBrush(); // as the bar rows leave it
        drawVfiBar(page, resultOf({{column, value}}), job);
    });
    QCOMPARE(barsAt(device, y), (QVector<QRectF>{QRectF(x, y, length, 6 * scale)}));
    QCOMPARE(device.texts().size(), 1);
    QCOMPARE(device.texts().first().at, QPointF(int(length + x + 8 * scale), int(y + 5 * scale)));
}

void FormBars::grades_data()
{
    QTest::addColumn<QString>("item");     // the switch without "Print"
    QTest::addColumn<QString>("place");    // whose X and Y the mark is placed from
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QPoint>("step");      // in form units; (-1, -1): no mark
    QTest::addColumn<int>("plainDrop");    // in plain units
    const QVariantMap smm{{"SMM", 30.0}, {"SMM_Min", 25.0}, {"SMM_Max", 35.0}};
    // The lambda copies the base SMM values and overrides or adds the given keys, so each row
    // changes only what it tests.
    auto with = [](QVariantMap m, const QVariantMap &more) {
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            m.insert(it.key(), it.value());
        return m;
    };
    // The SMM grades follow SMM_Min 25 and SMM_Max 35. 24.9 is low, 35 itself is still normal at
    // step 48, and 35.001 is high at step 96.
    QTest::newRow("SMM low") << "MuscleLevel" << "SMMLevel" << with(smm, {{"SMM", 24.9}}) << QPoint(0, 0) << 0;
    QTest::newRow("SMM at its maximum: normal") << "MuscleLevel" << "SMMLevel" << with(smm, {{"SMM", 35.0}})
                                                << QPoint(48, 0) << 0;
    QTest::newRow("SMM a gram above: high") << "MuscleLevel" << "SMMLevel" << with(smm, {{"SMM", 35.001}})
                                            << QPoint(96, 0) << 0;
    // Arm muscle of 4.5 + 4.5 = 9 is 0.3 of SMM 30 and is expected on the middle row (16 down). 2
    // + 2 is on the top row. Legs of 10 + 10 are on the bottom row (32 down).
    QTest::newRow("arms 0.3 of SMM: middle") << "MuscleLevel" << "UpperLevel"
                                             << with(smm, {{"RA_muscle", 4.5}, {"LA_muscle", 4.5}}) << QPoint(0, 16) << 0;
    QTest::newRow("arms weak") << "MuscleLevel" << "UpperLevel"
                               << with(smm, {{"RA_muscle", 2.0}, {"LA_muscle", 2.0}}) << QPoint(0, 0) << 0;
    QTest::newRow("legs strong") << "MuscleLevel" << "BottomLevel"
                                 << with(smm, {{"RL_muscle", 10.0}, {"LL_muscle", 10.0}}) << QPoint(0, 32) << 0;
    QTest::newRow("balanced") << "MuscleLevel" << "Balance"
                              << with(smm, {{"RA_muscle", 3.0}, {"LA_muscle", 3.0}, {"RL_muscle", 9.0},
                                            {"LL_muscle", 9.0}})
                              << QPoint(0, 0) << 0;
    // Arms of 3 and 2 and legs of 9 and 8 differ between the sides, and the mark is expected 20
    // down. Equal sides stay at the top.
    QTest::newRow("unbalanced: 20 down")
        << "MuscleLevel" << "Balance"
        << with(smm, {{"RA_muscle", 3.0}, {"LA_muscle", 2.0}, {"RL_muscle", 9.0}, {"LL_muscle", 8.0}})
        << QPoint(0, 20) << 0;
    // BMI cells lie in three columns (0, 77, 155) and two rows (0, 25). 18.5, 24 and 28 each start
    // a new cell, and 40.0 sits in the last cell of the second row while 39.9 sits in the middle
    // one.
    QTest::newRow("BMI 18.4") << "BMILevel" << "BMILevel" << QVariantMap{{"BMI", 18.4}} << QPoint(0, 0) << 0;
    QTest::newRow("BMI 18.5") << "BMILevel" << "BMILevel" << QVariantMap{{"BMI", 18.5}} << QPoint(77, 0) << 0;
    QTest::newRow("BMI 24.0") << "BMILevel" << "BMILevel" << QVariantMap{{"BMI", 24.0}} << QPoint(155, 0) << 0;
    QTest::newRow("BMI 28.0") << "BMILevel" << "BMILevel" << QVariantMap{{"BMI", 28.0}} << QPoint(0, 25) << 0;
    QTest::newRow("BMI 39.9") << "BMILevel" << "BMILevel" << QVariantMap{{"BMI", 39.9}} << QPoint(77, 25) << 0;
    QTest::newRow("BMI 40.0") << "BMILevel" << "BMILevel" << QVariantMap{{"BMI", 40.0}} << QPoint(155, 25) << 0;
    // The sex is recognised in Chinese, Portuguese and English, with either case of first letter.
    QTest::newRow("PBF woman 28: normal") << "PBFLevel" << "PBFLevel" << QVariantMap{{"Sex", "女"}, {"PBF", 28.0}}
                                          << QPoint(42, 0) << 0;
    QTest::newRow("PBF Feminino 17.9: low") << "PBFLevel" << "PBFLevel"
                                            << QVariantMap{{"Sex", "Feminino"}, {"PBF", 17.9}} << QPoint(0, 0) << 0;
    QTest::newRow("PBF man 20.1: high") << "PBFLevel" << "PBFLevel" << QVariantMap{{"Sex", "Masculino"}, {"PBF", 20.1}}
                                        << QPoint(92, 0) << 0;
    QTest::newRow("PBF Male 15: normal") << "PBFLevel" << "PBFLevel" << QVariantMap{{"Sex", "Male"}, {"PBF", 15.0}}
                                         << QPoint(42, 0) << 0;
    // A sex that is not male (none, a placeholder) takes the women's limits,
    // as on the sheets.
    QTest::newRow("PBF 15, no sex: a woman's low") << "PBFLevel" << "PBFLevel"
                                                   << QVariantMap{{"Sex", ""}, {"PBF", 15.0}} << QPoint(0, 0) << 0;
    QTest::newRow("PBF 25, Female: normal") << "PBFLevel" << "PBFLevel" << QVariantMap{{"Sex", "Female"}, {"PBF", 25.0}}
                                            << QPoint(42, 0) << 0;
    QTest::newRow("fat woman 28: high") << "FatLevel" << "FatLevel" << QVariantMap{{"Sex", "女"}, {"PBF", 28.0}}
                                        << QPoint(104, 0) << 0;
    QTest::newRow("fat man 10: normal") << "FatLevel" << "FatLevel" << QVariantMap{{"Sex", "male"}, {"PBF", 10.0}}
                                        << QPoint(52, 0) << 0;
    QTest::newRow("fat 10, placeholder sex: a woman's low")
        << "FatLevel" << "FatLevel" << QVariantMap{{"Sex", "Gender"}, {"PBF", 10.0}} << QPoint(0, 0) << 0;
    QTest::newRow("WHR man 0.9: normal at 65") << "WHRLevel" << "WHRLevel"
                                               << QVariantMap{{"Sex", "男"}, {"WHR", 0.9}} << QPoint(65, 0) << 0;
    QTest::newRow("WHR woman 0.75: normal at 70") << "WHRLevel" << "WHRLevel"
                                                  << QVariantMap{{"Sex", "female"}, {"WHR", 0.75}} << QPoint(70, 0) << 0;
    QTest::newRow("WHR woman 0.81: high") << "WHRLevel" << "WHRLevel"
                                          << QVariantMap{{"Sex", "female"}, {"WHR", 0.81}} << QPoint(115, 0) << 0;
    QTest::newRow("WHR 0.75, no sex: a woman's normal at 70")
        << "WHRLevel" << "WHRLevel" << QVariantMap{{"Sex", ""}, {"WHR", 0.75}} << QPoint(70, 0) << 0;
    // At a weight of 70, the boundaries lie between protein 9.7 and 9.8 and between bone 3.1 and
    // 3.15.
    QTest::newRow("protein low") << "ProteinLevel" << "ProteinLevel"
                                 << QVariantMap{{"Weight", 70.0}, {"Protein", 9.7}} << QPoint(0, 0) << 0;
    QTest::newRow("protein normal") << "ProteinLevel" << "ProteinLevel"
                                    << QVariantMap{{"Weight", 70.0}, {"Protein", 9.8}} << QPoint(52, 0) << 0;
    QTest::newRow("mineral low") << "MineralLevel" << "MineralLevel"
                                 << QVariantMap{{"Weight", 70.0}, {"Bone", 3.1}} << QPoint(0, 0) << 0;
    QTest::newRow("mineral normal") << "MineralLevel" << "MineralLevel"
                                    << QVariantMap{{"Weight", 70.0}, {"Bone", 3.15}} << QPoint(52, 0) << 0;
}

void FormBars::grades()
{
    QFETCH(QString, item);
    QFETCH(QString, place);
    QFETCH(QVariantMap, values);
    QFETCH(QPoint, step);
    QFETCH(int, plainDrop);
    PositionSet set = positionsOf({item + QLatin1String("Print")},
                                  {{place + QLatin1Char('X'), 100}, {place + QLatin1Char('Y'), 200}});
    set.thmove = 1.25; // k times on x: twice for the muscle, protein, mineral and fat marks
    // thmove is added k times on x and is not multiplied by the scale. For "SMM at its maximum"
    // this gives int(100 + 48 × 2 + 2 × 1.25) = int(198.5) = 198 and int(200 + 0) = 200.
    const int k = QStringList{"BMILevel", "PBFLevel", "WHRLevel"}.contains(item) ? 1 : 2;
    const double scale = 2.0;
    const FormJob job = jobOf("BCA-M1", set, false, scale);
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) {
        const FormResult r = resultOf(values);
        drawMuscleLevels(page, r);
        drawGradedMarks(page, r);
    });
    // Every text position is collected only to show them all when the mark is not found where it
    // was expected.
    const QStringList all = [&] {
        QStringList t;
        for (const RecordingDevice::Text &text : device.texts())
            t << QStringLiteral("(%1,%2)").arg(text.at.x()).arg(text.at.y());
        return t;
    }();
    if (step.x() < 0) {
        QCOMPARE(device.count(QStringLiteral("√")), 0);
        return;
    }
    const QPointF expected(int(100 + step.x() * scale + k * 1.25), int(200 + step.y() * scale + plainDrop));
    QVERIFY2(device.textsAt(expected).contains(QStringLiteral("√")), qPrintable(all.join(' ')));
}

void FormBars::bodyType_data()
{
    QTest::addColumn<QString>("bodyType");
    QTest::addColumn<QPointF>("cell");
    // Types are accepted by number or by name. "1" takes the top left cell and "9" the bottom
    // right, and a name that is not a type lands on the same cell as "9".
    QTest::newRow("1") << "1" << QPointF(0, 0);
    QTest::newRow("肌肉不足型") << "肌肉不足型" << QPointF(0, 60);
    QTest::newRow("超重肌肉型") << "超重肌肉型" << QPointF(155, 60);
    QTest::newRow("9") << "9" << QPointF(155, 120);
    QTest::newRow("a name of no type") << "Obese" << QPointF(155, 120);
}

void FormBars::bodyType()
{
    QFETCH(QString, bodyType);
    QFETCH(QPointF, cell);
    PositionSet set = positionsOf({"BodyTypePrint"}, {{"BodyTypeX", 562}, {"BodyTypeY", 232}});
    set.Xmove = 0.5;
    set.Ymove = 0.25;
    // A large thmove would move the square visibly if it were applied, so the expected rectangle
    // leaves it out and uses only Xmove and Ymove.
    set.thmove = 40; // not for the square
    const FormJob job = jobOf("BCA-M1", set, false, 1.25);
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) {
        // The small size is set before drawing, so the text drawn afterwards shows that
        // drawBodyType leaves the standard size set.
        page.setSmallSize();
        page.useSolidBrush();
        drawBodyType(page, resultOf({{"BodyType", bodyType}}));
        page.text(QPoint(0, 0), QStringLiteral("next"));
    });
    QCOMPARE(device.rects().size(), 1);
    QVERIFY(device.rects()[0].filled);
    // 10 units at 96 DPI: 12.5 printer units at 120 DPI.
    QCOMPARE(device.rects()[0].rect,
             QRectF(562 + cell.x() * 1.25 + 0.5, 232 + cell.y() * 1.25 + 0.25, 12.5, 12.5));
    QCOMPARE(device.find(QStringLiteral("next"))->pointSize, 12); // the standard size again
}

void FormBars::k4AsBuiltIn()
{
    // The K4 form as built in, at scale 1.0 without moves: a protein in the
    // middle of its range, a trunk fat at the top of its range.
    PositionSet set = positionsOf({"LineNormalPrint"});
    // applyBuiltInPositions fills in the K4 places at scale 1.0, and the whole page is drawn with
    // drawPage, so the bars, values and ranges below come from one complete page.
    applyBuiltInPositions(set, FormLayout::K4, QStringLiteral("简体中文"), 1.0);
    const FormJob job = jobOf("BCA-K4", set);
    const FormResult r = resultOf({{"Protein", 11.0}, {"Protein_Min", 10.0}, {"Protein_Max", 12.0},
                                   {"Weight", 70.0}, {"PBF_Min", 10.0}, {"PBF_Max", 20.0}, {"Fat", 14.0},
                                   {"TR_fat", 7.0}, {"SMM_Min", 24.0}, {"SMM_Max", 30.0}, {"WHR_Min", 0.75},
                                   {"WHR_Max", 0.85}, {"Muscle_Min", 45.0}, {"Muscle_Max", 55.0}});
    LogRecorder log;
    RecordingDevice device;
    {
        QPainter painter(&device);
        drawPage(job, r, painter);
    }
    // Protein 11 is the middle of 10 to 12, so its bar is BaseLine 135 from x 96. Its value is at
    // 96 + 135 + 8 = 239 and 520 + 5 = 525.
    QCOMPARE(barsAt(device, 520), (QVector<QRectF>{QRectF(96, 520, 135, 6)}));
    QCOMPARE(device.textAt(at(239, 525)), QStringLiteral("11"));
    QCOMPARE(barsAt(device, 620), (QVector<QRectF>{QRectF(96, 620, 163, 6)})); // fat at the top too
    // Trunk fat 7 is the top of 3.5 to 7.0, so its bar is 135 + 28 = 163 long. Its value is at 96
    // + 163 + 8 = 267 and 705 + 5 = 710.
    QCOMPARE(barsAt(device, 705), (QVector<QRectF>{QRectF(96, 705, 163, 6)}));
    QCOMPARE(device.textAt(at(267, 710)), QStringLiteral("7"));
    // The range column stands at x 416. The fat range 7.0 to 14.0 is PBF 10 to 20 percent of
    // weight 70, and the trunk range of 3.5 to 7.0 is half of it.
    QCOMPARE(device.textAt(at(416, 650)), QStringLiteral("[10.0-20.0]"));
    QCOMPARE(device.textAt(at(416, 680)), QStringLiteral("[ < 10 ]"));
    QCOMPARE(device.textAt(at(416, 805)), QStringLiteral("[18.5-23.9]"));
    QCOMPARE(device.textAt(at(416, 835)), QStringLiteral("[0.75-0.85]"));
    QCOMPARE(device.textAt(at(416, 465)), QStringLiteral("[45.0-55.0]"));
    QCOMPARE(device.textAt(at(416, 490)), QStringLiteral("[24.0-30.0]"));
    QCOMPARE(device.textAt(at(416, 520)), QStringLiteral("[10.0-12.0]"));
    QCOMPARE(device.textAt(at(416, 620)), QStringLiteral("[7.0-14.0]"));
    QCOMPARE(device.textAt(at(416, 710)), QStringLiteral("[3.5-7.0]"));
    // The log line, which includes the SMM maximum of 30, is checked, which shows that this result
    // reached the normal-lines part of the drawing.
    QVERIFY(log.contains(QStringLiteral("printing BCA-K4 normal smmmax= 30")));
}

void FormBars::k4RangesInPounds()
{
    PositionSet set = positionsOf({"LineNormalPrint"});
    applyBuiltInPositions(set, FormLayout::K4, QStringLiteral("简体中文"), 1.5);
    const FormJob job = jobOf("BCA-K4", set, true, 1.5);
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) {
        page.useSolidBrush();
        drawSheetSection(page, resultOf({{"Weight", 70.0}, {"Protein", 11.0}, {"Protein_Min", 10.0},
                                         {"Protein_Max", 12.0}}),
                         job);
    });
    // At 1.5 the protein bar 45 below the SMM row, its text 52.5.
    QCOMPARE(barsAt(device, 735 + 45).size(), 1);
    QCOMPARE(device.find(QStringLiteral("24.3"))->at.y(), 787.0); // 11 kg in lb, trunc(735 + 52.5)
    QCOMPARE(device.textAt(at(624, 780)), QStringLiteral("[21.5-26.3]")); // 144 + 480, 735 + 45
}

void FormBars::k2WaterBlock_data()
{
    QTest::addColumn<bool>("pounds");
    QTest::addColumn<QStringList>("block"); // share, ICW, ECW
    QTest::addColumn<QStringList>("ranges"); // PBF, BMI, WHR, weight, muscle, bone, water, SMM
    QTest::newRow("kg") << false << QStringList{"60.0", "26.5", "15.5"}
                        << QStringList{"[10.0-20.0]", "[18.5-23.9]", "[0.75-0.85]", "[60.0-80.0]", "[45.0-55.0]",
                                       "[2.8-3.4]", "[36.0-44.0]", "[24.0-30.0]"};
    QTest::newRow("lb") << true << QStringList{"60.0", "58.42", "34.17"}
                        << QStringList{"[10.0-20.0]", "[18.5-23.9]", "[0.75-0.85]", "[132.3-176.4]", "[99.2-121.3]",
                                       "[6.9-8.5]", "[83.3-101.9]", "[74.4-90.9]"};
}

void FormBars::k2WaterBlock()
{
    QFETCH(bool, pounds);
    QFETCH(QStringList, block);
    QFETCH(QStringList, ranges);
    PositionSet set = positionsOf({"LineNormalPrint"});
    applyBuiltInPositions(set, FormLayout::K2, QStringLiteral("简体中文"), 1.0);
    // With thmove 10, the ranges are expected at 90 + 320 + 10 = 420, while the water block texts
    // get their own positions.
    set.thmove = 10; // twice for the block, once for the ranges
    const FormJob job = jobOf("BCA-K2", set, pounds);
    const FormResult r = resultOf({{"Water", 42.0}, {"Weight", 70.0}, {"ICW", 26.5}, {"ECW", 15.5},
                                   {"PBF_Min", 10.0}, {"PBF_Max", 20.0}, {"WHR_Min", 0.75}, {"WHR_Max", 0.85},
                                   {"Weight_Min", 60.0}, {"Weight_Max", 80.0}, {"Muscle_Min", 45.0},
                                   {"Muscle_Max", 55.0}, {"Bone_Min", 2.8}, {"Bone_Max", 3.4}, {"Water_Min", 36.0},
                                   {"Water_Max", 44.0}, {"SMM_Min", 24.0}, {"SMM_Max", 30.0}});
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) { drawSheetSection(page, r, job); });
    // The share is 42 of 70, i.e. 60.0 percent, and stays the same in both units. ICW and ECW are
    // printed in the chosen unit: 26.5 kg becomes 58.42 lb and 15.5 kg becomes 34.17 lb, with two
    // decimals.
    QCOMPARE(device.textAt(at(360, 768)), block[0]);
    QCOMPARE(device.textAt(at(368, 818)), block[1]);
    QCOMPARE(device.textAt(at(338, 873)), block[2]);
    // These rows hold, in order, the PBF, BMI, WHR, weight, muscle, bone, water and SMM ranges.
    // PBF, BMI and WHR carry no unit and are the same in pounds.
    const int rows[] = {528, 640, 668, 472, 500, 556, 584, 612};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(device.textAt(at(90 + 320 + 10, rows[i])), ranges[i]);
    // The 11 texts are the 3 block values and the 8 ranges, and nothing else.
    QCOMPARE(device.texts().size(), 11);
}

void FormBars::waterSheetRangesSwitchedOff()
{
    // No switch is on, so LineNormalPrint is off. Nothing may be printed, the log must record that
    // the lines are skipped, and it must not reach the SMM row.
    PositionSet set = positionsOf({}, block());
    const FormJob job = jobOf("水分报告", set);
    LogRecorder log;
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) { drawSheetSection(page, resultOf({{"SMM_Max", 30.0}}), job); });
    QCOMPARE(device.texts().size(), 0);
    QVERIFY(log.contains(QStringLiteral("不打印线")));
    QVERIFY(!log.contains(QStringLiteral("骨骼肌")));
}

void FormBars::waterFormPrintsItsOwnRanges_data()
{
    QTest::addColumn<bool>("pounds");
    QTest::addColumn<QStringList>("ranges"); // total water, ICW, ECW
    // 70 kg: water 42 kg expected, ICW 27.72, ECW 13.86, each give or take
    // a tenth.
    QTest::newRow("kg") << false << QStringList{"[37.8-46.2]", "[24.9-30.5]", "[12.5-15.2]"};
    QTest::newRow("lb") << true << QStringList{"[83.3-101.9]", "[55.0-67.2]", "[27.5-33.6]"};
}

// Beside the water rows of the water form stand their own ranges (the
// references their bars are drawn against), not the K2 form's weight, body
// fat and bone ranges; beside the segment rows none.
void FormBars::waterFormPrintsItsOwnRanges()
{
    QFETCH(bool, pounds);
    QFETCH(QStringList, ranges);
    QVariantMap places = block();
    places.insert("MuscleLineY", 528);
    places.insert("PBFLineY", 556);
    // The other rows all share y 600. Any range for those rows would therefore land at a position
    // that is not checked, and it would push the count of texts past 3.
    for (const char *row : {"BoneLineY", "WaterLineY", "SMMLineY", "BMILineY", "WHRLineY"})
        places.insert(row, 600);
    const PositionSet set = positionsOf({"LineNormalPrint"}, places);
    const FormJob job = jobOf("水分报告", set, pounds);
    const FormResult r = resultOf({{"Weight", 70.0}, {"Water", 42.0}, {"ICW", 26.5}, {"ECW", 15.5},
                                   {"Weight_Min", 63.0}, {"Weight_Max", 77.0}, {"PBF_Min", 10.0}, {"PBF_Max", 20.0},
                                   {"Bone_Min", 2.8}, {"Bone_Max", 3.4}});
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) { drawSheetSection(page, r, job); });
    // Only three texts may appear, for total water, ICW and ECW at WeightLineY 500, MuscleLineY
    // 528 and PBFLineY 556.
    QCOMPARE(device.texts().size(), 3);
    QCOMPARE(device.textAt(at(420, 500)), ranges[0]);
    QCOMPARE(device.textAt(at(420, 528)), ranges[1]);
    QCOMPARE(device.textAt(at(420, 556)), ranges[2]);
}

void FormBars::k3Section_data()
{
    QTest::addColumn<QString>("rangesFlag");
    QTest::addColumn<bool>("pounds");
    QTest::addColumn<QStringList>("ranges"); // BMI row, fat row; empty: none
    QTest::newRow("ranges on") << "Yes" << false << QStringList{"[18.5-23.9]", "[7.0-14.0]"};
    QTest::newRow("ranges on, lb") << "Yes" << true << QStringList{"[18.5-23.9]", "[15.4-30.9]"};
    QTest::newRow("ranges off: the fat bar all the same") << "No" << false << QStringList();
}

void FormBars::k3Section()
{
    QFETCH(QString, rangesFlag);
    QFETCH(bool, pounds);
    QFETCH(QStringList, ranges);
    PositionSet set;
    // The switch is set directly, so "No" tests the built-in K3 positions with the ranges turned
    // off, while the fat bar is still expected.
    set.setFlag(QStringLiteral("LineNormalPrint"), rangesFlag);
    applyBuiltInPositions(set, FormLayout::K3, QStringLiteral("简体中文"), 1.0);
    const FormJob job = jobOf("BCA-K3", set, pounds);
    LogRecorder log;
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) {
        page.useSolidBrush();
        drawSheetSection(page, resultOf({{"Fat", 10.5}, {"Weight", 70.0}, {"PBF_Min", 10.0}, {"PBF_Max", 20.0}}), job);
    });
    // The fat in the middle of 7 to 14 kg: BaseLine 136 from LineStartX 108,
    // 30 below the PBF row 630; its value a plain 8 further right.
    QCOMPARE(barsAt(device, 660), (QVector<QRectF>{QRectF(108, 660, 136, 6)}));
    // The value is expected at 108 + 136 + 8 = 252 and 660 + 5 = 665. In pounds, 10.5 kg prints as
    // 23.1.
    QCOMPARE(device.textAt(at(252, 665)), pounds ? QStringLiteral("23.1") : QStringLiteral("10.5"));
    // The skip message appears in the log exactly when the ranges are off.
    QCOMPARE(log.contains(QStringLiteral("不打印线条")), ranges.isEmpty());
    if (ranges.isEmpty()) {
        QCOMPARE(device.texts().size(), 1);
        return;
    }
    // With the ranges on, nine texts are expected: the fat value and the ranges of the K3 section.
    // The BMI range stands at 755 and the fat range beside the fat bar at 660.
    QCOMPARE(device.texts().size(), 9);
    QCOMPARE(device.textAt(at(408, 755)), ranges[0]);
    QCOMPARE(device.textAt(at(408, 660)), ranges[1]);
}

QTEST_MAIN(FormBars)
#include "tst_formprint_bars.moc"

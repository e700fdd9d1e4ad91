// The drawing rules every sheet shares: bar lengths at the range edges and
// beyond, the visceral-fat bar, the level classes at their edges, the sheet
// fonts by dpiVal, the sex test, the item gate and the number and range
// texts.

#include "recordingdevice.h"
#include "sheetfixture.h"
#include "sheetlayout.h"
#include "sheetwriter.h"

#include <QPainter>
#include <QtTest>

#include <limits>

using namespace report;
using namespace report::sheet;

namespace {

// Values that are not numbers or are infinite, fed to the bar and level rows to check where they
// land.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

} // namespace

// Table-driven tests of the pure drawing helpers and of the K2 sheet drawn onto a recording
// device; each data slot's rows run through the slot of the same name.
class ReportRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quietDrawerLog(); }
    void barLength_data();
    void barLength();
    void visceralFatBar_data();
    void visceralFatBar();
    void levels_data();
    void levels();
    void fonts_data();
    void fonts();
    void sexTest_data();
    void sexTest();
    void itemGate_data();
    void itemGate();
    void texts_data();
    void texts();
};

// The length is 165 plus the value's distance from the middle in half-ranges times 35, cut to an
// int within 10..340. For example, 110 is (110-60)/10 = 5 half-ranges, and 165+175 = 340 exactly;
// 69.99 gives 199.965, truncated to 199. Empty, inverted or NaN ranges and NaN values fall to the
// shortest bar, and infinities go to the clamped ends.
void ReportRules::barLength_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("length");
    // Range 50..70: middle 60, 35 pixels from the middle to either bound.
    QTest::newRow("lower bound") << 50.0 << 50.0 << 70.0 << 130;
    QTest::newRow("middle") << 60.0 << 50.0 << 70.0 << 165;
    QTest::newRow("upper bound") << 70.0 << 50.0 << 70.0 << 200;
    QTest::newRow("five half-ranges above") << 110.0 << 50.0 << 70.0 << 340;
    QTest::newRow("far above") << 1000.0 << 50.0 << 70.0 << 340;
    QTest::newRow("far below") << -1000.0 << 50.0 << 70.0 << 10;
    QTest::newRow("truncated, not rounded") << 69.99 << 50.0 << 70.0 << 199;
    // As doubles, a middle of 94.55 and a half-range of 10.85 put 83.7 a hair more than one
    // half-range below the middle, so the length lands just under 130 and truncates to 129.
    QTest::newRow("lower bound the double cannot hold") << 83.7 << 83.7 << 105.4 << 129;
    QTest::newRow("empty range") << 60.0 << 60.0 << 60.0 << 10;
    QTest::newRow("empty range, value above") << 90.0 << 60.0 << 60.0 << 10;
    QTest::newRow("inverted range") << 60.0 << 70.0 << 50.0 << 10;
    QTest::newRow("inverted range, value far out") << 1000.0 << 70.0 << 50.0 << 10;
    QTest::newRow("value no number") << NaN << 50.0 << 70.0 << 10;
    QTest::newRow("bound no number") << 60.0 << 50.0 << NaN << 10;
    QTest::newRow("infinite value") << Inf << 50.0 << 70.0 << 340;
    QTest::newRow("minus infinite value") << -Inf << 50.0 << 70.0 << 10;
    QTest::newRow("huge value") << 1e300 << 50.0 << 70.0 << 340;
    // Here min + max is 0 without overflow, and 60 is a vanishing share of 1e308, so the bar stays
    // at the middle.
    QTest::newRow("huge range") << 60.0 << -1e308 << 1e308 << 165;
}

// The K2 range bar (scale 35, centre 165, 10 .. 340).
void ReportRules::barLength()
{
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, length);
    // Only the middle and the upper bound reach barLength; the lower bound enters through the
    // middle alone.
    QCOMPARE(sheet::barLength(value, (min + max) * 0.5, max, layout::k2::Bars), length);
}

// The width is (VFI - 6) x 21 cut to an int, then clamped: 10 gives 84, 17.9 gives 249.9 truncated
// to 249, 20 gives 294 clamped to 250, and 6.4 gives 8.4, raised to 10.
void ReportRules::visceralFatBar_data()
{
    QTest::addColumn<double>("vfi");
    QTest::addColumn<int>("width");
    QTest::newRow("6: shortest") << 6.0 << 10;
    QTest::newRow("6.4: shortest") << 6.4 << 10;
    QTest::newRow("10") << 10.0 << 84;
    QTest::newRow("17.9") << 17.9 << 249;
    QTest::newRow("20: longest") << 20.0 << 250;
    QTest::newRow("no number") << NaN << 10;
    QTest::newRow("infinite") << Inf << 250;
    QTest::newRow("minus infinite") << -Inf << 10;
}

// The K2 visceral-fat bar: (VFI - 6) x 21 within 10 .. 250, its value 48
// right of its length, 10 under its top.
void ReportRules::visceralFatBar()
{
    QFETCH(double, vfi);
    QFETCH(int, width);
    ReportData d = sheetFixture();
    d.VFI = vfi;
    const auto dev = drawSheet(Sheet::K2, d);
    // The box is width wide and 6 high at the bar's origin; the value text is looked up at x =
    // width + 48, y = VfiBarY + 10, as QString::number writes it.
    QVERIFY(hasBox(*dev, layout::k2::VfiBarX, layout::k2::VfiBarY, width, 6));
    QCOMPARE(dev->textAt(QPointF(width + 48, layout::k2::VfiBarY + 10)), QString::number(vfi));
}

// Each edge pair checks which side owns the edge: BMI 18.5 already belongs to class 1, and the PBF
// and edema normal ranges include both ends, 18..28 and 0.3..0.35.
void ReportRules::levels_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("male");
    QTest::addColumn<int>("level"); // BMI: its class 0 .. 5; else Low, Normal, High, NoLevel

    QTest::newRow("BMI 18.49") << "bmi" << 18.49 << true << 0;
    QTest::newRow("BMI 18.5") << "bmi" << 18.5 << true << 1;
    QTest::newRow("BMI 24") << "bmi" << 24.0 << true << 2;
    QTest::newRow("BMI 28") << "bmi" << 28.0 << true << 3;
    QTest::newRow("BMI 35") << "bmi" << 35.0 << true << 4;
    QTest::newRow("BMI 40") << "bmi" << 40.0 << true << 5;
    QTest::newRow("BMI no number") << "bmi" << NaN << true << -1;

    QTest::newRow("PBF woman 17.9") << "pbf" << 17.9 << false << int(Low);
    QTest::newRow("PBF woman 18") << "pbf" << 18.0 << false << int(Normal);
    QTest::newRow("PBF woman 28") << "pbf" << 28.0 << false << int(Normal);
    QTest::newRow("PBF woman 28.1") << "pbf" << 28.1 << false << int(High);
    QTest::newRow("PBF man 10") << "pbf" << 10.0 << true << int(Normal);
    QTest::newRow("PBF man 20") << "pbf" << 20.0 << true << int(Normal);
    QTest::newRow("PBF no number") << "pbf" << NaN << true << int(NoLevel);
    QTest::newRow("fat woman 28") << "fat" << 28.0 << false << int(High);
    QTest::newRow("fat woman 18") << "fat" << 18.0 << false << int(Normal);
    QTest::newRow("fat man 20") << "fat" << 20.0 << true << int(High);
    QTest::newRow("fat man 9.9") << "fat" << 9.9 << true << int(Low);
    QTest::newRow("WHR man 0.85") << "whr" << 0.85 << true << int(Normal);
    QTest::newRow("WHR man 0.95") << "whr" << 0.95 << true << int(Normal);
    QTest::newRow("WHR man 0.96") << "whr" << 0.96 << true << int(High);
    QTest::newRow("WHR woman 0.69") << "whr" << 0.69 << false << int(Low);
    QTest::newRow("WHR woman 0.8") << "whr" << 0.8 << false << int(Normal);
    QTest::newRow("edema 0.29") << "edema" << 0.29 << true << int(Low);
    QTest::newRow("edema 0.3") << "edema" << 0.3 << true << int(Normal);
    QTest::newRow("edema 0.35") << "edema" << 0.35 << true << int(Normal);
    QTest::newRow("edema 0.351") << "edema" << 0.351 << true << int(High);
    QTest::newRow("edema no number") << "edema" << NaN << true << int(NoLevel);
    // Weight 70: protein low below 9.765, mineral below 3.15
    QTest::newRow("protein 9.76") << "protein" << 9.76 << true << int(Low);
    QTest::newRow("protein 9.765") << "protein" << 9.765 << true << int(Normal);
    QTest::newRow("mineral 3.14") << "mineral" << 3.14 << true << int(Low);
    QTest::newRow("mineral 3.15") << "mineral" << 3.15 << true << int(Normal);
}

void ReportRules::levels()
{
    QFETCH(QString, row);
    QFETCH(double, value);
    QFETCH(bool, male);
    QFETCH(int, level);
    // The value -2 matches no expected level, so a row name that no branch knows fails the
    // compare.
    int got = -2;
    if (row == QLatin1String("bmi"))
        got = bmiClass(value);
    else if (row == QLatin1String("pbf"))
        got = pbfLevel(value, male);
    else if (row == QLatin1String("fat"))
        got = fatLevel(value, male);
    else if (row == QLatin1String("whr"))
        got = whrLevel(value, male);
    else if (row == QLatin1String("edema"))
        got = edemaLevel(value);
    else if (row == QLatin1String("protein"))
        got = proteinLevel(value, 70.0);
    else if (row == QLatin1String("mineral"))
        got = mineralLevel(value, 70.0);
    QCOMPARE(got, level);
}

void ReportRules::fonts_data()
{
    QTest::addColumn<QString>("fontSize");
    QTest::addColumn<double>("dpiVal");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("small");
    QTest::addColumn<int>("reduced");
    // Each size on the sheet (the reduced one two thirds of the base)
    // divided by the screen's scale, cut to whole points.
    QTest::newRow("12 at 1.0") << "12" << 1.0 << 12 << 10 << 8;
    QTest::newRow("12 at 1.25") << "12" << 1.25 << 9 << 8 << 6;
    QTest::newRow("14 at 1.25") << "14" << 1.25 << 11 << 9 << 7;
    QTest::newRow("12 at 1.5") << "12" << 1.5 << 8 << 6 << 5;
}

// The sizes the writer computes, and the fonts the K2 sheet writes with.
void ReportRules::fonts()
{
    QFETCH(QString, fontSize);
    QFETCH(double, dpiVal);
    QFETCH(int, base);
    QFETCH(int, small);
    QFETCH(int, reduced);
    const ReportData d = sheetFixture();
    // The painter's base and small sizes feed the context, and the Writer divides them by the
    // context's dpiVal.
    ReportPainter rp(fontSize);
    SheetContext ctx;
    ctx.dpiVal = dpiVal;
    ctx.baseFontSize = rp.baseFontSize();
    ctx.smallFontSize = rp.smallFontSize();
    RecordingDevice dev;
    QPainter painter(&dev);
    Writer w(&painter, d, ctx);
    QCOMPARE(w.pointSize(Writer::T), base);
    QCOMPARE(w.pointSize(Writer::A), small);
    QCOMPARE(w.pointSize(Writer::t), reduced);
    painter.end();

    // The same sheet, drawn through drawSheet, must use these sizes at three known anchors. sizeAt
    // matches a text by its exact start point and gives -1 when none is there, a value no expected
    // size equals.
    const auto sheet = drawSheet(Sheet::K2, d, QStringLiteral("SI"), QStringLiteral("简体中文"), fontSize, dpiVal);
    const auto sizeAt = [&sheet](QPoint at) {
        for (const RecordingDevice::Text &t : sheet->texts())
            if (t.at == QPointF(at))
                return t.pointSize;
        return -1;
    };
    QCOMPARE(sizeAt(layout::k2::IdName), base);
    QCOMPARE(sizeAt(layout::k2::FatRange), small);
    QCOMPARE(sizeAt(layout::k2::WaterTrunkRange), reduced);
    // The person's text is found by its content, and its family must be the one fontFamily gives.
    QCOMPARE(sheet->find(QStringLiteral("P7/Lin"))->family, fontFamily());
}

// Only the exact spellings count as male: the lower-case Portuguese word, an empty field and the
// placeholder all read as not male.
void ReportRules::sexTest_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<bool>("male");
    QTest::newRow("男") << "男" << true;
    QTest::newRow("male") << "male" << true;
    QTest::newRow("Masculino") << "Masculino" << true;
    QTest::newRow("女") << "女" << false;
    QTest::newRow("female") << "female" << false;
    QTest::newRow("Feminino") << "Feminino" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("placeholder") << "性别" << false;
    QTest::newRow("masculino, lower case") << "masculino" << false;
}

void ReportRules::sexTest()
{
    QFETCH(QString, sex);
    QFETCH(bool, male);
    QCOMPARE(isMale(sex), male);
}

// An item is on only when its flag is exactly Yes, with no change of case and no trailing blank,
// and the weight is above 0.0001; a weight of 0.0001 itself is off.
void ReportRules::itemGate_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<double>("weight");
    QTest::addColumn<bool>("on");
    QTest::newRow("Yes, weight") << "Yes" << 70.0 << true;
    QTest::newRow("Yes, 0.00011") << "Yes" << 0.00011 << true;
    QTest::newRow("Yes, 0.0001") << "Yes" << 0.0001 << false;
    QTest::newRow("Yes, no weight") << "Yes" << 0.0 << false;
    QTest::newRow("yes") << "yes" << 70.0 << false;
    QTest::newRow("Yes with a blank") << "Yes " << 70.0 << false;
    QTest::newRow("No") << "No" << 70.0 << false;
    QTest::newRow("empty") << "" << 70.0 << false;
}

void ReportRules::itemGate()
{
    QFETCH(QString, flag);
    QFETCH(double, weight);
    QFETCH(bool, on);
    ReportData d = sheetFixture();
    d.Weight = weight;
    SheetContext ctx;
    RecordingDevice dev;
    QPainter painter(&dev);
    // The Writer reads the weight from d, so each row's weight is set before the Writer is built.
    const Writer w(&painter, d, ctx);
    QCOMPARE(w.on(flag), on);
}

// g6 keeps six significant digits and drops trailing zeros, switching to exponent form for
// 0.00001, while fixed always keeps its decimals; 2.6 of 65 is 4.0%. The table range has no blanks
// around the dash, and the bar range has them.
void ReportRules::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain 65.3") << g6(65.3) << "65.3";
    QTest::newRow("plain 70.0") << g6(70.0) << "70";
    QTest::newRow("plain 0.00001") << g6(0.00001) << "1e-05";
    QTest::newRow("one decimal") << fixed(65.34, 1) << "65.3";
    QTest::newRow("one decimal 70") << fixed(70.0, 1) << "70.0";
    QTest::newRow("two decimals") << fixed(1.2, 2) << "1.20";
    QTest::newRow("share of weight") << percentOfWeight(2.6, 65.0) << "4.0%";
    QTest::newRow("table range") << compositionRange(7, 14) << "[7.0-14.0]";
    QTest::newRow("bar range") << barRange(63, 77, 1) << "[63.0 - 77.0]";
    QTest::newRow("bar range, WHR") << barRange(0.8, 1, 2) << "[0.80 - 1.00]";
    QTest::newRow("segment range") << segmentRange(QStringLiteral("2.62"), QStringLiteral("3.20")) << "[2.62-3.20]";
    QTest::newRow("liver risk, Chinese") << liverRiskText(QStringLiteral("简体中文"), 12.5) << "脂肪肝风险度 12.5 %";
    QTest::newRow("liver risk, English") << liverRiskText(QStringLiteral("English"), 10) << "Fatty liver risk 10 %";
    QTest::newRow("liver risk, Portuguese")
        << liverRiskText(QStringLiteral("português"), 0) << "Risco de fígado gorduroso 0 %";
}

// The texts are built in the data slot, so this slot only compares them.
void ReportRules::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

QTEST_MAIN(ReportRules)
#include "tst_report_rules.moc"

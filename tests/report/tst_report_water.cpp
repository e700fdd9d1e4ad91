// What the water sheet alone does, drawn onto a recording paint device:
// the segment ratios and their gate, the oedema chart, the dialysis
// references and the flags of its bar section. Its texts, bars, marks and
// a result without a weight are rows of tst_report_sheettable.cpp.

#include "sheetfixture.h"
#include "sheetlayout.h"

#include <QtTest>

using namespace report;
using namespace sheetwords;

namespace {


std::unique_ptr<RecordingDevice> drawWater(const ReportData &d, const QString &measure = SI,
                                           const QString &language = Chinese)
{
    return drawSheet(Sheet::Water, d, measure, language);
}

QStringList dialysisTexts(const RecordingDevice &dev)
{
    QStringList out;
    for (const RecordingDevice::Text &t : dev.texts())
        if (t.at.x() >= 650 && t.at.y() >= 900 && t.at.y() <= 1070)
            out << t.text;
    return out;
}

} // namespace

class ReportWater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quietDrawerLog(); }
    void dialysisFigures_data();
    void dialysisFigures();
    void dialysisNeedsAWeight();
    void edemaChartHeights();
    void ratioGate_data();
    void ratioGate();
    void ratioCaption_data();
    void ratioCaption();
    void noSegmentMeasurement();
    void withoutBarSection();
};

void ReportWater::dialysisFigures_data()
{
    QTest::addColumn<QString>("measure");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("lbm");
    QTest::addColumn<double>("water");
    QTest::addColumn<QStringList>("texts");
    const QStringList example{"标准总水分(BTF) : 27.32kg", "多余水分(OH) :       2.68kg",
                              "干体重(DW) :          57.32kg", "透析参考",
                              "多余水分(透析量<3kg) : 2.52kg", "多余水分(透析量≥3kg) : 3.56kg"};
    QTest::newRow("kg") << SI << 60.0 << 40.0 << 30.0 << example;
    QTest::newRow("the same in a pound sheet") << BS << 60.0 << 40.0 << 30.0 << example;
    // Dry weight below 0 is no weight: not shown.
    QTest::newRow("no negative dry weight")
        << SI << 0.5 << 0.0 << 0.0
        << QStringList{"标准总水分(BTF) : -1.52kg", "多余水分(OH) :       1.52kg", "干体重(DW) :          --",
                       "透析参考", "多余水分(透析量<3kg) : 1.12kg", "多余水分(透析量≥3kg) : 1.84kg"};
}

void ReportWater::dialysisFigures()
{
    QFETCH(QString, measure);
    QFETCH(double, weight);
    QFETCH(double, lbm);
    QFETCH(double, water);
    QFETCH(QStringList, texts);
    ReportData d = waterFixture();
    d.Weight = weight, d.LBM = lbm, d.Water = water;
    const auto dev = drawWater(d, measure);
    QCOMPARE(dialysisTexts(*dev), texts);
    const int ys[6] = {910, 942, 974, 1006, 1040, 1064};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(dev->textAt(QPointF(i < 4 ? 650 : 660, ys[i])), texts[i]);
}

// Without a valid weight there are no dialysis references (and with every
// flag empty, nothing at all).
void ReportWater::dialysisNeedsAWeight()
{
    ReportData d = waterFixture();
    d.Weight = 0;
    QVERIFY(dialysisTexts(*drawWater(d)).isEmpty());
    setAllFlags(d, QString());
    const auto dev = drawWater(d);
    QVERIFY(dev->texts().isEmpty());
    QVERIFY(dev->rects().isEmpty());
}

// Heights 5, 38, 194, 200 and 5 above the base line 1314: a line, a dot and
// the value in three decimals per segment, 85 apart.
void ReportWater::edemaChartHeights()
{
    const auto dev = drawWater(waterFixture());
    const int heights[5] = {5, 38, 194, 200, 5};
    const QString values[5] = {"0.250", "0.300", "0.380", "0.450", "--"};
    QCOMPARE(dev->lines().size(), 5);
    QCOMPARE(dev->ellipses().size(), 5);
    for (int i = 0; i < 5; ++i) {
        const int x = 200 + 85 * i, y = 1314 - heights[i];
        QCOMPARE(dev->lines()[i], QLineF(x, y, x + 30, y));
        QCOMPARE(dev->ellipses()[i].rect, QRectF(x + 10, 1311 - heights[i], 10, 6));
        QCOMPARE(dev->textAt(QPointF(x, 1304 - heights[i])), values[i]);
    }
}

void ReportWater::ratioGate_data()
{
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("icw");
    QTest::addColumn<QString>("ecw");
    QTest::addColumn<bool>("ratios");
    for (const QString &measure : {SI, BS}) {
        QTest::addRow("both %s", qPrintable(measure)) << measure << "Yes" << "Yes" << true;
        QTest::addRow("ICW only %s", qPrintable(measure)) << measure << "Yes" << "No" << false;
        QTest::addRow("ECW only %s", qPrintable(measure)) << measure << "No" << "Yes" << false;
    }
}

// The ratios need both compartments; the intracellular water is still drawn.
void ReportWater::ratioGate()
{
    QFETCH(QString, measure);
    QFETCH(QString, icw);
    QFETCH(QString, ecw);
    QFETCH(bool, ratios);
    ReportData d = waterFixture();
    d.ICWPrint = icw;
    d.ECWPrint = ecw;
    const auto dev = drawWater(d, measure);
    for (int y : layout::water::RatioY)
        QCOMPARE(dev->textAt(QPointF(550, y)).isEmpty(), !ratios);
    QCOMPARE(dev->textAt(QPointF(540, 810)).isEmpty(), !ratios);
    QCOMPARE(dev->textAt(QPointF(300, 465)).isEmpty(), icw != QLatin1String("Yes"));
}

void ReportWater::ratioCaption_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Chinese") << Chinese << "(内水:外水)";
    QTest::newRow("English") << English << "(ICW:ECW)";
    QTest::newRow("Portuguese") << Portuguese << "(FI:FE)";
}

void ReportWater::ratioCaption()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QCOMPARE(drawWater(waterFixture(), SI, language)->textAt(QPointF(540, 810)), caption);
}

// No segment measurement: no segment bar, ratio or caption; the chart stays.
// Without the water bar flag: no segment bar, but the caption and the right
// arm's ratio, and none of the others.
void ReportWater::noSegmentMeasurement()
{
    ReportData d = waterFixture();
    d.RA_water = 0.00001;
    auto dev = drawWater(d);
    for (int y : layout::water::SegmentBarY)
        QVERIFY(boxesAtY(*dev, y).isEmpty());
    QVERIFY(dev->textAt(QPointF(540, 810)).isEmpty());
    QVERIFY(dev->textAt(QPointF(550, 880)).isEmpty());
    QCOMPARE(dev->ellipses().size(), 5);

    d = waterFixture();
    d.WaterLinePrint = QStringLiteral("No");
    dev = drawWater(d);
    for (int y : layout::water::SegmentBarY)
        QVERIFY(boxesAtY(*dev, y).isEmpty());
    QVERIFY(boxesAtY(*dev, 565).isEmpty());
    QCOMPARE(dev->textAt(QPointF(540, 810)), QStringLiteral("(内水:外水)"));
    QCOMPARE(dev->textAt(QPointF(550, 880)), QStringLiteral("(1.45:0.92)"));
    QVERIFY(dev->textAt(QPointF(550, 925)).isEmpty());
    QVERIFY(dev->textAt(QPointF(550, 1055)).isEmpty());
}

// Without the bar section: no bar, ratio or chart; the body-type square is
// still drawn.
void ReportWater::withoutBarSection()
{
    ReportData d = waterFixture();
    d.LineNormalPrint = QStringLiteral("No");
    const auto dev = drawWater(d);
    QCOMPARE(dev->rects().size(), 1);
    QVERIFY(hasBox(*dev, 790, 523, 10, 10));
    QVERIFY(dev->ellipses().isEmpty());
    QVERIFY(dev->textAt(QPointF(550, 880)).isEmpty());
}

QTEST_MAIN(ReportWater)
#include "tst_report_water.moc"

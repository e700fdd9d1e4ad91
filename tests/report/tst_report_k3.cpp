// What the BCA-K3 sheet alone does, drawn onto a recording paint device:
// its small level marks, bars without their own flags, the visceral fat in
// its panel, its two layouts, values it does not show and a result without
// a weight. The checks every sheet shares are rows of
// tst_report_sheettable.cpp.

#include "reportfixture.h"
#include "sheetfixture.h"
#include "sheetlayout.h"

#include <QFontMetricsF>
#include <QtTest>

#include <limits>

using namespace report;
using namespace sheetwords;

namespace {

const QString Mark = QStringLiteral("√");
const double NaN = std::numeric_limits<double>::quiet_NaN();

// What a paint of `sheet` logs (the painter's own lines, where a sheet
// without a drawer is drawn).
QStringList drawnLog(Sheet sheet, const ReportData &d)
{
    LogRecorder log;
    drawSheet(sheet, d);
    return log.lines();
}

} // namespace

class ReportK3 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quietDrawerLog(); }
    void levelMarksInTheSmallFont();
    void visceralFatInsideItsPanel_data();
    void visceralFatInsideItsPanel();
    void barsWithoutTheirFlags();
    void languages_data();
    void languages();
    void missingValuesLogNothing_data();
    void missingValuesLogNothing();
    void withoutWeight();
};

// The level marks are in the small font; the sex is marked once.
void ReportK3::levelMarksInTheSmallFont()
{
    for (const QString &measure : {SI, BS}) {
        const auto dev = drawSheet(Sheet::K3, sheetFixture(), measure);
        for (const RecordingDevice::Text &t : dev->texts())
            if (t.text == Mark && t.at.y() > 900)
                QCOMPARE(t.pointSize, 10);
        QCOMPARE(dev->textsAt(QPointF(442, 192)).size(), 1);
    }
}

// The muscle and fat-mass bars have no flag of their own: without
// MuscleLinePrint the muscle bar stays and loses its value; the fat-mass
// bar has the body-fat bar's length even when that bar is off.
void ReportK3::barsWithoutTheirFlags()
{
    ReportData d = sheetFixture();
    d.MuscleLinePrint = QStringLiteral("No");
    d.PBFLinePrint = QStringLiteral("No");
    d.PBF = 20; // upper bound: 188
    const auto dev = drawSheet(Sheet::K3, d);
    QCOMPARE(boxesAtY(*dev, 753), QVector<QRectF>{QRectF(156, 753, 188, 6)});
    QVERIFY(dev->textsAt(QPointF(188 + 164, 759)).isEmpty());
    QVERIFY(boxesAtY(*dev, 794).isEmpty());
    QVERIFY(dev->textsAt(QPointF(188 + 164, 800)).isEmpty());
    QCOMPARE(boxesAtY(*dev, 835), QVector<QRectF>{QRectF(156, 835, 188, 6)});
    QCOMPARE(dev->textAt(QPointF(188 + 164, 841)), QStringLiteral("10.5"));
    // Their ranges stay with the block.
    QCOMPARE(dev->textAt(QPointF(517, 753)), QStringLiteral("[44.0 - 52.0]"));
    QCOMPARE(dev->textAt(QPointF(517, 794)), QStringLiteral("[10.0 - 20.0]"));

    // Without LineNormalPrint no bar and no range.
    d.LineNormalPrint = QStringLiteral("No");
    const auto none = drawSheet(Sheet::K3, d);
    for (int y : layout::k3::BarY)
        QVERIFY(boxesAtY(*none, y).isEmpty());
    QVERIFY(none->textsAt(QPointF(517, 712)).isEmpty());
}

void ReportK3::visceralFatInsideItsPanel_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fontSize");
    for (const QString &language : {Chinese, English, Portuguese})
        for (const char *size : {"12", "16"})
            QTest::addRow("%s %s", qPrintable(language), size) << language << size;
}

// The longest visceral-fat bar and its value, however high the index and
// whatever the print font, end inside the fat panel on both layouts.
void ReportK3::visceralFatInsideItsPanel()
{
    QFETCH(QString, language);
    QFETCH(QString, fontSize);
    const int panelRight = layout::k3::FatSection.right();
    for (double vfi : {16.0, 17.0, 25.0, 30.0, 59.0, 100.5}) {
        ReportData d = sheetFixture();
        d.VFI = vfi;
        const auto dev = drawSheet(Sheet::K3, d, SI, language, fontSize);
        const QVector<QRectF> bars = boxesAtY(*dev, layout::k3::VfiBarY);
        QCOMPARE(bars.size(), 1);
        QVERIFY2(bars[0].right() < panelRight, qPrintable(QString::number(bars[0].right())));
        const RecordingDevice::Text *value = dev->find(QString::number(vfi));
        QVERIFY(value);
        QVERIFY2(tightInkOf(*dev, *value).right() <= panelRight - 4, qPrintable(describeText(*dev, *value)));
    }
}

void ReportK3::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("ranges");
    QTest::addColumn<bool>("liverRisk");
    QTest::newRow("Chinese") << Chinese << true << true;
    QTest::newRow("English") << English << false << false;
    QTest::newRow("Portuguese") << Portuguese << false << false;
    QTest::newRow("english, lower case") << "english" << true << false;
    QTest::newRow("empty") << "" << true << false;
}

// The range column on the Chinese layout, the liver-risk line on the
// Chinese sheet only; the drawer logs nothing.
void ReportK3::languages()
{
    QFETCH(QString, language);
    QFETCH(bool, ranges);
    QFETCH(bool, liverRisk);
    const ReportData d = sheetFixture();
    const QStringList before = drawnLog(Sheet::Unsupported, d);
    LogRecorder log;
    const auto dev = drawSheet(Sheet::K3, d, SI, language);
    int rangeTexts = 0;
    for (const RecordingDevice::Text &t : dev->texts())
        rangeTexts += t.at.x() == 517 ? 1 : 0;
    QCOMPARE(rangeTexts, ranges ? 8 : 0);
    QCOMPARE(dev->textsAt(QPointF(36, 1125)).size(), liverRisk ? 1 : 0);
    QCOMPARE(log.lines(), before);
}

void ReportK3::missingValuesLogNothing_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("no skeletal muscle") << "SMM";
    QTest::newRow("no trunk fat") << "TR_fat";
    QTest::newRow("no segments") << "RA_water";
    QTest::newRow("no BMI") << "BMI";
    QTest::newRow("no visceral fat") << "VFI";
}

// The sheet shows none of the values other sheets log as missing; a value
// that is no number draws the shortest bar and no level mark. Nothing is
// logged either way.
void ReportK3::missingValuesLogNothing()
{
    QFETCH(QString, missing);
    ReportData d = sheetFixture();
    if (missing == QLatin1String("SMM"))
        d.SMM = 0.00001;
    else if (missing == QLatin1String("TR_fat"))
        d.TR_fat = 0;
    else if (missing == QLatin1String("RA_water"))
        d.RA_water = 0.00001;
    else if (missing == QLatin1String("BMI"))
        d.BMI = NaN;
    else
        d.VFI = NaN;
    const QStringList before = drawnLog(Sheet::Unsupported, d);
    LogRecorder recorder;
    const auto dev = drawSheet(Sheet::K3, d);
    QCOMPARE(recorder.lines(), before);
    QCOMPARE(dev->rects().size(), 10);
    if (missing == QLatin1String("BMI")) {
        QCOMPARE(boxesAtY(*dev, 954), QVector<QRectF>{QRectF(156, 954, 10, 6)});
        QCOMPARE(dev->textAt(QPointF(174, 960)), QStringLiteral("nan"));
        QCOMPARE(dev->count(Mark), 1 + 5);
    } else if (missing == QLatin1String("VFI")) {
        QCOMPARE(boxesAtY(*dev, 1095), QVector<QRectF>{QRectF(36, 1095, 10, 6)});
    } else {
        QCOMPARE(dev->count(Mark), 1 + 6);
    }
}

// Without a weight only the flag-only items: the visceral-fat bar and the
// BMI, body fat, waist-hip, mineral and fat level marks.
void ReportK3::withoutWeight()
{
    ReportData d = sheetFixture();
    d.Weight = 0.0001;
    const auto dev = drawSheet(Sheet::K3, d);
    QCOMPARE(dev->rects().size(), 1);
    QVERIFY(hasBox(*dev, 36, 1095, 285, 6));
    QCOMPARE(dev->textAt(QPointF(285 + 42, 1105)), QStringLiteral("10"));
    QCOMPARE(dev->textAt(QPointF(724, 944)), Mark);
    QCOMPARE(dev->textAt(QPointF(775, 1002)), Mark);
    QCOMPARE(dev->textAt(QPointF(777, 1096)), Mark);
    QCOMPARE(dev->textAt(QPointF(790, 1222)), Mark);
    QCOMPARE(dev->textAt(QPointF(790, 1254)), Mark); // 0.0001 x 0.0495 is below 3
    QCOMPARE(dev->count(Mark), 5);
    QCOMPARE(dev->texts().size(), 1 + 5);

    d.Weight = 0.00011;
    QVERIFY(drawSheet(Sheet::K3, d)->find(QStringLiteral("P7/Lin")));
}

QTEST_MAIN(ReportK3)
#include "tst_report_k3.moc"

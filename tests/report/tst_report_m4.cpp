// What the BCA-M4 sheet alone does, drawn onto a recording paint device:
// items without a gate, the visceral fat beside the waist-hip boxes, the
// water block's languages and the trend points; and the trend read from
// the database for the person of the drawn result. The checks every sheet
// shares are rows of tst_report_sheettable.cpp.

#include "reportfixture.h"
#include "reportloader.h"
#include "reportpainter.h"
#include "sheetfixture.h"
#include "sheetlayout.h"
#include "testenv.h"

#include <QPainter>
#include <QtTest>

#include <limits>

using namespace report;
using namespace sheetwords;

namespace {


std::unique_ptr<RecordingDevice> drawM4(const ReportData &d, const QString &measure = SI,
                                        const QString &language = Chinese)
{
    return drawSheet(Sheet::M4, d, measure, language);
}

// The centres of the trend points drawn on the series around `centreY`.
QVector<QPointF> pointsAround(const RecordingDevice &dev, int centreY)
{
    QVector<QPointF> out;
    for (const RecordingDevice::Rect &e : dev.ellipses())
        if (std::abs(e.rect.center().y() - centreY) <= layout::m4::TrendReach + 0.01)
            out << e.rect.center();
    return out;
}

bool anyTextContains(const RecordingDevice &dev, const QString &part)
{
    for (const RecordingDevice::Text &t : dev.texts())
        if (t.text.contains(part, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

class ReportM4 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quietDrawerLog(); }
    void everyItemWithoutFlagsOrWeight();
    void visceralFatClearOfTheWaistHipBoxes_data();
    void visceralFatClearOfTheWaistHipBoxes();
    void waterBlockLanguages_data();
    void waterBlockLanguages();
    void trendPoints_data();
    void trendPoints();
    void trendInPounds();
    void trendOfTheStoredResults_data();
    void trendOfTheStoredResults();
    void paintDrawsTheNewestFive();
};

// The sheet has no item gate: with every flag off and no weight, every item
// is still written, and a share of a weight of 0 is "--", never inf or nan.
void ReportM4::everyItemWithoutFlagsOrWeight()
{
    ReportData d = sheetFixture();
    setAllFlags(d, QStringLiteral("No"));
    d.Weight = 0;
    d.Standard_weight = 0;
    d.ObesityDegree = std::numeric_limits<double>::quiet_NaN(); // 0 / 0 as loaded
    const auto full = drawM4(sheetFixture());
    const auto dev = drawM4(d);
    QCOMPARE(dev->texts().size(), full->texts().size());
    QCOMPARE(dev->rects().size(), full->rects().size());
    for (const QPointF at : {QPointF(130, 200), QPointF(85, 318), QPointF(550, 397), QPointF(820, 792)})
        QVERIFY(!dev->textAt(at).isEmpty());
    for (int y : {345, 367, 415})
        QCOMPARE(dev->textAt(QPointF(85, y)), QStringLiteral("--"));
    QCOMPARE(dev->textAt(QPointF(150, 865)), QStringLiteral("--")); // obesity degree, shortest bar
    QVERIFY(!anyTextContains(*dev, QStringLiteral("nan")));
    QVERIFY(!anyTextContains(*dev, QStringLiteral("inf")));
}

void ReportM4::visceralFatClearOfTheWaistHipBoxes_data()
{
    QTest::addColumn<double>("vfi");
    QTest::addColumn<QString>("text");
    for (double vfi : {1.0, 10.0, 20.9, 21.0, 22.0, 25.0, 30.0, 45.5, 59.0, 99.9, 150.0, 1e9})
        QTest::addRow("%g", vfi) << vfi << QString::number(vfi, 'f', 1);
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << "--";
}

// Whatever index the instrument sends, the bar ends at the end of its scale
// (index 21) at the longest, and the bar and its value keep a gap to the
// first waist-hip ratio box of the row, in both unit systems.
void ReportM4::visceralFatClearOfTheWaistHipBoxes()
{
    QFETCH(double, vfi);
    QFETCH(QString, text);
    ReportData d = sheetFixture();
    d.VFI = vfi;
    for (const QString &measure : {SI, BS}) {
        const auto dev = drawM4(d, measure);
        const QVector<QRectF> bars = boxesAtY(*dev, layout::m4::VfiBarY);
        QCOMPARE(bars.size(), 1);
        QVERIFY(bars[0].right() <= layout::m4::VfiBarX + layout::m4::VfiLongestClear);
        const RecordingDevice::Text *value =
            textRecordAt(*dev, QPointF(bars[0].width() + layout::m4::VfiTextOffset, layout::m4::VfiTextY));
        QVERIFY(value);
        QCOMPARE(value->text, text);
        const QRectF ink = tightInkOf(*dev, *value);
        QVERIFY2(ink.right() <= layout::m4::WhrBoxLeft - 4, qPrintable(describeText(*dev, *value)));
    }
}

void ReportM4::waterBlockLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("icw");
    QTest::addColumn<int>("ecwX");
    QTest::addColumn<QString>("ecw");
    QTest::addColumn<QString>("edema");
    QTest::newRow("Chinese") << Chinese << "细胞内液" << 360 << "细胞外液" << "水肿系数:";
    QTest::newRow("English") << English << "ICW" << 353 << "ECW" << "Edema:";
    QTest::newRow("Portuguese") << Portuguese << "ICW" << 353 << "ECW" << "Edema:";
}

void ReportM4::waterBlockLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, icw);
    QFETCH(int, ecwX);
    QFETCH(QString, ecw);
    QFETCH(QString, edema);
    const auto dev = drawM4(sheetFixture(), SI, language);
    QCOMPARE(dev->textAt(QPointF(293, 445)), icw);
    QCOMPARE(dev->textAt(QPointF(ecwX, 445)), ecw);
    QCOMPARE(dev->textAt(QPointF(293, 485)), edema);
}

void ReportM4::trendPoints_data()
{
    QTest::addColumn<QStringList>("weights");
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<int>("lines");
    QTest::newRow("rising by 1") << QStringList{"60.0", "61.0", "62.0"}
                                 << QVector<QPointF>{{700, 1210}, {750, 1207}, {800, 1204}} << 2;
    QTest::newRow("a jump of 10 takes scale 1") << QStringList{"60.0", "70.0", "61.0"}
                                                << QVector<QPointF>{{700, 1210}, {750, 1200}, {800, 1209}} << 2;
    QTest::newRow("a rise of 4 is held at 10") << QStringList{"60", "64"} << QVector<QPointF>{{700, 1210}, {750, 1200}}
                                               << 1;
    QTest::newRow("one result, no line") << QStringList{"60"} << QVector<QPointF>{{700, 1210}} << 0;
    QTest::newRow("none") << QStringList{} << QVector<QPointF>{} << 0;
    QTest::newRow("a text that is no number is 0") << QStringList{"2", "abc"}
                                                   << QVector<QPointF>{{700, 1210}, {750, 1216}} << 1;
    QTest::newRow("seven: the newest five")
        << QStringList{"50", "51", "60", "60", "60", "60", "60"}
        << QVector<QPointF>{{700, 1210}, {750, 1210}, {800, 1210}, {850, 1210}, {900, 1210}} << 4;
}

// The weight series: points 50 apart from x 700, a rise going up the page,
// each labelled with its value, joined by lines.
void ReportM4::trendPoints()
{
    QFETCH(QStringList, weights);
    QFETCH(QVector<QPointF>, points);
    QFETCH(int, lines);
    ReportData d = sheetFixture();
    d.WeightList = weights;
    const auto dev = drawM4(d);
    QCOMPARE(pointsAround(*dev, 1210), points);
    QCOMPARE(dev->lines().size(), lines);
    for (int i = 0; i < points.size(); ++i) {
        const QString shown = weights.mid(weights.size() - points.size())[i];
        bool ok = false;
        const double v = shown.toDouble(&ok);
        QCOMPARE(dev->textAt(points[i]), QString::number(ok ? v : 0.0, 'f', 1));
    }
    if (lines > 0)
        QCOMPARE(dev->lines().first(), QLineF(points[0], points[1]));
}

// In pounds the trend writes pounds; its points stand where they do in kg.
void ReportM4::trendInPounds()
{
    ReportData d = sheetFixture();
    d.WeightList = QStringList{"60.0", "61.0"};
    d.SMMList = QStringList{"30.0", "30.0"};
    d.PBFList = QStringList{"20.0", "19.0"};
    const auto kg = drawM4(d, SI);
    const auto lb = drawM4(d, BS);
    QCOMPARE(lb->ellipses(), kg->ellipses());
    QCOMPARE(lb->textAt(QPointF(700, 1210)), QStringLiteral("132.3"));
    QCOMPARE(lb->textAt(QPointF(750, 1207)), QStringLiteral("134.5"));
    QCOMPARE(lb->textAt(QPointF(700, 1250)), QStringLiteral("66.1"));
    QCOMPARE(lb->textAt(QPointF(750, 1293)), QStringLiteral("19.0")); // a percentage stays
}

void ReportM4::trendOfTheStoredResults_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QStringList>("weights");
    QTest::newRow("0012: the newest five of seven, oldest first")
        << "0012" << QStringList{"62", "63", "64", "65", "66"};
    QTest::newRow("12 is another person") << "12" << QStringList{"80", "81"};
    QTest::newRow("an identity number ending in X") << "11010519491231002X" << QStringList{"55"};
    QTest::newRow("a quote reads nothing else") << "12' OR '1'='1" << QStringList{};
    QTest::newRow("no person") << "" << QStringList{};
}

// The trend is read by the person's number as text, bound, newest five in
// the order of their test times (stored in another order).
void ReportM4::trendOfTheStoredResults()
{
    QFETCH(QString, uid);
    QFETCH(QStringList, weights);
    TempWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(openFreshDefaultDatabase());
    const struct
    {
        const char *uid, *testID;
        double weight;
    } rows[] = {
        {"0012", "20240105100000", 64}, {"0012", "20240101100000", 60}, {"0012", "20240107100000", 66},
        {"0012", "20240102100000", 61}, {"12", "20240301100000", 80},   {"0012", "20240106100000", 65},
        {"0012", "20240103100000", 62}, {"12", "20240302100000", 81},   {"0012", "20240104100000", 63},
        {"11010519491231002X", "20240401100000", 55},
    };
    for (const auto &r : rows) {
        evaluation::ResultValues v = sampleResult(QString::fromLatin1(r.testID), QString::fromLatin1(r.uid));
        v.Weight = r.weight;
        v.SMM = r.weight / 2;
        v.PBF = 20;
        QVERIFY(insertResult(v));
    }
    ReportData d;
    d.WeightList = QStringList{"stale"};
    readTrend(d, uid);
    QStringList read;
    for (const QString &w : d.WeightList)
        read << QString::number(w.toDouble());
    QCOMPARE(read, weights);
    QCOMPARE(d.SMMList.size(), weights.size());
    QCOMPARE(d.PBFList.size(), weights.size());
    if (!weights.isEmpty())
        QCOMPARE(d.SMMList.last().toDouble(), weights.last().toDouble() / 2);
    closeDefaultDatabase();
}

// A whole paint of an M4 result reads the trend of its person: five points
// per series from the newest five of seven results.
void ReportM4::paintDrawsTheNewestFive()
{
    TempWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(openFreshDefaultDatabase());
    for (int i = 0; i < 7; ++i) {
        evaluation::ResultValues v = sampleResult(QStringLiteral("2024010%1").arg(7 - i) + QStringLiteral("100000"),
                                                      QStringLiteral("0012"));
        v.Weight = 66 - i; // 2024-01-07 weighs 66, 2024-01-01 weighs 60
        QVERIFY(insertResult(v));
    }
    QVERIFY(insertResult(sampleResult(QStringLiteral("20240201100000"), QStringLiteral("12"))));
    RecordingDevice dev;
    ReportPainter rp(QStringLiteral("12"));
    PaintInputs in;
    in.sheetTag = in.presetSheet = QStringLiteral("BCA-M4");
    in.measure = SI;
    in.language = Chinese;
    in.currentTestID = QStringLiteral("20240104100000");
    in.today = QDate(2024, 6, 15);
    QPainter painter(&dev);
    const PaintOutcome out = rp.paint(painter, in);
    painter.end();
    QVERIFY(out.drawerRan);
    QStringList read;
    for (const QString &w : rp.data().WeightList)
        read << QString::number(w.toDouble());
    QCOMPARE(read, (QStringList{"62", "63", "64", "65", "66"}));
    QCOMPARE(pointsAround(dev, 1210).size(), 5);
    QCOMPARE(pointsAround(dev, 1250).size(), 5);
    QCOMPARE(pointsAround(dev, 1290).size(), 5);
    QCOMPARE(dev.textAt(QPointF(700, 1210)), QStringLiteral("62.0"));
    QCOMPARE(dev.textAt(QPointF(900, 1200)), QStringLiteral("66.0"));
    closeDefaultDatabase();
}

QTEST_MAIN(ReportM4)
#include "tst_report_m4.moc"

// What the children's sheet alone does, drawn onto a recording paint
// device: the body type names, the height and weight dots on the growth
// charts (none for ages without a growth table column), its languages, its
// bars and a result without a weight. Its texts, limb and level marks and
// missing values are rows of tst_report_sheettable.cpp.

#include "growthchart.h"
#include "reportfixture.h"
#include "reportloader.h"
#include "sheetdrawers.h"
#include "sheetfixture.h"
#include "sheetlayout.h"

#include <QtTest>

#include <algorithm>
#include <limits>

using namespace report;
using namespace sheetwords;

namespace {

const QString Mark = QStringLiteral("√");

ReportData child(const QString &sex = QStringLiteral("男"), int age = 10, double height = 175, double weight = 70)
{
    return childFixture(sex, age, height, weight);
}

std::unique_ptr<RecordingDevice> drawKid(const ReportData &d, const QString &measure = SI,
                                         const QString &language = Chinese)
{
    return drawSheet(Sheet::Kid, d, measure, language);
}

bool near(double a, double b) { return std::fabs(a - b) < 0.001; }

} // namespace

class ReportKid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quietDrawerLog(); }
    void dots_data();
    void dots();
    void dotsStayOnTheirScales_data();
    void dotsStayOnTheirScales();
    void bodyTypeNames_data();
    void bodyTypeNames();
    void languages_data();
    void languages();
    void barsHideTogether();
    void withoutWeight();
};

void ReportKid::dots_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("weight");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("hy");
    QTest::addColumn<double>("wy");
    // The worked values of the charts.
    QTest::newRow("girl 10") << "女" << 10 << 140.0 << 32.0 << true << 436.6 << 1050.8 << 1196.56;
    QTest::newRow("boy 6") << "男" << 6 << 120.0 << 22.0 << true << 105.2 << 1113.84 << 1224.16;
    QTest::newRow("Feminino 10") << "Feminino" << 10 << 140.0 << 32.0 << true << 436.6 << 1050.8 << 1196.56;
    QTest::newRow("female 10") << "female" << 10 << 140.0 << 32.0 << true << 436.6 << 1050.8 << 1196.56;
    QTest::newRow("male 6") << "male" << 6 << 120.0 << 22.0 << true << 105.2 << 1113.84 << 1224.16;
    QTest::newRow("girl 18") << "女" << 18 << 160.0 << 50.0 << true << 547.0 << 1000.4 << 1151.2;
    QTest::newRow("boy 3") << "男" << 3 << 96.0 << 14.0 << true << 63.8 << 1169.52 << 1242.72;
    // No growth table column: no dots, and nothing else goes wrong.
    QTest::newRow("19") << "男" << 19 << 175.0 << 70.0 << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("2") << "女" << 2 << 88.0 << 12.0 << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("-1") << "男" << -1 << 175.0 << 70.0 << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("int min") << "男" << std::numeric_limits<int>::min() << 175.0 << 70.0 << false << 0.0 << 0.0
                             << 0.0;
}

void ReportKid::dots()
{
    QFETCH(QString, sex);
    QFETCH(int, age);
    QFETCH(double, height);
    QFETCH(double, weight);
    QFETCH(bool, drawn);
    QFETCH(double, x);
    QFETCH(double, hy);
    QFETCH(double, wy);
    const auto dev = drawKid(child(sex, age, height, weight));
    QCOMPARE(dev->textAt(QPointF(107, 225)), QString::number(age)); // the sheet is drawn
    if (!drawn) {
        QVERIFY(dev->ellipses().isEmpty());
        return;
    }
    QCOMPARE(dev->ellipses().size(), 2);
    const QRectF h = dev->ellipses()[0].rect, w = dev->ellipses()[1].rect;
    QVERIFY(dev->ellipses()[0].filled && dev->ellipses()[1].filled);
    QVERIFY2(near(h.center().x(), x) && near(h.center().y(), hy),
             qPrintable(QStringLiteral("height dot at %1, %2").arg(h.center().x()).arg(h.center().y())));
    QVERIFY2(near(w.center().x(), x) && near(w.center().y(), wy),
             qPrintable(QStringLiteral("weight dot at %1, %2").arg(w.center().x()).arg(w.center().y())));
    QCOMPARE(h.size(), QSizeF(10, 10));
    QCOMPARE(w.size(), QSizeF(10, 10));
}

void ReportKid::dotsStayOnTheirScales_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("heightBeyond"); // 1 above the scale, -1 below, 0 on it
    QTest::addColumn<int>("weightBeyond");
    QTest::newRow("boy of 16, 150 kg: at 80 kg, marked") << "男" << 16 << 185.0 << 150.0 << 0 << 1;
    QTest::newRow("boy of 16 at 80 kg: on the scale") << "男" << 16 << 185.0 << 80.0 << 0 << 0;
    QTest::newRow("girl of 14, 95 kg: at 70 kg, marked") << "女" << 14 << 165.0 << 95.0 << 0 << 1;
    QTest::newRow("boy of 17, 220 cm: at 190 cm, marked") << "男" << 17 << 220.0 << 90.0 << 1 << 1;
    QTest::newRow("girl of 3, 55 cm and 3 kg: under the axis, marked") << "女" << 3 << 55.0 << 3.0 << -1 << -1;
    // The scales reach down to the age axis: 10 kg is their lowest number.
    QTest::newRow("girl of 3 at 10 kg: on the scale") << "女" << 3 << 95.0 << 10.0 << 0 << 0;
    QTest::newRow("boy of 3 at 11.7 kg: on the scale") << "男" << 3 << 95.0 << 11.7 << 0 << 0;
    QTest::newRow("boy of 4 at 8.5 kg: over the axis, on the scale") << "男" << 4 << 100.0 << 8.5 << 0 << 0;
    QTest::newRow("girl of 3, 60 cm: over the axis, on the scale") << "女" << 3 << 60.0 << 12.0 << 0 << 0;
}

// A height or weight beyond its scale stands at the scale's edge (never in
// the other chart above it or under the age axis), with a mark pointing the
// way the value lies: over a dot kept at the top, beside one kept just over
// the age axis. A value on its scale has no mark.
void ReportKid::dotsStayOnTheirScales()
{
    QFETCH(QString, sex);
    QFETCH(int, age);
    QFETCH(double, height);
    QFETCH(double, weight);
    QFETCH(int, heightBeyond);
    QFETCH(int, weightBeyond);
    const bool male = sex == QStringLiteral("男");
    const auto dev = drawKid(child(sex, age, height, weight));
    QCOMPARE(dev->ellipses().size(), 2);
    const double lowest = layout::kid::ChartAgeAxisY - 6; // a dot of radius 5 a pixel over the axis
    const struct
    {
        QRectF dot;
        int beyond;
        double y, top;
    } dots[2] = {{dev->ellipses()[0].rect, heightBeyond, growthchart::heightY(height, male),
                  growthchart::heightY(growthchart::heightTop(male), male)},
                 {dev->ellipses()[1].rect, weightBeyond, growthchart::weightY(weight, male),
                  growthchart::weightY(growthchart::weightTop(male), male)}};
    int marks = 0;
    for (const auto &dot : dots) {
        const double expected = dot.beyond > 0 ? dot.top : (dot.beyond < 0 ? lowest : dot.y);
        QVERIFY2(near(dot.dot.center().y(), expected),
                 qPrintable(QStringLiteral("dot at %1, not %2").arg(dot.dot.center().y()).arg(expected)));
        QVERIFY(dot.dot.bottom() < layout::kid::ChartAgeAxisY);
        if (dot.beyond == 0)
            continue;
        ++marks;
        // The mark: over the dot, or left of it over the axis (the weight
        // scale's numbers stand right of the chart).
        const bool found = std::any_of(dev->polygons().begin(), dev->polygons().end(), [&](const RecordingDevice::Rect &m) {
            if (!m.filled)
                return false;
            if (dot.beyond > 0)
                return std::fabs(m.rect.center().x() - dot.dot.center().x()) < 0.5 && m.rect.bottom() < dot.dot.top();
            return m.rect.right() < dot.dot.left() && m.rect.left() > dot.dot.left() - 20
                   && m.rect.bottom() > dot.dot.center().y() && m.rect.bottom() < layout::kid::ChartAgeAxisY;
        });
        QVERIFY2(found, qPrintable(QStringLiteral("no mark at the dot of %1").arg(dot.dot.center().y())));
    }
    QCOMPARE(dev->polygons().size(), marks);
}

void ReportKid::bodyTypeNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    const char *names[] = {"隐性肥胖型", "肌肉不足型", "消瘦型", "脂肪过多型", "匀称健康型", "低脂肪型", "肥胖型", "超重肌肉型"};
    for (int code = 1; code <= 8; ++code)
        QTest::addRow("%d", code) << code << QString::fromUtf8(names[code - 1]);
    for (int code : {9, 0, -3, 12})
        QTest::addRow("%d", code) << code << "运动员型";
}

// The same name in every language.
void ReportKid::bodyTypeNames()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    ReportData d = child();
    d.BodyType = code;
    for (const QString &language : {Chinese, English, Portuguese})
        QCOMPARE(drawKid(d, SI, language)->textAt(QPointF(800, 320)), name);
}

void ReportKid::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("diagnosis");
    QTest::addColumn<QString>("asmi");
    QTest::newRow("Chinese") << Chinese << true << "四肢骨骼肌指数(ASMI): 7.85";
    QTest::newRow("English") << English << false << "ASMI: 7.85";
    QTest::newRow("Portuguese") << Portuguese << false << "MMEA: 7.85";
    QTest::newRow("other") << "english" << false << "四肢骨骼肌指数(ASMI): 7.85";
}

// The diagnosis only on a Chinese sheet; the physician with the site in
// every language.
void ReportKid::languages()
{
    QFETCH(QString, language);
    QFETCH(bool, diagnosis);
    QFETCH(QString, asmi);
    const auto dev = drawKid(child(), SI, language);
    QCOMPARE(dev->count(QStringLiteral("体脂率正常")), diagnosis ? 1 : 0);
    QCOMPARE(dev->textAt(QPointF(810, 220)), QStringLiteral("医师："));
    QCOMPARE(dev->textAt(QPointF(855, 220)), QStringLiteral("王医生"));
    QCOMPARE(dev->textAt(QPointF(630, 1045)), asmi);
}

// LineNormalPrint hides every bar and range, the height's too; the other
// flags hide their own row only.
void ReportKid::barsHideTogether()
{
    ReportData d = child();
    d.LineNormalPrint = QStringLiteral("No");
    auto dev = drawKid(d);
    for (int y : layout::kid::BarY)
        QVERIFY(boxesAtY(*dev, y).isEmpty());
    for (const RecordingDevice::Text &t : dev->texts())
        QVERIFY2(t.at.x() != 512, qPrintable(t.text));

    d = child();
    d.WeightLinePrint = QStringLiteral("No");
    dev = drawKid(d);
    QVERIFY(boxesAtY(*dev, 600).isEmpty());
    QVERIFY(dev->textsAt(QPointF(512, 600)).isEmpty());
    QVERIFY(hasBox(*dev, 126, 635, 334, 6)); // height, its value clear of the ranges
    QCOMPARE(boxesAtY(*dev, 840).size(), 0); // no waist-hip row
}

// Without a weight: no gated item, but the obesity degree, the limb marks,
// the diagnosis, the mineral and fat marks and the dots.
void ReportKid::withoutWeight()
{
    ReportData d = child(QStringLiteral("女"), 10, 140, 0);
    const auto dev = drawKid(d);
    QCOMPARE(dev->textAt(QPointF(800, 360)), QStringLiteral("0.0 %"));
    QCOMPARE(dev->textAt(QPointF(130, 530)), QStringLiteral("体脂率正常"));
    QVERIFY(dev->textsAt(QPointF(130, 192)).isEmpty());
    QVERIFY(dev->textsAt(QPointF(800, 256)).isEmpty());
    QVERIFY(dev->textsAt(QPointF(787, 640)).isEmpty()); // protein needs the weight
    QCOMPARE(dev->textAt(QPointF(787, 700)), Mark);
    QCOMPARE(dev->textAt(QPointF(789, 665)), Mark);
    QCOMPARE(dev->count(Mark), 5); // arms, legs, balance, mineral, fat
    QVERIFY(std::none_of(dev->rects().begin(), dev->rects().end(),
                         [](const RecordingDevice::Rect &r) { return r.filled; }));
    QCOMPARE(dev->ellipses().size(), 2);
}

QTEST_MAIN(ReportKid)
#include "tst_report_kid.moc"

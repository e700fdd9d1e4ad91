// The segment block, the ASMI item and the water sheet's edema chart on a
// recording paint device, and the order of a whole page's items per sheet.

#include "formpagefixture.h"
#include "reportfixture.h"

#include <QtTest>

#include <cmath>

using namespace formprint;
using namespace formtest;

namespace {

// The texts among `wanted` in drawing order, each as "text@x,y".
QStringList placed(const RecordingDevice &device, const QStringList &wanted)
{
    // Keeps the drawing order and any repeats, and drops every text not in `wanted`.
    QStringList out;
    for (const RecordingDevice::Text &t : device.texts()) {
        if (wanted.contains(t.text))
            out << QStringLiteral("%1@%2,%3").arg(t.text).arg(t.at.x()).arg(t.at.y());
    }
    return out;
}

// The segment anchors of the placement tests: the trunk at (100, 500), the
// right arm at (40, 450), the others apart.
QVariantMap anchors()
{
    // Number columns named by segment prefix and axis. positionsOf pairs them with the switches a
    // test turns on.
    return {{"TRX", 100}, {"TRY", 500}, {"RAX", 40}, {"RAY", 450}, {"LAX", 300}, {"LAY", 450},
            {"RLX", 40},  {"RLY", 600}, {"LLX", 300}, {"LLY", 600}};
}

// A result whose trunk and right-arm masses print distinct texts; the other
// segments all print 9.00.
QVariantMap segmentMasses()
{
    // The three segments looped below all get 9.0 and print as "9.00", so among the segment values
    // only the trunk and right-arm texts are unique enough to locate.
    QVariantMap m{{"TR_fat", 10.5},   {"TR_muscle", 20.0}, {"TR_bone", 3.0},   {"TR_water", 30.0},
                  {"RA_fat", 1.25},   {"RA_muscle", 2.5},  {"RA_bone", 0.3},   {"RA_water", 4.0}};
    for (const char *s : {"LA", "RL", "LL"})
        for (const char *line : {"_fat", "_muscle", "_bone", "_water"})
            m.insert(QLatin1String(s) + QLatin1String(line), 9.0);
    return m;
}

// The point size of the first text `text`; -1 when none was drawn.
int sizeOf(const RecordingDevice &device, const QString &text)
{
    // find gives the first match or null, so a missing text yields -1 rather than a crash.
    const RecordingDevice::Text *t = device.find(text);
    return t ? t->pointSize : -1;
}

// The trunk and right-arm masses of segmentMasses as they print with two decimals, in fat, muscle,
// bone and water order.
const QStringList trunkAndRightArm{"10.50", "20.00", "3.00", "30.00", "1.25", "2.50", "0.30", "4.00"};

// The whole page of `sheet` with every switch set to `flag`: the built-in
// positions of its form, or for a form without them the M1 ones standing
// in for the row's own.
struct Page
{
    // Records every text, line, ellipse and rectangle painted on the page.
    RecordingDevice device;
    // The log lines written while the page was drawn, read after drawing.
    QStringList log;
};

void drawWholePage(Page &out, const QString &sheet, const QString &language, const QString &flag,
                   const QVariantMap &values)
{
    // Starts from an empty set, so apart from the switches the positions come only from the
    // built-in layout applied next.
    PositionSet set;
    for (const QString &f : PositionSet::flagColumns())
        set.setFlag(f, flag);
    const FormSheet form = formSheetFor(sheet);
    // Stored forms have no built-in positions of their own, so M1's are applied to give their
    // items places.
    applyBuiltInPositions(set, form.layout == FormLayout::Stored ? FormLayout::M1 : form.layout, language, 1.0);
    FormJob job = jobOf(sheet, set);
    job.language = language;
    // Created before drawing and read after it, so it captures every line that drawPage logs.
    LogRecorder log;
    {
        // The inner scope destroys the painter, ending painting on the device, before the log is
        // copied out.
        QPainter painter(&out.device);
        drawPage(job, resultOf(values), painter);
    }
    out.log = log.lines();
}

} // namespace

class FormSegments : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void valueTexts_data();
    void valueTexts();
    void linesSkippedOnTheirOwn_data();
    void linesSkippedOnTheirOwn();
    void asmi_data();
    void asmi();
    void edemaColumns_data();
    void edemaColumns();
    void edemaHeights_data();
    void edemaHeights();
    void edemaMoves();
    void edemaOnlyOnTheWaterSheet_data();
    void edemaOnlyOnTheWaterSheet();
    void pageOrderWithEverythingOff_data();
    void pageOrderWithEverythingOff();
    void pageOrderWithEverythingOn_data();
    void pageOrderWithEverythingOn();
};

void FormSegments::placement_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QStringList>("expected"); // trunk, then right arm, line by line
    // Moves: Xmove 3.5, Ymove 2.5, thmove 2.
    const QStringList fourLines{"10.50@109,502", "1.25@49,452", "20.00@109,515", "2.50@49,465",
                                "3.00@109,528",  "0.30@49,478", "30.00@103,541", "4.00@43,491"};
    const QStringList fourLinesScaled{"10.50@109,502", "1.25@49,452", "20.00@109,518", "2.50@49,468",
                                      "3.00@109,535",  "0.30@49,485", "30.00@103,551", "4.00@43,501"};
    QTest::newRow("M1") << "BCA-M1" << 1.0 << fourLines;
    QTest::newRow("M1 at 1.25") << "BCA-M1" << 1.25 << fourLinesScaled;
    QTest::newRow("K3") << "BCA-K3" << 1.0 << fourLines;
    QTest::newRow("M4") << "BCA-M4" << 1.0 << fourLines;
    QTest::newRow("water sheet") << "水分报告" << 1.0 << fourLines;
    QTest::newRow("unknown sheet") << "少年儿童报告" << 1.0 << fourLines;
    // K1 prints muscle then fat, K2 water then fat, and K4 muscle then fat. The second line is
    // drawn well to the right of the anchors, and the gap grows with the scale while the first
    // line keeps its place.
    QTest::newRow("K1") << "BCA-K1" << 1.0
                        << QStringList{"20.00@107,502", "2.50@47,452", "10.50@357,502", "1.25@287,452"};
    QTest::newRow("K1 at 1.25") << "BCA-K1" << 1.25
                                << QStringList{"20.00@107,502", "2.50@47,452", "10.50@420,502", "1.25@347,452"};
    QTest::newRow("K2") << "BCA-K2" << 1.0
                        << QStringList{"30.00@107,502", "4.00@47,452", "10.50@327,502", "1.25@267,452"};
    QTest::newRow("K2 at 1.25") << "BCA-K2" << 1.25
                                << QStringList{"30.00@107,502", "4.00@47,452", "10.50@382,502", "1.25@322,452"};
    QTest::newRow("K4") << "BCA-K4" << 1.0
                        << QStringList{"20.00@109,502", "2.50@49,452", "10.50@379,502", "1.25@319,452"};
    QTest::newRow("K4 at 1.25") << "BCA-K4" << 1.25
                                << QStringList{"20.00@109,502", "2.50@49,452", "10.50@447,502", "1.25@387,452"};
    // The military edition prints what the civil K4 form prints.
    QTest::newRow("military K4") << "BCA-K4军人版" << 1.0
                                 << QStringList{"20.00@109,502", "2.50@49,452", "10.50@379,502", "1.25@319,452"};
    QTest::newRow("military K4 at 1.25") << "BCA-K4军人版" << 1.25
                                         << QStringList{"20.00@109,502", "2.50@49,452", "10.50@447,502", "1.25@387,452"};
}

void FormSegments::placement()
{
    QFETCH(QString, sheet);
    QFETCH(double, scale);
    QFETCH(QStringList, expected);
    // All four segment line switches on, so every line the sheet asks for is drawn and none is
    // skipped.
    PositionSet set = positionsOf({"SegFatPrint", "SegMusclePrint", "SegBonePrint", "SegWaterPrint"}, anchors());
    set.Xmove = 3.5;
    set.Ymove = 2.5;
    set.thmove = 2;
    const FormJob job = jobOf(sheet, set, false, scale);
    RecordingDevice device;
    LogRecorder log;
    // drawSegments alone is drawn, so every recorded text is a segment value.
    drawOn(device, job, [&](FormPage &page) { drawSegments(page, resultOf(segmentMasses()), job); });
    QCOMPARE(placed(device, trunkAndRightArm), expected);
    // Five values per line printed, nothing else.
    QCOMPARE(device.texts().size(), expected.size() / 2 * 5);
    // With every line switched on, no skip message is logged.
    QVERIFY(!log.contains(QStringLiteral("不打印节段")));
}

void FormSegments::valueTexts_data()
{
    QTest::addColumn<bool>("pounds");
    QTest::addColumn<double>("kilograms");
    QTest::addColumn<QString>("text");
    QTest::newRow("1.5 kg") << false << 1.5 << "1.50";
    // Both pound texts fit the mass times about 2.2046, printed with two decimals: 1.0 gives 2.20
    // and 20.0 gives 44.09. A missing mass prints as 0.00 and NaN as "nan".
    QTest::newRow("1.0 kg in pounds") << true << 1.0 << "2.20";
    QTest::newRow("20.0 kg in pounds") << true << 20.0 << "44.09";
    QTest::newRow("missing") << false << 0.0 << "0.00";
    QTest::newRow("no number") << true << double(NAN) << "nan";
}

void FormSegments::valueTexts()
{
    QFETCH(bool, pounds);
    QFETCH(double, kilograms);
    QFETCH(QString, text);
    // With only the water line on and no moves, K2's water line takes the trunk's first place.
    const PositionSet set = positionsOf({"SegWaterPrint"}, anchors());
    const FormJob job = jobOf("BCA-K2", set, pounds);
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) { drawSegments(page, resultOf({{"TR_water", kilograms}}), job); });
    // With no moves set, the trunk water text lands exactly on the trunk anchor (100, 500).
    QCOMPARE(device.textAt(QPointF(100, 500)), text);
}

void FormSegments::linesSkippedOnTheirOwn_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<QStringList>("printed"); // the trunk's values, in order
    QTest::addColumn<QStringList>("logged");
    const QStringList all{"SegFatPrint", "SegMusclePrint", "SegBonePrint", "SegWaterPrint"};
    // Each line that is switched off is skipped and logged on its own, so the printed values and
    // the log messages split the four lines between them.
    QTest::newRow("M1: only water") << "BCA-M1" << QStringList{"SegWaterPrint"} << QStringList{"30.00"}
                                    << QStringList{"不打印节段脂肪", "不打印节段肌肉", "不打印节段骨质"};
    QTest::newRow("other: fat and bone") << "BCA-K3" << QStringList{"SegFatPrint", "SegBonePrint"}
                                         << QStringList{"10.50", "3.00"}
                                         << QStringList{"不打印节段肌肉", "不打印节段水分"};
    // K2 never asks for muscle or bone, K1 and K4 never for bone or water.
    QTest::newRow("K2: all on") << "BCA-K2" << all << QStringList{"30.00", "10.50"} << QStringList();
    QTest::newRow("K2: water off") << "BCA-K2" << QStringList{"SegFatPrint"} << QStringList{"10.50"}
                                   << QStringList{"不打印节段水分"};
    QTest::newRow("K1: muscle off") << "BCA-K1" << QStringList{"SegFatPrint", "SegBonePrint", "SegWaterPrint"}
                                    << QStringList{"10.50"} << QStringList{"不打印节段肌肉"};
    QTest::newRow("K4: fat off") << "BCA-K4" << QStringList{"SegMusclePrint", "SegBonePrint", "SegWaterPrint"}
                                 << QStringList{"20.00"} << QStringList{"不打印节段脂肪"};
    // Even with everything off, K4 logs only its two lines, muscle before fat, in the order it
    // draws them.
    QTest::newRow("K4: all off") << "BCA-K4" << QStringList() << QStringList()
                                 << QStringList{"不打印节段肌肉", "不打印节段脂肪"};
}

void FormSegments::linesSkippedOnTheirOwn()
{
    QFETCH(QString, sheet);
    QFETCH(QStringList, on);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, logged);
    const PositionSet set = positionsOf(on, anchors());
    const FormJob job = jobOf(sheet, set);
    RecordingDevice device;
    LogRecorder log;
    drawOn(device, job, [&](FormPage &page) { drawSegments(page, resultOf(segmentMasses()), job); });
    QStringList trunk;
    for (const RecordingDevice::Text &t : device.texts())
        if (QStringList{"10.50", "20.00", "3.00", "30.00"}.contains(t.text))
            trunk << t.text;
    QCOMPARE(trunk, printed);
    // Keeps just the segment skip messages, in the order they were logged.
    QCOMPARE(log.lines().filter(QStringLiteral("节段")), logged);
}

void FormSegments::asmi_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("asmiFlag");
    QTest::addColumn<bool>("muscleOn");
    QTest::addColumn<bool>("pounds");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("label"); // empty: no ASMI item
    QTest::addColumn<QPoint>("labelAt");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QPoint>("rangeAt");
    QTest::addColumn<int>("rangeSize");
    const QString male = QStringLiteral("正常范围[ > 7.0 ]");
    const QString female = QStringLiteral("正常范围[ > 5.7 ]");
    const QString cn = QStringLiteral("四肢骨骼肌指数(ASMI): ");
    // M1's fixed places for the ASMI label and its range.
    const QPoint m1Label(300, 980), m1Range(400, 1000);

    // ASMI 7.3 prints as "7.30" in every case. A male sex gives the 7.0 range, and a female or
    // empty sex gives the 5.7 range. Portuguese uses the Chinese label.
    QTest::newRow("M1 English male") << "BCA-M1" << "English" << "male" << "Yes" << true << false << 1.0
                                     << "ASMI 7.30" << m1Label << male << m1Range << 8;
    QTest::newRow("M1 English female") << "BCA-M1" << "English" << "female" << "Yes" << true << false << 1.0
                                       << "ASMI 7.30" << m1Label << female << m1Range << 8;
    QTest::newRow("M1 Chinese 女") << "BCA-M1" << "简体中文" << "女" << "Yes" << true << false << 1.0 << cn + "7.30"
                                  << m1Label << female << m1Range << 8;
    QTest::newRow("M1 Chinese 男") << "BCA-M1" << "简体中文" << "男" << "Yes" << true << false << 1.0 << cn + "7.30"
                                  << m1Label << male << m1Range << 8;
    QTest::newRow("M1 Portuguese Masculino") << "BCA-M1" << "português" << "Masculino" << "Yes" << true << false
                                             << 1.0 << cn + "7.30" << m1Label << male << m1Range << 8;
    QTest::newRow("M1 Portuguese Feminino") << "BCA-M1" << "português" << "Feminino" << "Yes" << true << false
                                            << 1.0 << cn + "7.30" << m1Label << female << m1Range << 8;
    QTest::newRow("M1 no sex chosen") << "BCA-M1" << "English" << "" << "Yes" << true << false << 1.0 << "ASMI 7.30"
                                      << m1Label << female << m1Range << 8;
    // Pounds leave the index as it is, and the M1 item prints whether or not the muscle line is
    // on.
    QTest::newRow("M1 in pounds: the index as it is") << "BCA-M1" << "English" << "male" << "Yes" << true << true
                                                      << 1.0 << "ASMI 7.30" << m1Label << male << m1Range << 8;
    // At 1.25 both places are scaled: (300, 980) becomes (375, 1225) and (400, 1000) becomes (500,
    // 1250). The range size stays 8.
    QTest::newRow("M1 at 1.25") << "BCA-M1" << "English" << "male" << "Yes" << true << false << 1.25 << "ASMI 7.30"
                                << QPoint(375, 1225) << male << QPoint(500, 1250) << 8;
    QTest::newRow("M1 at 1.5") << "BCA-M1" << "English" << "male" << "Yes" << true << false << 1.5 << "ASMI 7.30"
                               << QPoint(450, 1470) << male << QPoint(600, 1500) << 8;
    QTest::newRow("M1 without the muscle line") << "BCA-M1" << "English" << "male" << "Yes" << false << false << 1.0
                                                << "ASMI 7.30" << m1Label << male << m1Range << 8;
    // A lower-case "yes" reads as off, as in the positions tests, so nothing of the item appears.
    QTest::newRow("M1 switch yes in lower case") << "BCA-M1" << "English" << "male" << "yes" << true << false << 1.0
                                                 << "" << QPoint() << "" << QPoint() << 0;
    QTest::newRow("K1") << "BCA-K1" << "简体中文" << "男" << "Yes" << true << false << 1.0 << cn + "7.30"
                        << QPoint(210, 840) << male << QPoint(390, 840) << 8;
    // On K1 and K4 the item follows the muscle line: without it, there is no label and no range.
    QTest::newRow("K1 without the muscle line") << "BCA-K1" << "简体中文" << "男" << "Yes" << false << false << 1.0
                                                << "" << QPoint() << "" << QPoint() << 0;
    QTest::newRow("K4") << "BCA-K4" << "English" << "female" << "Yes" << true << false << 1.0 << "ASMI 7.30"
                        << QPoint(20, 1080) << female << QPoint(230, 1080) << 8;
    QTest::newRow("K4 without the muscle line") << "BCA-K4" << "English" << "male" << "Yes" << false << false << 1.0
                                                << "" << QPoint() << "" << QPoint() << 0;
    // The military editions print the ASMI of their civil forms.
    QTest::newRow("military K4") << "BCA-K4军人版" << "English" << "female" << "Yes" << true << false << 1.0
                                 << "ASMI 7.30" << QPoint(20, 1080) << female << QPoint(230, 1080) << 8;
    QTest::newRow("military M1") << "BCA-M1军人版" << "English" << "male" << "Yes" << true << false << 1.0
                                 << "ASMI 7.30" << m1Label << male << m1Range << 8;
    // The remaining sheets, Stored and unknown ones included, never draw the item even with the
    // switch on.
    for (const char *other : {"BCA-K2", "BCA-K3", "BCA-M4", "水分报告", "少年儿童报告"})
        QTest::newRow(other) << QString::fromUtf8(other) << "English" << "male" << "Yes" << true << false << 1.0 << ""
                             << QPoint() << "" << QPoint() << 0;
}

void FormSegments::asmi()
{
    QFETCH(QString, sheet);
    QFETCH(QString, language);
    QFETCH(QString, sex);
    QFETCH(QString, asmiFlag);
    QFETCH(bool, muscleOn);
    QFETCH(bool, pounds);
    QFETCH(double, scale);
    QFETCH(QString, label);
    QFETCH(QPoint, labelAt);
    QFETCH(QString, range);
    QFETCH(QPoint, rangeAt);
    QFETCH(int, rangeSize);
    // Fat is always on so that the trunk fat text can show the font size left in force after the
    // item.
    QStringList on{"SegFatPrint"};
    if (muscleOn)
        on << QStringLiteral("SegMusclePrint");
    PositionSet set = positionsOf(on, anchors());
    set.setFlag(QStringLiteral("ASMIPrint"), asmiFlag);
    // These moves would shift the item if it took them; the expected places show it does not.
    set.Xmove = 7; // the item keeps its places
    set.Ymove = 9;
    set.thmove = 3;
    FormJob job = jobOf(sheet, set, pounds, scale);
    job.language = language;
    QVariantMap values = segmentMasses();
    values.insert(QStringLiteral("ASMI"), 7.3);
    values.insert(QStringLiteral("Sex"), sex);
    RecordingDevice device;
    LogRecorder log;
    drawOn(device, job, [&](FormPage &page) {
        page.setSmallSize(); // as the bar rows leave it
        drawSegments(page, resultOf(values), job);
    });

    const QStringList asmiLines = log.lines().filter(QStringLiteral("asmi正常范围："));
    // The trunk fat in pounds: 10.5 × about 2.2046 = 23.15.
    const QString trunkFat = pounds ? QStringLiteral("23.15") : QStringLiteral("10.50");
    if (label.isEmpty()) {
        // A missing item leaves no label, no range and no range log line.
        QVERIFY(!device.find(QStringLiteral("ASMI 7.30")));
        QCOMPARE(device.count(QStringLiteral("正常范围[ > 7.0 ]")) + device.count(QStringLiteral("正常范围[ > 5.7 ]")),
                 0);
        QCOMPARE(asmiLines, QStringList());
        // The fat values keep the size in force.
        QCOMPARE(sizeOf(device, trunkFat), int(10 * scale));
        return;
    }
    QCOMPARE(device.textAt(labelAt), label);
    QCOMPARE(device.textAt(rangeAt), range);
    const RecordingDevice::Text *rangeText = device.find(range);
    QVERIFY(rangeText);
    // The range is checked in Times at size 8, independent of the job scale, while the label keeps
    // the size in force.
    QCOMPARE(rangeText->family, QStringLiteral("Times"));
    QCOMPARE(rangeText->pointSize, rangeSize);
    QCOMPARE(sizeOf(device, label), 10); // the label: the size in force, points at any resolution
    // Exactly one log line, carrying the range that was printed.
    QCOMPARE(asmiLines, QStringList{QStringLiteral("asmi正常范围：") + range});
    // The segment values after the item keep its smaller font.
    QCOMPARE(sizeOf(device, trunkFat), rangeSize);
}

void FormSegments::edemaColumns_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<int>("lineLength");
    // At 1.0 the five columns sit 65 apart from 160, each with a 30-long level line.
    QTest::newRow("1.0") << 1.0 << QList<int>{160, 225, 290, 355, 420} << 30;
    // Each column's place cut once from its form units: the last at 525 (the
    // cut steps added up to 524), on the paper where it stands at 96 DPI.
    QTest::newRow("1.25") << 1.25 << QList<int>{200, 281, 362, 443, 525} << 37;
    // 160, 225, 290, 355 and 420 times 1.5 are 240, 337.5, 435, 532.5 and 630, cut to 240, 337,
    // 435, 532 and 630. The line length is 45.
    QTest::newRow("1.5") << 1.5 << QList<int>{240, 337, 435, 532, 630} << 45;
}

void FormSegments::edemaColumns()
{
    QFETCH(double, scale);
    QFETCH(QList<int>, columns);
    QFETCH(int, lineLength);
    const PositionSet set;
    // An empty set and the water sheet, so the chart's own built-in places are tested with no
    // moves.
    const FormJob job = jobOf("水分报告", set, false, scale);
    const FormResult result = resultOf(
        {{"RA_edema", 0.30}, {"LA_edema", 0.31}, {"TR_edema", 0.32}, {"RL_edema", 0.33}, {"LL_edema", 0.34}});
    RecordingDevice device;
    LogRecorder log;
    drawOn(device, job, [&](FormPage &page) { drawEdemaChart(page, result, job); });
    // Right arm, left arm, trunk, right leg, left leg from left to right.
    const QStringList values{"0.300", "0.310", "0.320", "0.330", "0.340"};
    // One number, one level line and one ellipse per segment.
    QCOMPARE(device.texts().size(), 5);
    QCOMPARE(device.lines().size(), 5);
    QCOMPARE(device.ellipses().size(), 5);
    // Index i of each recording is the same segment, so texts, lines and columns must line up in
    // segment order.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(device.texts()[i].text, values[i]);
        QCOMPARE(device.texts()[i].at.x(), double(columns[i]));
        QCOMPARE(device.lines()[i].x1(), double(columns[i]));
        QCOMPARE(device.lines()[i].x2(), double(columns[i] + lineLength));
    }
    QCOMPARE(log.lines().size(), 0); // the chart logs nothing
}

void FormSegments::edemaHeights_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("edema");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("text");
    // At scale 1 the height stays between 5 and 170: negative, zero and NaN values get the
    // smallest mark, and 0.39 and above get the largest. The text still prints the value with
    // three decimals, 1e300 included.
    QTest::newRow("0.28: the smallest mark") << 1.0 << 0.28 << 5 << "0.280";
    QTest::newRow("negative: the smallest") << 1.0 << -1.0 << 5 << "-1.000";
    QTest::newRow("missing: the smallest") << 1.0 << 0.0 << 5 << "0.000";
    QTest::newRow("0.33") << 1.0 << 0.33 << 77 << "0.330";
    QTest::newRow("0.36: just below 124") << 1.0 << 0.36 << 123 << "0.360";
    QTest::newRow("0.39: 170.5 cut to the largest") << 1.0 << 0.39 << 170 << "0.390";
    QTest::newRow("0.5: the largest") << 1.0 << 0.5 << 170 << "0.500";
    QTest::newRow("far above: the largest") << 1.0 << 1e300 << 170 << QString::number(1e300, 'f', 3);
    QTest::newRow("no number: the smallest") << 1.0 << double(NAN) << 5 << "nan";
    // At 1.25 the limits become 5 × 1.25 = 6.25 and 170 × 1.25 = 212.5, cut to 6 and 212.
    QTest::newRow("0.28 at 1.25") << 1.25 << 0.28 << 6 << "0.280";
    QTest::newRow("0.36 at 1.25") << 1.25 << 0.36 << 154 << "0.360";
    QTest::newRow("0.5 at 1.25") << 1.25 << 0.5 << 212 << "0.500";
}

void FormSegments::edemaHeights()
{
    QFETCH(double, scale);
    QFETCH(double, edema);
    QFETCH(int, height);
    QFETCH(QString, text);
    const PositionSet set;
    const FormJob job = jobOf("水分报告", set, false, scale);
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) { drawEdemaChart(page, resultOf({{"RA_edema", edema}}), job); });
    // Column and base line of the right arm, both scaled and cut: 1066 at 1.25 is 1332.
    const int x = int(160 * scale);
    const int base = int(1066 * scale);
    const QLineF level = device.lines().value(0);
    QCOMPARE(level.y1(), double(base - height));
    QCOMPARE(level.y2(), double(base - height));
    const QRectF ellipse = device.ellipses().value(0).rect;
    // The ellipse sits 10 right of the column, centred 3 above the level, 10 wide and 6 tall, with
    // each part scaled and cut.
    QCOMPARE(ellipse, QRectF(int(x + 10 * scale), int(base - 3 * scale - height), int(10 * scale), int(6 * scale)));
    QCOMPARE(device.texts().value(0).text, text);
    // The number stands 10 above the level, at the column's x.
    QCOMPARE(device.texts().value(0).at, QPointF(x, int(base - height - 10 * scale)));
}

void FormSegments::edemaMoves()
{
    // thmove moves the ellipses and the numbers, not the level lines.
    PositionSet set;
    set.Xmove = 2.5;
    set.Ymove = 1.5;
    set.thmove = 5;
    const FormJob job = jobOf("水分报告", set);
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) { drawEdemaChart(page, resultOf({{"RA_edema", 0.36}}), job); });
    // The line starts at trunc(160 + 2.5) = 162 and is 30 long.
    QCOMPARE(device.lines().value(0), QLineF(162, 944, 192, 944)); // trunc(1066 - 123 + 1.5)
    // 160 + 10 + 2.5 + 5 = 177.5 gives 177, while y 1066 - 3 - 123 + 1.5 = 941.5 gives 941, so
    // thmove adds to x only.
    QCOMPARE(device.ellipses().value(0).rect, QRectF(177, 941, 10, 6));
    // 160 + 2.5 + 5 = 167.5 and 1066 - 123 - 10 + 1.5 = 934.5 give (167, 934).
    QCOMPARE(device.texts().value(0).at, QPointF(167, 934));
}

void FormSegments::edemaOnlyOnTheWaterSheet_data()
{
    QTest::addColumn<QString>("sheet");
    // Every sheet but the water one, including an empty tag, draws no part of the chart.
    for (const char *sheet : {"BCA-M1", "BCA-K1", "BCA-K2", "BCA-K3", "BCA-K4", "BCA-M4", "少年儿童报告", ""})
        QTest::newRow(sheet) << QString::fromUtf8(sheet);
}

void FormSegments::edemaOnlyOnTheWaterSheet()
{
    QFETCH(QString, sheet);
    const FormJob job = jobOf(sheet, PositionSet());
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) { drawEdemaChart(page, resultOf({{"RA_edema", 0.33}}), job); });
    QVERIFY(device.lines().isEmpty());
    QVERIFY(device.ellipses().isEmpty());
    QVERIFY(device.texts().isEmpty());
}

void FormSegments::pageOrderWithEverythingOff_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("logged");

    // Expected step messages in log order: the general items, the doctor's diagnosis line (absent
    // from the English K3 row), the middle rows, the sheet's own part and the closing items. Some
    // messages, such as the bone and BMI ones, repeat in different parts.
    const QStringList general{
        "print sheet - 通用、水分及自定义格式", "不打印ID和姓名", "不打印性别", "不打印年龄", "身高", "不打印测试时间",
        "不打印健康评分", "不打印身体年龄", "不打印单位名称和单位电话", "不打印脂肪", "不打印骨质", "不打印蛋白质",
        "不打印水分", "不打印身体脂肪率", "不打印身体骨质率", "不打印身体蛋白率", "不打印身体水分率",
        "不打印脂肪正常范围", "不打印骨质正常范围", "不打印蛋白质正常范围", "不打印水分正常范围", "不打印总水分",
        "不打印肌肉", "不打印去脂体重", "不打印体重", "不打印细胞内液", "不打印细胞外液", "不打印水肿系数",
        "不打印水肿系数正常范围", "不打印水肿系数等级"};
    const QStringList diagnosis{"打印医生诊断"};
    const QStringList middle{"不打印体重线", "不打印肌肉线", "不打印体脂率线", "不打印骨质", "不打印水线",
                             "不打印骨骼肌", "不打印BMI", "不打印WHR", "不打印躯干脂肪", "不打印脂肪肝风险度",
                             "不打印VFI", "不打印骨骼肌", "不打印肌肉等级"};
    const QStringList tail{"不打印身体形态", "不打印目标体重", "不打印体重控制", "不打印脂肪控制量",
                           "不打印肌肉控制量", "不打印BMI", "不打印PBF", "不打印WHR", "不打印蛋白质Level",
                           "不打印无机盐Level", "不打印脂肪Level", "不打印BMR", "不打印Impedance"};
    const QStringList fourLines{"不打印节段脂肪", "不打印节段肌肉", "不打印节段骨质", "不打印节段水分"};
    const QStringList k3{"printing BCA-K3 fat line", "printing BCA-K3 normal", "不打印线条"};
    const QString cn = QStringLiteral("简体中文");

    QTest::newRow("M1") << "BCA-M1" << cn << general + diagnosis + middle + fourLines + tail;
    QTest::newRow("K1") << "BCA-K1" << cn
                        << general + diagnosis + middle + QStringList{"不打印节段肌肉", "不打印节段脂肪"} + tail;
    QTest::newRow("K2") << "BCA-K2" << cn
                        << general + diagnosis + middle
                               + QStringList{"print BCA-K2 special emdema part", "不打印线", "不打印节段水分",
                                             "不打印节段脂肪"}
                               + tail;
    QTest::newRow("K3") << "BCA-K3" << cn << general + diagnosis + middle + k3 + fourLines + tail;
    QTest::newRow("K3 English") << "BCA-K3" << "English" << general + middle + k3 + fourLines + tail;
    QTest::newRow("K4") << "BCA-K4" << cn
                        << general + diagnosis + middle
                               + QStringList{"printing BCA-K4 lines", "printing BCA-K4 normal smmmax= 0",
                                             "Now printing BCA-K4 sheet", "不打印节段肌肉", "不打印节段脂肪"}
                               + tail;
    QTest::newRow("military K4") << "BCA-K4军人版" << cn
                                 << general + diagnosis + middle
                                        + QStringList{"printing BCA-K4 lines", "printing BCA-K4 normal smmmax= 0",
                                                      "Now printing BCA-K4 sheet", "不打印节段肌肉", "不打印节段脂肪"}
                                        + tail;
    // The water sheet logs its own line message before the four segment lines; the unknown sheet
    // has none.
    QTest::newRow("water") << "水分报告" << cn << general + diagnosis + middle + QStringList{"不打印线"} + fourLines + tail;
    QTest::newRow("unknown") << "少年儿童报告" << cn << general + diagnosis + middle + fourLines + tail;
}

void FormSegments::pageOrderWithEverythingOff()
{
    QFETCH(QString, sheet);
    QFETCH(QString, language);
    QFETCH(QStringList, logged);
    Page page;
    // Every switch set to "No" and no result values.
    drawWholePage(page, sheet, language, QStringLiteral("No"), {});
    QStringList steps;
    for (const QString &line : page.log) {
        // A line is kept once, at the first prefix it starts with; lines without these prefixes
        // are ignored.
        for (const char *start : {"不打印", "打印医生诊断", "身高", "print", "Now printing"}) {
            if (line.startsWith(QString::fromUtf8(start))) {
                steps << line;
                break;
            }
        }
    }
    QCOMPARE(steps, logged);
    // Rectangles are drawn only for K3, K4 and the military K4, even with every switch off.
    QVERIFY(page.device.rects().isEmpty()
            == (sheet != QStringLiteral("BCA-K3") && sheet != QStringLiteral("BCA-K4") && sheet != QStringLiteral("BCA-K4军人版")));
}

void FormSegments::pageOrderWithEverythingOn_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("anchors"); // in drawing order
    const QString cn = QStringLiteral("简体中文");
    const QString asmi = QStringLiteral("四肢骨骼肌指数(ASMI): 7.30");
    // The standard weight and the BMR, which print after the sheet's own part on every sheet.
    const QStringList tail{"66.6", "1555"};
    QTest::newRow("M1") << "BCA-M1" << cn << QStringList{"1001/Lin", "诊断", asmi, "10.50", "20.00", "3.00", "30.00"} + tail;
    QTest::newRow("K1") << "BCA-K1" << cn << QStringList{"1001/Lin", "诊断", "20.00", asmi, "10.50"} + tail;
    QTest::newRow("K2") << "BCA-K2" << cn << QStringList{"1001/Lin", "诊断", "[18.5-23.9]", "30.00", "10.50"} + tail;
    QTest::newRow("K3") << "BCA-K3" << cn << QStringList{"1001/Lin", "[18.5-23.9]", "10.50", "20.00", "3.00", "30.00"} + tail;
    QTest::newRow("K3 English") << "BCA-K3" << "English"
                                << QStringList{"1001/Lin", "[18.5-23.9]", "10.50", "20.00", "3.00", "30.00"} + tail;
    QTest::newRow("K4") << "BCA-K4" << cn << QStringList{"1001/Lin", "[ < 10 ]", "20.00", asmi, "10.50"} + tail;
    QTest::newRow("military K4") << "BCA-K4军人版" << cn << QStringList{"1001/Lin", "[ < 10 ]", "20.00", asmi, "10.50"} + tail;
    QTest::newRow("military M1") << "BCA-M1军人版" << cn
                                 << QStringList{"1001/Lin", "诊断", asmi, "10.50", "20.00", "3.00", "30.00"} + tail;
    QTest::newRow("water") << "水分报告" << cn
                           << QStringList{"1001/Lin", "(内水:外水)", "[0.0-0.0]", "0.330", "10.50", "30.00"} + tail;
    QTest::newRow("unknown") << "少年儿童报告" << cn << QStringList{"1001/Lin", "10.50", "20.00", "3.00", "30.00"} + tail;
}

void FormSegments::pageOrderWithEverythingOn()
{
    QFETCH(QString, sheet);
    QFETCH(QString, language);
    QFETCH(QStringList, anchors);
    QVariantMap values = segmentMasses();
    // Adds to the segment masses the values whose texts serve as anchors, plus the left leg's 500
    // kHz impedance that closes the page.
    values.insert({{"UID", "1001"}, {"Name", "Lin"}, {"Sex", "男"}, {"ASMI", 7.3}, {"RA_edema", 0.33},
                   {"Standard_weight", 66.6}, {"BMR", 1555.0}, {"LL500", 456.7}, {"Diagnosis", "诊断"}});
    Page page;
    drawWholePage(page, sheet, language, QStringLiteral("Yes"), values);
    QStringList drawn;
    for (const RecordingDevice::Text &t : page.device.texts())
        drawn << t.text;
    // Each anchor is searched for after the previous one's index, so repeats of a text elsewhere
    // on the page do not matter, but the anchors must appear in this order.
    int last = -1;
    for (const QString &anchor : anchors) {
        const int at = drawn.indexOf(anchor, last + 1);
        // Also fails when indexOf gives -1 for an anchor that was never drawn.
        QVERIFY2(at > last, qPrintable(anchor));
        last = at;
    }
    // The impedance grid closes every page, its left leg at 500 kHz last.
    QCOMPARE(drawn.last(), QStringLiteral("456.7"));
    // With every switch on, nothing logs a skip.
    QCOMPARE(page.log.filter(QStringLiteral("不打印")), QStringList());
    // The target weight and what follows it are at the standard size again.
    QCOMPARE(sizeOf(page.device, QStringLiteral("66.6")), 12);
}

QTEST_MAIN(FormSegments)
#include "tst_formprint_segments.moc"

// The general items and the lower value texts of a form page on a
// recording paint device: what is printed, where and at which size.

#include "formpagefixture.h"
#include "reportfixture.h"

#include <QtTest>

#include <cmath>

using namespace formprint;
using namespace formtest;

// Each private slot is a test that QTest runs; a slot ending in _data fills the table of rows that
// its partner reads with QFETCH, and the partner runs once per row.
class FormGeneral : public QObject
{
    Q_OBJECT

private slots:
    void gender_data();
    void gender();
    void height_data();
    void height();
    void unitLines();
    void edemaLevel_data();
    void edemaLevel();
    void sizesAfterSwitchedOffItems();
    void masses_data();
    void masses();
    void diagnosis_data();
    void diagnosis();
    void longDiagnosisStaysInItsBox_data();
    void longDiagnosisStaysInItsBox();
    void controlTexts_data();
    void controlTexts();
    void liverRisk_data();
    void liverRisk();
    void impedanceGrid();
};

void FormGeneral::gender_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<int>("dx"); // -1: no mark
    // dx is the mark's offset from GenderX: 0 for the male words and 64 for the female ones, so a
    // female row expects the mark at (364, 150).
    QTest::newRow("男") << "男" << 0;
    QTest::newRow("male") << "male" << 0;
    QTest::newRow("Male") << "Male" << 0;
    QTest::newRow("Masculino") << "Masculino" << 0;
    QTest::newRow("女") << "女" << 64;
    QTest::newRow("female") << "female" << 64;
    QTest::newRow("Female") << "Female" << 64;
    QTest::newRow("Feminino") << "Feminino" << 64;
    // Every other word is female, as on the sheets.
    QTest::newRow("empty: the female box") << "" << 64;
    QTest::newRow("placeholder: the female box") << "性别" << 64;
}

void FormGeneral::gender()
{
    QFETCH(QString, sex);
    QFETCH(int, dx);
    // Only GenderPrint is named, at (300, 150), so the gender check mark should be the only thing
    // drawn.
    const PositionSet set = positionsOf({"GenderPrint"}, {{"GenderX", 300}, {"GenderY", 150}});
    RecordingDevice device;
    // The job is built twice from the same arguments, once for the page and once for the items.
    drawOn(device, jobOf("BCA-M1", set), [&](FormPage &page) {
        drawGeneralItems(page, resultOf({{"Sex", sex}}), jobOf("BCA-M1", set));
    });
    // No row uses dx -1, so every row expects exactly one mark, including the empty and unknown
    // words.
    QCOMPARE(device.count(QStringLiteral("√")), dx < 0 ? 0 : 1);
    if (dx >= 0)
        QCOMPARE(device.textAt(QPointF(300 + dx, 150)), QStringLiteral("√"));
}

void FormGeneral::height_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("pounds");
    QTest::addColumn<QString>("text");
    // In centimetres the height keeps one decimal.
    QTest::newRow("cm") << 170.0 << false << "170.0";
    // Whole inches rounded, as the sheets print them.
    QTest::newRow("170 cm: 66.9 inches") << 170.0 << true << "5'7";
    // 160 / 2.54 = 62.99 inches, which rounds to 63, giving 5 feet 3.
    QTest::newRow("160 cm: 62.99 inches") << 160.0 << true << "5'3";
    QTest::newRow("175 cm: 68.9 inches") << 175.0 << true << "5'9";
    // 182.8 / 2.54 = 71.97 inches, which rounds to 72 whole inches, and that carries into the feet
    // as 6'0.
    QTest::newRow("182.8 cm: 71.97 inches, never 5'12") << 182.8 << true << "6'0";
    QTest::newRow("165 cm: 64.96 inches") << 165.0 << true << "5'5";
    // Zero and a missing number (NaN) both print 0'0, not an error text.
    QTest::newRow("0 in feet") << 0.0 << true << "0'0";
    QTest::newRow("no number in feet") << double(NAN) << true << "0'0";
}

void FormGeneral::height()
{
    QFETCH(double, height);
    QFETCH(bool, pounds);
    QFETCH(QString, text);
    const PositionSet set = positionsOf({"HeightPrint"}, {{"HeightX", 170}, {"HeightY", 170}});
    const FormJob job = jobOf("BCA-M1", set, pounds);
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) { drawGeneralItems(page, resultOf({{"Height", height}}), job); });
    // No moves are set, so the text sits exactly at HeightX and HeightY.
    QCOMPARE(device.textAt(QPointF(170, 170)), text);
}

void FormGeneral::unitLines()
{
    PositionSet set = positionsOf({"UnitPrint"}, {{"UnitX", 540}, {"UnitY", 100}});
    // Xmove and Ymove are added to both header lines: the name lands at (540 + 3, 100 + 2) even at
    // scale 1.25.
    set.Xmove = 3;
    set.Ymove = 2;
    set.thmove = 7; // the header ignores it
    // The fourth argument of jobOf is the scale; the third chooses pounds.
    FormJob job = jobOf("BCA-M1", set, false, 1.25);
    job.unitName = QStringLiteral("Clinic");
    job.unitPhone = QStringLiteral("555-0100");
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) { drawGeneralItems(page, resultOf({}), job); });
    QCOMPARE(device.textAt(QPointF(543, 102)), QStringLiteral("Clinic"));
    QCOMPARE(device.textAt(QPointF(543, 139)), QStringLiteral("555-0100")); // trunc(100 + 37.5 + 2)
}

void FormGeneral::edemaLevel_data()
{
    QTest::addColumn<double>("edema");
    QTest::addColumn<int>("dy"); // -1: no mark
    // Below 0.3 the mark goes on the first line; 0.3 through 0.35 inclusive is the middle line;
    // anything above 0.35 is the lower line.
    QTest::newRow("0.299 first line") << 0.299 << 0;
    QTest::newRow("0.3 middle") << 0.3 << 20;
    QTest::newRow("0.35 middle") << 0.35 << 20;
    QTest::newRow("0.351 lower") << 0.351 << 40;
    // A missing edema value draws no mark at all.
    QTest::newRow("no number") << double(NAN) << -1;
}

void FormGeneral::edemaLevel()
{
    QFETCH(double, edema);
    QFETCH(int, dy);
    PositionSet set = positionsOf({"EdemaLevelPrint"}, {{"EdemaLevelX", 400}, {"EdemaLevelY", 700}});
    set.thmove = 2.5; // twice on x
    RecordingDevice device;
    const FormJob job = jobOf("BCA-K2", set, false, 1.5);
    drawOn(device, job, [&](FormPage &page) { drawGeneralItems(page, resultOf({{"Edema", edema}}), job); });
    QCOMPARE(device.count(QStringLiteral("√")), dy < 0 ? 0 : 1);
    if (dy >= 0) {
        const RecordingDevice::Text *t = device.find(QStringLiteral("√"));
        // The line steps are scaled: for 0.351 the mark is at 700 + 40 * 1.5 = 760. x is 400 + 2 *
        // 2.5 = 405.
        QCOMPARE(t->at, QPointF(405, 700 + dy * 1.5));
        QCOMPARE(t->pointSize, 10); // the small size, in points at any resolution
    }
}

void FormGeneral::sizesAfterSwitchedOffItems()
{
    // ICW draws with the size in force (the standard one); Edema sets the
    // small size itself even when ECW, which would have, is off.
    const PositionSet set = positionsOf({"ICWPrint", "EdemaPrint"},
                                        {{"ICWX", 230}, {"ICWY", 410}, {"EdemaX", 377}, {"EdemaY", 406}});
    const FormJob job = jobOf("BCA-M1", set);
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) {
        drawGeneralItems(page, resultOf({{"ICW", 25.5}, {"Edema", 0.32}}), job);
    });
    // 12 points is the standard size and 10 the small one.
    QCOMPARE(device.find(QStringLiteral("25.5"))->pointSize, 12);
    QCOMPARE(device.find(QStringLiteral("0.32"))->pointSize, 10);
}

void FormGeneral::masses_data()
{
    QTest::addColumn<bool>("pounds");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("waterRange");
    QTest::addColumn<QString>("bonePercent");
    // In kilograms the weight prints without a decimal. Bone 3.0 of weight 70.0 is 4.29 %, printed
    // as 4.3 % in either unit.
    QTest::newRow("kg") << false << "70" << "[36.0-44.0]" << "4.3%";
    // 70 kg prints as 154.3 lb; the bone percentage is a ratio, so it does not change with the
    // unit.
    QTest::newRow("lb") << true << "154.3" << "[83.3-101.9]" << "4.3%";
}

void FormGeneral::masses()
{
    QFETCH(bool, pounds);
    QFETCH(QString, weight);
    QFETCH(QString, waterRange);
    QFETCH(QString, bonePercent);
    PositionSet set = positionsOf({"WeightPrint", "WaterNormalPrint", "BonePercentPrint"},
                                  {{"WeightX", 432}, {"WeightY", 352}, {"WaterNormalX", 160}, {"WaterNormalY", 382},
                                   {"BonePercentX", 50}, {"BonePercentY", 312}});
    set.thmove = 1.5; // once on x for the masses
    const FormJob job = jobOf("BCA-M1", set, pounds);
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) {
        drawGeneralItems(page,
                         resultOf({{"Weight", 70.0}, {"Bone", 3.0}, {"Water_Min", 36.0}, {"Water_Max", 44.0}}), job);
    });
    // 432 + 1.5 = 433.5 is cut to 433, and likewise 161 and 51; the places are whole units.
    QCOMPARE(device.textAt(QPointF(433, 352)), weight);
    QCOMPARE(device.textAt(QPointF(161, 382)), waterRange);
    QCOMPARE(device.find(waterRange)->pointSize, 10);
    QCOMPARE(device.textAt(QPointF(51, 312)), bonePercent);
}

void FormGeneral::diagnosis_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("at"); // (-1, -1): none
    // M1 starts the diagnosis at (110, 480), K1 and K2 at (110, 440).
    QTest::newRow("M1") << "简体中文" << "BCA-M1" << 1.0 << QPointF(110, 480);
    QTest::newRow("K1") << "简体中文" << "BCA-K1" << 1.0 << QPointF(110, 440);
    // At scale 1.25, 110 becomes 137.5, cut to 137, and 440 becomes 550.
    QTest::newRow("K2 on a scaled printer") << "简体中文" << "BCA-K2" << 1.25 << QPointF(137, 550);
    QTest::newRow("K3 has no box") << "简体中文" << "BCA-K3" << 1.0 << QPointF(-1, -1);
    // Only the simplified Chinese language prints the diagnosis, and BCA-K3 never does.
    QTest::newRow("English") << "English" << "BCA-M1" << 1.0 << QPointF(-1, -1);
    QTest::newRow("Portuguese") << "português" << "BCA-M1" << 1.0 << QPointF(-1, -1);
}

void FormGeneral::diagnosis()
{
    QFETCH(QString, language);
    QFETCH(QString, sheet);
    QFETCH(double, scale);
    QFETCH(QPointF, at);
    // A default PositionSet names no items, so only the diagnosis can appear.
    PositionSet set;
    set.Xmove = 20; // the diagnosis keeps its place
    set.Ymove = 20;
    FormJob job = jobOf(sheet, set, false, scale);
    job.language = language;
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) {
        drawGeneralItems(page, resultOf({{"Diagnosis", QStringLiteral("体脂偏高")}}), job);
    });
    if (at.x() < 0) {
        QCOMPARE(device.count(QStringLiteral("体脂偏高")), 0);
    } else {
        QCOMPARE(device.textAt(at), QStringLiteral("体脂偏高"));
        QCOMPARE(device.find(QStringLiteral("体脂偏高"))->pointSize, 12);
    }
}

// The 54 characters an operator writes in the two lines of the report
// dialog's diagnosis field.
QString longDiagnosis()
{
    return QStringLiteral("体脂率偏高，内脏脂肪等级偏高，建议控制总热量，减少高脂高糖食物，每周三到五次中等强度有氧运动，三个月后复查。");
}

void FormGeneral::longDiagnosisStaysInItsBox_data()
{
    QTest::addColumn<QString>("sheet");
    // The last name has a non-ASCII suffix, so addRow gets the UTF-8 bytes and the column converts
    // them back with fromUtf8.
    for (const char *sheet : {"BCA-M1", "BCA-K1", "BCA-K2", "BCA-M1军人版"})
        QTest::addRow("%s", sheet) << QString::fromUtf8(sheet);
}

// A diagnosis longer than a line of its box is wrapped (made smaller where
// it would not fit) within the form's box: every character printed, the
// first line where the diagnosis always began, and every line between the
// items above it and the first bar, before the body-type grid (K1, K2) or
// the control amounts (M1) beside it. So at 120 to 192 DPI too, measured
// on the printer's device (its font rounded to whole printer units), the
// box scaled as every place of the form.
void FormGeneral::longDiagnosisStaysInItsBox()
{
    QFETCH(QString, sheet);
    const QString diagnosis = longDiagnosis();
    QCOMPARE(diagnosis.size(), 54);
    // The sheet's layout picks both the baseline and the right edge of the box below.
    const FormLayout layout = formSheetFor(sheet).layout;
    const bool m1 = layout == FormLayout::M1;
    const double baseline = m1 ? 480 : 440;
    double above = 0;
    // above becomes the lowest built-in Y among these items that still lies above the baseline. It
    // stays 0 when none does.
    for (const char *item : {"WaterY", "TotalWaterY", "ICWY", "ECWY", "EdemaY", "EdemaNormalY"})
        if (builtInPosition(layout, QLatin1String(item)) < baseline)
            above = std::max(above, builtInPosition(layout, QLatin1String(item)));
    // The box runs from x 110 and y above to WeightControlX on M1 or BodyTypeX on K layouts, and
    // down to WeightLineY.
    const QRectF box(QPointF(110, above), QPointF(builtInPosition(layout, QLatin1String(m1 ? "WeightControlX" : "BodyTypeX")),
                                                 builtInPosition(layout, QStringLiteral("WeightLineY"))));
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        const FormJob job = jobOf(sheet, PositionSet(), false, scale);
        // The dpi runs 96, 120, 144, 168 and 192; the page is A4, 8.27 by 11.7 inches, rounded up
        // to whole device pixels.
        const int dpi = int(96 * scale);
        RecordingDevice device(int(std::ceil(8.27 * dpi)), int(std::ceil(11.7 * dpi)), dpi);
        drawOn(device, job, [&](FormPage &page) {
            drawGeneralItems(page, resultOf({{"Diagnosis", diagnosis}}), job);
        });
        const QVector<RecordingDevice::Text> lines = device.texts();
        QVERIFY(!lines.isEmpty());
        // Places are cut to whole printer units.
        const QRectF scaledBox(QPointF(int(box.left() * scale), int(box.top() * scale)), box.bottomRight() * scale);
        QString printed;
        for (const RecordingDevice::Text &t : lines) {
            printed += t.text;
            // The tight bounding rect is measured with the recording device itself, so the font
            // metrics are those at its dpi, then moved to where the text was drawn.
            const QRectF ink = QFontMetricsF(t.font, &device).tightBoundingRect(t.text).translated(t.at);
            QVERIFY2(scaledBox.contains(ink),
                     qPrintable(QStringLiteral("at %1 dpi \"%2\" at %3,%4 to %5,%6 leaves %7,%8 to %9,%10")
                                    .arg(dpi)
                                    .arg(t.text)
                                    .arg(ink.left())
                                    .arg(ink.top())
                                    .arg(ink.right())
                                    .arg(ink.bottom())
                                    .arg(scaledBox.left())
                                    .arg(scaledBox.top())
                                    .arg(scaledBox.right())
                                    .arg(scaledBox.bottom())));
        }
        // The joined lines must equal the input in order, so no character may be dropped, repeated
        // or reordered by the wrapping.
        QCOMPARE(printed, diagnosis);
        // For example, at scale 1.75 on M1 the first line starts at (int(192.5), 840) = (192,
        // 840).
        QCOMPARE(lines.first().at, QPointF(int(110 * scale), int(baseline * scale)));
    }
}

void FormGeneral::controlTexts_data()
{
    QTest::addColumn<double>("kilograms");
    QTest::addColumn<bool>("pounds");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QString>("number");
    // In kilograms the number keeps no trailing zero: 0 prints as "0". A loss carries its own
    // minus sign and no plus text.
    QTest::newRow("gain") << 2.5 << false << true << "2.5";
    QTest::newRow("loss") << -2.5 << false << false << "-2.5";
    QTest::newRow("nothing") << 0.0 << false << false << "0";
    // 1 kg is 2.2 lb. In pounds zero keeps one decimal, "0.0".
    QTest::newRow("gain in lb") << 1.0 << true << true << "2.2";
    QTest::newRow("nothing in lb") << 0.0 << true << false << "0.0";
}

void FormGeneral::controlTexts()
{
    QFETCH(double, kilograms);
    QFETCH(bool, pounds);
    QFETCH(bool, plus);
    QFETCH(QString, number);
    PositionSet set = positionsOf({"FatControlPrint"}, {{"FatControlX", 635}, {"FatControlY", 488}});
    // With Xmove 1 the control lands at 636. A plus sign is drawn there and the number 15 units
    // further right, at 651.
    set.Xmove = 1;
    set.thmove = 9; // not for these texts
    const FormJob job = jobOf("BCA-M1", set, pounds);
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) {
        // drawTargetAndControls gets no job argument, yet the expected texts still follow the
        // job's pounds flag and Xmove given to drawOn.
        drawTargetAndControls(page, resultOf({{"Fat_control", kilograms}}));
    });
    if (plus) {
        QCOMPARE(device.textAt(QPointF(636, 488)), QStringLiteral("+"));
        QCOMPARE(device.textAt(QPointF(651, 488)), number);
    } else {
        QCOMPARE(device.count(QStringLiteral("+")), 0);
        QCOMPARE(device.textAt(QPointF(636, 488)), number);
    }
    // Exactly the plus and the number, or the number alone, are drawn.
    QCOMPARE(device.texts().size(), plus ? 2 : 1);
}

void FormGeneral::liverRisk_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << "English" << "Fatty liver risk 12 %";
    QTest::newRow("Chinese") << "简体中文" << "脂肪肝风险度 12 %";
}

void FormGeneral::liverRisk()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    // No moves are set, so the text must start exactly at LiverRiskX and LiverRiskY.
    PositionSet set = positionsOf({"LiverRiskPrint"}, {{"LiverRiskX", 9}, {"LiverRiskY", 858}});
    FormJob job = jobOf("BCA-M1", set);
    job.language = language;
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) { drawTrunkFatAndLiverRisk(page, resultOf({{"LiverRisk", 12.0}}), job); });
    QCOMPARE(device.textAt(QPointF(9, 858)), text);
}

void FormGeneral::impedanceGrid()
{
    PositionSet set = positionsOf({"ImpedancePrint", "BMRPrint"},
                                  {{"ImpedanceX", 562}, {"ImpedanceY", 972}, {"BMRX", 638}, {"BMRY", 880}});
    set.thmove = 2; // three times to the right for the grid, twice down for the BMR
    const FormJob job = jobOf("BCA-M1", set);
    // The LogRecorder collects what is logged while drawing, so the final check can demand that no
    // line contains the given text.
    LogRecorder log;
    RecordingDevice device;
    drawOn(device, job, [&](FormPage &page) {
        drawMetabolismAndImpedance(page, resultOf({{"RA5", 301.5}, {"LL500", 250.0}, {"TR50", 20.0}, {"BMR", 1500.0}}));
    });
    // 26 texts appear in all, although only four values are set in the result.
    QCOMPARE(device.texts().size(), 26);
    // The grid origin is 562 + 3 * 2 = 568 on x; y stays 972.
    QCOMPARE(device.textAt(QPointF(568, 972)), QStringLiteral("301.5"));
    QCOMPARE(device.textAt(QPointF(728, 1060)), QStringLiteral("250"));   // 160 right, 88 down
    // 648 = 568 + 80 and 994 = 972 + 22.
    QCOMPARE(device.textAt(QPointF(648, 994)), QStringLiteral("20"));     // TR at 50 kHz
    QCOMPARE(device.find(QStringLiteral("250"))->pointSize, 10);
    // BMR x stays 638, and y is 880 + 2 * 2 = 884.
    QCOMPARE(device.textAt(QPointF(638, 884)), QStringLiteral("1500"));
    QVERIFY(!log.contains(QStringLiteral("不打印")));
}

// QTEST_MAIN builds main for this class, and the moc include is needed because a Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(FormGeneral)
#include "tst_formprint_general.moc"

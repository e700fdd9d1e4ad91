// What the BCA-K4 sheet alone does, drawn onto a recording paint device:
// the flags of its bars, the ASMI limit and its level flags. The checks
// every sheet shares are rows of tst_report_sheettable.cpp.

#include "reportfixture.h"
#include "sheetfixture.h"
#include "sheetlayout.h"

#include <QtTest>

using namespace report;
using namespace sheetwords;

namespace {

// The tick text the sheets draw as a level mark; levelFlags compares the drawn texts against it.
const QString Mark = QStringLiteral("√");
// The notes written beside the ASMI on the kilogram sheet: 7.0 for a male sex word and 5.7 for
// every other word, the same limits the loader sets as ASMI_Min.
const QString MaleNote = QStringLiteral("正常范围[ > 7.0 ]");
const QString FemaleNote = QStringLiteral("正常范围[ > 5.7 ]");

} // namespace

// Each slot draws sheetFixture(), with at most one value or flag changed, onto a recording device
// through drawSheet, then reads back texts and boxes at fixed page coordinates of the K4 layout.
class ReportK4 : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all slots, so no slot's drawing depends on the drawer's log output.
    void initTestCase() { quietDrawerLog(); }
    void flagsOfTheBars_data();
    void flagsOfTheBars();
    void asmiNote_data();
    void asmiNote();
    void asmiInPounds_data();
    void asmiInPounds();
    void levelFlags();
};

// Each row turns one print flag to "No". barY is the top of that bar's box, rangeY the line of its
// range text in the column at x 512; bar, value and range say what must still be drawn. For
// example, with ProteinPrint off the protein box and value at 662 go but the range at 670 stays,
// and with ProteinNormalPrint off it is the other way round.
void ReportK4::flagsOfTheBars_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<int>("barY");
    QTest::addColumn<bool>("bar");
    QTest::addColumn<bool>("value");
    QTest::addColumn<int>("rangeY");
    QTest::addColumn<bool>("range");
    QTest::newRow("FatPrint off: fat bar without its value") << "FatPrint" << 782 << true << false << 780 << true;
    QTest::newRow("MuscleLinePrint off: no muscle bar, no range") << "MuscleLinePrint" << 592 << false << false << 600
                                                                   << false;
    QTest::newRow("ProteinPrint off: no protein bar, its range") << "ProteinPrint" << 662 << false << false << 670
                                                                  << true;
    QTest::newRow("ProteinNormalPrint off: protein bar, no range") << "ProteinNormalPrint" << 662 << true << true
                                                                    << 670 << false;
    QTest::newRow("FatNormalPrint off: no trunk fat range either") << "FatNormalPrint" << 884 << true << true << 885
                                                                    << false;
    QTest::newRow("VFILinePrint off") << "VFILinePrint" << 852 << false << false << 850 << false;
}

// Only the named flag is changed, so any other box, value or range that changes comes from that
// flag alone.
void ReportK4::flagsOfTheBars()
{
    QFETCH(QString, flag);
    QFETCH(int, barY);
    QFETCH(bool, bar);
    QFETCH(bool, value);
    QFETCH(int, rangeY);
    QFETCH(bool, range);
    ReportData d = sheetFixture();
    *printFlag(d, flag) = QStringLiteral("No");
    const auto dev = drawSheet(Sheet::K4, d);
    const QVector<QRectF> boxes = boxesAtY(*dev, barY);
    QCOMPARE(boxes.size(), bar ? 1 : 0);
    // A value counts when its text sits 3 below the bar's top, level with the middle of a 6-high
    // bar, and between x 150 and 480, the bar area left of the range column; any one such text is
    // enough.
    bool valueText = false;
    for (const RecordingDevice::Text &t : dev->texts())
        valueText = valueText || (qFuzzyCompare(t.at.y(), barY + 3.0) && t.at.x() >= 150 && t.at.x() <= 480);
    QCOMPARE(valueText, value);
    // The range is present when any text stands at x 512 on rangeY.
    QCOMPARE(!dev->textsAt(QPointF(512, rangeY)).isEmpty(), range);
}

// The seven rows cover the male and female words of all three languages; an empty sex gets the
// female note, because only the male words select 7.0.
void ReportK4::asmiNote_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("note");
    QTest::newRow("男") << "男" << MaleNote;
    QTest::newRow("male") << "male" << MaleNote;
    QTest::newRow("Masculino") << "Masculino" << MaleNote;
    QTest::newRow("女") << "女" << FemaleNote;
    QTest::newRow("female") << "female" << FemaleNote;
    QTest::newRow("Feminino") << "Feminino" << FemaleNote;
    QTest::newRow("not chosen") << "" << FemaleNote;
}

// The limit under the ASMI follows the program's one sex test, whatever
// language the person was entered in and the sheet is drawn in; the label
// is the language's.
void ReportK4::asmiNote()
{
    QFETCH(QString, sex);
    QFETCH(QString, note);
    ReportData d = sheetFixture();
    d.Sex = sex;
    // Each language pairs with its own label at (30, 1335), while the note at (270, 1335) stays
    // the same Chinese text in every language.
    const QVector<QPair<QString, QString>> labels{{Chinese, QStringLiteral("四肢骨骼肌指数(ASMI): 7.85")},
                                                  {English, QStringLiteral("ASMI: 7.85")},
                                                  {Portuguese, QStringLiteral("MMEA: 7.85")}};
    for (const auto &label : labels) {
        // A fresh recorder each time round, so each language's log is checked on its own and not
        // on the lines of an earlier paint.
        LogRecorder log;
        const auto dev = drawSheet(Sheet::K4, d, SI, label.first);
        QCOMPARE(dev->textAt(QPointF(30, 1335)), label.second);
        QCOMPARE(dev->textAt(QPointF(270, 1335)), note);
        QCOMPARE(dev->find(note)->pointSize, 8); // the reduced font: 12 / 1.5
        // The drawer logs the label of the limit and the note itself, so the limit it chose can be
        // seen in the log as well as on the page.
        QVERIFY(log.contains(QStringLiteral("asmi正常范围：")));
        QVERIFY(log.contains(note));
    }
}

// On the pound sheet a Portuguese sheet writes the Chinese label, unlike the kilogram sheet, where
// Portuguese gets "MMEA".
void ReportK4::asmiInPounds_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << English << "ASMI: 7.85";
    QTest::newRow("Chinese") << Chinese << "四肢骨骼肌指数(ASMI): 7.85";
    QTest::newRow("Portuguese: the Chinese label") << Portuguese << "四肢骨骼肌指数(ASMI): 7.85";
}

// The pound sheet writes the index without its limit.
void ReportK4::asmiInPounds()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    // BS selects the pound sheet; no sex is set, so the fixture's own sex stands.
    const auto dev = drawSheet(Sheet::K4, sheetFixture(), BS, language);
    QCOMPARE(dev->textAt(QPointF(30, 1335)), text);
    // No note at all where the kilogram sheet writes its limit.
    QVERIFY(dev->textsAt(QPointF(270, 1335)).isEmpty());
}

// BMILevelPrint off takes away only the BMI level mark at (732, 737); the mark at (781, 873)
// stays, and the text "1650", drawn after them, still uses the small 10-point font.
void ReportK4::levelFlags()
{
    ReportData d = sheetFixture();
    d.BMILevelPrint = QStringLiteral("No");
    const auto dev = drawSheet(Sheet::K4, d);
    QVERIFY(dev->textsAt(QPointF(732, 737)).isEmpty());
    QCOMPARE(dev->textAt(QPointF(781, 873)), Mark);
    QCOMPARE(dev->find(QStringLiteral("1650"))->pointSize, 10); // the small font to the end
}

// Runs the slots under a GUI application object, which the font metrics of the drawing need; the
// loader test below needs none and uses the guiless form.
QTEST_MAIN(ReportK4)
#include "tst_report_k4.moc"

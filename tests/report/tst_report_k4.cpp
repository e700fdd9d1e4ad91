// What the BCA-K4 sheet alone does, drawn onto a recording paint device:
// the flags of its bars, the ASMI limit, missing values, a result without a
// weight and its level flags. The checks every sheet shares are rows of
// tst_report_sheettable.cpp.

#include "reportfixture.h"
#include "sheetfixture.h"
#include "sheetlayout.h"

#include <QtTest>

#include <algorithm>

using namespace report;

namespace {

const QString SI = QStringLiteral("SI");
const QString BS = QStringLiteral("BS");
const QString Chinese = QStringLiteral("简体中文");
const QString English = QStringLiteral("English");
const QString Portuguese = QStringLiteral("português");
const QString Mark = QStringLiteral("√");
const QString MaleNote = QStringLiteral("正常范围[ > 7.0 ]");
const QString FemaleNote = QStringLiteral("正常范围[ > 5.7 ]");

int linesWith(const LogRecorder &log, const QString &text)
{
    const QStringList lines = log.lines();
    return int(std::count_if(lines.begin(), lines.end(), [&text](const QString &l) { return l.contains(text); }));
}

// The marks written in the skeletal-muscle block (level, limbs, balance).
QStringList muscleMarks(const RecordingDevice &dev)
{
    QStringList out;
    for (const RecordingDevice::Text &t : dev.texts())
        if (t.text == Mark && QRect(660, 540, 170, 110).contains(t.at.toPoint()))
            out << QStringLiteral("%1,%2").arg(t.at.x()).arg(t.at.y());
    out.sort();
    return out;
}

} // namespace

class ReportK4 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quietDrawerLog(); }
    void flagsOfTheBars_data();
    void flagsOfTheBars();
    void asmiNote_data();
    void asmiNote();
    void asmiInPounds_data();
    void asmiInPounds();
    void missingValues_data();
    void missingValues();
    void withoutWeight();
    void levelFlags();
};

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
    bool valueText = false;
    for (const RecordingDevice::Text &t : dev->texts())
        valueText = valueText || (qFuzzyCompare(t.at.y(), barY + 3.0) && t.at.x() >= 150 && t.at.x() <= 480);
    QCOMPARE(valueText, value);
    QCOMPARE(!dev->textsAt(QPointF(512, rangeY)).isEmpty(), range);
}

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
    const QVector<QPair<QString, QString>> labels{{Chinese, QStringLiteral("四肢骨骼肌指数(ASMI): 7.85")},
                                                  {English, QStringLiteral("ASMI: 7.85")},
                                                  {Portuguese, QStringLiteral("MMEA: 7.85")}};
    for (const auto &label : labels) {
        LogRecorder log;
        const auto dev = drawSheet(Sheet::K4, d, SI, label.first);
        QCOMPARE(dev->textAt(QPointF(30, 1335)), label.second);
        QCOMPARE(dev->textAt(QPointF(270, 1335)), note);
        QCOMPARE(dev->find(note)->pointSize, 8); // the reduced font: 12 / 1.5
        QVERIFY(log.contains(QStringLiteral("asmi正常范围：")));
        QVERIFY(log.contains(note));
    }
}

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
    const auto dev = drawSheet(Sheet::K4, sheetFixture(), BS, language);
    QCOMPARE(dev->textAt(QPointF(30, 1335)), text);
    QVERIFY(dev->textsAt(QPointF(270, 1335)).isEmpty());
}

void ReportK4::missingValues_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("flagOff");
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("logged");
    QTest::newRow("no SMM") << "SMM" << "" << "no smm" << 3;
    QTest::newRow("no SMM, SMM bar off") << "SMM" << "SMMLinePrint" << "no smm" << 1;
    QTest::newRow("no SMM, bars off") << "SMM" << "LineNormalPrint" << "no smm" << 1;
    QTest::newRow("no trunk fat") << "TR_fat" << "" << "no TR_fat" << 2;
    QTest::newRow("no trunk fat, its bar off") << "TR_fat" << "TrunkfatPrint" << "no TR_fat" << 1;
}

// A value the instrument did not measure leaves its items out and says so
// in the log, once for every item it leaves out.
void ReportK4::missingValues()
{
    QFETCH(QString, missing);
    QFETCH(QString, flagOff);
    QFETCH(QString, log);
    QFETCH(int, logged);
    ReportData d = sheetFixture();
    if (missing == QLatin1String("SMM"))
        d.SMM = 0.00001;
    else
        d.TR_fat = 0;
    if (!flagOff.isEmpty())
        *printFlag(d, flagOff) = QStringLiteral("No");
    LogRecorder recorder;
    const auto dev = drawSheet(Sheet::K4, d);
    QCOMPARE(linesWith(recorder, log), logged);
    if (missing == QLatin1String("SMM")) {
        QVERIFY(boxesAtY(*dev, 627).isEmpty());
        QVERIFY(dev->textsAt(QPointF(512, 635)).isEmpty());
        QVERIFY(dev->textsAt(QPointF(740, 535)).isEmpty());
        QVERIFY(muscleMarks(*dev).isEmpty());
        QCOMPARE(dev->textAt(QPointF(145, 1235)), QStringLiteral("25.00")); // segments stay
    } else {
        QVERIFY(boxesAtY(*dev, 884).isEmpty());
        for (const QPoint p : {QPoint(145, 1235), QPoint(470, 1235), QPoint(50, 1240), QPoint(550, 1298),
                               QPoint(30, 1335), QPoint(270, 1335)})
            QVERIFY(dev->textsAt(p).isEmpty());
        QCOMPARE(dev->textAt(QPointF(512, 885)), QStringLiteral("[3.5 - 7.0]")); // half the fat range still
        QCOMPARE(dev->textAt(QPointF(740, 535)), QStringLiteral("30"));
    }
}

// Without a weight only the BMI and waist-hip marks are drawn.
void ReportK4::withoutWeight()
{
    ReportData d = sheetFixture();
    d.Weight = 0.0001;
    const auto dev = drawSheet(Sheet::K4, d);
    QVERIFY(dev->rects().isEmpty());
    QStringList texts;
    for (const RecordingDevice::Text &t : dev->texts())
        texts << QStringLiteral("%1 %2,%3").arg(t.text).arg(t.at.x()).arg(t.at.y());
    texts.sort();
    // The SMM block and the segments have no weight test of their own, but
    // every item in them has.
    QCOMPARE(texts, (QStringList{Mark + " 732,737", Mark + " 781,873"}));
}

void ReportK4::levelFlags()
{
    ReportData d = sheetFixture();
    d.BMILevelPrint = QStringLiteral("No");
    const auto dev = drawSheet(Sheet::K4, d);
    QVERIFY(dev->textsAt(QPointF(732, 737)).isEmpty());
    QCOMPARE(dev->textAt(QPointF(781, 873)), Mark);
    QCOMPARE(dev->find(QStringLiteral("1650"))->pointSize, 10); // the small font to the end
}

QTEST_MAIN(ReportK4)
#include "tst_report_k4.moc"

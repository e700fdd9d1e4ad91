// The BCA-K2 sheet drawn onto a recording paint device: which texts, marks
// and filled rectangles go where, in kg and in pounds, in every language.

#include "reportfixture.h"
#include "sheetfixture.h"
#include "sheetlayout.h"

#include <QtTest>

#include <limits>

using namespace report;

namespace {

const QString SI = QStringLiteral("SI");
const QString BS = QStringLiteral("BS");
const QString Chinese = QStringLiteral("简体中文");
const QString English = QStringLiteral("English");
const QString Portuguese = QStringLiteral("português");
const QString Mark = QStringLiteral("√");

// Texts drawn inside `r`.
QStringList textsIn(const RecordingDevice &dev, const QRect &r)
{
    QStringList out;
    for (const RecordingDevice::Text &t : dev.texts())
        if (r.contains(t.at.toPoint()))
            out << t.text;
    return out;
}

} // namespace

class ReportK2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quietDrawerLog(); }
    void edemaMarks_data();
    void edemaMarks();
    void sexWords_data();
    void sexWords();
    void fatMarkBySex_data();
    void fatMarkBySex();
    void languages_data();
    void languages();
    void poundsHaveNoSegmentRanges();
    void missingValues_data();
    void missingValues();
    void withoutWeight();
};

void ReportK2::edemaMarks_data()
{
    QTest::addColumn<double>("edema");
    QTest::addColumn<int>("y"); // 0: no mark
    QTest::newRow("0.29: low") << 0.29 << 966;
    QTest::newRow("0.3: normal") << 0.3 << 986;
    QTest::newRow("0.35: normal") << 0.35 << 986;
    QTest::newRow("0.36: high") << 0.36 << 1005;
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void ReportK2::edemaMarks()
{
    QFETCH(double, edema);
    QFETCH(int, y);
    ReportData d = sheetFixture();
    d.Edema = edema;
    const auto dev = drawSheet(Sheet::K2, d);
    QStringList marks;
    for (int row : {966, 986, 1005})
        if (dev->textAt(QPointF(518, row)) == Mark)
            marks << QString::number(row);
    QCOMPARE(marks, y ? QStringList{QString::number(y)} : QStringList());
}

void ReportK2::sexWords_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<int>("x");
    QTest::newRow("男") << "男" << 441;
    QTest::newRow("male") << "male" << 441;
    QTest::newRow("Masculino") << "Masculino" << 441;
    QTest::newRow("女") << "女" << 515;
    QTest::newRow("female") << "female" << 515;
    QTest::newRow("Feminino") << "Feminino" << 515;
    QTest::newRow("empty") << "" << 515;
}

// Every language's male word marks the male column, on every language's sheet.
void ReportK2::sexWords()
{
    QFETCH(QString, sex);
    QFETCH(int, x);
    ReportData d = sheetFixture();
    d.Sex = sex;
    for (const QString &language : {Chinese, English, Portuguese}) {
        const auto dev = drawSheet(Sheet::K2, d, SI, language);
        QCOMPARE(dev->textAt(QPointF(x, 192)), Mark);
        QVERIFY(dev->textAt(QPointF(x == 441 ? 515 : 441, 192)).isEmpty());
    }
}

void ReportK2::fatMarkBySex_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<double>("pbf");
    QTest::addColumn<int>("pbfX");
    QTest::addColumn<int>("fatX");
    QTest::newRow("man 15: inside the normal box, as a woman's") << "Masculino" << 15.0 << 775 << 790;
    QTest::newRow("man 20: normal PBF, high fat") << "male" << 20.0 << 775 << 854;
    QTest::newRow("woman 22") << "Feminino" << 22.0 << 775 << 790;
    QTest::newRow("woman 28: normal PBF, high fat") << "女" << 28.0 << 775 << 854;
    QTest::newRow("woman 17") << "female" << 17.0 << 725 << 727;
}

void ReportK2::fatMarkBySex()
{
    QFETCH(QString, sex);
    QFETCH(double, pbf);
    QFETCH(int, pbfX);
    QFETCH(int, fatX);
    ReportData d = sheetFixture();
    d.Sex = sex;
    d.PBF = pbf;
    const auto dev = drawSheet(Sheet::K2, d);
    QCOMPARE(dev->textAt(QPointF(pbfX, 993)), Mark);
    QCOMPARE(dev->textAt(QPointF(fatX, 1233)), Mark);
}

void ReportK2::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("Chinese") << Chinese << true;
    QTest::newRow("English") << English << false;
    QTest::newRow("Portuguese") << Portuguese << false;
    QTest::newRow("english, lower case") << "english" << false;
}

// The diagnosis, the physician and the liver-risk line are on the Chinese
// sheet only.
void ReportK2::languages()
{
    QFETCH(QString, language);
    QFETCH(bool, chinese);
    LogRecorder log;
    const auto dev = drawSheet(Sheet::K2, sheetFixture(), SI, language);
    QCOMPARE(!textsIn(*dev, layout::k2::DiagnosisArea.rect).isEmpty(), chinese);
    QCOMPARE(dev->textAt(QPointF(810, 225)).isEmpty(), !chinese);
    QCOMPARE(dev->textAt(QPointF(855, 225)).isEmpty(), !chinese);
    QCOMPARE(dev->textAt(QPointF(40, 1055)).isEmpty(), !chinese);
    QCOMPARE(log.contains(QStringLiteral("K2 打印医生诊断")), chinese);
    QVERIFY(log.contains(QStringLiteral("reportBCAK2")));
}

void ReportK2::poundsHaveNoSegmentRanges()
{
    const auto dev = drawSheet(Sheet::K2, sheetFixture(), BS);
    for (const QString &text : textsIn(*dev, QRect(20, 1134, 590, 180)))
        QVERIFY2(!text.startsWith(QLatin1Char('[')), qPrintable(text));
    QCOMPARE(textsIn(*dev, QRect(20, 1134, 590, 180)).size(), 10);
    const auto kg = drawSheet(Sheet::K2, sheetFixture(), SI);
    QCOMPARE(textsIn(*kg, QRect(20, 1134, 590, 180)).size(), 20);
}

void ReportK2::missingValues_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("logged");
    QTest::newRow("no SMM") << "SMM" << "no SMM" << 2;
    QTest::newRow("no trunk fat") << "TR_fat" << "no TR_fat" << 1;
    QTest::newRow("no segments") << "RA_water" << "no TR5" << 1;
}

void ReportK2::missingValues()
{
    QFETCH(QString, missing);
    QFETCH(QString, log);
    QFETCH(int, logged);
    ReportData d = sheetFixture();
    if (missing == QLatin1String("SMM"))
        d.SMM = 0.00001;
    else if (missing == QLatin1String("TR_fat"))
        d.TR_fat = 0;
    else
        d.RA_water = 0.00001;
    LogRecorder recorder;
    const auto dev = drawSheet(Sheet::K2, d);
    const QStringList lines = recorder.lines();
    QCOMPARE(int(std::count_if(lines.begin(), lines.end(), [&log](const QString &l) { return l.contains(log); })),
             logged);
    if (missing == QLatin1String("SMM")) {
        QVERIFY(boxesAtY(*dev, 770).isEmpty());
        QVERIFY(dev->textsAt(QPointF(512, 770)).isEmpty());
    } else if (missing == QLatin1String("TR_fat")) {
        QVERIFY(dev->textsAt(QPointF(160, 955)).isEmpty());
    } else {
        QVERIFY(textsIn(*dev, QRect(20, 1134, 590, 180)).isEmpty());
    }
}

// Without a weight only the flag-only items and the diagnosis are drawn.
void ReportK2::withoutWeight()
{
    ReportData d = sheetFixture();
    d.Weight = 0.0001;
    const auto dev = drawSheet(Sheet::K2, d);
    QVERIFY(!dev->find(QStringLiteral("P7/Lin")));
    QVERIFY(boxesAtY(*dev, 600).isEmpty());
    QVERIFY(dev->textsAt(QPointF(518, 1005)).isEmpty());
    QCOMPARE(dev->textAt(QPointF(160, 955)), QStringLiteral("5.2"));         // trunk fat
    QVERIFY(hasBox(*dev, 40, 1022, 84, 6));                                   // visceral fat
    QCOMPARE(dev->textAt(QPointF(130, 530)), QStringLiteral("体脂率正常"));   // diagnosis
    QCOMPARE(dev->textAt(QPointF(725, 933)), Mark);                           // BMI
    QCOMPARE(dev->textAt(QPointF(775, 993)), Mark);                           // PBF
    QCOMPARE(dev->textAt(QPointF(777, 1087)), Mark);                          // WHR
    QCOMPARE(dev->textAt(QPointF(790, 1233)), Mark);                          // fat
    QVERIFY(dev->textsAt(QPointF(787, 1205)).isEmpty());                      // protein needs the weight
    QCOMPARE(dev->count(Mark), 5);                                           // BMI, PBF, WHR, mineral, fat
}

QTEST_MAIN(ReportK2)
#include "tst_report_k2.moc"

// What the BCA-K2 sheet alone does, drawn onto a recording paint device:
// its languages, the pound sheet's segments and a result without a weight.
// The checks every sheet shares are rows of tst_report_sheettable.cpp.

#include "reportfixture.h"
#include "sheetfixture.h"
#include "sheetlayout.h"

#include <QtTest>

#include <limits>

using namespace report;
using namespace sheetwords;

namespace {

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
    void languages_data();
    void languages();
    void poundsHaveNoSegmentRanges();
    void withoutWeight();
};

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

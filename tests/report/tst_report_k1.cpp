// What the BCA-K1 sheet alone does, drawn onto a recording paint device:
// its languages. The checks every sheet shares are rows of
// tst_report_sheettable.cpp.

#include "reportfixture.h"
#include "sheetfixture.h"
#include "sheetlayout.h"

#include <QtTest>

using namespace report;
using namespace sheetwords;

// Draws the K1 sheet from the shared fixture once per data row, with that row's unit system and
// language, and reads back the texts at fixed points of the recording device. languages_data gives
// the expected liver-risk and ASMI lines and whether diagnosis texts appear, and languages
// compares them.
class ReportK1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quietDrawerLog(); }
    void languages_data();
    void languages();
};

void ReportK1::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("liverRisk");
    QTest::addColumn<QString>("asmi");
    QTest::addColumn<bool>("diagnosis");
    // Only the Chinese row expects diagnosis texts. English BS keeps the SI wording and only moves
    // the ASMI line.
    QTest::newRow("Chinese") << Chinese << SI << "脂肪肝风险度 12.5 %" << "四肢骨骼肌指数(ASMI): 7.85" << true;
    QTest::newRow("English") << English << SI << "Fatty liver risk 12.5 %" << "ASMI: 7.85" << false;
    QTest::newRow("English BS") << English << BS << "Fatty liver risk 12.5 %" << "ASMI: 7.85" << false;
    QTest::newRow("Portuguese") << Portuguese << SI << "Risco de fígado gorduroso 12.5 %" << "MMEA: 7.85" << false;
}

void ReportK1::languages()
{
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QFETCH(QString, liverRisk);
    QFETCH(QString, asmi);
    QFETCH(bool, diagnosis);
    const auto dev = drawSheet(Sheet::K1, sheetFixture(), measure, language);
    QCOMPARE(dev->textsAt(QPointF(370, 955)), QStringList{liverRisk});
    // Under BS the ASMI line sits at x 280 instead of 220. Each point must hold exactly that one
    // text.
    QCOMPARE(dev->textsAt(QPointF(measure == BS ? 280 : 220, 1078)), QStringList{asmi});
    // Any text at these two points counts, so the flag is compared with non-emptiness, not with a
    // given string.
    QCOMPARE(!dev->textsAt(QPointF(130, 458)).isEmpty(), diagnosis);
    QCOMPARE(!dev->textsAt(QPointF(855, 225)).isEmpty(), diagnosis);
}

QTEST_MAIN(ReportK1)
#include "tst_report_k1.moc"

// What the BCA-K1 sheet alone does, drawn onto a recording paint device:
// its languages, missing values and a result without a weight. The checks
// every sheet shares are rows of tst_report_sheettable.cpp.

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

QStringList allTexts(const RecordingDevice &dev)
{
    QStringList out;
    for (const RecordingDevice::Text &t : dev.texts())
        out << QStringLiteral("%1,%2 %3").arg(t.at.x()).arg(t.at.y()).arg(t.text);
    return out;
}

} // namespace

class ReportK1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quietDrawerLog(); }
    void languages_data();
    void languages();
    void missingValues_data();
    void missingValues();
    void withoutWeight();
};

void ReportK1::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("liverRisk");
    QTest::addColumn<QString>("asmi");
    QTest::addColumn<bool>("diagnosis");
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
    QCOMPARE(dev->textsAt(QPointF(measure == BS ? 280 : 220, 1078)), QStringList{asmi});
    QCOMPARE(!dev->textsAt(QPointF(130, 458)).isEmpty(), diagnosis);
    QCOMPARE(!dev->textsAt(QPointF(855, 225)).isEmpty(), diagnosis);
}

void ReportK1::missingValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QVector<QPoint>>("gone");
    QTest::addColumn<QVector<QPoint>>("kept");
    const QVector<QPoint> segments{{142, 1200}, {450, 1200}, {220, 1078}, {142, 1215}, {370, 1165}};
    QTest::newRow("no trunk muscle, SI") << "TR_muscle" << SI << "no TR_muscle" << segments
                                         << QVector<QPoint>{{270, 955}};
    QTest::newRow("no trunk muscle, BS") << "TR_muscle" << BS << "no TR5"
                                         << QVector<QPoint>{{142, 1200}, {450, 1200}, {280, 1078}}
                                         << QVector<QPoint>{{270, 955}};
    QTest::newRow("no trunk fat") << "TR_fat" << SI << "no TR_fat" << QVector<QPoint>{{270, 955}}
                                  << QVector<QPoint>{{142, 1200}, {380, 1150}};
    QTest::newRow("no skeletal muscle") << "SMM" << SI << "no SMM" << QVector<QPoint>{{299, 773}, {512, 770}}
                                        << QVector<QPoint>{{512, 740}};
}

void ReportK1::missingValues()
{
    QFETCH(QString, field);
    QFETCH(QString, measure);
    QFETCH(QString, log);
    QFETCH(QVector<QPoint>, gone);
    QFETCH(QVector<QPoint>, kept);
    ReportData d = sheetFixture();
    if (field == QLatin1String("TR_muscle"))
        d.TR_muscle = 0;
    else if (field == QLatin1String("TR_fat"))
        d.TR_fat = 0;
    else
        d.SMM = 0;
    refresh(d);
    LogRecorder recorder;
    const auto dev = drawSheet(Sheet::K1, d, measure);
    QVERIFY(recorder.contains(log));
    for (const QPoint &p : gone)
        QVERIFY2(dev->textsAt(p).isEmpty(), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint &p : kept)
        QVERIFY2(!dev->textsAt(p).isEmpty(), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
}

void ReportK1::withoutWeight()
{
    // Trunk fat, the visceral-fat bar and five level rows need their flag only.
    ReportData d = sheetFixture();
    d.Weight = 0;
    const auto dev = drawSheet(Sheet::K1, d, SI, English);
    QCOMPARE(allTexts(*dev), (QStringList{"270,955 5.2", "274,1013 10", "725,930 √", "775,990 √", "777,1080 √",
                                          "787,1250 √", "789,1215 √"}));
    QCOMPARE(dev->rects().size(), 1);
    QVERIFY(hasBox(*dev, 146, 1007, 120, 6));
}

QTEST_MAIN(ReportK1)
#include "tst_report_k1.moc"

// What the BCA-M1 sheet alone does, drawn onto a recording paint device:
// its water cells, languages, the physician's caption and its fonts. The
// checks every sheet shares (texts, bars, marks, flags, places) are rows of
// tst_report_sheettable.cpp.

#include "reportfixture.h"
#include "sheetfixture.h"
#include "sheetlayout.h"

#include <QtTest>

using namespace report;
using namespace sheetwords;

class ReportM1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void waterCellsKeepTheirValues_data();
    void waterCellsKeepTheirValues();
    void languages_data();
    void languages();
    void noPhysicianNoCaption();
    void fonts();
};

void ReportM1::initTestCase()
{
    quietDrawerLog();
}

void ReportM1::waterCellsKeepTheirValues_data()
{
    QTest::addColumn<QString>("measure");
    QTest::newRow("kg") << "SI";
    QTest::newRow("lb") << "BS";
}

// The intra- and extracellular water, at their widest ("88.88"), stand in
// their two cells alike: the same margin at the left, and three pixels at
// least before the right frame.
void ReportM1::waterCellsKeepTheirValues()
{
    QFETCH(QString, measure);
    ReportData d = sheetFixture();
    d.ICW = d.ECW = measure == SI ? 88.88 : 88.88 / 2.2046;
    refresh(d);
    const auto dev = drawSheet(Sheet::M1, d, measure);
    const int cells[2][2] = {{layout::m1::WaterCellsBox.x(), layout::m1::WaterCellsDividerX},
                             {layout::m1::WaterCellsDividerX, layout::m1::WaterCellsBox.right() + 1}};
    const QPoint places[2] = {layout::m1::ICW, layout::m1::ECW};
    for (int i = 0; i < 2; ++i) {
        const QStringList texts = dev->textsAt(places[i]);
        QCOMPARE(texts, QStringList{"88.88"});
        QCOMPARE(places[i].x() - cells[i][0], places[0].x() - cells[0][0]);
        const RecordingDevice::Text *t = textRecordAt(*dev, places[i]);
        QVERIFY(t);
        QVERIFY2(tightInkOf(*dev, *t).right() <= cells[i][1] - 3, qPrintable(describeText(*dev, *t)));
    }
}

void ReportM1::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("asmi");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("chineseOnlyItems");
    QTest::newRow("Chinese") << Chinese << "男" << "四肢骨骼肌指数(ASMI): 7.85" << "正常范围[ > 7.0 ]" << true;
    QTest::newRow("English male") << English << "male" << "ASMI: 7.85" << "正常范围[ > 7.0 ]" << false;
    QTest::newRow("English female") << English << "female" << "ASMI: 7.85" << "正常范围[ > 5.7 ]" << false;
    QTest::newRow("Portuguese") << Portuguese << "Feminino" << "MMEA: 7.85" << "正常范围[ > 5.7 ]" << false;
    QTest::newRow("unknown language") << "Deutsch" << "男" << "四肢骨骼肌指数(ASMI): 7.85" << "正常范围[ > 7.0 ]"
                                      << false;
}

void ReportM1::languages()
{
    QFETCH(QString, language);
    QFETCH(QString, sex);
    QFETCH(QString, asmi);
    QFETCH(QString, note);
    QFETCH(bool, chineseOnlyItems);
    ReportData d = sheetFixture();
    d.Sex = sex;
    const auto dev = drawSheet(Sheet::M1, d, SI, language);
    QCOMPARE(dev->textsAt(QPointF(380, 1230)), QStringList{asmi});
    QCOMPARE(dev->textsAt(QPointF(500, 1250)), QStringList{note});
    // Diagnosis, physician and liver risk are on the Chinese sheet only.
    QCOMPARE(!dev->textsAt(QPointF(130, 554)).isEmpty(), chineseOnlyItems);
    QCOMPARE(!dev->textsAt(QPointF(810, 225)).isEmpty(), chineseOnlyItems);
    QCOMPARE(!dev->textsAt(QPointF(29, 1060)).isEmpty(), chineseOnlyItems);
}

// A doctor's empty name writes no caption.
void ReportM1::noPhysicianNoCaption()
{
    ReportData d = sheetFixture();
    d.Doctor.clear();
    QVERIFY(drawSheet(Sheet::M1, d)->textsAt(QPointF(810, 225)).isEmpty());
}

void ReportM1::fonts()
{
    // Font size 12 at a screen scale of 1.25: T 9, A 8, t 12 / 1.75 = 6.
    const auto dev = drawSheet(Sheet::M1, sheetFixture(), SI, Chinese, QStringLiteral("12"), 1.25);
    const struct
    {
        QPointF at;
        int size;
    } cases[] = {
        {{130, 192}, 9},  // header: T
        {{210, 378}, 8},  // composition range: A
        {{130, 554}, 8},  // diagnosis: A
        {{299, 660}, 9},  // bar value: T
        {{512, 658}, 8},  // bar range: A
        {{29, 1060}, 8},  // liver risk: A
        {{160, 1140}, 6}, // segment range note: t
        {{380, 1230}, 9}, // ASMI: T
        {{500, 1250}, 6}, // ASMI note: t
        {{190, 1250}, 9}, // bone after the ranges: T
        {{695, 1205}, 9}, // impedance: T
    };
    for (const auto &c : cases) {
        const RecordingDevice::Text *found = nullptr;
        for (const RecordingDevice::Text &t : dev->texts())
            if (t.at == c.at)
                found = &t;
        QVERIFY2(found, qPrintable(QStringLiteral("%1,%2").arg(c.at.x()).arg(c.at.y())));
        QCOMPARE(found->pointSize, c.size);
        QCOMPARE(found->family, QStringLiteral("WenQuanYi Micro Hei"));
    }
    // On the pound sheet the bone row takes the font in force after the ASMI (T),
    // and the small font A when the ASMI is not printed.
    ReportData d = sheetFixture();
    QCOMPARE(drawSheet(Sheet::M1, d, BS)->texts().at(0).pointSize, 12);
    *printFlag(d, QStringLiteral("ASMIPrint")) = QStringLiteral("No");
    const auto bs = drawSheet(Sheet::M1, d, BS);
    for (const RecordingDevice::Text &t : bs->texts())
        if (t.at == QPointF(190, 1250))
            QCOMPARE(t.pointSize, 10);
}

QTEST_MAIN(ReportM1)
#include "tst_report_m1.moc"

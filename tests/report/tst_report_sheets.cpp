// The background path table, the pictures it names and the Print row of
// each sheet type.

#include "reportsheets.h"

#include <QtTest>

using namespace report;

class ReportSheets : public QObject
{
    Q_OBJECT

private slots:
    void backgroundPath_data();
    void backgroundPath();
    void everyPictureName();
    void pictureEditions_data();
    void pictureEditions();
    void printRow_data();
    void printRow();
    void dispatchOrder();
};

// Each row gives the sheet tag, the junren value, the language, the measure and the picture
// expected. Pictures under ./enimage are the English and Portuguese editions; those under ./image
// are the Chinese, military and single-edition ones.
void ReportSheets::backgroundPath_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("junren");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("path");

    const QString zh = QStringLiteral("简体中文"), en = QStringLiteral("English"), pt = QStringLiteral("português");
    const QString mil = QStringLiteral("junren");
    // military first for M1, K1, K4 and M4: the same picture in every language and unit
    QTest::newRow("M1 military English lb") << "BCA-M1" << mil << en << "BS" << "./image/M1-report-junren.jpg";
    QTest::newRow("M1 English lb") << "BCA-M1" << "" << en << "BS" << "./enimage/M1-english-lb-nosign-s.jpg";
    QTest::newRow("M1 English kg") << "BCA-M1" << "" << en << "SI" << "./enimage/M1-report.jpg";
    // Portuguese with BS still gives the pt-kg picture, so the Portuguese edition serves both
    // measures.
    QTest::newRow("M1 Portuguese lb") << "BCA-M1" << "" << pt << "BS" << "./enimage/BCA-M1 report-pt-kg.jpg";
    QTest::newRow("M1 Chinese lb") << "BCA-M1" << "" << zh << "BS" << "./image/M1-report.jpg";
    QTest::newRow("K1 military pt") << "BCA-K1" << mil << pt << "SI" << "./image/K1-report-junren.jpg";
    QTest::newRow("K1 Portuguese lb") << "BCA-K1" << "" << pt << "BS" << "./enimage/BCA-K1 report-pt-kg.jpg";
    QTest::newRow("K1 English lb") << "BCA-K1" << "" << en << "BS" << "./enimage/K1-english-lb-nosign-s.jpg";
    // K2 has no military picture, so it falls back to its Chinese one. K2 also has no Portuguese
    // picture; nor do K4 and M4, whose Portuguese rows likewise expect the Chinese picture.
    QTest::newRow("K2 military has none") << "BCA-K2" << mil << zh << "SI" << "./image/K2-report.jpg";
    QTest::newRow("K2 Portuguese is Chinese") << "BCA-K2" << "" << pt << "SI" << "./image/K2-report.jpg";
    QTest::newRow("K2 English kg") << "BCA-K2" << "" << en << "SI" << "./enimage/K2-report.jpg";
    // The water and kid sheets have one picture each, whatever the junren, language or measure.
    QTest::newRow("water in English lb") << "水分报告" << mil << en << "BS" << "./image/water-report.jpg";
    QTest::newRow("kid in Portuguese") << "少年儿童报告" << "" << pt << "BS" << "./image/kid-report.jpg";
    // K3: the language comes before the military edition
    QTest::newRow("K3 military English") << "BCA-K3" << mil << en << "SI" << "./enimage/K3-report.jpg";
    QTest::newRow("K3 military Chinese") << "BCA-K3" << mil << zh << "SI" << "./image/K3-report-xiaofang.jpg";
    QTest::newRow("K3 military pt") << "BCA-K3" << mil << pt << "BS" << "./enimage/BCA-K3 report-pt-kg.jpg";
    QTest::newRow("K3 Chinese") << "BCA-K3" << "" << zh << "SI" << "./image/K3-report.jpg";
    QTest::newRow("K4 Portuguese is Chinese") << "BCA-K4" << "" << pt << "SI" << "./image/K4-report.jpg";
    QTest::newRow("K4 English lb") << "BCA-K4" << "" << en << "BS" << "./enimage/K4-english-lb-nosign-s.jpg";
    QTest::newRow("M4 military has its own") << "BCA-M4" << mil << zh << "SI" << "./image/M4-report-junren.jpg";
    QTest::newRow("M4 military English lb") << "BCA-M4" << mil << en << "BS" << "./image/M4-report-junren.jpg";
    QTest::newRow("M4 English lb") << "BCA-M4" << "" << en << "BS" << "./enimage/M4-english-lb-nosign-s.jpg";
    QTest::newRow("M4 Portuguese is Chinese") << "BCA-M4" << "" << pt << "BS" << "./image/M4-report.jpg";
    QTest::newRow("M4 English kg") << "BCA-M4" << "" << en << "SI" << "./enimage/M4-report.jpg";
    // A tag outside the dispatch list, including the chart, gets the blank white picture.
    QTest::newRow("linechart") << "linechart" << "" << zh << "SI" << "./image/white.jpg";
    QTest::newRow("unknown sheet") << "BCA-X9" << "" << en << "BS" << "./image/white.jpg";
    // The military sheet name of the Print table is not a background tag, so it also ends up
    // white.
    QTest::newRow("military sheet name is no tag") << "BCA-M1军人版" << "" << zh << "SI" << "./image/white.jpg";
    // exact, case-sensitive tests
    QTest::newRow("english lower case") << "BCA-M1" << "" << "english" << "BS" << "./image/M1-report.jpg";
    QTest::newRow("Junren capital") << "BCA-M1" << "Junren" << zh << "SI" << "./image/M1-report.jpg";
    // "bs" is not "BS", so English takes its kilogram edition rather than the pound one.
    QTest::newRow("bs lower case") << "BCA-K1" << "" << en << "bs" << "./enimage/K1-report.jpg";
    QTest::newRow("empty language") << "BCA-K1" << "" << "" << "SI" << "./image/K1-report.jpg";
}

void ReportSheets::backgroundPath()
{
    QFETCH(QString, sheet);
    QFETCH(QString, junren);
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QFETCH(QString, path);
    QCOMPARE(report::backgroundPath(sheet, junren, language, measure), path);
}

// The comparison is of whole lists, so backgroundFiles must list exactly these 29 paths, once each
// and in this order. The list is in ascending byte order: "./enimage" before "./image", upper case
// before lower case, '-' before '.'.
void ReportSheets::everyPictureName()
{
    QStringList names;
    for (const BackgroundFile &f : backgroundFiles())
        names << f.path;
    const QStringList expected{
        "./enimage/BCA-K1 report-pt-kg.jpg", "./enimage/BCA-K3 report-pt-kg.jpg",
        "./enimage/BCA-M1 report-pt-kg.jpg", "./enimage/K1-english-lb-nosign-s.jpg",
        "./enimage/K1-report.jpg",           "./enimage/K2-english-lb-nosign-s.jpg",
        "./enimage/K2-report.jpg",           "./enimage/K3-english-lb-nosign-s.jpg",
        "./enimage/K3-report.jpg",           "./enimage/K4-english-lb-nosign-s.jpg",
        "./enimage/K4-report.jpg",           "./enimage/M1-english-lb-nosign-s.jpg",
        "./enimage/M1-report.jpg",           "./enimage/M4-english-lb-nosign-s.jpg",
        "./enimage/M4-report.jpg",           "./image/K1-report-junren.jpg",
        "./image/K1-report.jpg",             "./image/K2-report.jpg",
        "./image/K3-report-xiaofang.jpg",    "./image/K3-report.jpg",
        "./image/K4-report-junren.jpg",      "./image/K4-report.jpg",
        "./image/M1-report-junren.jpg",      "./image/M1-report.jpg",
        "./image/M4-report-junren.jpg",      "./image/M4-report.jpg",
        "./image/kid-report.jpg",
        "./image/water-report.jpg",          "./image/white.jpg",
    };
    QCOMPARE(names, expected);
}

// Each row names a picture and the sheet, language, units and military flag its entry must carry.
// The enums travel as int, so comparisons are by enumerator value.
void ReportSheets::pictureEditions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("military");

    QTest::newRow("Chinese serves both units") << "./image/M1-report.jpg" << int(Sheet::M1) << int(Edition::Chinese)
                                               << int(Edition::AnyUnits) << false;
    QTest::newRow("English kg") << "./enimage/K1-report.jpg" << int(Sheet::K1) << int(Edition::English)
                                << int(Edition::Kilograms) << false;
    QTest::newRow("English lb") << "./enimage/M1-english-lb-nosign-s.jpg" << int(Sheet::M1)
                                << int(Edition::English) << int(Edition::Pounds) << false;
    QTest::newRow("Portuguese serves both units") << "./enimage/BCA-K1 report-pt-kg.jpg" << int(Sheet::K1)
                                                  << int(Edition::Portuguese) << int(Edition::AnyUnits) << false;
    QTest::newRow("military is lettered in Chinese") << "./image/M1-report-junren.jpg" << int(Sheet::M1)
                                                     << int(Edition::Chinese) << int(Edition::AnyUnits) << true;
    QTest::newRow("K4 military belongs to K4") << "./image/K4-report-junren.jpg" << int(Sheet::K4)
                                               << int(Edition::Chinese) << int(Edition::AnyUnits) << true;
    QTest::newRow("K4 Chinese, used in Portuguese too") << "./image/K4-report.jpg" << int(Sheet::K4)
                                                        << int(Edition::Chinese) << int(Edition::AnyUnits) << false;
    // The fire-brigade picture of K3 carries the military flag, like the junren pictures.
    QTest::newRow("K3 fire brigade") << "./image/K3-report-xiaofang.jpg" << int(Sheet::K3) << int(Edition::Chinese)
                                     << int(Edition::AnyUnits) << true;
    QTest::newRow("white belongs to no sheet") << "./image/white.jpg" << int(Sheet::Unsupported)
                                               << int(Edition::Chinese) << int(Edition::AnyUnits) << false;
}

void ReportSheets::pictureEditions()
{
    QFETCH(QString, path);
    QFETCH(int, sheet);
    QFETCH(int, language);
    QFETCH(int, units);
    QFETCH(bool, military);
    // This is a linear search. The first entry with the path is checked and the test returns; a
    // path never found fails the row.
    for (const BackgroundFile &f : backgroundFiles()) {
        if (f.path != path)
            continue;
        QCOMPARE(int(f.sheet), sheet);
        QCOMPARE(int(f.edition.language), language);
        QCOMPARE(int(f.edition.units), units);
        QCOMPARE(f.edition.military, military);
        return;
    }
    QFAIL("picture not listed");
}

// The military names and the short forms K1 to K3 share their sheet's row. Row 0, the M1 row,
// takes K4's short form, M4, the children's sheet, the chart and any unmatched or differently
// cased name.
void ReportSheets::printRow_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("row");
    QTest::newRow("M1") << "BCA-M1" << 0;
    QTest::newRow("M1 military") << "BCA-M1军人版" << 0;
    QTest::newRow("K1") << "BCA-K1" << 1;
    QTest::newRow("K1 short") << "K1" << 1;
    QTest::newRow("K1 military") << "BCA-K1军人版" << 1;
    QTest::newRow("K2") << "BCA-K2" << 2;
    QTest::newRow("K2 short") << "K2" << 2;
    QTest::newRow("K3 short") << "K3" << 3;
    QTest::newRow("K4") << "BCA-K4" << 4;
    QTest::newRow("K4 military") << "BCA-K4军人版" << 4;
    QTest::newRow("K4 has no short form") << "K4" << 0;
    QTest::newRow("water") << "水分报告" << 5;
    QTest::newRow("M4 prints under M1") << "BCA-M4" << 0;
    QTest::newRow("children print under M1") << "少年儿童报告" << 0;
    QTest::newRow("chart") << "linechart" << 0;
    QTest::newRow("lower case") << "bca-k2" << 0;
}

void ReportSheets::printRow()
{
    QFETCH(QString, sheet);
    QFETCH(int, row);
    QCOMPARE(printRowForSheet(sheet), row);
}

// The Sheet enumerators 0 to 8 must follow this tag order: each tag maps to its index, and each
// index maps back to the same tag.
void ReportSheets::dispatchOrder()
{
    const QStringList tags{"BCA-M1", "BCA-K1", "BCA-K2", "BCA-K3", "BCA-K4", "BCA-M4", "水分报告", "少年儿童报告",
                           "linechart"};
    for (int i = 0; i < tags.size(); ++i) {
        QCOMPARE(int(sheetForTag(tags[i])), i);
        QCOMPARE(sheetTagOf(Sheet(i)), tags[i]);
    }
    // Matching is case-sensitive, and an empty tag is unsupported as well.
    QCOMPARE(sheetForTag(QStringLiteral("BCA-m1")), Sheet::Unsupported);
    QCOMPARE(sheetForTag(QString()), Sheet::Unsupported);
}

QTEST_GUILESS_MAIN(ReportSheets)
#include "tst_report_sheets.moc"

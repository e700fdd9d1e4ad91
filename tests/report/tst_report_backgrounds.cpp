// The background pictures the build draws: which files, their size and
// format, and that the places the drawers write at stay blank on them.

#include "growthchart.h"
#include "sheetforms.h"
#include "sheetlayout.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace report;

namespace {

// The pictures of the sheets that have a form so far.
QStringList expectedPictures()
{
    // Paths come in backgroundFiles order, so the comparison with the sorted literal list holds
    // only while that order is sorted by path.
    QStringList names;
    for (const BackgroundFile &f : backgroundFiles())
        if (forms::hasForm(f.sheet))
            names << f.path;
    return names;
}

// Lists regular files of the image and enimage folders as "./<folder>/<name>", skipping names
// starting with a dot, then sorts all of them together so the result does not depend on directory
// order.
QStringList jpegsUnder(const QString &root)
{
    QStringList names;
    for (const char *folder : {"image", "enimage"}) {
        const QDir dir(QDir(root).filePath(QLatin1String(folder)));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
            if (!name.startsWith(QLatin1Char('.')))
                names << QStringLiteral("./%1/%2").arg(QLatin1String(folder), name);
    }
    names.sort();
    return names;
}

} // namespace

class ReportBackgrounds : public QObject
{
    Q_OBJECT

private slots:
    void writesExactlyTheNamedPictures();
    void runFolderHasThePictures();
    void placesStayBlank_data();
    void placesStayBlank();
    void editionsDiffer();
    void growthCurvesUnderTheDots();
};

// Checks the list of pictures with forms, then that writeBackgrounds writes exactly those files
// and returns them in the same order, each a 960 × 1358 JPEG.
void ReportBackgrounds::writesExactlyTheNamedPictures()
{
    const QStringList expected = expectedPictures();
    QCOMPARE(expected,
             (QStringList{"./enimage/BCA-K1 report-pt-kg.jpg", "./enimage/BCA-K3 report-pt-kg.jpg",
                          "./enimage/BCA-M1 report-pt-kg.jpg",
                          "./enimage/K1-english-lb-nosign-s.jpg", "./enimage/K1-report.jpg",
                          "./enimage/K2-english-lb-nosign-s.jpg", "./enimage/K2-report.jpg",
                          "./enimage/K3-english-lb-nosign-s.jpg", "./enimage/K3-report.jpg",
                          "./enimage/K4-english-lb-nosign-s.jpg", "./enimage/K4-report.jpg",
                          "./enimage/M1-english-lb-nosign-s.jpg", "./enimage/M1-report.jpg",
                          "./enimage/M4-english-lb-nosign-s.jpg", "./enimage/M4-report.jpg",
                          "./image/K1-report-junren.jpg", "./image/K1-report.jpg", "./image/K2-report.jpg",
                          "./image/K3-report-xiaofang.jpg", "./image/K3-report.jpg",
                          "./image/K4-report-junren.jpg", "./image/K4-report.jpg",
                          "./image/M1-report-junren.jpg", "./image/M1-report.jpg",
                          "./image/M4-report-junren.jpg", "./image/M4-report.jpg", "./image/kid-report.jpg",
                          "./image/water-report.jpg",
                          "./image/white.jpg"}));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    const QStringList written = forms::writeBackgrounds(dir.path(), &error);
    // Any reported error fails the test, even if every file was written.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(written, expected);
    // Scanning the folders also catches stray extra files the return value would not show.
    QCOMPARE(jpegsUnder(dir.path()), expected);
    for (const QString &name : expected) {
        QImageReader reader(QDir(dir.path()).filePath(name));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(960, 1358));
    }
}

void ReportBackgrounds::runFolderHasThePictures()
{
    // An unset or empty variable skips the test instead of failing it.
    const QString runDir = qEnvironmentVariable("QX_RUN_DIR");
    if (runDir.isEmpty())
        QSKIP("run outside CTest: no run folder given");
    for (const QString &name : expectedPictures()) {
        QImageReader reader(QDir(runDir).filePath(name));
        // Checked first so a missing file fails with its own name rather than a size mismatch.
        QVERIFY2(reader.canRead(), qPrintable(name));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(960, 1358));
    }
}

// One row per background file of the eight sheets with written areas, tagged by its path; other
// files, such as the white page, get no row.
void ReportBackgrounds::placesStayBlank_data()
{
    QTest::addColumn<QString>("path");
    for (const BackgroundFile &f : backgroundFiles())
        if (f.sheet == Sheet::M1 || f.sheet == Sheet::K1 || f.sheet == Sheet::K2 || f.sheet == Sheet::K3
            || f.sheet == Sheet::K4 || f.sheet == Sheet::Kid
            || f.sheet == Sheet::M4 || f.sheet == Sheet::Water)
            QTest::newRow(qPrintable(f.path)) << f.path;
}

void ReportBackgrounds::placesStayBlank()
{
    QFETCH(QString, path);
    BackgroundFile file;
    for (const BackgroundFile &f : backgroundFiles())
        if (f.path == path)
            file = f;
    const bool pounds = file.edition.units == Edition::Pounds;
    // A picture that serves both units must leave both unit layouts blank.
    QVector<layout::WrittenArea> areas;
    // A picture for any units must keep both the kilogram and the pound places blank; a
    // single-unit picture is checked only against its own layout (a pounds picture adds only lb =
    // true).
    for (bool lb : {false, true}) {
        if (file.edition.units == Edition::AnyUnits || lb == pounds)
            areas += file.sheet == Sheet::M1    ? layout::m1WrittenAreas(lb)
                     : file.sheet == Sheet::K1  ? layout::k1WrittenAreas(lb)
                     : file.sheet == Sheet::K3  ? layout::k3WrittenAreas(lb, file.edition.language != Edition::Chinese)
                     : file.sheet == Sheet::K4  ? layout::k4WrittenAreas(lb)
                     : file.sheet == Sheet::M4  ? layout::m4WrittenAreas(lb)
                     : file.sheet == Sheet::Water ? layout::waterWrittenAreas(lb)
                     : file.sheet == Sheet::Kid ? layout::kidWrittenAreas(lb)
                                                : layout::k2WrittenAreas(lb);
    }
    // Keeps a sheet with no areas from passing without a single pixel checked.
    QVERIFY(!areas.isEmpty());
    // A picture of both unit systems leaves the unit places to the drawer;
    // the marks on a band stand on the band's colour, so only the others
    // are looked at here.
    if (file.edition.units == Edition::AnyUnits) {
        QVector<layout::UnitMark> marks = file.sheet == Sheet::M1    ? layout::m1UnitMarks()
                                          : file.sheet == Sheet::K1  ? layout::k1UnitMarks()
                                          : file.sheet == Sheet::K3  ? layout::k3UnitMarks()
                                          : file.sheet == Sheet::K4  ? layout::k4UnitMarks()
                                          : file.sheet == Sheet::M4  ? layout::m4UnitMarks()
                                          : file.sheet == Sheet::Water ? layout::waterUnitMarks()
                                          : file.sheet == Sheet::Kid ? layout::kidUnitMarks()
                                                                     : layout::k2UnitMarks();
        // Marks on a band sit on the band's colour, which would read as ink under the grey
        // threshold, so they are dropped before their areas are added.
        marks.erase(std::remove_if(marks.begin(), marks.end(), [](const layout::UnitMark &m) { return m.onBand; }),
                    marks.end());
        areas += layout::unitMarkAreas(marks);
    }

    const QImage image = forms::formImage(file.sheet, file.edition);
    QCOMPARE(image.size(), QSize(960, 1358));
    for (const layout::WrittenArea &a : areas) {
        // QRect's right and bottom are inclusive, so the <= bounds visit every pixel of the area
        // exactly once.
        for (int y = a.rect.top(); y <= a.rect.bottom(); ++y) {
            for (int x = a.rect.left(); x <= a.rect.right(); ++x) {
                // Light washes and guide lines may pass under a value; ink may not.
                if (qGray(image.pixel(x, y)) < 170)
                    QFAIL(qPrintable(QStringLiteral("ink at (%1, %2) where the %3 is written")
                                         .arg(x)
                                         .arg(y)
                                         .arg(QLatin1String(a.what))));
            }
        }
    }
}

// zh is the default edition; en changes language and units from it, lb changes only units from en,
// mil only sets military. Each pair differs in one edition field or in the sheet.
void ReportBackgrounds::editionsDiffer()
{
    // Each edition is its own picture: the language and the units change it.
    Edition zh, en, lb, mil;
    en.language = Edition::English;
    en.units = Edition::Kilograms;
    lb.language = Edition::English;
    lb.units = Edition::Pounds;
    mil.military = true;
    const QImage a = forms::formImage(Sheet::M1, zh);
    QVERIFY(a != forms::formImage(Sheet::M1, en));
    QVERIFY(forms::formImage(Sheet::M1, en) != forms::formImage(Sheet::M1, lb));
    QVERIFY(a != forms::formImage(Sheet::M1, mil));
    QVERIFY(a != forms::formImage(Sheet::K1, zh));
    QVERIFY(forms::formImage(Sheet::K1, zh) != forms::formImage(Sheet::K2, zh));
    QVERIFY(forms::formImage(Sheet::K2, zh) != forms::formImage(Sheet::K2, en));
    QVERIFY(forms::formImage(Sheet::K2, en) != forms::formImage(Sheet::K2, lb));
    QVERIFY(forms::formImage(Sheet::K2, zh) != forms::formImage(Sheet::K3, zh));
    QVERIFY(forms::formImage(Sheet::K3, zh) != forms::formImage(Sheet::K3, en));
    QVERIFY(forms::formImage(Sheet::K3, en) != forms::formImage(Sheet::K3, lb));
    QVERIFY(forms::formImage(Sheet::K3, zh) != forms::formImage(Sheet::K3, mil));
    QVERIFY(forms::formImage(Sheet::K3, zh) != forms::formImage(Sheet::K4, zh));
    QVERIFY(forms::formImage(Sheet::K4, zh) != forms::formImage(Sheet::K4, en));
    QVERIFY(forms::formImage(Sheet::K4, en) != forms::formImage(Sheet::K4, lb));
    QVERIFY(forms::formImage(Sheet::K4, zh) != forms::formImage(Sheet::K4, mil));
    QVERIFY(forms::formImage(Sheet::M4, zh) != forms::formImage(Sheet::M4, en));
    QVERIFY(forms::formImage(Sheet::M4, en) != forms::formImage(Sheet::M4, lb));
    QVERIFY(forms::formImage(Sheet::M4, zh) != forms::formImage(Sheet::M4, mil));
    QVERIFY(forms::formImage(Sheet::Water, zh) != forms::formImage(Sheet::K2, zh));
    // The unsupported sheet gives a plain white page of the form size.
    const QImage white = forms::formImage(Sheet::Unsupported, zh);
    QImage allWhite(960, 1358, QImage::Format_RGB32);
    allWhite.fill(Qt::white);
    QCOMPARE(white, allWhite);
}

// The children's form draws the 25th and 75th percentile curves where the
// sheet puts the dot of a child on that percentile, and fills the band
// between them.
void ReportBackgrounds::growthCurvesUnderTheDots()
{
    const QImage image = forms::formImage(Sheet::Kid, Edition());
    // Looks at the 3 × 3 block around the rounded point for grey below 150, so a curve one pixel
    // off from the computed place still counts.
    const auto inkNear = [&image](double x, double y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (qGray(image.pixel(qRound(x) + dx, qRound(y) + dy)) < 150)
                    return true;
        return false;
    };
    for (bool male : {true, false}) {
        const growth::Table &t = growth::table(male);
        // For each age column, both percentile curves must have ink where the chart maps that age
        // and height or weight.
        for (int i = 0; i < growth::ColumnCount; ++i) {
            const int age = growth::FirstAge + i;
            const double x = growthchart::ageX(age, male);
            for (double cm : {t.lowerHeight[i], t.upperHeight[i]})
                QVERIFY2(inkNear(x, growthchart::heightY(cm, male)), qPrintable(QStringLiteral("%1 cm at %2").arg(cm).arg(age)));
            for (double kg : {t.lowerWeight[i], t.upperWeight[i]})
                QVERIFY2(inkNear(x, growthchart::weightY(kg, male)), qPrintable(QStringLiteral("%1 kg at %2").arg(kg).arg(age)));
        }
        // Between the curves at age 10: the band's tint, no paper white.
        const int i = 10 - growth::FirstAge;
        const double x = growthchart::ageX(10, male);
        // The midpoint between the two curves must show the band's tint: not pure white, yet
        // lighter than grey 180, so neither paper nor a curve.
        const QRgb height = image.pixel(qRound(x), qRound(growthchart::heightY((t.lowerHeight[i] + t.upperHeight[i]) / 2, male)));
        const QRgb weight = image.pixel(qRound(x), qRound(growthchart::weightY((t.lowerWeight[i] + t.upperWeight[i]) / 2, male)));
        QVERIFY(height != qRgb(255, 255, 255) && qGray(height) > 180);
        QVERIFY(weight != qRgb(255, 255, 255) && qGray(weight) > 180);
    }
}

// QTEST_MAIN creates the application and runs the private slots in declaration order, each data
// slot before its test.
QTEST_MAIN(ReportBackgrounds)
#include "tst_report_backgrounds.moc"

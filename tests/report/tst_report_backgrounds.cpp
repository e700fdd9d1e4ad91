// The background pictures the build draws: which files, their size and
// format, and that the places the drawers write at stay blank on them.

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
    QStringList names;
    for (const BackgroundFile &f : backgroundFiles())
        if (forms::hasForm(f.sheet))
            names << f.path;
    return names;
}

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
};

void ReportBackgrounds::writesExactlyTheNamedPictures()
{
    const QStringList expected = expectedPictures();
    QCOMPARE(expected,
             (QStringList{"./enimage/BCA-K1 report-pt-kg.jpg", "./enimage/BCA-M1 report-pt-kg.jpg",
                          "./enimage/K1-english-lb-nosign-s.jpg", "./enimage/K1-report.jpg",
                          "./enimage/K2-english-lb-nosign-s.jpg", "./enimage/K2-report.jpg",
                          "./enimage/M1-english-lb-nosign-s.jpg", "./enimage/M1-report.jpg",
                          "./enimage/M4-english-lb-nosign-s.jpg", "./enimage/M4-report.jpg",
                          "./image/K1-report-junren.jpg", "./image/K1-report.jpg", "./image/K2-report.jpg",
                          "./image/M1-report-junren.jpg", "./image/M1-report.jpg",
                          "./image/M4-report-junren.jpg", "./image/M4-report.jpg", "./image/water-report.jpg",
                          "./image/white.jpg"}));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    const QStringList written = forms::writeBackgrounds(dir.path(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(written, expected);
    QCOMPARE(jpegsUnder(dir.path()), expected);
    for (const QString &name : expected) {
        QImageReader reader(QDir(dir.path()).filePath(name));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(960, 1358));
    }
}

void ReportBackgrounds::runFolderHasThePictures()
{
    const QString runDir = qEnvironmentVariable("QX_RUN_DIR");
    if (runDir.isEmpty())
        QSKIP("run outside CTest: no run folder given");
    for (const QString &name : expectedPictures()) {
        QImageReader reader(QDir(runDir).filePath(name));
        QVERIFY2(reader.canRead(), qPrintable(name));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(960, 1358));
    }
}

void ReportBackgrounds::placesStayBlank_data()
{
    QTest::addColumn<QString>("path");
    for (const BackgroundFile &f : backgroundFiles())
        if (f.sheet == Sheet::M1 || f.sheet == Sheet::K1 || f.sheet == Sheet::K2 || f.sheet == Sheet::M4
            || f.sheet == Sheet::Water)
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
    for (bool lb : {false, true}) {
        if (file.edition.units == Edition::AnyUnits || lb == pounds)
            areas += file.sheet == Sheet::M1      ? layout::m1WrittenAreas(lb)
                     : file.sheet == Sheet::K1    ? layout::k1WrittenAreas(lb)
                     : file.sheet == Sheet::M4    ? layout::m4WrittenAreas(lb)
                     : file.sheet == Sheet::Water ? layout::waterWrittenAreas(lb)
                                                  : layout::k2WrittenAreas(lb);
    }
    QVERIFY(!areas.isEmpty());
    // A picture of both unit systems leaves the unit places to the drawer;
    // the marks on a band stand on the band's colour, so only the others
    // are looked at here.
    if (file.edition.units == Edition::AnyUnits) {
        QVector<layout::UnitMark> marks = file.sheet == Sheet::M1      ? layout::m1UnitMarks()
                                          : file.sheet == Sheet::K1    ? layout::k1UnitMarks()
                                          : file.sheet == Sheet::M4    ? layout::m4UnitMarks()
                                          : file.sheet == Sheet::Water ? layout::waterUnitMarks()
                                                                       : layout::k2UnitMarks();
        marks.erase(std::remove_if(marks.begin(), marks.end(), [](const layout::UnitMark &m) { return m.onBand; }),
                    marks.end());
        areas += layout::unitMarkAreas(marks);
    }

    const QImage image = forms::formImage(file.sheet, file.edition);
    QCOMPARE(image.size(), QSize(960, 1358));
    for (const layout::WrittenArea &a : areas) {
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
    QVERIFY(forms::formImage(Sheet::M4, zh) != forms::formImage(Sheet::M4, en));
    QVERIFY(forms::formImage(Sheet::M4, en) != forms::formImage(Sheet::M4, lb));
    QVERIFY(forms::formImage(Sheet::M4, zh) != forms::formImage(Sheet::M4, mil));
    QVERIFY(forms::formImage(Sheet::Water, zh) != forms::formImage(Sheet::K2, zh));
    const QImage white = forms::formImage(Sheet::Unsupported, zh);
    QImage allWhite(960, 1358, QImage::Format_RGB32);
    allWhite.fill(Qt::white);
    QCOMPARE(white, allWhite);
}

QTEST_MAIN(ReportBackgrounds)
#include "tst_report_backgrounds.moc"

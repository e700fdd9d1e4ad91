// The advice backgrounds the build draws: which files, their size and
// format, in a fresh folder and in the run folder.

#include "adviceforms.h"
#include "advicelayout.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

using namespace advice;

class AdviceBackgrounds : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void weeklyTotalsCaptionedByThePage();
};

void AdviceBackgrounds::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("nutrition") << layout::nutritionBackground() << QSize(960, 1358);
    QTest::newRow("fitness") << layout::fitnessBackground() << QSize(960, 1358);
    QTest::newRow("guidance") << layout::guidanceBackground() << QSize(794, 1123);
    QTest::newRow("weekly menu") << layout::weeklyMenuBackground() << QSize(794, 1123);
    QTest::newRow("daily menu") << layout::dailyMenuBackground() << QSize(960, 1358);
}

void AdviceBackgrounds::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    const QStringList written = forms::writeBackgrounds(dir.path(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(written.size(), 5);
    QVERIFY(written.contains(path));
    const QString runDir = qEnvironmentVariable("QX_RUN_DIR");
    QVERIFY(!runDir.isEmpty());
    for (const QString &root : {dir.path(), runDir}) {
        QImageReader reader(QDir(root).filePath(path));
        QCOMPARE(QString::fromLatin1(reader.format()), QStringLiteral("jpeg"));
        QCOMPARE(reader.size(), size);
    }
    // The picture is the form, not an empty page.
    const QImage picture(QDir(dir.path()).filePath(path));
    QVERIFY(picture.convertToFormat(QImage::Format_RGB32).pixelColor(size.width() / 2, 40) != QColor(Qt::white));
}

// The weekly menu's form leaves the places of the week's totals and their
// captions blank: the page that prints the totals writes their captions, so
// a PDF without totals shows no empty captions.
void AdviceBackgrounds::weeklyTotalsCaptionedByThePage()
{
    using namespace layout::weeklymenu;
    const QImage form = forms::formImage(forms::Form::WeeklyMenu).convertToFormat(QImage::Format_Grayscale8);
    for (const QPoint total : {TotalEnergy, TotalProtein, TotalFat, TotalCalcium}) {
        const QRect place(total.x() - 90, total.y() - 14, 90 + 60, 18);
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                QVERIFY2(qGray(form.pixel(x, y)) > 200, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }
    // The operator's and the date's captions stay on the form.
    bool ink = false;
    for (int x = Doctor.x() - 60; x < Doctor.x() - 4; ++x)
        ink = ink || qGray(form.pixel(x, Doctor.y() - 5)) < 200;
    QVERIFY(ink);
}

QTEST_MAIN(AdviceBackgrounds)
#include "tst_advice_backgrounds.moc"

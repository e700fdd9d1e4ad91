// The paint of the report widget: which sheet is drawn, on which
// background, with which values, and what the shared state holds after.

#include "clock.h"
#include "testpace.h"
#include "global.h"
#include "paintarea.h"
#include "reportfixture.h"
#include "testenv.h"
#include "personinfocus.h"
#include "resultinfocus.h"
#include "settingsstore.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

using namespace report;

namespace {

struct DrawCall
{
    Sheet sheet;
    int age;
    QString fontFamily;
    int fontPointSize;
    QString sheetTag;
    double weightLb;
};

// Puts a recording drawer on every sheet; each also paints a black square
// at (100, 100) so its output shows on the picture.
void recordDrawers(PaintArea &area, QVector<DrawCall> &calls)
{
    for (int s = 0; s < int(Sheet::Unsupported); ++s) {
        area.painter().setDrawer(Sheet(s), [&calls, s](QPainter *p, const ReportData &d, const SheetContext &ctx) {
            calls << DrawCall{Sheet(s), d.Age, p->font().family(), p->font().pointSize(), ctx.sheetTag, d.Weight_lb};
            p->fillRect(QRect(100, 100, 20, 20), Qt::black);
        });
    }
}

// A one-colour background picture under `path` in the working folder.
void writeBackground(const QString &path, const QColor &colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(960, 1358, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "JPG"));
}

bool near(QRgb a, QColor b)
{
    return qAbs(qRed(a) - b.red()) < 12 && qAbs(qGreen(a) - b.green()) < 12 && qAbs(qBlue(a) - b.blue()) < 12;
}

} // namespace

class ReportDispatch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sheetByAgeOfTheDrawnPerson_data();
    void sheetByAgeOfTheDrawnPerson();
    void chartViewAndPictures();
    void noResultInFocus();
    void unsupportedSheet();
    void missingBackground();
    void pounds_data();
    void pounds();
    void fontSizes_data();
    void fontSizes();
    void grabbedPictureIsTheWholeSheet();
    void sheetOnScreenIsItsPictureAtEveryScale_data();
    void sheetOnScreenIsItsPictureAtEveryScale();

private:
    TempWorkDir *m_dir = nullptr;
    FixedClock m_clock{QDateTime(QDate(2024, 6, 15), QTime(10, 0))};
};

void ReportDispatch::init()
{
    m_dir = new TempWorkDir;
    QVERIFY(m_dir->isValid());
    QVERIFY(openFreshDefaultDatabase());
    Clock::setInstance(&m_clock);
    global::resetToDefaults();
    global::presetSheet = QStringLiteral("BCA-M1");
    global::language = QStringLiteral("简体中文");
    global::measure = QStringLiteral("SI");
    global::fontSize = QStringLiteral("12");
    global::dpiVal = 1.0;

    QVERIFY(insertPerson("1", "Adult", "男", 1980, 1, 1, 175.0));
    QVERIFY(insertResult(sampleResult("20240101100000", "1")));
    QVERIFY(insertPerson("2", "Teen", "女", 2006, 6, 16, 160.0)); // 18 tomorrow
    QVERIFY(insertResult(sampleResult("20240102100000", "2")));
    QVERIFY(insertPerson("3", "Grown", "女", 2006, 6, 15, 160.0)); // 18 today
    QVERIFY(insertResult(sampleResult("20240103100000", "3")));
    QVERIFY(insertPerson("4", "Toddler", "男", 2022, 1, 1, 88.0)); // 2: before the growth tables
    QVERIFY(insertResult(sampleResult("20240104100000", "4")));
    QVERIFY(insertPerson("5", "Wrong date", "女", 2030, 1, 1, 150.0)); // born after the test
    QVERIFY(insertResult(sampleResult("20240105100000", "5")));
}

void ReportDispatch::cleanup()
{
    Clock::setInstance(nullptr);
    closeDefaultDatabase();
    delete m_dir;
    m_dir = nullptr;
    global::resetToDefaults();
}

void ReportDispatch::sheetByAgeOfTheDrawnPerson_data()
{
    QTest::addColumn<QString>("testID");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("age");
    QTest::newRow("17: children's sheet") << "20240102100000" << int(Sheet::Kid) << 17;
    QTest::newRow("18: the preset sheet") << "20240103100000" << int(Sheet::M1) << 18;
    QTest::newRow("an adult") << "20240101100000" << int(Sheet::M1) << 44;
    QTest::newRow("2: children's sheet") << "20240104100000" << int(Sheet::Kid) << 2;
    QTest::newRow("negative: children's sheet") << "20240105100000" << int(Sheet::Kid) << -6;
}

void ReportDispatch::sheetByAgeOfTheDrawnPerson()
{
    QFETCH(QString, testID);
    QFETCH(int, sheet);
    QFETCH(int, age);
    LogRecorder log;
    PaintArea area;
    QVector<DrawCall> calls;
    recordDrawers(area, calls);
    // Read and drawn as its window tells it its result; the paint shows it.
    area.setTestID(testID);
    area.grab();

    QCOMPARE(calls.size(), 1);
    QCOMPARE(int(calls[0].sheet), sheet);
    QCOMPARE(calls[0].age, age);
    QCOMPARE(calls[0].sheetTag, sheetTagOf(Sheet(sheet)));
    QCOMPARE(calls[0].fontFamily, QStringLiteral("Times"));
    QCOMPARE(calls[0].fontPointSize, 12);
    QCOMPARE(log.contains(QStringLiteral("使用儿童报告！")), sheet == int(Sheet::Kid));
    // afterwards: the sheet chosen in the settings as it was, and no person
    // put in focus by the paint
    QCOMPARE(global::presetSheet, QStringLiteral("BCA-M1"));
    QVERIFY(!global::personInFocus().any());
}

void ReportDispatch::chartViewAndPictures()
{
    const QString teen = QStringLiteral("20240102100000"); // a 17-year-old

    // The chart window's view draws the chart, on white, and keeps "linechart".
    writeBackground(QStringLiteral("image/white.jpg"), QColor(0, 0, 255));
    PaintArea view;
    QVector<DrawCall> viewCalls;
    recordDrawers(view, viewCalls);
    view.setTestID(teen);
    view.setSheet(QStringLiteral("linechart")); // as the chart window opens it
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view, pacedMs(5000)));
    const QImage shown = view.grab().toImage();
    QVERIFY(!viewCalls.isEmpty());
    QCOMPARE(viewCalls.last().sheet, Sheet::LineChart);
    QVERIFY(near(shown.pixel(500, 500), QColor(0, 0, 255)));
    QCOMPARE(global::presetSheet, QStringLiteral("BCA-M1")); // never touched by a paint

    // A picture taken meanwhile (a result saved, uploaded or printed) is the report.
    PaintArea picture;
    QVector<DrawCall> pictureCalls;
    recordDrawers(picture, pictureCalls);
    picture.setTestID(teen);
    picture.grab(QRect(0, 0, 960, 1358));
    QCOMPARE(pictureCalls.size(), 1);
    QCOMPARE(pictureCalls[0].sheet, Sheet::Kid);
    // So is the picture of the chart's own widget (what is printed, saved
    // and sent of it).
    QCOMPARE(view.renderedReport().sheetTag, sheetTagOf(Sheet::Kid));
    QCOMPARE(view.printedSheet(), sheetTagOf(Sheet::Kid));
    QCOMPARE(global::presetSheet, QStringLiteral("BCA-M1"));
}

void ReportDispatch::noResultInFocus()
{
    global::measure = QStringLiteral("BS");
    LogRecorder log;
    PaintArea area;
    area.setTestID(QStringLiteral("0"));
    area.read(); // as its window does when it opens
    QVector<DrawCall> calls;
    recordDrawers(area, calls);
    area.grab();
    QVERIFY(calls.isEmpty());
    QVERIFY(!global::personInFocus().any()); // left alone
    QCOMPARE(area.data().IDPrint, QStringLiteral("Yes")); // flags were read
    QVERIFY(log.contains(QStringLiteral("recordBAC")));
    QVERIFY(!log.contains(QStringLiteral("不支持此报告纸")));
}

void ReportDispatch::unsupportedSheet()
{
    writeBackground(QStringLiteral("image/white.jpg"), QColor(255, 0, 0));
    writeBackground(QStringLiteral("image/M1-report.jpg"), QColor(0, 255, 0));
    global::presetSheet = QStringLiteral("BCA-X9");
    LogRecorder log;
    PaintArea area;
    area.setTestID(QStringLiteral("20240101100000"));
    QVector<DrawCall> calls;
    recordDrawers(area, calls);
    const QImage image = area.grab().toImage();
    QVERIFY(calls.isEmpty());
    QVERIFY(log.contains(QStringLiteral("不支持此报告纸")));
    QVERIFY(near(image.pixel(500, 500), QColor(255, 0, 0)));
    QCOMPARE(area.data().Weight, 70.0); // loaded all the same
    QCOMPARE(global::presetSheet, QStringLiteral("BCA-X9")); // a paint writes no shared state
}

void ReportDispatch::missingBackground()
{
    PaintArea area;
    QVector<DrawCall> calls;
    recordDrawers(area, calls);
    area.setTestID(QStringLiteral("20240101100000"));
    area.setAutoFillBackground(true);
    area.setPalette(QPalette(Qt::white));
    const QImage image = area.grab().toImage();
    QCOMPARE(calls.size(), 1);
    QVERIFY(near(image.pixel(110, 110), Qt::black));
    QVERIFY(near(image.pixel(500, 500), Qt::white));

    // With its picture in place the sheet is drawn on it, once read again
    // (as its window asks, "重新读取").
    writeBackground(QStringLiteral("image/M1-report.jpg"), QColor(0, 255, 0));
    area.read();
    const QImage onPicture = area.grab().toImage();
    QVERIFY(near(onPicture.pixel(110, 110), Qt::black));
    QVERIFY(near(onPicture.pixel(500, 500), QColor(0, 255, 0)));
}

void ReportDispatch::pounds_data()
{
    QTest::addColumn<QString>("measure");
    QTest::addColumn<double>("weightLb");
    QTest::newRow("BS") << "BS" << 154.322;
    QTest::newRow("bs is not BS") << "bs" << 0.0;
    QTest::newRow("SI") << "SI" << 0.0;
}

void ReportDispatch::pounds()
{
    QFETCH(QString, measure);
    QFETCH(double, weightLb);
    QVERIFY(settingsstore::saveMeasure(measure));
    PaintArea area;
    QVector<DrawCall> calls;
    recordDrawers(area, calls);
    area.setTestID(QStringLiteral("20240101100000"));
    area.grab();
    QCOMPARE(calls.size(), 1);
    // SI after BS on the same widget must not keep the pounds of before:
    // the units saved in the settings, the sheet is drawn again in them.
    QVERIFY(settingsstore::saveMeasure(QStringLiteral("BS")));
    QTRY_COMPARE_WITH_TIMEOUT(calls.size(), 2, pacedMs(30000));
    QCOMPARE(calls.last().weightLb, 154.322);
    QVERIFY(settingsstore::saveMeasure(measure));
    QTRY_COMPARE_WITH_TIMEOUT(calls.size(), 3, pacedMs(30000));
    area.grab();
    QCOMPARE(calls.size(), 3); // a paint draws nothing
    QCOMPARE(calls.last().weightLb, weightLb);
}

void ReportDispatch::fontSizes_data()
{
    QTest::addColumn<QString>("fontSize");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("small");
    QTest::newRow("12") << "12" << 12 << 10;
    QTest::newRow("not a number") << "abc" << 0 << -2;
    QTest::newRow("empty") << "" << 0 << -2;
}

void ReportDispatch::fontSizes()
{
    QFETCH(QString, fontSize);
    global::fontSize = fontSize;
    PaintArea area;
    QTEST(area.baseFontSize(), "base");
    QTEST(area.smallFontSize(), "small");
}

void ReportDispatch::grabbedPictureIsTheWholeSheet()
{
    global::resultInFocus().setTestID(QStringLiteral("20240101100000"));
    PaintArea area;
    QCOMPARE(area.size(), QSize(960, 1358));
    const QPixmap picture = PaintArea::grabReport();
    QCOMPARE(picture.size(), QSize(960, 1358));
    QVERIFY(!global::personInFocus().any()); // a picture moves no person
}

void ReportDispatch::sheetOnScreenIsItsPictureAtEveryScale_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("dpi");
    for (Sheet s : {Sheet::M1, Sheet::K1, Sheet::K2, Sheet::K3, Sheet::K4, Sheet::M4, Sheet::Water, Sheet::Kid})
        for (int dpi : {96, 144, 192, 240, 300})
            QTest::addRow("%s %d dpi", qPrintable(sheetTagOf(s)), dpi) << int(s) << dpi;
}

// The report window's sheet on a desktop of 96 to 300 dpi (the program's
// scale that of the screen, the window's painter at the screen's dpi) is its picture, the sheet printed, saved and
// sent, pixel for pixel: every text keeps its size and place against the
// sheet's lines, whatever the scale.
void ReportDispatch::sheetOnScreenIsItsPictureAtEveryScale()
{
    QFETCH(int, sheet);
    QFETCH(int, dpi);
    const QString testID = sheet == int(Sheet::Kid) ? QStringLiteral("20240102100000") : QStringLiteral("20240101100000");
    global::resultInFocus().setTestID(testID);
    global::presetSheet = sheetTagOf(Sheet(sheet));
    global::dpiVal = dpi / 96.0; // the screen's scale, as the main window takes it
    PaintArea area;
    area.setSheet(sheetTagOf(Sheet(sheet)));
    QImage shown(area.size(), QImage::Format_RGB32);
    shown.setDotsPerMeterX(qRound(dpi / 0.0254));
    shown.setDotsPerMeterY(qRound(dpi / 0.0254));
    QCOMPARE(shown.logicalDpiY(), dpi);
    // Read and drawn as its window asks when it opens; the paint shows it.
    area.read();
    shown.fill(Qt::white);
    area.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren); // the sheet alone, over white paper
    const report::RenderedReport picture = area.renderedReport();
    QVERIFY(picture.whole());
    QCOMPARE(picture.sheetTag, sheetTagOf(Sheet(sheet)));
    QImage expected = picture.image.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != expected.pixel(x, y);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ from the picture").arg(differing)));
}

QTEST_MAIN(ReportDispatch)
#include "tst_report_dispatch.moc"

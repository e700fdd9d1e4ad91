// The whole paint of a stored result on the built background pictures, in
// every language and unit edition of the sheets: the values come out on the
// picture where the sheet places them.
//
// With QX_REPORT_PICTURES set to a folder, the pictures are also written
// there as PNG, to be looked at.
//
// Golden pictures in tests/report/golden (a missing or different picture
// fails): the K2 and K3 sheets in Chinese, English (kg and lb) and
// Portuguese; the K4 and M4 sheets in Chinese, English (kg and lb) and their
// military editions; the water sheet in Chinese, English and Portuguese; the
// children's sheet of a boy and a girl in Chinese and English; the two
// history charts. After a deliberate change of a sheet, look at the new
// pictures and write them again with
//
//   QX_WRITE_GOLDEN=1 ctest -R report_pictures
//
// (run from the build folder), then commit the PNG files.

#include "clock.h"
#include "goldenpicture.h"
#include "global.h"
#include "historychart.h"
#include "reportfixture.h"
#include "reportpainter.h"
#include "reportrender.h"
#include "sheetlayout.h"
#include "storedresult.h"
#include "testenv.h"
#include "personinfocus.h"
#include "resultinfocus.h"

#include <QFile>
#include <QPainter>
#include <QSqlQuery>
#include <QtTest>

using namespace report;

namespace {

const QString TestID = QStringLiteral("20240615100000");
const QString BoyTestID = QStringLiteral("20240615110000");
const QString GirlTestID = QStringLiteral("20240615120000");

// How many pixels of `r` are dark ink.
int inkIn(const QImage &image, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return n;
}

// What differs between `image` and the golden picture named by the current
// data row (empty: nothing).
QString differenceFromGolden(const QImage &image)
{
    return goldenPictureDifference(image, QStringLiteral(QX_GOLDEN_DIR), QString::fromLatin1(QTest::currentDataTag()));
}

} // namespace

class ReportPictures : public QObject
{
    Q_OBJECT

    // The sheet of the stored result, and its background alone.
    bool render(const QString &tag, const QString &language, const QString &measure, bool military, QImage &image,
                QImage &blank) const;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sheet_data();
    void sheet();
    void renderedFromExplicitInputsOnly();
    void k2Golden_data();
    void k2Golden();
    void k3Golden_data();
    void k3Golden();
    void kidGolden_data();
    void kidGolden();
    void chartGolden_data();
    void chartGolden();
    void k4Golden_data();
    void k4Golden();
    void m4WaterGolden_data();
    void m4WaterGolden();

private:
    TempWorkDir *m_dir = nullptr;
    FixedClock m_clock{QDateTime(QDate(2024, 6, 15), QTime(12, 0))};
};

void ReportPictures::initTestCase()
{
    // The background pictures are made by the build into its run folder,
    // which CTest names; without them no sheet can be drawn, so the test
    // fails rather than passing over every picture.
    const QString runDir = qEnvironmentVariable("QX_RUN_DIR");
    QVERIFY2(!runDir.isEmpty(),
             "QX_RUN_DIR is not set: run this test through CTest (ctest -R report_pictures in the build "
             "folder), or set QX_RUN_DIR to the build's run folder with the background pictures");
    for (const char *folder : {"image", "enimage"})
        QVERIFY2(QDir(runDir).exists(QLatin1String(folder)),
                 qPrintable(QStringLiteral("%1 has no folder %2 of background pictures: build the project first")
                                .arg(runDir, QLatin1String(folder))));
    m_dir = new TempWorkDir;
    QVERIFY(m_dir->isValid());
    QVERIFY(openFreshDefaultDatabase());
    // The pictures are read relative to the working folder, as the program does.
    for (const char *folder : {"image", "enimage"})
        QVERIFY(QFile::link(QDir(runDir).filePath(QLatin1String(folder)), m_dir->filePath(QLatin1String(folder))));
    QVERIFY(storeCompleteResult(TestID, QStringLiteral("P7")));
    // A diagnosis stored in English, as long as the evaluation writes one:
    // the Chinese sheets wrap it inside their diagnosis area.
    QSqlQuery q;
    QVERIFY(q.prepare(QStringLiteral("update Result set Diagnosis=? where TestID=?")));
    q.addBindValue(QStringLiteral("High storage fat in the body,high mineral in the body,high water retention in the "
                                  "body,high protein in the body,low skeletal muscle in the body,have mild "
                                  "dehydration,with imbalance between left and right limbs of the body."));
    q.addBindValue(TestID);
    QVERIFY(q.exec());
    // Two children, and a history of five results of the man.
    QVERIFY(storeChildResult(BoyTestID, QStringLiteral("C1"), true));
    QVERIFY(storeChildResult(GirlTestID, QStringLiteral("C2"), false));
    const double weights[] = {74.2, 72.8, 71.5, 70.9, 70.0};
    for (int i = 0; i < 4; ++i) {
        const QString month = QString::number(i + 1).rightJustified(2, QLatin1Char('0'));
        evaluation::ResultValues r =
            completeResult(QStringLiteral("2024") + month + QStringLiteral("15100000"), QStringLiteral("P7"));
        r.Weight = weights[i];
        r.Fat = 10.5 + (4 - i) * 0.9;
        r.Muscle = 51.0 + i * 0.3;
        r.Water = 41.2 + i * 0.2;
        QVERIFY(insertResult(r));
    }
    Clock::setInstance(&m_clock);
}

void ReportPictures::cleanupTestCase()
{
    Clock::setInstance(nullptr);
    closeDefaultDatabase();
    delete m_dir;
}

bool ReportPictures::render(const QString &tag, const QString &language, const QString &measure, bool military,
                            QImage &image, QImage &blank) const
{
    PaintInputs in;
    in.sheetTag = in.presetSheet = tag;
    in.language = language;
    in.measure = measure;
    in.junrenSheet = military ? QStringLiteral("junren") : QString();
    in.currentTestID = TestID;
    in.ageMode = QStringLiteral("current");
    in.today = m_clock.today();

    image = QImage(SheetWidth, SheetHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    blank = image;
    QPainter painter(&image);
    ReportPainter rp(QStringLiteral("12"));
    const PaintOutcome out = rp.paint(painter, in);
    painter.end();
    if (!out.resultFound || !out.drawerRan || QImage(out.background).isNull()) {
        qWarning() << "not drawn:" << tag << out.background;
        return false;
    }
    QPainter bp(&blank);
    bp.drawImage(0, 0, QImage(out.background));
    return true;
}

void ReportPictures::sheet_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<bool>("military");
    for (const char *tag : {"BCA-M1", "BCA-K1", "BCA-K2", "BCA-K3", "BCA-K4"}) {
        const QString name = QString::fromLatin1(tag).mid(4);
        QTest::newRow(qPrintable(name + QStringLiteral("-zh"))) << tag << "简体中文" << "SI" << false;
        QTest::newRow(qPrintable(name + QStringLiteral("-zh-bs"))) << tag << "简体中文" << "BS" << false;
        QTest::newRow(qPrintable(name + QStringLiteral("-en"))) << tag << "English" << "SI" << false;
        QTest::newRow(qPrintable(name + QStringLiteral("-en-bs"))) << tag << "English" << "BS" << false;
        QTest::newRow(qPrintable(name + QStringLiteral("-pt"))) << tag << "português" << "SI" << false;
        QTest::newRow(qPrintable(name + QStringLiteral("-pt-bs"))) << tag << "português" << "BS" << false;
        if (name != QLatin1String("K2")) // no military edition
            QTest::newRow(qPrintable(name + QStringLiteral("-junren"))) << tag << "简体中文" << "SI" << true;
    }
}

void ReportPictures::sheet()
{
    QFETCH(QString, tag);
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QFETCH(bool, military);

    QImage image, blank;
    QVERIFY(render(tag, language, measure, military, image, blank));

    const QString pictures = qEnvironmentVariable("QX_REPORT_PICTURES");
    if (!pictures.isEmpty())
        QVERIFY(image.save(QDir(pictures).filePath(QString::fromLatin1(QTest::currentDataTag()) + ".png"), "PNG"));

    // Body type 5, the weight bar, and the person's number on the picture;
    // none of them on the background alone.
    const bool m1 = tag == QLatin1String("BCA-M1"); // K1 and K2 share these places
    const bool k3 = tag == QLatin1String("BCA-K3");
    const bool k4 = tag == QLatin1String("BCA-K4");
    const layout::BodyTypeGrid grid = m1   ? layout::m1::BodyType
                                      : k3 ? layout::k3::BodyType
                                      : k4 ? layout::k4::BodyType
                                           : layout::k1::BodyType;
    const QRect square(grid.columnX[1] + 2, grid.rowY[1] + 2, 6, 6);
    QCOMPARE(inkIn(image, square), 36);
    QVERIFY(inkIn(blank, square) < 36);
    const int barY = m1   ? layout::m1::BarY[0]
                     : k3 ? layout::k3::BarY[0]
                     : k4 ? layout::k4::BarY[0]
                          : layout::k1::BarY[0];
    // weight 70 in 63..77: 165 long (K3: 153 or 190 from x 156); the K4
    // sheet's first bar is the muscle's, at least its shortest length
    const QRect bar = k3   ? QRect(160, barY + 1, 140, 4)
                      : k4 ? QRect(layout::k4::Bars.x + 1, barY + 1, 8, 4)
                           : QRect(130, barY + 1, 150, 4);
    QCOMPARE(inkIn(image, bar), bar.width() * bar.height());
    const QPoint id = m1 ? layout::m1::IdName : k4 ? layout::k4::IdName : layout::k1::IdName;
    const QRect idText(id.x(), id.y() - 12, 60, 14);
    QVERIFY(inkIn(image, idText) > inkIn(blank, idText) + 30);
}

// The picture of a stored result comes from the request alone: the shared
// state says something else entirely and is left as it was.
void ReportPictures::renderedFromExplicitInputsOnly()
{
    global::language = QStringLiteral("English");
    global::measure = QStringLiteral("BS");
    global::presetSheet = QStringLiteral("BCA-K1");
    global::junrenSheet = QStringLiteral("junren");
    global::resultInFocus().setTestID(QStringLiteral("0"));
    global::fontSize = QStringLiteral("30");

    RenderRequest request;
    request.testID = TestID;
    request.sheet = QStringLiteral("BCA-M1");
    request.language = QStringLiteral("简体中文");
    request.measure = QStringLiteral("SI");
    request.ageMode = QStringLiteral("current");
    request.fontSize = QStringLiteral("12");
    request.today = m_clock.today();
    const RenderedReport rendered = renderReport(request);
    QVERIFY(rendered.resultFound);
    QCOMPARE(rendered.person, QStringLiteral("P7"));
    QCOMPARE(rendered.sheetTag, QStringLiteral("BCA-M1"));
    QCOMPARE(rendered.image.size(), QSize(SheetWidth, SheetHeight));

    PaintInputs in;
    in.sheetTag = in.presetSheet = request.sheet;
    in.language = request.language;
    in.measure = request.measure;
    in.currentTestID = TestID;
    in.ageMode = request.ageMode;
    in.today = request.today;
    QImage expected(SheetWidth, SheetHeight, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        ReportPainter rp(request.fontSize);
        rp.paint(painter, in);
    }
    QVERIFY(rendered.image == expected);
    // The picture is the same from a PC of any desktop scale: drawn as on
    // a 96 dpi screen, whatever scale the screen's view divides by.
    for (double scale : {1.25, 1.5}) {
        RenderRequest scaled = request;
        scaled.dpiVal = scale;
        QVERIFY2(renderReport(scaled).image == rendered.image, qPrintable(QString::number(scale)));
    }

    QCOMPARE(global::resultInFocus().testID(), QStringLiteral("0"));
    QVERIFY(!global::personInFocus().any());
    QCOMPARE(global::presetSheet, QStringLiteral("BCA-K1"));
    QCOMPARE(global::language, QStringLiteral("English"));

    // A TestID with no row: the background alone, nothing found.
    request.testID = QStringLiteral("20000101000000");
    QVERIFY(!renderReport(request).resultFound);
}

void ReportPictures::k2Golden_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::newRow("K2-zh") << "简体中文" << "SI";
    QTest::newRow("K2-en") << "English" << "SI";
    QTest::newRow("K2-en-lb") << "English" << "BS";
    QTest::newRow("K2-pt") << "português" << "SI";
}

// The K2 sheet as it was looked at and kept: the same picture again, up to
// the rounding of a decoded JPEG background.
void ReportPictures::k2Golden()
{
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QImage image, blank;
    QVERIFY(render(QStringLiteral("BCA-K2"), language, measure, false, image, blank));
    const QString difference = differenceFromGolden(image);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ReportPictures::m4WaterGolden_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<bool>("military");
    QTest::newRow("M4-zh") << "BCA-M4" << "简体中文" << "SI" << false;
    QTest::newRow("M4-en") << "BCA-M4" << "English" << "SI" << false;
    QTest::newRow("M4-en-lb") << "BCA-M4" << "English" << "BS" << false;
    QTest::newRow("M4-junren") << "BCA-M4" << "简体中文" << "SI" << true;
    QTest::newRow("Water-zh") << "水分报告" << "简体中文" << "SI" << false;
    QTest::newRow("Water-en") << "水分报告" << "English" << "SI" << false;
    QTest::newRow("Water-pt") << "水分报告" << "português" << "SI" << false;
}

// The M4 sheet (with the trend of the person's earlier results) and the
// water sheet as they were looked at and kept, up to the rounding of a
// decoded JPEG background. Written again with QX_WRITE_GOLDEN as above.
void ReportPictures::m4WaterGolden()
{
    QFETCH(QString, tag);
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QFETCH(bool, military);
    // Four earlier results of the person make the M4 trend.
    const double earlier[4] = {73.5, 72.0, 71.2, 70.4};
    for (int i = 0; i < 4; ++i) {
        QSqlQuery q;
        QVERIFY(q.prepare(QStringLiteral("INSERT OR IGNORE INTO Result (TestID, UID, Weight, SMM, PBF) "
                                         "VALUES (?, ?, ?, ?, ?)")));
        q.addBindValue(QStringLiteral("2024061%1").arg(i) + QStringLiteral("100000"));
        q.addBindValue(QStringLiteral("P7"));
        q.addBindValue(earlier[i]);
        q.addBindValue(29.0 + i * 0.4);
        q.addBindValue(19.5 - i * 0.7);
        QVERIFY(q.exec());
    }
    // The water sheet of a second person whose result carries the segment
    // fluids and oedema values (the shared result has none).
    const QString waterTestID = QStringLiteral("20240615130000");
    QSqlQuery stored;
    QVERIFY(stored.prepare(QStringLiteral("SELECT COUNT(*) FROM Result WHERE TestID = ?")));
    stored.addBindValue(waterTestID);
    QVERIFY(stored.exec() && stored.next());
    if (tag == QStringLiteral("水分报告") && stored.value(0).toInt() == 0) {
        QVERIFY(storeCompleteResult(waterTestID, QStringLiteral("P9")));
        QSqlQuery q;
        QVERIFY(q.prepare(QStringLiteral(
            "UPDATE Result SET RA_ICW=?, RA_ECW=?, LA_ICW=?, LA_ECW=?, TR_ICW=?, TR_ECW=?, RL_ICW=?, RL_ECW=?, "
            "LL_ICW=?, LL_ECW=?, RA_edema=?, LA_edema=?, TR_edema=?, RL_edema=?, LL_edema=? WHERE TestID=?")));
        for (double v : {1.45, 0.92, 1.41, 0.9, 11.2, 6.8, 3.9, 2.4, 3.85, 2.45, 0.331, 0.328, 0.352, 0.31, 0.305})
            q.addBindValue(v);
        q.addBindValue(waterTestID);
        QVERIFY(q.exec());
    }
    PaintInputs in;
    in.sheetTag = in.presetSheet = tag;
    in.language = language;
    in.measure = measure;
    in.junrenSheet = military ? QStringLiteral("junren") : QString();
    in.currentTestID = tag == QStringLiteral("水分报告") ? waterTestID : TestID;
    in.ageMode = QStringLiteral("current");
    in.today = m_clock.today();
    QImage image(SheetWidth, SheetHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        ReportPainter rp(QStringLiteral("12"));
        const PaintOutcome out = rp.paint(painter, in);
        QVERIFY(out.resultFound && out.drawerRan && !QImage(out.background).isNull());
    }
    const QString difference = differenceFromGolden(image);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ReportPictures::k4Golden_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<bool>("military");
    QTest::newRow("K4-zh") << "简体中文" << "SI" << false;
    QTest::newRow("K4-en") << "English" << "SI" << false;
    QTest::newRow("K4-en-lb") << "English" << "BS" << false;
    QTest::newRow("K4-junren") << "简体中文" << "SI" << true;
}

// The K4 sheet and its military edition as they were looked at and kept.
void ReportPictures::k4Golden()
{
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QFETCH(bool, military);
    QImage image, blank;
    QVERIFY(render(QStringLiteral("BCA-K4"), language, measure, military, image, blank));
    const QString difference = differenceFromGolden(image);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ReportPictures::k3Golden_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::newRow("K3-zh") << "简体中文" << "SI";
    QTest::newRow("K3-en") << "English" << "SI";
    QTest::newRow("K3-en-lb") << "English" << "BS";
    QTest::newRow("K3-pt") << "português" << "SI";
}

// The K3 sheet as it was looked at and kept, as the K2 one.
void ReportPictures::k3Golden()
{
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QImage image, blank;
    QVERIFY(render(QStringLiteral("BCA-K3"), language, measure, false, image, blank));
    const QString difference = differenceFromGolden(image);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ReportPictures::kidGolden_data()
{
    QTest::addColumn<QString>("testID");
    QTest::addColumn<QString>("language");
    QTest::newRow("Kid-boy-zh") << BoyTestID << "简体中文";
    QTest::newRow("Kid-boy-en") << BoyTestID << "English";
    QTest::newRow("Kid-girl-zh") << GirlTestID << "简体中文";
    QTest::newRow("Kid-girl-en") << GirlTestID << "English";
}

// A child's result is drawn on the children's sheet whatever sheet is
// chosen and whoever is selected: the age is the child's own.
void ReportPictures::kidGolden()
{
    QFETCH(QString, testID);
    QFETCH(QString, language);
    RenderRequest request;
    request.testID = testID;
    request.sheet = QStringLiteral("BCA-K2");
    request.language = language;
    request.measure = QStringLiteral("SI");
    request.ageMode = QStringLiteral("current");
    request.fontSize = QStringLiteral("12");
    request.today = m_clock.today();
    const RenderedReport rendered = renderReport(request);
    QVERIFY(rendered.resultFound);
    QCOMPARE(rendered.sheetTag, QStringLiteral("少年儿童报告"));
    const QString pictures = qEnvironmentVariable("QX_REPORT_PICTURES");
    if (!pictures.isEmpty())
        QVERIFY(rendered.image.save(QDir(pictures).filePath(QString::fromLatin1(QTest::currentDataTag()) + ".png")));
    const QString difference = differenceFromGolden(rendered.image);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ReportPictures::chartGolden_data()
{
    QTest::addColumn<bool>("percentage");
    QTest::newRow("Chart-history") << false;
    QTest::newRow("Chart-percentage") << true;
}

// The history chart as the chart window shows it, and the percentage chart.
void ReportPictures::chartGolden()
{
    QFETCH(bool, percentage);
    QImage image(SheetWidth, SheetHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ReportPainter rp(QStringLiteral("12"));
    PaintInputs in;
    in.sheetTag = QStringLiteral("linechart");
    in.presetSheet = QStringLiteral("BCA-K2");
    in.language = QStringLiteral("简体中文");
    in.measure = QStringLiteral("SI");
    in.currentTestID = TestID;
    in.ageMode = QStringLiteral("current");
    in.today = m_clock.today();
    in.chartView = true;
    const PaintOutcome out = rp.paint(painter, in);
    QVERIFY(out.drawerRan);
    QCOMPARE(out.sheetTag, QStringLiteral("linechart"));
    painter.end();
    if (percentage) {
        image.fill(Qt::white);
        QPainter chart(&image);
        SheetContext ctx;
        ctx.sheet = Sheet::LineChart;
        ctx.currentPerson = QStringLiteral("P7");
        ctx.language = in.language;
        ctx.baseFontSize = rp.baseFontSize();
        drawPercentageChart(&chart, rp.data(), ctx);
    }
    const QString pictures = qEnvironmentVariable("QX_REPORT_PICTURES");
    if (!pictures.isEmpty())
        QVERIFY(image.save(QDir(pictures).filePath(QString::fromLatin1(QTest::currentDataTag()) + ".png")));
    const QString difference = differenceFromGolden(image);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(ReportPictures)
#include "tst_report_pictures.moc"

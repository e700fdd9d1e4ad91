// The whole paint of a stored result on the built background pictures, in
// every language and unit edition of the M1 and K1 sheets: the values come
// out on the picture where the sheet places them.
//
// With QX_REPORT_PICTURES set to a folder, the pictures are also written
// there as PNG, to be looked at.

#include "clock.h"
#include "global.h"
#include "reportpainter.h"
#include "reportrender.h"
#include "sheetlayout.h"
#include "storedresult.h"
#include "testenv.h"

#include <QFile>
#include <QPainter>
#include <QSqlQuery>
#include <QtTest>

using namespace report;

namespace {

const QString TestID = QStringLiteral("20240615100000");

// How many pixels of `r` are dark ink.
int inkIn(const QImage &image, const QRect &r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return n;
}

} // namespace

class ReportPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sheet_data();
    void sheet();
    void renderedFromExplicitInputsOnly();

private:
    TempWorkDir *m_dir = nullptr;
    FixedClock m_clock{QDateTime(QDate(2024, 6, 15), QTime(12, 0))};
};

void ReportPictures::initTestCase()
{
    const QString runDir = qEnvironmentVariable("QX_RUN_DIR");
    if (runDir.isEmpty())
        QSKIP("run outside CTest: no run folder with the background pictures");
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
    Clock::setInstance(&m_clock);
}

void ReportPictures::cleanupTestCase()
{
    Clock::setInstance(nullptr);
    closeDefaultDatabase();
    delete m_dir;
}

void ReportPictures::sheet_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<bool>("military");
    for (const char *tag : {"BCA-M1", "BCA-K1"}) {
        const QString name = QString::fromLatin1(tag).mid(4);
        QTest::newRow(qPrintable(name + QStringLiteral("-zh"))) << tag << "简体中文" << "SI" << false;
        QTest::newRow(qPrintable(name + QStringLiteral("-zh-bs"))) << tag << "简体中文" << "BS" << false;
        QTest::newRow(qPrintable(name + QStringLiteral("-en"))) << tag << "English" << "SI" << false;
        QTest::newRow(qPrintable(name + QStringLiteral("-en-bs"))) << tag << "English" << "BS" << false;
        QTest::newRow(qPrintable(name + QStringLiteral("-pt"))) << tag << "português" << "SI" << false;
        QTest::newRow(qPrintable(name + QStringLiteral("-pt-bs"))) << tag << "português" << "BS" << false;
        QTest::newRow(qPrintable(name + QStringLiteral("-junren"))) << tag << "简体中文" << "SI" << true;
    }
}

void ReportPictures::sheet()
{
    QFETCH(QString, tag);
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QFETCH(bool, military);

    PaintInputs in;
    in.sheetTag = in.presetSheet = tag;
    in.language = language;
    in.measure = measure;
    in.junrenSheet = military ? QStringLiteral("junren") : QString();
    in.currentTestID = TestID;
    in.ageMode = QStringLiteral("current");
    in.personAge = 40;
    in.today = m_clock.today();

    QImage image(SheetWidth, SheetHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QImage blank = image;
    {
        QPainter painter(&image);
        ReportPainter rp(QStringLiteral("12"));
        const PaintOutcome out = rp.paint(painter, in);
        QVERIFY(out.resultFound);
        QVERIFY(out.drawerRan);
        QVERIFY2(!QImage(out.background).isNull(), qPrintable(out.background));
        // The background alone, for comparison.
        QPainter bp(&blank);
        bp.drawImage(0, 0, QImage(out.background));
    }

    const QString pictures = qEnvironmentVariable("QX_REPORT_PICTURES");
    if (!pictures.isEmpty())
        QVERIFY(image.save(QDir(pictures).filePath(QString::fromLatin1(QTest::currentDataTag()) + ".png"), "PNG"));

    // Body type 5, the weight bar, and the person's number on the picture;
    // none of them on the background alone.
    const bool m1 = tag == QLatin1String("BCA-M1");
    const layout::BodyTypeGrid grid = m1 ? layout::m1::BodyType : layout::k1::BodyType;
    const QRect square(grid.columnX[1] + 2, grid.rowY[1] + 2, 6, 6);
    QCOMPARE(inkIn(image, square), 36);
    QVERIFY(inkIn(blank, square) < 36);
    const int barY = m1 ? layout::m1::BarY[0] : layout::k1::BarY[0];
    const QRect bar(130, barY + 1, 150, 4); // weight 70 in 63..77: 165 long
    QCOMPARE(inkIn(image, bar), 600);
    const QPoint id = m1 ? layout::m1::IdName : layout::k1::IdName;
    const QRect idText(id.x(), id.y() - 12, 60, 14);
    QVERIFY(inkIn(image, idText) > inkIn(blank, idText) + 30);
}

// The picture of a stored result comes from the request alone: the shared
// state says something else entirely and is left as it was.
void ReportPictures::renderedFromExplicitInputsOnly()
{
    global::language = QStringLiteral("English");
    global::measure = QStringLiteral("BS");
    global::sheetTag = global::presetSheet = QStringLiteral("BCA-K1");
    global::junrenSheet = QStringLiteral("junren");
    global::currentTestID = QStringLiteral("0");
    global::currentPerson = QStringLiteral("someone else");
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

    QCOMPARE(global::currentTestID, QStringLiteral("0"));
    QCOMPARE(global::currentPerson, QStringLiteral("someone else"));
    QCOMPARE(global::sheetTag, QStringLiteral("BCA-K1"));
    QCOMPARE(global::language, QStringLiteral("English"));

    // A TestID with no row: the background alone, nothing found.
    request.testID = QStringLiteral("20000101000000");
    QVERIFY(!renderReport(request).resultFound);
}

QTEST_MAIN(ReportPictures)
#include "tst_report_pictures.moc"

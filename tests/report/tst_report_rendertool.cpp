// The developer tool that renders the report of one TestID to PNG.

#include "reportfixture.h"
#include "testenv.h"
#include "testpace.h"

#include <QImage>
#include <QProcess>
#include <QtTest>

// Runs the report tool as its own process against a database built here, and checks the PNG it
// writes and the exit codes it gives.
class ReportRenderTool : public QObject
{
    Q_OBJECT

private slots:
    void rendersTheResultOnItsBackground_data();
    void rendersTheResultOnItsBackground();
    void unknownResultDrawsTheBackgroundAndSaysSo();
};

namespace {

// Waits for the tool to end and returns its exit code. A tool still running after the paced wait
// is killed and gives -1, as a crash does, and no test expects -1. Standard error is read into
// errors only after a finished run, and only when a pointer is passed.
int runTool(const QStringList &args, QString *errors = nullptr)
{
    QProcess tool;
    tool.setProgram(QStringLiteral(QX_RENDER_TOOL));
    tool.setArguments(args);
    tool.start();
    if (!tool.waitForFinished(pacedMs(60000))) {
        tool.kill();
        tool.waitForFinished(pacedMs(5000));
        return -1;
    }
    if (errors)
        *errors = QString::fromUtf8(tool.readAllStandardError());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

} // namespace

// Each row pairs a language and unit with the background file, in the run folder, that the tool
// should draw on.
void ReportRenderTool::rendersTheResultOnItsBackground_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("background");
    QTest::newRow("Chinese") << "简体中文" << "SI" << "image/M1-report.jpg";
    QTest::newRow("English pounds") << "English" << "BS" << "enimage/M1-english-lb-nosign-s.jpg";
}

void ReportRenderTool::rendersTheResultOnItsBackground()
{
    QFETCH(QString, language);
    QFETCH(QString, measure);
    QFETCH(QString, background);
    const QString runDir = qEnvironmentVariable("QX_RUN_DIR");
    if (runDir.isEmpty())
        QSKIP("run outside CTest: no run folder given");

    TempWorkDir dir;
    // The database is filled and closed before the tool starts, so the tool opens a finished file
    // in its own process.
    QVERIFY(openFreshDefaultDatabase());
    QVERIFY(insertPerson("1", "Adult", "男", 1980, 1, 1, 175.0));
    QVERIFY(insertResult(sampleResult("20240101100000", "1")));
    closeDefaultDatabase();

    const QString out = dir.filePath(QStringLiteral("report.png"));
    QString errors;
    QCOMPARE(runTool({"--db", dir.filePath(QStringLiteral("quenmoraxdb.db")), "--testid", "20240101100000",
                      "--sheet", "BCA-M1", "--language", language, "--measure", measure, "--run-dir", runDir,
                      "--out", out},
                     &errors),
             0);
    const QImage picture(out);
    QCOMPARE(picture.size(), QSize(960, 1358));
    // The title band is the background's own.
    const QImage expected(QDir(runDir).filePath(background));
    QVERIFY(!expected.isNull());
    // No value is drawn at these three points of the title band, so each pixel must equal the
    // background's.
    for (const QPoint p : {QPoint(30, 30), QPoint(480, 70), QPoint(900, 120)})
        QCOMPARE(picture.pixel(p), expected.pixel(p));

    // As the report window shows it on a screen of that dpi: at 96 the
    // picture itself; at 144 the same sheet, its texts divided by the scale.
    const QString screen = dir.filePath(QStringLiteral("screen.png"));
    const QStringList args{"--db", dir.filePath(QStringLiteral("quenmoraxdb.db")), "--testid", "20240101100000",
                           "--sheet", "BCA-M1", "--language", language, "--measure", measure, "--run-dir", runDir,
                           "--out", screen, "--screen-dpi"};
    QCOMPARE(runTool(args + QStringList{"96"}), 0);
    // The saved PNG may load in another format than the first picture, so it is converted before
    // the exact compare.
    QVERIFY(QImage(screen).convertToFormat(picture.format()) == picture);
    QCOMPARE(runTool(args + QStringList{"144"}), 0);
    const QImage at144(screen);
    QCOMPARE(at144.size(), picture.size());
    // 144 dpi is 144 / 0.0254 = 5669.29 dots per metre, stored as 5669.
    QCOMPARE(at144.dotsPerMeterX(), 5669);
    QVERIFY(at144 != picture);
    // A screen dpi of 0 is refused with exit code 2.
    QCOMPARE(runTool(args + QStringList{"0"}), 2);
}

void ReportRenderTool::unknownResultDrawsTheBackgroundAndSaysSo()
{
    const QString runDir = qEnvironmentVariable("QX_RUN_DIR");
    if (runDir.isEmpty())
        QSKIP("run outside CTest: no run folder given");
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    closeDefaultDatabase();
    const QString out = dir.filePath(QStringLiteral("none.png"));
    QString errors;
    // With no row for the TestID, the tool still writes the full-size background, exits 3 and
    // names the missing result on standard error.
    QCOMPARE(runTool({"--db", dir.filePath(QStringLiteral("quenmoraxdb.db")), "--testid", "20990101000000",
                      "--run-dir", runDir, "--out", out},
                     &errors),
             3);
    QVERIFY2(errors.contains(QStringLiteral("no result")), qPrintable(errors));
    QCOMPARE(QImage(out).size(), QSize(960, 1358));
    // A database file that does not exist gives exit code 1.
    QCOMPARE(runTool({"--db", dir.filePath(QStringLiteral("missing.db")), "--testid", "1", "--out", out}), 1);
}

QTEST_GUILESS_MAIN(ReportRenderTool)
#include "tst_report_rendertool.moc"

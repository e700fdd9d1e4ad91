// Every failed TestID can be read in the program: the batch's lines list
// every one (the batch dialog's list scrolls), and the main window's
// destination line shows on hovering as much as fits the screen at every
// dpi, and the whole text, every TestID in it, on a click.

#include "destinationoutcomes.h"
#include "elidedline.h"
#include "testpace.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

DestinationOutcomes::Batch batchOf(int failedEach)
{
    DestinationOutcomes::Batch batch;
    batch.results = failedEach;
    batch.transferEnded = true;
    for (int d = 0; d < DestinationOutcomes::DestinationCount; ++d) {
        DestinationOutcomes::Batch::Tally &t = batch.tallies[d];
        t.failed = failedEach;
        for (int i = 0; i < failedEach; ++i)
            t.failedTestIDs << QStringLiteral("2026120%1%2").arg(d).arg(i, 7, 10, QLatin1Char('0'));
    }
    return batch;
}

// The destination line's whole text of the last result of such a batch:
// each destination failing with a server's long reason, then the batch.
QString wholeText(int failedEach)
{
    DestinationOutcomes outcomes;
    outcomes.start(QStringLiteral("20261209000001"), {true, true, true, true});
    const QString reason = QStringLiteral("服务器拒绝了请求: ") + QString(160, QLatin1Char('x'));
    for (int d = 0; d < DestinationOutcomes::DestinationCount; ++d)
        outcomes.report(QStringLiteral("20261209000001"), DestinationOutcomes::Destination(d), false, reason);
    if (failedEach > 0)
        outcomes.setBatch(batchOf(failedEach));
    return outcomes.text();
}

} // namespace

class TestFailedTestIds : public QObject
{
    Q_OBJECT

private slots:
    void everyFailedTestIdIsListed_data();
    void everyFailedTestIdIsListed();
    void destinationLineFitsTheScreen_data();
    void destinationLineFitsTheScreen();
    void shownToolTipFitsTheScreen_data();
    void shownToolTipFitsTheScreen();
    void adviceSendsToTheFailedDestinations_data();
    void adviceSendsToTheFailedDestinations();
};

void TestFailedTestIds::everyFailedTestIdIsListed_data()
{
    QTest::addColumn<int>("failedEach");
    for (int n : {1, 20, 21, 30, 200})
        QTest::addRow("%d failed at each destination", n) << n;
}

void TestFailedTestIds::everyFailedTestIdIsListed()
{
    QFETCH(int, failedEach);
    const DestinationOutcomes::Batch batch = batchOf(failedEach);
    const QString lines = DestinationOutcomes::batchLines(batch).join(QLatin1Char('\n'));
    for (const DestinationOutcomes::Batch::Tally &t : batch.tallies)
        for (const QString &testID : t.failedTestIDs)
            QVERIFY2(lines.contains(testID), qPrintable(testID));
}

void TestFailedTestIds::destinationLineFitsTheScreen_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("screen"); // free area: the screen less a task bar
    QTest::addColumn<int>("failedEach");
    const QList<QPair<int, QSize>> desktops{
        {96, {1366, 728}}, {100, {1366, 728}}, {120, {1366, 728}}, {144, {1920, 1040}}};
    for (const auto &desktop : desktops)
        for (int n : {0, 30, 200})
            QTest::addRow("%d dpi, %d failed at each destination", desktop.first, n)
                << desktop.first << desktop.second << n;
}

void TestFailedTestIds::destinationLineFitsTheScreen()
{
    QFETCH(int, dpi);
    QFETCH(QSize, screen);
    QFETCH(int, failedEach);
    const QString text = wholeText(failedEach);
    // The tool tip's type at that dpi: 9 points.
    QFont font;
    font.setPixelSize(qRound(9.0 * dpi / 72.0));
    const QFontMetrics metrics(font);
    const QString shown = ElidedLine::fittedToolTip(text, font, screen * 2 / 3);
    const QStringList lines = shown.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    // With its frame and margins, on the screen.
    QVERIFY2(widest + 4 * metrics.height() <= screen.width(), qPrintable(QString::number(widest)));
    QVERIFY2(lines.size() * metrics.lineSpacing() + 4 * metrics.height() <= screen.height(),
             qPrintable(QString::number(lines.size())));

    // A click shows the whole text, every TestID in it.
    ElidedLine line;
    line.setText(QStringLiteral("x"));
    line.setToolTip(text);
    line.resize(400, 30);
    line.show();
    QTest::mouseClick(&line, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(line.detailsWindow() && line.detailsWindow()->isVisible(), pacedMs(10000));
    auto *whole = line.detailsWindow()->findChild<QPlainTextEdit *>();
    QVERIFY(whole);
    QCOMPARE(whole->toPlainText(), text);
    if (failedEach > 0)
        for (const DestinationOutcomes::Batch::Tally &t : batchOf(failedEach).tallies)
            QVERIFY(whole->toPlainText().contains(t.failedTestIDs.last()));
    // Within the screen, the rest scrolls.
    QVERIFY(line.detailsWindow()->frameGeometry().height() <= 2000);
    line.detailsWindow()->close();
}

void TestFailedTestIds::shownToolTipFitsTheScreen_data()
{
    QTest::addColumn<QString>("windowStyle");
    QTest::addColumn<QString>("lineStyle");
    QTest::addColumn<int>("failedEach");
    // The destination line's own type (a failure shown in red), in a window
    // whose type is larger again (twice as large: as on a screen of twice the
    // dpi); the tool tip takes the line's.
    for (const char *window : {"font-size:12pt;", "font-size:24pt;"})
        for (const char *style : {"font-size:9.75pt;", "font-size:9.75pt; color:#C62828;", ""})
            for (int n : {0, 30, 200})
                QTest::addRow("window \"%s\", line \"%s\", %d failed at each destination", window, style, n)
                    << QString::fromLatin1(window) << QString::fromLatin1(style) << n;
}

// The tool tip the destination line shows, as it shows it (in the type its
// style sheets give it), is no wider and no higher than two thirds of its
// screen: the whole text is a click away.
void TestFailedTestIds::shownToolTipFitsTheScreen()
{
    QFETCH(QString, windowStyle);
    QFETCH(QString, lineStyle);
    QFETCH(int, failedEach);
    QWidget window;
    window.setStyleSheet(windowStyle);
    auto *line = new ElidedLine(&window);
    line->setStyleSheet(lineStyle);
    line->setText(QStringLiteral("x"));
    line->setToolTip(wholeText(failedEach) + QLatin1Char('\n')
                     + QStringLiteral("数据上传: 失败 - ") + QString(300, QChar(0x5931)));
    window.resize(400, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, pacedMs(5000)));
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(line, &help);
    QWidget *tip = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible())
                    tip = w;
            return tip != nullptr;
        }(),
        pacedMs(10000));
    const QSize room = line->screen()->availableGeometry().size() * 2 / 3;
    QVERIFY2(tip->width() <= room.width() && tip->height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 where two thirds of the screen are %3x%4")
                            .arg(tip->width())
                            .arg(tip->height())
                            .arg(room.width())
                            .arg(room.height())));
    QToolTip::hideText();
}

// The advice at a batch's end names only ways that send to the destinations
// that failed: the data list's batch upload sends only to the result server.
// Every set of failed destinations, each failing by an error or by no answer.
void TestFailedTestIds::adviceSendsToTheFailedDestinations_data()
{
    QTest::addColumn<int>("failedSet");
    QTest::addColumn<bool>("unanswered");
    for (int set = 0; set < (1 << DestinationOutcomes::DestinationCount); ++set)
        for (bool unanswered : {false, true})
            QTest::addRow("destinations %d %s", set, unanswered ? "unanswered" : "failed") << set << unanswered;
}

void TestFailedTestIds::adviceSendsToTheFailedDestinations()
{
    QFETCH(int, failedSet);
    QFETCH(bool, unanswered);
    DestinationOutcomes::Batch batch;
    batch.results = 2;
    batch.transferEnded = true;
    QStringList failedCaptions;
    for (int d = 0; d < DestinationOutcomes::DestinationCount; ++d) {
        DestinationOutcomes::Batch::Tally &t = batch.tallies[d];
        if (failedSet & (1 << d)) {
            (unanswered ? t.unanswered : t.failed) = 1;
            (unanswered ? t.unansweredTestIDs : t.failedTestIDs) << QStringLiteral("20261209000001");
            t.sent = 1;
            failedCaptions << DestinationOutcomes::caption(DestinationOutcomes::Destination(d));
        } else {
            t.sent = 2;
        }
    }
    const QString lines = DestinationOutcomes::batchLines(batch).join(QLatin1Char('\n'));
    const QString oneByOne = QStringLiteral("“上传数据”(逐条)");
    const QString batchUpload = QStringLiteral("“批量上传”重新发送");
    if (failedSet == 0) {
        QVERIFY2(!lines.contains(oneByOne) && !lines.contains(batchUpload), qPrintable(lines));
        return;
    }
    QVERIFY2(lines.contains(oneByOne), qPrintable(lines));
    const bool onlyResultServer = failedSet == (1 << DestinationOutcomes::ResultServer);
    QCOMPARE(lines.contains(batchUpload), onlyResultServer);
    if (!onlyResultServer) {
        QVERIFY2(lines.contains(QStringLiteral("(%1)").arg(failedCaptions.join(QStringLiteral("、")))),
                 qPrintable(lines));
        QVERIFY2(lines.contains(QStringLiteral("“批量上传”只发送到数据上传")), qPrintable(lines));
    }
}

QTEST_MAIN(TestFailedTestIds)
#include "tst_failedtestids.moc"

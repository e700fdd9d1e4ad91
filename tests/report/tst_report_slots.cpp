// The main window's report slots: which sheet and age the report window
// opens with, the history chart and its sheet afterwards, and where a
// print goes.

#include "clock.h"
#include "global.h"
#include "mainwindow.h"
#include "paintarea.h"
#include "printers.h"
#include "recordingnotifier.h"
#include "reportdlg.h"
#include "storedresult.h"
#include "testenv.h"

#include <QAction>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

namespace {

const QString ThisYear = QStringLiteral("20240615100000");
const QString EarlierYear = QStringLiteral("20220301090000");

// What the report window found when it opened.
struct Opened
{
    QString title, sheetTag, ageMode;
    int age = -1; // the age on the sheet
};

} // namespace

class ReportSlots : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void viewReport_data();
    void viewReport();
    void viewReportOfTheChosenSheet_data();
    void viewReportOfTheChosenSheet();
    void chart_data();
    void chart();
    void printReport_data();
    void printReport();

private:
    // Opens the window, runs `trigger`, and records every report window.
    QVector<Opened> run(const std::function<void(MainWindow &)> &trigger);

    TempWorkDir *m_dir = nullptr;
    RecordingNotifier *m_notifier = nullptr;
    FixedClock m_clock{QDateTime(QDate(2024, 6, 15), QTime(12, 0))};
};

void ReportSlots::init()
{
    m_dir = new TempWorkDir;
    QVERIFY(m_dir->isValid());
    QVERIFY(openFreshDefaultDatabase());
    QVERIFY(storeCompleteResult(ThisYear, QStringLiteral("P7")));
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("UPDATE Result SET TestID = '%1' WHERE TestID = '%2'").arg(EarlierYear, ThisYear)));
    QVERIFY(storeCompleteResult(ThisYear, QStringLiteral("P8"))); // a second person, same data
    // The sheet chosen in the settings.
    QVERIFY(q.exec(QStringLiteral("UPDATE Report SET Selected = 'BCA-K1'")));
    Clock::setInstance(&m_clock);
    global::resetToDefaults();
    global::presetSheet = global::sheetTag = QStringLiteral("BCA-M1");
    global::fontSize = QStringLiteral("12");
    global::printMode = QStringLiteral("0");
    m_notifier = new RecordingNotifier;
}

void ReportSlots::cleanup()
{
    PrinterProvider::setInstance(nullptr);
    delete m_notifier;
    Clock::setInstance(nullptr);
    closeDefaultDatabase();
    delete m_dir;
    global::resetToDefaults();
}

QVector<Opened> ReportSlots::run(const std::function<void(MainWindow &)> &trigger)
{
    MainWindow w;
    m_notifier->clear();
    QVector<Opened> opened;
    connect(&w, &MainWindow::dialogOpened, [&opened](QDialog *dialog) {
        Opened o{dialog->windowTitle(), QString(), global::ageMode};
        if (auto *report = qobject_cast<reportdlg *>(dialog)) {
            o.sheetTag = report->sheet(); // the window is told its sheet
            report->reportWidget->grab(); // one paint, as the window's first
            o.age = report->reportWidget->data().Age;
        }
        opened << o;
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    trigger(w);
    return opened;
}

void ReportSlots::viewReport_data()
{
    QTest::addColumn<int>("personAge");
    QTest::addColumn<QString>("testID");
    QTest::addColumn<int>("answer"); // to the age question
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("sheetTag");
    QTest::addColumn<QString>("ageMode");
    QTest::addColumn<int>("age");

    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    QTest::newRow("17: children's sheet") << 17 << ThisYear << yes << false << "少年儿童报告" << "record" << 40;
    QTest::newRow("18: the chosen sheet") << 18 << ThisYear << yes << false << "BCA-K1" << "record" << 40;
    QTest::newRow("earlier year, No: age then") << 40 << EarlierYear << no << true << "BCA-K1" << "record" << 38;
    QTest::newRow("earlier year, Yes: age now") << 40 << EarlierYear << yes << true << "BCA-K1" << "current" << 40;
    QTest::newRow("earlier year, box closed") << 40 << EarlierYear << int(QMessageBox::Escape) << true << "BCA-K1"
                                              << "record" << 38;
}

void ReportSlots::viewReport()
{
    QFETCH(int, personAge);
    QFETCH(QString, testID);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QString, sheetTag);
    QFETCH(QString, ageMode);
    QFETCH(int, age);
    m_notifier->answers << answer;
    // The state the window's own start leaves is replaced by the case's.
    const QVector<Opened> opened = run([&](MainWindow &w) {
        global::personAge = personAge;
        global::currentTestID = testID;
        global::ageMode = QStringLiteral("record"); // kept when the years are the same
        w.viewReportButton->click();
    });
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0].title, QStringLiteral("体成分分析报告"));
    QCOMPARE(opened[0].sheetTag, sheetTag);
    QCOMPARE(opened[0].ageMode, ageMode);
    QCOMPARE(global::ageMode, ageMode);
    if (sheetTag != QStringLiteral("少年儿童报告"))
        QCOMPARE(opened[0].age, age);
    if (asked) {
        QCOMPARE(m_notifier->messages.size(), 1);
        QCOMPARE(m_notifier->messages[0].kind, Notifier::Kind::Question);
        QVERIFY(m_notifier->messages[0].title.isEmpty());
        QCOMPARE(m_notifier->messages[0].text, QStringLiteral("测试年份与当前年份不同\n是否按当前年份显示年龄?"));
        QCOMPARE(m_notifier->messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
    } else {
        QVERIFY(m_notifier->messages.isEmpty());
    }

    // No result in focus: a warning, no window; the toolbar action does the same.
    const QVector<Opened> none = run([](MainWindow &w) {
        global::currentTestID = QStringLiteral("0");
        w.viewReportAction->trigger();
    });
    QVERIFY(none.isEmpty());
    QCOMPARE(m_notifier->messages.size(), 1);
    QCOMPARE(m_notifier->messages[0].title, QStringLiteral("报告显示"));
    QCOMPARE(m_notifier->messages[0].text, QStringLiteral("没有测试数据！"));
}

void ReportSlots::viewReportOfTheChosenSheet_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("trend");
    QTest::newRow("M4, with the person's trend") << "BCA-M4" << 1;
    QTest::newRow("water") << "水分报告" << 0;
}

// The M4 and water sheets open like the others, for the result in focus;
// the M4 window reads its person's trend on its paint.
void ReportSlots::viewReportOfTheChosenSheet()
{
    QFETCH(QString, sheet);
    QFETCH(int, trend);
    QSqlQuery q;
    QVERIFY(q.prepare(QStringLiteral("UPDATE Report SET Selected = ?")));
    q.addBindValue(sheet);
    QVERIFY(q.exec());
    int trendRead = -1;
    MainWindow w;
    m_notifier->clear();
    QStringList sheets;
    connect(&w, &MainWindow::dialogOpened, [&](QDialog *dialog) {
        if (auto *report = qobject_cast<reportdlg *>(dialog)) {
            sheets << report->sheet();
            report->reportWidget->grab();
            trendRead = report->reportWidget->data().WeightList.size();
        }
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    global::personAge = 40;
    global::currentTestID = ThisYear;
    w.viewReportButton->click();
    QCOMPARE(sheets, QStringList{sheet});
    QCOMPARE(trendRead, trend);
    QVERIFY(m_notifier->messages.isEmpty());
}

void ReportSlots::chart_data()
{
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("testID");
    QTest::newRow("no person") << "" << ThisYear;
    QTest::newRow("no result") << "P8" << "0";
    QTest::newRow("a result in focus") << "P8" << ThisYear;
}

// Until the history curves are drawn, the chart action opens no window
// (nothing to print or save there) and says that it is not available.
void ReportSlots::chart()
{
    QFETCH(QString, person);
    QFETCH(QString, testID);
    const QVector<Opened> opened = run([&](MainWindow &w) {
        global::currentPerson = person;
        global::currentTestID = testID;
        global::sheetTag = QStringLiteral("BCA-M1");
        w.chartAction->trigger();
    });
    QVERIFY(opened.isEmpty());
    QCOMPARE(global::sheetTag, QStringLiteral("BCA-M1"));
    QCOMPARE(m_notifier->texts(), QStringList{"“曲线图”在此版本中尚不可用。"});
    QCOMPARE(m_notifier->messages[0].title, QStringLiteral("曲线图"));
}

void ReportSlots::printReport_data()
{
    QTest::addColumn<QString>("printMode");
    QTest::addColumn<QString>("testID");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("plain paper") << "0" << ThisYear << 1 << QStringList();
    QTest::newRow("plain paper, nothing in focus") << "0" << "0" << 1 << QStringList();
    QTest::newRow("pre-printed form") << "1" << ThisYear << 0 << QStringList{"“使用专业报告纸”在此版本中尚不可用。"};
    QTest::newRow("form test page") << "2" << ThisYear << 0 << QStringList{"“打印测试页”在此版本中尚不可用。"};
}

void ReportSlots::printReport()
{
    QFETCH(QString, printMode);
    QFETCH(QString, testID);
    QFETCH(int, jobs);
    QFETCH(QStringList, messages);
    const QString pdf = m_dir->filePath(QStringLiteral("printed.pdf"));
    PdfPrinterProvider printers(pdf);
    PrinterProvider::setInstance(&printers);

    const QVector<Opened> opened = run([&](MainWindow &w) {
        global::printMode = printMode;
        global::currentTestID = testID;
        global::personAge = 40;
        w.printReportButton->click();
    });
    QVERIFY(opened.isEmpty()); // the report window is never shown
    QCOMPARE(global::printList, QStringList{testID});
    QCOMPARE(printers.jobs(), jobs);
    QCOMPARE(m_notifier->texts(), messages);
    QCOMPARE(QFileInfo(pdf).size() > 0, jobs > 0);
}

QTEST_MAIN(ReportSlots)
#include "tst_report_slots.moc"

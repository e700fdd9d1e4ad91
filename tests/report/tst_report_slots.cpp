// The main window's report slots: which sheet and age the report window
// opens with, the history chart and its sheet afterwards, and where a
// print goes.

#include "chooseperson.h"
#include "clock.h"
#include "global.h"
#include "mainwindow.h"
#include "paintarea.h"
#include "printers.h"
#include "recordingnotifier.h"
#include "reportdlg.h"
#include "sheetlayout.h"
#include "storedresult.h"
#include "testenv.h"
#include "personinfocus.h"
#include "resultinfocus.h"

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
    QImage picture; // the window's sheet as shown
    QString settingsSheet; // the sheet chosen in the settings while the window is open
    QString person; // the person of the result drawn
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
    void chosenK3Sheet();
    void k4Sheet_data();
    void k4Sheet();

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
    global::presetSheet = QStringLiteral("BCA-M1");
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
        Opened o{dialog->windowTitle(), QString(), QString(), -1, QImage(), global::presetSheet};
        if (auto *report = qobject_cast<reportdlg *>(dialog)) {
            o.sheetTag = report->sheet(); // the window is told its sheet
            o.ageMode = report->reportWidget->ageMode(); // and how to count the age
            report->reportWidget->grab(); // one paint, as the window's first
            o.age = report->reportWidget->data().Age;
            o.person = report->reportWidget->data().UID;
            o.picture = report->reportWidget->grab().toImage();
        }
        opened << o;
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    trigger(w);
    return opened;
}

void ReportSlots::viewReport_data()
{
    QTest::addColumn<QString>("testID");
    QTest::addColumn<int>("answer"); // to the age question
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("sheetTag");
    QTest::addColumn<QString>("ageMode");
    QTest::addColumn<int>("age");

    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    // The result's own person chooses the sheet when it is drawn (a man of
    // 40 here); a result of this year is drawn with the age of today.
    QTest::newRow("this year: the chosen sheet") << ThisYear << yes << false << "BCA-K1" << "current" << 40;
    QTest::newRow("earlier year, No: age then") << EarlierYear << no << true << "BCA-K1" << "record" << 38;
    QTest::newRow("earlier year, Yes: age now") << EarlierYear << yes << true << "BCA-K1" << "current" << 40;
    QTest::newRow("earlier year, box closed") << EarlierYear << int(QMessageBox::Escape) << true << "BCA-K1"
                                              << "record" << 38;
}

void ReportSlots::viewReport()
{
    QFETCH(QString, testID);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QString, sheetTag);
    QFETCH(QString, ageMode);
    QFETCH(int, age);
    m_notifier->answers << answer;
    // The state the window's own start leaves is replaced by the case's.
    const QVector<Opened> opened = run([&](MainWindow &w) {
        global::resultInFocus().setTestID(testID);
        w.viewReportButton->click();
    });
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0].title, QStringLiteral("体成分分析报告"));
    QCOMPARE(opened[0].sheetTag, sheetTag);
    QCOMPARE(opened[0].ageMode, ageMode);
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
        global::resultInFocus().setTestID(QStringLiteral("0"));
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
    global::resultInFocus().setTestID(ThisYear);
    w.viewReportButton->click();
    QCOMPARE(sheets, QStringList{sheet});
    QCOMPARE(trendRead, trend);
    QVERIFY(m_notifier->messages.isEmpty());
}

void ReportSlots::chart_data()
{
    QTest::addColumn<QString>("person"); // chosen in the list; empty: nobody registered
    QTest::addColumn<QString>("message"); // empty: the chart window opens
    QTest::newRow("no person") << "" << "请选择现有用户!";
    QTest::newRow("no result") << "P9" << "当前用户无数据!";
    QTest::newRow("a result") << "P8" << "";
}

// The chart action opens the report window on the history chart of the
// person in focus; the sheet chosen in the settings stays as it is, while it
// is open and after.
void ReportSlots::chart()
{
    QFETCH(QString, person);
    QFETCH(QString, message);
    QSqlQuery q;
    if (person.isEmpty())
        QVERIFY(q.exec(QStringLiteral("DELETE FROM Person")));
    else
        QVERIFY(q.exec(QStringLiteral("INSERT INTO Person (UID, Name, Sex, BirthYear) VALUES ('P9', 'N', '男', 1980)")));
    const QVector<Opened> opened = run([&](MainWindow &w) {
        if (!person.isEmpty())
            QVERIFY(choosePerson(w, person));
        // The window shows another person's result meanwhile.
        global::resultInFocus().setTestID(EarlierYear);
        global::presetSheet = QStringLiteral("BCA-M1");
        w.chartAction->trigger();
    });
    QCOMPARE(global::presetSheet, QStringLiteral("BCA-M1"));
    if (!message.isEmpty()) {
        QVERIFY(opened.isEmpty());
        QCOMPARE(m_notifier->texts(), QStringList{message});
        QCOMPARE(m_notifier->messages[0].title, QStringLiteral("曲线图"));
        QCOMPARE(m_notifier->messages[0].kind, Notifier::Kind::Warning);
        return;
    }
    QVERIFY(m_notifier->messages.isEmpty());
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0].title, QStringLiteral("曲线图"));
    QCOMPARE(opened[0].sheetTag, QStringLiteral("linechart"));
    QCOMPARE(opened[0].settingsSheet, QStringLiteral("BCA-M1"));
    QCOMPARE(opened[0].person, QStringLiteral("P8")); // the chart's person
    QCOMPARE(global::personInFocus().uid(), QStringLiteral("P8"));
}

void ReportSlots::printReport_data()
{
    QTest::addColumn<QString>("printMode");
    QTest::addColumn<QString>("testID");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("plain paper") << "0" << ThisYear << 1 << QStringList();
    // Nothing in focus: the operator is told, nothing is printed (no empty sheet).
    QTest::newRow("plain paper, nothing in focus") << "0" << "0" << 0 << QStringList{"没有测试数据！"};
    QTest::newRow("form, nothing in focus") << "1" << "" << 0 << QStringList{"没有测试数据！"};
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
        global::resultInFocus().setTestID(testID);
        w.printReportButton->click();
    });
    QVERIFY(opened.isEmpty()); // the report window is never shown
    if (testID != QLatin1String("0") && !testID.isEmpty())
        QCOMPARE(global::resultInFocus().testID(), testID); // the sheet printed is the one in focus
    else
        QCOMPARE(m_notifier->messages.value(0).title, QStringLiteral("打印报告"));
    QCOMPARE(printers.jobs(), jobs);
    QCOMPARE(m_notifier->texts(), messages);
    QCOMPARE(QFileInfo(pdf).size() > 0, jobs > 0);
}

// The K3 sheet chosen in the settings is the sheet the window shows, and
// the one printed on plain paper.
void ReportSlots::chosenK3Sheet()
{
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("UPDATE Report SET Selected = 'BCA-K3'")));
    const QVector<Opened> opened = run([](MainWindow &w) {
        global::presetSheet = QStringLiteral("BCA-K3");
        global::resultInFocus().setTestID(ThisYear);
        w.viewReportButton->click();
    });
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0].sheetTag, QStringLiteral("BCA-K3"));
    // The weight bar of the K3 sheet: 70 in 63..77, from x 156 on row 712.
    const QImage &picture = opened[0].picture;
    QCOMPARE(picture.size(), QSize(960, 1358));
    for (int x = 160; x < 300; x += 10)
        QVERIFY2(qGray(picture.pixel(x, 714)) < 100, qPrintable(QString::number(x)));
    QVERIFY(qGray(picture.pixel(150, 714)) > 100);

    const QString pdf = m_dir->filePath(QStringLiteral("printed-K3.pdf"));
    PdfPrinterProvider printers(pdf);
    PrinterProvider::setInstance(&printers);
    run([](MainWindow &w) {
        global::presetSheet = QStringLiteral("BCA-K3");
        global::printMode = QStringLiteral("0");
        global::resultInFocus().setTestID(ThisYear);
        w.printReportButton->click();
    });
    QCOMPARE(printers.jobs(), 1);
    QVERIFY(QFileInfo(pdf).size() > 0);
}

void ReportSlots::k4Sheet_data()
{
    QTest::addColumn<QString>("junren");
    QTest::newRow("K4") << "";
    QTest::newRow("K4 military") << "junren";
}

// With K4 the sheet chosen in the settings, the report window shows the K4
// sheet drawn (its body-type square filled) and the print button prints it.
void ReportSlots::k4Sheet()
{
    QFETCH(QString, junren);
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("UPDATE Report SET Selected = 'BCA-K4'")));
    const QRect square(report::layout::k4::BodyType.columnX[1] + 2, report::layout::k4::BodyType.rowY[1] + 2, 6, 6);
    QString shown;
    int ink = -1;
    {
        MainWindow w;
        global::junrenSheet = junren;
        global::resultInFocus().setTestID(ThisYear);
        connect(&w, &MainWindow::dialogOpened, [&](QDialog *dialog) {
            if (auto *report = qobject_cast<reportdlg *>(dialog)) {
                shown = report->sheet();
                const QImage image = report->reportWidget->grab().toImage();
                ink = 0;
                for (int y = square.top(); y <= square.bottom(); ++y)
                    for (int x = square.left(); x <= square.right(); ++x)
                        ink += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
            }
            QTimer::singleShot(0, dialog, &QDialog::reject);
        });
        w.viewReportButton->click();
    }
    QCOMPARE(shown, QStringLiteral("BCA-K4"));
    QCOMPARE(ink, 36);

    const QString pdf = m_dir->filePath(QStringLiteral("k4.pdf"));
    PdfPrinterProvider printers(pdf);
    PrinterProvider::setInstance(&printers);
    const QVector<Opened> opened = run([&](MainWindow &w) {
        global::junrenSheet = junren;
        global::resultInFocus().setTestID(ThisYear);
        w.printReportButton->click();
    });
    QVERIFY(opened.isEmpty());
    QCOMPARE(printers.jobs(), 1);
    QVERIFY(QFileInfo(pdf).size() > 0);
    QVERIFY(m_notifier->messages.isEmpty());
}

QTEST_MAIN(ReportSlots)
#include "tst_report_slots.moc"

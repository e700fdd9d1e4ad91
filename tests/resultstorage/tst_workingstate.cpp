// What one window leaves for the next: the person on the panel is the person
// measured, at the age of the birth date stored for that person and under
// the doctor on the panel, whatever the operator corrected, viewed, answered,
// printed or deleted in between. Each case runs the sequence as the operator
// does, in the main window against the fake instrument, and checks the row
// stored, the bytes the instrument received and what the window shows.

#include "e2ekit.h"
#include "advicedialog.h"
#include "advicelayout.h"
#include "advicesheets.h"
#include "batchdlg.h"
#include "connectconfig.h"
#include "formprinter.h"
#include "tabdlg.h"
#include "eventwait.h"
#include "personinfocus.h"
#include "foodadvice.h"
#include "myqcombobox.h"
#include "printers.h"
#include "userdlg.h"
#include "persontable.h"
#include "paintarea.h"
#include "reportdlg.h"
#include "reportrender.h"
#include "resultdlg.h"
#include "resulttable.h"

#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QTableView>
#include <QTableWidget>

#include <functional>

using namespace e2ekit;

namespace {

// Persons beside the fixture person 12 (张伟, born 1985-06-15, 176 cm), on
// the fixture day 2024-11-08: a child, a man whose birthday is still to come
// this year, and a boy of 17 who is 18 by the years alone.
const QString kChild = QStringLiteral("13");     // 李四, born 2016-03-01: 8
const QString kLateBirthday = QStringLiteral("14"); // 王五, born 1985-12-31: 38, not 39
const QString kSeventeen = QStringLiteral("15");    // 赵六, born 2006-12-01: 17, not 18

// A result stored before, of `uid` on the day of `testID`, under `doctor`.
const QString kChildResult = QStringLiteral("20240301090000");
const QString kOldResult = QStringLiteral("20231110090000"); // 王五's, last year
const QString kFixtureOldResult = QStringLiteral("20240601090000"); // 张伟's, this year

Row storedRow(const QString &testID)
{
    for (const Row &row : storedRows()) {
        if (row.value(QStringLiteral("TestID")) == testID)
            return row;
    }
    return {};
}

// The row of the data list that shows `testID`.
QModelIndex listRow(resultdlg *list, const QString &testID)
{
    const int column = records::testIdColumn(list->view());
    for (int row = 0; row < list->model->rowCount(); ++row) {
        const QModelIndex index = list->model->index(row, column);
        if (index.data().toString() == testID)
            return index;
    }
    return {};
}

// Clicks the row of `testID` in the data list (its current row from then).
void clickRow(resultdlg *list, const QString &testID)
{
    const QModelIndex index = listRow(list, testID);
    QVERIFY2(index.isValid(), qPrintable(testID));
    list->tableView->scrollTo(index);
    QTest::mouseClick(list->tableView->viewport(), Qt::LeftButton, {}, list->tableView->visualRect(index).center());
    QCOMPARE(list->testIdEdit->text(), testID);
}

// "查看报告" on the row of `testID`: the report window comes up, then is
// closed (after `inReport`, when given).
void viewReportOf(resultdlg *list, const QString &testID, const std::function<void(reportdlg *)> &inReport = {})
{
    clickRow(list, testID);
    const QMetaObject::Connection c = QObject::connect(list, &resultdlg::reportOpened, [inReport](QDialog *report) {
        QTimer::singleShot(0, report, [report, inReport] {
            if (inReport)
                inReport(qobject_cast<reportdlg *>(report));
            report->reject();
        });
    });
    list->reportButton->click();
    QObject::disconnect(c);
}

// The UIDs of the rows the data list shows.
QSet<QString> listedPersons(resultdlg *list)
{
    QSet<QString> uids;
    for (int row = 0; row < list->model->rowCount(); ++row)
        uids << list->model->index(row, 2).data().toString();
    return uids;
}

// The advice sheet the window draws for `testID` with the person aged `age`.
QImage adviceReference(const QString &testID, int age)
{
    QString error;
    std::optional<advice::SheetPerson> person = advice::loadSheetPerson(testID, Clock::instance().today(), &error);
    if (!person)
        return {};
    person->age = age;
    advice::SheetInputs in;
    in.person = *person;
    if (const std::optional<advice::SheetSite> site = advice::readSite())
        in.site = *site;
    in.today = Clock::instance().today();
    return advice::sheetPicture(advice::Sheet::Nutrition,
                                QStringLiteral("./") + advice::layout::nutritionBackground(), in);
}

// The mean difference of two pictures, grey, at the size of `a`.
double difference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage y = b.scaled(a.size()).convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar *p = x.constScanLine(row), *q = y.constScanLine(row);
        for (int column = 0; column < x.width(); ++column)
            sum += qAbs(int(p[column]) - int(q[column]));
    }
    return sum / (double(x.width()) * x.height());
}

// Of `candidates` (value -> picture), the one nearest to `picture`.
template <typename Key> Key nearest(const QImage &picture, const QMap<Key, QImage> &candidates)
{
    Key best{};
    double least = 1e12;
    for (auto it = candidates.begin(); it != candidates.end(); ++it) {
        const double d = difference(picture, it.value());
        if (d < least) {
            least = d;
            best = it.key();
        }
    }
    return best;
}

// Page `page` (from 1) of the PDF file `pdf`, grey, as pdftoppm draws it.
QImage printedPage(const QString &pdf, int page)
{
    const QString prefix = QStringLiteral("page%1").arg(page);
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
    if (!finishProcess(p, 60000) || p.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// How a printed page of the report of `testID` counts the age: "current"
// or "record", whichever it is nearer to where the two draw differently.
QString printedAgeMode(const QImage &page, const QString &testID)
{
    QMap<QString, QImage> drawn;
    for (const QString &mode : {QStringLiteral("current"), QStringLiteral("record")}) {
        report::RenderRequest request = report::settingsRequest();
        request.testID = testID;
        request.ageMode = mode;
        drawn.insert(mode, report::renderReport(request).image.convertToFormat(QImage::Format_Grayscale8));
    }
    const QImage current = drawn.value(QStringLiteral("current"));
    const QImage record = drawn.value(QStringLiteral("record"));
    const auto inkOf = [](const QImage &picture) {
        QRect ink;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y).value() < 240)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    };
    QRect changed;
    for (int y = 0; y < current.height(); ++y)
        for (int x = 0; x < current.width(); ++x)
            if (qAbs(int(current.pixelColor(x, y).value()) - int(record.pixelColor(x, y).value())) > 64)
                changed |= QRect(x, y, 1, 1);
    if (changed.isEmpty() || page.isNull())
        return QString();
    // The sheet fills the printable area: the page's ink scaled to the sheet's.
    const QRect sheetInk = inkOf(current);
    const QImage printed = page.copy(inkOf(page)).scaled(sheetInk.size());
    const QRect where = changed.adjusted(-4, -4, 4, 4).intersected(sheetInk);
    const QImage part = printed.copy(where.translated(-sheetInk.topLeft()));
    return nearest(part, QMap<QString, QImage>{{QStringLiteral("current"), current.copy(where)},
                                               {QStringLiteral("record"), record.copy(where)}});
}

} // namespace

class TestWorkingState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void correctedPersonIsMeasuredAsStored_data();
    void correctedPersonIsMeasuredAsStored();
    void viewedReportMovesNeitherPersonNorAge_data();
    void viewedReportMovesNeitherPersonNorAge();
    void ageAnswerHoldsForThatReportAlone();
    void savedDiagnosisChangesThatResultAlone_data();
    void savedDiagnosisChangesThatResultAlone();
    void adviceIsForTheResultShown_data();
    void adviceIsForTheResultShown();
    void personOnThePanelAtStartIsMeasured();
    void savedPersonShowsInTheResultPanel();
    void deletedResultLeavesTheFocus();
    void eachBatchHasItsOwnTotal();
    void focusStaysThroughEveryRelist_data();
    void focusStaysThroughEveryRelist();
    void feetAndInchesMeasureTheRegisteredHeight_data();
    void feetAndInchesMeasureTheRegisteredHeight();
    void printedReportKeepsTheYearAnswer();
    void everyPathDrawsTheAgeOfItsReportWindow_data();
    void everyPathDrawsTheAgeOfItsReportWindow();
    void formAndSheetOfOneResultPrintOneAge_data();
    void formAndSheetOfOneResultPrintOneAge();
    void dietPlanWorksOnTheResultShown();
    void typedPersonIsAskedAbout_data();
    void typedPersonIsAskedAbout();

private:
    // Connects the window to `fake` (a BCA-K1 with `stored` records) on the
    // serial line or TCP.
    void connectTo(MainWindow &w, FakeInstrument &fake, bool serial, int stored = 3);
    // "开始主控测试" for the person on the panel: the TestID stored (empty
    // when nothing was stored, the test failed).
    QString measure(MainWindow &w, FakeInstrument &fake);
    // The advice window "膳食建议" opens: its picture, or a null picture when
    // the operator was told no instead (`refusal` then holds the text).
    QImage openNutritionAdvice(MainWindow &w, QString *refusal);

    CaseSetting m_case;
};

void TestWorkingState::init()
{
    m_case.start();
    // The report and advice backgrounds, as beside the program.
    const QString runDir = qEnvironmentVariable("QX_RUN_DIR");
    QVERIFY(!runDir.isEmpty());
    QVERIFY(QFile::link(QDir(runDir).filePath(QStringLiteral("image")), QStringLiteral("image")));
    registerPerson(kChild, QStringLiteral("李四"), QStringLiteral("男"), 2016, 3, 1, QStringLiteral("130.0"));
    registerPerson(kLateBirthday, QStringLiteral("王五"), QStringLiteral("男"), 1985, 12, 31, QStringLiteral("172.0"));
    registerPerson(kSeventeen, QStringLiteral("赵六"), QStringLiteral("男"), 2006, 12, 1, QStringLiteral("170.0"));
    storeEarlierResult(kChildResult, kChild, QStringLiteral("李四"), 2016, 28, 150, QStringLiteral("DrOld"));
    storeEarlierResult(kOldResult, kLateBirthday, QStringLiteral("王五"), 1985, 70, 150, QStringLiteral("DrOld"));
    storeEarlierResult(kFixtureOldResult, QStringLiteral("12"), QStringLiteral("张伟"), 1985, 72, 150, QString());
}

void TestWorkingState::cleanup()
{
    m_case.stop();
}

void TestWorkingState::connectTo(MainWindow &w, FakeInstrument &fake, bool serial, int stored)
{
    setUpFake(fake, stored);
    m_case.follow(fake);
    connectWindow(w, fake, serial, m_case.pictures());
}

QString TestWorkingState::measure(MainWindow &w, FakeInstrument &fake)
{
    QSignalSpy stored(&w, &MainWindow::testDataStored);
    fake.startScenario(FakeInstrument::Scenario::PcControlledTest);
    m_case.notifier().clear();
    w.startTestButton->click();
    if (w.newFlag != 2) {
        qWarning() << "the test did not start:" << m_case.notifier().texts();
        return {};
    }
    if (!waitUntil([&] { return !stored.isEmpty(); }, kResultMs) || !stored.first().at(1).toBool()) {
        qWarning() << "nothing stored:" << w.bcaStateEdit->text() << m_case.notifier().texts();
        return {};
    }
    // PC control ends on both sides before the next step.
    if (!waitUntil([&] { return !fake.underPcControl() && w.newFlag == 0; }, kConnectMs))
        qWarning() << "PC control did not end";
    return stored.first().at(0).toString();
}

QImage TestWorkingState::openNutritionAdvice(MainWindow &w, QString *refusal)
{
    w.adviceFolder = QDir(m_case.pictures()).filePath(QStringLiteral("advice/"));
    QDir().mkpath(w.adviceFolder);
    QImage picture;
    inNextDialog<adviceDialog>(w, [&](adviceDialog *advice) { picture = advice->picture(); });
    m_case.notifier().clear();
    w.nutritionAction->trigger();
    refusal->clear();
    if (picture.isNull()) {
        const QStringList texts = m_case.notifier().texts();
        *refusal = texts.isEmpty() ? QStringLiteral("(nothing)") : texts.join(QLatin1Char('|'));
        // No dialog opened: the connection made for it goes.
        QObject::disconnect(&w, &MainWindow::dialogOpened, nullptr, nullptr);
    }
    return picture;
}

void TestWorkingState::correctedPersonIsMeasuredAsStored_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("height");
    // What the instrument gets (serial: the person record's sex code, year
    // and ages; TCP: the person text) and what is stored.
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("bodyAge");
    QTest::addColumn<QString>("bmr");
    for (bool serial : {true, false}) {
        const char *link = serial ? "serial" : "tcp";
        // 72.5 kg: 1634.0 kcal from 30 to 59 years, 1392.5 from 60 on (a
        // woman's 1289.4).
        QTest::addRow("%s, birth year 1985 -> 1960", link)
            << serial << 1960 << 6 << 15 << "男" << "176.0"
            << (serial ? "12#*#0#1960#64#64#176#" : "#12#tester#1#64#176.0#0#0") << "64" << "1392.5";
        // Born on the last day of the year: the birthday is still to come.
        QTest::addRow("%s, birthday 06-15 -> 12-31", link)
            << serial << 1985 << 12 << 31 << "男" << "176.0"
            << (serial ? "12#*#0#1985#38#38#176#" : "#12#tester#1#38#176.0#0#0") << "38" << "1634.0";
        QTest::addRow("%s, birth year, sex and height", link)
            << serial << 1960 << 6 << 15 << "女" << "165.0"
            << (serial ? "12#*#1#1960#64#64#165#" : "#12#tester#2#64#165.0#0#0") << "64" << "1289.4";
    }
}

// A person corrected and saved is measured as saved: the age of the new
// birth date goes to the instrument and into the evaluation at once, on
// both links.
void TestWorkingState::correctedPersonIsMeasuredAsStored()
{
    QFETCH(bool, serial);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, sex);
    QFETCH(QString, height);
    MainWindow w;
    FakeInstrument fake;
    connectTo(w, fake, serial);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(choosePerson(w, QStringLiteral("12")));
    w.birthYearSpin->setValue(year);
    w.birthMonthSpin->setValue(month);
    w.birthDaySpin->setValue(day);
    w.sexCombo->setCurrentIndex(w.sexCombo->findText(sex));
    w.heightEdit->setText(height);
    m_case.notifier().clear();
    w.savePersonButton->click();
    QCOMPARE(m_case.notifier().texts(), QStringList{QStringLiteral("数据已更新!")});

    const QString testID = measure(w, fake);
    QVERIFY(!testID.isEmpty());
    QTEST(fake.lastPersonRecord(), "sent");
    const Row row = storedRow(testID);
    QCOMPARE(row.value(QStringLiteral("BirthYear")), QString::number(year));
    QCOMPARE(row.value(QStringLiteral("Sex")), sex);
    QCOMPARE(row.value(QStringLiteral("Height")), height);
    QTEST(row.value(QStringLiteral("Body_age")), "bodyAge");
    QTEST(row.value(QStringLiteral("BMR")), "bmr");
    w.disconnectButton->click();
}

void TestWorkingState::viewedReportMovesNeitherPersonNorAge_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QString>("person");    // on the panel, measured
    QTest::addColumn<bool>("ownList");      // the list opened with "查人员数据", else "数据列表"
    QTest::addColumn<QString>("viewed");    // the result whose report is viewed
    QTest::addColumn<QString>("bodyAge");   // the person's age on the day
    for (bool serial : {true, false}) {
        const char *link = serial ? "serial" : "tcp";
        QTest::addRow("%s, a child's report", link) << serial << "12" << false << kChildResult << "39";
        // The list's year difference (2024 - 1985) would be a year too much.
        QTest::addRow("%s, the person's own older report", link)
            << serial << kLateBirthday << true << kOldResult << "38";
    }
}

// A report viewed from the data list shows that result and leaves the
// person on the panel in focus: the next test measures that person at its
// own age, the advice sheets are that person's and "查人员数据" lists that
// person's results.
void TestWorkingState::viewedReportMovesNeitherPersonNorAge()
{
    QFETCH(bool, serial);
    QFETCH(QString, person);
    QFETCH(bool, ownList);
    QFETCH(QString, viewed);
    QFETCH(QString, bodyAge);
    MainWindow w;
    FakeInstrument fake;
    connectTo(w, fake, serial);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(choosePerson(w, person));
    if (!viewed.startsWith(QLatin1String("2024"))) // an older year: by the current year
        m_case.notifier().answers = {int(QMessageBox::Yes)};
    inNextDialog<resultdlg>(w, [&](resultdlg *list) { viewReportOf(list, viewed); });
    if (ownList)
        w.personDataButton->click();
    else
        w.dataListAction->trigger();
    QCOMPARE(w.uidEdit->text(), person);

    const QString testID = measure(w, fake);
    QVERIFY(!testID.isEmpty());
    const Row row = storedRow(testID);
    QCOMPARE(row.value(QStringLiteral("UID")), person);
    QTEST(row.value(QStringLiteral("Body_age")), "bodyAge");
    if (!serial) {
        const QString inform = fake.lastPersonRecord();
        QCOMPARE(inform.section(QLatin1Char('#'), 1, 1), person);
        QCOMPARE(inform.section(QLatin1Char('#'), 4, 4), bodyAge);
    }

    // The advice sheet of the result just stored, at the person's age.
    QString refusal;
    const QImage advice = openNutritionAdvice(w, &refusal);
    QVERIFY2(!advice.isNull(), qPrintable(refusal));
    const int age = bodyAge.toInt();
    const QMap<int, QImage> ages{{age, adviceReference(testID, age)},
                                 {age + 1, adviceReference(testID, age + 1)},
                                 {8, adviceReference(testID, 8)}};
    QCOMPARE(nearest(advice, ages), age);

    // "查人员数据" lists the person on the panel.
    QSet<QString> listed;
    inNextDialog<resultdlg>(w, [&](resultdlg *list) { listed = listedPersons(list); });
    w.personDataButton->click();
    QCOMPARE(listed, QSet<QString>{person});
    w.disconnectButton->click();
}

// "否" to the age question of an old report draws that report by the test
// year; the next result's picture is drawn by the age of today: a boy of 17
// on the children's sheet, not on the adult's sheet at 18.
void TestWorkingState::ageAnswerHoldsForThatReportAlone()
{
    MainWindow w;
    FakeInstrument fake;
    connectTo(w, fake, true);
    if (QTest::currentTestFailed())
        return;
    m_case.notifier().answers = {int(QMessageBox::No)};
    inNextDialog<resultdlg>(w, [&](resultdlg *list) { viewReportOf(list, kOldResult); });
    w.dataListAction->trigger();
    QCOMPARE(m_case.notifier().messages.value(0).kind, Notifier::Kind::Question);

    QVERIFY(choosePerson(w, kSeventeen));
    const QString testID = measure(w, fake);
    QVERIFY(!testID.isEmpty());
    const Row row = storedRow(testID);
    QCOMPARE(row.value(QStringLiteral("Body_age")), QStringLiteral("17"));
    const QImage picture(row.value(QStringLiteral("backupAddress")));
    QVERIFY2(!picture.isNull(), qPrintable(row.value(QStringLiteral("backupAddress"))));
    QMap<QString, QImage> drawn;
    for (const QString &mode : {QStringLiteral("current"), QStringLiteral("record")}) {
        report::RenderRequest request = report::settingsRequest();
        request.testID = testID;
        request.ageMode = mode;
        drawn.insert(mode, report::renderReport(request).image);
    }
    QVERIFY(difference(drawn.value(QStringLiteral("current")), drawn.value(QStringLiteral("record"))) > 1);
    QCOMPARE(nearest(picture, drawn), QStringLiteral("current"));
    w.disconnectButton->click();
}

void TestWorkingState::savedDiagnosisChangesThatResultAlone_data()
{
    QTest::addColumn<bool>("byDefault"); // "默认诊断", else "保存诊断"
    QTest::newRow("保存诊断") << false;
    QTest::newRow("默认诊断") << true;
}

// Saving an old result's diagnosis writes that result's row alone: the next
// test is stored under the doctor on the panel.
void TestWorkingState::savedDiagnosisChangesThatResultAlone()
{
    QFETCH(bool, byDefault);
    MainWindow w;
    FakeInstrument fake;
    connectTo(w, fake, true);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(choosePerson(w, QStringLiteral("12")));
    w.doctorEdit->setText(QStringLiteral("DrMain"));
    w.doctorButton->click();
    inNextDialog<resultdlg>(w, [&](resultdlg *list) {
        viewReportOf(list, kChildResult, [byDefault](reportdlg *report) {
            report->diagnosisEdit->setPlainText(QStringLiteral("looked at again"));
            (byDefault ? report->defaultDiagnosisButton : report->saveDiagnosisButton)->click();
        });
    });
    w.dataListAction->trigger();
    const Row old = storedRow(kChildResult);
    QCOMPARE(old.value(QStringLiteral("Doctor")), QStringLiteral("DrOld"));
    QCOMPARE(old.value(QStringLiteral("Diagnosis")),
             byDefault ? QStringLiteral("diagnosis of ") + kChildResult : QStringLiteral("looked at again"));

    const QString testID = measure(w, fake);
    QVERIFY(!testID.isEmpty());
    QCOMPARE(storedRow(testID).value(QStringLiteral("Doctor")), QStringLiteral("DrMain"));
    QCOMPARE(w.doctorEdit->text(), QStringLiteral("DrMain"));
    w.disconnectButton->click();
}

void TestWorkingState::adviceIsForTheResultShown_data()
{
    QTest::addColumn<QString>("person");  // chosen in the list
    QTest::addColumn<QString>("shown");   // the result double-clicked in the data list
    QTest::addColumn<int>("age");         // the age drawn; 0: refused as a child's
    QTest::newRow("an adult chosen, a child's result") << "12" << kChildResult << 0;
    QTest::newRow("a child chosen, an adult's result") << kChild << kFixtureOldResult << 39;
}

// The advice sheets are of the result the window shows, at the age of that
// result's person: a child's result is refused, an adult's drawn.
void TestWorkingState::adviceIsForTheResultShown()
{
    QFETCH(QString, person);
    QFETCH(QString, shown);
    QFETCH(int, age);
    MainWindow w;
    QVERIFY(choosePerson(w, person));
    inNextDialog<resultdlg>(w, [&](resultdlg *list) {
        const QModelIndex index = listRow(list, shown);
        QVERIFY(index.isValid());
        // A double click: the press of its first click, then the second.
        const QPoint at = list->tableView->visualRect(index).center();
        QTest::mouseClick(list->tableView->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->tableView->viewport(), Qt::LeftButton, {}, at);
    });
    w.dataListAction->trigger();
    QCOMPARE(w.summaryTable->item(1, 1)->text(), shown);

    QString refusal;
    const QImage advice = openNutritionAdvice(w, &refusal);
    if (age == 0) {
        QVERIFY(advice.isNull());
        QCOMPARE(refusal, QStringLiteral("仅适用于成年人！"));
        return;
    }
    QVERIFY2(!advice.isNull(), qPrintable(refusal));
    const QMap<int, QImage> ages{{age, adviceReference(shown, age)}, {8, adviceReference(shown, 8)}};
    QCOMPARE(nearest(advice, ages), age);
}

// The person the panel shows when the window opens is the person in focus:
// "开始主控测试" measures that person without a click in the list.
void TestWorkingState::personOnThePanelAtStartIsMeasured()
{
    MainWindow w;
    FakeInstrument fake;
    connectTo(w, fake, true);
    if (QTest::currentTestFailed())
        return;
    // The ages of the persons on the fixture day.
    const QMap<QString, QString> ages{{QStringLiteral("12"), QStringLiteral("39")},
                                      {kChild, QStringLiteral("8")},
                                      {kLateBirthday, QStringLiteral("38")},
                                      {kSeventeen, QStringLiteral("17")}};
    const QString shown = w.uidEdit->text();
    QVERIFY2(ages.contains(shown), qPrintable(shown));
    const QString testID = measure(w, fake);
    QVERIFY2(!testID.isEmpty(), qPrintable(m_case.notifier().texts().join(QLatin1Char('|'))));
    QCOMPARE(storedRow(testID).value(QStringLiteral("UID")), shown);
    QCOMPARE(storedRow(testID).value(QStringLiteral("Body_age")), ages.value(shown));
    w.disconnectButton->click();
}

// "保存人员" says so in an information box, and the result section shows
// the person's result under the saved name.
void TestWorkingState::savedPersonShowsInTheResultPanel()
{
    MainWindow w;
    QVERIFY(choosePerson(w, QStringLiteral("12")));
    QCOMPARE(w.summaryTable->item(2, 1)->text(), QStringLiteral("张伟"));
    w.nameEdit->setText(QStringLiteral("张伟强"));
    m_case.notifier().clear();
    w.savePersonButton->click();
    QCOMPARE(m_case.notifier().texts(), QStringList{QStringLiteral("数据已更新!")});
    QCOMPARE(w.summaryTable->item(1, 1)->text(), kFixtureOldResult);
    QCOMPARE(w.summaryTable->item(2, 1)->text(), QStringLiteral("张伟强"));
    QCOMPARE(m_case.notifier().messages.first().kind, Notifier::Kind::Information);
}

// Deleting the result in focus in the data list takes it out of focus: the
// result section is emptied and "查看报告" says there is no result.
void TestWorkingState::deletedResultLeavesTheFocus()
{
    MainWindow w;
    QVERIFY(choosePerson(w, QStringLiteral("12")));
    QCOMPARE(w.summaryTable->item(1, 1)->text(), kFixtureOldResult);
    m_case.notifier().answers = {int(QMessageBox::Yes)};
    inNextDialog<resultdlg>(w, [&](resultdlg *list) {
        clickRow(list, kFixtureOldResult);
        list->deleteButton->click();
    });
    w.personDataButton->click();
    QVERIFY(storedRow(kFixtureOldResult).isEmpty());
    QCOMPARE(w.summaryTable->item(1, 1)->text(), QString());
    QCOMPARE(w.summaryTable->item(2, 1)->text(), QString());

    bool reportShown = false;
    QObject::connect(&w, &MainWindow::dialogOpened, [&](QDialog *dialog) {
        reportShown = true;
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    m_case.notifier().clear();
    w.viewReportButton->click();
    QVERIFY(!reportShown);
    QCOMPARE(m_case.notifier().texts(), QStringList{QStringLiteral("没有测试数据！")});
}

// A serial batch counts against no total: the one an earlier TCP batch was
// announced does not carry over.
void TestWorkingState::eachBatchHasItsOwnTotal()
{
    MainWindow w;
    FakeInstrument netFake;
    connectTo(w, netFake, false, 3);
    if (QTest::currentTestFailed())
        return;
    netFake.startScenario(FakeInstrument::Scenario::Batch);
    QString netEnd;
    inNextDialog<batchdlg>(w, [&](batchdlg *batch) {
        batch->allButton->setChecked(true);
        batch->allButtomFunction();
        batch->startButton->click();
        waitUntil([&] { return batch->stateValue->text() == QStringLiteral("数据接收完毕"); }, kResultMs);
        netEnd = QStringLiteral("%1/%2").arg(batch->progress->value()).arg(batch->progress->maximum());
    });
    w.batchAction->trigger();
    QCOMPARE(netEnd, QStringLiteral("3/3"));
    w.disconnectButton->click();

    FakeInstrument serialFake;
    connectTo(w, serialFake, true, 2);
    if (QTest::currentTestFailed())
        return;
    QString serialStart;
    inNextDialog<batchdlg>(w, [&](batchdlg *batch) {
        serialStart = QStringLiteral("%1/%2").arg(batch->progress->value()).arg(batch->progress->maximum());
    });
    w.batchAction->trigger();
    QCOMPARE(serialStart, QStringLiteral("0/1"));
    w.disconnectButton->click();
}

void TestWorkingState::focusStaysThroughEveryRelist_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QString>("relist"); // what the operator does after choosing 王五
    // The person in focus afterwards (empty: nobody, and a PC test is
    // refused with a word).
    QTest::addColumn<QString>("focus");
    for (bool serial : {true, false}) {
        const char *link = serial ? "serial" : "tcp";
        QTest::addRow("%s, 人员管理 closed", link) << serial << "register closed" << kLateBirthday;
        QTest::addRow("%s, 查询 with an empty field", link) << serial << "search empty" << kLateBirthday;
        QTest::addRow("%s, 查询 of another person", link) << serial << "search other" << kLateBirthday;
        QTest::addRow("%s, a taken number refused, 取消添加", link) << serial << "duplicate" << kLateBirthday;
        QTest::addRow("%s, the person in focus deleted", link) << serial << "delete" << "";
    }
}

// Whatever lists the persons anew, the person in focus stays in focus and
// on the panel, and is the person the next test measures; a person deleted
// is in focus no more, and the test is refused with a word.
void TestWorkingState::focusStaysThroughEveryRelist()
{
    QFETCH(bool, serial);
    QFETCH(QString, relist);
    QFETCH(QString, focus);
    MainWindow w;
    FakeInstrument fake;
    connectTo(w, fake, serial);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(choosePerson(w, kLateBirthday));
    m_case.notifier().answers = {int(QMessageBox::Yes)};
    if (relist == QLatin1String("register closed") || relist == QLatin1String("delete")) {
        inNextDialog<userdlg>(w, [&](userdlg *dialog) {
            if (relist != QLatin1String("delete"))
                return;
            for (int row = 0; row < dialog->personModel->rowCount(); ++row) {
                const QModelIndex index = dialog->personModel->index(row, 2);
                if (index.data().toString() != kLateBirthday)
                    continue;
                QTest::mouseClick(dialog->tableView->viewport(), Qt::LeftButton, {},
                                  dialog->tableView->visualRect(index).center());
                dialog->deleteButton->click();
            }
        });
        w.usersAction->trigger();
    } else if (relist == QLatin1String("duplicate")) {
        w.addPersonButton->click();
        w.uidEdit->setText(QStringLiteral("12"));
        w.nameEdit->setText(QStringLiteral("重复"));
        w.sexCombo->setCurrentIndex(1);
        w.birthYearSpin->setValue(1990);
        w.heightEdit->setText(QStringLiteral("170.0"));
        m_case.notifier().clear();
        w.savePersonButton->click();
        QCOMPARE(m_case.notifier().texts(), QStringList{QStringLiteral("用户编号重复!请更换编号")});
        w.addPersonButton->click(); // 取消添加
    } else {
        w.searchEdit->setText(relist == QLatin1String("search other") ? QStringLiteral("13") : QString());
        w.searchButton->click();
    }
    QCOMPARE(global::personInFocus().uid(), focus);
    QCOMPARE(w.uidEdit->text(), focus); // the panel shows it
    if (!focus.isEmpty()) {
        QCOMPARE(w.nameEdit->text(), QStringLiteral("王五"));
        // Saved as it stands, whatever the list shows.
        m_case.notifier().clear();
        w.savePersonButton->click();
        QCOMPARE(m_case.notifier().texts(), QStringList{QStringLiteral("数据已更新!")});
    }

    if (focus.isEmpty()) {
        fake.startScenario(FakeInstrument::Scenario::PcControlledTest);
        m_case.notifier().clear();
        w.startTestButton->click();
        QCOMPARE(w.newFlag, 0);
        QCOMPARE(m_case.notifier().texts(), QStringList{QStringLiteral("请先选择接受测试的人员")});
    } else {
        const QString testID = measure(w, fake);
        QVERIFY(!testID.isEmpty());
        QCOMPARE(storedRow(testID).value(QStringLiteral("UID")), focus);
        QCOMPARE(storedRow(testID).value(QStringLiteral("Name")), QStringLiteral("王五"));
    }
    w.disconnectButton->click();
}

void TestWorkingState::feetAndInchesMeasureTheRegisteredHeight_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QString>("height"); // registered, cm
    QTest::addColumn<QString>("sent");   // the height the instrument gets
    for (bool serial : {true, false}) {
        const char *link = serial ? "serial" : "tcp";
        // 69.29 and 57.48 inches: shown as 5'9" and 4'9".
        QTest::addRow("%s, 176.0 cm", link) << serial << "176.0" << (serial ? "176" : "176.0");
        QTest::addRow("%s, 146.0 cm", link) << serial << "146.0" << (serial ? "146" : "146.0");
        // The serial person record carries whole centimetres, cut.
        QTest::addRow("%s, 172.7 cm", link) << serial << "172.7" << (serial ? "172" : "172.7");
    }
}

// In lb/ft-in a PC-controlled test measures the height the register holds,
// not the whole inches the panel shows of it; the row stores it.
void TestWorkingState::feetAndInchesMeasureTheRegisteredHeight()
{
    QFETCH(bool, serial);
    QFETCH(QString, height);
    QFETCH(QString, sent);
    registerPerson(QStringLiteral("30"), QStringLiteral("孙八"), QStringLiteral("男"), 1990, 5, 20, height);
    MainWindow w;
    // The units as the settings dialog sets them.
    inNextDialog<connectconfig>(w, [](connectconfig *settings) {
        settings->measureCombo->setCurrentIndex(1);
        settings->measureSureButton->click();
    });
    w.configAction->trigger();
    QCOMPARE(global::measure, QStringLiteral("BS"));
    FakeInstrument fake;
    connectTo(w, fake, serial);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(choosePerson(w, QStringLiteral("30")));
    const QString testID = measure(w, fake);
    QVERIFY(!testID.isEmpty());
    QCOMPARE(storedRow(testID).value(QStringLiteral("Height")).toDouble(), height.toDouble());
    const QString person = fake.lastPersonRecord();
    QCOMPARE(person.section(QLatin1Char('#'), serial ? 6 : 5, serial ? 6 : 5), sent);

    // A height typed otherwise is told as not the register's.
    w.inchEdit->setText(QString::number(w.inchEdit->text().toInt() == 11 ? 10 : w.inchEdit->text().toInt() + 1));
    m_case.notifier().clear();
    w.startTestButton->click();
    QCOMPARE(w.newFlag, 0);
    QCOMPARE(m_case.notifier().texts(),
             QStringList{QStringLiteral("该ID号人员的身高信息,与数据库信息不符,请查证并保存人员后再开始主控")});
    w.disconnectButton->click();
}

// "否" to the year question of a report viewed, then "打印报告": the page
// printed counts the age in the test year, and nothing is asked again.
void TestWorkingState::printedReportKeepsTheYearAnswer()
{
    // 张伟 (born 1985-06-15) in 2022: 37 in the test year, 39 today.
    const QString twoYearsAgo = QStringLiteral("20220701090000");
    storeEarlierResult(twoYearsAgo, QStringLiteral("12"), QStringLiteral("张伟"), 1985, 71, 150, QStringLiteral("DrOld"));
    MainWindow w;
    m_case.notifier().answers = {int(QMessageBox::No)};
    inNextDialog<resultdlg>(w, [&](resultdlg *list) { viewReportOf(list, twoYearsAgo); });
    w.dataListAction->trigger();
    QCOMPARE(m_case.notifier().messages.size(), 1);
    QCOMPARE(w.summaryTable->item(1, 1)->text(), twoYearsAgo);

    const QString pdf = QDir::current().filePath(QStringLiteral("printed.pdf"));
    PdfPrinterProvider printers(pdf);
    PrinterProvider::setInstance(&printers);
    global::printMode = QStringLiteral("0");
    m_case.notifier().clear();
    w.printReportButton->click();
    PrinterProvider::setInstance(nullptr);
    QCOMPARE(printers.jobs(), 1);
    QVERIFY2(m_case.notifier().messages.isEmpty(), qPrintable(m_case.notifier().texts().join(QLatin1Char('|'))));
    const QImage page = printedPage(pdf, 1);
    QVERIFY(!page.isNull());
    // Compared where the two ways of counting draw differently: the age
    // (empty when they do not differ at all).
    QCOMPARE(printedAgeMode(page, twoYearsAgo), QStringLiteral("record"));
}

void TestWorkingState::everyPathDrawsTheAgeOfItsReportWindow_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("answer"); // to the year question about the result of 2022
    const QStringList paths{"查看报告", "打印报告", "批量打印", "查看报告, then 批量打印", "批量打印, then 查看报告",
                            "批量打印, then 打印报告"};
    for (const QString &path : paths) {
        QTest::addRow("%s, 是", qPrintable(path)) << path << int(QMessageBox::Yes);
        QTest::addRow("%s, 否", qPrintable(path)) << path << int(QMessageBox::No);
    }
}

// Every path that draws one report draws it by the rule its report window
// uses: a result of this year by the age of today, asked nothing; a result
// of another year by the answer given for it, asked once. Here 赵六's result
// of this year (17 today, 18 by the years alone: another sheet) and 张伟's
// of 2022 (39 today, 37 then), through the report window, 打印报告 and the
// data list's 批量打印 of both, and one after the other. (The forms:
// formAndSheetOfOneResultPrintOneAge.)
void TestWorkingState::everyPathDrawsTheAgeOfItsReportWindow()
{
    QFETCH(QString, path);
    QFETCH(int, answer);
    const QString thisYear = QStringLiteral("20240601100000");
    const QString twoYearsAgo = QStringLiteral("20220701090000");
    storeEarlierResult(thisYear, kSeventeen, QStringLiteral("赵六"), 2006, 60, 170, QStringLiteral("DrOld"));
    storeEarlierResult(twoYearsAgo, QStringLiteral("12"), QStringLiteral("张伟"), 1985, 71, 176, QStringLiteral("DrOld"));
    global::printMode = QStringLiteral("0");
    MainWindow w;
    m_case.notifier().answers = {answer, answer, answer, answer};
    const QMap<QString, QString> expected{
        {thisYear, QStringLiteral("current")},
        {twoYearsAgo, answer == QMessageBox::Yes ? QStringLiteral("current") : QStringLiteral("record")}};

    QMap<QString, QString> drawn; // TestID -> how its report counted the age
    int prints = 0;
    const auto viewReports = [&](const QStringList &testIDs) {
        inNextDialog<resultdlg>(w, [&](resultdlg *list) {
            for (const QString &testID : testIDs)
                viewReportOf(list, testID, [&drawn, testID](reportdlg *report) {
                    drawn.insert(testID, report->reportWidget->ageMode());
                });
        });
        w.dataListAction->trigger();
    };
    const auto printed = [&](const std::function<void()> &print, const QStringList &testIDs) {
        const QString pdf = QDir::current().filePath(QStringLiteral("print%1.pdf").arg(++prints));
        PdfPrinterProvider printers(pdf);
        PrinterProvider::setInstance(&printers);
        print();
        PrinterProvider::setInstance(nullptr);
        QCOMPARE(printers.jobs(), 1);
        for (int i = 0; i < testIDs.size(); ++i)
            drawn.insert(testIDs.at(i), printedAgeMode(printedPage(pdf, i + 1), testIDs.at(i)));
    };
    const auto printReports = [&](const QStringList &testIDs) {
        for (const QString &testID : testIDs) {
            // The result in focus: a double click in the data list.
            inNextDialog<resultdlg>(w, [&](resultdlg *list) {
                clickRow(list, testID);
                const QModelIndex index = listRow(list, testID);
                QTest::mouseDClick(list->tableView->viewport(), Qt::LeftButton, {},
                                   list->tableView->visualRect(index).center());
                QCOMPARE(list->testIdEdit->text(), testID);
            });
            w.dataListAction->trigger();
            QCOMPARE(global::resultInFocus().testID(), testID);
            printed([&] { w.printReportButton->click(); }, {testID});
        }
    };
    const auto batch = [&] {
        printed(
            [&] {
                inNextDialog<resultdlg>(w, [&](resultdlg *list) {
                    clickRow(list, thisYear);
                    clickRow(list, twoYearsAgo);
                    QCOMPARE(list->selection().count(), 2);
                    list->printButton->click();
                });
                w.dataListAction->trigger();
            },
            {thisYear, twoYearsAgo});
    };
    const auto check = [&](const QString &step) {
        if (QTest::currentTestFailed())
            return;
        for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
            QVERIFY2(it.value() == expected.value(it.key()),
                     qPrintable(QStringLiteral("%1: %2 drawn by %3, its report window draws it by %4")
                                    .arg(step, it.key(), it.value(), expected.value(it.key()))));
        drawn.clear();
    };

    if (path == QString::fromUtf8("查看报告")) {
        viewReports({thisYear, twoYearsAgo});
        check(path);
    } else if (path == QString::fromUtf8("打印报告")) {
        printReports({thisYear, twoYearsAgo});
        check(path);
    } else if (path == QString::fromUtf8("批量打印")) {
        batch();
        check(path);
    } else if (path == QString::fromUtf8("查看报告, then 批量打印")) {
        viewReports({twoYearsAgo});
        check(QStringLiteral("查看报告"));
        batch();
        check(QStringLiteral("批量打印"));
    } else if (path == QString::fromUtf8("批量打印, then 查看报告")) {
        batch();
        check(QStringLiteral("批量打印"));
        viewReports({thisYear, twoYearsAgo});
        check(QStringLiteral("查看报告"));
    } else {
        batch();
        check(QStringLiteral("批量打印"));
        printReports({thisYear, twoYearsAgo});
        check(QStringLiteral("打印报告"));
    }
    // Asked once, about the result of another year alone.
    int asked = 0;
    for (const Notifier::Message &m : qAsConst(m_case.notifier().messages))
        asked += m.text.startsWith(QStringLiteral("测试年份与当前年份不同")) ? 1 : 0;
    QCOMPARE(asked, 1);
}

// After another person's result is shown, "膳食计划" names that result and
// stores its diagnosis there, not on the newest result of the person on
// the panel.
void TestWorkingState::formAndSheetOfOneResultPrintOneAge_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("tested");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("answer"); // to the year question (asked for a result of another year only)
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("age");    // the age of the report
    struct Case
    {
        const char *name;
        QDate birth, tested, today;
        int answer, age;
    };
    const Case cases[] = {
        {"17 today, 18 by the years", {2006, 9, 1}, {2024, 3, 1}, {2024, 6, 20}, QMessageBox::NoButton, 17},
        {"18 today", {2006, 3, 1}, {2024, 3, 1}, {2024, 6, 20}, QMessageBox::NoButton, 18},
        {"33 today, 34 by the years", {1990, 9, 1}, {2024, 3, 1}, {2024, 6, 20}, QMessageBox::NoButton, 33},
        {"2022, 是: today", {1985, 6, 15}, {2022, 7, 1}, {2024, 6, 20}, QMessageBox::Yes, 39},
        {"2022, 否: then", {1985, 6, 15}, {2022, 7, 1}, {2024, 6, 20}, QMessageBox::No, 37},
        {"2023, 是: 18 today", {2006, 1, 10}, {2023, 5, 1}, {2024, 6, 20}, QMessageBox::Yes, 18},
        {"2023, 否: 17 then", {2006, 1, 10}, {2023, 5, 1}, {2024, 6, 20}, QMessageBox::No, 17},
        {"2023, 是: 17 today", {2007, 1, 10}, {2023, 12, 1}, {2024, 6, 20}, QMessageBox::Yes, 17},
    };
    for (const Case &c : cases)
        for (const char *path : {"打印报告", "批量打印", "以当前报告纸打印"})
            QTest::addRow("%s, %s", c.name, path)
                << c.birth << c.tested << c.today << c.answer << QString::fromUtf8(path) << c.age;
}

// A form and a sheet of one result print one age and one kind of report:
// every path that prints on a pre-printed form ("使用专业报告纸") counts the age
// as the report window counts it (by today, or by the answer to the year
// question, asked once), and the report of a child is the children's sheet,
// which no form carries: the form printer leaves it out and says so.
void TestWorkingState::formAndSheetOfOneResultPrintOneAge()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, tested);
    QFETCH(QDate, today);
    QFETCH(int, answer);
    QFETCH(QString, path);
    QFETCH(int, age);
    FixedClock clock(QDateTime(today, QTime(10, 0)));
    Clock::setInstance(&clock);
    const auto fixtureClock = qScopeGuard([] { Clock::setInstance(nullptr); });
    const QString uid = QStringLiteral("31");
    const QString testID = tested.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("093000");
    registerPerson(uid, QStringLiteral("钱七"), QStringLiteral("男"), birth.year(), birth.month(), birth.day(),
                   QStringLiteral("172.0"));
    storeEarlierResult(testID, uid, QStringLiteral("钱七"), birth.year(), 66, 172);
    const bool child = age <= 17;
    const bool asks = answer != QMessageBox::NoButton;

    // The form printer the program installs at start.
    reportdlg::setFormPrinter([](QWidget *, const QStringList &testIDs) { printOnChosenForm(testIDs); });
    const auto noFormPrinter = qScopeGuard([] { reportdlg::setFormPrinter({}); });
    MainWindow w;
    // Printing on the pre-printed forms, as the settings set it.
    inNextDialog<connectconfig>(w, [](connectconfig *settings) {
        settings->printModeCombo->setCurrentIndex(1);
        settings->printModeSureButton->click();
    });
    w.configAction->trigger();
    QCOMPARE(global::printMode, QStringLiteral("1"));
    // The result in focus: a double click in the data list.
    inNextDialog<resultdlg>(w, [&](resultdlg *list) {
        clickRow(list, testID);
        QTest::mouseDClick(list->tableView->viewport(), Qt::LeftButton, {},
                           list->tableView->visualRect(listRow(list, testID)).center());
    });
    w.dataListAction->trigger();
    QCOMPARE(global::resultInFocus().testID(), testID);

    const QString pdf = QDir::current().filePath(QStringLiteral("form.pdf"));
    PdfPrinterProvider printers(pdf);
    PrinterProvider::setInstance(&printers);
    m_case.notifier().clear();
    m_case.notifier().answers = {answer};
    if (path == QStringLiteral("打印报告")) {
        w.printReportButton->click();
    } else if (path == QStringLiteral("批量打印")) {
        inNextDialog<resultdlg>(w, [&](resultdlg *list) {
            clickRow(list, testID);
            list->printButton->click();
        });
        w.dataListAction->trigger();
    } else {
        inNextDialog<connectconfig>(w, [](connectconfig *settings) {
            QObject::connect(settings, &connectconfig::dialogOpened, [](QDialog *editor) {
                QTimer::singleShot(0, editor, [editor] {
                    if (auto *tabs = qobject_cast<tabdlg *>(editor))
                        tabs->tabWidget->widget(0)->findChild<TabContent *>()->printButton->click();
                    editor->reject();
                });
            });
            settings->printSettingButton->click();
        });
        w.configAction->trigger();
    }
    PrinterProvider::setInstance(nullptr);
    const QStringList said = m_case.notifier().texts();
    const int questions = said.filter(QStringLiteral("是否按当前年份显示年龄")).size();
    QCOMPARE(questions, asks ? 1 : 0);

    // The report window of the result: its age and its sheet, asked nothing.
    int sheetAge = -1;
    QString sheet;
    m_case.notifier().clear();
    inNextDialog<resultdlg>(w, [&](resultdlg *list) {
        viewReportOf(list, testID, [&](reportdlg *report) {
            sheetAge = report->reportWidget->data().Age;
            sheet = report->reportWidget->printedSheet();
        });
    });
    w.dataListAction->trigger();
    QCOMPARE(m_case.notifier().texts(), QStringList());
    QCOMPARE(sheetAge, age);
    QCOMPARE(sheet, child ? report::kidSheetTag() : global::presetSheet);

    if (child) {
        // No adult's form for a child: nothing printed, and the operator told.
        QCOMPARE(printers.jobs(), 0);
        QVERIFY2(said.filter(QStringLiteral("少年儿童报告单")).size() == 1
                     && said.filter(QStringLiteral("少年儿童报告单")).first().endsWith(testID),
                 qPrintable(said.join(QLatin1Char('|'))));
        return;
    }
    QCOMPARE(printers.jobs(), 1);
    // The form's age: the word at the M1 form's age place (60, 170 at 96
    // DPI: 45 pt from the left, its baseline 127.5 pt from the top).
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVERIFY(finishProcess(p, 60000) && p.exitCode() == 0);
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([^\"]+)\" yMin=\"([^\"]+)\" xMax=\"[^\"]+\" yMax=\"([^\"]+)\">([^<]*)</word>"));
    QStringList atAgePlace;
    for (auto it = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (qAbs(m.captured(1).toDouble() - 45.0) < 2.0 && m.captured(2).toDouble() < 127.5
            && m.captured(3).toDouble() > 120.0)
            atAgePlace << m.captured(4);
    }
    QCOMPARE(atAgePlace, QStringList{QString::number(age)});
}

void TestWorkingState::dietPlanWorksOnTheResultShown()
{
    MainWindow w;
    QVERIFY(choosePerson(w, QStringLiteral("12")));
    inNextDialog<resultdlg>(w, [&](resultdlg *list) {
        const QModelIndex index = listRow(list, kChildResult);
        QVERIFY(index.isValid());
        const QPoint at = list->tableView->visualRect(index).center();
        QTest::mouseClick(list->tableView->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->tableView->viewport(), Qt::LeftButton, {}, at);
    });
    w.dataListAction->trigger();
    QCOMPARE(w.summaryTable->item(1, 1)->text(), kChildResult);
    QString title;
    inNextDialog<foodAdvice>(w, [&](foodAdvice *diet) {
        title = diet->windowTitle();
        diet->diagnosisEdit->setPlainText(QStringLiteral("planned"));
        diet->saveDiagnosisButton->click();
    });
    w.dietAction->trigger();
    QVERIFY2(title.contains(kChildResult) && title.contains(QStringLiteral("李四")), qPrintable(title));
    QCOMPARE(storedRow(kChildResult).value(QStringLiteral("Diagnosis")), QStringLiteral("planned"));
    QCOMPARE(storedRow(kFixtureOldResult).value(QStringLiteral("Diagnosis")),
             QStringLiteral("diagnosis of ") + kFixtureOldResult);
}

void TestWorkingState::typedPersonIsAskedAbout_data()
{
    QTest::addColumn<QString>("leave");  // how the operator leaves the typed name
    QTest::addColumn<int>("answer");     // to 保存 / 丢弃 / 取消
    const QPair<const char *, int> answers[] = {{"保存", QMessageBox::Save},
                                                {"丢弃", QMessageBox::Discard},
                                                {"取消", QMessageBox::Cancel}};
    for (const char *leave : {"click on another person", "添加人员", "close the window"}) {
        for (const auto &answer : answers)
            QTest::addRow("%s, %s", leave, answer.first) << QString::fromUtf8(leave) << answer.second;
    }
    // Nothing asked: the typed name stays.
    QTest::newRow("查询 with an empty field") << QStringLiteral("查询 with an empty field") << int(QMessageBox::Save);
}

// A name typed on the person panel and not saved goes only with the
// operator's word: a click on another person, 添加人员 and closing the main
// window ask (保存 / 丢弃 / 取消); a relist of the persons keeps it.
void TestWorkingState::typedPersonIsAskedAbout()
{
    QFETCH(QString, leave);
    QFETCH(int, answer);
    MainWindow w;
    w.show();
    QVERIFY(choosePerson(w, QStringLiteral("12")));
    QTest::keyClicks(w.nameEdit, QStringLiteral("x"));
    m_case.notifier().clear();
    m_case.notifier().answers = {answer};
    bool asks = true;
    if (leave == QLatin1String("click on another person")) {
        for (int row = 0; row < w.personModel->rowCount(); ++row) {
            const QModelIndex index = w.personModel->index(row, 2);
            if (index.data().toString() == kChild)
                QTest::mouseClick(w.personView->viewport(), Qt::LeftButton, {}, w.personView->visualRect(index).center());
        }
    } else if (leave == QLatin1String("添加人员")) {
        w.addPersonButton->click();
    } else if (leave == QLatin1String("close the window")) {
        w.close();
    } else {
        asks = false; // a relist keeps the typed name
        w.searchEdit->clear();
        w.searchButton->click();
    }
    const QString stored = storage::PersonTable().find(QStringLiteral("12"))->name;
    if (!asks) {
        QVERIFY2(m_case.notifier().messages.isEmpty(), qPrintable(m_case.notifier().texts().join(QLatin1Char('|'))));
        QCOMPARE(w.nameEdit->text(), QStringLiteral("张伟x"));
        QCOMPARE(stored, QStringLiteral("张伟"));
        return;
    }
    QCOMPARE(m_case.notifier().texts().value(0), QStringLiteral("人员信息已修改,尚未保存。是否保存?"));
    QCOMPARE(stored, answer == QMessageBox::Save ? QStringLiteral("张伟x") : QStringLiteral("张伟"));
    const bool gone = answer != QMessageBox::Cancel;
    if (leave == QLatin1String("close the window")) {
        QCOMPARE(w.isVisible(), !gone);
    } else if (leave == QLatin1String("添加人员")) {
        QCOMPARE(w.newFlag, gone ? 1 : 0);
    } else {
        QCOMPARE(global::personInFocus().uid(), gone ? kChild : QStringLiteral("12"));
        QCOMPARE(w.uidEdit->text(), global::personInFocus().uid());
        QCOMPARE(w.personView->currentIndex().data().toString().isEmpty(), false);
        QCOMPARE(w.personModel->index(w.personView->currentIndex().row(), 2).data().toString(),
                 global::personInFocus().uid());
    }
    if (!gone)
        QCOMPARE(w.nameEdit->text(), QStringLiteral("张伟x")); // kept
}

QTEST_MAIN(TestWorkingState)
#include "tst_workingstate.moc"

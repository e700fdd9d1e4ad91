// Every operator action that reads stored values and may act on them, run
// while another program holds the database a little longer than the
// program waits: each says in the operator's words that the database is
// busy and changes nothing stored; once the other program lets go, the
// same action succeeds.

#include "clock.h"
#include "connectconfig.h"
#include "failurereason.h"
#include "formprinter.h"
#include "global.h"
#include "heldprogram.h"
#include "localdatabase.h"
#include "mainwindow.h"
#include "mappingform.h"
#include "myqcombobox.h"
#include "paintarea.h"
#include "printers.h"
#include "recordingnotifier.h"
#include "remotedbdialog.h"
#include "reportdlg.h"
#include "reportfixture.h"
#include "reportrender.h"
#include "resultdlg.h"
#include "resultinfocus.h"
#include "scriptedfiledialogs.h"
#include "foodadvice.h"
#include "remotehttpdialog.h"
#include "secretstore.h"
#include "settingstables.h"
#include "tabdlg.h"
#include "userdlg.h"
#include "testenv.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString TestID = QStringLiteral("20240615100000");
const QString Person = QStringLiteral("P7");
// The program's wait for a lock in these tests; the other program holds
// its lock until the test lets go, so every wait is outlasted.
constexpr int lockWaitMs = HeldProgram::lockWaitMs;

// What the operator is told when another program holds the database.
QString busyWords()
{
    return storage::failureReason(QStringLiteral("database is locked"));
}

// Every stored value an action could change, table by table, row by row.
QString everythingStored()
{
    QString out;
    for (const char *table : {"Unit", "IP", "Report", "language", "DB", "FTP", "RemotedbP", "RemotedbR", "httpBCA",
                              "Print", "Result", "Person"}) {
        QSqlQuery q;
        if (!q.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table))))
            return QStringLiteral("<%1 not read: %2>").arg(QLatin1String(table), q.lastError().text());
        out += QLatin1String(table) + QLatin1Char('\n');
        while (q.next()) {
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                out += r.value(i).toString() + QLatin1Char('|');
            out += QLatin1Char('\n');
        }
    }
    return out;
}

QString stored(const QString &table, const QString &column)
{
    QSqlQuery q;
    return q.exec(QStringLiteral("SELECT %1 FROM %2").arg(column, table)) && q.next() ? q.value(0).toString()
                                                                                      : QStringLiteral("<none>");
}

QString storedOfResult(const QString &column)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT %1 FROM Result WHERE TestID = ?").arg(column));
    q.addBindValue(TestID);
    return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("<none>");
}

// What the operator can read: every box shown, and every visible label of
// `window` (the status line, a line over the fields).
QString said(const RecordingNotifier &notifier, const QWidget *window = nullptr)
{
    QStringList texts;
    for (const Notifier::Message &m : notifier.messages)
        texts << m.title + QLatin1Char('|') + m.text;
    if (window)
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->isVisibleTo(window) && !label->text().isEmpty())
                texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

TabContent *firstTab(tabdlg &dialog)
{
    return dialog.tabWidget->widget(0)->findChild<TabContent *>();
}

} // namespace

class TestLockedReads : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachActionSaysBusyAndChangesNothing_data();
    void eachActionSaysBusyAndChangesNothing();
    void aBatchOfResultsUnderALockGivesOneLineNoBox();
    void aPictureDrawnWhileHeldIsNotWhole();
    void onlyAResultReadAndDamagedIsCalledDamaged();
    void settingsReadAtStartAreTheShippedOnes();
    void aReportWithoutItsSiteIsNeverSavedAsWhole_data();
    void aReportWithoutItsSiteIsNeverSavedAsWhole();

private:
    // Another program takes the database, for reading too.
    void lock();
    void release();

    std::unique_ptr<ScriptedFileDialogs> m_files;
    std::unique_ptr<PdfPrinterProvider> m_printers;
    std::unique_ptr<HeldProgram> m_program;
};

void TestLockedReads::init()
{
    m_program = std::make_unique<HeldProgram>();
    QVERIFY(m_program->isReady());
    m_files = std::make_unique<ScriptedFileDialogs>();
    m_printers = std::make_unique<PdfPrinterProvider>(m_program->dir().filePath(QStringLiteral("output")));
    PrinterProvider::setInstance(m_printers.get());

    // A measured person and the site, the diagnosis and the physician, as
    // the operator stored them.
    QVERIFY(insertPerson(Person, QStringLiteral("林明"), QStringLiteral("男"), 1984, 3, 2, 175.0));
    QVERIFY(insertResult(sampleResult(TestID, Person)));
    global::resultInFocus().setTestID(TestID);
    {
        connectconfig settings;
        settings.unitNameEdit->setText(QStringLiteral("Lakeside Clinic"));
        settings.unitPhoneEdit->setText(QStringLiteral("0571-8888"));
        settings.unitCodeEdit->setText(QStringLiteral("LC-01"));
        settings.backupEdit->setText(m_program->dir().filePath(QStringLiteral("pictures")));
        settings.unitSureButton->click();
    }
    {
        reportdlg report;
        report.diagnosisEdit->setPlainText(QStringLiteral("建议增加蛋白质摄入。"));
        report.doctorEdit->setText(QStringLiteral("李医生"));
        report.saveDiagnosisButton->click();
    }
    QCOMPARE(stored(QStringLiteral("Unit"), QStringLiteral("UnitName")), QStringLiteral("Lakeside Clinic"));
    QCOMPARE(storedOfResult(QStringLiteral("Diagnosis")), QStringLiteral("建议增加蛋白质摄入。"));
    m_program->notifier().messages.clear();
}

void TestLockedReads::cleanup()
{
    reportdlg::setFormPrinter({});
    PrinterProvider::setInstance(nullptr);
    m_printers.reset();
    m_files.reset();
    m_program.reset();
}

void TestLockedReads::lock()
{
    QVERIFY(m_program->lock());
}

void TestLockedReads::release()
{
    QVERIFY(m_program->release());
}

// One operator action: the window it needs opened before the database is
// held (none: opened while held), what it does while held, and what it
// does again once the database is free, with what must then be stored or
// written.
struct Action
{
    std::function<QWidget *()> openBefore;
    std::function<QWidget *(QWidget *window)> whileHeld; // the window left open
    std::function<void(QWidget *window, QString pdf)> afterwards;
    // Once the database is free, the operator edits what the window shows
    // as read while it was held and saves it (none: nothing to edit).
    std::function<void(QWidget *window)> saveWhatWasShown;
};
Q_DECLARE_METATYPE(Action)

void TestLockedReads::eachActionSaysBusyAndChangesNothing_data()
{
    QTest::addColumn<Action>("action");

    // The settings window: opened while held, every group refuses to save
    // (the buttons are off) and a line says why; "重新读取" once the
    // database is free shows the stored values, and a save stores only the
    // change.
    auto settingsSave = [](std::function<void(connectconfig &)> change, std::function<void(connectconfig &)> press,
                           std::function<void(connectconfig &)> check) {
        return Action{{},
                      [press](QWidget *) -> QWidget * {
                          auto *settings = new connectconfig;
                          press(*settings); // does nothing: the button is off
                          return settings;
                      },
                      [change, press, check](QWidget *window, QString) {
                          auto *settings = static_cast<connectconfig *>(window);
                          settings->readAgainButton->click();
                          QVERIFY(!settings->readProblemLabel->isVisibleTo(settings));
                          QCOMPARE(settings->unitNameEdit->text(), QStringLiteral("Lakeside Clinic"));
                          change(*settings);
                          press(*settings);
                          check(*settings);
                      },
                      [change, press](QWidget *window) {
                          auto *settings = static_cast<connectconfig *>(window);
                          change(*settings);
                          press(*settings);
                      }};
    };
    QTest::newRow("settings: unit group 确定") << settingsSave(
        [](connectconfig &s) { s.unitPhoneEdit->setText(QStringLiteral("0571-9999")); },
        [](connectconfig &s) { s.unitSureButton->click(); },
        [](connectconfig &) {
            QCOMPARE(stored(QStringLiteral("Unit"), QStringLiteral("UnitPhone")), QStringLiteral("0571-9999"));
            QCOMPARE(stored(QStringLiteral("Unit"), QStringLiteral("UnitName")), QStringLiteral("Lakeside Clinic"));
            QCOMPARE(stored(QStringLiteral("Unit"), QStringLiteral("UnitCode")), QStringLiteral("LC-01"));
        });
    QTest::newRow("settings: serial port 确定") << settingsSave(
        [](connectconfig &s) {
            s.commModeCombo->setCurrentIndex(0);
            s.commModeSureButton->click();
            s.portCombo->setCurrentText(QStringLiteral("ttyUSB7"));
        },
        [](connectconfig &s) { s.portSureButton->click(); },
        [](connectconfig &) {
            QCOMPARE(stored(QStringLiteral("Unit"), QStringLiteral("PortName")), QStringLiteral("ttyUSB7"));
            QCOMPARE(stored(QStringLiteral("Unit"), QStringLiteral("UnitName")), QStringLiteral("Lakeside Clinic"));
            QVERIFY(!stored(QStringLiteral("Unit"), QStringLiteral("backupAddress")).isEmpty());
        });
    QTest::newRow("settings: backup folder 保存") << settingsSave(
        [](connectconfig &s) { s.unitCodeEdit->setText(QStringLiteral("LC-02")); },
        [](connectconfig &s) { s.backupSaveButton->click(); },
        [](connectconfig &) {
            QCOMPARE(stored(QStringLiteral("Unit"), QStringLiteral("UnitCode")), QStringLiteral("LC-02"));
            QCOMPARE(stored(QStringLiteral("Unit"), QStringLiteral("UnitName")), QStringLiteral("Lakeside Clinic"));
        });
    QTest::newRow("settings: instrument IP 确定") << settingsSave(
        [](connectconfig &s) {
            s.commModeCombo->setCurrentIndex(1);
            s.commModeSureButton->click();
            s.ipEdit->setText(QStringLiteral("192.168.1.77"));
        },
        [](connectconfig &s) { s.ipSureButton->click(); },
        [](connectconfig &) { QCOMPARE(stored(QStringLiteral("IP"), QStringLiteral("IP")), QStringLiteral("192.168.1.77")); });
    QTest::newRow("settings: remote database 保存") << settingsSave(
        [](connectconfig &s) {
            s.dbChangeButton->click();
            s.dbNameEdit->setText(QStringLiteral("clinic"));
        },
        [](connectconfig &s) { s.dbSaveButton->click(); },
        [](connectconfig &) { QCOMPARE(stored(QStringLiteral("DB"), QStringLiteral("DBname")), QStringLiteral("clinic")); });
    QTest::newRow("settings: FTP 保存") << settingsSave(
        [](connectconfig &s) {
            s.ftpChangeButton->click();
            s.ftpPathEdit->setText(QStringLiteral("/reports"));
        },
        [](connectconfig &s) { s.ftpSaveButton->click(); },
        [](connectconfig &) { QCOMPARE(stored(QStringLiteral("FTP"), QStringLiteral("FTPpath")), QStringLiteral("/reports")); });
    QTest::newRow("settings: report sheet 确定") << settingsSave(
        [](connectconfig &) {}, [](connectconfig &s) { s.sheetSureButton->click(); },
        [](connectconfig &) { QCOMPARE(stored(QStringLiteral("Report"), QStringLiteral("Selected")), QStringLiteral("BCA-M1")); });

    QTest::newRow("remote database mapping 保存") << Action{
        {},
        [](QWidget *) -> QWidget * {
            auto *dialog = new mapping::remotedb;
            MappingForm *form = dialog->findChild<PTab1 *>();
            form->saveButton->click(); // off
            return dialog;
        },
        [](QWidget *window, QString) {
            MappingForm *form = window->findChild<PTab1 *>();
            form->readAgainButton->click();
            QVERIFY(form->saveButton->isEnabled());
            QVERIFY(!form->edit(1)->text().isEmpty());
            form->modifyButton->click();
            form->edit(1)->setText(QStringLiteral("persons"));
            form->saveButton->click();
            QCOMPARE(settingsstore::readMappingRow(QStringLiteral("RemotedbP")).cells.value(1),
                     QStringLiteral("persons"));
        },
        [](QWidget *window) {
            MappingForm *form = window->findChild<PTab1 *>();
            form->modifyButton->click();
            form->edit(2)->setText(QStringLiteral("uid"));
            form->saveButton->click();
        }};

    QTest::newRow("print positions (套打位置调整) 保存") << Action{
        {},
        [](QWidget *) -> QWidget * {
            auto *dialog = new tabdlg;
            firstTab(*dialog)->saveButton->click(); // off
            return dialog;
        },
        [](QWidget *window, QString) {
            TabContent *tab = firstTab(*static_cast<tabdlg *>(window));
            tab->readAgainButton->click();
            QVERIFY(tab->saveButton->isEnabled());
            tab->moveBox(QStringLiteral("Xmove"))->setValue(7);
            tab->saveButton->click();
            QCOMPARE(stored(QStringLiteral("Print"), QStringLiteral("Xmove")), QStringLiteral("7"));
        },
        [](QWidget *window) {
            TabContent *tab = firstTab(*static_cast<tabdlg *>(window));
            tab->moveBox(QStringLiteral("Ymove"))->setValue(3);
            tab->saveButton->click();
        }};

    QTest::newRow("report: 保存诊断 after typing a doctor") << Action{
        {},
        [](QWidget *) -> QWidget * {
            auto *report = new reportdlg;
            QTest::keyClicks(report->doctorEdit, QStringLiteral("Dr Wang")); // read-only: not taken
            report->saveDiagnosisButton->click();                          // off
            report->morenDiagnosis();
            return report;
        },
        [](QWidget *window, QString) {
            auto *report = static_cast<reportdlg *>(window);
            report->readAgainButton->click();
            QCOMPARE(report->diagnosisEdit->toPlainText(), QStringLiteral("建议增加蛋白质摄入。"));
            report->doctorEdit->setText(QStringLiteral("王医生"));
            report->saveDiagnosisButton->click();
            QCOMPARE(storedOfResult(QStringLiteral("Doctor")), QStringLiteral("王医生"));
            QCOMPARE(storedOfResult(QStringLiteral("Diagnosis")), QStringLiteral("建议增加蛋白质摄入。"));
        },
        [](QWidget *window) {
            auto *report = static_cast<reportdlg *>(window);
            QTest::keyClicks(report->doctorEdit, QStringLiteral("Dr Wang"));
            report->saveDiagnosisButton->click();
        }};

    // The report window opened before the lock: its sheet saved or printed
    // while held writes and prints nothing.
    auto reportOutput = [](std::function<void(reportdlg &)> press) {
        return Action{[] { return static_cast<QWidget *>(new reportdlg); },
                      [press](QWidget *window) -> QWidget * {
                          press(*static_cast<reportdlg *>(window));
                          return window;
                      },
                      [press](QWidget *window, QString pdf) {
                          press(*static_cast<reportdlg *>(window));
                          QVERIFY(QFileInfo(pdf).size() > 0);
                      }};
    };
    QTest::newRow("report: 打印") << reportOutput([](reportdlg &r) { r.printButton->click(); });
    QTest::newRow("report: 存为PDF文件") << reportOutput([](reportdlg &r) {
        ScriptedFileDialogs *files = static_cast<ScriptedFileDialogs *>(&FileDialogProvider::instance());
        files->answers = QStringList{QDir::current().filePath(QStringLiteral("output"))};
        r.pdfButton->click();
    });
    QTest::newRow("report: 存为jpeg图片") << reportOutput([](reportdlg &r) {
        ScriptedFileDialogs *files = static_cast<ScriptedFileDialogs *>(&FileDialogProvider::instance());
        files->answers = QStringList{QDir::current().filePath(QStringLiteral("output"))};
        r.jpegButton->click();
    });

    QTest::newRow("report: 套打 (form print)") << Action{
        {},
        [](QWidget *) -> QWidget * {
            printOnChosenForm({TestID}, Person);
            return nullptr;
        },
        [](QWidget *, QString pdf) {
            QVERIFY(printOnChosenForm({TestID}, Person));
            QVERIFY(QFileInfo(pdf).size() > 0);
        }};

    QTest::newRow("data list: 打印 of every result") << Action{
        [] {
            auto *list = new resultdlg(QString());
            list->selectAllButton->click();
            return static_cast<QWidget *>(list);
        },
        [](QWidget *window) -> QWidget * {
            static_cast<resultdlg *>(window)->printButton->click();
            return window;
        },
        [](QWidget *window, QString pdf) {
            static_cast<resultdlg *>(window)->printButton->click();
            QVERIFY(QFileInfo(pdf).size() > 0);
        }};

    // Windows that read when they open, opened while held: each says why
    // in the shared words, also for every list it could not read.
    QTest::newRow("膳食计划 opened") << Action{
        {},
        [](QWidget *) -> QWidget * { return new foodAdvice(1, Person, nullptr, TestID); },
        [](QWidget *window, QString) {
            auto *diet = static_cast<foodAdvice *>(window);
            diet->readAgainButton->click();
            QVERIFY(!diet->readProblemLabel->isVisibleTo(diet));
            QVERIFY(diet->foodView->model()->rowCount() > 0);
            QCOMPARE(diet->diagnosisEdit->toPlainText(), QStringLiteral("建议增加蛋白质摄入。"));
        }};
    QTest::newRow("上传数据配置 opened") << Action{
        {},
        [](QWidget *) -> QWidget * { return new remotehttp; },
        [](QWidget *window, QString) {
            MappingForm *form = window->findChild<httpRTab1 *>();
            form->readAgainButton->click();
            QVERIFY(form->saveButton->isEnabled());
        }};
    QTest::newRow("人员管理 opened") << Action{
        {},
        [](QWidget *) -> QWidget * { return new userdlg; },
        [](QWidget *window, QString) {
            auto *persons = static_cast<userdlg *>(window);
            persons->searchButton->click();
            QVERIFY(!persons->listNotice->isVisibleTo(persons));
            QCOMPARE(persons->personModel->rowCount(), 1);
        }};
    QTest::newRow("数据列表 opened") << Action{
        {},
        [](QWidget *) -> QWidget * { return new resultdlg(QString()); },
        [](QWidget *window, QString) {
            auto *list = static_cast<resultdlg *>(window);
            list->searchButton->click();
            QVERIFY(!list->listNotice->isVisibleTo(list));
            QCOMPARE(list->model->rowCount(), 1);
        }};

    QTest::newRow("main window: the result in focus shown") << Action{
        [] { return static_cast<QWidget *>(new MainWindow); },
        [](QWidget *window) -> QWidget * {
            auto *w = static_cast<MainWindow *>(window);
            global::resultInFocus().setTestID(TestID);
            w->displayData();
            return w;
        },
        [](QWidget *window, QString) {
            auto *w = static_cast<MainWindow *>(window);
            w->displayData();
            QCOMPARE(w->summaryTable->item(2, 1)->text(), storedOfResult(QStringLiteral("Name")));
        }};
}

void TestLockedReads::eachActionSaysBusyAndChangesNothing()
{
    QFETCH(Action, action);
    // Where a print, a PDF or a picture would be written.
    const QString pdf = m_program->dir().filePath(QStringLiteral("output"));
    QWidget *opened = action.openBefore ? action.openBefore() : nullptr;
    const QString before = everythingStored();
    m_program->notifier().messages.clear();

    lock();
    std::unique_ptr<QWidget> window(action.whileHeld(opened));
    if (window)
        window->show();
    const QString told = said(m_program->notifier(), window.get());
    QVERIFY2(told.contains(busyWords()), qPrintable(told));
    // Nothing in the driver's words, in any line or box.
    for (const char *driver : {"locked", "Unable", "数据库报告"})
        QVERIFY2(!told.contains(QString::fromUtf8(driver)), qPrintable(told));
    QVERIFY2(!told.contains(QStringLiteral("成功")) && !told.contains(QStringLiteral("保存完毕"))
                 && !told.contains(QStringLiteral("建议直接删除")),
             qPrintable(told));
    QVERIFY(!QFile::exists(pdf));
    release();
    QCOMPARE(everythingStored(), before);
    // What the window showed as read while held is no stored value: saved
    // now, it would erase what is stored.
    if (action.saveWhatWasShown) {
        action.saveWhatWasShown(window.get());
        QCOMPARE(everythingStored(), before);
    }

    m_program->notifier().messages.clear();
    action.afterwards(window.get(), pdf);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!said(m_program->notifier()).contains(busyWords()), qPrintable(said(m_program->notifier())));
}

// A result that was read and holds a text where a measured value belongs
// (a file damaged or edited by another program) is named as damaged, once
// for that result; a sound one never is.
void TestLockedReads::onlyAResultReadAndDamagedIsCalledDamaged()
{
    MainWindow w;
    global::resultInFocus().setTestID(TestID);
    w.displayData();
    QVERIFY(m_program->notifier().messages.isEmpty());
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("UPDATE Result SET Weight = 'seventy' WHERE TestID = '%1'").arg(TestID)));
    w.displayData();
    w.displayData();
    QCOMPARE(m_program->notifier().texts(), QStringList{QStringLiteral("查询验证失败,该数据存在问题,建议直接删除")});
}

// The program's settings read at start while another program holds the
// database: the shipped ones are in force (no backup folder, the shipped
// language), never a mix of them with what was in force, and the operator
// hears why, once; read again once free, the stored ones are.
void TestLockedReads::settingsReadAtStartAreTheShippedOnes()
{
    const QString folder = global::backupAddress;
    QVERIFY(!folder.isEmpty());
    global::language = QStringLiteral("English");
    lock();
    const QStringList complaints = settingstables::readStartupSettings();
    settingstables::applyWindowSettings();
    release();
    QCOMPARE(complaints.size(), 1);
    QVERIFY2(complaints.first().contains(busyWords()), qPrintable(complaints.first()));
    QCOMPARE(storage::failureReason(settingstables::windowSettingsProblem()), busyWords());
    QVERIFY(settingstables::windowSettingsProblemTold());
    QCOMPARE(global::backupAddress, QString());
    QCOMPARE(global::language, QStringLiteral("简体中文"));
    QCOMPARE(global::measure, QStringLiteral("SI"));

    QVERIFY(settingstables::readStartupSettings().isEmpty());
    settingstables::applyWindowSettings();
    QVERIFY(settingstables::windowSettingsProblem().isEmpty());
    QCOMPARE(global::backupAddress, folder);
}

// The report picture the measurement flow keeps in the backup folder and
// sends: drawn while the database is held it is not the report.
void TestLockedReads::aPictureDrawnWhileHeldIsNotWhole()
{
    lock();
    const report::RenderedReport held = report::renderReport(report::requestFromGlobals());
    release();
    QVERIFY(!held.whole());
    QCOMPARE(storage::failureReason(held.readFailure), busyWords());
    const report::RenderedReport free = report::renderReport(report::requestFromGlobals());
    QVERIFY(free.whole());
    QVERIFY(free.resultFound);
}

// A batch of results arriving while the database is held: one line in the
// status line, no box for each (a modal box would stall the batch).
void TestLockedReads::aBatchOfResultsUnderALockGivesOneLineNoBox()
{
    MainWindow w;
    w.show();
    lock();
    for (int i = 0; i < 19; ++i) {
        global::resultInFocus().setTestID(QStringLiteral("202406151000%1").arg(i, 2, 10, QLatin1Char('0')));
        w.displayData();
    }
    QVERIFY2(m_program->notifier().messages.isEmpty(), qPrintable(said(m_program->notifier())));
    QStringList lines;
    for (const QLabel *label : w.statusBar()->findChildren<QLabel *>())
        if (label->isVisibleTo(&w) && label->text().contains(busyWords()))
            lines << label->text();
    QCOMPARE(lines.size(), 1);
    release();
    global::resultInFocus().setTestID(TestID);
    w.displayData();
    for (const QLabel *label : w.statusBar()->findChildren<QLabel *>())
        QVERIFY2(!label->isVisibleTo(&w) || !label->text().contains(busyWords()), qPrintable(label->text()));
    QCOMPARE(w.summaryTable->item(2, 1)->text(), storedOfResult(QStringLiteral("Name")));
    QVERIFY(m_program->notifier().messages.isEmpty());
}

void TestLockedReads::aReportWithoutItsSiteIsNeverSavedAsWhole_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::newRow("存为jpeg图片") << "jpeg" << "sheet.jpg";
    QTest::newRow("存为PDF文件") << "pdf" << "sheet.pdf";
    QTest::newRow("打印") << "print" << "output";
}

// The site cannot be read while the result can (another program held the
// database through the first read only): the sheet would lack the site's
// name and phone, so it is neither saved nor printed. The same when
// nothing can be read. Once everything is read it is saved whole.
void TestLockedReads::aReportWithoutItsSiteIsNeverSavedAsWhole()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    const QString path = m_program->dir().filePath(file);
    reportdlg report;
    auto press = [&] {
        m_files->answers = QStringList{path};
        if (button == QLatin1String("jpeg"))
            report.jpegButton->click();
        else if (button == QLatin1String("pdf"))
            report.pdfButton->click();
        else
            report.printButton->click();
    };

    // The whole database held: nothing read.
    lock();
    press();
    release();
    QVERIFY2(said(m_program->notifier()).contains(report::notWholeText(QStringLiteral("database is locked"))),
             qPrintable(said(m_program->notifier())));
    QVERIFY(!QFile::exists(path));

    // Only the site's row cannot be read.
    m_program->notifier().messages.clear();
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("ALTER TABLE Unit RENAME TO UnitAway")));
    press();
    QVERIFY2(said(m_program->notifier()).contains(QStringLiteral("报告没有完整读取")), qPrintable(said(m_program->notifier())));
    QVERIFY(!said(m_program->notifier()).contains(QStringLiteral("保存完毕")));
    QVERIFY(!QFile::exists(path));
    QVERIFY(q.exec(QStringLiteral("ALTER TABLE UnitAway RENAME TO Unit")));

    m_program->notifier().messages.clear();
    press();
    QVERIFY2(QFileInfo(path).size() > 0, qPrintable(said(m_program->notifier())));
    QVERIFY(!said(m_program->notifier()).contains(QStringLiteral("报告没有完整读取")));
}

QTEST_MAIN(TestLockedReads)
#include "tst_lockedreads.moc"

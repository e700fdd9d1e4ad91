// Values the program relies on that should have come from the database,
// while another program holds it longer than the program waits: nothing is
// computed from a read that failed, a value in force changes only once it
// is stored, a window shows as stored only what it read itself, and every
// refusal is told in the same words.

#include "chooseperson.h"
#include "connectconfig.h"
#include "failurereason.h"
#include "foodadvice.h"
#include "global.h"
#include "heldprogram.h"
#include "localdatabase.h"
#include "mainwindow.h"
#include "mappingform.h"
#include "myqcombobox.h"
#include "personinfocus.h"
#include "recordingnotifier.h"
#include "remotedbdialog.h"
#include "remotehttpdialog.h"
#include "reportdlg.h"
#include "reportfixture.h"
#include "resultdlg.h"
#include "resultinfocus.h"
#include "secretstore.h"
#include "settingstables.h"
#include "station.h"
#include "tabdlg.h"
#include "testenv.h"
#include "userdlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString TestID = QStringLiteral("20240615100000");
const QString Person = QStringLiteral("P7");
const QString Diagnosis = QStringLiteral("诊断 6, 注意饮食");
constexpr int lockWaitMs = HeldProgram::lockWaitMs;

// The program's own wording for the driver's "database is locked" error, taken from
// storage::failureReason so the test follows that function instead of a copied string; every
// refusal below must contain it, and nothing said after the release may.
QString busyWords()
{
    return storage::failureReason(QStringLiteral("database is locked"));
}

QString everythingStored()
{
    // One string holding the stored contents of every listed table. Comparing a copy taken before
    // a refused store with one taken after shows that no table changed.
    return storedTables({"Unit", "IP", "Report", "language", "DB", "FTP", "Result", "Person", "food", "Print",
                         "RemotedbP", "RemotedbR", "httpBCA"});
}

QString storedOfResult(const QString &column)
{
    // Reads the column straight from the database, bypassing every window. The column name is
    // spliced into the SQL text because only values can be bound; only literal names are passed
    // here.
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT %1 FROM Result WHERE TestID = ?").arg(column));
    q.addBindValue(TestID);
    return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("<none>");
}

QString storedOfUnit(const QString &column)
{
    // No WHERE clause: the value comes from the first row the query returns.
    QSqlQuery q;
    return q.exec(QStringLiteral("SELECT %1 FROM Unit").arg(column)) && q.next() ? q.value(0).toString()
                                                                                 : QStringLiteral("<none>");
}

// What the operator can read: every box, and every visible label of `window`.
QString said(const RecordingNotifier &notifier, const QWidget *window = nullptr)
{
    // Each box becomes "title|text", so a check can match words in either part.
    QStringList texts;
    for (const Notifier::Message &m : notifier.messages)
        texts << m.title + QLatin1Char('|') + m.text;
    // Only labels the window would show and that hold text count. A hidden problem label does not
    // count as something the operator was told.
    if (window) {
        texts << window->windowTitle();
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->isVisibleTo(window) && !label->text().isEmpty())
                texts << label->text();
    }
    return texts.join(QLatin1Char('\n'));
}

// A window opened while the database is free, work typed into it, its
// store pressed while another program holds the database, and what must
// hold afterwards.
struct RefusedStore
{
    // Builds a new window each time. The test takes ownership through a unique_ptr and deletes it
    // when the row ends.
    std::function<QWidget *()> open;
    std::function<void(QWidget *)> type;     // the operator's work
    std::function<void(QWidget *)> store;    // the store's button
    std::function<QString(QWidget *)> shown; // what the window shows of the work
    QString typed;                           // ... once typed (empty: whatever it shows)
    // After the release (empty: the store pressed again keeps the work).
    std::function<void(QWidget *)> check = {};
};

int countOf(const QString &table)
{
    // -1 when the query fails, so a failed count never equals a real count such as 0.
    QSqlQuery q;
    return q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(table)) && q.next() ? q.value(0).toInt() : -1;
}

// The list's first row ticked, as the operator picks it.
void pickFirstRow(QTableView *view)
{
    // Selects the whole first row through the selection model, without a mouse click, so the row
    // counts as picked before any delete button is pressed.
    view->selectionModel()->select(view->model()->index(0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace
// Needed so RefusedStore can be a QTest data column and be read back by QFETCH.
Q_DECLARE_METATYPE(RefusedStore)

class TestLockedValues : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so each row starts from a fresh held
    // program with the same stored data.
    void init();
    // Runs after each row. It forgets the passwords and then drops the held program, so nothing
    // remembered carries into the next row.
    void cleanup();

    void dietPlanOpenedDuringALockSaysBusy_data();
    void dietPlanOpenedDuringALockSaysBusy();
    void aStoreRefusedForALockChangesNothingAndSaysSo_data();
    void aStoreRefusedForALockChangesNothingAndSaysSo();
    void anotherPersonChosenDuringALock_data();
    void anotherPersonChosenDuringALock();
    void settingsNeverReadAtStartAreNotShownAsStored_data();
    void settingsNeverReadAtStartAreNotShownAsStored();
    void aMeasurementStoredBeforeIsShownOrSaidUnreadable_data();
    void aMeasurementStoredBeforeIsShownOrSaidUnreadable();

private:
    // Both wrap the held program's call in QVERIFY. A failed QVERIFY returns only from the helper;
    // the row is still marked failed, and the calling test goes on running.
    void lock();
    void release();

    // Owns the program under test and the other program that can hold the database. It is made in
    // init and reset in cleanup.
    std::unique_ptr<HeldProgram> m_program;
};

void TestLockedValues::init()
{
    // The program is built first; every insert, window and notifier below relies on it.
    m_program = std::make_unique<HeldProgram>();
    QVERIFY(m_program->isReady());

    // Two people exist, but only the first has a result. The delete rows expect exactly these
    // counts: 2 people and 1 result.
    QVERIFY(insertPerson(Person, QStringLiteral("林明"), QStringLiteral("男"), 1984, 3, 2, 175.0));
    QVERIFY(insertPerson(QStringLiteral("P8"), QStringLiteral("王芳"), QStringLiteral("女"), 1990, 5, 6, 162.0));
    QVERIFY(insertResult(sampleResult(TestID, Person)));
    // The focus is set before the report window is built. The stored-diagnosis check after the
    // block confirms that the save landed on this result.
    global::resultInFocus().setTestID(TestID);
    {
        // Scoped, so the report window is destroyed before the checks and leaves no window behind.
        reportdlg report;
        report.diagnosisEdit->setPlainText(Diagnosis);
        report.doctorEdit->setText(QStringLiteral("李医生"));
        report.saveDiagnosisButton->click();
    }
    // Every later check that the diagnosis is unchanged compares against this stored value.
    QCOMPARE(storedOfResult(QStringLiteral("Diagnosis")), Diagnosis);
    // Cleared so that messages raised during setup are never counted by a test.
    m_program->notifier().clear();
}

void TestLockedValues::cleanup()
{
    passwords::forgetAll();
    m_program.reset();
}

void TestLockedValues::lock()
{
    QVERIFY(m_program->lock());
}

void TestLockedValues::release()
{
    QVERIFY(m_program->release());
}

void TestLockedValues::dietPlanOpenedDuringALockSaysBusy_data()
{
    // An empty test number makes the dialog find the person's newest result itself; both ways must
    // fail the same way under the lock.
    QTest::addColumn<QString>("testID");
    QTest::newRow("the result in focus (主窗口)") << TestID;
    QTest::newRow("the person's newest result") << QString();
}

// 膳食计划 opened while the database is held: it says the database is
// busy (never that the person has no results), shows and stores no
// diagnosis, and after 重新读取 shows the result, its diagnosis and the
// food table.
void TestLockedValues::dietPlanOpenedDuringALockSaysBusy()
{
    QFETCH(QString, testID);
    // Taken while the database is free, because the snapshot itself has to read every table.
    const QString before = everythingStored();
    lock();
    // As the main window opens it when its own read of the plan failed.
    foodAdvice dialog(-1, Person, nullptr, testID);
    dialog.show();
    // Gathered while the lock is still held, so it records what the window says during the lock.
    const QString told = said(m_program->notifier(), &dialog);
    QVERIFY2(told.contains(busyWords()), qPrintable(told));
    QVERIFY2(dialog.windowTitle().contains(busyWords()), qPrintable(dialog.windowTitle()));
    // A read that failed must not be reported as an empty result set.
    QVERIFY2(!told.contains(QStringLiteral("没有该人员的测试结果")), qPrintable(told));
    // The food list too says why in the program's words, not the driver's.
    QVERIFY2(dialog.readProblemLabel->text().contains(QStringLiteral("食物列表无法读取:") + busyWords()),
             qPrintable(dialog.readProblemLabel->text()));
    // The driver's own phrasing must never reach the operator, whether in the title, a label or a
    // box.
    QVERIFY2(!told.contains(QLatin1String("Unable")) && !told.contains(QStringLiteral("数据库报告")), qPrintable(told));
    QVERIFY(dialog.readAgainButton->isVisibleTo(&dialog));
    // An empty diagnosis field together with disabled save and default buttons keeps an unread
    // diagnosis from being stored over the real one.
    QVERIFY(dialog.diagnosisEdit->toPlainText().isEmpty());
    QVERIFY(!dialog.saveDiagnosisButton->isEnabled());
    QVERIFY(!dialog.defaultDiagnosisButton->isEnabled());
    // Switches the plan off; the plan is switched on again after the re-read, where it has to show
    // its figures.
    dialog.planButton->click(); // off
    // The slots are called directly because clicking a disabled button does nothing in Qt. This
    // proves that the handlers themselves refuse, not just the disabled buttons.
    dialog.saveDiagnosis();
    dialog.morenDiagnosis();
    const QString pressed = said(m_program->notifier(), &dialog);
    QVERIFY2(!pressed.contains(QStringLiteral("没有测试数据")), qPrintable(pressed));
    QVERIFY2(!pressed.contains(QStringLiteral("没有该人员的测试结果")), qPrintable(pressed));
    // The exact text, full-width colon included, that a refused diagnosis save must produce.
    QVERIFY2(m_program->notifier().texts().contains(QStringLiteral("诊断未能保存：") + busyWords()), qPrintable(pressed));
    release();
    // The snapshot is taken after the release, since it cannot be read under the lock. It must
    // still match the state before the lock.
    QCOMPARE(everythingStored(), before);

    m_program->notifier().clear();
    // Cleared first, so any message raised by the re-read or the plan makes the empty-messages
    // check fail.
    dialog.readAgainButton->click();
    QVERIFY(!dialog.readAgainButton->isVisibleTo(&dialog));
    QVERIFY2(dialog.windowTitle().contains(TestID), qPrintable(dialog.windowTitle()));
    QCOMPARE(dialog.diagnosisEdit->toPlainText(), Diagnosis);
    QVERIFY(dialog.foodView->model()->rowCount() > 0);
    QVERIFY(dialog.saveDiagnosisButton->isEnabled());
    dialog.planButton->click();
    QVERIFY2(dialog.summaryLabel->text().contains(QStringLiteral("推荐热量")), qPrintable(dialog.summaryLabel->text()));
    QVERIFY2(m_program->notifier().messages.isEmpty(), qPrintable(said(m_program->notifier())));
    dialog.saveDiagnosisButton->click();
    // Saving right after the re-read leaves the stored diagnosis equal to the original, which
    // shows the field holds the diagnosis that was read and not a computed one.
    QCOMPARE(storedOfResult(QStringLiteral("Diagnosis")), Diagnosis);
}

void TestLockedValues::aStoreRefusedForALockChangesNothingAndSaysSo_data()
{
    // Each row is one window that stores, given as a RefusedStore, plus the start of the warning
    // it must raise.
    QTest::addColumn<RefusedStore>("action");
    QTest::addColumn<QString>("words"); // what the box says, before the busy reason

    // Every 膳食计划 row gets a new dialog of its own. The cast to QWidget lets one open function
    // serve all the rows.
    auto diet = [] { return static_cast<QWidget *>(new foodAdvice(1, Person, nullptr, TestID)); };
    auto dietOf = [](QWidget *w) { return static_cast<foodAdvice *>(w); };
    // Nothing is typed here; the diagnosis read while the database was free must still be shown
    // after the refused press.
    QTest::newRow("膳食计划: 默认诊断") << RefusedStore{
        diet, [](QWidget *) {}, [](QWidget *w) { static_cast<foodAdvice *>(w)->defaultDiagnosisButton->click(); },
        [dietOf](QWidget *w) { return dietOf(w)->diagnosisEdit->toPlainText(); }, Diagnosis,
        [](QWidget *w) {
            // Nothing computed from the result not read: a save after the
            // release erases nothing.
            static_cast<foodAdvice *>(w)->saveDiagnosisButton->click();
            QCOMPARE(storedOfResult(QStringLiteral("Diagnosis")), Diagnosis);
        }} << QStringLiteral("测试结果无法读取:");
    // Typed text that replaces the diagnosis must still be in the field after the refusal.
    QTest::newRow("膳食计划: 保存诊断") << RefusedStore{
        diet, [dietOf](QWidget *w) { dietOf(w)->diagnosisEdit->setPlainText(QStringLiteral("多喝水")); },
        [dietOf](QWidget *w) { dietOf(w)->saveDiagnosisButton->click(); },
        [dietOf](QWidget *w) { return dietOf(w)->diagnosisEdit->toPlainText(); }, QStringLiteral("多喝水")}
        << QStringLiteral("诊断未能保存：");
    QTest::newRow("膳食计划: 编辑食谱 保存") << RefusedStore{
        diet,
        [dietOf](QWidget *w) {
            foodAdvice *d = dietOf(w);
            // The second page holds the food list. A real mouse click at the centre of the first
            // cell selects that food, as the operator does, before 修改 opens it for editing.
            d->pageTab->setCurrentIndex(1);
            const QModelIndex first = d->foodModel->index(0, 0);
            QTest::mouseClick(d->foodView->viewport(), Qt::LeftButton, {}, d->foodView->visualRect(first).center());
            d->modFoodButton->click();
            d->fatEdit->setText(QStringLiteral("12.5"));
        },
        [dietOf](QWidget *w) { dietOf(w)->saveFoodButton->click(); },
        [dietOf](QWidget *w) { return dietOf(w)->fatEdit->text(); }, QStringLiteral("12.5")}
        << QString(); // "<food>保存失败"
    QTest::newRow("查看报告: 保存诊断") << RefusedStore{
        [] { return static_cast<QWidget *>(new reportdlg); },
        [](QWidget *w) { static_cast<reportdlg *>(w)->diagnosisEdit->setPlainText(QStringLiteral("多喝水")); },
        [](QWidget *w) { static_cast<reportdlg *>(w)->saveDiagnosisButton->click(); },
        [](QWidget *w) { return static_cast<reportdlg *>(w)->diagnosisEdit->toPlainText(); }, QStringLiteral("多喝水")}
        << QStringLiteral("诊断未能保存：");

    auto window = [] {
        // Shown like the operator's window. The main window is built again for every row that uses
        // it.
        auto *m = new MainWindow;
        m->show();
        return static_cast<QWidget *>(m);
    };
    auto main = [](QWidget *w) { return static_cast<MainWindow *>(w); };
    // The check runs after the release. The doctor in force stays empty until a store succeeds,
    // and the kept name is stored and put in force by a second 确定.
    QTest::newRow("主窗口: 操作医师 确定") << RefusedStore{
        window, [main](QWidget *w) { main(w)->doctorEdit->setText(QStringLiteral("王医生")); },
        [main](QWidget *w) { main(w)->doctorButton->click(); },
        [main](QWidget *w) { return main(w)->doctorEdit->text(); }, QStringLiteral("王医生"),
        [main](QWidget *w) {
            // Not stored, not in force; kept, the name is stored by the
            // next 确定 and then in force.
            QCOMPARE(global::doctor, QString());
            main(w)->doctorButton->click();
            QCOMPARE(global::doctor, QStringLiteral("王医生"));
            QCOMPARE(storedOfUnit(QStringLiteral("Doctor")), QStringLiteral("王医生"));
        }} << QStringLiteral("操作医师姓名没有保存:");
    QTest::newRow("主窗口: 保存人员") << RefusedStore{
        window,
        [main](QWidget *w) {
            // QVERIFY here returns only from this lambda; a person not chosen still shows up
            // later, when the shown fields are compared.
            QVERIFY(choosePerson(*main(w), Person));
            main(w)->nameEdit->setText(QStringLiteral("林明明"));
            main(w)->heightEdit->setText(QStringLiteral("176.5"));
        },
        [main](QWidget *w) { main(w)->savePersonButton->click(); },
        [main](QWidget *w) { return main(w)->nameEdit->text() + QLatin1Char(' ') + main(w)->heightEdit->text(); },
        QStringLiteral("林明明 176.5")} << QStringLiteral("人员“P7”的修改没有保存:");
    // 添加人员 clears the panel for a new person. Each field is then set, so that the person the
    // refused save would have stored is known field by field.
    QTest::newRow("主窗口: 添加人员 保存人员") << RefusedStore{
        window,
        [main](QWidget *w) {
            MainWindow *m = main(w);
            m->addPersonButton->click();
            m->uidEdit->setText(QStringLiteral("P9"));
            m->nameEdit->setText(QStringLiteral("赵敏"));
            // Index 2 is the entry that the expected text reads as "女".
            m->sexCombo->setCurrentIndex(2);
            m->birthYearSpin->setValue(1992);
            m->heightEdit->setText(QStringLiteral("163"));
        },
        [main](QWidget *w) { main(w)->savePersonButton->click(); },
        [main](QWidget *w) {
            MainWindow *m = main(w);
            return QStringList{m->uidEdit->text(), m->nameEdit->text(), m->sexCombo->currentText(),
                               m->birthYearSpin->text(), m->heightEdit->text()}
                .join(QLatin1Char(' '));
        },
        QStringLiteral("P9 赵敏 女 1992 163")} << QStringLiteral("人员“P9”没有保存:");

    // Each group of 连接与设置, its field typed on and its button pressed.
    auto settings = [] {
        auto *d = new connectconfig;
        d->show();
        return static_cast<QWidget *>(d);
    };
    using Field = std::function<QString(connectconfig *)>;
    // Builds a RefusedStore from a field, a pointer to the group's button and the expected text.
    // These rows have no check, so the default second store after the release must change the
    // stored tables.
    const auto group = [settings](std::function<void(connectconfig *)> type, QPushButton *connectconfig::*button,
                                  Field shown, const QString &typed) {
        return RefusedStore{settings, [type](QWidget *w) { type(static_cast<connectconfig *>(w)); },
                            [button](QWidget *w) { (static_cast<connectconfig *>(w)->*button)->click(); },
                            [shown](QWidget *w) { return shown(static_cast<connectconfig *>(w)); }, typed};
    };
    // The prefix shared by most settings groups; 单位信息 uses a prefix of its own.
    const QString saved = QStringLiteral("设置没有保存:");
    QTest::newRow("连接与设置: 单位信息") << group([](connectconfig *d) { d->unitNameEdit->setText(QStringLiteral("东院")); },
                                           &connectconfig::unitSureButton,
                                           [](connectconfig *d) { return d->unitNameEdit->text(); }, QStringLiteral("东院"))
                                     << QStringLiteral("单位信息修改失败:");
    QTest::newRow("连接与设置: 通讯端口") << group([](connectconfig *d) { d->commModeCombo->setCurrentIndex(0); },
                                           &connectconfig::commModeSureButton,
                                           [](connectconfig *d) { return QString::number(d->commModeCombo->currentIndex()); },
                                           QStringLiteral("0"))
                                     << saved;
    QTest::newRow("连接与设置: 串口") << group(
        [](connectconfig *d) {
            // The serial link first (stored), so its port can be chosen.
            d->commModeCombo->setCurrentIndex(0);
            // This store runs before the test's snapshot, so it counts as part of the stored state
            // and not as a change the lock should have blocked.
            d->commModeSureButton->click();
            d->portCombo->setCurrentText(QStringLiteral("ttyS7"));
        },
                                         &connectconfig::portSureButton,
                                         [](connectconfig *d) { return d->portCombo->currentText(); }, QStringLiteral("ttyS7"))
                                  << saved;
    QTest::newRow("连接与设置: 仪器IP") << group([](connectconfig *d) { d->ipEdit->setText(QStringLiteral("127.0.0.9")); },
                                          &connectconfig::ipSureButton,
                                          [](connectconfig *d) { return d->ipEdit->text(); }, QStringLiteral("127.0.0.9"))
                                   << saved;
    QTest::newRow("连接与设置: 打印纸") << group([](connectconfig *d) { d->printModeCombo->setCurrentIndex(1); },
                                          &connectconfig::printModeSureButton,
                                          [](connectconfig *d) { return QString::number(d->printModeCombo->currentIndex()); },
                                          QStringLiteral("1"))
                                   << saved;
    QTest::newRow("连接与设置: 报告纸样式") << group([](connectconfig *d) { d->sheetCombo->setCurrentText(QStringLiteral("BCA-K3")); },
                                            &connectconfig::sheetSureButton,
                                            [](connectconfig *d) { return d->sheetCombo->currentText(); }, QStringLiteral("BCA-K3"))
                                     << saved;
    QTest::newRow("连接与设置: 语言") << group([](connectconfig *d) { d->languageCombo->setCurrentText(QStringLiteral("English")); },
                                         &connectconfig::languageSureButton,
                                         [](connectconfig *d) { return d->languageCombo->currentText(); }, QStringLiteral("English"))
                                  << saved;
    QTest::newRow("连接与设置: 度量衡") << group([](connectconfig *d) { d->measureCombo->setCurrentIndex(1); },
                                          &connectconfig::measureSureButton,
                                          [](connectconfig *d) { return QString::number(d->measureCombo->currentIndex()); },
                                          QStringLiteral("1"))
                                   << saved;
    QTest::newRow("连接与设置: 备份地址") << group([](connectconfig *d) { d->backupEdit->setText(QStringLiteral("pics")); },
                                           &connectconfig::backupSaveButton,
                                           [](connectconfig *d) { return d->backupEdit->text(); }, QStringLiteral("pics"))
                                    << saved;
    QTest::newRow("连接与设置: 备份报告名") << group([](connectconfig *d) { d->imageModeCombo->setCurrentIndex(1); },
                                            &connectconfig::imageModeSaveButton,
                                            [](connectconfig *d) { return QString::number(d->imageModeCombo->currentIndex()); },
                                            QStringLiteral("1"))
                                     << saved;
    QTest::newRow("连接与设置: HTTP服务器地址") << group([](connectconfig *d) { d->serverAddressEdit->setText(QStringLiteral("http://up.example/u")); },
                                                 &connectconfig::httpSaveButton,
                                                 [](connectconfig *d) { return d->serverAddressEdit->text(); },
                                                 QStringLiteral("http://up.example/u"))
                                          << saved;
    QTest::newRow("连接与设置: 远程数据库连接") << group([](connectconfig *d) { d->dbModeCombo->setCurrentIndex(1); },
                                              &connectconfig::dbModeSureButton,
                                              [](connectconfig *d) { return QString::number(d->dbModeCombo->currentIndex()); },
                                              QStringLiteral("1"))
                                       << saved;
    QTest::newRow("连接与设置: 远程数据库信息") << group(
        [](connectconfig *d) {
            // 修改 is pressed first, before the name is typed, as the operator does it.
            d->dbChangeButton->click();
            d->dbNameEdit->setText(QStringLiteral("clinic"));
        },
        &connectconfig::dbSaveButton, [](connectconfig *d) { return d->dbNameEdit->text(); }, QStringLiteral("clinic"))
                                       << saved;
    QTest::newRow("连接与设置: ftp服务器连接") << group([](connectconfig *d) { d->ftpModeCombo->setCurrentIndex(1); },
                                               &connectconfig::ftpModeSureButton,
                                               [](connectconfig *d) { return QString::number(d->ftpModeCombo->currentIndex()); },
                                               QStringLiteral("1"))
                                        << saved;
    QTest::newRow("连接与设置: FTP连接") << group(
        [](connectconfig *d) {
            d->ftpChangeButton->click();
            d->ftpServerEdit->setText(QStringLiteral("127.0.0.8"));
        },
        &connectconfig::ftpSaveButton, [](connectconfig *d) { return d->ftpServerEdit->text(); }, QStringLiteral("127.0.0.8"))
                                     << saved;
    QTest::newRow("连接与设置: 字号") << group([](connectconfig *d) { d->fontSizeEdit->setText(QStringLiteral("15")); },
                                         &connectconfig::fontSizeSureButton,
                                         [](connectconfig *d) { return d->fontSizeEdit->text(); }, QStringLiteral("15"))
                                  << saved;

    // The mapping forms and the positions of the pre-printed forms.
    const auto mapping = [](std::function<QDialog *()> open) {
        // Both mapping dialogs contain a MappingForm. The row works on its first edit field, after
        // 修改 has been pressed.
        const auto form = [](QWidget *w) { return w->findChild<MappingForm *>(); };
        return RefusedStore{[open] {
                                QDialog *d = open();
                                d->show();
                                return static_cast<QWidget *>(d);
                            },
                            [form](QWidget *w) {
                                form(w)->modifyButton->click();
                                form(w)->edits().first()->setText(QStringLiteral("typed_name"));
                            },
                            [form](QWidget *w) { form(w)->saveButton->click(); },
                            [form](QWidget *w) { return form(w)->edits().first()->text(); },
                            QStringLiteral("typed_name")};
    };
    QTest::newRow("远程数据库映射: 保存") << mapping([] { return new mapping::remotedb; })
                                    << QStringLiteral("数据库人员信息列表错误: ");
    QTest::newRow("http映射: 保存") << mapping([] { return new remotehttp; })
                                << QStringLiteral("数据库人员信息列表错误: ");
    const auto m1 = [](QWidget *w) {
        // The first tab's TabContent. Its Xmove box is the value typed and then checked.
        return static_cast<tabdlg *>(w)->tabWidget->widget(0)->findChild<TabContent *>();
    };
    QTest::newRow("套打位置调整: 保存") << RefusedStore{
        [] {
            auto *d = new tabdlg;
            d->show();
            return static_cast<QWidget *>(d);
        },
        [m1](QWidget *w) { m1(w)->moveBox(QStringLiteral("Xmove"))->setValue(7); },
        [m1](QWidget *w) { m1(w)->saveButton->click(); },
        [m1](QWidget *w) { return QString::number(m1(w)->moveBox(QStringLiteral("Xmove"))->value()); },
        QStringLiteral("7")} << QStringLiteral("数据库错误: ");

    // Deletes: nothing typed, the list as it stood is what must stay.
    QTest::newRow("膳食计划: 删除食物") << RefusedStore{
        diet, [](QWidget *) {}, [dietOf](QWidget *w) { dietOf(w)->delFoodButton->click(); },
        [dietOf](QWidget *w) { return QString::number(dietOf(w)->foodModel->rowCount()); }, QString(),
        [dietOf](QWidget *w) {
            foodAdvice *d = dietOf(w);
            // Read again first, then the one press after the release must remove exactly one row
            // from the stored food table.
            d->readAgainButton->click();
            const int foods = countOf(QStringLiteral("food"));
            d->delFoodButton->click();
            QCOMPARE(countOf(QStringLiteral("food")), foods - 1);
        }} << QStringLiteral("删除失败：");
    QTest::newRow("数据列表: 删除") << RefusedStore{
        [] {
            // Opened with an empty filter, and the first row is picked before the window is
            // returned, so the delete under the lock has a target.
            auto *list = new resultdlg(QString());
            pickFirstRow(list->tableView);
            return static_cast<QWidget *>(list);
        },
        [](QWidget *) {}, [](QWidget *w) { static_cast<resultdlg *>(w)->deleteButton->click(); },
        [](QWidget *w) { return QString::number(static_cast<resultdlg *>(w)->tableView->model()->rowCount()); },
        QString(),
        [](QWidget *w) {
            auto *list = static_cast<resultdlg *>(w);
            // After the refusal the list is read again and a row is picked again before the second
            // delete.
            list->searchButton->click(); // the list read again, as the operator asks
            pickFirstRow(list->tableView);
            list->deleteButton->click();
            // Zero, because init stored a single result.
            QCOMPARE(countOf(QStringLiteral("Result")), 0);
        }} << QStringLiteral("删除失败: ");
    QTest::newRow("人员管理: 删除用户") << RefusedStore{
        [] {
            auto *list = new userdlg;
            pickFirstRow(list->tableView);
            return static_cast<QWidget *>(list);
        },
        [](QWidget *) {}, [](QWidget *w) { static_cast<userdlg *>(w)->deleteButton->click(); },
        [](QWidget *w) { return QString::number(static_cast<userdlg *>(w)->tableView->model()->rowCount()); },
        QString(),
        [](QWidget *w) {
            auto *list = static_cast<userdlg *>(w);
            pickFirstRow(list->tableView);
            list->deleteButton->click();
            // One of the two people from init remains.
            QCOMPARE(countOf(QStringLiteral("Person")), 1);
        }} << QStringLiteral("删除失败: ");
}

// A store pressed while another program holds the database, in every
// window that stores: nothing stored and nothing put in force, one warning
// says what was not stored and why in the words every window uses, nothing
// the window shows speaks the driver's words, and the window keeps what
// was typed (or, for a delete, the list as it stood); once free, the same
// store keeps it.
void TestLockedValues::aStoreRefusedForALockChangesNothingAndSaysSo()
{
    QFETCH(RefusedStore, action);
    QFETCH(QString, words);
    // The unique_ptr deletes the window when the test returns, including an early return on a
    // failed check.
    std::unique_ptr<QWidget> window(action.open());
    action.type(window.get());
    // Taken after typing, so it holds the operator's work; after the refused store the window must
    // show exactly this.
    const QString shownBefore = action.shown(window.get());
    if (!action.typed.isEmpty())
        QCOMPARE(shownBefore, action.typed);
    // Both values are read while the database is free: every stored table, and the doctor in
    // force.
    const QString before = everythingStored();
    const QString doctor = global::doctor;
    // Cleared so that only the messages caused by the refused store are counted.
    m_program->notifier().clear();
    lock();
    action.store(window.get());
    // Read before the release, so labels that describe the lock are captured.
    const QString shown = said(m_program->notifier(), window.get());
    release();
    QCOMPARE(everythingStored(), before);
    // The doctor in force must not change when the store that would have set it was refused.
    QCOMPARE(global::doctor, doctor);
    QStringList warnings;
    for (const Notifier::Message &m : m_program->notifier().messages)
        if (m.kind == Notifier::Kind::Warning && !m.buttons.testFlag(QMessageBox::No)) // not a question asked first
            warnings << m.text;
    const QString all = warnings.join(QLatin1Char('\n'));
    // Exactly one refusal, starting with the row's own words and containing the shared busy
    // reason.
    QVERIFY2(warnings.size() == 1 && warnings.first().startsWith(words) && warnings.first().contains(busyWords()),
             qPrintable(all));
    for (const char *driver : {"locked", "Unable", "数据库报告"})
        QVERIFY2(!shown.contains(QString::fromUtf8(driver)), qPrintable(shown));
    // The window still shows what was typed, or the list as it stood.
    QCOMPARE(action.shown(window.get()), shownBefore);
    m_program->notifier().clear();
    // Rows without a check just press the store again, which must now change the stored tables.
    if (action.check) {
        action.check(window.get());
    } else {
        action.store(window.get());
        QVERIFY2(everythingStored() != before, "not stored once the database is free");
    }
    const QStringList told = m_program->notifier().texts();
    // Once the database is free, no message may repeat the busy reason.
    QVERIFY2(!told.join(QLatin1Char('\n')).contains(busyWords()), qPrintable(told.join(QLatin1Char('\n'))));
}

void TestLockedValues::anotherPersonChosenDuringALock_data()
{
    // Whether a name is typed before the other person is chosen.
    QTest::addColumn<bool>("typed");
    QTest::newRow("nothing typed") << false;
    QTest::newRow("a name typed") << true;
}

// Another person clicked in the list while the database is held: with
// nothing typed nobody is asked about typed work (the person's results
// are said to be unreadable); typed work is still asked about.
void TestLockedValues::anotherPersonChosenDuringALock()
{
    QFETCH(bool, typed);
    MainWindow w;
    w.show();
    QVERIFY(choosePerson(w, Person));
    if (typed)
        w.nameEdit->setText(QStringLiteral("林明明"));
    m_program->notifier().clear();
    // The question about unsaved work, if it is asked, is answered Cancel, which keeps the typed
    // work on the panel.
    m_program->notifier().answers << QMessageBox::Cancel;
    const QString before = everythingStored();
    lock();
    const bool moved = choosePerson(w, QStringLiteral("P8"));
    release();
    QCOMPARE(everythingStored(), before);
    const QString told = said(m_program->notifier());
    // The question is asked only when there is typed work; with nothing typed it must never
    // appear.
    QCOMPARE(told.contains(QStringLiteral("人员信息已修改,尚未保存。是否保存?")), typed);
    if (typed) {
        // Kept: the typed name stays on the panel.
        QVERIFY(!moved);
        QCOMPARE(w.nameEdit->text(), QStringLiteral("林明明"));
    } else {
        QVERIFY(moved);
        QVERIFY2(told.contains(busyWords()), qPrintable(told));
        // With nothing typed the focus moves to the new person even though that person's results
        // could not be read.
        QCOMPARE(global::personInFocus().uid(), QStringLiteral("P8"));
    }
}

// One setting the settings window shows: how it is stored by an earlier
// run (through the window), and what the window then shows.
struct StoredSetting
{
    // Run in an earlier window; the row's setting is stored through that window's own button.
    std::function<void(connectconfig &)> store;
    // Turns what a window shows into text that can be compared with expected.
    std::function<QString(connectconfig &)> shown;
    QString expected;
};
Q_DECLARE_METATYPE(StoredSetting)

void TestLockedValues::settingsNeverReadAtStartAreNotShownAsStored_data()
{
    // Each row stores one setting through an earlier window; a window opened later, after a
    // start-up read that failed, must show that setting.
    QTest::addColumn<StoredSetting>("setting");
    QTest::newRow("http addresses") << StoredSetting{
        [](connectconfig &s) {
            s.serverAddressEdit->setText(QStringLiteral("http://up.example/u"));
            s.personAddressEdit->setText(QStringLiteral("http://person.example/p"));
            s.reportAddressEdit->setText(QStringLiteral("http://rep.example/r"));
            s.httpSaveButton->click();
        },
        [](connectconfig &s) {
            return s.serverAddressEdit->text() + QLatin1Char(' ') + s.personAddressEdit->text() + QLatin1Char(' ')
                + s.reportAddressEdit->text();
        },
        QStringLiteral("http://up.example/u http://person.example/p http://rep.example/r")};
    // Unlike the other rows, the expected text here is the shipped mode and a note, not the stored
    // choice.
    QTest::newRow("print mode") << StoredSetting{
        [](connectconfig &s) {
            s.printModeCombo->setCurrentIndex(1);
            s.printModeSureButton->click();
        },
        // The run prints on the shipped mode: the choice shows that mode,
        // with the note that it is this run's and not stored.
        [](connectconfig &s) {
            return QString::number(s.printModeCombo->currentIndex()) + QLatin1Char(' ')
                + (s.printModeNote->isVisibleTo(&s) ? s.printModeNote->text() : QStringLiteral("(no note)"));
        },
        QStringLiteral("0 本次运行按“使用白纸”打印,尚未保存;按“确定”保存。")};
    QTest::newRow("units") << StoredSetting{
        [](connectconfig &s) {
            s.measureCombo->setCurrentIndex(1);
            s.measureSureButton->click();
        },
        [](connectconfig &s) { return QString::number(s.measureCombo->currentIndex()); }, QStringLiteral("1")};
    QTest::newRow("link type") << StoredSetting{
        [](connectconfig &s) {
            s.commModeCombo->setCurrentIndex(0);
            s.commModeSureButton->click();
        },
        [](connectconfig &s) {
            // The link type also decides which button is enabled, so the text records both the
            // index and which button is live.
            return QString::number(s.commModeCombo->currentIndex()) + (s.ipSureButton->isEnabled() ? " ip" : " port");
        },
        QStringLiteral("0 port")};
    QTest::newRow("remote database mode") << StoredSetting{
        [](connectconfig &s) {
            s.dbModeCombo->setCurrentIndex(1);
            s.dbModeSureButton->click();
        },
        [](connectconfig &s) { return QString::number(s.dbModeCombo->currentIndex()); }, QStringLiteral("1")};
    QTest::newRow("FTP mode") << StoredSetting{
        [](connectconfig &s) {
            s.ftpModeCombo->setCurrentIndex(1);
            s.ftpModeSureButton->click();
        },
        [](connectconfig &s) { return QString::number(s.ftpModeCombo->currentIndex()); }, QStringLiteral("1")};
    QTest::newRow("font size") << StoredSetting{
        [](connectconfig &s) {
            s.fontSizeEdit->setText(QStringLiteral("15"));
            s.fontSizeSureButton->click();
        },
        [](connectconfig &s) { return s.fontSizeEdit->text(); }, QStringLiteral("15")};
}

// A run whose start-up read of the settings gave up (another program held
// the database): 连接与设置 opened once the database is free shows what
// is stored, read by itself, never the defaults in force (the print mode
// shows the mode the run prints on, said to be this run's and not stored);
// a save of one group stores that group's change alone and puts it in force.
void TestLockedValues::settingsNeverReadAtStartAreNotShownAsStored()
{
    QFETCH(StoredSetting, setting);
    {
        // An earlier run stores the setting through its window.
        connectconfig earlier;
        // The block destroys the earlier window before this run's start-up is staged.
        setting.store(earlier);
    }
    // The earlier store must not have been refused, or the later checks would test nothing.
    QVERIFY2(!m_program->notifier().texts().join(QLatin1Char('\n')).contains(QStringLiteral("没有保存")),
             qPrintable(m_program->notifier().texts().join(QLatin1Char('\n'))));
    const QString storedBefore = everythingStored();

    // This run: its start-up read finds the database held.
    global::resetToDefaults();
    passwords::forgetAll();
    lock();
    // The start-up read under the lock must report exactly one entry; the window settings are then
    // applied from whatever it left.
    QCOMPARE(settingstables::readStartupSettings().size(), 1);
    settingstables::applyWindowSettings();
    release();
    // A problem must be recorded for the window settings, since they were not read.
    QVERIFY(!settingstables::windowSettingsProblem().isEmpty());

    connectconfig settings;
    // The window opened after the release reads the settings itself, so it shows no read problem.
    QVERIFY(!settings.readProblemLabel->isVisibleTo(&settings));
    QCOMPARE(setting.shown(settings), setting.expected);
    // Saving another group stores that group alone: the setting read stays.
    settings.reportAddressEdit->setText(QStringLiteral("http://rep2.example/r"));
    settings.httpSaveButton->click();
    QCOMPARE(global::ReportAddress, QStringLiteral("http://rep2.example/r"));
    connectconfig again;
    // Only the http row's expected text contains the old report address, so this replacement
    // changes nothing for the other rows.
    QCOMPARE(setting.shown(again), QString(setting.expected).replace(QStringLiteral("http://rep.example/r"),
                                                                     QStringLiteral("http://rep2.example/r")));
    if (QTest::currentDataTag() != QByteArray("http addresses")) {
        QString stored = everythingStored();
        // The new report address in its place within the stored text is swapped for an empty one.
        // What is left must equal the snapshot, so no other setting was written.
        QCOMPARE(stored.replace(QStringLiteral(";;http://rep2.example/r;"), QStringLiteral(";;;")), storedBefore);
    } else {
        // For the http row, all three addresses are stored together in one semicolon-separated
        // value.
        QCOMPARE(storedOfUnit(QStringLiteral("ServerAddress")),
                 QStringLiteral("http://up.example/u;http://person.example/p;http://rep2.example/r;"));
    }
}

void TestLockedValues::aMeasurementStoredBeforeIsShownOrSaidUnreadable_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("database free") << false;
    QTest::newRow("held by another program") << true;
}

// The station announces a measurement stored before (and its report
// picture not made again): the window shows the stored result, or says it
// cannot read it now, never nothing.
void TestLockedValues::aMeasurementStoredBeforeIsShownOrSaidUnreadable()
{
    QFETCH(bool, held);
    MainWindow w;
    w.show();
    // The focus is moved off the stored result, so anything shown about it has to come from the
    // announcement.
    global::resultInFocus().setTestID(QStringLiteral("0"));
    m_program->notifier().clear();
    const QString picture = QStringLiteral("报告图片没有生成");
    if (held)
        lock();
    // The station announces the stored measurement along with the picture note; the window must
    // respond while the lock is held.
    emit w.station().duplicateReceived(TestID, picture);
    // Read before the release, so what the window shows under the lock is what gets checked.
    const QString told = said(m_program->notifier(), &w);
    if (held)
        release();
    // Exactly one box, whether or not the result could be read.
    QCOMPARE(m_program->notifier().messages.size(), 1);
    QVERIFY2(told.contains(QStringLiteral("该测量结果之前已保存(测试编号 %1)").arg(TestID)), qPrintable(told));
    QVERIFY2(told.contains(picture), qPrintable(told));
    QCOMPARE(told.contains(busyWords()), held);
    // The saved result is said to be shown only when it could be read.
    QCOMPARE(told.contains(QStringLiteral("现在显示的是已保存的结果")), !held);
    if (held)
        QVERIFY2(told.contains(QStringLiteral("结果%1无法读取").arg(TestID)), qPrintable(told));
}

// Expands to a main function that creates the application and runs every slot of this class.
QTEST_MAIN(TestLockedValues)
#include "tst_lockedvalues.moc"

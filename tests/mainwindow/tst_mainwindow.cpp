/*
 * Qt Test cases that build the main window over a fresh SQLite database and check what the
 * operator would see and what ends up stored. init gives each test its own working directory, a
 * new default database, the program's globals reset to Chinese and SI units, a notifier that
 * records every message, and a fixed clock. The helpers in the anonymous namespace add rows
 * directly, read tables back, capture log lines and watch widget events. Most tests act through
 * the window's slots and then compare widget texts, the recorded messages or table rows. Dialogs
 * the window opens are caught through its dialogOpened signal and closed with a zero-delay reject,
 * which runs inside the dialog's own event loop, so the blocking call returns.
 */
#include "batchdlg.h"
#include "chooseperson.h"
#include "connectconfig.h"
#include "fakeinstrument.h"
#include "station.h"
#include "clock.h"
#include "global.h"
#include "idcardreader.h"
#include "linksession.h"
#include "localdatabase.h"
#include "lockwait.h"
#include "mainwindow.h"
#include "myqcombobox.h"
#include "personcsv.h"
#include "recordingnotifier.h"
#include "testenv.h"
#include "personinfocus.h"
#include "resultinfocus.h"
#include "testpace.h"
#include "windowfit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QDialog>
#include <QTextBrowser>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QElapsedTimer>
#include <QTimer>
#include <QApplication>
#include <QCursor>
#include <QToolBar>
#include "elidedline.h"

#include <QPlainTextEdit>
#include <QToolTip>
#include <QTranslator>
#include <QProgressDialog>
#include <algorithm>
#include <functional>
#include <QtTest>

#include <memory>

namespace {

// Tells each object of type T as it gets an event of `type`.
template <typename T> class EventsOf : public QObject
{
public:
    // Installs itself on the application rather than on one widget, so it sees the event for every
    // object, including dialogs and labels created later inside a blocking call. The watch lasts
    // exactly as long as this object: the destructor removes the filter, so a test limits
    // observation by scoping the instance.
    EventsOf(QEvent::Type type, std::function<void(const T *)> seen)
        : m_type(type)
        , m_seen(std::move(seen))
    {
        qApp->installEventFilter(this);
    }
    ~EventsOf() override { qApp->removeEventFilter(this); }

protected:
    // Always returns false, so the event still reaches its target and the watched widget behaves
    // as if nothing were watching. The callback runs only when the event type matches and the
    // watched object casts to T. Other objects of the same event type are passed over.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type)
            if (const auto *object = qobject_cast<const T *>(watched))
                m_seen(object);
        return false;
    }

private:
    QEvent::Type m_type;
    // Gets a const pointer, so callers can read the object's state at that moment but cannot
    // change it from inside the event.
    std::function<void(const T *)> m_seen;
};

// Tells each label as it is painted.
class LabelPaints : public EventsOf<QLabel>
{
public:
    // Reports each QLabel on every paint event, so the same label can be reported many times.
    // Callers that want each text once must drop repeats themselves, as the backup test does.
    explicit LabelPaints(std::function<void(const QLabel *)> painted)
        : EventsOf<QLabel>(QEvent::Paint, std::move(painted))
    {
    }
};

// Tells each progress dialog as it is shown.
class ShownProgress : public EventsOf<QProgressDialog>
{
public:
    // Reports a QProgressDialog when it gets its Show event, once per showing. This catches a
    // progress dialog that exists only inside a blocking backup call.
    explicit ShownProgress(std::function<void(const QProgressDialog *)> shown)
        : EventsOf<QProgressDialog>(QEvent::Show, std::move(shown))
    {
    }
};

// Filled by captureHandler only while it is installed as the message handler. It is shared by all
// tests and cleared in init, and again by tests that capture more than once.
QStringList capturedMessages;
// The handler that was in force before captureHandler was installed. Tests put it back right after
// the code under watch, so capture stays limited to that span.
QtMessageHandler previousHandler = nullptr;

// Records every message, debug ones included, so tests can count a slot's first log line. Only
// non-debug messages go on to the previous handler: warnings still reach the test output, and
// debug chatter stays out of it. With no previous handler, nothing is forwarded.
void captureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedMessages << message;
    if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, message);
}

// Runs on the default connection. QVERIFY2 inside a void helper marks the test failed and returns
// from this helper only, so the calling test goes on after a failed statement. The statement is
// used as the failure text.
void exec(const QString &sql)
{
    QSqlQuery q;
    QVERIFY2(q.exec(sql), qPrintable(sql));
}

// The unit UUID is always the literal 'site', and phone and note are empty. The date is split into
// the three birth columns, so QDate(1990, 1, 1) stores 1990, 1, 1. An invalid date would store its
// invalid parts, which is why callers pass a real date and null the columns afterwards when they
// need no birth year. Height is stored as the text given, so "170" stays "170" and not "170.0".
// Values are bound in placeholder order.
void addPerson(const QString &uid, const QString &name, const QString &sex, const QDate &birth, const QString &height)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("insert into Person(UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone,Note)"
                             "VALUES('site',?,?,?,?,?,?,?,'','')"));
    for (const QVariant &v : QVariantList{uid, name, sex, birth.year(), birth.month(), birth.day(), height})
        q.addBindValue(v);
    QVERIFY(q.exec());
}

// Sex, height, test date and WHR are fixed. The summary tests rely on the WHR 0.856 showing as
// 0.86 and on height 170.0. bodyType is a code string, and the tests expect the window to turn it
// into a label in the current language. Failures name the TestID.
void addResult(const QString &testId, const QString &uid, const QString &name, const QString &weight,
               const QString &bodyType)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("insert into Result(TestID,UID,Name,Sex,Height,TestDate,Weight,WHR,bodyType) "
                             "values(?,?,?,'男','170.0','2026-12-01',?,'0.856',?)"));
    for (const QVariant &v : QVariantList{testId, uid, name, weight, bodyType})
        q.addBindValue(v);
    QVERIFY2(q.exec(), qPrintable(testId));
}

// Every row of `table` in `db` in the order of `key`, each row its values.
QStringList tableRows(const QSqlDatabase &db, const QString &table, const QString &key)
{
    // Each call makes its own query on the given connection, so it can read the backup copy as
    // well as the default database.
    QSqlQuery q(db);
    // Table and key are spliced into the SQL text, so callers pass only fixed names. If the query
    // fails, the single "unreadable:" row carries the driver's reason into any comparison that
    // fails, and an empty result cannot match by accident.
    if (!q.exec(QStringLiteral("select * from %1 order by %2").arg(table, key)))
        return {QStringLiteral("unreadable: ") + q.lastError().text()};
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// What one statement on the file at `path` gives, on a connection of its own.
QStringList pragmaOn(const QString &path, const QString &statement)
{
    // Uses a named connection of its own, so the default connection, its transaction and its
    // journal mode settings stay untouched.
    const QString name = QStringLiteral("look_at_file");
    QStringList said;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (db.open() && q.exec(statement)) {
            while (q.next())
                said << q.value(0).toString();
        } else {
            said << QStringLiteral("failed: ") + q.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return said;
}

// Another program writing results into the database at `path`, one
// transaction each (TestIDs 2027000000001 on), until the file `stop` is
// there; it says "WRITING" once the first is in.
const char kWriter[] = R"py(import os, sqlite3, sys
db = sqlite3.connect(sys.argv[1], timeout=60, isolation_level=None)
db.execute('PRAGMA wal_autocheckpoint = 0')
for i in range(1, 1000000):
    if os.path.exists(sys.argv[2]):
        break
    db.execute('BEGIN IMMEDIATE')
    db.execute("INSERT INTO Result(TestID, UID, Name) VALUES (?, 'W1', 'writer')", ('2027%010d' % i,))
    db.execute('COMMIT')
    if i == 1:
        print('WRITING', flush=True)
)py";

// The toolbar's buttons in order, on its second row too where the window is
// too narrow for one.
QStringList toolbarTexts(const MainWindow &w)
{
    // The main toolbar's actions come first, then those of the object named toolBarSecondRow if
    // the window made one. The comparison therefore sees the same order whether the entries fit on
    // one row or wrap.
    QStringList texts;
    for (QAction *a : w.toolBar->actions())
        texts << a->text();
    if (const auto *second = w.findChild<QToolBar *>(QStringLiteral("toolBarSecondRow")))
        for (QAction *a : second->actions())
            texts << a->text();
    return texts;
}

} // namespace

// One private slot per test or data function; Qt Test runs them in declaration order, with init
// before and cleanup after each test function.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void toolbarByLanguage_data();
    void toolbarByLanguage();
    void translatedCaptions();
    void helpNamesTheWindowsButtons_data();
    void helpNamesTheWindowsButtons();
    void emptyRegisterForm();
    void bsLayout();
    void everyControlReachesOneSlot();
    void selectingAPersonFocusesItsLatestResult();
    void summaryShowsTheResultInUnits();
    void lockCutsAndUnlockRestoresTheLink();
    void waitLineKeepsTheWindowOnItsScreen();
    void refreshIsRefusedDuringATest();
    void operatorNameReachesTheTable();
    void operatorNameAfterAnotherModelWroteUnit();
    void staleSexIsNotCarriedOver();
    void unknownBirthMonthAndDayStayUnknown();
    void saveRefusals_data();
    void saveRefusals();
    void pcTestRefusesAnUnsendablePerson_data();
    void pcTestRefusesAnUnsendablePerson();
    void pcTestComparesTheHeightAsTyped_data();
    void pcTestComparesTheHeightAsTyped();
    void formRefusesImpossibleValues_data();
    void formRefusesImpossibleValues();
    void addingAPerson();
    void duplicateNumberKeepsAddMode();
    void updateRewritesTheResults();
    void everyPersonInReachAndEditedInPlace();
    void showingAndSavingInFeetKeepsTheHeight();
    void addButtonTwiceReturnsToNormal();
    void summaryFormats_data();
    void summaryFormats();
    void localSearch_data();
    void localSearch();
    void backupTwiceInOneSecond();
    void backupToldInTheProgramsLanguage_data();
    void backupToldInTheProgramsLanguage();
    void backupRemovesWhatAStoppedOneLeft();
    void backupHoldsWhatTheDatabaseHolds_data();
    void backupHoldsWhatTheDatabaseHolds();
    void aFailedBackupLeavesNothing();
    void helpPageByLanguage_data();
    void helpPageByLanguage();
    void f1OpensTheHelp();
    void contactShowsTheProgram();
    void dataListShowsAllResultsOrThePersons();
    void longListsShowTheBusyPointerUntilTheyShow_data();
    void longListsShowTheBusyPointerUntilTheyShow();
    void fieldsHavePlainAccessibleNames();
    void aFailedPersonSaveSaysWhatAndWhy_data();
    void aFailedPersonSaveSaysWhatAndWhy();
    void longStatusShowsItsBeginning();
    void destinationLineKeepsToOneLine();
    void identityCardFillsTheNewPerson();

private:
    // The temporary working directory for one test, made in init and dropped last in cleanup,
    // after the database that lives in it is closed.
    std::unique_ptr<TempWorkDir> dir;
    // Records every message the window shows, with its title, text and button texts, instead of
    // opening a message box. Tests read it through messages and texts() and clear it between
    // steps.
    std::unique_ptr<RecordingNotifier> notifier;
    // Gives the window one fixed time, so the backup file names, the year-based birth checks and
    // the "next year" refusals come out the same on every run.
    std::unique_ptr<FixedClock> clock;
};

void TestMainWindow::init()
{
    // The directory is made before the database opens, and cleanup undoes the steps in the reverse
    // order.
    dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
    global::resetToDefaults();
    // Each test starts in Chinese and SI units. A test that needs another language or unit sets
    // the global before building its window, because the window reads it when it is constructed.
    global::language = QStringLiteral("简体中文");
    global::measure = QStringLiteral("SI");
    notifier = std::make_unique<RecordingNotifier>();
    clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 12, 8), QTime(10, 0)));
    // Clock keeps only a raw pointer to the instance. cleanup clears it before the next init
    // replaces the object, so no stale pointer is left in force between tests.
    Clock::setInstance(clock.get());
    capturedMessages.clear();
}

void TestMainWindow::cleanup()
{
    // Clears the clock pointer first, so nothing reads the clock while the rest is torn down.
    Clock::setInstance(nullptr);
    // The screen's free area a test set, also when a check of it failed.
    windowfit::setFreeArea(QSize());
    // The notifier goes before the database is closed and the directory removed. The directory is
    // last because the database file lives inside it.
    notifier.reset();
    closeDefaultDatabase();
    dir.reset();
}

// Each row gives the toolbar entries expected in order, the remote button's text, whether a status
// bar exists and whether the ID card button is placed in a layout. Chinese has the three advice
// entries and Chinese contact text. English and Portuguese drop the advice entries, the status bar
// and the ID card button. An unknown language drops the advice entries but keeps the Chinese
// contact text, the status bar and the ID card button.
void TestMainWindow::toolbarByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("remoteButton");
    QTest::addColumn<bool>("statusBar");
    QTest::addColumn<bool>("idCardPlaced");
    const QStringList common{"连接与设置", "通讯调试", "批量采集", "用户列表", "数据列表", "查看报告", "曲线图"};
    QTest::newRow("Chinese") << "简体中文"
                             << common + QStringList{"膳食建议", "运动建议", "膳食计划", "上传数据", "数据备份", "使用帮助", "联系我们"}
                             << "远程数据库" << true << true;
    QTest::newRow("English") << "English" << common + QStringList{"上传数据", "数据备份", "使用帮助", "contact"} << "RemoteDB"
                             << false << false;
    // Without a translation loaded, the source text; the Portuguese
    // translation reads "Banco remoto".
    QTest::newRow("Portuguese") << "português" << common + QStringList{"上传数据", "数据备份", "使用帮助", "contato"}
                                << "远程数据库" << false << false;
    QTest::newRow("unknown") << "" << common + QStringList{"上传数据", "数据备份", "使用帮助", "联系我们"} << "远程数据库"
                             << true << true;
}

void TestMainWindow::toolbarByLanguage()
{
    // Only the columns used by QCOMPARE are fetched by hand. QTEST reads its column by name
    // itself.
    QFETCH(QString, language);
    QFETCH(bool, idCardPlaced);
    global::language = language;
    MainWindow w;
    QTEST(toolbarTexts(w), "entries");
    QTEST(w.remoteDBButton->text(), "remoteButton");
    QTEST(w.findChild<QStatusBar *>() != nullptr, "statusBar");
    // A parentless button is taken as one the window did not place. So the expected false means
    // that language leaves the ID card button off the window.
    QCOMPARE(w.readIDCardButton->parentWidget() != nullptr, idCardPlaced);
    // A translated text: without a translation loaded, its source text.
    QCOMPARE(w.summaryTable->horizontalHeaderItem(0)->text(), QStringLiteral("指标"));
}

void TestMainWindow::translatedCaptions()
{
    QTranslator translator;
    // Loads the compiled English translation from the directory named by QX_RUN_DIR. A missing
    // file fails here, before any caption is compared.
    QVERIFY(translator.load(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(QStringLiteral("tarnwick_en_CN.qm"))));
    QCoreApplication::installTranslator(&translator);
    global::language = QStringLiteral("English");
    global::measure = QStringLiteral("BS");
    {
        MainWindow w;
        QCOMPARE(toolbarTexts(w).first(), QStringLiteral("Settings"));
        // With BS units the weight row's caption names pounds, and the translation carries the
        // unit suffix through.
        QCOMPARE(w.summaryTable->item(6, 0)->text(), QStringLiteral("Weight(lb)"));
        QCOMPARE(w.summaryTable->horizontalHeaderItem(0)->text(), QStringLiteral("Indicator"));
        QCOMPARE(w.summaryTable->horizontalHeaderItem(1)->text(), QStringLiteral("Measured value"));
        QCOMPARE(w.sexCombo->itemText(1), QStringLiteral("male"));
        // Index 0 of the sex combo is the placeholder caption, and index 1 is the first real
        // choice.
        QCOMPARE(w.sexCombo->itemText(0), QStringLiteral("Gender"));
    }
    QCoreApplication::removeTranslator(&translator);
}

// Every button or toolbar entry a help page names in quotes is one the
// window shows in that language.
void TestMainWindow::helpNamesTheWindowsButtons_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("qmFile");
    QTest::addColumn<QString>("page");
    QTest::newRow("Chinese") << "简体中文" << "tarnwick_cn_CN.qm" << "软件帮助.html";
    QTest::newRow("English") << "English" << "tarnwick_en_CN.qm" << "readme-en.html";
    QTest::newRow("Portuguese") << "português" << "tarnwick_pt_CN.qm" << "readme-pt.html";
}

void TestMainWindow::helpNamesTheWindowsButtons()
{
    QFETCH(QString, language);
    QFETCH(QString, qmFile);
    QFETCH(QString, page);
    // Each row pairs a language with its translation file and the help page written for it. All
    // three are read from the same run directory.
    const QDir run(qEnvironmentVariable("QX_RUN_DIR"));
    QTranslator translator;
    QVERIFY(translator.load(run.filePath(qmFile)));
    QCoreApplication::installTranslator(&translator);
    global::language = language;
    QStringList shown;
    {
        MainWindow w;
        for (const QAction *action : w.findChildren<QAction *>())
            shown << action->text();
        for (const QAbstractButton *button : w.findChildren<QAbstractButton *>())
            shown << button->text();
    }
    QCoreApplication::removeTranslator(&translator);
    QFile file(run.filePath(page));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QString text = QString::fromUtf8(file.readAll());
    // Starting at <body> leaves out the head, whose quoted attribute values are not button names.
    text = text.mid(text.indexOf(QLatin1String("<body>"))); // the page as it reads
    QStringList named;
    // Takes text between straight or curly quotes that holds no quote or angle bracket. A match
    // therefore never spans markup: for example “连接与设置” yields that caption alone.
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("[\"“]([^\"”<>]+)[\"”]")).globalMatch(text);
    while (it.hasNext())
        named << it.next().captured(1);
    // At least five names must be found. A missing, empty or wrongly encoded page cannot then pass
    // with nothing to check.
    QVERIFY(named.size() >= 5);
    QStringList missing;
    // Every name missing from the window is gathered first, so a failure lists all of them at
    // once, not only the first.
    for (const QString &name : named) {
        if (!shown.contains(name))
            missing << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

// With an empty Person table, the form shows the next number "1" read-only, the birth year at its
// "not entered" dash, the sex placeholder and height 0.0. The summary table has its 8 by 6 caption
// grid, but no value cell yet, because no result has been shown.
void TestMainWindow::emptyRegisterForm()
{
    MainWindow w;
    QCOMPARE(w.uidEdit->text(), QStringLiteral("1"));
    QVERIFY(w.uidEdit->isReadOnly());
    // No birth date until one is entered.
    QCOMPARE(w.birthYearSpin->text(), QStringLiteral("—"));
    QCOMPARE(w.sexCombo->currentText(), QStringLiteral("性别"));
    QCOMPARE(w.heightEdit->text(), QStringLiteral("0.0"));
    QCOMPARE(w.bcaStateEdit->text(), QStringLiteral("未连接"));
    QVERIFY(w.bcaStateEdit->isReadOnly() && w.remoteStateEdit->isReadOnly());
    QCOMPARE(w.remoteStateEdit->text(), QStringLiteral("Connecting Server DB..."));
    QVERIFY(!w.queryStateButton->isVisibleTo(&w));
    QCOMPARE(w.summaryTable->rowCount(), 8);
    QCOMPARE(w.summaryTable->columnCount(), 6);
    QCOMPARE(w.summaryTable->item(6, 0)->text(), QStringLiteral("体重(kg)"));
    QVERIFY(!w.summaryTable->item(0, 1));
    // Across these tests newFlag is 0 for the normal form, 1 while a person is being added and 2
    // while a PC-controlled test runs. Any other value, such as 7, is refused as an unknown mode.
    QCOMPARE(w.newFlag, 0);
    QVERIFY(global::dpiVal >= 1.0);
    // "0" is the TestID meaning no result is in focus. Later tests set it to return the summary to
    // that state.
    QCOMPARE(global::resultInFocus().testID(), QStringLiteral("0"));
    QVERIFY(!global::personInFocus().any());
}

// Trace for the stored 170.0 cm: 170 / 2.54 = 66.93 in, which is 5 ft and 6.93 in, rounded to 7.
// The inch box appears only in BS units. The sex text 女 selects index 2. The weight-like captions
// gain "(lb)" while the height caption stays in cm.
void TestMainWindow::bsLayout()
{
    global::measure = QStringLiteral("BS");
    addPerson(QStringLiteral("P1"), QStringLiteral("Ann"), QStringLiteral("女"), QDate(1990, 1, 1), QStringLiteral("170.0"));
    MainWindow w;
    QVERIFY(w.inchEdit->isVisibleTo(&w));
    QCOMPARE(w.heightUnitLabel->text(), QStringLiteral("<font color='grey'>ft/in</font>"));
    QCOMPARE(w.heightEdit->text(), QStringLiteral("5"));
    QCOMPARE(w.inchEdit->text(), QStringLiteral("7"));
    QCOMPARE(w.sexCombo->currentIndex(), 2);
    for (const auto &cell : {qMakePair(6, 0), qMakePair(7, 2), qMakePair(6, 4)})
        QVERIFY(w.summaryTable->item(cell.first, cell.second)->text().endsWith(QStringLiteral("(lb)")));
    QCOMPARE(w.summaryTable->item(4, 0)->text(), QStringLiteral("身高(cm)"));

    global::measure = QStringLiteral("SI");
    // changeMeasure re-reads global::measure. Going back to SI shows the stored height text as
    // 170.0 again, not a value converted back from 5 ft 7 in.
    w.changeMeasure();
    QVERIFY(!w.inchEdit->isVisibleTo(&w));
    QCOMPARE(w.heightEdit->text(), QStringLiteral("170.0"));
    QCOMPARE(w.summaryTable->item(6, 0)->text(), QStringLiteral("体重(kg)"));
}

void TestMainWindow::everyControlReachesOneSlot()
{
    // The handler is installed only around construction, so the connect warnings Qt prints as
    // "QObject::connect..." for a bad signal or slot name are caught. Any such line fails the
    // test.
    previousHandler = qInstallMessageHandler(captureHandler);
    MainWindow w;
    qInstallMessageHandler(previousHandler);
    for (const QString &m : qAsConst(capturedMessages))
        QVERIFY2(!m.contains(QStringLiteral("QObject::")), qPrintable(m));

    // The upload action runs its slot: with no result in focus it sends
    // nothing and says so.
    notifier->clear();
    global::resultInFocus().setTestID(QStringLiteral("0"));
    // With the TestID at "0", the upload action must give exactly one message with the upload
    // title. Zero messages would mean the action is not connected, and two would mean it is
    // connected twice.
    w.uploadAction->trigger();
    QCOMPARE(notifier->messages.size(), 1);
    QCOMPARE(notifier->messages.first().title, QStringLiteral("上传数据"));
    QCOMPARE(notifier->messages.first().text, QStringLiteral("没有测试数据！"));
    // The chart action runs its slot once: with nobody registered, nobody
    // is in focus, and it says so.
    notifier->clear();
    w.chartAction->trigger();
    QCOMPARE(notifier->messages.size(), 1);
    QCOMPARE(notifier->messages.first().title, QStringLiteral("曲线图"));
    QCOMPARE(notifier->messages.first().text, QStringLiteral("请选择现有用户!"));
    // The person's results need a person.
    notifier->clear();
    w.personDataButton->click();
    QCOMPARE(notifier->messages.size(), 1);
    QCOMPARE(notifier->messages.first().title, QStringLiteral("人员数据"));
    // The link's controls run their slot once per click (told by its first log line).
    const QList<QPair<QPushButton *, QString>> linkControls = {{w.connectButton, "tcp client state is:"},
                                                               {w.queryStateButton, "checkBCAstate in TCP socket!"},
                                                               {w.startTestButton, "startPCctrl function"},
                                                               {w.stopTestButton, "stopPCctrl function"},
                                                               {w.disconnectButton, "disconnectBCA function"}};
    for (const auto &control : linkControls) {
        capturedMessages.clear();
        previousHandler = qInstallMessageHandler(captureHandler);
        control.first->click();
        qInstallMessageHandler(previousHandler);
        int runs = 0;
        for (const QString &m : qAsConst(capturedMessages))
            runs += m.startsWith(control.second) ? 1 : 0;
        QVERIFY2(runs == 1, qPrintable(control.second));
    }
    // The advice actions run their slot once per trigger.
    const QList<QPair<QAction *, QString>> adviceControls = {{w.nutritionAction, "viewNutritionAdvise function"},
                                                             {w.fitnessAction, "viewFitnessAdvise function"}};
    // The advice slots open modal dialogs. This handler queues a reject on a zero-delay timer
    // whose context is the dialog, so the reject runs inside that dialog's event loop and the
    // trigger call returns. The timer is dropped if the dialog is already gone.
    const QMetaObject::Connection closeAdvice = connect(&w, &MainWindow::dialogOpened, [](QDialog *dialog) {
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    for (const auto &control : adviceControls) {
        capturedMessages.clear();
        notifier->clear();
        previousHandler = qInstallMessageHandler(captureHandler);
        control.first->trigger();
        qInstallMessageHandler(previousHandler);
        QCOMPARE(capturedMessages.filter(control.second).size(), 1);
    }
    // Disconnected before the next handler is connected, so the later dialogs are counted without
    // this handler also queuing rejects for them.
    disconnect(closeAdvice);
    {
        capturedMessages.clear();
        previousHandler = qInstallMessageHandler(captureHandler);
        w.batchAction->trigger();
        qInstallMessageHandler(previousHandler);
        // The ^ anchor counts only lines that begin with the name. A later line that merely
        // mentions it is not a second run.
        QCOMPARE(capturedMessages.filter(QRegularExpression(QStringLiteral("^BeginBatch function"))).size(), 1);
    }
    // Controls that open a dialog of the window open exactly one.
    QStringList opened;
    connect(&w, &MainWindow::dialogOpened, [&](QDialog *dialog) {
        opened << dialog->windowTitle();
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    // Triggered in this order, so the expected titles must come in the same order, with exactly
    // one dialog each.
    for (QAction *action :
         {w.configAction, w.testAction, w.usersAction, w.dataListAction, w.helpAction, w.contactAction})
        action->trigger();
    QCOMPARE(opened,
             (QStringList{"系统设置", "体成分仪通讯协议测试", "用户列表", "测量结果列表", "使用说明", "联系我们"}));
    notifier->clear();
    w.backupAction->trigger();
    QCOMPARE(notifier->messages.size(), 1);
    QCOMPARE(notifier->messages.first().title, QStringLiteral("数据库备份"));
    // Buttons whose slots already work: one effect per click.
    notifier->clear();
    // The add button toggles: the first click enters add mode (1), and the second cancels back to
    // 0.
    w.addPersonButton->click();
    QCOMPARE(w.newFlag, 1);
    w.addPersonButton->click();
    QCOMPARE(w.newFlag, 0);
    // The empty form's sex is still the placeholder, so the save is refused by its first check and
    // nothing is written.
    w.savePersonButton->click();
    QCOMPARE(notifier->texts(), QStringList{"性别未填写!"});
}

void TestMainWindow::selectingAPersonFocusesItsLatestResult()
{
    // The apostrophe in A'1 makes any SQL built by pasting the number together break. "Masculino"
    // checks that a sex stored in another language's words still selects the first real choice.
    addPerson(QStringLiteral("A'1"), QStringLiteral("Ann"), QStringLiteral("Masculino"), QDate(2000, 12, 9),
              QStringLiteral("165"));
    addPerson(QStringLiteral("B2"), QStringLiteral("Bob"), QStringLiteral("男"), QDate(2000, 12, 8), QStringLiteral("180"));
    addResult(QStringLiteral("20261201100000"), QStringLiteral("A'1"), QStringLiteral("Ann"), QStringLiteral("60"), "5");
    addResult(QStringLiteral("20261202100000"), QStringLiteral("A'1"), QStringLiteral("Ann"), QStringLiteral("61"), "5");
    // The newest result carries the name "*". The focus is expected on the second result instead,
    // the newest that carries the person's name, and its 61 kg shows as 61.0 in the summary.
    addResult(QStringLiteral("20261203100000"), QStringLiteral("A'1"), QStringLiteral("*"), QStringLiteral("62"), "5");
    MainWindow w;
    // The form shows the newest person first, and that person is in focus.
    QCOMPARE(w.uidEdit->text(), QStringLiteral("B2"));
    QCOMPARE(global::personInFocus().uid(), QStringLiteral("B2"));
    QCOMPARE(global::resultInFocus().testID(), QStringLiteral("0"));

    w.personView->selectRow(1);
    QCOMPARE(global::personInFocus().uid(), QStringLiteral("A'1"));
    QCOMPARE(global::resultInFocus().testID(), QStringLiteral("20261202100000"));
    QCOMPARE(w.sexCombo->currentIndex(), 1);
    QCOMPARE(w.heightEdit->text(), QStringLiteral("165.0"));
    QCOMPARE(w.summaryTable->item(6, 1)->text(), QStringLiteral("61.0"));

    // Going back to a person without results sets the result in focus back to "0" rather than
    // leaving the other person's result.
    w.personView->selectRow(0);
    QCOMPARE(global::personInFocus().uid(), QStringLiteral("B2"));
    QCOMPARE(global::resultInFocus().testID(), QStringLiteral("0"));
}

void TestMainWindow::summaryShowsTheResultInUnits()
{
    // bodyType "8" is the code behind the overweight label in Chinese and "Muscular" in English.
    addResult(QStringLiteral("20261201100000"), QStringLiteral("U1"), QStringLiteral("Ann"), QStringLiteral("70"), "8");
    MainWindow w;
    global::resultInFocus().setTestID(QStringLiteral("20261201100000"));
    w.displayData();
    QCOMPARE(w.summaryTable->item(6, 1)->text(), QStringLiteral("70.0"));
    QCOMPARE(w.summaryTable->item(5, 5)->text(), QStringLiteral("0.86"));
    QCOMPARE(w.summaryTable->item(7, 5)->text(), QStringLiteral("超重型"));
    QCOMPARE(w.currentResult.PBF_Min, 10.0);

    global::measure = QStringLiteral("BS");
    global::language = QStringLiteral("English");
    w.displayData();
    // Trace: 70 kg × 2.20462 = 154.32 lb, shown as 154.3. Height stays at 170.0 cm in row 4 in
    // either unit. currentResult keeps kilograms, because uploads send kilograms whatever the
    // display shows.
    QCOMPARE(w.summaryTable->item(6, 1)->text(), QStringLiteral("154.3"));
    QCOMPARE(w.summaryTable->item(4, 1)->text(), QStringLiteral("170.0"));
    QCOMPARE(w.summaryTable->item(7, 5)->text(), QStringLiteral("Muscular"));
    QCOMPARE(w.currentResult.Weight, 70.0); // uploads send kg

    // No row for the TestID: every cell refilled, numbers 0.
    global::resultInFocus().setTestID(QStringLiteral("0"));
    w.displayData();
    QCOMPARE(w.summaryTable->item(6, 1)->text(), QStringLiteral("0.0"));
    QCOMPARE(w.summaryTable->item(5, 5)->text(), QStringLiteral("0.00"));
    QCOMPARE(w.summaryTable->item(0, 1)->text(), QString());
    QCOMPARE(w.currentResult.PBF_Max, 28.0);
    // Value cells sit in columns 1, 3 and 5. Eight rows times three columns gives 24, so every
    // value cell must exist even with no result.
    int items = 0;
    for (int r = 0; r < 8; ++r)
        for (int c = 1; c < 6; c += 2)
            items += w.summaryTable->item(r, c) ? 1 : 0;
    QCOMPARE(items, 24);
}

// The line that tells of a wait for the database, shown while another
// program holds it, grows no window past its screen: a window at its least
// size on a screen with no room to spare keeps within the screen, its
// content scrolled, while the line shows. In English, whose window has no
// status line of its own, the line comes with the status bar.
void TestMainWindow::waitLineKeepsTheWindowOnItsScreen()
{
    global::language = QStringLiteral("English");
    // A large free area first, so the window can be shown and grown to the size its layout needs.
    windowfit::setFreeArea(QSize(1920, 1040));
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, pacedMs(5000)));
    w.resize(windowfit::neededSize(&w));
    QCoreApplication::processEvents();
    const QSize room = w.size();
    // The free area is then set to exactly the window plus the frame allowance, and roomFor must
    // then equal the current size. The window has no spare room when the wait line appears.
    windowfit::setFreeArea(room + windowfit::frameAllowance);
    QCOMPARE(windowfit::roomFor(&w), room);
    // Another connection holds an exclusive lock, so the window's next read must wait and announce
    // the wait.
    DatabaseHolder other(localdb::fileName(), QStringLiteral("BEGIN EXCLUSIVE"));
    QVERIFY(other.isHolding());
    bool seen = false;
    bool lineShown = false;
    QSize during;
    const QMetaObject::Connection told =
        connect(&storage::LockWait::instance(), &storage::LockWait::waiting, &w, [&] {
            if (seen)
                return;
            seen = true;
            // The line's layout and the window's answer to it.
            for (int i = 0; i < 3; ++i)
                QCoreApplication::sendPostedEvents();
            lineShown = w.databaseWaitLabel && w.databaseWaitLabel->isVisible();
            during = w.size();
            other.release();
        });
    w.refreshPerson();
    disconnect(told);
    // The free area is reset before the checks. cleanup resets it again in case an earlier check
    // returned first.
    windowfit::setFreeArea(QSize());
    QVERIFY(seen);
    QVERIFY(lineShown);
    QVERIFY2(during.width() <= room.width() && during.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 on a screen with room for %3x%4")
                            .arg(during.width())
                            .arg(during.height())
                            .arg(room.width())
                            .arg(room.height())));
}

// Rows are newest first: B2 is row 0 and A1 is row 1. Selecting row 1 puts A1 in the form and in
// focus.
void TestMainWindow::lockCutsAndUnlockRestoresTheLink()
{
    addPerson(QStringLiteral("A1"), QStringLiteral("Ann"), QStringLiteral("女"), QDate(1990, 1, 1), QStringLiteral("160"));
    addPerson(QStringLiteral("B2"), QStringLiteral("Bob"), QStringLiteral("男"), QDate(1980, 1, 1), QStringLiteral("180"));
    MainWindow w;
    w.personView->selectRow(1);
    QCOMPARE(global::personInFocus().uid(), QStringLiteral("A1"));
    w.newFlag = 2;
    // lockPersonInfo makes the fields read-only and copies the person into currentResult. After
    // this the form stops following the list: selecting B2 changes neither the form nor the focus.
    w.lockPersonInfo(160.0);
    QVERIFY(w.nameEdit->isReadOnly());
    QCOMPARE(w.currentResult.Name, QStringLiteral("Ann"));
    w.personView->selectRow(0);
    QCOMPARE(w.uidEdit->text(), QStringLiteral("A1")); // the form no longer follows the list
    QCOMPARE(global::personInFocus().uid(), QStringLiteral("A1"));

    // Called twice on purpose. The second unlock must not connect the list to the form mapper
    // again.
    w.unlockPersonInfo();
    w.unlockPersonInfo();
    QCOMPARE(w.newFlag, 0);
    QVERIFY(!w.nameEdit->isReadOnly());
    // One currentIndexChanged per selection change means a single connection. Two would mean the
    // double unlock linked the list twice.
    QSignalSpy moved(w.personMapper, SIGNAL(currentIndexChanged(int)));
    w.personView->selectRow(1);
    QCOMPARE(moved.count(), 1); // one link, not two
    QCOMPARE(global::personInFocus().uid(), QStringLiteral("A1"));
}

void TestMainWindow::refreshIsRefusedDuringATest()
{
    addPerson(QStringLiteral("A1"), QStringLiteral("Ann"), QStringLiteral("女"), QDate(1990, 1, 1), QStringLiteral("160"));
    MainWindow w;
    // While a PC-controlled test runs (2) the refresh is refused with its message, and the unknown
    // mode 7 gets the "wrong mode" message instead.
    w.newFlag = 2;
    w.refreshPerson();
    QCOMPARE(notifier->texts(), QStringList{"当前在主控测试状态,无法刷新列表,请先完成测试或停止主控"});
    w.newFlag = 7;
    w.refreshPerson();
    QCOMPARE(notifier->texts().last(), QStringLiteral("软件模式不正确,请重启软件"));
    // A refresh while a person is being added keeps the add form and moves
    // no focus to the list's first person.
    w.newFlag = 0;
    // Add mode with typed text, then a person added behind the window's back. The refresh must
    // keep newFlag 1 and the typed name, and must not move the focus from A1.
    w.addPerson();
    w.nameEdit->setText(QStringLiteral("typed"));
    addPerson(QStringLiteral("C3"), QStringLiteral("Cat"), QStringLiteral("女"), QDate(1990, 1, 1), QStringLiteral("160"));
    w.refreshPerson();
    QCOMPARE(w.newFlag, 1);
    QCOMPARE(w.nameEdit->text(), QStringLiteral("typed"));
    QCOMPARE(global::personInFocus().uid(), QStringLiteral("A1"));
}

void TestMainWindow::operatorNameReachesTheTable()
{
    // Sets the operator name in the Unit table directly, so the window shows the name read from
    // storage and not one of its own.
    exec(QStringLiteral("update Unit set Doctor='Dr. Old'"));
    MainWindow w;
    QCOMPARE(w.doctorEdit->text(), QStringLiteral("Dr. Old"));
    // The apostrophe checks that the name is bound and not pasted into SQL. It must come back
    // intact from the table and from global::doctor.
    w.doctorEdit->setText(QStringLiteral("Dr. O'Neil"));
    w.doctorButton->click();
    QCOMPARE(notifier->texts(), QStringList{"操作医师修改成功！"});
    QCOMPARE(global::doctor, QStringLiteral("Dr. O'Neil"));
    QSqlQuery q(QStringLiteral("select Doctor from Unit"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Dr. O'Neil"));

    // Nothing written, no success reported.
    notifier->clear();
    // Renaming the table makes the next write fail. The message must carry the driver's own
    // reason, and global::doctor must keep the last stored name.
    exec(QStringLiteral("alter table Unit rename to UnitGone"));
    w.doctorEdit->setText(QStringLiteral("Dr. New"));
    w.doctorButton->click();
    QCOMPARE(notifier->texts(), QStringList{"操作医师姓名没有保存:数据库报告:no such table: Unit"});
    // Not stored, not in force; the typed name stays for another try.
    QCOMPARE(global::doctor, QStringLiteral("Dr. O'Neil"));
    QCOMPARE(w.doctorEdit->text(), QStringLiteral("Dr. New"));
}

void TestMainWindow::operatorNameAfterAnotherModelWroteUnit()
{
    MainWindow w;
    {
        // A second model writes column 1 of the Unit row (UnitName) and submits. The window's
        // later save of the operator name must keep that value, which rules out writing back a
        // stale copy of the whole row.
        QSqlTableModel other;
        other.setTable(QStringLiteral("Unit"));
        other.setEditStrategy(QSqlTableModel::OnManualSubmit);
        QVERIFY(other.select());
        QVERIFY(other.setData(other.index(0, 1), QStringLiteral("North Clinic")));
        QVERIFY(other.submitAll());
    }
    w.doctorEdit->setText(QStringLiteral("Dr. B"));
    w.doctorButton->click();
    QCOMPARE(notifier->texts(), QStringList{"操作医师修改成功！"});
    QSqlQuery q(QStringLiteral("select UnitName, Doctor from Unit"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("North Clinic"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("Dr. B"));
}

void TestMainWindow::staleSexIsNotCarriedOver()
{
    // N1 is stored with an empty sex. After M1 shows index 1, selecting N1 must drop the combo to
    // the placeholder rather than keep the previous person's choice.
    addPerson(QStringLiteral("N1"), QStringLiteral("Nobody"), QString(), QDate(1990, 1, 1), QStringLiteral("170"));
    addPerson(QStringLiteral("M1"), QStringLiteral("Max"), QStringLiteral("男"), QDate(1990, 1, 1), QStringLiteral("170"));
    MainWindow w;
    w.personView->selectRow(0);
    QCOMPARE(w.sexCombo->currentIndex(), 1);
    w.personView->selectRow(1);
    QCOMPARE(w.uidEdit->text(), QStringLiteral("N1"));
    QCOMPARE(w.sexCombo->currentIndex(), 0);
}

// A person read from a file has no birth month or day: selected after one
// who has, the form says "not known" and a save keeps them empty.
void TestMainWindow::unknownBirthMonthAndDayStayUnknown()
{
    addPerson(QStringLiteral("K1"), QStringLiteral("Kim"), QStringLiteral("女"), QDate(1985, 6, 20), QStringLiteral("160"));
    // Imported from a person file, which holds no birth month or day.
    const personcsv::ImportResult imported =
        personcsv::importPersons(personcsv::header().toUtf8() + "\nsite,C1,Cai,男,1990,170.0,,,\n");
    QVERIFY(imported.ok);
    QCOMPARE(imported.taken, 1);
    MainWindow w;
    // K1 was added first, so it is row 1. Its month 6 and day 20 are shown before the imported
    // person is selected.
    w.personView->selectRow(1); // newest first: K1 is the second row
    QCOMPARE(w.uidEdit->text(), QStringLiteral("K1"));
    QCOMPARE(w.birthMonthSpin->text(), QStringLiteral("6"));
    QCOMPARE(w.birthDaySpin->text(), QStringLiteral("20"));
    w.personView->selectRow(0);
    QCOMPARE(w.uidEdit->text(), QStringLiteral("C1"));
    QCOMPARE(w.birthYearSpin->value(), 1990);
    // The dash is the spin boxes' "not entered" display. The previous person's 6 and 20 must not
    // linger.
    QCOMPARE(w.birthMonthSpin->text(), QStringLiteral("—"));
    QCOMPARE(w.birthDaySpin->text(), QStringLiteral("—"));

    w.noteEdit->setText(QStringLiteral("edited"));
    // A save that changes only the note must keep BirthMonth and BirthDay NULL, not write 0 or the
    // last shown values.
    w.savePerson();
    QCOMPARE(notifier->texts(), QStringList{"数据已更新!"});
    QSqlQuery q(QStringLiteral("select BirthYear, BirthMonth, BirthDay, Note from Person where UID='C1'"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1990);
    QVERIFY(q.value(1).isNull());
    QVERIFY(q.value(2).isNull());
    QCOMPARE(q.value(3).toString(), QStringLiteral("edited"));

    // The other person is shown as stored again, and a month set on the
    // imported person is written.
    w.personView->selectRow(1);
    QCOMPARE(w.birthMonthSpin->value(), 6);
    w.personView->selectRow(0);
    QCOMPARE(w.birthMonthSpin->text(), QStringLiteral("—"));
    // A month set on the imported person is stored (3), while the day left unknown stays NULL.
    w.birthMonthSpin->setValue(3);
    w.savePerson();
    QSqlQuery again(QStringLiteral("select BirthMonth, BirthDay from Person where UID='C1'"));
    QVERIFY(again.next());
    QCOMPARE(again.value(0).toInt(), 3);
    QVERIFY(again.value(1).isNull());
}

// A person the instrument could not be sent is refused before the test
// starts, with the field named; the window stays as it was.
void TestMainWindow::pcTestRefusesAnUnsendablePerson_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<int>("birthYear");
    QTest::addColumn<QString>("message");
    // The fixed clock's year is earlier than both years here, so each one is after "this year" and
    // is refused before anything is sent.
    QTest::newRow("born in 2200") << "F1" << 2200 << "出生年份晚于今年,请修改出生日期并保存后再开始主控";
    QTest::newRow("born next year") << "F2" << 2027 << "出生年份晚于今年,请修改出生日期并保存后再开始主控";
    QTest::newRow("'#' in a stored number") << "F#3" << 1990
                                            << "该人员编号无法发送给仪器(为空、含有“#”或过长),请修改人员编号并保存后再开始主控";
    // Stored without a birth year (0 here: NULL in the row): the year is
    // missing, not different from the register.
    QTest::newRow("no birth year") << "F4" << 0 << "该人员没有出生年份,请输入出生年份并保存人员后再开始主控";
}

void TestMainWindow::pcTestRefusesAnUnsendablePerson()
{
    QFETCH(QString, uid);
    QFETCH(int, birthYear);
    QFETCH(QString, message);
    addPerson(uid, QStringLiteral("Fay"), QStringLiteral("女"), QDate(birthYear ? birthYear : 1990, 1, 1),
              QStringLiteral("165"));
    if (birthYear == 0)
        exec(QStringLiteral("update Person set BirthYear=NULL, BirthMonth=NULL, BirthDay=NULL"));
    MainWindow w;
    w.personView->selectRow(0);
    QCOMPARE(w.uidEdit->text(), uid);
    // An open serial link (a pseudo-terminal nobody answers on).
    FakeInstrument line;
    global::commMode = QStringLiteral("serial");
    global::portName = line.startSerial();
    QVERIFY(!global::portName.isEmpty());
    QCOMPARE(w.station().openLinkByHand(), measurement::Station::HandOpen::Opened);
    QVERIFY(w.station().linkOpen());
    notifier->clear();
    // The start button must refuse with the data row's message and leave everything untouched:
    // mode 0, no PC control and editable fields.
    w.startTestButton->click();
    QCOMPARE(notifier->texts(), QStringList{message});
    QCOMPARE(w.newFlag, 0);
    QVERIFY(!w.station().pcControl());
    QVERIFY(!w.nameEdit->isReadOnly());
    // The link is closed before the fake line is destroyed at the end of the scope.
    w.station().closeLinkByHand();
}

void TestMainWindow::pcTestComparesTheHeightAsTyped_data()
{
    QTest::addColumn<QString>("registered"); // cm
    QTest::addColumn<QString>("typedIn");    // the units in force when typed
    QTest::addColumn<QString>("typed");      // cm, or feet'inches
    QTest::addColumn<QString>("shownIn");    // the units switched to before 开始主控测试
    QTest::addColumn<QString>("refusal");    // empty: the test starts
    const QString differs = QStringLiteral("该ID号人员的身高信息,与数据库信息不符,请查证并保存人员后再开始主控");
    // 5'11 shows 180.3 and 180 alike: what was typed is compared.
    QTest::newRow("180 typed in cm, shown in ft/in as the register's") << "180.3" << "SI" << "180" << "BS" << differs;
    // Nothing typed: the panel holds the register's own value, so the switch to feet and inches
    // passes.
    QTest::newRow("the register's height, shown in ft/in") << "180.3" << "SI" << "" << "BS" << "";
    // Typed in feet and inches, the height is the register's as it shows in them.
    QTest::newRow("5'11 typed, shown in cm") << "180.0" << "BS" << "5'11" << "SI" << "";
    // 5 ft 10 in = 70 in, which does not show as the register's 5 ft 11 in, so the height is
    // refused.
    QTest::newRow("5'10 typed, shown in cm") << "180.0" << "BS" << "5'10" << "SI" << differs;
}

// 开始主控测试 after a unit switch: the height the operator left on the panel
// is compared with the register, in the units it was typed in, never the
// conversion the panel shows of it.
void TestMainWindow::pcTestComparesTheHeightAsTyped()
{
    QFETCH(QString, registered);
    QFETCH(QString, typedIn);
    QFETCH(QString, typed);
    QFETCH(QString, shownIn);
    QFETCH(QString, refusal);
    addPerson(QStringLiteral("H1"), QStringLiteral("Hal"), QStringLiteral("男"), QDate(1980, 1, 1), registered);
    global::measure = typedIn;
    MainWindow w;
    w.show();
    QVERIFY(choosePerson(w, QStringLiteral("H1")));
    // Splits at the apostrophe: "5'11" gives "5" and "11", and "180" gives "180" with an empty
    // inch box.
    if (!typed.isEmpty()) {
        w.heightEdit->setText(typed.section(QLatin1Char('\''), 0, 0));
        w.inchEdit->setText(typed.section(QLatin1Char('\''), 1, 1));
    }
    // 系统设置 → 度量衡 → 确定.
    const QMetaObject::Connection hook = connect(&w, &MainWindow::dialogOpened, this, [&](QDialog *dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            if (auto *settings = qobject_cast<connectconfig *>(dialog)) {
                settings->measureCombo->setCurrentIndex(shownIn == QLatin1String("SI") ? 0 : 1);
                settings->measureSureButton->click();
            }
            dialog->done(QDialog::Rejected);
        });
    });
    w.config();
    disconnect(hook);
    // The confirm button must have set the global units to the target before the height check
    // runs.
    QCOMPARE(global::measure, shownIn);
    // An open serial link (a pseudo-terminal nobody answers on).
    FakeInstrument line;
    global::commMode = QStringLiteral("serial");
    global::portName = line.startSerial();
    QVERIFY(!global::portName.isEmpty());
    QCOMPARE(w.station().openLinkByHand(), measurement::Station::HandOpen::Opened);
    notifier->clear();
    w.startTestButton->click();
    QCOMPARE(notifier->texts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    // A start that passes puts the window in test mode 2. A refusal leaves it at 0.
    QCOMPARE(w.newFlag, refusal.isEmpty() ? 2 : 0);
    w.station().closeLinkByHand();
}

void TestMainWindow::saveRefusals_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("stored");
    // The sex placeholder is refused in every language, with the source message, because no
    // translator is loaded.
    QTest::newRow("placeholder zh") << "简体中文" << 0 << "N9" << "170" << "性别未填写!" << false;
    QTest::newRow("placeholder en") << "English" << 0 << "N9" << "170" << "性别未填写!" << false;
    QTest::newRow("placeholder pt") << "português" << 0 << "N9" << "170" << "性别未填写!" << false;
    // Height bounds as the rows show them: 49.9 and 230.1 are refused, while 50 and 230 are
    // stored, so both ends are inclusive.
    QTest::newRow("49.9") << "简体中文" << 1 << "N9" << "49.9" << "身高不在正常范围内!" << false;
    QTest::newRow("50") << "简体中文" << 1 << "N9" << "50" << "" << true;
    QTest::newRow("230") << "简体中文" << 2 << "N9" << "230" << "" << true;
    QTest::newRow("230.1") << "简体中文" << 2 << "N9" << "230.1" << "身高不在正常范围内!" << false;
    QTest::newRow("no height") << "简体中文" << 2 << "N9" << "" << "身高不得为空!" << false;
    QTest::newRow("no number") << "简体中文" << 2 << "" << "170" << "用户编号不得为空!" << false;
    // A '#' or '/' in the number is refused with the list of forbidden characters. An apostrophe
    // (O'Hara) is allowed and stored.
    QTest::newRow("separator in number") << "简体中文" << 2 << "N#9" << "170"
                                         << "用户编号不能含有空格或字符 # * / \\ : ? \" < > |" << false;
    QTest::newRow("slash in number") << "English" << 1 << "a/b" << "170"
                                     << "用户编号不能含有空格或字符 # * / \\ : ? \" < > |" << false;
    QTest::newRow("quote in number") << "português" << 1 << "O'Hara" << "170" << "" << true;
}

void TestMainWindow::saveRefusals()
{
    QFETCH(QString, language);
    QFETCH(int, sex);
    QFETCH(QString, uid);
    QFETCH(QString, height);
    QFETCH(QString, message);
    QFETCH(bool, stored);
    global::language = language;
    MainWindow w;
    w.addPerson();
    QCOMPARE(w.newFlag, 1);
    w.uidEdit->setText(uid);
    w.nameEdit->setText(QStringLiteral("Test"));
    w.sexCombo->setCurrentIndex(sex);
    w.birthYearSpin->setValue(1985);
    w.heightEdit->setText(height);
    w.savePerson();
    QCOMPARE(notifier->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // Looks the number up with a bound value, so O'Hara is found as typed.
    QSqlQuery q;
    q.prepare(QStringLiteral("select Sex, Height from Person where UID=?"));
    q.addBindValue(uid);
    QVERIFY(q.exec());
    QCOMPARE(q.next(), stored);
    if (stored) {
        // Sex is stored as the combo's item text in the window's language. Height is stored with
        // one decimal: "50" becomes "50.0" and "230" becomes "230.0".
        QCOMPARE(q.value(0).toString(), w.sexCombo->itemText(sex));
        QCOMPARE(q.value(1).toString(), QString::number(height.toDouble(), 'f', 1));
        // A stored new person ends add mode and becomes the person in focus.
        QCOMPARE(w.newFlag, 0);
        QCOMPARE(global::personInFocus().uid(), uid);
    }
}

// Today is 2026-12-08: a new person is refused with the field named, and
// a name is stored trimmed; an edited person is held to the same rules.
void TestMainWindow::formRefusesImpossibleValues_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("message");
    // A birth date on the fixed clock's own day is accepted: "not later than this year" includes
    // this year.
    QTest::newRow("this year") << true << 2026 << 12 << 8 << "Test" << "170" << "";
    // The year box left on "not entered" (0 puts it there): never stored as
    // 1900.
    QTest::newRow("no birth year") << true << 0 << 6 << 15 << "Test" << "170" << "出生年份未填写!";
    QTest::newRow("next year") << true << 2027 << 1 << 1 << "Test" << "170" << "出生年份不得晚于今年!";
    QTest::newRow("year 2200") << true << 2200 << 1 << 1 << "Test" << "170" << "出生年份不得晚于今年!";
    // February 31 does not exist, and the refusal names the date rather than storing a rolled-over
    // day.
    QTest::newRow("2001-02-31") << true << 2001 << 2 << 31 << "Test" << "170" << "出生日期不存在!";
    QTest::newRow("height xyz") << true << 1985 << 1 << 1 << "Test" << "xyz" << "身高不是数字!";
    QTest::newRow("height -5") << true << 1985 << 1 << 1 << "Test" << "-5" << "身高不在正常范围内!";
    QTest::newRow("height 99999") << true << 1985 << 1 << 1 << "Test" << "99999" << "身高不在正常范围内!";
    QTest::newRow("name of spaces") << true << 1985 << 1 << 1 << "   " << "170" << "姓名不得为空!";
    // Surrounding spaces are trimmed before storing, and a name of spaces only is empty and
    // refused.
    QTest::newRow("name trimmed") << true << 1985 << 1 << 1 << "  Ann Li " << "170" << "";
    QTest::newRow("edit: no birth year") << false << 0 << 5 << 5 << "Test" << "170" << "出生年份未填写!";
    QTest::newRow("edit: next year") << false << 2027 << 1 << 1 << "Test" << "170" << "出生年份不得晚于今年!";
    QTest::newRow("edit: 2001-04-31") << false << 2001 << 4 << 31 << "Test" << "170" << "出生日期不存在!";
    QTest::newRow("edit: height xyz") << false << 1985 << 1 << 1 << "Test" << "xyz" << "身高不是数字!";
    QTest::newRow("edit: name of spaces") << false << 1985 << 1 << 1 << " " << "170" << "姓名不得为空!";
    // An edit that passes gives the "updated" message, while a new person that passes gives none.
    QTest::newRow("edit: name trimmed") << false << 1985 << 1 << 1 << " Ann Li" << "170" << "数据已更新!";
}

void TestMainWindow::formRefusesImpossibleValues()
{
    QFETCH(bool, adding);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, name);
    QFETCH(QString, height);
    QFETCH(QString, message);
    // For edit rows, N9 exists beforehand with known old values, so a refusal can be shown to have
    // left them unchanged.
    if (!adding)
        addPerson(QStringLiteral("N9"), QStringLiteral("Old"), QStringLiteral("男"), QDate(1970, 5, 5),
                  QStringLiteral("180.0"));
    MainWindow w;
    if (adding) {
        w.addPerson();
        w.uidEdit->setText(QStringLiteral("N9"));
    } else {
        w.personView->selectRow(0);
    }
    w.nameEdit->setText(name);
    w.sexCombo->setCurrentIndex(1);
    w.birthYearSpin->setValue(year);
    w.birthMonthSpin->setValue(month);
    w.birthDaySpin->setValue(day);
    w.heightEdit->setText(height);
    w.savePerson();
    QCOMPARE(notifier->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // Stored means either no message (adding) or the updated message (editing). Every other
    // message is a refusal.
    const bool stored = message.isEmpty() || message == QStringLiteral("数据已更新!");
    QSqlQuery q(QStringLiteral("select Name, BirthYear, Height from Person where UID='N9'"));
    // An edit row always finds N9. An add row finds it only if the save passed.
    QCOMPARE(q.next(), adding ? stored : true);
    if (stored) {
        QCOMPARE(q.value(0).toString(), name.trimmed());
        QCOMPARE(q.value(1).toInt(), year);
    } else if (!adding) {
        QCOMPARE(q.value(0).toString(), QStringLiteral("Old"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("180.0"));
    }
}

void TestMainWindow::addingAPerson()
{
    global::language = QStringLiteral("English");
    global::measure = QStringLiteral("BS");
    MainWindow w;
    // The month and day are set before add mode to check that they are cleared, not carried into
    // the new person.
    w.birthMonthSpin->setValue(6);
    w.birthDaySpin->setValue(15);
    w.addPerson();
    QVERIFY(!w.uidEdit->isReadOnly());
    // Nothing of the birth date shown before is carried into the new person.
    QCOMPARE(QStringList({w.birthYearSpin->text(), w.birthMonthSpin->text(), w.birthDaySpin->text()}),
             QStringList({"—", "—", "—"}));
    w.uidEdit->setText(QStringLiteral("E7"));
    w.nameEdit->setText(QStringLiteral("Eve"));
    w.sexCombo->setCurrentIndex(2);
    w.birthYearSpin->setValue(1990);
    w.birthMonthSpin->setValue(4);
    w.birthDaySpin->setValue(5);
    // Trace: 5 ft 7 in = 67 in × 2.54 = 170.18 cm, stored as 170.2.
    w.heightEdit->setText(QStringLiteral("5"));
    w.inchEdit->setText(QStringLiteral("7"));
    w.savePerson();
    QVERIFY(notifier->messages.isEmpty());
    QSqlQuery q(QStringLiteral("select UUID, Name, Sex, BirthYear, BirthMonth, BirthDay, Height from Person"));
    QVERIFY(q.next());
    // The new person's UUID is the window's unit UUID, not the 'site' that the addPerson helper
    // writes.
    QCOMPARE(q.value(0).toString(), w.unitUUID);
    // In English, index 2 is stored as the English item text.
    QCOMPARE(q.value(2).toString(), QStringLiteral("female"));
    QCOMPARE(q.value(4).toInt(), 4);
    QCOMPARE(q.value(6).toString(), QStringLiteral("170.2"));
    QCOMPARE(w.uidEdit->text(), QStringLiteral("E7")); // the list shows the new person
    QVERIFY(w.uidEdit->isReadOnly());
}

void TestMainWindow::duplicateNumberKeepsAddMode()
{
    addPerson(QStringLiteral("D1"), QStringLiteral("Dan"), QStringLiteral("男"), QDate(1980, 1, 1), QStringLiteral("175"));
    addPerson(QStringLiteral("X2"), QStringLiteral("Xia"), QStringLiteral("女"), QDate(1980, 1, 1), QStringLiteral("165"));
    // On start the newest person, X2 (Xia), is in the form and in focus.
    MainWindow w;
    w.addPerson();
    w.uidEdit->setText(QStringLiteral("D1"));
    w.nameEdit->setText(QStringLiteral("Other"));
    w.sexCombo->setCurrentIndex(2);
    w.birthYearSpin->setValue(1990);
    w.heightEdit->setText(QStringLiteral("160"));
    // D1 already exists, so the save is refused. Add mode and the typed fields stay so the
    // operator can correct the number, and no row is added.
    w.savePerson();
    QCOMPARE(notifier->texts(), QStringList{"用户编号重复!请更换编号"});
    // The form stays to be corrected; the list is not filtered by it.
    QCOMPARE(w.newFlag, 1);
    QCOMPARE(w.nameEdit->text(), QStringLiteral("Other"));
    // The check for the duplicate must not leave the list filtered to the typed number: both
    // persons stay in the model.
    QCOMPARE(w.personModel->rowCount(), 2);
    QSqlQuery q(QStringLiteral("select count(*) from Person"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 2);
    // 取消添加: the panel of the person in focus again.
    w.addPerson();
    QCOMPARE(w.newFlag, 0);
    QCOMPARE(w.uidEdit->text(), global::personInFocus().uid());
    QCOMPARE(w.nameEdit->text(), QStringLiteral("Xia"));
}

void TestMainWindow::updateRewritesTheResults()
{
    addPerson(QStringLiteral("U1"), QStringLiteral("Una"), QStringLiteral("女"), QDate(1980, 1, 1), QStringLiteral("160.0"));
    addResult(QStringLiteral("20200101100000"), QStringLiteral("U1"), QStringLiteral("Una"), QStringLiteral("60"), "5");
    addResult(QStringLiteral("20261201100000"), QStringLiteral("U1"), QStringLiteral("Una"), QStringLiteral("61"), "5");
    // V2's result has another person's number. It must keep its own name after U1 is saved.
    addResult(QStringLiteral("20261201110000"), QStringLiteral("V2"), QStringLiteral("Vic"), QStringLiteral("80"), "5");
    MainWindow w;
    w.personView->selectRow(0);
    w.nameEdit->setText(QStringLiteral("Una Li"));
    w.birthYearSpin->setValue(1981);
    w.birthMonthSpin->setValue(3);
    w.heightEdit->setText(QStringLiteral("161.5"));
    // Saving U1 must copy the new name, birth year, month and height into both of U1's results,
    // whatever their dates.
    w.savePerson();
    QCOMPARE(notifier->texts(), QStringList{"数据已更新!"});
    QSqlQuery q(QStringLiteral("select Name, BirthYear, BirthMonth, Height from Result where UID='U1'"));
    int rows = 0;
    while (q.next()) {
        ++rows;
        QCOMPARE(q.value(0).toString(), QStringLiteral("Una Li"));
        QCOMPARE(q.value(1).toInt(), 1981);
        QCOMPARE(q.value(2).toInt(), 3);
        QCOMPARE(q.value(3).toString(), QStringLiteral("161.5"));
    }
    QCOMPARE(rows, 2);
    QSqlQuery other(QStringLiteral("select Name from Result where UID='V2'"));
    QVERIFY(other.next());
    QCOMPARE(other.value(0).toString(), QStringLiteral("Vic"));
    QSqlQuery person(QStringLiteral("select Name, Height from Person where UID='U1'"));
    QVERIFY(person.next());
    QCOMPARE(person.value(1).toString(), QStringLiteral("161.5"));
}

// The list holds every registered person at once (not 256 and then 255
// more a Ctrl+End); a person saved stays in focus where it stands, the list
// showing the change in its row.
void TestMainWindow::everyPersonInReachAndEditedInPlace()
{
    // Adding 600 rows inside one transaction lets SQLite commit once instead of 600 times.
    QSqlDatabase::database().transaction();
    for (int i = 0; i < 600; ++i)
        addPerson(QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Many %1").arg(i),
                  QStringLiteral("男"), QDate(1980, 1, 1), QStringLiteral("170.0"));
    QSqlDatabase::database().commit();
    MainWindow w;
    // All 600 rows must be in the model at once. QSqlQueryModel fetches from SQLite in batches of
    // 256, so 600 means the window fetched to the end and did not stop after the first batch.
    QCOMPARE(w.personModel->rowCount(), 600);
    w.personView->setCurrentIndex(w.personModel->index(0, 2));
    QTest::keyClick(w.personView, Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End reaches the last row, 599. With newest first, that row is M000, the oldest person.
    QCOMPARE(w.personView->currentIndex().row(), 599);
    QCOMPARE(w.uidEdit->text(), QStringLiteral("M000")); // the oldest, in the form
    w.nameEdit->setText(QStringLiteral("Renamed"));
    w.savePerson();
    QCOMPARE(notifier->texts(), QStringList{"数据已更新!"});
    // After the save the current row is still 599 and the row shows the new name in place, so the
    // model was not reset back to the top.
    QCOMPARE(w.personView->currentIndex().row(), 599);
    QCOMPARE(w.personModel->index(599, 3).data().toString(), QStringLiteral("Renamed"));
    QCOMPARE(w.uidEdit->text(), QStringLiteral("M000"));
    QCOMPARE(w.nameEdit->text(), QStringLiteral("Renamed"));
    QCOMPARE(w.personModel->rowCount(), 600);
}

void TestMainWindow::showingAndSavingInFeetKeepsTheHeight()
{
    global::measure = QStringLiteral("BS");
    addPerson(QStringLiteral("F1"), QStringLiteral("Fay"), QStringLiteral("女"), QDate(1980, 1, 1), QStringLiteral("170.0"));
    MainWindow w;
    w.personView->selectRow(0);
    // 170.0 cm shows as 5 ft 7 in, and converting back would give 170.2.
    QCOMPARE(w.heightEdit->text(), QStringLiteral("5"));
    QCOMPARE(w.inchEdit->text(), QStringLiteral("7"));
    w.noteEdit->setText(QStringLiteral("changed"));
    // Only the note changed, so the stored height must stay 170.0 rather than the 170.2 converted
    // back from the shown feet and inches.
    w.savePerson();
    QCOMPARE(notifier->texts(), QStringList{"数据已更新!"});
    QSqlQuery q(QStringLiteral("select Height, Note from Person where UID='F1'"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("170.0"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("changed"));

    // A height really changed in feet and inches is stored from them.
    notifier->clear();
    w.personView->selectRow(0);
    // Trace: 5 ft 8 in = 68 in × 2.54 = 172.72 cm, stored as 172.7 once the inches really change.
    w.inchEdit->setText(QStringLiteral("8"));
    w.savePerson();
    QSqlQuery again(QStringLiteral("select Height from Person where UID='F1'"));
    QVERIFY(again.next());
    QCOMPARE(again.value(0).toString(), QStringLiteral("172.7"));
}

void TestMainWindow::addButtonTwiceReturnsToNormal()
{
    addPerson(QStringLiteral("A1"), QStringLiteral("Ann"), QStringLiteral("女"), QDate(1990, 1, 1), QStringLiteral("160"));
    MainWindow w;
    // The first press shows the cancel caption and an empty form. The second press restores the
    // add caption, the read-only number and the person in focus.
    w.addPerson();
    QCOMPARE(w.addPersonButton->text(), QStringLiteral("取消添加"));
    QVERIFY(w.nameEdit->text().isEmpty());
    w.addPerson();
    QCOMPARE(w.newFlag, 0);
    QCOMPARE(w.addPersonButton->text(), QStringLiteral("添加人员"));
    QVERIFY(w.uidEdit->isReadOnly());
    // The panel of the person in focus again.
    QCOMPARE(w.uidEdit->text(), QStringLiteral("A1"));
    QCOMPARE(w.nameEdit->text(), QStringLiteral("Ann"));
    // In test mode 2, adding and saving are each refused with the same message, so it must appear
    // twice.
    w.newFlag = 2;
    w.addPerson();
    w.savePerson();
    // Both refuse while a test runs (the panel shows Ann, so the save's
    // field checks pass and its own refusal is the one said).
    QCOMPARE(notifier->texts().count(QStringLiteral("正在测试中,禁止修改人员")), 2);
}

void TestMainWindow::summaryFormats_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("bodyType");
    QTest::addColumn<QString>("header");
    // Six rows: each language in SI and in BS. bodyType "5" has its label in the language of the
    // row, and the header keeps its source text because no translator is loaded.
    for (const char *language : {"简体中文", "English", "português"}) {
        const QString l = QString::fromUtf8(language);
        const QString body = l == QLatin1String("English") ? QStringLiteral("Fit")
                             : l == QStringLiteral("português") ? QStringLiteral("Em forma")
                                                                : QStringLiteral("健康匀称型");
        const QString header = QStringLiteral("指标"); // no translation loaded
        QTest::addRow("%s SI", language) << l << "SI" << "70.0" << body << header;
        // 70 kg shows as 154.3 lb, as traced in the summary test.
        QTest::addRow("%s BS", language) << l << "BS" << "154.3" << body << header;
    }
}

void TestMainWindow::summaryFormats()
{
    QFETCH(QString, language);
    QFETCH(QString, measure);
    global::language = language;
    global::measure = measure;
    addResult(QStringLiteral("20261201100000"), QStringLiteral("U1"), QStringLiteral("Ann"), QStringLiteral("70"), "5");
    MainWindow w;
    global::resultInFocus().setTestID(QStringLiteral("20261201100000"));
    w.displayData();
    QTEST(w.summaryTable->item(6, 1)->text(), "weight");
    QTEST(w.summaryTable->item(7, 5)->text(), "bodyType");
    QTEST(w.summaryTable->horizontalHeaderItem(0)->text(), "header");
    QCOMPARE(w.summaryTable->item(4, 1)->text(), QStringLiteral("170.0"));
    // Row 1 of the value column shows the TestID itself.
    QCOMPARE(w.summaryTable->item(1, 1)->text(), QStringLiteral("20261201100000"));
    // The result kept for uploads stays in kilograms in every language and unit.
    QCOMPARE(w.currentResult.Weight, 70.0);
}

void TestMainWindow::localSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("uids");
    // "1001" finds only 1001 and not 10011, so a number must match whole.
    QTest::newRow("number") << "1001" << QStringList{"1001"};
    // A name part matches anywhere in the name, and the hits come newest first: 10011 before 1001.
    QTest::newRow("name part") << "张" << QStringList{"10011", "1001"};
    // SQL text and a stray apostrophe are searched for as literal text: they find nothing and
    // raise no database error message.
    QTest::newRow("injection") << "' OR '1'='1" << QStringList();
    QTest::newRow("quote") << "1'" << QStringList();
    // "*" and the empty string both undo the earlier narrowing and list everyone, newest first.
    QTest::newRow("star shows all") << "*" << QStringList{"B7", "10011", "1001"};
    QTest::newRow("empty shows all") << "" << QStringList{"B7", "10011", "1001"};
}

void TestMainWindow::localSearch()
{
    QFETCH(QString, text);
    QFETCH(QStringList, uids);
    addPerson(QStringLiteral("1001"), QStringLiteral("张三"), QStringLiteral("男"), QDate(1980, 1, 1), QStringLiteral("170"));
    addPerson(QStringLiteral("10011"), QStringLiteral("张三丰"), QStringLiteral("男"), QDate(1980, 1, 1), QStringLiteral("170"));
    addPerson(QStringLiteral("B7"), QStringLiteral("Bo"), QStringLiteral("女"), QDate(1980, 1, 1), QStringLiteral("160"));
    MainWindow w;
    w.searchEdit->setText(QStringLiteral("Bo"));
    w.searchButton->click(); // narrows first, so "*" and "" have something to undo
    w.searchEdit->setText(text);
    w.searchButton->click();
    QStringList found;
    // Column 2 of the person model holds the number.
    for (int row = 0; row < w.personModel->rowCount(); ++row)
        found << w.personModel->data(w.personModel->index(row, 2)).toString();
    QCOMPARE(found, uids);
    QVERIFY(notifier->messages.isEmpty());
}

// A fresh installation has no backup folder: the first backup makes it and
// names the copy by its whole path; a second one in the same second keeps
// the first copy and says why it failed.
void TestMainWindow::backupTwiceInOneSecond()
{
    // The database is copied into a "run" folder and made the current directory. Backups go to a
    // "backup" folder beside it, which does not exist yet.
    QDir(dir->path()).mkdir(QStringLiteral("run"));
    QFile::copy(dir->filePath(QStringLiteral("quenmoraxdb.db")), dir->filePath(QStringLiteral("run/quenmoraxdb.db")));
    QDir::setCurrent(dir->filePath(QStringLiteral("run")));
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("backup"))));
    MainWindow w;
    w.backupAction->trigger();
    w.backupAction->trigger();
    // The copy is named after the database with the fixed clock's time to the second, under the
    // new backup folder, and the message gives the path with native separators.
    const QString copy = QDir::toNativeSeparators(
        QDir(dir->path()).absoluteFilePath(QStringLiteral("backup/quenmoraxdb20261208100000.db")));
    QCOMPARE(notifier->messages.size(), 2);
    QCOMPARE(notifier->messages.at(0).title, QStringLiteral("数据库备份"));
    QCOMPARE(notifier->messages.at(0).text,
             QStringLiteral("数据库备份成功,信息已保存在%1!\n备份中有 0 条测试结果、0 位人员,完整性检查通过。").arg(copy));
    QCOMPARE(notifier->messages.at(0).buttonTexts, QStringList{"确定"});
    // The second backup in the same second would have the same name. It fails and names the file
    // that exists, and the first copy is left as it was.
    QCOMPARE(notifier->messages.at(1).text,
             QStringLiteral("数据库备份失败!\n%1 已经存在,请稍后再试").arg(copy));
    QVERIFY(QFile::exists(dir->filePath(QStringLiteral("backup/quenmoraxdb20261208100000.db"))));
    // Back to the test directory, so cleanup removes a directory that is not the current one.
    QDir::setCurrent(dir->path());
}

// The backup in English and Portuguese: its message counts what the backup
// holds in the number's own form (one test result, one person), and the
// Portuguese progress and message call it by one word.
void TestMainWindow::backupToldInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("qm");
    QTest::addColumn<int>("count"); // results and persons in the database
    QTest::addColumn<QString>("held");
    const QString en = QStringLiteral("The backup holds %1 and passed its integrity check.");
    const QString pt = QStringLiteral("O backup contém %1 e passou na verificação de integridade.");
    QTest::newRow("English, one") << "English" << "tarnwick_en_CN.qm" << 1 << en.arg("1 test result and 1 person");
    QTest::newRow("English, two") << "English" << "tarnwick_en_CN.qm" << 2 << en.arg("2 test results and 2 persons");
    QTest::newRow("Portuguese, one") << "português" << "tarnwick_pt_CN.qm" << 1
                                     << pt.arg(QStringLiteral("1 resultado de teste e 1 pessoa"));
    QTest::newRow("Portuguese, two") << "português" << "tarnwick_pt_CN.qm" << 2
                                     << pt.arg(QStringLiteral("2 resultados de teste e 2 pessoas"));
}

void TestMainWindow::backupToldInTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, qm);
    QFETCH(int, count);
    QFETCH(QString, held);
    // Adds count persons and results, one of each per i. The TestIDs differ in one digit, so none
    // repeats.
    for (int i = 1; i <= count; ++i) {
        addPerson(QStringLiteral("P%1").arg(i), QStringLiteral("Ann"), QStringLiteral("女"), QDate(1980, 5, 12),
                  QStringLiteral("160.0"));
        addResult(QStringLiteral("2026120%1100000").arg(i), QStringLiteral("P%1").arg(i), QStringLiteral("Ann"),
                  QStringLiteral("60"), "5");
    }
    QTranslator translator;
    QVERIFY(translator.load(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(qm)));
    QCoreApplication::installTranslator(&translator);
    global::language = language;
    QDir(dir->path()).mkdir(QStringLiteral("run"));
    QFile::copy(dir->filePath(QStringLiteral("quenmoraxdb.db")), dir->filePath(QStringLiteral("run/quenmoraxdb.db")));
    QDir::setCurrent(dir->filePath(QStringLiteral("run")));
    // What the progress says as it is shown, and while the copy is checked.
    QStringList progressSaid{QCoreApplication::translate("MainWindow", "正在检查备份,请稍候...(%1 秒)")};
    {
        // Records the title and label of each progress dialog as it is shown. The window and the
        // watcher both end inside this block, before the translator is removed.
        ShownProgress shown([&progressSaid](const QProgressDialog *progress) {
            progressSaid << progress->windowTitle() + QLatin1Char('|') + progress->labelText();
        });
        MainWindow w;
        w.backupAction->trigger();
    }
    QCoreApplication::removeTranslator(&translator);
    // The seed plus one entry: exactly one progress dialog was shown for the backup.
    QCOMPARE(progressSaid.size(), 2);
    QDir::setCurrent(dir->path());
    QCOMPARE(notifier->messages.size(), 1);
    const Notifier::Message &told = notifier->messages.first();
    // The message ends with the sentence about what the backup holds, in the plural form for the
    // count: one result and one person, or two of each.
    QVERIFY2(told.text.endsWith(QLatin1Char('\n') + held), qPrintable(told.text));
    if (language == QStringLiteral("português")) {
        // One word for one thing: "backup", never "cópia de segurança".
        for (const QString &said : progressSaid + QStringList{told.title, told.text})
            QVERIFY2(said.contains(QStringLiteral("backup"), Qt::CaseInsensitive) && !said.contains(QStringLiteral("cópia")),
                     qPrintable(said));
    }
}

// A backup stopped half way (the program killed) leaves its passing file
// and SQLite's journal of it; the next backup removes them, and leaves a
// part another copy of the program is writing now, and files not its own,
// however old, also those whose names begin and end as a backup's part.
void TestMainWindow::backupRemovesWhatAStoppedOneLeft()
{
    QDir(dir->path()).mkdir(QStringLiteral("run"));
    QFile::copy(dir->filePath(QStringLiteral("quenmoraxdb.db")), dir->filePath(QStringLiteral("run/quenmoraxdb.db")));
    QDir::setCurrent(dir->filePath(QStringLiteral("run")));
    const QDir backups(dir->filePath(QStringLiteral("backup")));
    QVERIFY(QDir().mkpath(backups.path()));
    // A stopped backup's leftovers: the database name, a time, a dash and six characters, ending
    // in .part, plus SQLite's journal of that file.
    const QStringList left{QStringLiteral("quenmoraxdb20261201080000-a1B2c3.part"),
                           QStringLiteral("quenmoraxdb20261201080000-a1B2c3.part-journal")};
    // The first kept name fits the same pattern but keeps its current time, so it looks like a
    // part another copy is writing now. The others are near-misses of the pattern, and all but
    // that first one are made an hour old.
    const QStringList kept{QStringLiteral("quenmoraxdb20261208095959-x9Y8z7.part"), QStringLiteral("notes.part"),
                           QStringLiteral("quenmoraxdb-mine.part"), QStringLiteral("quenmoraxdb20261201080000.part"),
                           QStringLiteral("quenmoraxdb_copy.part-journal"),
                           QStringLiteral("quenmoraxdb20261201080000-a1B2c3-old.part")};
    for (const QString &name : left + kept) {
        QFile file(backups.filePath(name));
        // Flushed before setting the time, so writing the buffered data cannot move the
        // modification time back to now after it is set.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, 'p')) == 4096 && file.flush());
        if (name != kept.first())
            QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    }
    MainWindow w;
    w.backupAction->trigger();
    QVERIFY2(notifier->messages.last().text.startsWith(QStringLiteral("数据库备份成功")),
             qPrintable(notifier->messages.last().text));
    QStringList expected = kept + QStringList{QStringLiteral("quenmoraxdb20261208100000.db")};
    expected.sort();
    // Listed with hidden files and by name, and compared with the sorted expectation. Only the two
    // leftovers must be gone, and only the new backup added.
    QCOMPARE(backups.entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    QDir::setCurrent(dir->path());
}

// The backup is SQLite's own copy of the database: results a write-ahead
// log still holds (another tool switched the file to it) and rows another
// program writes while the backup is made are in it as the database held
// them at one moment, and the message names the file and what it holds.
void TestMainWindow::backupHoldsWhatTheDatabaseHolds_data()
{
    QTest::addColumn<QString>("journal");
    QTest::addColumn<QString>("other"); // what another program does meanwhile
    QTest::newRow("results in the write-ahead log") << "wal" << "";
    QTest::newRow("another program writing, write-ahead log") << "wal" << "writes";
    QTest::newRow("another program writing, rollback journal") << "delete" << "writes";
    QTest::newRow("another program holding the lock, rollback journal") << "delete" << "holds";
}

void TestMainWindow::backupHoldsWhatTheDatabaseHolds()
{
    QFETCH(QString, journal);
    QFETCH(QString, other);
    // For the holder row, the other program holds the exclusive lock in rollback mode and adds one
    // row, which it rolls back when told to stop or after 300 seconds. The row is never committed.
    const bool writing = !other.isEmpty();
    // Another program that takes the database's write lock in rollback mode
    // and keeps it until told to stop: no reader gets in meanwhile.
    static const char kHolder[] = R"py(import os, sqlite3, sys, time
db = sqlite3.connect(sys.argv[1], timeout=60, isolation_level=None)
db.execute('BEGIN EXCLUSIVE')
db.execute("INSERT INTO Result(TestID, UID, Name) VALUES ('20270000000001', 'W1', 'holder')")
print('WRITING', flush=True)
deadline = time.monotonic() + 300
while not os.path.exists(sys.argv[2]) and time.monotonic() < deadline:
    time.sleep(0.05)
db.execute('ROLLBACK')
)py";
    // The program runs in "run", its backups go beside it.
    closeDefaultDatabase();
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("run")));
    QDir::setCurrent(dir->filePath(QStringLiteral("run")));
    QVERIFY(openFreshDefaultDatabase());
    const QString database = QDir::current().absoluteFilePath(localdb::fileName());
    // The journal mode is set through a separate connection. SQLite answers with the mode now in
    // force, which must be the one asked for.
    QCOMPARE(pragmaOn(database, QStringLiteral("PRAGMA journal_mode = ") + journal), QStringList{journal});
    MainWindow w;
    addPerson(QStringLiteral("P1"), QStringLiteral("张伟"), QStringLiteral("男"), QDate(1985, 3, 1), QStringLiteral("176"));
    addPerson(QStringLiteral("P2"), QStringLiteral("李娜"), QStringLiteral("女"), QDate(1990, 7, 9), QStringLiteral("162"));
    for (int i = 1; i <= 6; ++i)
        addResult(QStringLiteral("2026120110000%1").arg(i), i % 2 ? QStringLiteral("P1") : QStringLiteral("P2"),
                  i % 2 ? QStringLiteral("张伟") : QStringLiteral("李娜"), QStringLiteral("6%1.5").arg(i),
                  QStringLiteral("5"));

    // The six results present before any other program starts. Every later check compares against
    // them as a prefix.
    const QStringList stored = tableRows(QSqlDatabase::database(), QStringLiteral("Result"), QStringLiteral("TestID"));
    QProcess program;
    const QString stop = dir->filePath(QStringLiteral("stop"));
    if (writing) {
        program.setProcessChannelMode(QProcess::SeparateChannels);
        // The other program runs as python3 -c with the script, the database path and the stop
        // file's path. It prints WRITING once its first write is in.
        program.start(QStringLiteral("python3"),
                      {QStringLiteral("-c"), QString::fromLatin1(other == QLatin1String("holds") ? kHolder : kWriter),
                       database, stop});
        QVERIFY2(program.waitForStarted(pacedMs(10000)), "python3 is needed (Debian package python3)");
        QByteArray said;
        // Waits up to the paced 30 seconds for WRITING or for the program to end. It must still be
        // running, or there is nothing to back up against.
        QTRY_VERIFY2_WITH_TIMEOUT((said += program.readAllStandardOutput()).contains("WRITING")
                                      || program.state() == QProcess::NotRunning,
                                  program.readAllStandardError().constData(), pacedMs(30000));
        QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError().constData());
    }
    // The holder lets nobody read until it stops.
    const int before = other == QLatin1String("holds")
                           ? stored.size()
                           : tableRows(QSqlDatabase::database(), QStringLiteral("Result"), QStringLiteral("TestID")).size();
    // What the backup's progress says while it is painted.
    QStringList progressSaid;
    // Records each distinct text painted by a label inside a progress dialog, because the dialog
    // exists only inside the backup call.
    LabelPaints labels([&progressSaid](const QLabel *label) {
        if (qobject_cast<QProgressDialog *>(label->window()) && !progressSaid.contains(label->text()))
            progressSaid << label->text();
    });
    w.backupAction->trigger();
    if (writing) {
        // Creating the stop file ends the other program's loop or wait, and it must then exit with
        // status 0.
        QFile(stop).open(QIODevice::WriteOnly);
        QVERIFY(finishProcess(program, 60000));
        QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
    }

    const QString backup = dir->filePath(QStringLiteral("backup/quenmoraxdb20261208100000.db"));
    QCOMPARE(notifier->messages.size(), 1);
    QCOMPARE(notifier->messages.first().title, QStringLiteral("数据库备份"));
    const QStringList source = tableRows(QSqlDatabase::database(), QStringLiteral("Result"), QStringLiteral("TestID"));
    QCOMPARE(stored.size(), 6);
    QVERIFY(before >= (other == QLatin1String("writes") ? 7 : 6));
    // A lock held past the program's wait (always by the holder; by a writer
    // in small transactions in rollback mode when the machine is slow): the
    // operator is told the database is busy, no backup (nor a part of one)
    // is left, and the database keeps its rows. Through the write-ahead log
    // a reader is never kept waiting.
    const QString busy =
        QStringLiteral("数据库备份失败!\n备份没有完成:数据库正被其他程序使用,请稍后再试");
    // With the holder's lock the backup fails with the busy message, and the progress must have
    // said that another program holds the database.
    if (other == QLatin1String("holds")) {
        QCOMPARE(notifier->messages.first().text, busy);
        // Meanwhile the progress said what it waits for, as every wait
        // for the database says it.
        QVERIFY2(std::any_of(progressSaid.cbegin(), progressSaid.cend(),
                             [](const QString &said) { return said.startsWith(QStringLiteral("本地数据库正被其他程序占用")); }),
                 qPrintable(progressSaid.join(QLatin1Char('|'))));
    }
    // In rollback mode a busy failure leaves no backup and no part of one, and the database keeps
    // its first rows and both persons.
    if (journal == QLatin1String("delete") && notifier->messages.first().text == busy) {
        QCOMPARE(QDir(dir->filePath(QStringLiteral("backup"))).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(source.size() >= before);
        QCOMPARE(source.mid(0, stored.size()), stored);
        QCOMPARE(tableRows(QSqlDatabase::database(), QStringLiteral("Person"), QStringLiteral("ID")).size(), 2);
        return;
    }
    // Otherwise exactly one file is in the folder, whatever the journal mode: no WAL or journal
    // file beside it.
    QCOMPARE(QDir(dir->filePath(QStringLiteral("backup"))).entryList(QDir::Files),
             QStringList{QStringLiteral("quenmoraxdb20261208100000.db")});
    QCOMPARE(pragmaOn(backup, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    // The program's own file, one file whatever the journal of the database.
    QCOMPARE(pragmaOn(backup, QStringLiteral("PRAGMA application_id")),
             QStringList{QString::number(localdb::applicationId())});
    // The copy uses the rollback journal even when the source was in WAL mode, so it stands alone
    // as one file.
    QCOMPARE(pragmaOn(backup, QStringLiteral("PRAGMA journal_mode")), QStringList{"delete"});
    // Row by row as the database holds them: every result there before the
    // backup, and those another program wrote in order up to one moment.
    QStringList copied, persons;
    {
        QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("copy"));
        copy.setDatabaseName(backup);
        QVERIFY(copy.open());
        copied = tableRows(copy, QStringLiteral("Result"), QStringLiteral("TestID"));
        persons = tableRows(copy, QStringLiteral("Person"), QStringLiteral("ID"));
        copy.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("copy"));
    // The copy holds at least what was readable before the backup. It must equal the start of the
    // source's TestID order, which is a single moment. Example: six early rows plus 40 writer rows
    // copied must be the source's first 46 rows, because the writer's TestIDs sort after the early
    // ones.
    QVERIFY2(copied.size() >= before, qPrintable(QString::number(copied.size())));
    QCOMPARE(copied, source.mid(0, copied.size()));
    QCOMPARE(persons, tableRows(QSqlDatabase::database(), QStringLiteral("Person"), QStringLiteral("ID")));
    // The message counts the results in the copy, not in the source now, and counts the two
    // persons.
    QCOMPARE(notifier->messages.first().text,
             QStringLiteral("数据库备份成功,信息已保存在%1!\n备份中有 %2 条测试结果、2 位人员,完整性检查通过。")
                 .arg(QDir::toNativeSeparators(backup))
                 .arg(copied.size()));
}

// A database SQLite finds damaged is not backed up: the operator is told
// why, and no file (not even a part of one) is left in the backup folder.
void TestMainWindow::aFailedBackupLeavesNothing()
{
    closeDefaultDatabase();
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("run")));
    QDir::setCurrent(dir->filePath(QStringLiteral("run")));
    QVERIFY(openFreshDefaultDatabase());
    // Forty results, so the Result table has a root page of its own to damage.
    for (int i = 1; i <= 40; ++i)
        addResult(QStringLiteral("202612011%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("P1"),
                  QStringLiteral("张伟"), QStringLiteral("61.5"), QStringLiteral("5"));
    // The table's first page overwritten with bytes SQLite cannot read.
    const QStringList root = pragmaOn(localdb::fileName(),
                                      QStringLiteral("select rootpage from sqlite_master where name='Result'"));
    const QStringList pageSize = pragmaOn(localdb::fileName(), QStringLiteral("PRAGMA page_size"));
    QCOMPARE(root.size(), 1);
    QFile file(localdb::fileName());
    QVERIFY(file.open(QIODevice::ReadWrite));
    // SQLite numbers pages from 1, so page n starts at (n − 1) × page size. For example, root page
    // 3 with 4096-byte pages starts at byte 8192.
    QVERIFY(file.seek((root.first().toLongLong() - 1) * pageSize.first().toLongLong()));
    // The whole page is filled with one repeated byte, and all of it must be written.
    QCOMPARE(file.write(QByteArray(pageSize.first().toInt(), '\x55')), pageSize.first().toLongLong());
    file.close();

    MainWindow w;
    notifier->clear();
    w.backupAction->trigger();
    QCOMPARE(notifier->messages.size(), 1);
    QVERIFY2(notifier->messages.first().text.startsWith(QStringLiteral("数据库备份失败!\n")),
             qPrintable(notifier->messages.first().text));
    // The message must say the database is damaged or that its check failed. Either wording is
    // accepted, depending on where SQLite notices the damage.
    QVERIFY2(notifier->messages.first().text.contains(QStringLiteral("已损坏"))
                 || notifier->messages.first().text.contains(QStringLiteral("检查未通过")),
             qPrintable(notifier->messages.first().text));
    // An empty list also holds if the backup folder was never made. Either way, no file or part is
    // left.
    QCOMPARE(QDir(dir->filePath(QStringLiteral("backup"))).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestMainWindow::helpPageByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    // Page paths are relative to the current directory. An unknown or empty language gets the
    // Chinese page.
    QTest::newRow("zh") << "简体中文" << "./软件帮助.html";
    QTest::newRow("en") << "English" << "./readme-en.html";
    QTest::newRow("pt") << "português" << "./readme-pt.html";
    QTest::newRow("other") << "" << "./软件帮助.html";
}

void TestMainWindow::helpPageByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    global::language = language;
    QCOMPARE(MainWindow::helpPage(), page);
    {
        // Writes a page carrying its own path into the test directory, so the dialog's text shows
        // which file it opened.
        QFile f(page);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html><head><meta charset=\"utf-8\"></head><body><p>help of " + page.toUtf8() + "</p></body></html>");
    }
    MainWindow w;
    QString shown, title;
    connect(&w, &MainWindow::dialogOpened, [&](QDialog *dialog) {
        title = dialog->windowTitle();
        // The help dialog must hold a text browser. The handler reads its plain text before the
        // queued reject closes the dialog.
        shown = dialog->findChild<QTextBrowser *>()->toPlainText();
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    w.help();
    QCOMPARE(title, QStringLiteral("使用说明"));
    QCOMPARE(shown, QStringLiteral("help of ") + page);
}

void TestMainWindow::f1OpensTheHelp()
{
    MainWindow w;
    QStringList opened;
    connect(&w, &MainWindow::dialogOpened, [&](QDialog *dialog) {
        opened << dialog->windowTitle();
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    w.show();
    // The window must be active so the F1 key event reaches it. Exactly one help dialog must open.
    QVERIFY(QTest::qWaitForWindowActive(&w, pacedMs(5000)));
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(opened, QStringList{"使用说明"});
}

void TestMainWindow::contactShowsTheProgram()
{
    MainWindow w;
    QStringList texts, opened;
    bool pictureShown = false;
    connect(&w, &MainWindow::dialogOpened, [&](QDialog *dialog) {
        opened << dialog->windowTitle();
        // Only the first dialog, the contact dialog, is searched and clicked. Its help button
        // opens the help dialog from inside this handler, and the handler then runs again for that
        // dialog and only closes it.
        if (opened.size() == 1) {
            for (QLabel *label : dialog->findChildren<QLabel *>()) {
                texts << label->text();
                // At least one label must show a picture.
                pictureShown = pictureShown || !label->pixmap(Qt::ReturnByValue).isNull();
            }
            // The help pages are one click away.
            QPushButton *help = dialog->findChild<QPushButton *>();
            QVERIFY(help);
            QCOMPARE(help->text(), QStringLiteral("使用帮助"));
            help->click();
        }
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    w.contactAction->trigger();
    QCOMPARE(opened, (QStringList{"联系我们", "使用说明"}));
    const QString all = texts.join(QLatin1Char('\n'));
    QVERIFY2(texts.contains(QStringLiteral("Quenmorax")), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("7.9.6")), qPrintable(all));
    // No label may still carry the text beginning 请在此.
    QVERIFY2(!all.contains(QStringLiteral("请在此")), qPrintable(all));
    QVERIFY(pictureShown);
}

void TestMainWindow::dataListShowsAllResultsOrThePersons()
{
    QSqlQuery q;
    // The doubled apostrophe is SQL's escape, so the stored UIDs are A'1 and A'10, one a prefix of
    // the other.
    QVERIFY(q.exec(QStringLiteral("insert into Result(TestID,UID,Name) values('20260101100000','A''1','A'),"
                                  "('20260102100000','A''10','B')")));
    MainWindow w; // nobody registered yet: nobody in focus
    notifier->clear();
    w.personDataButton->click();
    // With nobody in focus, the person data button refuses instead of opening an empty list.
    QCOMPARE(notifier->texts(), QStringList{"您还没有选择人员!"});

    QList<int> rows;
    connect(&w, &MainWindow::dialogOpened, [&](QDialog *dialog) {
        auto *list = dialog->findChild<QTableView *>();
        rows << list->model()->rowCount();
        // A double click puts the row's result in focus in the window.
        emit list->doubleClicked(list->model()->index(0, 1));
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    // The person registered and the list read again: nobody comes into
    // focus by the refresh; the operator's click puts the person in focus.
    addPerson(QStringLiteral("A'1"), QStringLiteral("A"), QStringLiteral("男"), QDate(1990, 1, 1), QStringLiteral("170"));
    // A refresh alone puts nobody in focus. The person comes into focus only when chosen.
    w.refreshPerson();
    QCOMPARE(global::personInFocus().uid(), QString());
    QVERIFY(choosePerson(w, QStringLiteral("A'1")));
    w.personDataButton->click();
    QCOMPARE(global::resultInFocus().testID(), QStringLiteral("20260101100000"));
    w.dataListAction->trigger();
    QCOMPARE(global::resultInFocus().testID(), QStringLiteral("20260102100000"));
    // A'1's own list has one row, so A'10 is not matched as a prefix, while the data list shows
    // both results.
    QCOMPARE(rows, (QList<int>{1, 2}));
}

// Every window that reads a long list before it shows (the data list, one
// person's list, the person list dialog, the diet planning window with its
// food list) shows the busy pointer from the
// first turn of the event loop after the click until it is on the screen
// and drawn, and no longer: the operator is never left with a still window
// and no sign.
void TestMainWindow::longListsShowTheBusyPointerUntilTheyShow_data()
{
    QTest::addColumn<QString>("click");
    QTest::newRow("数据列表") << "dataList";
    QTest::newRow("查人员数据") << "personData";
    QTest::newRow("用户列表") << "users";
    QTest::newRow("膳食计划") << "diet";
}

void TestMainWindow::longListsShowTheBusyPointerUntilTheyShow()
{
    QFETCH(QString, click);
    addPerson(QStringLiteral("B1"), QStringLiteral("B"), QStringLiteral("女"), QDate(1980, 5, 5), QStringLiteral("160"));
    MainWindow w;
    QVERIFY(choosePerson(w, QStringLiteral("B1")));
    QVERIFY(!QApplication::overrideCursor());
    bool busyAtFirstTurn = false, busyWhenOpened = false, drawnThenNotBusy = false;
    int shown = 0;
    // Queued before the click, so it runs on the first turn of whatever event loop runs next,
    // which is inside the slot if the slot loops. The wait pointer must already be set by then.
    QTimer::singleShot(0, &w, [&] {
        busyAtFirstTurn = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    connect(&w, &MainWindow::dialogOpened, [&](QDialog *dialog) {
        ++shown;
        // The pointer must still be busy when the dialog announces itself.
        busyWhenOpened = QApplication::overrideCursor() != nullptr;
        // Closed once it is drawn and the pointer is plain again (or after
        // a bound, the check failing).
        auto *look = new QTimer(dialog);
        // Copied into the lambda by value, so the bound keeps its start after this handler
        // returns.
        QElapsedTimer bound;
        bound.start();
        const int boundMs = pacedMs(10000);
        // Polled every 5 ms. The dialog is closed once its window is exposed and the override
        // pointer is gone, or after the paced bound, which leaves drawnThenNotBusy false and fails
        // the test. The timer is the dialog's child, so it goes with the dialog.
        connect(look, &QTimer::timeout, dialog, [&drawnThenNotBusy, dialog, bound, boundMs] {
            const bool drawn = dialog->windowHandle() && dialog->windowHandle()->isExposed();
            drawnThenNotBusy = drawn && !QApplication::overrideCursor();
            if (drawnThenNotBusy || bound.elapsed() > boundMs)
                dialog->reject();
        });
        look->start(5);
    });
    if (click == QLatin1String("dataList"))
        w.dataListAction->trigger();
    else if (click == QLatin1String("personData"))
        w.personDataButton->click();
    else if (click == QLatin1String("diet"))
        w.dietAction->trigger();
    else
        w.usersAction->trigger();
    QCOMPARE(shown, 1);
    QVERIFY(busyAtFirstTurn);
    QVERIFY(busyWhenOpened);
    QVERIFY(drawnThenNotBusy);
    // Afterwards no override pointer may remain, so the pointer was restored exactly as often as
    // it was set.
    QVERIFY(!QApplication::overrideCursor());
}

// A screen reader names each field by its caption, without the caption's
// markup (the red asterisk of a required field).
void TestMainWindow::fieldsHavePlainAccessibleNames()
{
    MainWindow w;
    // The batch dialog is built on the window's station, so its labelled fields are checked along
    // with the main window's.
    batchdlg batch(w.station());
    QMap<QString, QString> names; // caption -> field name
    for (QWidget *window : {static_cast<QWidget *>(&w), static_cast<QWidget *>(&batch)}) {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            // Only labels with a buddy name a field. The accessible name is read from the field
            // itself, and markup must have been dropped.
            if (!label->buddy())
                continue;
            QAccessibleInterface *field = QAccessible::queryAccessibleInterface(label->buddy());
            QVERIFY(field);
            const QString name = field->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty() && !name.contains(QLatin1Char('<')), qPrintable(label->text() + " -> " + name));
            names.insert(label->text(), name);
        }
    }
    // The red asterisk's font tag is removed but the asterisk stays, and for a grey caption the
    // whole tag goes.
    QCOMPARE(names.value(QStringLiteral("<font color='red'>*</font> 姓名")), QStringLiteral("* 姓名"));
    QCOMPARE(names.value(QStringLiteral("<font color='grey'>* 编号</font>")), QStringLiteral("* 编号"));
    QCOMPARE(names.value(QStringLiteral("<font color='red'>*</font> 采集时间区间[K3请选择全部数据]")),
             QStringLiteral("* 采集时间区间[K3请选择全部数据]"));
}

void TestMainWindow::aFailedPersonSaveSaysWhatAndWhy_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("text");
    // Two ways to make the write fail: query_only makes the connection refuse every write, and the
    // trigger aborts the insert or update with its own text.
    const QString readOnly = QStringLiteral("pragma query_only=1");
    const QString trigger = QStringLiteral("create trigger refuse before %1 on Person "
                                           "begin select raise(abort,'no more persons today'); end");
    QTest::newRow("new person, read-only")
        << true << readOnly << "人员“N1”没有保存:数据库文件或其所在文件夹是只读的";
    QTest::newRow("new person, refused")
        << true << trigger.arg("insert") << "人员“N1”没有保存:数据库报告:no more persons today";
    QTest::newRow("changed person, read-only")
        << false << readOnly << "人员“U1”的修改没有保存:数据库文件或其所在文件夹是只读的";
    QTest::newRow("changed person, refused")
        << false << trigger.arg("update") << "人员“U1”的修改没有保存:数据库报告:no more persons today";
}

void TestMainWindow::aFailedPersonSaveSaysWhatAndWhy()
{
    QFETCH(bool, adding);
    QFETCH(QString, refusal);
    addPerson(QStringLiteral("U1"), QStringLiteral("Una"), QStringLiteral("女"), QDate(1980, 1, 1), QStringLiteral("160.0"));
    MainWindow w;
    if (adding) {
        w.addPerson();
        w.uidEdit->setText(QStringLiteral("N1"));
        w.sexCombo->setCurrentIndex(2);
        w.birthYearSpin->setValue(1990);
    } else {
        w.personView->selectRow(0);
    }
    w.nameEdit->setText(QStringLiteral("Nia"));
    w.heightEdit->setText(QStringLiteral("161.5"));
    // The refusal is switched on after the form is filled, so only the save itself meets it.
    // query_only is switched off again right after, so the check query can run.
    exec(refusal);
    w.savePerson();
    exec(QStringLiteral("pragma query_only=0"));
    QCOMPARE(notifier->messages.size(), 1);
    QCOMPARE(notifier->messages.first().title, QStringLiteral("保存人员"));
    QTEST(notifier->messages.first().text, "text");
    QSqlQuery q(QStringLiteral("select count(*) from Person where Name='Nia'"));
    QVERIFY(q.next());
    // No row with the new name exists, so neither the insert nor the update went through.
    QCOMPARE(q.value(0).toInt(), 0);
}

// However much the destination line has to say (four failures with a
// server's long reasons), it stays one line, the window keeps its size, and
// the whole text shows on hovering and on a click.
void TestMainWindow::destinationLineKeepsToOneLine()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, pacedMs(5000)));
    const QSize before = w.size();
    const int lineTop = w.destinationLabel->geometry().top();
    QVERIFY(w.destinationLabel->isHidden());

    const QString testID = QStringLiteral("20261213101010");
    // All four destinations are started for one test and each reports a failure with a
    // 600-character reason (20 characters repeated 30 times).
    w.destinationOutcomes.start(testID, {true, true, true, true});
    const QString reason = QStringLiteral("the server said no, ") .repeated(30);
    for (int d = 0; d < DestinationOutcomes::DestinationCount; ++d)
        w.destinationOutcomes.report(testID, DestinationOutcomes::Destination(d), false, reason);
    w.showDestinationOutcomes();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    QVERIFY(!w.destinationLabel->isHidden());
    // The window's size and the line's top stay as before, and the line is under two font lines
    // high.
    QCOMPARE(w.size(), before);
    QCOMPARE(w.destinationLabel->geometry().top(), lineTop);
    QVERIFY2(w.destinationLabel->height() < 2 * w.destinationLabel->fontMetrics().height(),
             qPrintable(QString::number(w.destinationLabel->height())));
    QVERIFY(!w.destinationLabel->text().contains(QLatin1Char('\n')));
    // The line shows an elided text without the whole reason, while the tooltip holds it in full.
    // trimmed drops the trailing space.
    QVERIFY(!w.destinationLabel->text().contains(reason.trimmed()));
    QVERIFY(w.destinationLabel->toolTip().contains(reason.trimmed()));

    // A click shows the whole text in a window of its own, which scrolls.
    auto *line = dynamic_cast<ElidedLine *>(w.destinationLabel);
    QVERIFY(line);
    QTest::mouseClick(line, Qt::LeftButton);
    // The click opens a separate details window, created asynchronously, so the test waits for it.
    // Its text must equal the tooltip.
    QTRY_VERIFY_WITH_TIMEOUT(line->detailsWindow() && line->detailsWindow()->isVisible(), pacedMs(10000));
    auto *whole = line->detailsWindow()->findChild<QPlainTextEdit *>();
    QVERIFY(whole);
    QCOMPARE(whole->toPlainText(), line->toolTip());
    line->detailsWindow()->close();
}

void TestMainWindow::identityCardFillsTheNewPerson()
{
    MainWindow w;
    // Before add mode, reading a card is refused with a message saying add a person first.
    w.readIDCardButton->click();
    QCOMPARE(notifier->texts(), QStringList{"请先点击添加人员"});
    notifier->clear();

    // A library path that does not exist gives the not-loaded message instead of a crash or a
    // silent failure.
    w.idCardLibrary = dir->filePath(QStringLiteral("none/Termb"));
    w.addPerson();
    w.readIDCardButton->click();
    QCOMPARE(notifier->texts(), QStringList{"Termb.dll未加载！"});
    notifier->clear();

    const QString card = dir->filePath(QStringLiteral("card.txt"));
    {
        QFile f(card);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("id=110101198007150011\nname=王五\nsex=女\nbirthday=19800715\n").toLocal8Bit());
    }
    // The card file's path is put in QX_FAKE_CARD. The reader is reset so the next click loads the
    // library anew from FAKE_READER instead of reusing the failed attempt.
    qputenv("QX_FAKE_CARD", card.toLocal8Bit());
    w.idCardReader.reset();
    w.idCardLibrary = QStringLiteral(FAKE_READER);
    previousHandler = qInstallMessageHandler(captureHandler);
    w.readIDCardButton->click();
    qInstallMessageHandler(previousHandler);
    QVERIFY(notifier->messages.isEmpty());
    QCOMPARE(w.uidEdit->text(), QStringLiteral("110101198007150011"));
    QCOMPARE(w.nameEdit->text(), QStringLiteral("王五"));
    // The card's sex 女 selects index 2, and the month 7 comes from the birthday field.
    QCOMPARE(w.sexCombo->currentIndex(), 2);
    QCOMPARE(w.birthMonthSpin->value(), 7);
    for (const QString &m : qAsConst(capturedMessages))
        QVERIFY2(!m.contains(QStringLiteral("1101011980")), qPrintable(m)); // masked in the log
    qunsetenv("QX_FAKE_CARD");

    // Saved and chosen, the card's number stays masked in every log line.
    capturedMessages.clear();
    w.heightEdit->setText(QStringLiteral("165"));
    previousHandler = qInstallMessageHandler(captureHandler);
    w.savePerson();
    // Saving and then choosing the person also logs the number. It must appear only masked, here
    // as 14 stars and the last four digits of the 18.
    w.changePerson();
    qInstallMessageHandler(previousHandler);
    QVERIFY(notifier->messages.isEmpty());
    QSqlQuery stored(QStringLiteral("select count(*) from Person where UID='110101198007150011'"));
    QVERIFY(stored.next());
    QCOMPARE(stored.value(0).toInt(), 1);
    QVERIFY(capturedMessages.contains(QStringLiteral("Adding perosn: \"**************0011\"")));
    for (const QString &m : qAsConst(capturedMessages))
        QVERIFY2(!m.contains(QStringLiteral("1101011980")), qPrintable(m));
}

void TestMainWindow::longStatusShowsItsBeginning()
{
    MainWindow w;
    w.show();
    const QString text = QStringLiteral("重连失败,") + QString(200, QLatin1Char('x'));
    for (QLineEdit *status : {w.remoteStateEdit, w.bcaStateEdit}) {
        // After a long text is set, the cursor sits at 0 so the line shows its start. The tooltip
        // holds the whole text.
        status->setText(text);
        QCOMPARE(status->cursorPosition(), 0);
        QCOMPARE(status->toolTip(), text);
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

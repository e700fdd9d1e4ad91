// Every action that can hold the window's thread for long with a large
// database, clicked as the operator clicks on a real X server with a window
// manager (run by ondesktop.sh): from the click until its last message the
// screen never goes longer than 150 ms without a sign that the program
// works: the pointer shows it busy, or a progress is on the screen and
// drawn. A window that answers but shows nothing of the click is no sign.
// The window manager answers late at each click, as on a loaded desktop.
// A stretch without a sign is the program's as far as the window's thread
// ran or waited in it; the time it waited for a processor (a loaded
// machine) is told, not counted.
#include "benchdata.h"
#include "desktopprinters.h"
#include "foodadvice.h"
#include "foodtable.h"
#include "global.h"
#include "httptestserver.h"
#include "localdatabase.h"
#include "mainwindow.h"
#include "notifier.h"
#include "personcsv.h"
#include "personinfocus.h"
#include "printers.h"
#include "progress.h"
#include "recordingnotifier.h"
#include "resultdlg.h"
#include "resultexport.h"
#include "resultlistmodel.h"
#include "settingstables.h"
#include "scriptedfiledialogs.h"
#include "signwatch.h"
#include "testenv.h"
#include "testpace.h"
#include "userdlg.h"
#include "windowfit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

namespace {

// How large the database is: each action takes seconds on a loaded
// machine, far beyond a frame.
constexpr int kResults = 200000;
constexpr int kPersons = 200000;
constexpr int kFoods = 200000;
// The lines of the files imported (persons are read faster: more of them),
// and the rows deleted when the delete is not cancelled.
constexpr int kImported = 20000;
constexpr int kImportedPersons = 60000;
constexpr int kImportedFoods = 20000;
constexpr int kDeleted = 20000;
// The results sent by a batch upload (parts of 1,000, each answered after
// a moment) and printed by a batch print.
constexpr int kUploaded = 3000;
constexpr int kUploadAnswerMs = 300;
constexpr int kPrinted = 30;
// How late the window manager maps a window after each click.
constexpr int kWindowManagerLateMs = 400;
// The longest the operator may be left without a sign.
constexpr qint64 kWithoutSignMs = 150;
// How long one action may take at most on a loaded machine.
constexpr int kActionBoundMs = 240000;
// How long another program holds the database during a sort.
constexpr int kHeldDuringSortMs = 1500;

// Records the messages as RecordingNotifier does; notes when the last one
// of an action comes (its text holds one of `ends`, or it is another
// message, which is a failure of the row).
class EndNotifier : public RecordingNotifier
{
public:
    QStringList ends;
    qint64 endMs = -1; // since the click, as the watch counts
    QString endText;
    QString unexpected; // the action ended with another message
    const SignWatch *watch = nullptr;

    int show(QWidget *parent, const Message &message) override
    {
        const int answer = RecordingNotifier::show(parent, message);
        const QString said = (message.title + QLatin1Char(' ') + message.text).simplified();
        // A question on the way (删除's, the age of a print) goes on; any
        // other message that is not the one expected ends the action as a
        // failure.
        const bool question = message.buttons.testFlag(QMessageBox::Yes);
        const bool expected = std::any_of(ends.cbegin(), ends.cend(),
                                          [&said](const QString &end) { return said.contains(end); });
        if (endMs < 0 && (expected || !question)) {
            end(said);
            if (!expected)
                unexpected = said;
        }
        return answer;
    }

    // The action ended without a message (a window drawn or closed, a
    // list sorted, a print made).
    void end(const QString &what)
    {
        if (endMs >= 0)
            return;
        endMs = watch->msSinceClick();
        endText = what;
    }
};

QPoint middleOf(QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

bool waitDrawn(QWidget *window)
{
    return QTest::qWaitForWindowExposed(window, pacedMs(20000));
}

} // namespace

class TestDesktopSigns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void signsFromClickToLastMessage_data();
    void signsFromClickToLastMessage();
    void aWindowPutPartlyOffTheScreenStaysThere();

private:
    // The database of every row, and the files imported.
    TempWorkDir m_dir;
    QString m_big, m_resultsCsv, m_personsCsv, m_foodsCsv;
    std::unique_ptr<SignWatch> m_watch;
    QString m_work; // the program's folder of this row
    bool m_busyLearned = false;
};

void TestDesktopSigns::initTestCase()
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb"))
        QSKIP("runs on an X desktop (ondesktop.sh)");
    m_watch = std::make_unique<SignWatch>();
    QString why;
    QVERIFY2(m_watch->start(&why), qPrintable(why));
    // Each click on a desktop whose window manager answers late, as under
    // load: a new window is mapped, and can be drawn, only after it.
    QVERIFY2(m_watch->holdWindowManagerAtClicks(kWindowManagerLateMs), "no window manager on this display");
    QVERIFY(m_dir.isValid());
    m_big = m_dir.filePath(QStringLiteral("big.db"));
    QVERIFY2(makeBigDatabase(m_big, kPersons, kResults, &why), qPrintable(why));
    // The files imported: the results and persons of a smaller database,
    // written by the program's own exports, without a byte-order mark (the
    // encoding is looked for first).
    const QString small = m_dir.filePath(QStringLiteral("small.db"));
    QVERIFY2(makeBigDatabase(small, kImportedPersons, kImported, &why), qPrintable(why));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(small);
        QVERIFY(db.open());
        m_resultsCsv = m_dir.filePath(QStringLiteral("results.csv"));
        m_personsCsv = m_dir.filePath(QStringLiteral("persons.csv"));
        QFile results(m_resultsCsv), persons(m_personsCsv);
        QVERIFY(results.open(QIODevice::WriteOnly) && persons.open(QIODevice::WriteOnly));
        QVERIFY(records::exportTable(results).ok);
        QVERIFY(personcsv::exportPersons(persons).ok);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    // The food catalogue of a large site, and a file of foods it does not
    // hold yet, as the program writes one.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(m_big);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY2(q.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                       "INSERT INTO food (Name,type1,type2,type3,type4,type5,Kcal,Fat,Protein,Ca) "
                                       "SELECT printf('食物 %06d', i), '谷类', '谷类及制品', '小麦', '甘平', '无', "
                                       "100 + i % 300, i % 30, i % 20, i % 500 FROM n")
                                .arg(kFoods)),
                 qPrintable(q.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    QVector<storage::Food> foods;
    for (int i = 1; i <= kImportedFoods; ++i) {
        storage::Food food;
        food.name = QStringLiteral("新食物 %1").arg(i, 6, 10, QLatin1Char('0'));
        food.category = QStringLiteral("蔬菜类");
        food.kcal = 20 + i % 50;
        foods << food;
    }
    m_foodsCsv = m_dir.filePath(QStringLiteral("foods.csv"));
    {
        QFile file(m_foodsCsv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = storage::foodcsv::write(foods).toUtf8();
        QCOMPARE(file.write(bytes), bytes.size());
    }
    for (const QString &path : {m_resultsCsv, m_personsCsv}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    }
}

void TestDesktopSigns::init()
{
    // The program's folder (its backups go beside it, under ../backup),
    // with the report backgrounds, and a copy of the large database.
    m_work = m_dir.filePath(QStringLiteral("row/run"));
    QDir(m_dir.filePath(QStringLiteral("row"))).removeRecursively();
    QVERIFY(QDir().mkpath(m_work));
    QVERIFY(QDir::setCurrent(m_work));
    QFile::link(QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(QStringLiteral("image")), QStringLiteral("image"));
    QVERIFY(QFile::copy(m_big, QStringLiteral("work.db")));
    // Opened as the program opens it: its statements wait for a lock
    // another program holds in the program's own way.
    const localdb::OpenResult opened = localdb::openDefault(QDir(m_work).filePath(QStringLiteral("work.db")));
    QVERIFY2(opened.ok, qPrintable(opened.error));
    // The settings as the program reads them at start (the language: the
    // Chinese program's tool bar holds 膳食计划).
    global::resetToDefaults();
    QVERIFY(settingstables::readStartupSettings().isEmpty());
}

void TestDesktopSigns::cleanup()
{
    PrinterProvider::setInstance(nullptr);
    global::resetToDefaults();
    closeDefaultDatabase();
    QDir::setCurrent(m_dir.path());
    QDir(m_dir.filePath(QStringLiteral("row"))).removeRecursively();
}

// where: the window the click is in ("main": the main window, "list": the
// data list, "users": the person list, "diet": the diet planning window);
// what: the button clicked ("sort": a caption of the list; "Escape": the
// window closed by its key); stop: how the progress is stopped once it has
// been drawn a moment ("取消": its button clicked, "Escape": the key
// pressed; none: not stopped); ends: the words of the last message
// ("drawn": the window the click opens is drawn; "closed": the click's
// window is closed and what follows it is done; "sorted": the list shows
// the new order, or keeps the old one when the sort was stopped;
// "printed": the print is made).
void TestDesktopSigns::signsFromClickToLastMessage_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QStringList>("ends");
    const QStringList drawn{QStringLiteral("drawn")};
    const QStringList closed{QStringLiteral("closed")};
    const QString button = QStringLiteral("取消"), escape = QStringLiteral("Escape");
    QTest::newRow("数据列表 opened") << "main" << "dataList" << QString() << drawn;
    QTest::newRow("查人员数据 opened") << "main" << "personData" << QString() << drawn;
    QTest::newRow("用户列表 opened") << "main" << "users" << QString() << drawn;
    QTest::newRow("用户列表 closed, the register listed again") << "users" << "Escape" << QString() << closed;
    QTest::newRow("膳食计划 opened") << "main" << "diet" << QString() << drawn;
    QTest::newRow("膳食计划 closed") << "diet" << "Escape" << QString() << closed;
    const QStringList backedUp{QStringLiteral("数据库备份成功")};
    QTest::newRow("数据备份") << "main" << "backup" << QString() << backedUp;
    // A backup cannot be stopped: Escape leaves its progress as it is.
    QTest::newRow("数据备份, Escape") << "main" << "backup" << escape << backedUp;

    struct Action
    {
        const char *name;
        const char *where;
        const char *what;
        QStringList done, stopped; // the last message when not stopped, and when stopped
    };
    const Action actions[] = {
        {"导入食物", "diet", "import", {QStringLiteral("食物数据导入完成")}, {QStringLiteral("已取消,没有导入任何食物")}},
        {"results 删除", "list", "delete", {QStringLiteral("已删除 20000 条记录")}, {QStringLiteral("已取消,已删除")}},
        {"results 导入", "list", "import", {QStringLiteral("信息已导入成功")}, {QStringLiteral("已取消,已导入")}},
        {"results 全选, 导出", "list", "export", {QStringLiteral("导出数据成功")},
         {QStringLiteral("已取消,没有导出任何数据")}},
        {"results 排序", "list", "sort", {QStringLiteral("sorted")}, {QStringLiteral("sorted")}},
        {"results 批量上传", "list", "upload", {QStringLiteral("批量数据上传成功")}, {QStringLiteral("批量上传已取消")}},
        {"results 批量打印", "list", "print", {QStringLiteral("printed")}, {QStringLiteral("已取消,没有写出文件")}},
        {"persons 删除", "users", "delete", {QStringLiteral("已删除 20000 条记录")}, {QStringLiteral("已取消,已删除")}},
        {"persons 导入", "users", "import", {QStringLiteral("人员数据导入完成")}, {QStringLiteral("已取消,已导入")}},
        {"persons 导出", "users", "export", {QStringLiteral("导出数据成功")}, {QStringLiteral("已取消,没有导出任何数据")}},
    };
    for (const Action &a : actions) {
        QTest::newRow(a.name) << a.where << a.what << QString() << a.done;
        QTest::addRow("%s, 取消", a.name) << a.where << a.what << button << a.stopped;
        QTest::addRow("%s, Escape", a.name) << a.where << a.what << escape << a.stopped;
    }
    // Another program takes the database while the list sorts (for a
    // moment, then lets go): the list paints and shows the sort at work
    // meanwhile, and the new order once it is free.
    QTest::newRow("results 排序, the database taken meanwhile")
        << "list" << "sort while held" << QString() << QStringList{QStringLiteral("sorted")};
}

void TestDesktopSigns::signsFromClickToLastMessage()
{
    QFETCH(QString, where);
    QFETCH(QString, what);
    QFETCH(QString, stop);
    QFETCH(QStringList, ends);

    EndNotifier notifier;
    notifier.watch = m_watch.get();
    notifier.ends = ends;
    ScriptedFileDialogs files;
    const bool untilDrawn = ends == QStringList{QStringLiteral("drawn")};
    const bool untilClosed = ends == QStringList{QStringLiteral("closed")};
    const bool stopped = !stop.isEmpty();
    // What the print and the upload go to.
    const QString printed = QDir(m_work).filePath(QStringLiteral("printed.pdf"));
    DesktopPdfPrinters printers(printed, 96);
    PrinterProvider::setInstance(&printers);
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    server.route("POST", QStringLiteral("/batch"), HttpTestResponse::text("upload ok").delayed(kUploadAnswerMs));
    // Another program, while the list sorts.
    std::unique_ptr<DatabaseHolder> other;

    MainWindow w;
    // As wide as the screen: every button of the tool bar in sight.
    w.showMaximized();
    QVERIFY(waitDrawn(&w));
    QVERIFY(QTest::qWaitFor([&w] { return w.width() >= w.screen()->availableGeometry().width() * 9 / 10; }, 20000));
    // A person in focus, for 查人员数据.
    w.personView->selectRow(0);
    emit w.personView->clicked(w.personView->currentIndex());
    QVERIFY(global::personInFocus().any());
    if (!m_busyLearned) {
        QVERIFY2(m_watch->learnBusyPointer(middleOf(w.personView)), "the busy pointer was never seen on the screen");
        m_busyLearned = true;
    }

    bool clicked = false, done = false;
    QString failure;

    // The click, measured from now on.
    auto clickAt = [&](QPoint at) {
        clicked = true;
        m_watch->click(at);
        if (stopped)
            m_watch->cancelOnceDrawn(100, stop == QLatin1String("Escape"));
    };
    auto clickOn = [&](QWidget *target) {
        if (!target || !target->isVisible()) {
            failure = QStringLiteral("nothing to click for \"%1\"").arg(what);
            return;
        }
        if (what == QLatin1String("import"))
            files.answers = QStringList{where == QLatin1String("list")    ? m_resultsCsv
                                        : where == QLatin1String("diet") ? m_foodsCsv
                                                                          : m_personsCsv};
        else if (what == QLatin1String("export"))
            files.answers = QStringList{QDir(m_work).filePath(QStringLiteral("exported.csv"))};
        clickAt(middleOf(target));
    };
    // The window is closed once the action's last message came.
    auto closeAtTheEnd = [&](QDialog *dialog) {
        auto *close = new QTimer(dialog);
        connect(close, &QTimer::timeout, dialog, [&notifier, dialog] {
            if (notifier.endMs >= 0)
                dialog->reject();
        });
        close->start(20);
    };
    // The first `count` rows of a list chosen, as the operator ticks them.
    auto choose = [](QTableView *view, int count) {
        QAbstractItemModel *model = view->model();
        view->selectionModel()->select(
            QItemSelection(model->index(0, 0), model->index(qMin(count, model->rowCount()) - 1, 0)),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };

    connect(&w, &MainWindow::dialogOpened, this, [&](QDialog *dialog) {
        if (where == QLatin1String("main")) {
            // A window the click opened: drawn, it ends the action.
            if (untilDrawn)
                whenFirstDrawn(dialog, [&] { notifier.end(QStringLiteral("the window drawn")); });
            closeAtTheEnd(dialog);
            return;
        }
        // The window the click is in, opened before: once it shows, the
        // rows are chosen and the button clicked.
        QTimer::singleShot(0, dialog, [&, dialog] {
            if (!waitDrawn(dialog)) {
                failure = QStringLiteral("the window did not show");
                dialog->reject();
                return;
            }
            auto *list = qobject_cast<resultdlg *>(dialog);
            auto *users = qobject_cast<userdlg *>(dialog);
            auto *diet = qobject_cast<foodAdvice *>(dialog);
            QTableView *view = list ? list->tableView : users ? users->tableView : diet ? diet->foodView : nullptr;
            if (!view) {
                failure = QStringLiteral("not the window expected");
                dialog->reject();
                return;
            }
            if (!untilClosed)
                closeAtTheEnd(dialog);
            if (what == QLatin1String("delete")) {
                // A delete to be stopped takes every row: it is still at
                // work when its stop comes, however fast the machine.
                choose(view, stopped ? std::numeric_limits<int>::max() : kDeleted);
                clickOn(list ? list->deleteButton : users->deleteButton);
            } else if (what == QLatin1String("import")) {
                if (diet) {
                    diet->pageTab->setCurrentIndex(1); // 编辑食谱
                    if (!waitDrawn(diet->importFoodButton->window()))
                        failure = QStringLiteral("the food page did not show");
                }
                clickOn(list ? list->importButton : users ? users->importButton : diet->importFoodButton);
            } else if (what == QLatin1String("export")) {
                if (list)
                    list->selectAllButton->click();
                clickOn(list ? list->exportButton : users->exportButton);
            } else if (what == QLatin1String("upload")) {
                global::ServerAddress = server.url(QStringLiteral("/batch")).toString();
                choose(view, kUploaded);
                clickOn(list->uploadButton);
            } else if (what == QLatin1String("print")) {
                choose(view, kPrinted);
                // A print made says nothing: it ends as its button's work ends.
                connect(list->printButton, &QPushButton::clicked, list,
                        [&notifier] { notifier.end(QStringLiteral("the print made")); });
                clickOn(list->printButton);
            } else if (what.startsWith(QLatin1String("sort"))) {
                // A caption clicked: the sort ends once the list shows the
                // new order (the rows in sight read), or keeps the old one.
                connect(list->model, &storage::ResultListModel::sortFinished, list, [&, list](bool applied) {
                    other.reset();
                    QTimer::singleShot(0, list, [&notifier, applied] {
                        notifier.end(applied ? QStringLiteral("the list sorted") : QStringLiteral("the sort stopped"));
                    });
                });
                // Another program takes the database as the sort starts:
                // until the sort is stopped, or a moment.
                if (stopped || what == QLatin1String("sort while held")) {
                    connect(list->model, &storage::ResultListModel::sortStarted, list, [&, list] {
                        other = std::make_unique<DatabaseHolder>(QSqlDatabase::database().databaseName(),
                                                                 QStringLiteral("BEGIN EXCLUSIVE"));
                        if (!other->isHolding())
                            failure = QStringLiteral("the other program could not take the database");
                        if (!stopped)
                            QTimer::singleShot(kHeldDuringSortMs, list, [&] { other.reset(); });
                    });
                }
                QHeaderView *captions = view->horizontalHeader();
                const int section = 3;
                const QPoint at(captions->sectionViewportPosition(section) + captions->sectionSize(section) / 2,
                                captions->height() / 2);
                clickAt(captions->viewport()->mapToGlobal(at));
            } else if (what == QLatin1String("Escape")) {
                dialog->activateWindow();
                // The hand rests on the program's window, where the
                // pointer can show it busy.
                if (!m_watch->movePointerTo(middleOf(dialog))) {
                    failure = QStringLiteral("the pointer did not move");
                } else if (QTest::qWaitForWindowActive(dialog, pacedMs(20000))) {
                    clicked = true;
                    m_watch->pressEscape();
                } else {
                    failure = QStringLiteral("the window never had the keyboard");
                }
            }
            if (!clicked)
                dialog->reject();
        });
    });

    QTimer::singleShot(0, this, [&] {
        if (where == QLatin1String("main")) {
            if (what == QLatin1String("dataList"))
                clickOn(w.toolBar->widgetForAction(w.dataListAction));
            else if (what == QLatin1String("personData"))
                clickOn(w.personDataButton);
            else if (what == QLatin1String("users"))
                clickOn(w.toolBar->widgetForAction(w.usersAction));
            else if (what == QLatin1String("diet"))
                clickOn(w.toolBar->widgetForAction(w.dietAction));
            else if (what == QLatin1String("backup"))
                clickOn(w.toolBar->widgetForAction(w.backupAction));
            done = !clicked;
            return;
        }
        // Opened as the program opens it; the row's click is made in it.
        if (where == QLatin1String("list"))
            w.dataListAction->trigger();
        else if (where == QLatin1String("diet"))
            w.dietAction->trigger();
        else
            w.usersAction->trigger();
        // Back here once the window is closed and what follows is done.
        if (untilClosed && clicked)
            notifier.end(QStringLiteral("the window closed and what follows it done"));
        done = true;
    });
    // The action runs inside this wait (and the windows it opens inside it).
    QVERIFY(QTest::qWaitFor([&] { return done || (where == QLatin1String("main") && notifier.endMs >= 0
                                                         && !QApplication::activeModalWidget()); },
                            pacedMs(kActionBoundMs)));
    other.reset();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(clicked);
    QVERIFY2(notifier.endMs >= 0, "the action's last message never came");
    QVERIFY2(notifier.unexpected.isEmpty(), qPrintable(QStringLiteral("the action ended with: ") + notifier.unexpected));
    if (ends == QStringList{QStringLiteral("sorted")})
        QVERIFY2(notifier.endText == (stopped ? QStringLiteral("the sort stopped") : QStringLiteral("the list sorted")),
                 qPrintable(notifier.endText));
    if (what == QLatin1String("print") && !stopped)
        QVERIFY2(QFile::exists(printed), "the print made no file");
    // The stretch whose part that is the program's is the longest, and the
    // longest by the wall: the figures of each.
    const SignWatch::Stretch stretch = m_watch->longestWithoutSign(notifier.endMs);
    const SignWatch::Stretch wall = m_watch->longestWallWithoutSign(notifier.endMs);
    auto figures = [](const SignWatch::Stretch &s) {
        return s.ranMs < 0 ? QStringLiteral("%1 ms (no scheduler figures)").arg(s.ms)
                           : QStringLiteral("%1 ms: the window's thread ran %2 ms, waited %3 ms for a processor")
                                 .arg(s.ms)
                                 .arg(s.ranMs)
                                 .arg(s.queuedMs);
    };
    qInfo().noquote() << QStringLiteral("%1: %2 ms from the click to \"%3\"%4; without a sign at most %5 ms of the "
                                        "program's (%6, from %7 ms), by the wall %8 [%9]")
                             .arg(QString::fromUtf8(QTest::currentDataTag()))
                             .arg(notifier.endMs)
                             .arg(notifier.endText.left(60))
                             .arg(stopped ? (m_watch->cancelClicked() ? QStringLiteral(", stopped")
                                                                       : QStringLiteral(", over before its stop"))
                                          : QString())
                             .arg(stretch.programMs())
                             .arg(figures(stretch))
                             .arg(stretch.startMs)
                             .arg(figures(wall))
                             .arg(stretch.seen);
    // Without a sign for longer than the line while the window's thread
    // worked or waited (not while the machine kept it from a processor).
    QVERIFY2(stretch.programMs() <= kWithoutSignMs,
             qPrintable(QStringLiteral("%1 ms of the program's without a sign (%2), from %3 ms after the click: %4")
                            .arg(stretch.programMs())
                            .arg(figures(stretch))
                            .arg(stretch.startMs)
                            .arg(stretch.seen)));
    if (stopped)
        QVERIFY2(m_watch->cancelClicked(), "the action ended before it could be stopped");
}

// A window the operator drags partly off the screen stays where it is put
// when its content changes (a line shown) and the window keeps its size;
// one that grows is brought back within the screen.
void TestDesktopSigns::aWindowPutPartlyOffTheScreenStaysThere()
{
    QDialog dialog;
    auto *line = new QLabel(QStringLiteral("一行"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(line);
    windowfit::fitToScreen(&dialog, QSize(300, 200));
    dialog.show();
    QVERIFY(waitDrawn(&dialog));
    // Framed by the window manager, and placed.
    QVERIFY(QTest::qWaitFor(
        [&] { return !dialog.findChild<QObject *>(QStringLiteral("qx_placementcheck")); }, pacedMs(20000)));
    // Dragged by its title bar until only its left 100 pixels are on the
    // screen.
    const QRect screen = dialog.screen()->availableGeometry();
    const QRect frame = dialog.frameGeometry();
    const QPoint title(frame.left() + 30, (frame.top() + dialog.geometry().top()) / 2);
    const int by = screen.right() - 100 - frame.left();
    m_watch->drag(title, title + QPoint(by, 0));
    QVERIFY(QTest::qWaitFor([&] { return dialog.frameGeometry().left() >= screen.right() - 110; }, pacedMs(20000)));
    const QPoint off = dialog.pos();
    // Its layout asked again (as when a line changes), the window is looked
    // at: it stays. (A line that changes the window's least size is not
    // used: the window manager itself keeps a window so told on the screen.)
    QCoreApplication::postEvent(&dialog, new QEvent(QEvent::LayoutRequest));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(dialog.pos(), off);
    // Grown by the program: within the screen again.
    dialog.resize(dialog.width() + 50, dialog.height());
    QVERIFY(QTest::qWaitFor([&] { return screen.contains(dialog.frameGeometry()); }, pacedMs(20000)));
}

QTEST_MAIN(TestDesktopSigns)
#include "tst_desktopsigns.moc"

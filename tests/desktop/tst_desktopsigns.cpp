// Every action that can hold the window's thread for long with a large
// database, clicked as the operator clicks on a real X server with a window
// manager (run by ondesktop.sh): from the click until its last message the
// screen never goes longer than 150 ms without a sign that the program
// works: the pointer shows it busy, or a progress is on the screen and
// drawn. A window that answers but shows nothing of the click is no sign.
// The window manager answers late at each click, as on a loaded desktop.
#include "benchdata.h"
#include "global.h"
#include "mainwindow.h"
#include "notifier.h"
#include "personcsv.h"
#include "personinfocus.h"
#include "progress.h"
#include "recordingnotifier.h"
#include "resultdlg.h"
#include "resultexport.h"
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
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QPushButton>
#include <QSqlDatabase>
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
// The lines of the files imported (persons are read faster: more of them),
// and the rows deleted when the delete is not cancelled.
constexpr int kImported = 20000;
constexpr int kImportedPersons = 60000;
constexpr int kDeleted = 20000;
// How late the window manager maps a window after each click.
constexpr int kWindowManagerLateMs = 400;
// The longest the operator may be left without a sign.
constexpr qint64 kWithoutSignMs = 150;
// How long one action may take at most on a loaded machine.
constexpr int kActionBoundMs = 240000;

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
        // A question on the way (删除's) goes on; any other message that
        // is not the one expected ends the action as a failure.
        const bool question = message.buttons.testFlag(QMessageBox::Yes);
        const bool expected = std::any_of(ends.cbegin(), ends.cend(),
                                          [&said](const QString &end) { return said.contains(end); });
        if (endMs < 0 && (expected || !question)) {
            endMs = watch->msSinceClick();
            endText = said;
            if (!expected)
                unexpected = said;
        }
        return answer;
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
    QString m_big, m_resultsCsv, m_personsCsv;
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
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QDir(m_work).filePath(QStringLiteral("work.db")));
    QVERIFY(db.open());
}

void TestDesktopSigns::cleanup()
{
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    QDir::setCurrent(m_dir.path());
    QDir(m_dir.filePath(QStringLiteral("row"))).removeRecursively();
}

// where: the window the click is in ("main": the main window, "list": the
// data list, "users": the person list); what: the button clicked (or
// "Escape": the window closed by its key); cancel: the progress's cancel
// clicked once it has been drawn a moment; ends: the words of the last
// message ("drawn": the window the click opens is drawn; "closed": the
// click's window is closed and what follows it is done).
void TestDesktopSigns::signsFromClickToLastMessage_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("ends");
    const QStringList drawn{QStringLiteral("drawn")};
    QTest::newRow("数据列表 opened") << "main" << "dataList" << false << drawn;
    QTest::newRow("查人员数据 opened") << "main" << "personData" << false << drawn;
    QTest::newRow("用户列表 opened") << "main" << "users" << false << drawn;
    QTest::newRow("用户列表 closed, the register listed again")
        << "users" << "Escape" << false << QStringList{QStringLiteral("closed")};
    QTest::newRow("数据备份") << "main" << "backup" << false
                          << QStringList{QStringLiteral("数据库备份成功")};
    QTest::newRow("results 删除") << "list" << "delete" << false << QStringList{QStringLiteral("已删除 20000 条记录")};
    QTest::newRow("results 删除, 取消") << "list" << "delete" << true << QStringList{QStringLiteral("已取消,已删除")};
    QTest::newRow("results 导入") << "list" << "import" << false << QStringList{QStringLiteral("信息已导入成功")};
    QTest::newRow("results 导入, 取消") << "list" << "import" << true << QStringList{QStringLiteral("已取消,已导入")};
    QTest::newRow("results 全选, 导出") << "list" << "export" << false << QStringList{QStringLiteral("导出数据成功")};
    QTest::newRow("results 全选, 导出, 取消") << "list" << "export" << true << QStringList{QStringLiteral("已取消,没有导出任何数据")};
    QTest::newRow("persons 删除") << "users" << "delete" << false << QStringList{QStringLiteral("已删除 20000 条记录")};
    QTest::newRow("persons 删除, 取消") << "users" << "delete" << true << QStringList{QStringLiteral("已取消,已删除")};
    QTest::newRow("persons 导入") << "users" << "import" << false << QStringList{QStringLiteral("人员数据导入完成")};
    QTest::newRow("persons 导入, 取消") << "users" << "import" << true << QStringList{QStringLiteral("已取消,已导入")};
    QTest::newRow("persons 导出") << "users" << "export" << false << QStringList{QStringLiteral("导出数据成功")};
    QTest::newRow("persons 导出, 取消") << "users" << "export" << true << QStringList{QStringLiteral("已取消,没有导出任何数据")};
}

void TestDesktopSigns::signsFromClickToLastMessage()
{
    QFETCH(QString, where);
    QFETCH(QString, what);
    QFETCH(bool, cancel);
    QFETCH(QStringList, ends);

    EndNotifier notifier;
    notifier.watch = m_watch.get();
    notifier.ends = ends;
    ScriptedFileDialogs files;
    const bool untilDrawn = ends == QStringList{QStringLiteral("drawn")};
    const bool untilClosed = ends == QStringList{QStringLiteral("closed")};

    MainWindow w;
    w.show();
    QVERIFY(waitDrawn(&w));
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
    auto clickOn = [&](QWidget *target) {
        if (!target || !target->isVisible()) {
            failure = QStringLiteral("nothing to click for \"%1\"").arg(what);
            return;
        }
        if (what == QLatin1String("import"))
            files.answers = QStringList{where == QLatin1String("list") ? m_resultsCsv : m_personsCsv};
        else if (what == QLatin1String("export"))
            files.answers = QStringList{QDir(m_work).filePath(QStringLiteral("exported.csv"))};
        clicked = true;
        m_watch->click(middleOf(target));
        if (cancel)
            m_watch->cancelOnceDrawn(100);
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

    connect(&w, &MainWindow::dialogOpened, this, [&](QDialog *dialog) {
        if (where == QLatin1String("main")) {
            // A window the click opened: drawn, it ends the action.
            if (untilDrawn)
                whenFirstDrawn(dialog, [&] {
                    if (notifier.endMs < 0)
                        notifier.endMs = m_watch->msSinceClick();
                    notifier.endText = QStringLiteral("the window drawn");
                });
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
            QTableView *view = list ? list->tableView : users ? users->tableView : nullptr;
            if (!view) {
                failure = QStringLiteral("not the window expected");
                dialog->reject();
                return;
            }
            if (!untilClosed)
                closeAtTheEnd(dialog);
            if (what == QLatin1String("delete")) {
                // A delete to be cancelled takes every row: it is still at
                // work when its cancel comes, however fast the machine.
                const int deleted = cancel ? std::numeric_limits<int>::max() : kDeleted;
                QAbstractItemModel *model = view->model();
                view->selectionModel()->select(
                    QItemSelection(model->index(0, 0), model->index(qMin(deleted, model->rowCount()) - 1, 0)),
                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
                clickOn(list ? list->deleteButton : users->deleteButton);
            } else if (what == QLatin1String("import")) {
                clickOn(list ? list->importButton : users->importButton);
            } else if (what == QLatin1String("export")) {
                if (list)
                    list->selectAllButton->click();
                clickOn(list ? list->exportButton : users->exportButton);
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
            else if (what == QLatin1String("backup"))
                clickOn(w.toolBar->widgetForAction(w.backupAction));
            done = !clicked;
            return;
        }
        // Opened as the program opens it; the row's click is made in it.
        if (where == QLatin1String("list"))
            w.dataListAction->trigger();
        else
            w.usersAction->trigger();
        // Back here once the window is closed and what follows is done.
        if (untilClosed && clicked && notifier.endMs < 0) {
            notifier.endMs = m_watch->msSinceClick();
            notifier.endText = QStringLiteral("the window closed and the list read again");
        }
        done = true;
    });
    // The action runs inside this wait (and the windows it opens inside it).
    QVERIFY(QTest::qWaitFor([&] { return done || (where == QLatin1String("main") && notifier.endMs >= 0
                                                         && !QApplication::activeModalWidget()); },
                            pacedMs(kActionBoundMs)));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(clicked);
    QVERIFY2(notifier.endMs >= 0, "the action's last message never came");
    QVERIFY2(notifier.unexpected.isEmpty(), qPrintable(QStringLiteral("the action ended with: ") + notifier.unexpected));
    const SignWatch::Stretch stretch = m_watch->longestWithoutSign(notifier.endMs);
    qInfo().noquote() << QStringLiteral("%1: %2 ms from the click to \"%3\"; longest without a sign %4 ms%5 [%6]")
                             .arg(QString::fromUtf8(QTest::currentDataTag()))
                             .arg(notifier.endMs)
                             .arg(notifier.endText.left(60))
                             .arg(stretch.ms)
                             .arg(cancel ? (m_watch->cancelClicked() ? QStringLiteral(", cancelled")
                                                                      : QStringLiteral(", over before its cancel"))
                                         : QString())
                             .arg(stretch.seen + QStringLiteral(", from %1 ms").arg(stretch.startMs));
    QVERIFY2(stretch.ms <= kWithoutSignMs,
             qPrintable(QStringLiteral("%1 ms without a sign, from %2 ms after the click: %3")
                            .arg(stretch.ms)
                            .arg(stretch.startMs)
                            .arg(stretch.seen)));
    if (cancel)
        QVERIFY2(m_watch->cancelClicked(), "the action ended before its cancel could be clicked");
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

// Every window and every tab of the program, opened as the operator opens
// them on a real X server with a window manager (run by ondesktop.sh), with
// the shipped database and with a large one: once it has drawn itself and
// the window manager has placed it, a window at rest takes no CPU. Measured
// as the program's own CPU time (the whole process, and its window thread
// alone) over a few seconds of rest, never by the wall.
//
// Also what one paint of every window that draws a report sheet or an
// advice sheet costs the window thread: a paint shows what was drawn when
// the sheet last changed, it does not draw the sheet again.
#include "benchdata.h"
#include "testpace.h"
#include "connectconfig.h"
#include "fakeinstrument.h"
#include "linkpace.h"
#include "localdatabase.h"
#include "global.h"
#include "mainwindow.h"
#include "myqcombobox.h"
#include "personinfocus.h"
#include "recordingnotifier.h"
#include "resultdlg.h"
#include "scriptedfiledialogs.h"
#include "startup.h"
#include "reportsheets.h"
#include "paintarea.h"
#include "testenv.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextCodec>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <functional>

#include <time.h>

namespace {

// How large the large database is, its food table included.
constexpr int kPersons = 200000;
constexpr int kResults = 200000;
constexpr int kFoodCopies = 2300; // of the 87 shipped foods: 200,100 foods

// A window at rest takes at most this share of one core, the whole process
// and its window thread alike. A calm run of every window and tab of the
// program as it starts measured at most 1.5 % (a text cursor blinking in a
// field of the window that has the keyboard, the window just opened), and
// 2.3 % beside a whole test run on the same cores (each blink's paint costs
// more there); the fault this guards took 84-93 % (the diet plan's menu tab).
constexpr double kRestLimit = 0.05;
// Rest is measured over this long, once a slice of half a second was under
// the limit (the window's own looks after it shows are over), at most
// kSettleBoundMs after it showed.
constexpr int kRestMs = 1500;
constexpr int kSliceMs = 500;
constexpr int kSettleBoundMs = 10000;

// One paint of a sheet on the window thread at most (its own CPU time, so
// a loaded machine does not count): a sheet drawn anew at each paint took
// 89-300 ms.
constexpr double kPaintLimitMs = 25.0;
constexpr int kPaints = 10;

// How long one window may take to open on a loaded machine.
constexpr int kOpenBoundMs = 240000;

qint64 cpuNs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The CPU the program took over a stretch of the wall clock, as shares of
// one core.
struct CpuShare
{
    double process = 0; // every thread of the program
    double thread = 0;  // the window thread alone
    QString text() const
    {
        return QStringLiteral("%1 % (window thread %2 %)")
            .arg(process * 100, 0, 'f', 2)
            .arg(thread * 100, 0, 'f', 2);
    }
    bool atRest() const { return process <= kRestLimit && thread <= kRestLimit; }
};

// The program's CPU while its event loop runs for `ms` with nothing asked
// of it (called on the window thread).
CpuShare cpuOver(int ms)
{
    const qint64 process = cpuNs(CLOCK_PROCESS_CPUTIME_ID);
    const qint64 thread = cpuNs(CLOCK_THREAD_CPUTIME_ID);
    const qint64 wall = cpuNs(CLOCK_MONOTONIC);
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    const double elapsed = double(cpuNs(CLOCK_MONOTONIC) - wall);
    return {double(cpuNs(CLOCK_PROCESS_CPUTIME_ID) - process) / elapsed,
            double(cpuNs(CLOCK_THREAD_CPUTIME_ID) - thread) / elapsed};
}

// The CPU of the program at rest: once a slice was quiet (or the settling
// bound passed), over kRestMs.
CpuShare cpuAtRest()
{
    QElapsedTimer settling;
    settling.start();
    while (!cpuOver(kSliceMs).atRest() && !settling.hasExpired(kSettleBoundMs)) {
    }
    return cpuOver(kRestMs);
}

bool waitDrawn(QWidget *window)
{
    if (!QTest::qWaitForWindowExposed(window, pacedMs(60000)))
        return false;
    // Framed and placed by the window manager.
    return QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, 60000);
}

// The tab widgets of `window` that are no page of another one.
QList<QTabWidget *> outerTabs(QWidget *window)
{
    QList<QTabWidget *> outer;
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        bool inner = false;
        for (QWidget *up = tabs->parentWidget(); up && up != window; up = up->parentWidget())
            inner = inner || qobject_cast<QTabWidget *>(up);
        if (!inner)
            outer << tabs;
    }
    return outer;
}

// The tab widgets directly inside `page` (not inside one of its own tabs).
QList<QTabWidget *> tabsWithin(QWidget *page)
{
    QList<QTabWidget *> within;
    for (QTabWidget *tabs : page->findChildren<QTabWidget *>()) {
        bool deeper = false;
        for (QWidget *up = tabs->parentWidget(); up && up != page; up = up->parentWidget())
            deeper = deeper || qobject_cast<QTabWidget *>(up);
        if (!deeper)
            within << tabs;
    }
    return within;
}

// A click on tab `index` of `tabs`, as the operator chooses it.
void clickTab(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    if (tabs->currentIndex() != index)
        tabs->setCurrentIndex(index); // a tab out of the bar's sight
}

// What was measured of one window or tab.
struct Rest
{
    QString where;
    CpuShare cpu;
};

Rest restOf(const QString &where)
{
    const Rest rest{where, cpuAtRest()};
    qInfo().noquote() << QStringLiteral("%1: %2").arg(rest.where, rest.cpu.text());
    return rest;
}

// Measures `window` at rest as it shows, then each page of each of its tab
// widgets (and of the tab widgets on that page, in turn), each chosen as
// the operator chooses it; the first page of a tab widget is measured as
// its window's own state.
void restOfEveryTab(QWidget *window, const QString &name, QList<Rest> *rests)
{
    std::function<void(QWidget *, const QString &)> visit = [&](QWidget *page, const QString &where) {
        for (QTabWidget *tabs : page == window ? outerTabs(window) : tabsWithin(page)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QString here = where + QStringLiteral(" / ") + tabs->tabText(i);
                clickTab(tabs, i);
                if (i > 0)
                    rests->append(restOf(here));
                visit(tabs->widget(i), here);
            }
            clickTab(tabs, 0);
        }
    };
    rests->append(restOf(name));
    visit(window, name);
}

// The file dialogs of an import as the program shows them (the toolkit's
// file dialog, the encoding dialog), or answered with a file.
class ImportDialogs : public ScriptedFileDialogs
{
public:
    bool realFileDialog = false;
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override
    {
        return realFileDialog ? FileDialogProvider::openFileName(parent, caption, dir, filter)
                              : ScriptedFileDialogs::openFileName(parent, caption, dir, filter);
    }
    QByteArray textEncoding(QWidget *parent, QIODevice &file, const QString &fileName) override
    {
        return FileDialogProvider::textEncoding(parent, file, fileName);
    }
};

// Hands the next modal window other than `over` to `look` once it is
// drawn, then closes it (bounded: nothing when none comes).
void lookAtNextModal(QWidget *over, const std::function<void(QWidget *)> &look, QString *why)
{
    auto *poll = new QTimer(over);
    QElapsedTimer since;
    since.start();
    QObject::connect(poll, &QTimer::timeout, over, [=]() mutable {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != over) {
            poll->stop();
            poll->deleteLater();
            if (waitDrawn(modal))
                look(modal);
            else
                *why = QStringLiteral("the dialog was not drawn");
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            return;
        }
        if (since.hasExpired(kOpenBoundMs)) {
            poll->stop();
            poll->deleteLater();
            *why = QStringLiteral("no dialog came");
        }
    });
    poll->start(50);
}

} // namespace

class TestDesktopRest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyWindowAndTabAtRest_data();
    void everyWindowAndTabAtRest();
    void aPaintOfASheetShowsWhatWasDrawn_data();
    void aPaintOfASheetShowsWhatWasDrawn();

private:
    // Puts the database `which` ("shipped", "large") in a folder of the
    // program's own, with the report backgrounds and help pages, and starts
    // the program there as main() starts it (its style, log, settings,
    // translations, station and main window); null when it did not start.
    std::unique_ptr<StartedProgram> startProgram(const QString &which);
    // Opens `window` from the main window as the operator does and hands it
    // to `look` while it is shown; false when it never showed.
    bool openWindow(MainWindow &main, const QString &window, const std::function<void(QWidget *)> &look,
                    QString *why);
    // Links `main` to a fake instrument (over the network, at the program's
    // own pace), chosen in the settings window and connected as the
    // operator connects; false when the link did not stand.
    bool linkToFake(MainWindow &main, QString *why);

    TempWorkDir m_dir;
    QString m_shipped, m_large;
};

void TestDesktopRest::initTestCase()
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb"))
        QSKIP("runs on an X desktop (ondesktop.sh)");
    QVERIFY(m_dir.isValid());
    QString why;
    // The database the program ships (its schema and default rows, the 87
    // foods among them), with one person and a result of that person: the
    // least that opens every window.
    m_shipped = m_dir.filePath(QStringLiteral("shipped.db"));
    QVERIFY2(makeBigDatabase(m_shipped, 1, 1, &why), qPrintable(why));
    // A large register, and a food table of 200,100 foods.
    m_large = m_dir.filePath(QStringLiteral("large.db"));
    QVERIFY2(makeBigDatabase(m_large, kPersons, kResults, &why), qPrintable(why));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foods"));
        db.setDatabaseName(m_large);
        QVERIFY(db.open());
        QSqlQuery more(db);
        QVERIFY2(more.exec(QStringLiteral("WITH RECURSIVE copy(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM copy "
                                          "WHERE n < %1) INSERT INTO food SELECT Name || ' ' || n, type1, type2, "
                                          "type3, type4, type5, Kcal, Fat, Protein, Ca, Note FROM food, copy")
                               .arg(kFoodCopies)),
                 qPrintable(more.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foods"));
}

std::unique_ptr<StartedProgram> TestDesktopRest::startProgram(const QString &which)
{
    const QString work = m_dir.filePath(QStringLiteral("run"));
    QDir(work).removeRecursively();
    if (!QDir().mkpath(work) || !QDir::setCurrent(work))
        return nullptr;
    const QDir run(qEnvironmentVariable("QX_RUN_DIR"));
    for (const QString &name : {QStringLiteral("image"), QStringLiteral("enimage"), QStringLiteral("软件帮助.html")})
        QFile::link(run.filePath(name), name);
    QDir().mkpath(QStringLiteral("advice"));
    QFile::link(which == QLatin1String("large") ? m_large : m_shipped, localdb::fileName());
    std::unique_ptr<StartedProgram> program = startQuenmorax(*qApp);
    if (program && !waitDrawn(&program->window()))
        return nullptr;
    return program;
}

void TestDesktopRest::cleanup()
{
    QSqlDatabase::database().close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    QDir::setCurrent(m_dir.path());
    QDir(m_dir.filePath(QStringLiteral("run"))).removeRecursively();
}

bool TestDesktopRest::openWindow(MainWindow &main, const QString &window,
                                 const std::function<void(QWidget *)> &look, QString *why)
{
    bool looked = false;
    auto lookAt = [&](QDialog *dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            if (!waitDrawn(dialog))
                *why = QStringLiteral("%1 was not drawn").arg(window);
            else
                look(dialog);
            looked = true;
            dialog->reject();
        });
    };
    // The windows the settings window opens, by the button that opens them.
    const QMap<QString, QPushButton *connectconfig::*> fromSettings{
        {QStringLiteral("print positions"), &connectconfig::printSettingButton},
        {QStringLiteral("remote database mapping"), &connectconfig::dbMappingButton}};
    const QMetaObject::Connection opened = connect(&main, &MainWindow::dialogOpened, this, [&](QDialog *dialog) {
        auto *settings = qobject_cast<connectconfig *>(dialog);
        if (!settings || !fromSettings.contains(window)) {
            lookAt(dialog);
            return;
        }
        connect(settings, &connectconfig::dialogOpened, this, [&](QDialog *inner) { lookAt(inner); });
        QTimer::singleShot(0, settings, [&, settings] {
            if (waitDrawn(settings))
                (settings->*fromSettings.value(window))->click();
            settings->reject();
        });
    });
    const QMap<QString, QAction *> actions{{QStringLiteral("settings"), main.configAction},
                                           {QStringLiteral("print positions"), main.configAction},
                                           {QStringLiteral("remote database mapping"), main.configAction},
                                           {QStringLiteral("protocol test"), main.testAction},
                                           {QStringLiteral("batch"), main.batchAction},
                                           {QStringLiteral("persons"), main.usersAction},
                                           {QStringLiteral("data list"), main.dataListAction},
                                           {QStringLiteral("import file dialog"), main.dataListAction},
                                           {QStringLiteral("import encoding dialog"), main.dataListAction},
                                           {QStringLiteral("chart"), main.chartAction},
                                           {QStringLiteral("report"), main.viewReportAction},
                                           {QStringLiteral("nutrition advice"), main.nutritionAction},
                                           {QStringLiteral("fitness advice"), main.fitnessAction},
                                           {QStringLiteral("diet plan"), main.dietAction},
                                           {QStringLiteral("help"), main.helpAction},
                                           {QStringLiteral("contact"), main.contactAction}};
    QWidget *target = nullptr;
    if (actions.contains(window))
        target = main.toolBar->widgetForAction(actions.value(window));
    else if (window == QLatin1String("person data"))
        target = main.personDataButton;
    bool done = false;
    QTimer::singleShot(0, this, [&] {
        if (target && target->isVisible())
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        else if (actions.contains(window))
            actions.value(window)->trigger(); // in the toolbar's overflow
        done = true;
    });
    const bool ended = QTest::qWaitFor([&] { return done && !QApplication::activeModalWidget(); }, kOpenBoundMs);
    disconnect(opened);
    if (!ended)
        *why = QStringLiteral("%1 did not close").arg(window);
    else if (!looked && why->isEmpty())
        *why = QStringLiteral("%1 did not open").arg(window);
    return ended && looked && why->isEmpty();
}

bool TestDesktopRest::linkToFake(MainWindow &main, QString *why)
{
    auto *fake = new FakeInstrument(&main);
    if (!linkpace::listenAsInstrument(*fake, linkpace::kInstrumentPort)) {
        *why = QStringLiteral("the fake instrument cannot listen: ") + fake->errorString();
        return false;
    }
    const bool chosen = openWindow(
        main, QStringLiteral("settings"),
        [&](QWidget *shown) {
            auto *settings = static_cast<connectconfig *>(shown);
            settings->commModeCombo->setCurrentIndex(1); // 网口
            settings->commModeSureButton->click();
            settings->ipEdit->setText(fake->tcpAddress().toString());
            settings->ipSureButton->click();
        },
        why);
    if (!chosen)
        return false;
    main.connectButton->click();
    const qint64 valid = main.validPixmap.cacheKey();
    if (!QTest::qWaitFor([&] { return main.stateIconLabel->pixmap(Qt::ReturnByValue).cacheKey() == valid; }, 60000)) {
        *why = QStringLiteral("the link did not stand: ") + main.bcaStateEdit->text();
        return false;
    }
    return true;
}

void TestDesktopRest::everyWindowAndTabAtRest_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("window");
    // "linked": with the link to the instrument open (it polls the
    // instrument at the program's own pace: its work, not a loop).
    const QStringList windows{QStringLiteral("main"),          QStringLiteral("main, linked"),
                              QStringLiteral("settings"),
                              QStringLiteral("print positions"), QStringLiteral("remote database mapping"),
                              QStringLiteral("protocol test"), QStringLiteral("batch"),
                              QStringLiteral("persons"),       QStringLiteral("data list"),
                              QStringLiteral("import file dialog"), QStringLiteral("import encoding dialog"),
                              QStringLiteral("person data"),   QStringLiteral("report"),
                              QStringLiteral("chart"),         QStringLiteral("nutrition advice"),
                              QStringLiteral("fitness advice"), QStringLiteral("diet plan"),
                              QStringLiteral("help"),          QStringLiteral("contact")};
    for (const QString &database : {QStringLiteral("shipped"), QStringLiteral("large")})
        for (const QString &window : windows)
            QTest::addRow("%s, %s", qPrintable(database), qPrintable(window)) << database << window;
}

// Each window, and each tab of it, chosen as the operator chooses it and
// left alone: the program's CPU over a few seconds of rest.
void TestDesktopRest::everyWindowAndTabAtRest()
{
    QFETCH(QString, database);
    QFETCH(QString, window);
    RecordingNotifier notifier;
    const std::unique_ptr<StartedProgram> program = startProgram(database);
    QVERIFY2(program, qPrintable(notifier.texts().join(QStringLiteral(" | "))));
    MainWindow &main = program->window();
    // The first person in focus, with the person's result.
    main.personView->selectRow(0);
    emit main.personView->clicked(main.personView->currentIndex());
    QVERIFY(global::personInFocus().any());

    QList<Rest> rests;
    QString why;
    if (window == QLatin1String("batch") || window.endsWith(QLatin1String("linked")))
        QVERIFY2(linkToFake(main, &why), qPrintable(why));
    ImportDialogs files;
    if (window.startsWith(QLatin1String("import"))) {
        // The data list's "导入数据": the toolkit's file dialog, or a file
        // neither marked nor UTF-8 (GB18030) for which the encoding is asked.
        files.realFileDialog = window == QLatin1String("import file dialog");
        QFile file(QStringLiteral("gb18030.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QTextCodec::codecForName("GB18030")->fromUnicode(
            QStringLiteral("测试编号,仪器型号,单位标识,用户编号,姓名\r\n20260101080000,BCA-K2,site,No.1,张三丰,男\r\n")));
        file.close();
        files.answers = QStringList{QFileInfo(file).absoluteFilePath()};
    }
    if (window.startsWith(QLatin1String("main")))
        restOfEveryTab(&main, window, &rests);
    else if (window.startsWith(QLatin1String("import")))
        QVERIFY2(openWindow(
                     main, window,
                     [&](QWidget *list) {
                         lookAtNextModal(
                             list, [&](QWidget *shown) { restOfEveryTab(shown, window, &rests); }, &why);
                         static_cast<resultdlg *>(list)->importButton->click();
                     },
                     &why),
                 qPrintable(why + QStringLiteral("; told: ") + notifier.texts().join(QStringLiteral(" | "))));
    else
        QVERIFY2(openWindow(main, window, [&](QWidget *shown) { restOfEveryTab(shown, window, &rests); }, &why),
                 qPrintable(why + QStringLiteral("; told: ") + notifier.texts().join(QStringLiteral(" | "))));
    QStringList busy;
    for (const Rest &rest : rests) {
        if (!rest.cpu.atRest())
            busy << QStringLiteral("%1: %2").arg(rest.where, rest.cpu.text());
    }
    QVERIFY(!rests.isEmpty());
    QVERIFY2(busy.isEmpty(), qPrintable(QStringLiteral("not at rest (limit %1 %): ").arg(kRestLimit * 100)
                                        + busy.join(QStringLiteral("; "))));
}

// window: the window opened (the report window on the sheet chosen in the
// settings window, the children's sheet for a child's result, its chart,
// the advice sheets' window, the main window's result section).
void TestDesktopRest::aPaintOfASheetShowsWhatWasDrawn_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("sheet");
    for (const char *sheet : {"BCA-M1", "BCA-K1", "BCA-K2", "BCA-K3", "BCA-K4", "BCA-M4", "水分报告"})
        QTest::addRow("report, %s", sheet) << "report" << QString::fromUtf8(sheet);
    QTest::newRow("report, a child's result") << "report" << "child";
    QTest::newRow("chart") << "chart" << QString();
    QTest::newRow("nutrition advice") << "nutrition advice" << QString();
    QTest::newRow("fitness advice") << "fitness advice" << QString();
    QTest::newRow("main window, the result") << "main" << QString();
}

// Each window that shows a sheet, painted again and again as a scroll, a
// resize or an uncovering paints it: the window thread's own time for one
// paint.
void TestDesktopRest::aPaintOfASheetShowsWhatWasDrawn()
{
    QFETCH(QString, window);
    QFETCH(QString, sheet);
    RecordingNotifier notifier;
    const std::unique_ptr<StartedProgram> program = startProgram(QStringLiteral("large"));
    QVERIFY2(program, qPrintable(notifier.texts().join(QStringLiteral(" | "))));
    MainWindow &main = program->window();
    QString why;
    if (!sheet.isEmpty() && sheet != QLatin1String("child")) {
        // Chosen as the operator chooses it, in the settings window.
        QVERIFY2(openWindow(
                     main, QStringLiteral("settings"),
                     [&](QWidget *shown) {
                         auto *settings = static_cast<connectconfig *>(shown);
                         settings->sheetCombo->setCurrentIndex(settings->sheetCombo->findText(sheet));
                         settings->sheetSureButton->click();
                     },
                     &why),
                 qPrintable(why));
        QCOMPARE(global::presetSheet, sheet);
    }
    // The person in focus: a child for the children's sheet (born 2009,
    // measured in 2020), else an adult; found as the operator finds them.
    main.searchEdit->setText(sheet == QLatin1String("child") ? QStringLiteral("P000069") : QStringLiteral("P000001"));
    main.searchButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(main.personView->model()->rowCount() == 1, pacedMs(60000));
    main.personView->selectRow(0);
    emit main.personView->clicked(main.personView->currentIndex());
    QVERIFY(global::personInFocus().any());

    QVector<double> paintMs;
    auto paintAgain = [&](QWidget *painted) {
        for (int i = 0; i < kPaints; ++i) {
            const qint64 before = cpuNs(CLOCK_THREAD_CPUTIME_ID);
            painted->repaint();
            paintMs << double(cpuNs(CLOCK_THREAD_CPUTIME_ID) - before) / 1e6;
        }
    };
    if (window == QLatin1String("main")) {
        paintAgain(main.summaryTable);
    } else {
        QVERIFY2(openWindow(
                     main, window,
                     [&](QWidget *shown) {
                         auto *area = shown->findChild<PaintArea *>();
                         auto *scroll = shown->findChild<QScrollArea *>();
                         QWidget *painted = area ? static_cast<QWidget *>(area) : scroll ? scroll->widget() : nullptr;
                         if (!painted) {
                             why = QStringLiteral("no sheet in the window");
                             return;
                         }
                         // Drawn once, as it is read, before it is painted again.
                         if (area && !QTest::qWaitFor([area] { return area->hasRead(); }, 60000)) {
                             why = QStringLiteral("the sheet was never read");
                             return;
                         }
                         // The sheet the row names.
                         const QString drawn = !area                      ? QString()
                                               : window == QLatin1String("chart") ? area->sheet()
                                                                                  : area->printedSheet();
                         const QString named = window == QLatin1String("chart") ? report::lineChartTag()
                                               : sheet == QLatin1String("child") ? report::kidSheetTag()
                                               : area                            ? sheet
                                                                                 : QString();
                         if (drawn != named) {
                             why = QStringLiteral("the window shows %1, not %2").arg(drawn, named);
                             return;
                         }
                         paintAgain(painted);
                     },
                     &why),
                 qPrintable(why + QStringLiteral("; told: ") + notifier.texts().join(QStringLiteral(" | "))));
    }
    QCOMPARE(paintMs.size(), kPaints);
    std::sort(paintMs.begin(), paintMs.end());
    const double median = paintMs.at(kPaints / 2);
    qInfo().noquote() << QStringLiteral("%1: one paint %2 ms of the window thread (median of %3; %4-%5 ms)")
                             .arg(QString::fromUtf8(QTest::currentDataTag()))
                             .arg(median, 0, 'f', 2)
                             .arg(kPaints)
                             .arg(paintMs.first(), 0, 'f', 2)
                             .arg(paintMs.last(), 0, 'f', 2);
    QVERIFY2(median <= kPaintLimitMs, qPrintable(QStringLiteral("a paint takes %1 ms of the window thread (limit %2 ms)")
                                                     .arg(median, 0, 'f', 1)
                                                     .arg(kPaintLimitMs)));
}

QTEST_MAIN(TestDesktopRest)
#include "tst_desktoprest.moc"

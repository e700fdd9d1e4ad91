#include "gallery.h"
#include "testpace.h"

#include "batchdlg.h"
#include "destinationoutcomes.h"
#include "encodingdialog.h"
#include "foodadvice.h"
#include "benchdata.h"
#include "failurereason.h"
#include "fakeinstrument.h"
#include "linkpace.h"
#include "global.h"
#include "localdatabase.h"
#include "mainwindow.h"
#include "progress.h"
#include "progresstext.h"
#include "recordingnotifier.h"
#include "remotedbdialog.h"
#include "remotehttpdialog.h"
#include "remotedatabase.h"
#include "resultdlg.h"
#include "resultlistmodel.h"
#include "scriptedfiledialogs.h"
#include "secretstore.h"
#include "settingstables.h"
#include "tabdlg.h"
#include "testenv.h"
#include "windowfit.h"
#include "startup.h"
#include "station.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextCodec>
#include <QTimer>
#include <QBuffer>
#include <QToolBar>
#include <QTranslator>

namespace gallery {

const QList<Language> &languages()
{
    static const QList<Language> all{
        {QStringLiteral("zh"), QStringLiteral("简体中文"), QStringLiteral("tarnwick_cn_CN.qm")},
        {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("tarnwick_en_CN.qm")},
        {QStringLiteral("pt"), QStringLiteral("português"), QStringLiteral("tarnwick_pt_CN.qm")}};
    return all;
}

QStringList windowNames()
{
    return {QStringLiteral("main-kg"), QStringLiteral("main-lb"), QStringLiteral("main-saved"),
            QStringLiteral("main-refreshed"), QStringLiteral("main-linked"), QStringLiteral("main-linkdown"),
            QStringLiteral("main-result"), QStringLiteral("main-failed"), QStringLiteral("main-batch"),
            QStringLiteral("settings"),
            QStringLiteral("protocol"), QStringLiteral("batch"), QStringLiteral("batch-running"),
            QStringLiteral("batch-end"), QStringLiteral("batch-failed"), QStringLiteral("batch-stopping"),
            QStringLiteral("batch-stopped"), QStringLiteral("export"),
            QStringLiteral("persons"), QStringLiteral("report"), QStringLiteral("help"),
            QStringLiteral("contact"), QStringLiteral("progress"), QStringLiteral("chart"),
            QStringLiteral("nutrition"), QStringLiteral("fitness"), QStringLiteral("datalist"),
            QStringLiteral("datalist-upload"), QStringLiteral("datalist-export"),
            QStringLiteral("dbmapping-persons"), QStringLiteral("dbmapping-results"), QStringLiteral("httpmapping"),
            QStringLiteral("httpmapping-editing"),
            QStringLiteral("diet"), QStringLiteral("diet-menu"), QStringLiteral("poseditor"),
            QStringLiteral("poseditor-note"), QStringLiteral("encoding")};
}

struct Stage::Private
{
    QDir qm;
    TempWorkDir dir;
    RecordingNotifier notifier;
    MemorySecretStore secrets;
    bool valid = false;
    bool onDesktop = false;
    // The folder the program runs in, or a file in it.
    QString work(const QString &name = QString()) const
    {
        const QString folder = dir.filePath(QStringLiteral("quenmorax"));
        return name.isEmpty() ? folder : QDir(folder).filePath(name);
    }
};

namespace {

void exec(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql))
        qWarning() << "gallery:" << sql;
}

// Lets every posted layout request run.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// What the last show() found wrong while it put its windows on the screen.
QStringList presentFaults;

// Shows `window` at the size and place it gave itself, and on a desktop
// waits (bounded) until the window manager has framed and placed it.
void present(QWidget *window)
{
    window->show();
    settle();
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    // Each wait is bounded; a window still unframed or out of reach after it
    // is looked at as it stands (the checks then say what is wrong).
    if (!QTest::qWaitForWindowExposed(window, pacedMs(10000)))
        qWarning() << window->objectName() << "not exposed after 10 s";
    if (!QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, pacedMs(10000)))
        qWarning() << window->objectName() << "not framed by the window manager after 10 s";
    // A window the window manager put out of reach may bring itself back:
    // given a moment for it, its place is then looked at as it stands.
    const bool inReach = QTest::qWaitFor(
        [window] {
            return !window->screen() || window->screen()->availableGeometry().contains(window->frameGeometry());
        },
        pacedMs(3000));
    if (!inReach)
        qWarning() << window->objectName() << "not inside its screen after 3 s";
    // A progress grows with its label as the work reports (it asks the
    // window manager for the room): looked at once the room is given, and
    // one that never gets it is a fault of its own.
    if (auto *progress = qobject_cast<QProgressDialog *>(window)) {
        if (!QTest::qWaitFor([progress] { return progress->width() >= progress->sizeHint().width(); }, pacedMs(20000)))
            presentFaults << QStringLiteral("%1: the progress is %2 wide after 20 s, its label asks for %3")
                                 .arg(window->objectName())
                                 .arg(progress->width())
                                 .arg(progress->sizeHint().width());
    }
    settle();
}

// Runs `until` in the event loop until it holds, at most `ms`.
bool waitFor(const std::function<bool()> &until, int ms)
{
    return QTest::qWaitFor(until, pacedMs(ms));
}

// Connects `window` to a fake instrument as the operator does (网口, the
// instrument's address, "连接仪器") and waits until the link stands; with
// `drop`, "断开连接" ends it again. The fake, owned by the window; null when
// the link did not stand.
FakeInstrument *linkToFake(MainWindow &window, bool drop, int storedRecords = 0)
{
    auto *fake = new FakeInstrument(&window);
    fake->setTimings(linkpace::fakeTimings());
    if (storedRecords > 0)
        fake->setStoredRecordCount(storedRecords);
    if (!linkpace::listenAsInstrument(*fake, linkpace::kInstrumentPort)) {
        qWarning() << "gallery: the fake instrument cannot listen:" << fake->errorString();
        return nullptr;
    }
    linkpace::apply(window.station().linkSettings());
    global::commMode = QStringLiteral("net");
    global::deviceIP = fake->tcpAddress().toString();
    global::commautoMode = QStringLiteral("auto");
    window.connectButton->click();
    const QPixmap valid = window.validPixmap;
    if (!waitFor([&] { return window.stateIconLabel->pixmap(Qt::ReturnByValue).cacheKey() == valid.cacheKey(); },
                 30000)) {
        qWarning() << "gallery: the link to the fake instrument did not stand:" << window.bcaStateEdit->text();
        return nullptr;
    }
    if (drop)
        window.disconnectButton->click();
    settle();
    return fake;
}

// Every destination of a result has had its answer (none is under way).
bool destinationsAnswered(const MainWindow &window)
{
    for (int d = 0; d < DestinationOutcomes::DestinationCount; ++d) {
        if (window.destinationOutcomes.outcome(DestinationOutcomes::Destination(d)).state
            == DestinationOutcomes::State::Pending)
            return false;
    }
    return true;
}

// A test started on the (fake) instrument, its result stored and shown, and
// every destination answered.
bool receiveAResult(MainWindow &window, FakeInstrument &fake)
{
    QSignalSpy stored(&window.station(), &measurement::Station::resultStored);
    fake.startScenario(FakeInstrument::Scenario::InstrumentTest);
    if (!waitFor([&] { return !stored.isEmpty(); }, 60000)) {
        qWarning() << "gallery: no result arrived:" << window.bcaStateEdit->text();
        return false;
    }
    if (!waitFor([&] { return destinationsAnswered(window); }, 60000)) {
        qWarning() << "gallery: a destination did not answer:" << window.destinationLabel->toolTip();
        return false;
    }
    settle();
    return true;
}

// Starts the transfer of every stored record in the open batch dialog and
// waits until `records` were handled (0: until it has ended).
bool runBatch(batchdlg *batch, int records)
{
    batch->allButton->setChecked(true);
    batch->allButtomFunction();
    batch->startButton->click();
    const QString done = batchdlg::tr("数据接收完毕");
    const bool reached = waitFor(
        [&] {
            return records > 0 ? batch->countValue->text().toInt() >= records
                               : batch->stateValue->text() == done;
        },
        120000);
    if (!reached)
        qWarning() << "gallery: the batch did not get on:" << batch->stateValue->text() << batch->countValue->text();
    settle();
    return reached;
}

} // namespace

Stage::Stage(const QString &qmDir)
    : d(std::make_unique<Private>())
{
    d->qm = QDir(qmDir);
    // Offscreen (a screen of no particular size), every window sizes itself
    // as on the smallest screen the program is laid out for; on a desktop
    // (a virtual one of 1366x768) as the program sizes and places it there.
    d->onDesktop = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (!d->onDesktop)
        windowfit::setFreeArea(windowfit::smallestScreen - QSize(0, windowfit::taskbarHeight));
    SecretStore::setInstance(&d->secrets);
    QString error;
    // The program runs in a folder of its own inside the work folder, so the
    // file dialogs, which start one folder up, show only the work folder.
    if (!QDir(d->dir.path()).mkpath(QStringLiteral("quenmorax")) || !QDir::setCurrent(d->work()))
        return;
    if (!makeBigDatabase(d->work(localdb::fileName()), 12, 40, &error)) {
        qWarning() << "gallery:" << error;
        return;
    }
    if (!localdb::openDefault().ok)
        return;
    QDir(d->work()).mkpath(QStringLiteral("backup"));
    // The help pages, where the build put them.
    for (const QString &page : {QStringLiteral("软件帮助.html"), QStringLiteral("readme-en.html"),
                                QStringLiteral("readme-pt.html")})
        QFile::copy(d->qm.filePath(page), d->work(page));
    // The report backgrounds, where the build put them.
    for (const QString &folder : {QStringLiteral("image"), QStringLiteral("enimage")})
        QFile::link(d->qm.filePath(folder), d->work(folder));
    d->valid = true;
}

Stage::~Stage()
{
    windowfit::useLanguageFont(QStringLiteral("简体中文"));
    windowfit::setFreeArea(QSize());
    closeDefaultDatabase();
    SecretStore::setInstance(nullptr);
}

bool Stage::isValid() const
{
    return d->valid;
}

QStringList Stage::dataTexts() const
{
    // What the operator stored: persons, results, the food table.
    QStringList found;
    const QRegularExpression chinese(QStringLiteral("\\p{Han}"));
    for (const char *table : {"Person", "Result", "food"}) {
        QSqlQuery q;
        if (!q.exec(QStringLiteral("select * from %1").arg(QLatin1String(table))))
            continue;
        while (q.next()) {
            for (int c = 0; c < q.record().count(); ++c) {
                const QString value = q.value(c).toString().trimmed();
                if (!value.isEmpty() && value.contains(chinese))
                    found << value;
            }
        }
    }
    found.removeDuplicates();
    return found;
}

QStringList Stage::messagesShown() const
{
    QStringList shown;
    for (const Notifier::Message &m : d->notifier.messages)
        shown << m.title << m.text << m.buttonTexts;
    shown.removeAll(QString());
    return shown;
}

QStringList Stage::faults() const
{
    return presentFaults;
}

bool Stage::show(const QString &name, const Language &language, const std::function<void(QWidget *)> &look)
{
    presentFaults.clear();
    // A site that has filled in its settings; in "main-failed", "main-batch"
    // and "batch-failed" every destination of a result is a server that is
    // not there (an address of the loopback net nothing listens on), in
    // "main-result" none is set.
    const bool failing = name == QLatin1String("main-failed") || name == QLatin1String("main-batch")
                         || name == QLatin1String("batch-failed");
    const QString server = failing ? linkpace::freshLoopbackAddress().toString() : QStringLiteral("127.0.0.1");
    const QString addresses = name == QLatin1String("main-result") ? QString()
                              : failing ? QStringLiteral("http://%1:8080/up;http://%1:8080/person;http://%1:8080/picture")
                                              .arg(server)
                                        : QStringLiteral("http://127.0.0.1:8080/up;http://127.0.0.1:8080/person;;");
    exec(QStringLiteral("update Unit set UnitName='Quenmorax Demo', UnitPhone='010-0000', UnitCode='QX-01', "
                        "backupAddress='backup', ServerAddress='%1'")
             .arg(addresses));
    exec(QStringLiteral("update DB set DBserver='%1', DBtype='PostgreSQL', DBname='bca', DBaccount='operator', "
                        "DBmode=%2")
             .arg(server)
             .arg(failing ? 0 : 2));
    exec(QStringLiteral("update FTP set FTPserverIP='%1', FTPport='2121', FTPuser='uploader', FTPpath='reports', "
                        "FTPmode=%2")
             .arg(server)
             .arg(failing ? 0 : 2));
    exec(QStringLiteral("update language set xuanze='%1'").arg(language.name));
    // Whatever a window receives (a result, a batch) is gone again after it:
    // every window and language starts from the same register.
    struct Rows
    {
        qint64 results = 0, persons = 0;
        Rows()
        {
            QSqlQuery q(QStringLiteral("select (select ifnull(max(rowid), 0) from Result), "
                                       "(select ifnull(max(rowid), 0) from Person)"));
            if (q.next()) {
                results = q.value(0).toLongLong();
                persons = q.value(1).toLongLong();
            }
        }
        ~Rows()
        {
            exec(QStringLiteral("delete from Result where rowid > %1").arg(results));
            exec(QStringLiteral("delete from Person where rowid > %1").arg(persons));
        }
    } rows;
    exec(QStringLiteral("update Unit set measure='%1'").arg(name == QLatin1String("main-lb") ? "BS" : "SI"));
    global::resetToDefaults();
    settingstables::readStartupSettings();
    settingstables::applyWindowSettings();
    QTranslator translator;
    if (!translator.load(d->qm.filePath(language.qmFile)))
        return false;
    QCoreApplication::installTranslator(&translator);
    // Qt's own texts (the file dialogs) in the language, as the program
    // installs them; taken away again after the window.
    const QList<QTranslator *> before = qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
    installQtTranslation(*qApp, language.name);
    struct QtTexts
    {
        QList<QTranslator *> installed;
        ~QtTexts()
        {
            for (QTranslator *t : installed) {
                QCoreApplication::removeTranslator(t);
                delete t;
            }
        }
    } qtTexts;
    for (QTranslator *t : qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!before.contains(t))
            qtTexts.installed << t;
    }
    windowfit::useLanguageFont(language.name);
    d->notifier.clear();

    bool shown = false;
    auto lookAt = [&](QWidget *window) {
        present(window);
        look(window);
        shown = true;
    };

    if (name.startsWith(QLatin1String("dbmapping"))) {
        // As the settings dialog's "远程数据库配置" opens it.
        mapping::remotedb dialog;
        if (name.endsWith(QLatin1String("results")))
            dialog.tabWidget->setCurrentIndex(1);
        lookAt(&dialog);
    } else if (name.startsWith(QLatin1String("httpmapping"))) {
        remotehttp dialog;
        if (name.endsWith(QLatin1String("editing"))) {
            // Unlocked and filled with the default keys.
            auto *form = dialog.findChild<httpRTab1 *>();
            form->ModR();
            form->autoEverything();
        }
        lookAt(&dialog);
    } else if (name.startsWith(QLatin1String("poseditor"))) {
        // As the settings dialog's "套打位置调整" opens it; "poseditor-note":
        // the K1 tab of a row whose moves were stored out of range.
        const bool note = name.endsWith(QLatin1String("note"));
        if (note)
            exec(QStringLiteral("update Print set Xmove=900, thmove=2.5 where id=1"));
        {
            tabdlg dialog;
            if (note)
                dialog.tabWidget->setCurrentIndex(1);
            lookAt(&dialog);
        }
        if (note)
            exec(QStringLiteral("update Print set Xmove=0, thmove=0 where id=1"));
    } else if (name == QLatin1String("encoding")) {
        // A result file neither marked nor UTF-8, as an import asks for its
        // encoding, the longest lines the file has: in the Chinese program
        // Chinese names in GB18030 and one Western line in Windows-1252
        // (GB18030 offered, that line counted as refused); in the others
        // Western names in Windows-1252 (a code page: the dialog asks to
        // check the preview).
        QBuffer file;
        QByteArray bytes;
        if (language.name == QStringLiteral("简体中文")) {
            QTextCodec *gb = QTextCodec::codecForName("GB18030");
            bytes = gb->fromUnicode(QCoreApplication::translate("resultdlg", "测试编号,仪器型号,单位标识,用户编号,姓名"));
            for (const QString &name : {QStringLiteral("张三丰"), QStringLiteral("欧阳娜娜"), QStringLiteral("李四")})
                bytes += gb->fromUnicode(
                    QStringLiteral("\r\n20260101080000,BCA-K2,site,No.1,%1,男,1980,170.0,2026-01-01,").arg(name)
                    + QString(60, QLatin1Char('1')));
            bytes += "\r\n20260101080000,BCA-K2,site,No.1,Jos\xe9 M\xfcller,male,1980,170.0\r\n";
        } else {
            bytes = "TestID,DeviceType,UUID,UID,Name";
            for (const char *name : {"Jos\xe9 M\xfcller", "S\xf8ren Bj\xf6rk", "Ana G\xe4rtner"})
                bytes += QByteArray("\r\n20260101080000,BCA-K2,site,No.1,") + name + ",male,1980,170.0,2026-01-01,"
                    + QByteArray(60, '1');
            bytes += "\r\n";
        }
        file.setData(bytes);
        file.open(QIODevice::ReadOnly);
        EncodingDialog dialog(nullptr, file, QStringLiteral("results.csv"), language.name);
        lookAt(&dialog);
    } else if (name == QLatin1String("progress")) {
        WorkProgress progress;
        // The person import of the person list, a quarter done.
        startProgress(&progress, 5000, QCoreApplication::translate("userdlg", "正在导入数据，请等待..."),
                      progressLabel(0, 5000, QStringLiteral("导入"), language.name));
        stepProgress(&progress, 1234, 5000, QStringLiteral("导入"), language.name);
        // It grows for its label while shown; on a desktop the window
        // manager's answer comes in its own time.
        waitFor(
            [&] {
                const QSize wanted = progress.sizeHint();
                return progress.width() >= wanted.width() && progress.height() >= wanted.height();
            },
            10000);
        lookAt(&progress);
    } else {
        if (name == QLatin1String("datalist-upload")) {
            // A long list: 2,000 results more, copies of the stored ones in
            // fifty earlier years, more than the list reads at once.
            for (int years = 1; years <= 50; ++years) {
                exec(QStringLiteral("CREATE TEMP TABLE extra AS SELECT * FROM Result WHERE rowid <= %1")
                         .arg(rows.results));
                exec(QStringLiteral("UPDATE extra SET TestID = (substr(TestID, 1, 4) - %1) || substr(TestID, 5)")
                         .arg(years));
                exec(QStringLiteral("INSERT OR IGNORE INTO Result SELECT * FROM extra"));
                exec(QStringLiteral("DROP TABLE extra"));
            }
        }
        if (name == QLatin1String("datalist")) {
            // Fifty results in the list: ten more, copies of stored ones a
            // year earlier.
            exec(QStringLiteral("CREATE TEMP TABLE extra AS SELECT * FROM Result ORDER BY TestID LIMIT 10"));
            exec(QStringLiteral("UPDATE extra SET TestID = (substr(TestID, 1, 4) - 1) || substr(TestID, 5)"));
            exec(QStringLiteral("INSERT OR IGNORE INTO Result SELECT * FROM extra"));
            exec(QStringLiteral("DROP TABLE extra"));
        }
        MainWindow window;
        window.personView->selectRow(1);
        {
            // The status line as the connection run leaves it.
            QEventLoop wait;
            QObject::connect(&window.station(), &measurement::Station::remoteConnectFinished, &wait, &QEventLoop::quit);
            QTimer::singleShot(60000, &wait, &QEventLoop::quit);
            window.connectRemoteDB();
            wait.exec();
        }
        if (name.startsWith(QLatin1String("main"))) {
            if (name.startsWith(QLatin1String("main-link"))) {
                // Linked to the instrument (the fake, over TCP on a loopback
                // address of its own) and, for "main-linkdown", disconnected
                // again: the texts the state line shows then.
                if (!linkToFake(window, name == QLatin1String("main-linkdown")))
                    return false;
            }
            present(&window);
            if (name == QLatin1String("main-result") || name == QLatin1String("main-failed")) {
                // A test started on the instrument, its result shown and
                // every destination answered.
                FakeInstrument *fake = linkToFake(window, false);
                if (!fake || !receiveAResult(window, *fake))
                    return false;
                window.disconnectButton->click();
                settle();
            } else if (name == QLatin1String("main-batch")) {
                // Three stored records collected by the batch dialog, each
                // failing at every destination.
                FakeInstrument *fake = linkToFake(window, false, 3);
                if (!fake)
                    return false;
                fake->startScenario(FakeInstrument::Scenario::Batch);
                bool ran = false;
                const QMetaObject::Connection collect =
                    QObject::connect(&window, &MainWindow::dialogOpened, &window, [&](QDialog *dialog) {
                        if (auto *batch = qobject_cast<batchdlg *>(dialog)) {
                            QTimer::singleShot(0, batch, [&ran, batch] {
                                ran = runBatch(batch, 0);
                                batch->accept();
                            });
                        }
                    });
                window.batchCollect();
                QObject::disconnect(collect);
                if (!ran || !waitFor([&] { return destinationsAnswered(window); }, 60000))
                    return false;
                window.disconnectButton->click();
                settle();
            }
            if (name == QLatin1String("main-saved")) {
                // A note changed on the person in sight and saved.
                window.noteEdit->setText(QStringLiteral("gallery"));
                window.savePersonButton->click();
                settle();
            } else if (name == QLatin1String("main-refreshed")) {
                window.refreshPerson();
                settle();
            }
            lookAt(&window);
            if (name == QLatin1String("main-linked"))
                window.disconnectButton->click();
        } else {
            window.show();
            FakeInstrument *fake = nullptr;
            if (name == QLatin1String("batch-running") || name == QLatin1String("batch-failed")) {
                // Twenty stored records: the transfer under way, or done
                // with every result failing at each of the four destinations.
                fake = linkToFake(window, false, 20);
                if (!fake)
                    return false;
                fake->startScenario(FakeInstrument::Scenario::Batch);
            }
            QObject::connect(&window, &MainWindow::dialogOpened, &window, [&](QDialog *dialog) {
                if (auto *batch = qobject_cast<batchdlg *>(dialog); batch && name == QLatin1String("batch-running")) {
                    // Looked at once a few records are in, the rest on their way.
                    present(dialog);
                    if (!runBatch(batch, 2)) {
                        QTimer::singleShot(0, dialog, &QDialog::reject);
                        return;
                    }
                }
                if (auto *batch = qobject_cast<batchdlg *>(dialog); batch && name == QLatin1String("batch-failed")) {
                    // Looked at once the transfer has ended and every
                    // destination has answered for every result.
                    present(dialog);
                    const bool answered =
                        runBatch(batch, 0)
                        && waitFor(
                            [&] {
                                return window.destinationOutcomes.hasBatch()
                                       && window.destinationOutcomes.batch().finished();
                            },
                            120000);
                    if (!answered) {
                        qWarning() << "gallery: the batch's destinations did not all answer:"
                                   << window.destinationLabel->toolTip();
                        QTimer::singleShot(0, dialog, &QDialog::reject);
                        return;
                    }
                    settle();
                }
                auto *list = qobject_cast<resultdlg *>(dialog);
                if (list && name.startsWith(QLatin1String("datalist-"))) {
                    // Every row chosen with "全选" (for the export after the
                    // list was sorted by a click on the weight caption), the
                    // work begun while another program holds the database:
                    // its progress as it shows over the list, before the
                    // first row is read.
                    present(dialog);
                    const bool exporting = name == QLatin1String("datalist-export");
                    if (exporting) {
                        list->tableView->sortByColumn(list->model->columns().indexOf(QStringLiteral("Weight")),
                                                      Qt::DescendingOrder);
                        waitFor([&] { return list->model->rows().orderColumn == QLatin1String("Weight"); }, 30000);
                    }
                    list->selectAllButton->click();
                    settle();
                    ScriptedFileDialogs files;
                    files.answers = QStringList{d->work(QStringLiteral("results.csv"))};
                    DatabaseHolder held(QSqlDatabase::database().databaseName(),
                                        QStringLiteral("BEGIN EXCLUSIVE"));
                    QTimer::singleShot(0, dialog, [&] {
                        QProgressDialog *progress = nullptr;
                        waitFor(
                            [&] {
                                progress = list->findChild<QProgressDialog *>();
                                return progress && progress->isVisible();
                            },
                            10000);
                        if (progress && progress->isVisible()) {
                            // The progress, then the list behind it with its
                            // long selection.
                            lookAt(progress);
                            lookAt(list);
                            if (QPushButton *cancel = progress->findChild<QPushButton *>())
                                cancel->click();
                        }
                        held.release();
                    });
                    const int told = d->notifier.messages.size();
                    if (exporting)
                        list->exportButton->click();
                    else
                        list->uploadButton->click();
                    // The upload ends (cancelled) in its own time.
                    waitFor(
                        [&] {
                            return d->notifier.messages.size() > told && !list->findChild<QProgressDialog *>();
                        },
                        30000);
                    QTimer::singleShot(0, dialog, &QDialog::reject);
                    return;
                }
                if (list && name == QLatin1String("export")) {
                    // The export of the selected results asks for its file:
                    // the file dialog as it opens over the list.
                    present(dialog);
                    QTimer::singleShot(0, dialog, [&, dialog] {
                        QWidget *files = nullptr;
                        waitFor(
                            [&] {
                                files = QApplication::activeModalWidget();
                                return files && files->inherits("QFileDialog");
                            },
                            30000);
                        if (files && files->inherits("QFileDialog")) {
                            lookAt(files);
                            static_cast<QDialog *>(files)->reject();
                        }
                    });
                    list->exportButton->click();
                    QTimer::singleShot(0, dialog, &QDialog::reject);
                    return;
                }
                if (auto *batch = qobject_cast<batchdlg *>(dialog); batch && name == QLatin1String("batch-stopping")) {
                    // The operator's stop taken, the record asked for before
                    // it still on its way.
                    global::batchTotal = 12;
                    global::commMode = QStringLiteral("net");
                    batch->displayBatchProgress(3, 3, 0);
                    batch->showStopping(3, 3, 0);
                }
                if (auto *batch = qobject_cast<batchdlg *>(dialog); batch && name == QLatin1String("batch-stopped")) {
                    // Stopped with one record stored and one not: the words
                    // around each count in the form for one.
                    global::batchTotal = 12;
                    global::commMode = QStringLiteral("net");
                    batch->setNotStoredReasons({storage::failureReason(QStringLiteral("database or disk is full"))});
                    batch->showStopped(2, 1, 1);
                }
                if (auto *batch = qobject_cast<batchdlg *>(dialog); batch && name == QLatin1String("batch-end")) {
                    // A transfer of five that ended with two not stored,
                    // for two reasons.
                    global::batchTotal = 5;
                    global::commMode = QStringLiteral("net");
                    batch->setNotStoredReasons(
                        {storage::failureReason(QStringLiteral("database or disk is full")),
                         QCoreApplication::translate("measurement::MeasurementFlow", "记录没有完整收到")});
                    batch->displayBatchEnd(5, 2, 2);
                    // Where the two stored results went: the remote
                    // database down for both, one post refused.
                    DestinationOutcomes::Batch sent;
                    sent.results = 2;
                    sent.transferEnded = true;
                    sent.tallies[DestinationOutcomes::RemoteDatabase].failed = 2;
                    sent.tallies[DestinationOutcomes::RemoteDatabase].failedTestIDs =
                        QStringList{QStringLiteral("20241108093102"), QStringLiteral("20241108093103")};
                    sent.tallies[DestinationOutcomes::ResultServer].sent = 1;
                    sent.tallies[DestinationOutcomes::ResultServer].failed = 1;
                    sent.tallies[DestinationOutcomes::ResultServer].failedTestIDs =
                        QStringList{QStringLiteral("20241108093103")};
                    sent.tallies[DestinationOutcomes::PictureServer].notSet = 2;
                    sent.tallies[DestinationOutcomes::Ftp].sent = 2;
                    batch->showDeliveries(DestinationOutcomes::batchLines(sent).join(QLatin1Char('\n')), true);
                }
                if (auto *diet = qobject_cast<foodAdvice *>(dialog)) {
                    // The plan of 8000 steps a day on its page, or the food table.
                    diet->bushuEdit->setText(QStringLiteral("8000"));
                    diet->bushuChanged();
                    diet->pageTab->setCurrentIndex(name == QLatin1String("diet-menu") ? 1 : 0);
                    if (name == QLatin1String("diet-menu")) {
                        // Monday's breakfast of two foods from the food table, summed.
                        for (const char *food : {"牛奶", "鸡蛋"}) {
                            diet->searchEdit->setText(QString::fromUtf8(food));
                            diet->searchFood();
                            diet->joinFood();
                        }
                        diet->searchEdit->clear();
                        diet->searchFood();
                        diet->configFoodNow();
                    }
                }
                lookAt(dialog);
                QTimer::singleShot(0, dialog, [dialog] { dialog->done(QDialog::Rejected); });
            });
            if (name == QLatin1String("settings"))
                window.config();
            else if (name.startsWith(QLatin1String("batch")))
                window.batchCollect();
            else if (name == QLatin1String("protocol"))
                window.testBCA();
            else if (name == QLatin1String("persons"))
                window.usersList();
            else if (name == QLatin1String("report"))
                window.viewReport();
            else if (name == QLatin1String("help"))
                window.help();
            else if (name == QLatin1String("contact"))
                window.contactAction->trigger();
            else if (name == QLatin1String("diet") || name == QLatin1String("diet-menu"))
                window.yinyang();
            else if (name == QLatin1String("chart"))
                window.chartAction->trigger();
            else if (name == QLatin1String("nutrition") || name == QLatin1String("fitness")) {
                // The advice sheets are kept inside the work folder.
                QDir(d->work()).mkpath(QStringLiteral("advice"));
                window.adviceFolder = d->work(QStringLiteral("advice/"));
                if (name == QLatin1String("nutrition"))
                    window.nutritionAction->trigger();
                else
                    window.fitnessAction->trigger();
            }
            else if (name.startsWith(QLatin1String("datalist")) || name == QLatin1String("export"))
                window.dataList();
        }
    }
    QCoreApplication::removeTranslator(&translator);
    return shown;
}

} // namespace gallery

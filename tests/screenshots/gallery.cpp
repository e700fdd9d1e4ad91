#include "gallery.h"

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
#include "recordingnotifier.h"
#include "remotedbdialog.h"
#include "remotehttpdialog.h"
#include "remotedatabase.h"
#include "secretstore.h"
#include "settingstables.h"
#include "tabdlg.h"
#include "testenv.h"
#include "windowfit.h"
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
#include <QProgressDialog>
#include <QSqlQuery>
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
            QStringLiteral("settings"),
            QStringLiteral("protocol"), QStringLiteral("batch"), QStringLiteral("batch-end"),
            QStringLiteral("persons"), QStringLiteral("report"), QStringLiteral("help"),
            QStringLiteral("contact"), QStringLiteral("progress"), QStringLiteral("chart"),
            QStringLiteral("nutrition"), QStringLiteral("fitness"), QStringLiteral("datalist"),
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

// Shows `window` at the size and place it gave itself, and on a desktop
// waits (bounded) until the window manager has framed and placed it.
void present(QWidget *window)
{
    window->show();
    settle();
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    QTest::qWaitForWindowExposed(window, 10000);
    QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, 10000);
    // A window the window manager put out of reach may bring itself back:
    // given a moment for it, its place is then looked at as it stands.
    QTest::qWaitFor(
        [window] {
            return !window->screen() || window->screen()->availableGeometry().contains(window->frameGeometry());
        },
        3000);
    settle();
}

// Runs `until` in the event loop until it holds, at most `ms`.
bool waitFor(const std::function<bool()> &until, int ms)
{
    return QTest::qWaitFor(until, ms);
}

// Connects `window` to a fake instrument as the operator does (网口, the
// instrument's address, "连接仪器") and waits until the link stands; with
// `drop`, "断开连接" ends it again.
bool linkToFake(MainWindow &window, bool drop)
{
    auto *fake = new FakeInstrument(&window);
    fake->setTimings(linkpace::fakeTimings());
    if (!linkpace::listenAsInstrument(*fake, linkpace::kInstrumentPort)) {
        qWarning() << "gallery: the fake instrument cannot listen:" << fake->errorString();
        return false;
    }
    linkpace::apply(window.linkSession());
    global::commMode = QStringLiteral("net");
    global::deviceIP = fake->tcpAddress().toString();
    global::commautoMode = QStringLiteral("auto");
    window.connectButton->click();
    const QPixmap valid = window.validPixmap;
    if (!waitFor([&] { return window.stateIconLabel->pixmap(Qt::ReturnByValue).cacheKey() == valid.cacheKey(); },
                 30000)) {
        qWarning() << "gallery: the link to the fake instrument did not stand:" << window.bcaStateEdit->text();
        return false;
    }
    if (drop)
        window.disconnectButton->click();
    settle();
    return true;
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
    if (!makeBigDatabase(d->dir.filePath(localdb::fileName()), 12, 40, &error)) {
        qWarning() << "gallery:" << error;
        return;
    }
    if (!localdb::openDefault().ok)
        return;
    // A site that has filled in its settings.
    exec(QStringLiteral("update Unit set UnitName='Quenmorax Demo', UnitPhone='010-0000', UnitCode='QX-01', "
                        "backupAddress='backup', ServerAddress='http://127.0.0.1:8080/up;http://127.0.0.1:8080/person;;'"));
    exec(QStringLiteral("update DB set DBserver='127.0.0.1', DBtype='PostgreSQL', DBname='bca', DBaccount='operator'"));
    exec(QStringLiteral("update FTP set FTPserverIP='127.0.0.1', FTPport='2121', FTPuser='uploader', FTPpath='reports'"));
    // The help pages, where the build put them.
    for (const QString &page : {QStringLiteral("软件帮助.html"), QStringLiteral("readme-en.html"),
                                QStringLiteral("readme-pt.html")})
        QFile::copy(d->qm.filePath(page), d->dir.filePath(page));
    // The report backgrounds, where the build put them.
    for (const QString &folder : {QStringLiteral("image"), QStringLiteral("enimage")})
        QFile::link(d->qm.filePath(folder), d->dir.filePath(folder));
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

bool Stage::show(const QString &name, const Language &language, const std::function<void(QWidget *)> &look)
{
    exec(QStringLiteral("update language set xuanze='%1'").arg(language.name));
    exec(QStringLiteral("update Unit set measure='%1'").arg(name == QLatin1String("main-lb") ? "BS" : "SI"));
    global::resetToDefaults();
    settingstables::readStartupSettings();
    settingstables::applyWindowSettings();
    QTranslator translator;
    if (!translator.load(d->qm.filePath(language.qmFile)))
        return false;
    QCoreApplication::installTranslator(&translator);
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
        // encoding: Chinese names in GB18030 and a Western one in
        // Windows-1252, the longest lines the file has.
        QBuffer file;
        QTextCodec *gb = QTextCodec::codecForName("GB18030");
        QByteArray bytes = gb->fromUnicode(QCoreApplication::translate("resultdlg", "测试编号,仪器型号,单位标识,用户编号,姓名"));
        for (const QString &name : {QStringLiteral("张三丰"), QStringLiteral("欧阳娜娜"), QStringLiteral("李四")})
            bytes += gb->fromUnicode(
                QStringLiteral("\r\n20260101080000,BCA-K2,site,No.1,%1,男,1980,170.0,2026-01-01,").arg(name)
                + QString(60, QLatin1Char('1')));
        bytes += "\r\n20260101080000,BCA-K2,site,No.1,Jos\xe9 M\xfcller,male,1980,170.0\r\n";
        file.setData(bytes);
        file.open(QIODevice::ReadOnly);
        EncodingDialog dialog(nullptr, file, QStringLiteral("results.csv"), language.name);
        lookAt(&dialog);
    } else if (name == QLatin1String("progress")) {
        QProgressDialog progress;
        // The person import of the person list, a quarter done.
        startProgress(&progress, 5000, QCoreApplication::translate("userdlg", "正在导入数据，请等待..."));
        stepProgress(&progress, 1234, 5000, QStringLiteral("导入"), language.name);
        lookAt(&progress);
    } else {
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
            QObject::connect(&window.station().remoteDatabase(), &remotedb::RemoteDatabase::connectFinished, &wait, &QEventLoop::quit);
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
            QObject::connect(&window, &MainWindow::dialogOpened, &window, [&](QDialog *dialog) {
                if (auto *batch = qobject_cast<batchdlg *>(dialog); batch && name == QLatin1String("batch-end")) {
                    // A transfer of five that ended with two not stored,
                    // for two reasons.
                    global::batchTotal = 5;
                    window.linkSession().startBatch();
                    global::commMode = QStringLiteral("net");
                    batch->setNotStoredReasons(
                        {storage::failureReason(QStringLiteral("database or disk is full")),
                         QCoreApplication::translate("measurement::MeasurementFlow", "记录没有完整收到")});
                    batch->displayBatchProgress(5, 2, 2);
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
                QTimer::singleShot(0, dialog, &QDialog::reject);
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
                QDir(d->dir.path()).mkpath(QStringLiteral("advice"));
                window.adviceFolder = d->dir.filePath(QStringLiteral("advice/"));
                if (name == QLatin1String("nutrition"))
                    window.nutritionAction->trigger();
                else
                    window.fitnessAction->trigger();
            }
            else if (name == QLatin1String("datalist"))
                window.dataList();
        }
    }
    QCoreApplication::removeTranslator(&translator);
    return shown;
}

} // namespace gallery

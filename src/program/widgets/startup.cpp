#include "startup.h"

#include "progress.h"

#include "databasehealth.h"
#include "formprinter.h"
#include "global.h"
#include "keepawake.h"
#include "localdatabase.h"
#include "mainwindow.h"
#include "messagelog.h"
#include "readingclock.h"
#include "resultinfocus.h"
#include "station.h"
#include "tlsconfig.h"
#include "notifier.h"
#include "reportdlg.h"
#include "settingstables.h"
#include "windowfit.h"

#include <QApplication>
#include <QDialog>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>


namespace {

// The one start-up box: no parent, no title, no icon, OK only.
void startupComplaint(const QString &text)
{
    Notifier::Message message;
    message.text = text;
    Notifier::instance().show(nullptr, message);
}

// The passwords were read with the settings: when the credential store could
// not be reached, the defaults are in force and the operator hears it once.
void tellCredentialStoreProblem()
{
    const QString problem = settingstables::credentialStoreProblem();
    if (problem.isEmpty())
        return;
    qWarning() << "credential store not reachable at start:" << problem;
    Notifier::instance().warning(
        nullptr, QCoreApplication::translate("startup", "凭据存储"),
        QCoreApplication::translate("startup",
                                    "系统的凭据存储无法访问:远程数据库和FTP服务器的密码没有读取,"
                                    "本次运行使用设置表中的默认值。请检查系统的密钥环(凭据管理器)后重新启动软件。")
            + QStringLiteral("\n(") + problem + QLatin1Char(')'));
}

// What start-up found that keeps results from being kept: the database or
// the log cannot be written (a read-only file or folder). Told after the
// translation is installed, so the operator reads it in the chosen language.
// What the operator is told when the database does not open: a file another
// program holds and a damaged file of the program each with what to do,
// anything else as it is.
QString openFailure(const localdb::OpenResult &opened)
{
    if (opened.locked)
        return QCoreApplication::translate("startup",
                                           "本地数据库 %1 正被其他程序占用,软件等待后仍无法读取,无法启动。\n"
                                           "请关闭正在使用这个文件的程序(例如数据库工具或另一个正在运行的本软件),"
                                           "然后重新启动软件。")
                   .arg(localdb::fileName());
    if (opened.damaged)
        return QCoreApplication::translate("startup",
                                           "本地数据库文件 %1 已损坏:缺少 %2。软件没有改动这个文件,无法启动。\n"
                                           "请用最近的备份(备份文件夹中以 quenmoraxdb 开头、带日期时间的 .db 文件)"
                                           "替换 %1,然后重新启动软件。")
                   .arg(localdb::fileName(), opened.lost.join(QStringLiteral(", ")));
    // A database to be made that cannot be written: what is read-only, and
    // what to do about it.
    const QString folder = QDir::toNativeSeparators(QFileInfo(localdb::fileName()).absolutePath());
    if (opened.readOnly == localdb::OpenResult::ReadOnly::Folder && opened.missing)
        return QCoreApplication::translate("startup",
                                           "本地数据库 %1 不存在,需要新建,但它所在的文件夹 %2 是只读的,无法新建,软件无法启动。\n"
                                           "请让这个文件夹可以写入,或者放入原来的数据库文件(或最近的备份),"
                                           "然后重新启动软件。")
                   .arg(localdb::fileName(), folder);
    if (opened.readOnly == localdb::OpenResult::ReadOnly::Folder)
        return QCoreApplication::translate("startup",
                                           "本地数据库文件 %1 是空的,需要在其中新建数据库,但它所在的文件夹 %2 是只读的,"
                                           "无法写入,软件无法启动。\n"
                                           "请让这个文件夹可以写入,或者用原来的数据库文件(或最近的备份)替换它,"
                                           "然后重新启动软件。")
                   .arg(localdb::fileName(), folder);
    if (opened.readOnly == localdb::OpenResult::ReadOnly::File)
        return QCoreApplication::translate("startup",
                                           "本地数据库文件 %1 是空的,需要在其中新建数据库,但这个文件是只读的,"
                                           "软件无法启动。\n"
                                           "请取消这个文件的只读属性,或者用原来的数据库文件(或最近的备份)替换它,"
                                           "然后重新启动软件。")
                   .arg(localdb::fileName());
    return QStringLiteral("本地数据库打开失败,无法启动软件！请联系锦岚科仪相关工作人员!") + opened.error;
}

// What start-up found that keeps results from being kept: the database or
// the log cannot be written (a read-only file or folder), or another program
// holds the database for longer than the program waits. Told after the
// translation is installed, so the operator reads it in the chosen language.
struct WriteProblem
{
    QString title, text;
};

QList<WriteProblem> writeProblems(const QString &logProblem)
{
    QList<WriteProblem> problems;
    QSqlDatabase db = QSqlDatabase::database();
    QString reason;
    bool locked = false;
    if (!storage::probeWritable(db, &reason, &locked)) {
        qWarning() << "the local database cannot be written:" << reason;
        if (locked)
            // Held, not read-only: what is saved once it is free is kept.
            problems << WriteProblem{QCoreApplication::translate("startup", "数据库被占用"),
                                     QCoreApplication::translate(
                                         "startup",
                                         "本地数据库 %1 正被其他程序占用,软件等待后仍不能写入(%2)。\n"
                                         "在它释放之前,测量结果、人员和设置的修改无法保存;释放之后会照常保存。"
                                         "如果这个提示反复出现,请关闭正在使用这个文件的程序。")
                                         .arg(localdb::fileName(), reason)};
        else
            problems << WriteProblem{QCoreApplication::translate("startup", "无法保存"),
                                     QCoreApplication::translate(
                                         "startup",
                                         "本地数据库 %1 不能写入(%2)。\n"
                                         "测量结果、人员和设置的修改都不会保存。"
                                         "请检查数据库文件和软件所在文件夹是否只读,然后重新启动软件。")
                                         .arg(localdb::fileName(), reason)};
    }
    if (!logProblem.isEmpty()) {
        qWarning() << "the log file cannot be written:" << logProblem;
        problems << WriteProblem{QCoreApplication::translate("startup", "无法保存"),
                                 QCoreApplication::translate("startup", "日志文件 %1 不能写入(%2),日志可能不完整。")
                                     .arg(messagelog::logFileName(), logProblem)};
    }
    return problems;
}

QString translationFile(const QString &language)
{
    if (language == QLatin1String("English"))
        return QStringLiteral("tarnwick_en_CN.qm");
    if (language == QStringLiteral("português"))
        return QStringLiteral("tarnwick_pt_CN.qm");
    return QStringLiteral("tarnwick_cn_CN.qm");
}

QString installedLogText(const QString &language)
{
    if (language == QLatin1String("English"))
        return QStringLiteral("安装英语");
    if (language == QStringLiteral("português"))
        return QStringLiteral("安装葡萄牙语");
    return QStringLiteral("安装中文");
}

// Logs once that the main window was painted for the first time, and how
// long after the start-up began: the start as the operator sees it ends
// there. The record follows the whole first paint (it is posted from it).
class FirstPaintLog : public QObject
{
public:
    FirstPaintLog(QWidget *window, const QElapsedTimer &since)
        : QObject(window)
        , m_since(since)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            const qint64 ms = m_since.elapsed();
            QTimer::singleShot(0, this, [this, ms] {
                qInfo().noquote() << QStringLiteral("main window painted, %1 ms after the start-up began").arg(ms);
                deleteLater();
            });
        }
        return false;
    }

private:
    QElapsedTimer m_since;
};

// Once the last window is closed: what still goes out (the remote
// database's write-back, the uploads) is given the station's exit wait to
// finish, and a small window says so meanwhile (closing it ends the wait).
// What is not sent by then stays stored here, to be sent again; the log
// names it.
void finishSending(measurement::Station &station)
{
    // However long the wait, the remote database's thread is given a moment
    // to end after it; a write it is still held up in is left behind.
    constexpr int kRemoteEndMs = 1000;
    const auto stopRemote = qScopeGuard([&station] { station.stopRemoteDatabase(kRemoteEndMs); });
    if (station.stillSending().isEmpty())
        return;
    const int waitMs = station.exitWaitMs();
    qWarning().noquote() << "the window is closed; waiting up to" << waitMs
                         << "ms for what is still being sent:" << station.stillSending().join(QStringLiteral("; "));
    QDialog notice;
    notice.setObjectName(QStringLiteral("closingNotice"));
    notice.setWindowTitle(Notifier::programTitle());
    notice.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *text = new QLabel(&notice);
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    auto *layout = new QVBoxLayout(&notice);
    layout->addWidget(text);
    // The answers are waited for in time the program could read them.
    readingclock::ReadingClock since;
    since.start();
    auto tell = [&] {
        text->setText(QCoreApplication::translate("startup",
                                                  "软件正在结束:还有 %1 条结果正在发送到远程数据库或服务器,"
                                                  "最多再等 %2 秒。\n没有发送完的结果仍保存在本机,可以以后再发送。")
                          .arg(station.stillSending().size())
                          .arg((qMax<qint64>(0, waitMs - since.elapsed()) + 999) / 1000));
    };
    tell();
    notice.setMinimumWidth(480);
    notice.show();
    QEventLoop loop;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, &loop, [&] {
        if (station.stillSending().isEmpty() || since.elapsed() >= waitMs || !notice.isVisible())
            loop.quit();
        else
            tell();
    });
    beat.start(200);
    loop.exec();
    notice.hide();
    qInfo() << "the wait for what is still being sent ended after" << since.elapsed() << "ms";
}

} // namespace

QString installQtTranslation(QCoreApplication &app, const QString &language)
{
    QLocale locale;
    if (language == QStringLiteral("português"))
        locale = QLocale(QLocale::Portuguese, QLocale::Brazil);
    else if (language == QLatin1String("English"))
        return QString();
    else
        locale = QLocale(QLocale::Chinese, QLocale::China);
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    auto *translator = new QTranslator(&app);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        qWarning() << "no Qt translation for" << locale.name() << "in" << folder;
        delete translator;
        return QString();
    }
    QCoreApplication::installTranslator(translator);
    qDebug() << "Qt translation" << translator->filePath();
    return translator->filePath();
}

StartedProgram::StartedProgram() = default;

StartedProgram::~StartedProgram()
{
    m_window.reset();
    m_station.reset();
    qDeleteAll(m_translators);
}

std::unique_ptr<StartedProgram> startQuenmorax(QApplication &app)
{
    QElapsedTimer since;
    since.start();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    keepSystemAwake();

    messagelog::truncateLog();
    messagelog::install();

    for (const QString &driver : QSqlDatabase::drivers())
        qDebug() << driver;

    const int lockWaitMs = localdb::readLockWait(QStringLiteral("./software.ini"));
    const localdb::OpenResult opened = localdb::openDefault(localdb::fileName(), lockWaitMs);
    if (!opened.ok) {
        qDebug() << "database open failed!" << opened.error;
        startupComplaint(openFailure(opened));
        return nullptr;
    }
    qDebug() << "database open Successful!";
    storage::DatabaseHealth::instance().reset();

    std::unique_ptr<StartedProgram> program(new StartedProgram);
    const QStringList complaints = settingstables::readStartupSettings();
    for (const QString &complaint : complaints)
        startupComplaint(complaint);

    const QList<QTranslator *> before = app.findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
    auto *translator = new QTranslator(&app);
    translator->load(translationFile(global::language));
    qDebug() << installedLogText(global::language);
    QCoreApplication::installTranslator(translator);
    installQtTranslation(app, global::language);
    for (QTranslator *installed : app.findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!before.contains(installed))
            program->m_translators << installed;
    }
    // The first records are written by now: a log that could be emptied
    // but takes no record (a full disk) is told too, in the chosen language.
    for (const WriteProblem &problem : writeProblems(messagelog::writeProblem()))
        Notifier::instance().warning(nullptr, problem.title, problem.text);

    // A print mode other than plain paper prints onto the pre-printed
    // forms: one new job for each print.
    reportdlg::setFormPrinter([](QWidget *, const QStringList &testIDs) { printOnChosenForm(testIDs); });

    // The station (link, flow, uploads, remote write-back) outlives the
    // window that shows what it announces; its link, remote database and
    // upload settings come from the settings file.
    program->m_station.reset(new measurement::Station);
    program->m_station->readSettings(QStringLiteral("./software.ini"));
    // The result the station puts in focus is the program's result in focus.
    QObject::connect(program->m_station.get(), &measurement::Station::focusMoved, &global::resultInFocus(),
                     &ResultInFocus::setTestID);
    // The font first: every window lays itself out for it.
    windowfit::useLanguageFont(global::language);
    program->m_window.reset(new MainWindow(program->m_station.get()));
    MainWindow &window = *program->m_window;
    // The site identifier every stored result carries, and the remote
    // database opened shortly after start with the settings the window has
    // read (it reports in the status line; the window is up first).
    measurement::Station *station = program->m_station.get();
    station->setSiteId(settingstables::readRow(QStringLiteral("Unit")).value(QStringLiteral("UUID")).toString());
    QTimer::singleShot(2000, station, [station] { station->connectRemoteDatabase(); });
    // A report picture the last run did not get to write is made now, once
    // the window is on the screen; what could not be made is said.
    whenFirstDrawn(&window, [station] {
        const QString problem = station->remakeNewestPicture();
        if (!problem.isEmpty())
            startupComplaint(problem);
    });
    // A site whose server has a certificate of its own names it here; every
    // HTTPS request of the program trusts it beside the system's.
    QString trustProblem;
    if (!tls::loadTrustSetting(QStringLiteral("./software.ini"), &trustProblem))
        startupComplaint(trustProblem);
    // The program ends when its last window is closed, after a bounded wait
    // for what it still sends.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, station, [station] { finishSending(*station); });
    new FirstPaintLog(&window, since);
    window.show();

    qDebug() << "config file loaded";

    tellCredentialStoreProblem();
    return program;
}

int runQuenmorax(QApplication &app)
{
    const std::unique_ptr<StartedProgram> program = startQuenmorax(app);
    if (!program)
        return 1;
    return QCoreApplication::exec();
}

// What is stored survives harm: the program killed in the middle of a
// batch, a database it cannot write, a database file that is damaged.
//
// The program runs as a process of its own (this binary with
// --batch-child): the main window collects every stored record from the
// fake instrument, which runs here and keeps its records when the program
// dies, as a real instrument does. The child prints the batch's end and
// every message the operator got; this side looks at the rows, the report
// pictures and the database file.

#include "batchdlg.h"
#include "e2ekit.h"
#include "eventwait.h"
#include "fakeinstrument.h"
#include "global.h"
#include "localdatabase.h"
#include "mainwindow.h"
#include "station.h"
#include "measurementflow.h"
#include "messagelog.h"
#include "postgrestestserver.h"
#include "recordingnotifier.h"
#include "remotedatabase.h"
#include "remotetables.h"
#include "secretstore.h"
#include "startup.h"
#include "testenv.h"
#include "testpace.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSettings>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>

using namespace e2ekit;

namespace {

constexpr int kStoredRecords = 5;
constexpr int kChildMs = 180000;

// ------------------------------------------------------------ the program

// How the child stops on its own: not at all, killed right after the
// `at`-th row is committed (before its picture), or killed with the
// `at`-th picture cut half way at its place.
enum class Kill { None, AfterCommit, CutPicture };

Kill killFromName(const QString &name)
{
    if (name == QLatin1String("after-commit"))
        return Kill::AfterCommit;
    if (name == QLatin1String("cut-picture"))
        return Kill::CutPicture;
    return Kill::None;
}

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Calls `shown` for each widget shown in the application.
class ShowWatch : public QObject
{
public:
    ShowWatch(QObject *parent, std::function<void(QWidget *)> shown)
        : QObject(parent)
        , m_shown(std::move(shown))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            m_shown(static_cast<QWidget *>(watched));
        return false;
    }

private:
    std::function<void(QWidget *)> m_shown;
};

// Calls `painted` after each paint of `widget`.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget *widget, std::function<void()> painted)
        : QObject(widget)
        , m_painted(std::move(painted))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted();
        return false;
    }

private:
    std::function<void()> m_painted;
};

// The window `w` connected to the instrument at `address` collects a batch
// of all records, its pictures going to `dir`/pictures; prints "END
// <state>|<summary>" at its end, and "WAIT <text>" each time the batch
// dialog paints its line of a wait for the database. False when the
// instrument did not answer.
bool collectBatch(MainWindow &w, const QString &dir, const QString &address)
{
    linkpace::apply(w.station().linkSettings());
    global::deviceIP = address;
    global::backupAddress = QDir(dir).filePath(QStringLiteral("pictures"));
    global::ImageMode = QStringLiteral("ID+time");
    global::commMode = QStringLiteral("net");
    global::commautoMode = QStringLiteral("auto");
    w.connectButton->click();
    const QString standby = QStringLiteral("体成分仪正常待机,型号:BCA-K1");
    if (!waitUntil([&] { return w.bcaStateEdit->text() == standby; }, kConnectMs)) {
        say(QStringLiteral("NOT CONNECTED ") + w.bcaStateEdit->text());
        return false;
    }

    QString end;
    const QMetaObject::Connection opened = QObject::connect(&w, &MainWindow::dialogOpened, &w, [&](QDialog *dialog) {
        auto *batch = qobject_cast<batchdlg *>(dialog);
        if (!batch)
            return;
        new PaintWatch(batch->databaseWaitValue, [label = batch->databaseWaitValue] {
            if (label->isVisible())
                say(QStringLiteral("WAIT ") + label->text());
        });
        QTimer::singleShot(0, batch, [&end, batch] {
            batch->allButton->setChecked(true);
            batch->allButtomFunction();
            batch->startButton->click();
            waitUntil([&] {
                const QString state = batch->stateValue->text();
                return state == QStringLiteral("数据接收完毕") || state == QStringLiteral("传输中断");
            }, kResultMs);
            end = batch->stateValue->text() + QLatin1Char('|') + batch->summaryValue->text();
            batch->close();
        });
    });
    w.batchAction->trigger();
    QObject::disconnect(opened);
    say(QStringLiteral("END ") + end.replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return true;
}

// The program as it starts in `dir` (its database and settings file there)
// collects a batch from the instrument at `address`, then the operator
// closes its main window: prints "CLOSING" then, once the program has
// ended as it does, "WAITED <ms>" (how long it took to end after the close,
// on its own clock) and "ENDED <exit code>".
int runProgramChild(const QStringList &args)
{
    if (args.size() < 3)
        return 3;
    const QString dir = args.at(1);
    QDir::setCurrent(dir);
    MemorySecretStore store;
    SecretStore::setInstance(&store);
    RecordingNotifier notifier;
    global::resetToDefaults();
    std::unique_ptr<StartedProgram> program =
        startQuenmorax(*static_cast<QApplication *>(QCoreApplication::instance()));
    if (!program) {
        say(QStringLiteral("OPEN FAILED"));
        return 2;
    }
    MainWindow &w = program->window();
    // The remote database of the settings is reached shortly after start.
    if (!waitUntil([&] { return w.remoteStateEdit->text() == QStringLiteral("连接远程数据库成功"); }, kConnectMs * 4))
        say(QStringLiteral("REMOTE ") + w.remoteStateEdit->text());
    if (!collectBatch(w, dir, args.at(2)))
        return 2;
    // What the program shows once its window is gone.
    new ShowWatch(qApp, [](QWidget *shown) {
        if (shown->isWindow() && !qobject_cast<QMainWindow *>(shown)) {
            QStringList texts;
            for (const QLabel *label : shown->findChildren<QLabel *>())
                texts << label->text();
            say(QStringLiteral("SHOWN ") + shown->windowTitle() + QLatin1Char('|')
                + texts.join(QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        }
    });
    QElapsedTimer sinceClosing;
    QTimer::singleShot(0, &w, [&w, &sinceClosing] {
        say(QStringLiteral("CLOSING"));
        sinceClosing.start();
        w.close();
    });
    const int code = QCoreApplication::exec();
    say(QStringLiteral("WAITED %1").arg(sinceClosing.isValid() ? sinceClosing.elapsed() : -1));
    program.reset();
    say(QStringLiteral("ENDED %1").arg(code));
    return code;
}

// The program in `dir` against the instrument at `address`, collecting a
// batch of all records; prints "END <state>|<summary>" and "BOX <title>|<text>"
// for each message the operator got.
int runBatchChild(const QStringList &args)
{
    if (args.size() < 5)
        return 3;
    const QString dir = args.at(1);
    const QString address = args.at(2);
    const Kill kill = killFromName(args.at(3));
    const int at = args.at(4).toInt();

    QDir::setCurrent(dir);
    messagelog::truncateLog();
    messagelog::install();
    RecordingNotifier notifier;
    global::resetToDefaults();
    const localdb::OpenResult opened =
        localdb::openDefault(localdb::fileName(), localdb::readLockWait(QStringLiteral("./software.ini")));
    if (!opened.ok) {
        say(QStringLiteral("OPEN FAILED ") + opened.error);
        return 2;
    }

    measurement::MeasurementFlow flow;
    int pictures = 0;
    flow.setPictureWriter([&](const QString &path, const QByteArray &jpeg, QString *error) {
        if (++pictures == at && kill == Kill::AfterCommit)
            std::raise(SIGKILL);
        if (pictures == at && kill == Kill::CutPicture) {
            QFile cut(path);
            if (cut.open(QIODevice::WriteOnly)) {
                cut.write(jpeg.left(jpeg.size() / 2));
                cut.flush();
            }
            std::raise(SIGKILL);
        }
        return measurement::writeWholeFile(path, jpeg, error);
    });

    // Each picture not saved, with the reason the operator is given.
    QStringList notSaved;
    QObject::connect(&flow, &measurement::MeasurementFlow::pictureNotSaved,
                     [&notSaved](const QString &testID, const QString &reason) {
                         notSaved << testID + QLatin1Char('|') + reason;
                     });
    measurement::Station station(&flow);
    MainWindow w(&station);
    if (!collectBatch(w, dir, address))
        return 2;
    for (const Notifier::Message &box : notifier.messages)
        say(QStringLiteral("BOX ") + box.title + QLatin1Char('|') + QString(box.text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    for (const QString &picture : notSaved)
        say(QStringLiteral("PICTURE ") + picture);
    w.disconnectButton->click();
    qInstallMessageHandler(nullptr);
    return 0;
}

// ------------------------------------------------------------ this side

struct ChildRun
{
    bool finished = false;
    bool killed = false; // ended by a signal
    int exitCode = -1;
    QStringList lines;
    QString end;          // "<state>|<summary>"
    QStringList boxes;    // "<title>|<text>"
    QStringList pictures; // pictures not saved: "<TestID>|<reason>"
};

// Runs the program (`mode`: --batch-child or --program-child) in `dir`; each
// line it prints goes to `onLine` as it comes.
ChildRun runChild(const QString &mode, const QString &dir, const FakeInstrument &fake, Kill kill, int at,
                  bool unprivileged, const std::function<void(const QString &)> &onLine = {})
{
    const QString kills[] = {QStringLiteral("none"), QStringLiteral("after-commit"), QStringLiteral("cut-picture")};
    QStringList command = unprivileged ? unprivilegedCommand(QCoreApplication::applicationFilePath())
                                       : QStringList{QCoreApplication::applicationFilePath()};
    command << mode << dir << fake.tcpAddress().toString() << kills[int(kill)] << QString::number(at);
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    ChildRun run;
    QByteArray pending;
    auto takeLines = [&] {
        pending += child.readAllStandardOutput();
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (line.isEmpty())
                continue;
            run.lines << line;
            if (onLine)
                onLine(line);
        }
    };
    QObject::connect(&child, &QProcess::readyReadStandardOutput, takeLines);
    child.start(command.takeFirst(), command);
    run.finished = child.waitForStarted(pacedMs(10000)) && finishProcess(child, kChildMs);
    run.killed = child.exitStatus() == QProcess::CrashExit;
    run.exitCode = child.exitCode();
    takeLines();
    for (const QString &line : run.lines) {
        if (line.startsWith(QLatin1String("END ")))
            run.end = line.mid(4);
        else if (line.startsWith(QLatin1String("BOX ")))
            run.boxes << line.mid(4);
        else if (line.startsWith(QLatin1String("PICTURE ")))
            run.pictures << line.mid(8);
    }
    if (!run.finished || (!run.killed && run.exitCode != 0))
        qWarning().noquote() << "child:" << run.lines.join(QLatin1Char('\n'))
                             << QString::fromUtf8(child.readAllStandardError()).right(4000);
    return run;
}

ChildRun runChild(const QString &dir, const FakeInstrument &fake, Kill kill, int at, bool unprivileged,
                  const std::function<void(const QString &)> &onLine = {})
{
    return runChild(QStringLiteral("--batch-child"), dir, fake, kill, at, unprivileged, onLine);
}

QByteArray fileHash(const QString &path)
{
    return QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256);
}

int resultRows(const QString &dbPath)
{
    const QString name = QStringLiteral("harm_reader");
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dbPath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("select count(*) from Result")) && q.next())
            rows = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

bool isWholeJpeg(const QString &path)
{
    const QByteArray bytes = readFile(path);
    return bytes.startsWith("\xFF\xD8") && bytes.endsWith("\xFF\xD9");
}

// Overwrites the first page of table or index `table` with bytes SQLite
// cannot read.
bool damageTable(const QString &dbPath, const QString &table)
{
    const QString name = QStringLiteral("harm_damage");
    qint64 page = 0, pageSize = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dbPath);
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("PRAGMA page_size")) && q.next())
            pageSize = q.value(0).toLongLong();
        q.prepare(QStringLiteral("select rootpage from sqlite_master where name=?"));
        q.addBindValue(table);
        if (q.exec() && q.next())
            page = q.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(name);
    if (page < 2 || pageSize <= 0)
        return false;
    QFile file(dbPath);
    return file.open(QIODevice::ReadWrite) && file.seek((page - 1) * pageSize)
           && file.write(QByteArray(int(pageSize), '\x55')) == pageSize;
}

} // namespace

class TestStorageHarm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void killedDuringABatch_data();
    void killedDuringABatch();
    void readOnlyDatabase();
    void damagedDatabase_data();
    void damagedDatabase();
    void pictureFolderOnAFullDisk();
    void databaseOnAFullDisk();
    void lockHeldAcrossABatch();
    void programEndsWhenItsWindowCloses();

private:
    void startFake();
    QString dbPath() const { return QDir::current().filePath(localdb::fileName()); }

    CaseSetting m_case;
    std::unique_ptr<FakeInstrument> m_fake;
};

void TestStorageHarm::init()
{
    m_case.start();
    // The program runs elsewhere: this side only looks at the file.
    closeDefaultDatabase();
}

void TestStorageHarm::cleanup()
{
    m_fake.reset();
    m_case.stop();
}

void TestStorageHarm::startFake()
{
    m_fake = std::make_unique<FakeInstrument>();
    m_fake->setModel(QStringLiteral("BCA-K1"));
    m_fake->setTimings(linkpace::fakeTimings());
    m_fake->setClock([] { return kInstrumentTime; });
    m_fake->setStoredRecordCount(kStoredRecords);
    QVERIFY2(linkpace::listenAsInstrument(*m_fake), qPrintable(m_fake->errorString()));
    m_fake->startScenario(FakeInstrument::Scenario::Batch);
}

void TestStorageHarm::killedDuringABatch_data()
{
    QTest::addColumn<int>("kill");
    QTest::newRow("killed right after a row is committed") << int(Kill::AfterCommit);
    QTest::newRow("killed while its picture is written") << int(Kill::CutPicture);
}

void TestStorageHarm::killedDuringABatch()
{
    QFETCH(int, kill);
    startFake();
    if (QTest::currentTestFailed())
        return;
    const QString dir = QDir::currentPath();
    const QDir pictures(m_case.pictures());

    const ChildRun first = runChild(dir, *m_fake, Kill(kill), 2, false);
    QVERIFY2(first.finished && first.killed, qPrintable(first.lines.join(QLatin1Char('\n'))));
    // Two rows made it; the second one's picture did not (or only half).
    QCOMPARE(resultRows(dbPath()), 2);
    const QStringList afterKill = pictures.entryList(QDir::Files);
    QCOMPARE(afterKill.size(), 2 - (kill == int(Kill::AfterCommit) ? 1 : 0));

    // The batch collected anew: every record once, every picture whole.
    m_fake->startScenario(FakeInstrument::Scenario::Batch);
    const ChildRun second = runChild(dir, *m_fake, Kill::None, 0, false);
    QVERIFY2(second.finished && !second.killed && second.exitCode == 0,
             qPrintable(second.lines.join(QLatin1Char('\n'))));
    QCOMPARE(second.end, QStringLiteral("数据接收完毕|共收到 5 条记录:新保存 3 条,之前已保存 2 条,未能保存 0 条。"));
    QVERIFY2(second.boxes.join(QLatin1Char('|')).indexOf(QStringLiteral("保存失败")) < 0,
             qPrintable(second.boxes.join(QLatin1Char('\n'))));
    QCOMPARE(resultRows(dbPath()), kStoredRecords);
    const QStringList files = pictures.entryList(QDir::Files);
    QCOMPARE(files.size(), kStoredRecords);
    for (const QString &file : files)
        QVERIFY2(isWholeJpeg(pictures.filePath(file)), qPrintable(file));
}

void TestStorageHarm::readOnlyDatabase()
{
    startFake();
    if (QTest::currentTestFailed())
        return;
    const QString dir = QDir::currentPath();
    // The program runs as a user who cannot write the database (root could);
    // the pictures and the log it may write.
    QVERIFY(openToEveryone(dir));
    QVERIFY(QFile::setPermissions(m_case.pictures(), QFileDevice::Permissions(0x7777)));
    QFile log(QDir(dir).filePath(QStringLiteral("log.txt")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.close();
    QVERIFY(QFile::setPermissions(log.fileName(), QFileDevice::Permissions(0x6666)));
    QVERIFY(QFile::setPermissions(dbPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray before = fileHash(dbPath());

    const ChildRun run = runChild(dir, *m_fake, Kill::None, 0, true);
    QVERIFY2(run.finished && !run.killed && run.exitCode == 0, qPrintable(run.lines.join(QLatin1Char('\n'))));
    // The end of the batch says that nothing of it could be kept, and why.
    QVERIFY2(run.end.startsWith(QStringLiteral("数据接收完毕|共收到 5 条记录:新保存 0 条,之前已保存 0 条,未能保存 5 条。")),
             qPrintable(run.end));
    QVERIFY2(run.end.contains(QStringLiteral("未能保存的原因:数据库文件或其所在文件夹是只读的。")), qPrintable(run.end));
    QCOMPARE(resultRows(dbPath()), 0);
    QCOMPARE(QDir(m_case.pictures()).entryList(QDir::Files), QStringList());
    QCOMPARE(fileHash(dbPath()), before);
}

void TestStorageHarm::damagedDatabase_data()
{
    QTest::addColumn<QString>("damaged");
    QTest::newRow("the Result table") << QStringLiteral("Result");
    QTest::newRow("an index page") << QStringLiteral("idx_Result_UID");
}

void TestStorageHarm::damagedDatabase()
{
    QFETCH(QString, damaged);
    startFake();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(damageTable(dbPath(), damaged));
    const QByteArray before = fileHash(dbPath());

    const ChildRun run = runChild(QDir::currentPath(), *m_fake, Kill::None, 0, false);
    QVERIFY2(run.finished && !run.killed && run.exitCode == 0, qPrintable(run.lines.join(QLatin1Char('\n'))));
    // Nothing can be stored: the batch ends at the first record.
    QVERIFY2(run.end.startsWith(QStringLiteral("传输中断|")), qPrintable(run.lines.join(QLatin1Char('\n'))));
    // Told once, plainly, with what to do, and that the batch stopped; no
    // other box about the records. The file is never written.
    const QStringList told = run.boxes.filter(QStringLiteral("数据库已损坏|"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QStringLiteral("malformed")), qPrintable(told.first()));
    QVERIFY(told.first().contains(QStringLiteral("备份")));
    QVERIFY(told.first().contains(QStringLiteral("批量传输已停止")));
    QVERIFY2(run.boxes.filter(QStringLiteral("查询验证失败")).isEmpty(), qPrintable(run.boxes.join(QLatin1Char('\n'))));
    QVERIFY2(run.boxes.filter(QStringLiteral("未保存")).isEmpty(), qPrintable(run.boxes.join(QLatin1Char('\n'))));
    QCOMPARE(fileHash(dbPath()), before);
    QVERIFY(readFile(QStringLiteral("log.txt")).contains("the local database is damaged"));
}

// The backup folder on a disk that is full: every result is stored, and
// each picture not saved is announced with a reason that names the full
// disk. Once there is room, the batch collected anew makes the pictures.
void TestStorageHarm::pictureFolderOnAFullDisk()
{
    startFake();
    if (QTest::currentTestFailed())
        return;
    SmallDisk disk(m_case.pictures(), 8192);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.why()));
    QVERIFY(disk.fill());

    const ChildRun run = runChild(QDir::currentPath(), *m_fake, Kill::None, 0, false);
    QVERIFY2(run.finished && !run.killed && run.exitCode == 0, qPrintable(run.lines.join(QLatin1Char('\n'))));
    QVERIFY2(run.end.startsWith(QStringLiteral("数据接收完毕|共收到 5 条记录:新保存 5 条,之前已保存 0 条,未能保存 0 条。")),
             qPrintable(run.end));
    QCOMPARE(resultRows(dbPath()), kStoredRecords);
    QCOMPARE(run.pictures.size(), kStoredRecords);
    const QString full = QStringLiteral("备份文件夹 %1 所在的磁盘已满").arg(QDir::toNativeSeparators(m_case.pictures()));
    for (const QString &picture : run.pictures)
        QVERIFY2(picture.contains(QStringLiteral("无法写入: ")) && picture.endsWith(full), qPrintable(picture));
    // The batch's end counts them beside the records, with the reason once.
    QVERIFY2(run.end.endsWith(QStringLiteral(" 报告图片未能保存 5 张,原因:%1。排除问题后重新采集,缺少的报告图片会补上。")
                                  .arg(full)),
             qPrintable(run.end));
    QCOMPARE(QDir(m_case.pictures()).entryList(QDir::Files), QStringList()); // nothing cut left behind

    disk.free();
    m_fake->startScenario(FakeInstrument::Scenario::Batch);
    const ChildRun again = runChild(QDir::currentPath(), *m_fake, Kill::None, 0, false);
    QVERIFY2(again.finished && !again.killed && again.exitCode == 0, qPrintable(again.lines.join(QLatin1Char('\n'))));
    QCOMPARE(again.end, QStringLiteral("数据接收完毕|共收到 5 条记录:新保存 0 条,之前已保存 5 条,未能保存 0 条。"));
    QVERIFY2(again.pictures.isEmpty(), qPrintable(again.pictures.join(QLatin1Char('\n'))));
    const QStringList files = QDir(m_case.pictures()).entryList(QDir::Files);
    QCOMPARE(files.size(), kStoredRecords);
    for (const QString &file : files)
        QVERIFY2(isWholeJpeg(QDir(m_case.pictures()).filePath(file)), qPrintable(file));
}

// The database, its log and the pictures on a disk that is full: nothing
// is stored, the file is left as it was, and the end of the batch names
// the full disk itself (the log cannot hold it). Once there is room, the
// batch collected anew stores every record.
void TestStorageHarm::databaseOnAFullDisk()
{
    startFake();
    if (QTest::currentTestFailed())
        return;
    const QString folder = QDir::current().filePath(QStringLiteral("full"));
    QVERIFY(QDir().mkpath(folder));
    SmallDisk disk(folder, 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.why()));
    const QString database = QDir(folder).filePath(localdb::fileName());
    QVERIFY(QFile::copy(dbPath(), database));
    QVERIFY(QDir(folder).mkpath(QStringLiteral("pictures")));
    QFile log(QDir(folder).filePath(QStringLiteral("log.txt")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.close();
    QVERIFY(disk.fill());
    const QByteArray before = fileHash(database);

    const ChildRun run = runChild(folder, *m_fake, Kill::None, 0, false);
    QVERIFY2(run.finished && !run.killed && run.exitCode == 0, qPrintable(run.lines.join(QLatin1Char('\n'))));
    QVERIFY2(run.end.startsWith(QStringLiteral("数据接收完毕|共收到 5 条记录:新保存 0 条,之前已保存 0 条,未能保存 5 条。 "
                                               "未能保存的原因:磁盘已满。")),
             qPrintable(run.end));
    QCOMPARE(resultRows(database), 0);
    QCOMPARE(fileHash(database), before);

    disk.free();
    m_fake->startScenario(FakeInstrument::Scenario::Batch);
    const ChildRun again = runChild(folder, *m_fake, Kill::None, 0, false);
    QVERIFY2(again.finished && !again.killed && again.exitCode == 0, qPrintable(again.lines.join(QLatin1Char('\n'))));
    QCOMPARE(again.end, QStringLiteral("数据接收完毕|共收到 5 条记录:新保存 5 条,之前已保存 0 条,未能保存 0 条。"));
    QCOMPARE(resultRows(database), kStoredRecords);
}

// Another program holds the database across a batch: each record waits for
// it in sight. While the first one waits, the batch dialog keeps painting
// and says why, and nothing else runs (the link's tick sends nothing);
// once the other program lets go, every record is stored.
void TestStorageHarm::lockHeldAcrossABatch()
{
    startFake();
    if (QTest::currentTestFailed())
        return;
    QFile ini(QStringLiteral("software.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[database]\nlockWaitMs=60000\n");
    ini.close();
    auto other = std::make_unique<DatabaseHolder>(
        dbPath(), QStringLiteral("BEGIN IMMEDIATE"), QStringList{QStringLiteral("update Unit set UnitName='other program'")});
    QVERIFY(other->isHolding());

    QStringList waits;
    int commandsAtFirstWait = -1;
    int commandsAtRelease = -1;
    const ChildRun run = runChild(QDir::currentPath(), *m_fake, Kill::None, 0, false, [&](const QString &line) {
        if (!line.startsWith(QLatin1String("WAIT ")) || !other)
            return;
        waits << line.mid(5);
        if (commandsAtFirstWait < 0)
            commandsAtFirstWait = m_fake->receivedCommands().size();
        // Painted again and again while it waits: then the other program
        // lets go.
        if (waits.size() >= 3) {
            commandsAtRelease = m_fake->receivedCommands().size();
            QVERIFY(other->release(true));
            other.reset();
        }
    });
    QVERIFY2(run.finished && !run.killed && run.exitCode == 0, qPrintable(run.lines.join(QLatin1Char('\n'))));
    QVERIFY2(waits.size() >= 3, qPrintable(run.lines.join(QLatin1Char('\n'))));
    for (const QString &wait : waits)
        QVERIFY2(wait.startsWith(QStringLiteral("本地数据库正被其他程序占用,正在等待它释放(已等待 ")), qPrintable(wait));
    QCOMPARE(commandsAtRelease, commandsAtFirstWait);
    QCOMPARE(run.end, QStringLiteral("数据接收完毕|共收到 5 条记录:新保存 5 条,之前已保存 0 条,未能保存 0 条。"));
    QCOMPARE(resultRows(dbPath()), kStoredRecords);
}

// The main window closed after a batch whose results the remote database
// does not take (another client holds its table): the program says that it
// is still sending, waits a bounded time and ends; the results stay stored
// here, to be sent again.
void TestStorageHarm::programEndsWhenItsWindowCloses()
{
    PostgresTestServer pg;
    QVERIFY2(pg.start(), qPrintable(pg.errorString()));
    QString error;
    QVERIFY2(pg.execAsSuperUser(remoteTables(false, pg.user()), &error), qPrintable(error));
    const QString holderName = QStringLiteral("remote_holder");
    {
        QSqlDatabase holder = pg.openConnection(holderName, true);
        QVERIFY(holder.isOpen());
        QSqlQuery hold(holder);
        QVERIFY(hold.exec(QStringLiteral("BEGIN")));
        QVERIFY(hold.exec(QStringLiteral("LOCK TABLE Result IN ACCESS EXCLUSIVE MODE")));
    }
    const auto letGo = qScopeGuard([&] {
        {
            QSqlDatabase holder = QSqlDatabase::database(holderName, false);
            QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
            holder.close();
        }
        QSqlDatabase::removeDatabase(holderName);
    });
    // Every stored result is written back to that database, as the settings
    // dialog stores it.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("settings"));
        db.setDatabaseName(dbPath());
        QSqlQuery q(db);
        QVERIFY(db.open());
        QVERIFY(q.prepare(QStringLiteral("UPDATE DB SET DBserver=?, DBtype='PostgreSQL', DBname=?, DBaccount=?, "
                                         "DBpassword=?, DBmode=0")));
        for (const QString &v : {QStringLiteral("%1:%2").arg(pg.host()).arg(pg.port()), pg.database(), pg.user(),
                                  pg.password()})
            q.addBindValue(v);
        QVERIFY(q.exec());
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("settings"));
    const QString ini = QDir::current().filePath(QStringLiteral("software.ini"));
    QVERIFY(PostgresTestServer::writeLoginTimeout(ini));
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(QStringLiteral("exit/sendWaitMs"), 3000);
    }
    startFake();
    if (QTest::currentTestFailed())
        return;

    // How long the program took to end is its own count (the line it
    // prints), not when this process got round to reading its lines.
    bool closing = false;
    qint64 closingMs = -1;
    QStringList shown;
    const ChildRun run = runChild(QStringLiteral("--program-child"), QDir::currentPath(), *m_fake, Kill::None, 0,
                                  false, [&](const QString &line) {
                                      if (line == QLatin1String("CLOSING"))
                                          closing = true;
                                      else if (line.startsWith(QLatin1String("SHOWN ")) && closing)
                                          shown << line.mid(6);
                                      else if (line.startsWith(QLatin1String("WAITED ")))
                                          closingMs = line.mid(7).toLongLong();
                                  });
    QVERIFY2(run.finished && !run.killed && run.exitCode == 0, qPrintable(run.lines.join(QLatin1Char('\n'))));
    QVERIFY2(run.lines.contains(QStringLiteral("ENDED 0")), qPrintable(run.lines.join(QLatin1Char('\n'))));
    QCOMPARE(run.end, QStringLiteral("数据接收完毕|共收到 5 条记录:新保存 5 条,之前已保存 0 条,未能保存 0 条。"));
    // Ended after its wait for what it sends (3 s), however long the remote
    // database keeps its table (generous for a loaded machine).
    QVERIFY2(closingMs >= 3000 && closingMs < 45000, qPrintable(QString::number(closingMs)));
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("正在发送")), qPrintable(shown.first()));
    QCOMPARE(resultRows(dbPath()), kStoredRecords);
    QVERIFY(readFile(QStringLiteral("log.txt")).contains("not sent when the program ended"));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1 && args.at(1) == QLatin1String("--batch-child"))
        return runBatchChild(args.mid(1));
    if (args.size() > 1 && args.at(1) == QLatin1String("--program-child")) {
        const int code = runProgramChild(args.mid(1));
        // As the program's own main() leaves.
        if (remotedb::trialsRunning() > 0 || remotedb::threadsLeftRunning() > 0) {
            std::fflush(nullptr);
            std::_Exit(code);
        }
        return code;
    }
    TestStorageHarm test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storageharm.moc"

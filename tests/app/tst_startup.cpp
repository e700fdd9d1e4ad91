/*
 * Tests the program's start-up. It covers the shipped start values of the globals and how the
 * settings tables are read into them. It also covers how runQuenmorax and startQuenmorax behave on
 * fresh, damaged, held or read-only databases, on reachable or unreachable credential stores, with
 * old or read-only logs, and with Qt's own translations. Most cases work in a TempWorkDir, install
 * a MemorySecretStore and a RecordingNotifier, run the program, and then restore the message
 * handler and store. init resets the globals before each case and cleanup closes the default
 * database after it, so no case sees another's state.
 */
#include "global.h"
#include "localdatabase.h"
#include "mainwindow.h"
#include "recordingnotifier.h"
#include "secretstore.h"
#include "settingstables.h"
#include "startup.h"
#include "testenv.h"
#include "personinfocus.h"
#include "resultinfocus.h"
#include "testpace.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

// True only when every global listed here holds its start value: no person in focus, result "0",
// printing "normal", sheet "BCA-M1", font "12", network with automatic mode, zeros for dpi, DB and
// FTP modes and batch total, and empty language and measure.
static bool startValuesAsShipped()
{
    return !global::personInFocus().any() && global::resultInFocus().testID() == QLatin1String("0")
           && global::printMode == QLatin1String("normal")
           && global::presetSheet == QLatin1String("BCA-M1") && global::fontSize == QLatin1String("12")
           && global::commMode == QLatin1String("net") && global::commautoMode == QLatin1String("auto")
           && global::dpiVal == 0.0 && global::DBmode == 0
           && global::FTPmode == 0 && global::language.isEmpty() && global::measure.isEmpty()
           && global::batchTotal == 0;
}
// Filled once in initTestCase, before the first init has called resetToDefaults, so it records the
// values the globals had when the binary started.
static bool shippedStartValues = false;

// The program started in the working folder and ended as soon as its event
// loop runs, with a credential store of its own; its exit code. The end is
// a timer's: a wait for the database during start-up holds timers back
// until the loop runs, where a call posted at once would run inside it.
static int startAndQuit()
{
    // The store lives on this stack frame, so it is uninstalled at the end before it goes away.
    // passwords::forgetAll runs before and after the run so no password state passes between
    // cases.
    MemorySecretStore store;
    SecretStore::setInstance(&store);
    passwords::forgetAll();
    QTimer quit;
    quit.setSingleShot(true);
    QObject::connect(&quit, &QTimer::timeout, qApp, &QCoreApplication::quit);
    quit.start(0);
    const int exitCode = runQuenmorax(*static_cast<QApplication *>(QCoreApplication::instance()));
    // Puts back Qt's default message handler after the run.
    qInstallMessageHandler(nullptr);
    SecretStore::setInstance(nullptr);
    passwords::forgetAll();
    return exitCode;
}

// How long the program waits for a lock, set beside it.
static bool setLockWait(int ms)
{
    // Overwrites software.ini in the current folder, the case's TempWorkDir. For example,
    // setLockWait(300) writes "[database]\nlockWaitMs=300\n". It is false when the file cannot be
    // opened or nothing is written.
    QFile ini(QStringLiteral("software.ini"));
    return ini.open(QIODevice::WriteOnly) && ini.write(QStringLiteral("[database]\nlockWaitMs=%1\n").arg(ms).toUtf8()) > 0;
}

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    // Start values are checked before any test touches them.
    void initTestCase() { shippedStartValues = startValuesAsShipped(); }
    // Qt calls init before each test function and cleanup after it, so every case starts from the
    // defaults and with no default database left open.
    void init() { global::resetToDefaults(); }
    void cleanup() { closeDefaultDatabase(); }

    void globalStartValues();
    void resultInFocusAnnouncesEachMove();
    void startupReads_data();
    void startupReads();
    void windowSettings_data();
    void windowSettings();
    void startsOnAMissingDatabaseAndLogsFreshly();
    void aPictureTheLastRunLeftIsMadeOnceTheWindowShows_data();
    void aPictureTheLastRunLeftIsMadeOnceTheWindowShows();
    void remoteDatabaseIsContactedOnceAfterStart();
    void unreachableCredentialStoreIsToldOnce_data();
    void unreachableCredentialStoreIsToldOnce();
    void refusesAnUnusableDatabase_data();
    void refusesAnUnusableDatabase();
    void saysWhenAnotherProgramHoldsTheDatabase();
    void refusesADatabaseItCannotMake_data();
    void refusesADatabaseItCannotMake();
    void executableStartsInAnEmptyFolder();
    void saysWhatCannotBeWritten_data();
    void saysWhatCannotBeWritten();
    void qtDialogsSpeakTheUiLanguage_data();
    void qtDialogsSpeakTheUiLanguage();
};

// The owner of the result in focus tells of every move once, and only of
// moves; the start values put no result in focus.
void TestStartup::resultInFocusAnnouncesEachMove()
{
    // A reference to the global owner, so the resetToDefaults below acts on this same object.
    ResultInFocus &focus = global::resultInFocus();
    QCOMPARE(focus.testID(), QStringLiteral("0"));
    QVERIFY(!focus.any());
    QSignalSpy changed(&focus, &ResultInFocus::changed);
    focus.setTestID(QStringLiteral("20261201100000"));
    // The same ID a second time is not a move and must raise no signal.
    focus.setTestID(QStringLiteral("20261201100000"));
    QVERIFY(focus.any());
    focus.setTestID(QStringLiteral("20261201100001"));
    global::resetToDefaults();
    // Four changes were attempted: a new ID, the same one again, another new one, and the reset to
    // "0". Only three are moves, so there are three signals, carrying the IDs in order.
    QCOMPARE(changed.size(), 3);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("20261201100000"));
    QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("20261201100001"));
    QCOMPARE(changed.at(2).at(0).toString(), QStringLiteral("0"));
    QCOMPARE(focus.testID(), QStringLiteral("0"));
}

void TestStartup::globalStartValues()
{
    // First the values captured at start are checked; then a changed global (batchTotal 5) must
    // come back to its start value after a reset.
    QVERIFY(shippedStartValues);
    global::batchTotal = 5;
    global::resetToDefaults();
    QVERIFY(startValuesAsShipped());
}

// Runs one statement on the default connection; a failing statement fails the test with the SQL
// text as its message.
static void exec(const QString &sql)
{
    QSqlQuery q;
    QVERIFY2(q.exec(sql), qPrintable(sql));
}

void TestStartup::startupReads_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("complaints");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("printMode");
    // Each row's SQL is applied to a fresh database. complaints is the exact list
    // readStartupSettings returns. The last three columns are the globals expected afterwards; an
    // empty SQL keeps the shipped tables.
    QTest::newRow("shipped") << QString() << QStringList() << "简体中文" << "SI" << "0";
    QTest::newRow("english BS form") << "update language set xuanze='English'; update Unit set measure='BS', printMode='1'"
                                     << QStringList() << "English" << "BS" << "1";
    // The lower-case 'english' is still copied to global::language but is complained about, so the
    // language match is case-sensitive.
    QTest::newRow("language case") << "update language set xuanze='english'"
                                   << QStringList{"语言选择错误:english"} << "english" << "SI" << "0";
    QTest::newRow("no language rows") << "delete from language"
                                      << QStringList{"语言选择错误:"} << "" << "SI" << "0";
    QTest::newRow("empty measure, print 3") << "update Unit set measure='', printMode='3'"
                                            << QStringList{"度量衡选择错误", "打印模式选择错误"} << "简体中文" << "" << "3";
}

void TestStartup::startupReads()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, complaints);
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    // Splitting on ';' lets one row carry several statements; SkipEmptyParts drops the empty piece
    // after a trailing ';', and a null sql yields no statement at all.
    for (const QString &statement : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        exec(statement);
    QCOMPARE(settingstables::readStartupSettings(), complaints);
    QTEST(global::language, "language");
    QTEST(global::measure, "measure");
    QTEST(global::printMode, "printMode");
}

void TestStartup::windowSettings_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("commMode");
    QTest::addColumn<QString>("junrenSheet");
    // ServerAddress is split on ';' into the server, person and report addresses. Missing parts
    // come out empty: 'u;p' gives "u", "p", "".
    QTest::newRow("three empty addresses") << "update Unit set ServerAddress=';;;'" << QStringList{"", "", ""} << "net" << "";
    QTest::newRow("three addresses") << "update Unit set ServerAddress='http://a/up;http://a/p;http://a/r;'"
                                     << QStringList{"http://a/up", "http://a/p", "http://a/r"} << "net" << "";
    QTest::newRow("no separator") << "update Unit set ServerAddress='http://a/up'"
                                  << QStringList{"http://a/up", "", ""} << "net" << "";
    QTest::newRow("two items") << "update Unit set ServerAddress='u;p'" << QStringList{"u", "p", ""} << "net" << "";
    // CommMode '串口' becomes "serial". Only the exact word 'Junren' in add4 sets junrenSheet to
    // "junren"; the next row shows that 'junren' leaves it empty.
    QTest::newRow("serial, military") << "update Unit set CommMode='串口', add4='Junren'"
                                      << QStringList{"", "", ""} << "serial" << "junren";
    QTest::newRow("military needs exact word") << "update Unit set add4='junren'" << QStringList{"", "", ""} << "net" << "";
}

void TestStartup::windowSettings()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, addresses);
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    // Known values are set first, so each row's SQL overrides only its own fields and every other
    // global can be checked against these. With CommMode '网口', commMode is expected to come out as
    // "net".
    exec(QStringLiteral("update Unit set ServerAddress=';;;', CommMode='网口', add4='', add3='14', "
                        "PortName='/dev/ttyUSB3'"));
    exec(QStringLiteral("update DB set DBserver='127.0.0.1', DBmode=1"));
    exec(QStringLiteral("update FTP set FTPport='2121', FTPmode=2"));
    exec(QStringLiteral("update IP set IP='127.0.0.1'"));
    exec(QStringLiteral("update Report set Selected='BCA-K1'"));
    exec(sql);
    // Set to "manual" beforehand, so the "auto" checked below can only have come from
    // applyWindowSettings.
    global::commautoMode = QStringLiteral("manual");

    // The returned string is only required to be non-empty.
    const QString uuid = settingstables::applyWindowSettings();
    QVERIFY(!uuid.isEmpty());
    QCOMPARE((QStringList{global::ServerAddress, global::PersonAddress, global::ReportAddress}), addresses);
    QTEST(global::commMode, "commMode");
    QTEST(global::junrenSheet, "junrenSheet");
    QCOMPARE(global::presetSheet, QStringLiteral("BCA-K1"));
    QCOMPARE(global::fontSize, QStringLiteral("14"));
    QCOMPARE(global::DBserver, QStringLiteral("127.0.0.1"));
    QCOMPARE(global::DBmode, 1);
    QCOMPARE(global::FTPport, QStringLiteral("2121"));
    QCOMPARE(global::FTPmode, 2);
    QCOMPARE(global::deviceIP, QStringLiteral("127.0.0.1"));
    QCOMPARE(global::commautoMode, QStringLiteral("auto"));
    // The serial port stored in the settings is the one the link opens.
    QCOMPARE(global::portName, QStringLiteral("/dev/ttyUSB3"));
}

// QTEST_MAIN makes the instance. The cast requires it to be a QApplication, which is what
// runQuenmorax and startQuenmorax take.
static QApplication &app()
{
    return *static_cast<QApplication *>(QCoreApplication::instance());
}

// The program opens the remote database by itself shortly after start (the
// window is up first), once.
void TestStartup::remoteDatabaseIsContactedOnceAfterStart()
{
    TempWorkDir dir;
    RecordingNotifier notifier;
    MemorySecretStore store;
    SecretStore::setInstance(&store);
    passwords::forgetAll();
    const QString logPath = dir.filePath(QStringLiteral("log.txt"));
    // Reads log.txt from disk again on each call and counts the "connectRemoteDB" entries in it.
    const auto contacts = [&] {
        return QString::fromUtf8(readFile(logPath)).count(QStringLiteral("connectRemoteDB"));
    };
    {
        QElapsedTimer t;
        t.start();
        // The started program lives until the end of this block; leaving the block at the closing
        // brace destroys it before the final count.
        const std::unique_ptr<StartedProgram> program = startQuenmorax(app());
        QVERIFY(program);
        QTRY_VERIFY_WITH_TIMEOUT(contacts() >= 1, pacedMs(30000));
        // At least 1900 ms pass between start and the first contact, so the contact follows the
        // start rather than being part of it.
        QVERIFY(t.elapsed() >= 1900);
        // A timer started now fires after every timer already due: a second
        // contact set up at start has shown by then.
        bool passed = false;
        QTimer::singleShot(0, [&passed] { passed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(passed, pacedMs(30000));
    }
    qInstallMessageHandler(nullptr);
    SecretStore::setInstance(nullptr);
    // Counted once more after the program is gone: exactly one contact over its whole run.
    QCOMPARE(contacts(), 1);
}

void TestStartup::startsOnAMissingDatabaseAndLogsFreshly()
{
    TempWorkDir dir;
    RecordingNotifier notifier;
    MemorySecretStore store; // reachable: nothing to tell about it
    SecretStore::setInstance(&store);
    passwords::forgetAll();
    {
        // The log already holds a record; after the run that text must be gone, so the program
        // starts its log afresh.
        QFile old(QStringLiteral("log.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old record\r\n");
    }
    // A zero-delay timer queues the quit, so runQuenmorax returns as soon as its event loop runs.
    QTimer::singleShot(0, &app(), &QCoreApplication::quit);
    QCOMPARE(runQuenmorax(app()), 0);
    qInstallMessageHandler(nullptr);
    SecretStore::setInstance(nullptr);

    QVERIFY(notifier.messages.isEmpty());
    QVERIFY(QFileInfo(dir.filePath(localdb::fileName())).isFile());
    // The missing database file is created with all of its tables.
    QVERIFY(localdb::missingTables(QSqlDatabase::database()).isEmpty());

    const QString log = QString::fromUtf8(readFile(dir.filePath(QStringLiteral("log.txt"))));
    QVERIFY(!log.contains(QStringLiteral("old record")));
    for (const char *expected : {"\"QSQLITE\"", "database file missing, creating it", "database open Successful!",
                                 "安装中文", "度量衡= \"SI\"", "config file loaded"})
        QVERIFY2(log.contains(QString::fromUtf8(expected)), expected);
    // Every record: level word, time, empty location, CRLF, two blanks, message, CRLF.
    static const QRegularExpression record(QStringLiteral(
        "^(Debug|Info|Warning:|Critical:)\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d File:  Line:0  Function:\r\n  [^\r\n]*\r\n"));
    // The log is walked record by record. Each match is anchored at the start of the rest of the
    // log, so any text that is not a whole record fails, showing the next 120 characters. For
    // example, "Debug12-13 12:12:12 File:  Line:0  Function:\r\n  msg\r\n" is one record.
    int pos = 0;
    int records = 0;
    while (pos < log.size()) {
        const QRegularExpressionMatch m = record.match(log.mid(pos));
        QVERIFY2(m.hasMatch(), qPrintable(log.mid(pos, 120)));
        pos += m.capturedLength();
        ++records;
    }
    QVERIFY(records >= 6);
}

// The program stopped between the newest result's row and its report
// picture: the next start makes the picture again, whole, once the window
// is on the screen, and says nothing when that went well.
void TestStartup::aPictureTheLastRunLeftIsMadeOnceTheWindowShows_data()
{
    // When cut is true the picture file is written short; otherwise it is left missing.
    QTest::addColumn<bool>("cut"); // else missing
    QTest::newRow("missing") << false;
    QTest::newRow("cut short") << true;
}

void TestStartup::aPictureTheLastRunLeftIsMadeOnceTheWindowShows()
{
    QFETCH(bool, cut);
    TempWorkDir dir;
    RecordingNotifier notifier;
    // A first start and quit creates the database in the folder, so the tables exist for the rows
    // written below.
    QCOMPARE(startAndQuit(), 0); // the database as a first start makes it
    const QString pictures = dir.filePath(QStringLiteral("pictures"));
    QVERIFY(QDir().mkpath(pictures));
    const QString picture = QDir(pictures).filePath(QStringLiteral("12_20261213121212.jpg"));
    {
        QSqlQuery unit;
        // The Unit row points at the pictures folder, and the newest result points at the picture.
        // Its name, 12_20261213121212.jpg, joins the row's UID 12 and its TestID.
        QVERIFY(unit.prepare(QStringLiteral("update Unit set backupAddress = ?")));
        unit.addBindValue(pictures);
        QVERIFY2(unit.exec(), qPrintable(unit.lastError().text()));
        QSqlQuery result;
        QVERIFY(result.prepare(QStringLiteral("insert into Result (TestID, UID, Name, Sex, BirthYear, Weight, Height, "
                                              "backupAddress) values ('20261213121212', '12', '张伟', '男', 1985, 61.5, "
                                              "170, ?)")));
        result.addBindValue(picture);
        QVERIFY2(result.exec(), qPrintable(result.lastError().text()));
    }
    if (cut) {
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Four bytes followed by 100 'x' bytes: a file that exists but cannot be decoded as a
        // whole image.
        file.write(QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(100, 'x'));
    }
    // The test's connection is closed so the program opens the file itself.
    closeDefaultDatabase();
    MemorySecretStore store;
    SecretStore::setInstance(&store);
    passwords::forgetAll();
    {
        const std::unique_ptr<StartedProgram> program = startQuenmorax(app());
        QVERIFY(program);
        // True only when Qt reads the file as jpeg and decodes a non-null image from it; it is
        // polled for up to a paced 30 s.
        const auto whole = [&picture] {
            QImageReader reader(picture);
            return reader.format() == "jpeg" && !reader.read().isNull();
        };
        QTRY_VERIFY_WITH_TIMEOUT(whole(), pacedMs(30000));
    }
    qInstallMessageHandler(nullptr);
    SecretStore::setInstance(nullptr);
    passwords::forgetAll();
    // On failure, every recorded text is printed.
    QVERIFY2(notifier.messages.isEmpty(), qPrintable(notifier.texts().join(QLatin1Char('\n'))));
}

void TestStartup::unreachableCredentialStoreIsToldOnce_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::newRow("reachable") << true;
    QTest::newRow("unreachable") << false;
}

void TestStartup::unreachableCredentialStoreIsToldOnce()
{
    QFETCH(bool, reachable);
    TempWorkDir dir;
    RecordingNotifier notifier;
    MemorySecretStore store;
    store.reachable = reachable;
    // The FTP password is stored under the key passwords::storeKey gives. Whether the program can
    // read it depends only on reachable.
    store.entries.insert(passwords::storeKey(QStringLiteral("FTPpwd")), QStringLiteral("kept-in-the-store"));
    SecretStore::setInstance(&store);
    passwords::forgetAll();
    QTimer::singleShot(0, &app(), &QCoreApplication::quit);
    QCOMPARE(runQuenmorax(app()), 0);
    qInstallMessageHandler(nullptr);
    SecretStore::setInstance(nullptr);
    passwords::forgetAll();

    if (reachable) {
        QVERIFY(notifier.messages.isEmpty());
        // When the store is reachable there is no box, and global::FTPpwd holds the stored value.
        QCOMPARE(global::FTPpwd, QStringLiteral("kept-in-the-store"));
        return;
    }
    // Unreachable: exactly one warning, titled 凭据存储, starting with the Chinese text and containing
    // the English one. The stored secret never appears in it, and the log records the failure.
    QCOMPARE(notifier.messages.size(), 1);
    const Notifier::Message box = notifier.messages.first();
    QVERIFY(box.kind == Notifier::Kind::Warning);
    QCOMPARE(box.title, QStringLiteral("凭据存储"));
    QVERIFY2(box.text.startsWith(QStringLiteral("系统的凭据存储无法访问")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("the credential store cannot be reached")), qPrintable(box.text));
    QVERIFY(!box.text.contains(QStringLiteral("kept-in-the-store")));
    QVERIFY(readFile(dir.filePath(QStringLiteral("log.txt"))).contains("credential store not reachable at start"));
}

void TestStartup::refusesAnUnusableDatabase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("reason");
    // Shared by the first three rows. reason is checked with contains, so the garbage row's empty
    // reason always matches and only its lead is checked.
    const QString contact = QStringLiteral("本地数据库打开失败,无法启动软件！请联系锦岚科仪相关工作人员!");
    QTest::newRow("folder") << "folder" << contact << "is not a database file";
    QTest::newRow("not sqlite") << "garbage" << contact << "";
    QTest::newRow("tables missing") << "empty" << contact << "missing tables: Unit";
    // Another program holds the file the whole time: waited for, then named.
    QTest::newRow("held by another program")
        << "locked" << "本地数据库 quenmoraxdb.db 正被其他程序占用,软件等待后仍无法读取,无法启动。"
        << "请关闭正在使用这个文件的程序";
    // The program's own file without its results: damage, never an earlier
    // version to be given an empty table.
    QTest::newRow("the program's file without Result")
        << "lost" << "本地数据库文件 quenmoraxdb.db 已损坏:缺少 Result。软件没有改动这个文件,无法启动。"
        << "请用最近的备份";
}

void TestStartup::refusesAnUnusableDatabase()
{
    QFETCH(QString, kind);
    QFETCH(QString, lead);
    QFETCH(QString, reason);
    TempWorkDir dir;
    RecordingNotifier notifier;
    // Builds the file each row needs. folder makes a directory with the database's name, garbage
    // writes 4096 'x' bytes, and empty makes a SQLite file whose only table is other. locked and
    // lost start from a full fresh database; lost then adds a result and drops Result.
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(localdb::fileName()));
    } else if (kind == QLatin1String("garbage")) {
        QFile f(localdb::fileName());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    } else if (kind == QLatin1String("empty")) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(localdb::fileName());
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("create table other(id integer primary key)")));
        db.close();
    } else {
        QVERIFY(openFreshDefaultDatabase());
        if (kind == QLatin1String("lost")) {
            QSqlQuery q;
            QVERIFY(q.exec(QStringLiteral("insert into Result(TestID, UID) values('20250314102030', 'K1')")));
            QVERIFY(q.exec(QStringLiteral("drop table Result")));
        }
        closeDefaultDatabase();
    }
    // Frees the "maker" connection name; db went out of scope at the end of its branch, so no
    // handle to it remains.
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
    // A 300 ms lock wait written beside the database keeps the held case short.
    QVERIFY(setLockWait(300));
    // A second connection takes the file and keeps it while the program
    // starts.
    std::unique_ptr<DatabaseHolder> other;
    if (kind == QLatin1String("locked")) {
        // An exclusive transaction is held on the file for the whole run, so the program cannot
        // read it.
        other = std::make_unique<DatabaseHolder>(localdb::fileName(), QStringLiteral("BEGIN EXCLUSIVE"));
        QVERIFY(other->isHolding());
    }
    // The file's bytes are taken before the run (empty when there is no regular file, as in the
    // folder case), so the check at the end proves the program left it unchanged.
    const QByteArray before = QFileInfo(localdb::fileName()).isFile() ? readFile(localdb::fileName()) : QByteArray();

    const int exitCode = runQuenmorax(app());
    qInstallMessageHandler(nullptr);
    // The program's connection is closed before the other holder lets go.
    closeDefaultDatabase();
    other.reset();
    // Refusal means exit code 1, exactly one untitled plain box starting with the row's lead, and
    // more text after it. No MainWindow may be among the top-level widgets, and the log must say
    // the open failed.
    QCOMPARE(exitCode, 1);
    QCOMPARE(notifier.messages.size(), 1);
    const Notifier::Message box = notifier.messages.first();
    QVERIFY(box.title.isEmpty());
    QVERIFY(box.kind == Notifier::Kind::Plain);
    QVERIFY2(box.text.startsWith(lead), qPrintable(box.text));
    QVERIFY(box.text.size() > lead.size()); // the reason or what to do follows
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<MainWindow *>(w));
    QVERIFY(readFile(dir.filePath(QStringLiteral("log.txt"))).contains("database open failed!"));
    if (QFileInfo(localdb::fileName()).isFile())
        QCOMPARE(readFile(localdb::fileName()), before);
}

// Another program holds the database while the program starts (a write
// under way there): the program starts, says who holds the file, and never
// says that nothing will be saved. Once the other program lets go, what the
// program saves is kept.
void TestStartup::saysWhenAnotherProgramHoldsTheDatabase()
{
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    closeDefaultDatabase();
    QVERIFY(setLockWait(300));
    // An immediate transaction with an uncommitted update stands for another program's write under
    // way; readers can still get in, so the program starts.
    DatabaseHolder other(localdb::fileName(), QStringLiteral("BEGIN IMMEDIATE"),
                         {QStringLiteral("update Unit set UnitName='other program'")});
    QVERIFY(other.isHolding());
    RecordingNotifier notifier;
    // The program starts and quits normally despite the hold, and says so exactly once under the
    // title 数据库被占用.
    QCOMPARE(startAndQuit(), 0);
    QCOMPARE(notifier.messages.size(), 1);
    const Notifier::Message box = notifier.messages.first();
    QCOMPARE(box.title, QStringLiteral("数据库被占用"));
    QVERIFY2(box.text.startsWith(QStringLiteral("本地数据库 quenmoraxdb.db 正被其他程序占用")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("释放之后会照常保存")), qPrintable(box.text));
    QVERIFY2(!box.text.contains(QStringLiteral("都不会保存")) && !box.text.contains(QStringLiteral("只读")),
             qPrintable(box.text));

    // The other program commits and lets go: the program's writes are kept.
    QVERIFY(other.release(true));
    // The default connection the run left open is used; cleanup closes it.
    QSqlQuery write;
    QVERIFY2(write.exec(QStringLiteral("update Unit set UnitCode='after'")), qPrintable(write.lastError().text()));
    QSqlQuery read(QStringLiteral("select UnitName, UnitCode from Unit"));
    QVERIFY(read.next());
    // Both writes are read back: the other program's committed UnitName and this program's later
    // UnitCode.
    QCOMPARE(read.value(0).toString(), QStringLiteral("other program"));
    QCOMPARE(read.value(1).toString(), QStringLiteral("after"));
}

// A database the program must make (no file, or an empty one) where it
// cannot write: refused in the operator's words, naming what is read-only
// and what to do, never in SQLite's words alone; nothing is made or changed.
void TestStartup::refusesADatabaseItCannotMake_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("lead");
    // %1 is filled below with the run folder, in native separators.
    QTest::newRow("read-only folder without a file")
        << "folder" << "本地数据库 quenmoraxdb.db 不存在,需要新建,但它所在的文件夹 %1 是只读的,无法新建,软件无法启动。";
    QTest::newRow("read-only empty file")
        << "file" << "本地数据库文件 quenmoraxdb.db 是空的,需要在其中新建数据库,但这个文件是只读的,软件无法启动。";
    QTest::newRow("empty file in a read-only folder")
        << "empty file, folder"
        << "本地数据库文件 quenmoraxdb.db 是空的,需要在其中新建数据库,但它所在的文件夹 %1 是只读的,无法写入,软件无法启动。";
}

void TestStartup::refusesADatabaseItCannotMake()
{
    QFETCH(QString, kind);
    QFETCH(QString, lead);
    if (runningAsRoot()) {
        // Root writes read-only files anyway: the case runs again as a user
        // who cannot.
        runCaseUnprivileged("refusesADatabaseItCannotMake");
        return;
    }
    TempWorkDir dir;
    // Opening for writing creates a zero-byte file; every kind except folder needs that empty
    // file.
    if (kind != QLatin1String("folder")) {
        QFile empty(localdb::fileName());
        QVERIFY(empty.open(QIODevice::WriteOnly));
    }
    // Read for everyone. The folder kinds also get execute bits, so the folder can be entered and
    // read but not written.
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (kind == QLatin1String("file"))
        QVERIFY(QFile::setPermissions(localdb::fileName(), readable));
    if (kind.contains(QLatin1String("folder")))
        QVERIFY(QFile::setPermissions(dir.path(), readable | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                     | QFileDevice::ExeOther));
    RecordingNotifier notifier;
    const int exitCode = runQuenmorax(app());
    qInstallMessageHandler(nullptr);
    closeDefaultDatabase();
    // Gives the owner write access to the folder again, whatever the row took away.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(exitCode, 1);
    QCOMPARE(notifier.messages.size(), 1);
    const QString text = notifier.messages.first().text;
    QVERIFY2(text.startsWith(lead.arg(QDir::toNativeSeparators(dir.path()))), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("然后重新启动软件")), qPrintable(text));
    // The box speaks in the operator's words; SQLite's own phrases must not appear in it.
    QVERIFY2(!text.contains(QStringLiteral("unable to open")) && !text.contains(QStringLiteral("readonly")),
             qPrintable(text));
    // Nothing was made or changed: no file in the folder case, otherwise the file is still zero
    // bytes long.
    if (kind == QLatin1String("folder"))
        QVERIFY(!QFileInfo::exists(dir.filePath(localdb::fileName())));
    else
        QCOMPARE(QFileInfo(dir.filePath(localdb::fileName())).size(), 0);
}

void TestStartup::executableStartsInAnEmptyFolder()
{
    // QX_RUN_DIR is the folder holding the built executable; the program runs as a separate
    // process, starting in an empty TempWorkDir.
    const QString exe = QDir(qEnvironmentVariable("QX_RUN_DIR")).filePath(QStringLiteral("quenmorax"));
    QVERIFY2(QFileInfo(exe).isExecutable(), qPrintable(exe));
    TempWorkDir dir;
    QProcess program;
    program.setWorkingDirectory(dir.path());
    program.start(exe, QStringList());
    QVERIFY(program.waitForStarted(pacedMs(10000)));
    // The log line shows start-up got through loading its configuration, and the process must
    // still be running at that point.
    QTRY_VERIFY_WITH_TIMEOUT(readFile(dir.filePath(QStringLiteral("log.txt"))).contains("config file loaded"), pacedMs(30000));
    QCOMPARE(program.state(), QProcess::Running);
    // A polite stop first; kill only if the process is still running after the paced wait.
    program.terminate();
    if (!program.waitForFinished(pacedMs(10000))) {
        program.kill();
        program.waitForFinished(pacedMs(10000));
    }
    QVERIFY(QFileInfo(dir.filePath(localdb::fileName())).isFile());
    // Every attribute is set while Qt still takes it.
    const QByteArray errors = program.readAllStandardError();
    // Qt warns on standard error with "must be set before" when an application attribute is set
    // after the application object exists.
    QVERIFY2(!errors.contains("must be set before"), errors.constData());
}

void TestStartup::qtDialogsSpeakTheUiLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("open");
    QTest::newRow("Chinese") << "简体中文" << "取消" << "打开";
    QTest::newRow("English") << "English" << "Cancel" << "Open";
    QTest::newRow("Portuguese") << "português" << "Cancelar" << "Abrir";
}

void TestStartup::qtDialogsSpeakTheUiLanguage()
{
    QFETCH(QString, language);
    // Returns the file it installed; English gets none, since Qt's own strings are English
    // already.
    const QString file = installQtTranslation(*qApp, language);
    QCOMPARE(file.isEmpty(), language == QLatin1String("English"));
    QTEST(QCoreApplication::translate("QPlatformTheme", "Cancel"), "cancel");
    QTEST(QCoreApplication::translate("QFileDialog", "Open"), "open");
    // Every translator that is a child of qApp is removed and deleted, so the next row starts with
    // Qt's untranslated strings.
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

void TestStartup::saysWhatCannotBeWritten_data()
{
    QTest::addColumn<QString>("readOnly");
    QTest::addColumn<QStringList>("told");
    // told lists, in order, how each expected box begins; every box must be titled 无法保存.
    QTest::newRow("writable") << "" << QStringList();
    QTest::newRow("database file") << "database" << QStringList{"本地数据库 quenmoraxdb.db 不能写入"};
    QTest::newRow("run folder") << "folder" << QStringList{"本地数据库 quenmoraxdb.db 不能写入"};
    // The log names its cause: the file is read-only.
    QTest::newRow("log file") << "log" << QStringList{"日志文件 log.txt 不能写入(文件"};
    QTest::newRow("database and log") << "database log"
                                      << QStringList{"本地数据库 quenmoraxdb.db 不能写入", "日志文件 log.txt 不能写入(文件"};
    // Made by a version without the index on person numbers: it is used
    // without it.
    QTest::newRow("database of an earlier version") << "database earlier"
                                                    << QStringList{"本地数据库 quenmoraxdb.db 不能写入"};
}

void TestStartup::saysWhatCannotBeWritten()
{
    QFETCH(QString, readOnly);
    QFETCH(QStringList, told);
    if (runningAsRoot()) {
        // Root writes read-only files anyway: the case runs again as a user
        // who cannot.
        runCaseUnprivileged("saysWhatCannotBeWritten");
        return;
    }
    TempWorkDir dir;
    QVERIFY(openFreshDefaultDatabase());
    // Dropping the person-number index makes the database look like one an earlier version made.
    if (readOnly.contains(QLatin1String("earlier")))
        QVERIFY(QSqlQuery().exec(QStringLiteral("drop index idx_Person_UID")));
    closeDefaultDatabase();
    QFile log(dir.filePath(QStringLiteral("log.txt")));
    // An empty log.txt is created so that its permissions can be changed below.
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.close();
    // The database bytes before the run; in every row, the writable one too, they must be
    // unchanged afterwards.
    const QByteArray before = readFile(dir.filePath(localdb::fileName()));
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (readOnly.contains(QLatin1String("database")))
        QVERIFY(QFile::setPermissions(dir.filePath(localdb::fileName()), readable));
    if (readOnly.contains(QLatin1String("log")))
        QVERIFY(QFile::setPermissions(log.fileName(), readable));
    if (readOnly.contains(QLatin1String("folder")))
        QVERIFY(QFile::setPermissions(dir.path(), readable | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                     | QFileDevice::ExeOther));
    RecordingNotifier notifier;
    // The program must still start (exit 0) even when nothing can be written.
    const int exitCode = startAndQuit();
    closeDefaultDatabase();
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The program starts (what is stored can be looked at) and says once
    // what cannot be kept, naming the file.
    QCOMPARE(exitCode, 0);
    QStringList texts;
    for (const Notifier::Message &box : notifier.messages) {
        QCOMPARE(box.title, QStringLiteral("无法保存"));
        texts << box.text;
    }
    // The count must match exactly, and the boxes come in the listed order, each starting with its
    // expected lead.
    QCOMPARE(texts.size(), told.size());
    for (int i = 0; i < told.size(); ++i)
        QVERIFY2(texts.at(i).startsWith(told.at(i)), qPrintable(texts.at(i)));
    QCOMPARE(readFile(dir.filePath(localdb::fileName())), before);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

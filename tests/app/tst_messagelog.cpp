#include "clock.h"
#include "messagelog.h"
#include "privacy.h"
#include "testenv.h"
#include "testpace.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <memory>

#include <QScopeGuard>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

class TestMessageLog : public QObject
{
    Q_OBJECT
private slots:
    void levelWords_data();
    void levelWords();
    void recordFormat_data();
    void recordFormat();
    void handlerAppendsRecordsAfterTruncation();
    void fatalRecordIsOnDiskBeforeTheProcessEnds();
    void logOnAFullDiskIsOpenedAgainOnceThereIsRoom();
    void aLogNameThatIsNoFileIsLeftAlone_data();
    void aLogNameThatIsNoFileIsLeftAlone();
    void addressesAreLoggedWithoutPassword_data();
    void addressesAreLoggedWithoutPassword();
    void identityNumbersAreMaskedInEveryRecord_data();
    void identityNumbersAreMaskedInEveryRecord();
};

void TestMessageLog::levelWords_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("word");
    QTest::newRow("debug") << int(QtDebugMsg) << "Debug";
    QTest::newRow("warning") << int(QtWarningMsg) << "Warning:";
    QTest::newRow("critical") << int(QtCriticalMsg) << "Critical:";
    QTest::newRow("fatal") << int(QtFatalMsg) << "Fatal:";
    QTest::newRow("info") << int(QtInfoMsg) << "Info";
    QTest::newRow("5") << 5 << "Err";
    QTest::newRow("-1") << -1 << "Err";
}

void TestMessageLog::levelWords()
{
    QFETCH(int, type);
    QFETCH(QString, word);
    QCOMPARE(messagelog::levelWord(type), word);
    const QString record = messagelog::formatRecord(type, QDateTime(QDate(2024, 12, 8), QTime(6, 54, 38)),
                                                    nullptr, 0, nullptr, QStringLiteral("x"));
    QVERIFY(record.startsWith(word + QStringLiteral("12-08 06:54:38 File:")));
}

void TestMessageLog::recordFormat_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no location") << QByteArray() << 0 << QByteArray() << QStringLiteral("\"database open Successful!\"")
                                 << QStringLiteral("Debug12-08 06:54:38 File:  Line:0  Function:\r\n  \"database open Successful!\"");
    QTest::newRow("with location") << QByteArray("a.cpp") << 42 << QByteArray("f()") << QStringLiteral("m")
                                   << QStringLiteral("Debug12-08 06:54:38 File:a.cpp  Line:42  Function:f()\r\n  m");
    QTest::newRow("placeholders kept") << QByteArray("%5.cpp") << 1 << QByteArray("g") << QStringLiteral("%1 of %2 安装中文")
                                       << QStringLiteral("Debug12-08 06:54:38 File:%5.cpp  Line:1  Function:g\r\n  %1 of %2 安装中文");
}

void TestMessageLog::recordFormat()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QByteArray, function);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    const QDateTime when(QDate(2024, 12, 8), QTime(6, 54, 38));
    QCOMPARE(messagelog::formatRecord(QtDebugMsg, when, file.isNull() ? nullptr : file.constData(), line,
                                      function.isNull() ? nullptr : function.constData(), message),
             expected);
}

void TestMessageLog::handlerAppendsRecordsAfterTruncation()
{
    TempWorkDir dir;
    QVERIFY(dir.isValid());
    {
        QFile old(messagelog::logFileName());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("left over from an earlier run\r\n");
    }
    FixedClock clock(QDateTime(QDate(2026, 3, 15), QTime(9, 30, 12)));
    Clock::setInstance(&clock);
    QVERIFY(messagelog::truncateLog());
    QCOMPARE(readFile(messagelog::logFileName()), QByteArray());

    messagelog::install();
    messagelog::install(); // a second start in the same process: still one record each
    qDebug() << "first" << 1;
    qWarning("second %s", "50%1");
    qInstallMessageHandler(nullptr);
    Clock::setInstance(nullptr);

    const QByteArray expected = "Debug03-15 09:30:12 File:  Line:0  Function:\r\n  first 1\r\n"
                                "Warning:03-15 09:30:12 File:  Line:0  Function:\r\n  second 50%1\r\n";
    QCOMPARE(readFile(messagelog::logFileName()), expected);
}

// Where the log's name stands for no regular file (a pipe, a folder, a
// link to a device: here a terminal, whose other end shows what reached
// it), the log is never opened there (a pipe nobody reads would hold the
// program at its first record) nor emptied, and what stands there stays.
void TestMessageLog::aLogNameThatIsNoFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to a device") << "device";
}

void TestMessageLog::aLogNameThatIsNoFileIsLeftAlone()
{
    QFETCH(QString, what);
    TempWorkDir dir;
    QVERIFY(dir.isValid());
    const QString name = messagelog::logFileName();
    std::unique_ptr<FifoReader> reader;
    int terminal = -1;
    const auto closeTerminal = qScopeGuard([&] {
        if (terminal >= 0)
            ::close(terminal);
    });
    if (what == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        reader = std::make_unique<FifoReader>(name);
        QVERIFY(reader->isOpen());
    } else if (what == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(name));
    } else {
        // A pseudo-terminal: what is written to its device comes out at
        // its other end, read here without waiting.
        terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(terminal >= 0);
        QVERIFY(::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
        struct termios raw;
        QVERIFY(::tcgetattr(terminal, &raw) == 0);
        ::cfmakeraw(&raw);
        QVERIFY(::tcsetattr(terminal, TCSANOW, &raw) == 0);
        const char *device = ::ptsname(terminal);
        QVERIFY(device);
        QVERIFY(QFile::link(QString::fromLocal8Bit(device), name));
    }
    QVERIFY2(!messagelog::truncateLog(), qPrintable(what));
    messagelog::install();
    qDebug() << "not to the log";
    qInstallMessageHandler(nullptr);
    if (reader)
        QVERIFY(reader->nothingWritten());
    if (terminal >= 0) {
        char got[256];
        const ssize_t n = ::read(terminal, got, sizeof got);
        QVERIFY2(n <= 0, QByteArray(got, int(qMax<ssize_t>(n, 0))).constData());
    }
    reader.reset();
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(name).constData(), &st), 0);
    if (what == QLatin1String("pipe"))
        QVERIFY(S_ISFIFO(st.st_mode));
    else if (what == QLatin1String("folder"))
        QVERIFY(S_ISDIR(st.st_mode));
    else
        QVERIFY(S_ISLNK(st.st_mode));
}

void TestMessageLog::fatalRecordIsOnDiskBeforeTheProcessEnds()
{
    TempWorkDir dir;
    QProcess child;
    child.setWorkingDirectory(dir.path());
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--emit-fatal")});
    QVERIFY(child.waitForFinished(pacedMs(30000)));
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    const QByteArray log = readFile(dir.filePath(QStringLiteral("log.txt")));
    QVERIFY2(log.startsWith("Fatal:"), log.constData());
    QVERIFY(log.endsWith("  the end\r\n"));
}

void TestMessageLog::addressesAreLoggedWithoutPassword_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("logged");
    QTest::newRow("http with password") << "http://up:s3cret@127.0.0.1:8080/upload?x=1"
                                        << "http://up:***@127.0.0.1:8080/upload?x=1";
    QTest::newRow("ftp, @ inside the password") << "ftp://user:pa@ss@10.0.0.2/pics/" << "ftp://user:***@10.0.0.2/pics/";
    QTest::newRow("no scheme") << "user:s3cret@server.lab/path" << "user:***@server.lab/path";
    QTest::newRow("user without password") << "http://user@127.0.0.1/a" << "http://user@127.0.0.1/a";
    // Raw characters that end a URL's authority, in the password itself.
    QTest::newRow("# inside the password") << "ftp://user:s3cret#x@10.0.0.2/pics/" << "ftp://user:***@10.0.0.2/pics/";
    QTest::newRow("/ inside the password") << "http://up:s3/cret@127.0.0.1/upload" << "http://up:***@127.0.0.1/upload";
    QTest::newRow("? inside the password") << "http://up:s3cret?@127.0.0.1/upload?x=1"
                                           << "http://up:***@127.0.0.1/upload?x=1";
    QTest::newRow("every one of them") << "ftp://user:#s3cret/?@@#x@host:21/a" << "ftp://user:***@host:21/a";
    QTest::newRow("no scheme, :// inside the password") << "user:s3cret://x@server.lab/path"
                                                         << "user:***@server.lab/path";
    // A port and a path with "@" read just as a user, a password with "/"
    // and a host: masked, never shown.
    QTest::newRow("port, a path with @") << "http://127.0.0.1:8080/a@b" << "http://127.0.0.1:***@b";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("@ only in the query") << "http://h/q?mail=a:b@c" << "http://h/q?mail=a:b@c";
}

void TestMessageLog::addressesAreLoggedWithoutPassword()
{
    QFETCH(QString, address);
    QFETCH(QString, logged);
    QCOMPARE(maskUrlPassword(address), logged);

    TempWorkDir dir;
    QVERIFY(messagelog::truncateLog());
    messagelog::install();
    qDebug() << "global::ServerAddress=" << maskUrlPassword(address);
    qInstallMessageHandler(nullptr);
    const QByteArray log = readFile(messagelog::logFileName());
    QVERIFY2(log.contains(logged.toUtf8()), log.constData());
    QVERIFY(!log.contains("s3cret"));
}

void TestMessageLog::identityNumbersAreMaskedInEveryRecord_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logged");
    QTest::newRow("18 digits") << "Adding perosn: 110101199003071234" << "Adding perosn: **************1234";
    QTest::newRow("ending in X") << "uid=11010119900307123X," << "uid=**************123X,";
    QTest::newRow("15 digits in a record") << "RESULT,110101900307123,Li,1" << "RESULT,***********7123,Li,1";
    QTest::newRow("picture name") << "110101199003071234-20261213093000.jpg"
                                  << "**************1234-20261213093000.jpg";
    QTest::newRow("TestID stays") << "TestID 20261213093000" << "TestID 20261213093000";
    QTest::newRow("short number stays") << "uid=1001" << "uid=1001";
    QTest::newRow("longer run stays") << "1234567890123456789012" << "1234567890123456789012";
    QTest::newRow("two numbers") << "110101199003071234 / 220202200104052345"
                                 << "**************1234 / **************2345";
}

void TestMessageLog::identityNumbersAreMaskedInEveryRecord()
{
    QFETCH(QString, message);
    QFETCH(QString, logged);
    QCOMPARE(maskIdNumbersIn(message), logged);

    TempWorkDir dir;
    QVERIFY(messagelog::truncateLog());
    messagelog::install();
    qDebug().noquote() << message;
    qInstallMessageHandler(nullptr);
    const QByteArray log = readFile(messagelog::logFileName());
    QVERIFY2(log.contains(logged.toUtf8()), log.constData());
}

// A log on a disk that is full: the program goes on, and once the log can
// be written again (room made on the disk) the next record reaches it, on a
// line of its own.
void TestMessageLog::logOnAFullDiskIsOpenedAgainOnceThereIsRoom()
{
    TempWorkDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkdir(QStringLiteral("disk")));
    SmallDisk disk(dir.filePath(QStringLiteral("disk")), 64);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.why()));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.filePath(QStringLiteral("disk"))));
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    FixedClock clock(QDateTime(QDate(2026, 3, 15), QTime(9, 30, 12)));
    Clock::setInstance(&clock);
    QVERIFY(messagelog::truncateLog());
    QVERIFY(disk.fill());
    messagelog::install();
    qDebug() << "lost on the full disk";
    disk.free();
    qDebug() << "kept once there is room";
    qInstallMessageHandler(nullptr);
    Clock::setInstance(nullptr);
    QCOMPARE(readFile(messagelog::logFileName()),
             QByteArray("\r\nDebug03-15 09:30:12 File:  Line:0  Function:\r\n  kept once there is room\r\n"));
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--emit-fatal") == 0) {
        QCoreApplication app(argc, argv);
        messagelog::truncateLog();
        messagelog::install();
        qFatal("the end");
    }
    QCoreApplication app(argc, argv);
    TestMessageLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_messagelog.moc"

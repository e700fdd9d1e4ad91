// Opening a remote database whose server takes the connection and never
// answers: the open ends within the login timeout, whatever the driver does
// with the timeout (MariaDB's ODBC driver ignores it), the thread of the
// window goes on meanwhile, and closing the program does not wait for the
// server. The ODBC data sources "BCADB32" (MariaDB's driver) and "BCADB64"
// (psqlODBC) point at the silent listener from the start of the process.
#include "odbctestsources.h"
#include "remotedatabase.h"
#include "testenv.h"
#include "testpace.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using remotedb::RemoteDatabase;

namespace {
// What a loaded machine may add to the login timeout before the program has
// given up and said so: far less than the minutes a driver that ignores the
// timeout would wait.
constexpr int kSlackMs = 30000;
} // namespace

class TestRemoteDbSilent : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void openEndsWithinTheTimeout_data();
    void openEndsWithinTheTimeout();
    void closingDoesNotWaitForTheServer_data();
    void closingDoesNotWaitForTheServer();

private:
    // Direct connection of database `type` to the silent listener, with a
    // 2 s login timeout.
    remotedb::ConnectionSettings silentSettings(const QString &type) const;

    QTcpServer m_silent;
    QTemporaryDir m_odbcFolder;
    std::unique_ptr<TempWorkDir> m_dir;
};

void TestRemoteDbSilent::initTestCase()
{
    // Connections are taken and left unanswered.
    QVERIFY(m_silent.listen(QHostAddress::LocalHost));
    const QString driver = OdbcTestSources::findPostgresDriver();
    QVERIFY2(!driver.isEmpty(), "the PostgreSQL ODBC driver psqlodbcw.so is missing (Debian package odbc-postgresql)");
    const QString mariadb = OdbcTestSources::findMariaDbDriver();
    QVERIFY2(!mariadb.isEmpty(), "the MariaDB ODBC driver libmaodbc.so is missing (Debian package odbc-mariadb)");
    QVERIFY(m_odbcFolder.isValid());
    const QByteArray port = QByteArray::number(m_silent.serverPort());
    const QByteArray odbcinst = "[PostgreSQL Unicode]\nDriver = " + QFile::encodeName(driver) + "\n\n"
                                "[MariaDB Unicode]\nDriver = " + QFile::encodeName(mariadb) + "\n\n"
                                "[ODBC]\nPooling = No\n";
    const QByteArray odbc = "[ODBC Data Sources]\nBCADB32 = MariaDB Unicode\nBCADB64 = PostgreSQL Unicode\n\n"
                            "[BCADB32]\nDriver = MariaDB Unicode\nServer = 127.0.0.1\nPort = " + port + "\n"
                            "Database = nothing\nUser = nobody\nPassword = none\n\n"
                            "[BCADB64]\nDriver = PostgreSQL Unicode\nServername = 127.0.0.1\n"
                            "Port = " + port + "\n"
                            "Database = nothing\nUsername = nobody\nPassword = none\nSSLmode = disable\n";
    for (const auto &file : {std::make_pair(QStringLiteral("odbcinst.ini"), odbcinst),
                             std::make_pair(QStringLiteral("odbc.ini"), odbc)}) {
        QFile out(m_odbcFolder.filePath(file.first));
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(file.second), qint64(file.second.size()));
    }
    qputenv("ODBCSYSINI", QFile::encodeName(m_odbcFolder.path()));
    qputenv("ODBCINI", QFile::encodeName(m_odbcFolder.filePath(QStringLiteral("odbc.ini"))));
    m_dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
}

void TestRemoteDbSilent::cleanupTestCase()
{
    // The listener goes away, so the drivers still waiting for it are
    // answered; their trial opens end before the test leaves.
    m_silent.close();
    while (QTcpSocket *taken = m_silent.nextPendingConnection())
        taken->abort();
    for (QTcpSocket *taken : m_silent.findChildren<QTcpSocket *>())
        taken->abort();
    QVERIFY(remotedb::waitForTrials(60000));
    closeDefaultDatabase();
    m_dir.reset();
    qunsetenv("ODBCSYSINI");
    qunsetenv("ODBCINI");
}

remotedb::ConnectionSettings TestRemoteDbSilent::silentSettings(const QString &type) const
{
    remotedb::ConnectionSettings s;
    s.mode = 0;
    s.type = type;
    s.server = QStringLiteral("127.0.0.1:%1").arg(m_silent.serverPort());
    s.database = QStringLiteral("nothing");
    s.account = QStringLiteral("nobody");
    s.password = QStringLiteral("none");
    s.loginTimeoutSeconds = 2;
    return s;
}

void TestRemoteDbSilent::openEndsWithinTheTimeout_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("PostgreSQL") << "PostgreSQL";
    QTest::newRow("MySQL: MariaDB ODBC (BCADB32)") << "MySQL";
    QTest::newRow("Oracle: psqlODBC (BCADB64)") << "Oracle";
}

void TestRemoteDbSilent::openEndsWithinTheTimeout()
{
    QFETCH(QString, type);
    const remotedb::ConnectionSettings s = silentSettings(type);
    RemoteDatabase remote(QStringLiteral("silent"));
    QSignalSpy done(&remote, &RemoteDatabase::connectFinished);
    QSignalSpy status(&remote, &RemoteDatabase::statusChanged);
    // The window's thread keeps its pace meanwhile (the link polls on it).
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(20);
    QElapsedTimer clock;
    clock.start();
    remote.connectDatabase(s);
    QVERIFY(done.wait(s.loginTimeoutSeconds * 1000 + kSlackMs));
    const qint64 took = clock.elapsed();
    QCOMPARE(done.at(0).at(0).value<RemoteDatabase::LinkState>(), RemoteDatabase::LinkState::Failed);
    // The reason is shown, not in the log alone: the program's own words
    // when it stopped waiting, or the driver's when it gave up first.
    const QString shown = status.constLast().at(0).toString();
    QVERIFY2(shown == QStringLiteral("连接远程数据库失败: 数据库服务器%1秒内没有应答").arg(s.loginTimeoutSeconds)
                 || (shown.startsWith(QStringLiteral("连接远程数据库失败: ")) && shown.contains(QStringLiteral("timeout"))),
             qPrintable(shown));
    // The login timeout is kept: the wait above gives up half a minute
    // after it (a driver without it would wait for minutes). A loaded machine may slow
    // both the give-up and the ticks, so neither is held to the clock here.
    // A window thread blocked by the attempt would see no tick at all until
    // it ends; one that keeps its pace sees a hundred.
    QVERIFY2(ticks >= 10, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(took)));
}

void TestRemoteDbSilent::closingDoesNotWaitForTheServer_data()
{
    openEndsWithinTheTimeout_data();
}

void TestRemoteDbSilent::closingDoesNotWaitForTheServer()
{
    QFETCH(QString, type);
    const remotedb::ConnectionSettings s = silentSettings(type);
    auto remote = std::make_unique<RemoteDatabase>(QStringLiteral("closing"));
    QSignalSpy status(remote.get(), &RemoteDatabase::statusChanged);
    remote->connectDatabase(s);
    // The program closes while the connection is being made (and a result
    // waits to be written behind it).
    QVERIFY(status.wait(pacedMs(kSlackMs)));
    remotedb::WriteBackRecord record;
    record.testID = QStringLiteral("20261213100000");
    remote->writeResult(record);
    QElapsedTimer clock;
    clock.start();
    remote.reset();
    const qint64 took = clock.elapsed();
    // At most the open under way; the write behind it is dropped.
    // Seconds at most, never the minutes a driver may wait for the server
    // (slack for a loaded machine).
    QVERIFY2(took < s.loginTimeoutSeconds * 1000 + kSlackMs, qPrintable(QStringLiteral("%1 ms").arg(took)));
}

QTEST_GUILESS_MAIN(TestRemoteDbSilent)
#include "tst_remotedb_silent.moc"

#include "peerprocess.h"
#include "postgrestestserver.h"
#include "testpace.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QtTest>

class TestPeersPostgres : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void roleConnectsOverTcpWithItsPassword();
    void wrongPasswordIsRefused_data();
    void wrongPasswordIsRefused();
    void superUserHelpers();
    void missingServerProgramsAreNamed();
    void stopEndsTheServerAndRemovesItsFolder(); // last: it stops the shared server

private:
    // One server shared by all tests; only the last test stops it.
    PostgresTestServer m_server;
};

void TestPeersPostgres::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QVERIFY(m_server.port() > 0);
    QCOMPARE(m_server.host(), QStringLiteral("127.0.0.1"));
}

void TestPeersPostgres::cleanup()
{
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (name.startsWith(QLatin1String("test_")))
            QSqlDatabase::removeDatabase(name);
    }
}

void TestPeersPostgres::roleConnectsOverTcpWithItsPassword()
{
    {
        // The connection is named "test_role" so cleanup removes it; the query below shows it is
        // logged in as user() in database().
        QSqlDatabase db = m_server.openConnection(QStringLiteral("test_role"));
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT current_user, current_database(), inet_server_addr()::text")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), m_server.user());
        QCOMPARE(query.value(1).toString(), m_server.database());
        QVERIFY(query.value(2).toString().startsWith(QLatin1String("127.0.0.1")));

        QVERIFY2(query.exec(QStringLiteral("CREATE TABLE person (number text PRIMARY KEY, name text)")),
                 qPrintable(query.lastError().text()));
        QVERIFY(query.prepare(QStringLiteral("INSERT INTO person VALUES (?, ?)")));
        query.addBindValue(QStringLiteral("A1"));
        // The apostrophe and Chinese characters check that bound values arrive unescaped and with
        // their encoding intact.
        query.addBindValue(QStringLiteral("张三 O'Neil"));
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QVERIFY(query.exec(QStringLiteral("SELECT name FROM person WHERE number = 'A1'")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("张三 O'Neil"));
    }
    // What the role made, the superuser sees.
    QString error;
    const QList<QVariantList> rows = m_server.queryAsSuperUser(QStringLiteral("SELECT count(*) FROM person"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // count(*) is bigint in PostgreSQL, hence the expected value is given as qlonglong.
    QCOMPARE(rows, (QList<QVariantList>{{QVariant(qlonglong(1))}}));
}

void TestPeersPostgres::wrongPasswordIsRefused_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    // m_server.user() and password() are already known here, because QtTest calls data functions
    // after initTestCase.
    QTest::newRow("role, wrong password") << m_server.user() << QStringLiteral("nope");
    QTest::newRow("role, no password") << m_server.user() << QString();
    // The password belongs to the role only; the superuser cannot log in with it.
    QTest::newRow("superuser, role's password") << m_server.superUser() << m_server.password();
}

void TestPeersPostgres::wrongPasswordIsRefused()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("test_wrong"));
    db.setHostName(m_server.host());
    db.setPort(m_server.port());
    db.setDatabaseName(m_server.database());
    db.setUserName(user);
    db.setPassword(password);
    // connect_timeout bounds how long a refused login can hang before open() returns false.
    db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(PostgresTestServer::kLoginTimeoutSeconds));
    QVERIFY(!db.open());
    // The refusal must be a password failure, not some other connection error.
    QVERIFY(db.lastError().text().contains(QLatin1String("password")));
}

void TestPeersPostgres::superUserHelpers()
{
    QString error;
    // The grant lets the role's test_reader connection below count the rows the superuser made.
    QVERIFY2(m_server.execAsSuperUser({QStringLiteral("CREATE TABLE remote_result (test_id text, weight numeric)"),
                                       QStringLiteral("INSERT INTO remote_result VALUES ('T1', 61.5), ('T2', 70)"),
                                       QStringLiteral("GRANT SELECT ON remote_result TO %1").arg(m_server.user())},
                                      &error),
             qPrintable(error));
    const QList<QVariantList> rows = m_server.queryAsSuperUser(
        QStringLiteral("SELECT test_id, weight FROM remote_result ORDER BY test_id"), &error);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).at(0).toString(), QStringLiteral("T1"));
    // The numeric column converts to the double 70.0.
    QCOMPARE(rows.at(1).at(1).toDouble(), 70.0);

    {
        QSqlDatabase db = m_server.openConnection(QStringLiteral("test_reader"));
        QSqlQuery query(db);
        QVERIFY2(query.exec(QStringLiteral("SELECT count(*) FROM remote_result")), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 2);
    }

    // A failing statement returns false and puts the server's message, which names the table, into
    // error.
    QVERIFY(!m_server.execAsSuperUser(QStringLiteral("SELECT * FROM no_such_table"), &error));
    QVERIFY2(error.contains(QLatin1String("no_such_table")), qPrintable(error));
    // A query that fails yields no rows.
    QVERIFY(m_server.queryAsSuperUser(QStringLiteral("SELEKT 1"), &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

void TestPeersPostgres::missingServerProgramsAreNamed()
{
    PostgresTestServer::Options options;
    // A folder holding none of the server programs, so start fails before any server is launched.
    options.binDir = QStringLiteral("/nonexistent/postgresql/bin");
    PostgresTestServer missing(options);
    QVERIFY(!missing.start());
    QVERIFY(!missing.isRunning());
    // The message names the missing program and the Debian package that provides it.
    QVERIFY2(missing.errorString().contains(QLatin1String("initdb"))
                 && missing.errorString().contains(QLatin1String("Debian package postgresql")),
             qPrintable(missing.errorString()));
}

void TestPeersPostgres::stopEndsTheServerAndRemovesItsFolder()
{
    // The socket directory lies in the server's folder; its parent is that folder, which holds
    // data/postmaster.pid.
    const QString folder = QFileInfo(m_server.socketDirectory()).absolutePath();
    QFile pidFile(folder + QStringLiteral("/data/postmaster.pid"));
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    // The first line of postmaster.pid is the postmaster's process id.
    const qint64 pid = pidFile.readLine().trimmed().toLongLong();
    pidFile.close();
    // toLongLong gives 0 for an empty or unreadable line, so pid > 1 shows a real id was read.
    QVERIFY(pid > 1);
    // Saved before stop, so the port can be probed once the server is gone.
    const quint16 port = m_server.port();

    m_server.stop();
    QVERIFY(!m_server.isRunning());
    QVERIFY(!QDir(folder).exists());
    // The process may outlive stop() briefly; polled for up to a paced 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(peers::processIsGone(pid), pacedMs(10000));
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    // Nothing may accept connections on the old port any more.
    QVERIFY(!probe.waitForConnected(2000));
    QString error;
    QVERIFY(!m_server.execAsSuperUser(QStringLiteral("SELECT 1"), &error));
}

QTEST_GUILESS_MAIN(TestPeersPostgres)
#include "tst_peers_postgres.moc"

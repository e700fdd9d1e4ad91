/*
 * Starts a MariaDbTestServer per test and talks to it two ways: through its own exec and query
 * helpers, and over QODBC through a data source that OdbcTestSources provides for the length of a
 * block. Rows written over ODBC are read back through the helpers, and after stop() the helpers
 * must fail.
 */
#include "mariadbtestserver.h"
#include "odbctestsources.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// The MariaDB peer against its own client and against a real ODBC client:
// the user logs in over TCP through MariaDB's ODBC driver, the helpers run
// statements as root, and stop() leaves nothing behind.
class TestPeersMariaDb : public QObject
{
    Q_OBJECT
private slots:
    void userConnectsThroughOdbc();
    void stopEndsTheServer();
};

void TestPeersMariaDb::userConnectsThroughOdbc()
{
    MariaDbTestServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QCOMPARE(server.host(), QStringLiteral("127.0.0.1"));
    QString error;
    QVERIFY2(server.exec({QStringLiteral("CREATE TABLE person (number varchar(20) PRIMARY KEY, name text)"),
                          QStringLiteral("INSERT INTO person VALUES ('A1', NULL)")},
                         &error),
             qPrintable(error));
    // query returns each row as a QVariantList; the SQL NULL comes back as an invalid QVariant.
    QCOMPARE(server.query(QStringLiteral("SELECT number, name FROM person"), &error),
             (QList<QVariantList>{{QStringLiteral("A1"), QVariant()}}));
    // A failing statement makes exec return false and fill error with the server's message, which
    // names the missing table.
    QVERIFY(!server.exec(QStringLiteral("SELECT * FROM nothing_here"), &error));
    QVERIFY2(error.contains(QStringLiteral("nothing_here")), qPrintable(error));
    {
        // The data source exists only inside this block; its name serves as the connection's
        // database name.
        OdbcTestSources odbc(server, {QStringLiteral("BCADB32")});
        QVERIFY2(odbc.isValid(), qPrintable(odbc.errorString()));
        // The connection gets its own name so removeDatabase can drop it; that call comes after
        // the block because Qt warns about a connection still in use while db and q exist.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("test_maria"));
        db.setDatabaseName(QStringLiteral("BCADB32"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        // Bound values carry the apostrophe and the non-ASCII text with no quoting in the SQL.
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO person VALUES (?, ?)")));
        q.addBindValue(QStringLiteral("B2"));
        q.addBindValue(QStringLiteral("张三 O'Neil"));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QVERIFY(q.exec(QStringLiteral("SELECT current_user()")));
        QVERIFY(q.next());
        // current_user() returns user@host, so the ODBC login must be the server's user, not root.
        QVERIFY2(q.value(0).toString().startsWith(server.user() + QLatin1Char('@')), qPrintable(q.value(0).toString()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test_maria"));
    // Reading the row back through the helper shows the ODBC insert was committed and the text
    // survived both paths intact.
    QCOMPARE(server.query(QStringLiteral("SELECT name FROM person WHERE number='B2'"), &error).value(0).value(0),
             QVariant(QStringLiteral("张三 O'Neil")));
}

void TestPeersMariaDb::stopEndsTheServer()
{
    MariaDbTestServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QVERIFY(server.isRunning());
    server.stop();
    QVERIFY(!server.isRunning());
    QString error;
    // After stop() the helpers cannot reach a server and report failure.
    QVERIFY(!server.exec(QStringLiteral("SELECT 1"), &error));
}

QTEST_GUILESS_MAIN(TestPeersMariaDb)
#include "tst_peers_mariadb.moc"

/*
 * Starts one PostgresTestServer for the whole run, builds OdbcTestSources on it with two data
 * sources, BCADB32 and BCADB64, and as superuser creates a person table with one row that the
 * server's role may read and insert into. Each row of dataSourceReadsAndWrites opens a QODBC
 * connection by data-source name, reads that row as the role and inserts a row of its own, which
 * the superuser then reads back. environmentComesBack checks that a nested OdbcTestSources points
 * ODBCSYSINI and ODBCINI at its own files while it lives, and that both values return afterwards.
 * Connections use a "test_" prefix so cleanup can remove them after every test.
 */
#include "odbctestsources.h"
#include "postgrestestserver.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

class TestPeersOdbc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void dataSourceReadsAndWrites_data();
    void dataSourceReadsAndWrites();
    void environmentComesBack();

private:
    // Shared by every test: started in initTestCase and stopped in cleanupTestCase, so all tests
    // see the same database and person table.
    PostgresTestServer m_server;
    // Held by pointer so it is built only after the server has started and is destroyed before the
    // server stops.
    std::unique_ptr<OdbcTestSources> m_sources;
    // Whether ODBCINI was set before the sources changed the environment; cleanupTestCase compares
    // against it once the sources are gone.
    bool m_iniWasSet = false;
};

void TestPeersOdbc::initTestCase()
{
    // Read before OdbcTestSources is built, because the sources set ODBCINI to their own odbc.ini.
    m_iniWasSet = qEnvironmentVariableIsSet("ODBCINI");
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    m_sources = std::make_unique<OdbcTestSources>(m_server);
    QVERIFY2(m_sources->isValid(), qPrintable(m_sources->errorString()));
    QCOMPARE(m_sources->names(), (QStringList{"BCADB32", "BCADB64"}));
    QString error;
    // The role gets SELECT and INSERT because each data row reads A1 and then inserts its own
    // number.
    QVERIFY2(m_server.execAsSuperUser({QStringLiteral("CREATE TABLE person (number text PRIMARY KEY, name text)"),
                                       QStringLiteral("INSERT INTO person VALUES ('A1', '张三')"),
                                       QStringLiteral("GRANT SELECT, INSERT ON person TO %1").arg(m_server.user())},
                                      &error),
             qPrintable(error));
}

void TestPeersOdbc::cleanupTestCase()
{
    // The sources are destroyed first, so the comparison on the next line sees the environment
    // they restored.
    m_sources.reset();
    QCOMPARE(qEnvironmentVariableIsSet("ODBCINI"), m_iniWasSet);
    m_server.stop();
}

void TestPeersOdbc::cleanup()
{
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (name.startsWith(QLatin1String("test_")))
            QSqlDatabase::removeDatabase(name);
    }
}

void TestPeersOdbc::dataSourceReadsAndWrites_data()
{
    QTest::addColumn<QString>("dsn");
    QTest::addColumn<QString>("number");
    // Each row inserts a different number, B32 or B64, so the primary key on number accepts both.
    QTest::newRow("BCADB32") << QStringLiteral("BCADB32") << QStringLiteral("B32");
    QTest::newRow("BCADB64") << QStringLiteral("BCADB64") << QStringLiteral("B64");
}

void TestPeersOdbc::dataSourceReadsAndWrites()
{
    QFETCH(QString, dsn);
    QFETCH(QString, number);
    {
        // The connection and query live in this inner block so no handle remains when cleanup
        // removes the "test_" connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("test_") + dsn);
        db.setDatabaseName(dsn);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        QVERIFY2(query.exec(QStringLiteral("SELECT name, current_user FROM person WHERE number = 'A1'")),
                 qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("张三"));
        // current_user must be the role: the data source logs in as the role, not as the
        // superuser.
        QCOMPARE(query.value(1).toString(), m_server.user());

        QVERIFY(query.prepare(QStringLiteral("INSERT INTO person (number, name) VALUES (?, ?)")));
        query.addBindValue(number);
        query.addBindValue(QStringLiteral("李四"));
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }
    QString error;
    // Read through the superuser's own connection, so the insert is seen from outside the ODBC
    // data source.
    const QList<QVariantList> rows = m_server.queryAsSuperUser(
        QStringLiteral("SELECT name FROM person WHERE number = '%1'").arg(number), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(rows, (QList<QVariantList>{{QVariant(QStringLiteral("李四"))}}));
}

void TestPeersOdbc::environmentComesBack()
{
    const QByteArray sysIni = qgetenv("ODBCSYSINI");
    const QByteArray ini = qgetenv("ODBCINI");
    QCOMPARE(ini, QFile::encodeName(m_sources->odbcIniPath()));
    {
        // A second set with the single source OTHER, built while m_sources still lives; inside
        // this scope the environment names other's folder and file.
        OdbcTestSources other(m_server, {QStringLiteral("OTHER")});
        QVERIFY2(other.isValid(), qPrintable(other.errorString()));
        QCOMPARE(qgetenv("ODBCSYSINI"), QFile::encodeName(other.folder()));
        QCOMPARE(qgetenv("ODBCINI"), QFile::encodeName(other.odbcIniPath()));
        QFile written(other.odbcIniPath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("[OTHER]"));
    }
    // Once other is destroyed, both variables hold again what they held under m_sources.
    QCOMPARE(qgetenv("ODBCSYSINI"), sysIni);
    QCOMPARE(qgetenv("ODBCINI"), ini);
}

QTEST_GUILESS_MAIN(TestPeersOdbc)
#include "tst_peers_odbc.moc"

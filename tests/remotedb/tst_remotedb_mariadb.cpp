// The write-back against a MariaDB server of the test's own through
// MariaDB's own ODBC driver (data source "BCADB32", the kind "MySQL"), on
// a table that rolls back (InnoDB) and one that does not (MyISAM): a
// refused write leaves no row the program made, and writing a result the
// remote row already holds is a success, although the driver counts only
// the rows an update changed.
#include "mariadbtestserver.h"
#include "odbctestsources.h"
#include "peerprocess.h"
#include "remotedatabase.h"
#include "remotetables.h"
#include "resultfixtures.h"
#include "testenv.h"
#include "testpace.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using remotedb::RemoteDatabase;
using LinkState = RemoteDatabase::LinkState;
using WriteOutcome = RemoteDatabase::WriteOutcome;

namespace {

// A step that logs in to the test's own server may take two logins; every
// other step is quicker.
const int kWait = peers::kLoginWaitMs;

// The stored row of a result.
QSqlRecord sampleRow(const QString &testID, double weight)
{
    storage::ResultValues r;
    r.TestID = testID;
    r.UUID = QStringLiteral("site-1");
    r.UID = QStringLiteral("P1");
    r.Name = QStringLiteral("王小明");
    r.Sex = QStringLiteral("男");
    r.BirthYear = 1985;
    r.TestDate = QStringLiteral("2026-12-13 10:00:00");
    r.Weight = weight;
    r.Fat = 20.0;
    r.Diagnosis = QStringLiteral("注意饮食");
    r.DeviceType = QStringLiteral("BCA-K2");
    return storedRecordOf(r);
}

} // namespace

class TestRemoteDbMariaDb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void refusedWriteLeavesNoRow_data();
    void refusedWriteLeavesNoRow();
    void unchangedRowIsASuccess_data();
    void unchangedRowIsASuccess();

private:
    WriteOutcome write(RemoteDatabase &remote, const QString &testID, double weight, QStringList *statuses);
    bool connectTo(RemoteDatabase &remote);
    QList<QVariantList> rows(const QString &testID);

    std::unique_ptr<MariaDbTestServer> m_server;
    std::unique_ptr<OdbcTestSources> m_odbc;
    std::unique_ptr<TempWorkDir> m_dir;
    int m_serial = 0;
};

void TestRemoteDbMariaDb::initTestCase()
{
    m_server = std::make_unique<MariaDbTestServer>();
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    m_odbc = std::make_unique<OdbcTestSources>(*m_server, QStringList{QStringLiteral("BCADB32")});
    QVERIFY2(m_odbc->isValid(), qPrintable(m_odbc->errorString()));
}

void TestRemoteDbMariaDb::cleanupTestCase()
{
    m_odbc.reset();
    m_server.reset();
}

void TestRemoteDbMariaDb::init()
{
    m_dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
}

void TestRemoteDbMariaDb::cleanup()
{
    closeDefaultDatabase();
    m_dir.reset();
}

bool TestRemoteDbMariaDb::connectTo(RemoteDatabase &remote)
{
    remotedb::ConnectionSettings s;
    s.mode = 0;
    s.type = QStringLiteral("MySQL");
    s.server = QStringLiteral("dsn"); // the data source carries the server
    // The server is the test's own, on the same cores: a timeout for a
    // loaded machine (the timeout itself: tst_remotedb_silent).
    s.loginTimeoutSeconds = peers::kLoginTimeoutSeconds;
    s.language = QStringLiteral("简体中文");
    QSignalSpy done(&remote, &RemoteDatabase::connectFinished);
    remote.connectDatabase(s);
    return done.wait(pacedMs(kWait)) && done.at(0).at(0).value<LinkState>() == LinkState::Connected;
}

WriteOutcome TestRemoteDbMariaDb::write(RemoteDatabase &remote, const QString &testID, double weight,
                                        QStringList *statuses)
{
    QSignalSpy status(&remote, &RemoteDatabase::statusChanged);
    QSignalSpy done(&remote, &RemoteDatabase::writeFinished);
    remote.writeResult({testID, sampleRow(testID, weight), QStringLiteral("P1_%1.jpg").arg(testID)});
    if (!done.wait(pacedMs(kWait)))
        return WriteOutcome::Skipped;
    for (const QList<QVariant> &s : qAsConst(status))
        *statuses << s.at(0).toString();
    return done.at(0).at(1).value<WriteOutcome>();
}

QList<QVariantList> TestRemoteDbMariaDb::rows(const QString &testID)
{
    QString error;
    const QList<QVariantList> found = m_server->query(
        QStringLiteral("SELECT TestID, UID, ImgFile, Name, Weight, Diagnosis FROM Result WHERE TestID = '%1'").arg(testID),
        &error);
    if (!error.isEmpty())
        qWarning().noquote() << error;
    return found;
}

void TestRemoteDbMariaDb::refusedWriteLeavesNoRow_data()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("MyISAM: no transactions") << "MyISAM";
    QTest::newRow("InnoDB: rolls back") << "InnoDB";
}

// The diagnosis text mapped onto an integer column: the insert of the new
// row goes through, the update is refused. Whatever the engine, the row
// the insert made does not stay behind with only its TestID, person
// number and picture name while the line says nothing was written.
void TestRemoteDbMariaDb::refusedWriteLeavesNoRow()
{
    QFETCH(QString, engine);
    QString error;
    QVERIFY2(m_server->exec(remoteResultTableMariaDb(engine), &error), qPrintable(error));
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE RemotedbR SET Diagnosis='BirthYear', BirthYear=''")));
    RemoteDatabase remote(QStringLiteral("maria-refused"));
    QVERIFY(connectTo(remote));
    const QString testID = QStringLiteral("2026121312%1").arg(++m_serial, 4, 10, QLatin1Char('0'));
    QStringList statuses;
    QCOMPARE(write(remote, testID, 65.4, &statuses), WriteOutcome::Failed);
    QVERIFY2(statuses.constLast().startsWith(QStringLiteral("远程数据库更新错误,结果没有写入: "))
                 && statuses.constLast().contains(QStringLiteral("Incorrect integer value")),
             qPrintable(statuses.constLast()));
    QCOMPARE(rows(testID), QList<QVariantList>());

    // Mended, the same result is written whole.
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE RemotedbR SET Diagnosis='Diagnosis', BirthYear='BirthYear'")));
    RemoteDatabase again(QStringLiteral("maria-mended"));
    QVERIFY(connectTo(again));
    statuses.clear();
    QCOMPARE(write(again, testID, 65.4, &statuses), WriteOutcome::Inserted);
    QCOMPARE(rows(testID), (QList<QVariantList>{{testID, "P1", QStringLiteral("P1_%1.jpg").arg(testID), "王小明",
                                                  "65.4", "注意饮食"}}));
}

void TestRemoteDbMariaDb::unchangedRowIsASuccess_data()
{
    refusedWriteLeavesNoRow_data();
}

// "上传数据" again for a result the remote row already holds: the update
// matches the row and changes nothing, which the driver counts as 0 rows.
// It is written all the same; a row that is gone is still no success.
void TestRemoteDbMariaDb::unchangedRowIsASuccess()
{
    QFETCH(QString, engine);
    QString error;
    QVERIFY2(m_server->exec(remoteResultTableMariaDb(engine), &error), qPrintable(error));
    RemoteDatabase remote(QStringLiteral("maria-again"));
    QVERIFY(connectTo(remote));
    const QString testID = QStringLiteral("2026121313%1").arg(++m_serial, 4, 10, QLatin1Char('0'));
    QStringList statuses;
    QCOMPARE(write(remote, testID, 65.4, &statuses), WriteOutcome::Inserted);
    for (int round = 0; round < 2; ++round) {
        statuses.clear();
        QCOMPARE(write(remote, testID, 65.4, &statuses), WriteOutcome::Updated);
        QCOMPARE(statuses, (QStringList{"开始上传远程数据库!", "数据库中已有该id数据,更新!", "上传数据中!",
                                        "上传远程数据库完成!"}));
    }
    QCOMPARE(rows(testID).size(), 1);
    // A changed value is written as before.
    statuses.clear();
    QCOMPARE(write(remote, testID, 70.5, &statuses), WriteOutcome::Updated);
    QCOMPARE(rows(testID).value(0).value(4).toString(), QStringLiteral("70.5"));
}

QTEST_GUILESS_MAIN(TestRemoteDbMariaDb)
#include "tst_remotedb_mariadb.moc"

// The remote database against real peers: a PostgreSQL server of the test's
// own (through QPSQL, and through psqlODBC as data source "BCADB32") and a
// SQLite file behind the SQLite ODBC driver (data source "BCADB64").
#include "odbctestsources.h"
#include "postgrestestserver.h"
#include "remotedatabase.h"
#include "remotetables.h"
#include "resultfields.h"
#include "resultfixtures.h"
#include "testenv.h"
#include "testpace.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QTcpServer>
#include <QTcpSocket>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using remotedb::ConnectionSettings;
using remotedb::RemoteDatabase;
using LinkState = RemoteDatabase::LinkState;
using WriteOutcome = RemoteDatabase::WriteOutcome;

namespace {

// A step that logs in to the test's own server may take two logins; every
// other step is quicker.
const int kWait = PostgresTestServer::kLoginWaitMs;

// The stored row of a result.
QSqlRecord sampleRow(const QString &testID, double weight, const QString &name)
{
    // Every field but TestID, Weight and Name is fixed, so callers tell rows apart by those three.
    // writeBackInsertsThenUpdates reads several fixed ones back: BirthYear 1985, Fat 20 shown as
    // "20", ASMI 7.1 shown as "7.10", the UID P1 and the Doctor.
    storage::ResultValues r;
    r.TestID = testID;
    r.UUID = QStringLiteral("site-1");
    r.UID = QStringLiteral("P1");
    r.Name = name;
    r.Sex = QStringLiteral("男");
    r.BirthYear = 1985;
    r.TestDate = QStringLiteral("2026-12-13 10:00:00");
    r.Weight = weight;
    r.Fat = 20.0;
    r.ASMI = 7.1;
    r.hasASMI = true;
    r.BodyType = QStringLiteral("5");
    r.DeviceType = QStringLiteral("BCA-K2");
    // The apostrophe must reach the remote row unchanged; writeBackInsertsThenUpdates compares the
    // Doctor column to exactly this text.
    r.Doctor = QStringLiteral("Dr. O'Neil");
    // A quote, a closing parenthesis, a statement separator, a comment marker and non-ASCII text.
    // If this value were spliced into SQL text, it would end the statement early. The write-back
    // test expects it stored as the local row's own Diagnosis text, and later tests still need the
    // remote Result table.
    r.Diagnosis = QStringLiteral("'); DROP TABLE \"Result\"; -- 注意");
    // The result is a QSqlRecord keyed by local column names, so a test can still change a single
    // field with setValue, as statementsBindEveryValue does with UID.
    return storedRecordOf(r);
}

// A loopback port in front of the PostgreSQL server: while "down" it
// hangs up on every connection at once, as a stopped server's host would
// refuse it; once "up" it passes the bytes both ways.
class Forwarder : public QObject
{
public:
    // No port is given, so listen picks a free loopback port. If listening fails, port() returns
    // 0, which databaseDownAtStartGetsTheNextResult checks before using it.
    explicit Forwarder(quint16 target)
        : m_target(target)
    {
        m_server.listen(QHostAddress::LocalHost);
        // One newConnection signal can stand for several waiting sockets, so the loop drains them
        // all.
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_server.nextPendingConnection()) {
                // Parenting every accepted socket to the forwarder means none outlives it when a
                // test returns.
                client->setParent(this);
                // The flag is read only when a connection arrives. Setting `up` changes what the
                // next connection gets, not connections already open or already refused.
                if (!up) {
                    // abort resets the connection at once instead of closing it gracefully, so the
                    // client sees the refusal straight away. deleteLater is used because this runs
                    // inside the server's signal.
                    client->abort();
                    client->deleteLater();
                    continue;
                }
                // A new upstream socket for each accepted client; each pair forwards only between
                // its own two sockets.
                auto *server = new QTcpSocket(this);
                // The receiving socket is the context object, so this pump is dropped when that
                // socket is deleted.
                QObject::connect(client, &QTcpSocket::readyRead, server, [client, server] { server->write(client->readAll()); });
                QObject::connect(server, &QTcpSocket::readyRead, client, [client, server] { client->write(server->readAll()); });
                // Either side hanging up closes the other, so the client sees a stopped session
                // and not a silent one.
                QObject::connect(client, &QTcpSocket::disconnected, server, &QTcpSocket::disconnectFromHost);
                QObject::connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
                // Whatever the client sent that is still unread when the upstream link completes
                // is passed on here, so a login sent early is not left waiting for more client
                // data.
                QObject::connect(server, &QTcpSocket::connected, client, [client, server] { server->write(client->readAll()); });
                server->connectToHost(QHostAddress::LocalHost, m_target);
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    // Starts false, so a new forwarder refuses everything until a test sets it.
    bool up = false;

private:
    QTcpServer m_server;
    // The PostgreSQL server's port that every passed connection is joined to.
    quint16 m_target;
};

} // namespace

// The servers, the SQLite file and the ODBC data sources are made once for the whole run. Each
// test gets its own local working directory and default database from init. Remote rows persist
// from test to test, so every written TestID must be new.
class TestRemoteDb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Tests change the RemotedbR mapping through the default connection. A freshly opened default
    // database lets the next test start from the shipped mapping again.
    void init();
    void cleanup();

    void numberForms_data();
    void numberForms();
    void statementsBindEveryValue();
    void everyWrittenFieldIsMappedAndStored();
    void connectionStates_data();
    void connectionStates();
    void reconnectingReleasesTheOldConnection();
    void writeBackInsertsThenUpdates_data();
    void writeBackInsertsThenUpdates();
    void badIdentifierRefusesTheMapping();
    void refusedWriteLeavesNoRowAndSaysWhy_data();
    void refusedWriteLeavesNoRowAndSaysWhy();
    void databaseDownAtStartGetsTheNextResult();
    void writeWithoutResultTableSaysSo();
    void lostConnectionIsReopenedOnce();
    void personLookup_data();
    void personLookup();

private:
    // Builds settings that connect with mode 0. kind "PostgreSQL" reaches the server directly; the
    // other kinds go through the ODBC data sources.
    ConnectionSettings settingsFor(const QString &kind) const;
    // Connects and returns the final state; `statuses` gets every status text.
    LinkState connect(RemoteDatabase &remote, const ConnectionSettings &settings, QStringList *statuses = nullptr);
    // Waits for writeFinished. A timeout also comes back as Skipped, and statuses gets every
    // status text emitted meanwhile.
    WriteOutcome write(RemoteDatabase &remote, const remotedb::WriteBackRecord &record, QStringList *statuses = nullptr);
    // The remote row of `testID`: Name, Weight, ASMI, Fat, BirthYear, Diagnosis, UID, ImgFile, Doctor.
    QList<QVariantList> remoteRows(const QString &kind, const QString &testID);

    // Holds the SQLite file behind BCADB64; it is reset last in cleanupTestCase, after the sources
    // and the server that use it.
    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<PostgresTestServer> m_pg;
    std::unique_ptr<OdbcTestSources> m_odbc;
    std::unique_ptr<TempWorkDir> m_dir;
    QString m_sqliteFile;
    // Raised before each generated TestID, so data rows of one test and reruns within a run never
    // share a key.
    int m_serial = 0;
};

// Order matters: the server must be running before its tables are made, and the SQLite file must
// exist before the ODBC sources are pointed at it.
void TestRemoteDb::initTestCase()
{
    m_files = std::make_unique<QTemporaryDir>();
    QVERIFY(m_files->isValid());
    m_pg = std::make_unique<PostgresTestServer>();
    QVERIFY2(m_pg->start(), qPrintable(m_pg->errorString()));
    QString error;
    // The PostgreSQL form adds the GRANT, so the unprivileged qxuser account the program logs in
    // with can read and write both tables.
    QVERIFY2(m_pg->execAsSuperUser(remoteTables(false), &error), qPrintable(error));

    m_sqliteFile = m_files->filePath(QStringLiteral("remote.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
        db.setDatabaseName(m_sqliteFile);
        QVERIFY(db.open());
        // The SQLite form leaves out the GRANT, which SQLite has no statement for.
        for (const QString &statement : remoteTables(true)) {
            QSqlQuery q(db);
            QVERIFY2(q.exec(statement), qPrintable(q.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));

    // BCADB32 is set up against the test's PostgreSQL server, and BCADB64 against the SQLite file.
    // So "ODBC" settings write to the same tables as "PostgreSQL", while "Oracle" writes to the
    // file.
    m_odbc = std::make_unique<OdbcTestSources>(*m_pg, QStringList{QStringLiteral("BCADB32")},
                                               QMap<QString, QString>{{QStringLiteral("BCADB64"), m_sqliteFile}});
    QVERIFY2(m_odbc->isValid(), qPrintable(m_odbc->errorString()));
}

void TestRemoteDb::cleanupTestCase()
{
    // Torn down in reverse order of creation: the data sources before the server they name, and
    // the server before the temporary directory.
    m_odbc.reset();
    m_pg.reset();
    m_files.reset();
}

void TestRemoteDb::init()
{
    m_dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
}

void TestRemoteDb::cleanup()
{
    closeDefaultDatabase();
    m_dir.reset();
}

ConnectionSettings TestRemoteDb::settingsFor(const QString &kind) const
{
    ConnectionSettings s;
    // Mode 0 is the one the connecting tests use; connectionStates shows mode 2 giving NotWanted
    // instead.
    s.mode = 0;
    // The servers are the test's own, on the same cores: the timeout is one
    // for a loaded machine (the timeout itself is tested against a silent
    // listener, tst_remotedb_silent).
    s.loginTimeoutSeconds = PostgresTestServer::kLoginTimeoutSeconds;
    // The status texts the tests compare are in the language named here.
    s.language = QStringLiteral("简体中文");
    if (kind == QLatin1String("PostgreSQL")) {
        s.type = kind;
        // Host and port go in one setting, "host:port"; databaseDownAtStartGetsTheNextResult uses
        // the same form to aim at the forwarder.
        s.server = QStringLiteral("%1:%2").arg(m_pg->host()).arg(m_pg->port());
        s.database = m_pg->database();
        s.account = m_pg->user();
        s.password = m_pg->password();
    } else {
        // "ODBC" reaches data source BCADB32, "Oracle" BCADB64; the sources
        // carry the server, but the setting must not be empty.
        s.type = kind;
        s.server = QStringLiteral("dsn");
        s.account = QStringLiteral("qxuser");
        s.password = QStringLiteral("ignored-by-sqlite");
    }
    return s;
}

LinkState TestRemoteDb::connect(RemoteDatabase &remote, const ConnectionSettings &settings, QStringList *statuses)
{
    // Both spies exist before connectDatabase is called, so signals emitted during the call itself
    // are still recorded.
    QSignalSpy status(&remote, &RemoteDatabase::statusChanged);
    QSignalSpy done(&remote, &RemoteDatabase::connectFinished);
    remote.connectDatabase(settings);
    // pacedMs stretches the wait for a loaded machine. A timeout is reported as Failed, the same
    // as a refused connection.
    if (!done.wait(pacedMs(kWait)))
        return LinkState::Failed;
    if (statuses) {
        for (const QList<QVariant> &s : qAsConst(status))
            *statuses << s.at(0).toString();
    }
    // The first argument of the first connectFinished is the final link state.
    return done.at(0).at(0).value<LinkState>();
}

WriteOutcome TestRemoteDb::write(RemoteDatabase &remote, const remotedb::WriteBackRecord &record,
                                 QStringList *statuses)
{
    QSignalSpy status(&remote, &RemoteDatabase::statusChanged);
    QSignalSpy done(&remote, &RemoteDatabase::writeFinished);
    remote.writeResult(record);
    if (!done.wait(pacedMs(kWait)))
        return WriteOutcome::Skipped;
    if (statuses) {
        for (const QList<QVariant> &s : qAsConst(status))
            *statuses << s.at(0).toString();
    }
    // The outcome is the second argument of writeFinished.
    return done.at(0).at(1).value<WriteOutcome>();
}

// TestID is spliced into the text. The IDs the tests use are digits only.
QList<QVariantList> TestRemoteDb::remoteRows(const QString &kind, const QString &testID)
{
    const QString select = QStringLiteral("SELECT Name, Weight, ASMI, Fat, BirthYear, "
                                          "Diagnosis, UID, ImgFile, Doctor FROM Result "
                                          "WHERE TestID = '%1'")
                               .arg(testID);
    // Both "PostgreSQL" and "ODBC" end up in the server's tables, so both are read back there as
    // the superuser. Only "Oracle" lives in the SQLite file.
    if (kind != QLatin1String("Oracle")) {
        QString error;
        const QList<QVariantList> rows = m_pg->queryAsSuperUser(select, &error);
        if (!error.isEmpty())
            qWarning() << error;
        return rows;
    }
    QList<QVariantList> rows;
    {
        // A named connection of its own, so the default connection holding the local database is
        // left alone. The block ends the handle before removeDatabase.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(m_sqliteFile);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(select);
            while (q.next()) {
                QVariantList row;
                // Nine values, one for each column of the SELECT, in the order listed in
                // remoteRows' declaration.
                for (int i = 0; i < 9; ++i)
                    row << q.value(i);
                rows << row;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    return rows;
}

// Each row gives the general form (trailing zeros dropped, an exponent for tiny values) and the
// fixed form (at least two decimals). Neither form rounds away digits: 65.45 and 512.345678 stay
// whole, and 0.000012 keeps all six decimals.
void TestRemoteDb::numberForms_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("general");
    QTest::addColumn<QString>("fixed");
    QTest::newRow("65.4") << 65.4 << "65.4" << "65.40";
    QTest::newRow("20.0") << 20.0 << "20" << "20.00";
    QTest::newRow("0.0") << 0.0 << "0" << "0.00";
    QTest::newRow("0.000012") << 0.000012 << "1.2e-05" << "0.000012";
    QTest::newRow("7.1") << 7.1 << "7.1" << "7.10";
    // A stored number with more digits than the form shows keeps them: the
    // remote row holds what is stored here.
    QTest::newRow("65.45") << 65.45 << "65.45" << "65.45";
    QTest::newRow("512.345678") << 512.345678 << "512.345678" << "512.345678";
    QTest::newRow("1234567") << 1234567.0 << "1234567" << "1234567.00";
}

void TestRemoteDb::numberForms()
{
    QFETCH(double, value);
    QFETCH(QString, general);
    QFETCH(QString, fixed);
    QCOMPARE(remotedb::generalNumber(value), general);
    QCOMPARE(remotedb::twoDecimals(value), fixed);
}

// Only the mapped entries are written: an entry set to empty drops that column from every
// statement. The key and person go into the insert; the picture goes only into the insert, and
// Weight only into the update.
void TestRemoteDb::statementsBindEveryValue()
{
    // A mapping of the remote table R with key TID, person PID, picture PIC
    // and weight W only; the names go out unquoted, as a site writes them.
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE RemotedbR SET Resulttable='R', TestID='TID', UID='PID', "
                                            "ImgFile='PIC'")));
    QSqlQuery clear;
    QStringList others;
    // Every column but the five named here is cleared, so Weight (W) is the only measured value
    // left in the statements.
    for (const QString &c : remotedb::resultMapColumns()) {
        if (!QStringList{"Resulttable", "TestID", "UID", "ImgFile", "Weight"}.contains(c))
            others << c + QStringLiteral("=''");
    }
    QVERIFY(clear.exec(QStringLiteral("UPDATE RemotedbR SET Weight='W', ") + others.join(QLatin1Char(','))));
    const remotedb::NameMap map = remotedb::loadResultMap();
    QVERIFY(map.usable());
    remotedb::WriteBackRecord record{QStringLiteral("20261213100000"),
                                     sampleRow(QStringLiteral("20261213100000"), 65.4, QStringLiteral("A")),
                                     QStringLiteral("P1_20261213100000.jpg")};
    // For an 18-character identity number the log keeps the last four characters and masks the
    // other 14, giving 14 asterisks followed by 123X.
    const QString idNumber = QStringLiteral("11010119900307123X");
    record.row.setValue(QStringLiteral("UID"), idNumber);
    // planWriteBack only builds statements; no connection is opened. The three statements are a
    // key check, then an insert of key, person and picture, then an update of the rest by key.
    const remotedb::WriteBackPlan plan = remotedb::planWriteBack(map, record);
    QCOMPARE(plan.check.text, QStringLiteral("SELECT TID FROM R WHERE TID=?"));
    QCOMPARE(plan.check.values, (QVariantList{"20261213100000"}));
    QCOMPARE(plan.insert.text, QStringLiteral("insert into R (TID,PID,PIC) values (?, ?, ?)"));
    QCOMPARE(plan.insert.values, (QVariantList{"20261213100000", idNumber, "P1_20261213100000.jpg"}));
    QCOMPARE(plan.update.text, QStringLiteral("update R set W=?,PID=? where TID=?"));
    // Weight leaves as text in its general form, "65.4" for 65.4, not as a double.
    QCOMPARE(plan.update.values, (QVariantList{"65.4", idNumber, "20261213100000"}));
    // The log shows statement and values apart, an identity-card number masked.
    QCOMPARE(plan.update.logText(), QStringLiteral("update R set W=?,PID=? where TID=?  values: "
                                                   "[\"65.4\", \"**************123X\", \"20261213100000\"]"));
}

// Three checks per written field: it is in the column list, the shipped mapping names it after
// itself, and the local Result table has it. Then every mapping entry must carry a non-empty name.
void TestRemoteDb::everyWrittenFieldIsMappedAndStored()
{
    // The write-back and the mapping each pick their columns from the list
    // of Result columns: a field the mapping lacks would silently never be
    // written. The shipped mapping names every entry after itself.
    const remotedb::NameMap map = remotedb::loadResultMap();
    QVERIFY2(map.usable(), qPrintable(map.refusal));
    QSqlQuery columns;
    // LIMIT 0 gives the column set of the local table without reading any rows.
    QVERIFY(columns.exec(QStringLiteral("SELECT * FROM Result LIMIT 0")));
    const QSqlRecord stored = columns.record();
    for (const QString &field : remotedb::updatedFields()) {
        QVERIFY2(remotedb::resultMapColumns().contains(field), qPrintable(field));
        QCOMPARE(map.name(field), field);
        QVERIFY2(stored.indexOf(field) >= 0, qPrintable(field));
    }
    for (const QString &entry : remotedb::resultMapColumns())
        QVERIFY2(map.names.contains(entry) && !map.name(entry).isEmpty(), qPrintable(entry));
}

void TestRemoteDb::connectionStates_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("type");     // empty: the kind's own
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("server");   // "-": the kind's own
    QTest::addColumn<QString>("password"); // "-": the kind's own
    QTest::addColumn<LinkState>("state");
    QTest::addColumn<QString>("shown"); // the whole text, or its start and then the server's reason
    const QString ok = QStringLiteral("连接远程数据库成功");
    // The reason follows: the server's own words.
    const QString failed = QStringLiteral("连接远程数据库失败: ");
    QTest::newRow("PostgreSQL") << "PostgreSQL" << "" << 0 << "-" << "-" << LinkState::Connected << ok;
    QTest::newRow("ODBC (BCADB32)") << "ODBC" << "" << 1 << "-" << "-" << LinkState::Connected << ok;
    QTest::newRow("Oracle (BCADB64)") << "Oracle" << "" << 0 << "-" << "-" << LinkState::Connected << ok;
    QTest::newRow("PostgreSQL wrong password") << "PostgreSQL" << "" << 0 << "-" << "wrong" << LinkState::Failed
                                               << failed + "password authentication failed";
    // The SqlServer type with ODBC settings still reaches BCADB32, so the password error comes
    // from the PostgreSQL server behind it.
    QTest::newRow("SqlServer (BCADB32) wrong password")
        << "ODBC" << "SqlServer" << 0 << "-" << "wrong" << LinkState::Failed
        << failed + "password authentication failed";
    QTest::newRow("no connection") << "PostgreSQL" << "" << 2 << "-" << "-" << LinkState::NotWanted
                                   << "不连接远程数据库";
    // An empty server setting ends in NotConfigured before any login is tried.
    QTest::newRow("no server") << "ODBC" << "" << 0 << "" << "-" << LinkState::NotConfigured << "未设置远程数据库";
    // Type names are matched with their case: lower-case "postgresql" is refused as an unknown
    // kind.
    QTest::newRow("unknown kind") << "PostgreSQL" << "postgresql" << 0 << "-" << "-" << LinkState::Failed
                                  << failed + "未知的数据库类型，请重新设置";
}

void TestRemoteDb::connectionStates()
{
    QFETCH(QString, kind);
    QFETCH(QString, type);
    QFETCH(int, mode);
    QFETCH(QString, server);
    QFETCH(QString, password);
    QFETCH(LinkState, state);
    QFETCH(QString, shown);
    // "-" and an empty type keep what settingsFor gave, so each row changes only what it names.
    ConnectionSettings s = settingsFor(kind);
    s.mode = mode;
    if (!type.isEmpty())
        s.type = type;
    if (server != QLatin1String("-"))
        s.server = server;
    if (password != QLatin1String("-"))
        s.password = password;
    RemoteDatabase remote(QStringLiteral("states"));
    QStringList statuses;
    QSignalSpy box(&remote, &RemoteDatabase::connectionChanged);
    QCOMPARE(connect(remote, s, &statuses), state);
    // Whatever the outcome, the first status is the same connecting text.
    QCOMPARE(statuses.value(0), QStringLiteral("连接后台数据库中......"));
    // Server error wording varies, so a text with ": " is checked as a fixed start plus a reason
    // somewhere after it. For example "password authentication failed" only has to appear after
    // the failure prefix.
    if (!shown.contains(QStringLiteral(": ")))
        QCOMPARE(statuses.constLast(), shown);
    else
        QVERIFY2(statuses.constLast().startsWith(shown.section(QStringLiteral(": "), 0, 0) + QStringLiteral(": "))
                     && statuses.constLast().contains(shown.section(QStringLiteral(": "), 1)),
                 qPrintable(statuses.constLast()));
    // The box beside the button shows the same state.
    QTRY_VERIFY(!box.isEmpty());
    QCOMPARE(box.constLast().at(0).toString(), statuses.constLast());
}

namespace {
QStringList capturedWarnings;
QtMessageHandler previousHandler = nullptr;
// Records every message except debug output, then hands it on so it is still printed.
void captureWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg)
        capturedWarnings << message;
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

// One RemoteDatabase connects five times, switching kinds between tries. A warning from Qt, such
// as a duplicate connection name or a connection still in use, fails the test.
void TestRemoteDb::reconnectingReleasesTheOldConnection()
{
    RemoteDatabase remote(QStringLiteral("again"));
    capturedWarnings.clear();
    previousHandler = qInstallMessageHandler(captureWarnings);
    // The button pressed again and again, across kinds.
    for (const char *kind : {"PostgreSQL", "PostgreSQL", "ODBC", "Oracle", "PostgreSQL"})
        QCOMPARE(connect(remote, settingsFor(QLatin1String(kind))), LinkState::Connected);
    qInstallMessageHandler(previousHandler);
    QVERIFY2(capturedWarnings.isEmpty(), qPrintable(capturedWarnings.join(QLatin1Char('\n'))));
}

void TestRemoteDb::writeBackInsertsThenUpdates_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("PostgreSQL") << "PostgreSQL";
    QTest::newRow("ODBC (BCADB32)") << "ODBC";
    QTest::newRow("Oracle (BCADB64)") << "Oracle";
}

void TestRemoteDb::writeBackInsertsThenUpdates()
{
    QFETCH(QString, kind);
    // The serial is padded to four digits: serial 1 gives 20261213100001. A different kind thus
    // never finds the row of an earlier kind.
    const QString testID = QStringLiteral("2026121310%1").arg(++m_serial, 4, 10, QLatin1Char('0'));
    RemoteDatabase remote(QStringLiteral("write"));
    QCOMPARE(connect(remote, settingsFor(kind)), LinkState::Connected);

    // A quote and a comment marker in the name; the remote row must hold it as given.
    const QString name = QStringLiteral("O'Brien -- x");
    QStringList statuses;
    QCOMPARE(write(remote, {testID, sampleRow(testID, 65.4, name), QStringLiteral("P1_1.jpg")}, &statuses),
             WriteOutcome::Inserted);
    // The four status texts show the insert step, then the upload, then completion.
    QCOMPARE(statuses, (QStringList{"开始上传远程数据库!", "数据插入成功!", "上传数据中!", "上传远程数据库完成!"}));
    QList<QVariantList> rows = remoteRows(kind, testID);
    QCOMPARE(rows.size(), 1);
    const QVariantList &row = rows.first();
    QCOMPARE(row.at(0).toString(), name);
    QCOMPARE(row.at(1).toDouble(), 65.4);
    // ASMI is stored in the fixed form and Fat in the general form, so the remote text columns
    // hold "7.10" and "20".
    QCOMPARE(row.at(2).toString(), QStringLiteral("7.10"));
    QCOMPARE(row.at(3).toString(), QStringLiteral("20"));
    QCOMPARE(row.at(4).toInt(), 1985);
    // Diagnosis is compared with the local row's own text form of the same field.
    QCOMPARE(row.at(5).toString(), storage::resultText(sampleRow(testID, 0, name), storage::ResultColumn::Diagnosis));
    QCOMPARE(row.at(6).toString(), QStringLiteral("P1"));
    QCOMPARE(row.at(7).toString(), QStringLiteral("P1_1.jpg"));
    QCOMPARE(row.at(8).toString(), QStringLiteral("Dr. O'Neil"));

    // The same TestID again: the row is written anew, never a second one.
    statuses.clear();
    // The same key with a new weight, name and picture: the key check finds the row, so only the
    // update runs.
    QCOMPARE(write(remote, {testID, sampleRow(testID, 70.2, QStringLiteral("Ann")), QStringLiteral("other.jpg")},
                   &statuses),
             WriteOutcome::Updated);
    QCOMPARE(statuses, (QStringList{"开始上传远程数据库!", "数据库中已有该id数据,更新!", "上传数据中!",
                                    "上传远程数据库完成!"}));
    rows = remoteRows(kind, testID);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().at(0).toString(), QStringLiteral("Ann"));
    QCOMPARE(rows.first().at(1).toDouble(), 70.2);
    // The picture is part of the insert only, so the update leaves "P1_1.jpg" as it was.
    QCOMPARE(rows.first().at(7).toString(), QStringLiteral("P1_1.jpg")); // the picture stays as first written
}

void TestRemoteDb::badIdentifierRefusesTheMapping()
{
    // A mapped name holding a quote, an equals sign and a comment marker must be refused, not
    // sent.
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE RemotedbR SET Weight='Weight\"=0; --'")));
    RemoteDatabase remote(QStringLiteral("bad"));
    QStringList statuses;
    // The refusal comes at connect time. The status names the mapping entry and its bad value.
    QCOMPARE(connect(remote, settingsFor(QStringLiteral("PostgreSQL")), &statuses), LinkState::MappingRefused);
    QVERIFY2(statuses.constLast().contains(QStringLiteral("RemotedbR.Weight"))
                 && statuses.constLast().contains(QStringLiteral("Weight\"=0; --")),
             qPrintable(statuses.constLast()));
    const QString testID = QStringLiteral("20261213110000");
    statuses.clear();
    // The refused mapping blocks the write as well, with the same entry named, and no row reaches
    // the server.
    QCOMPARE(write(remote, {testID, sampleRow(testID, 65.4, QStringLiteral("A")), QString()}, &statuses),
             WriteOutcome::Failed);
    QVERIFY(statuses.constLast().contains(QStringLiteral("RemotedbR.Weight")));
    QCOMPARE(remoteRows(QStringLiteral("PostgreSQL"), testID).size(), 0);
}

void TestRemoteDb::refusedWriteLeavesNoRowAndSaysWhy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mapping"); // the change to RemotedbR that makes the server refuse
    QTest::addColumn<QString>("shown");   // the status text before the server's reason
    QTest::addColumn<QString>("reason");  // a part of the server's reason
    // Both kinds reach the PostgreSQL server, so the server's own reasons apply to each.
    for (const char *kind : {"PostgreSQL", "ODBC"}) {
        // No such picture column: the insert is refused.
        QTest::addRow("%s insert refused", kind) << kind << "ImgFile='NoSuchColumn'"
                                                 << "远程数据库插入错误,结果没有写入: " << "nosuchcolumn";
        // The diagnosis text into an integer column: the insert goes
        // through, the update is refused, and the new row goes with it.
        QTest::addRow("%s update refused", kind) << kind << "Diagnosis='BirthYear', BirthYear=''"
                                                 << "远程数据库更新错误,结果没有写入: " << "integer";
    }
}

void TestRemoteDb::refusedWriteLeavesNoRowAndSaysWhy()
{
    QFETCH(QString, kind);
    QFETCH(QString, mapping);
    QFETCH(QString, shown);
    QFETCH(QString, reason);
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE RemotedbR SET ") + mapping));
    RemoteDatabase remote(QStringLiteral("refused"));
    QCOMPARE(connect(remote, settingsFor(kind)), LinkState::Connected);
    const QString testID = QStringLiteral("2026121312%1").arg(++m_serial, 4, 10, QLatin1Char('0'));
    QStringList statuses;
    QCOMPARE(write(remote, {testID, sampleRow(testID, 65.4, QStringLiteral("A")), QStringLiteral("p.jpg")},
                   &statuses),
             WriteOutcome::Failed);
    // The reason's case depends on the server and driver, so it is matched without case.
    QVERIFY2(statuses.constLast().startsWith(shown) && statuses.constLast().contains(reason, Qt::CaseInsensitive),
             qPrintable(statuses.constLast()));
    // The completion status must not follow a refused write.
    QVERIFY(!statuses.contains(QStringLiteral("上传远程数据库完成!")));
    // After a refused update the row the insert made must be gone as well.
    QCOMPARE(remoteRows(kind, testID).size(), 0);

    // The connection is usable for the next result once the mapping is mended.
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE RemotedbR SET Diagnosis='Diagnosis', BirthYear='BirthYear', "
                                            "ImgFile='ImgFile'")));
    RemoteDatabase again(QStringLiteral("mended"));
    QCOMPARE(connect(again, settingsFor(kind)), LinkState::Connected);
    QCOMPARE(write(again, {testID, sampleRow(testID, 65.4, QStringLiteral("A")), QStringLiteral("p.jpg")}),
             WriteOutcome::Inserted);
    QCOMPARE(remoteRows(kind, testID).size(), 1);
}

void TestRemoteDb::databaseDownAtStartGetsTheNextResult()
{
    // The forwarder starts down, so the first login through it is hung up on.
    Forwarder front(m_pg->port());
    QVERIFY(front.port() != 0);
    ConnectionSettings s = settingsFor(QStringLiteral("PostgreSQL"));
    s.server = QStringLiteral("127.0.0.1:%1").arg(front.port());
    RemoteDatabase remote(QStringLiteral("late"));
    // The failed connect is followed by writes on the same object; each write tries to connect
    // again.
    QCOMPARE(connect(remote, s), LinkState::Failed);

    // Down: the write says it could not reach the database, and why.
    const QString first = QStringLiteral("20261213150001");
    QStringList statuses;
    QCOMPARE(write(remote, {first, sampleRow(first, 65.4, QStringLiteral("A")), QString()}, &statuses),
             WriteOutcome::Failed);
    QVERIFY2(statuses.constLast().startsWith(QStringLiteral("远程数据库无法连接,结果没有写入: ")),
             qPrintable(statuses.constLast()));
    QCOMPARE(remoteRows(QStringLiteral("PostgreSQL"), first).size(), 0);

    // Up: the next result connects, takes the mappings and is written.
    front.up = true;
    const QString second = QStringLiteral("20261213150002");
    statuses.clear();
    QCOMPARE(write(remote, {second, sampleRow(second, 65.4, QStringLiteral("A")), QString()}, &statuses),
             WriteOutcome::Inserted);
    // The write itself made the connection; its status texts include the connect success.
    QVERIFY(statuses.contains(QStringLiteral("连接远程数据库成功")));
    QCOMPARE(statuses.constLast(), QStringLiteral("上传远程数据库完成!"));
    QCOMPARE(remoteRows(QStringLiteral("PostgreSQL"), second).size(), 1);
}

void TestRemoteDb::writeWithoutResultTableSaysSo()
{
    // With no result table mapped, the link still connects, but writes are skipped.
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE RemotedbR SET Resulttable=''")));
    RemoteDatabase remote(QStringLiteral("notable"));
    QCOMPARE(connect(remote, settingsFor(QStringLiteral("PostgreSQL"))), LinkState::Connected);
    const QString testID = QStringLiteral("20261213160000");
    // The fourth field of the record decides which of the two skip texts is shown.
    for (const bool byHand : {false, true}) {
        QStringList statuses;
        QCOMPARE(write(remote, {testID, sampleRow(testID, 65.4, QStringLiteral("A")), QString(), byHand}, &statuses),
                 WriteOutcome::Skipped);
        QCOMPARE(statuses.constLast(), byHand ? QStringLiteral("无结果表,数据库模式不上传")
                                              : QStringLiteral("无结果表,不上传"));
    }
}

void TestRemoteDb::lostConnectionIsReopenedOnce()
{
    RemoteDatabase remote(QStringLiteral("lost"));
    QCOMPARE(connect(remote, settingsFor(QStringLiteral("PostgreSQL"))), LinkState::Connected);
    // The server drops the program's session; the connection still counts as open.
    QString error;
    // Ends every session of the qxuser account. The superuser's own session runs under another
    // user and survives. The program's connection still counts as open until it is used.
    m_pg->queryAsSuperUser(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                          "WHERE usename = 'qxuser'"),
                           &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString testID = QStringLiteral("20261213130000");
    QStringList statuses;
    QCOMPARE(write(remote, {testID, sampleRow(testID, 65.4, QStringLiteral("A")), QString()}, &statuses),
             WriteOutcome::Inserted);
    // The dropped session is found at write time and reopened exactly once before the insert
    // succeeds.
    QCOMPARE(statuses.count(QStringLiteral("重新连接远程数据库...")), 1);
    QVERIFY(statuses.contains(QStringLiteral("重连成功")));
    QCOMPARE(statuses.constLast(), QStringLiteral("上传远程数据库完成!"));
    QCOMPARE(remoteRows(QStringLiteral("PostgreSQL"), testID).size(), 1);
}

void TestRemoteDb::personLookup_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name"); // empty: not found
    for (const char *kind : {"PostgreSQL", "ODBC", "Oracle"}) {
        QTest::addRow("%s by number", kind) << kind << "R100" << "王小明";
        QTest::addRow("%s by name", kind) << kind << "王小明" << "王小明";
        // A quote, OR and a comment marker: if this text were spliced into SQL it would match
        // every person. It must find no one.
        QTest::addRow("%s quote and --", kind) << kind << "x' OR '1'='1' --" << "";
    }
}

void TestRemoteDb::personLookup()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, name);
    RemoteDatabase remote(QStringLiteral("lookup"));
    QCOMPARE(connect(remote, settingsFor(kind)), LinkState::Connected);
    QSignalSpy found(&remote, &RemoteDatabase::personLookedUp);
    // Asked in English, so the stored sex is returned as "male", and the year is the leading part
    // of the stored "1985-03-02".
    remote.lookupPerson(text, QStringLiteral("English"));
    QVERIFY(found.wait(pacedMs(kWait)));
    // The third argument of personLookedUp must be true in every row, including those that find no
    // one.
    QVERIFY(found.at(0).at(2).toBool());
    const auto lookup = found.at(0).at(1).value<personsearch::RemoteLookup>();
    if (name.isEmpty()) {
        QCOMPARE(lookup.status, personsearch::RemoteLookup::NotFound);
        return;
    }
    QCOMPARE(lookup.status, personsearch::RemoteLookup::Found);
    QCOMPARE(lookup.person.uid, QStringLiteral("R100"));
    QCOMPARE(lookup.person.name, name);
    QCOMPARE(lookup.person.sex, QStringLiteral("male"));
    QCOMPARE(lookup.person.year, QStringLiteral("1985"));
    QCOMPARE(lookup.person.height, QStringLiteral("172.5"));
    QCOMPARE(lookup.person.phone, QStringLiteral("139"));
}

// Runs without a GUI but with an event loop, which the signal spies and the forwarder's sockets
// need.
QTEST_GUILESS_MAIN(TestRemoteDb)
#include "tst_remotedb.moc"

// The person search beyond the local register: the person-lookup server
// over HTTP and HTTPS, and the remote database over QPSQL and ODBC.
#include "global.h"
#include "httptestserver.h"
#include "mainwindow.h"
#include "odbctestsources.h"
#include "peerprocess.h"
#include "postgrestestserver.h"
#include "recordingnotifier.h"
#include "station.h"
#include "testcertificateauthority.h"
#include "testpace.h"
#include "tlsconfig.h"
#include "testenv.h"

#include <QLineEdit>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QtTest>

#include <memory>

namespace {

// Reads one Person row by UID as ten strings, in a fixed column order starting with UUID; returns
// an empty list when the query fails or no row matches.
QStringList personRow(const QString &uid)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("select UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone,Note from Person "
                             "where UID=?"));
    q.addBindValue(uid);
    QStringList row;
    // Only the first matching row is read.
    if (q.exec() && q.next()) {
        for (int i = 0; i < 10; ++i)
            row << q.value(i).toString();
    }
    return row;
}

int personCount()
{
    QSqlQuery q(QStringLiteral("select count(*) from Person"));
    // -1 marks a failed query, which no expected count in these tests can match.
    return q.next() ? q.value(0).toInt() : -1;
}

// The window reads the addresses from the settings tables when it is
// built; a test sets them afterwards, as the settings dialog would.
struct Addresses
{
    // A null string means "leave the window's value alone"; an empty but non-null string would
    // still be written.
    QString person, dbServer;
};
// Reset in init, so addresses never carry from one test to the next.
Addresses wanted;

// Applies the wanted addresses just before the search, then starts it through the window's own
// edit and button, as a user would.
void search(MainWindow &w, const QString &text)
{
    if (!wanted.person.isNull())
        global::PersonAddress = wanted.person;
    if (!wanted.dbServer.isNull())
        global::DBserver = wanted.dbServer;
    w.searchEdit->setText(text);
    w.searchButton->click();
}

// The lookup server's answer for member 1002: the bcaUser marker, a sex code "2" and a full birth
// date that the window splits into year, month and day.
const QByteArray liReply = R"({"bcaUser":1,"memberid":"1002","name":"Li","sex":"2","birthYear":"1990-05-12",)"
                           R"("height":"170","phone":"","gid":"7"})";

} // namespace

// Each test builds its own MainWindow; the CA, PostgreSQL server and ODBC sources live for the
// whole test case, while the work directory and notifier are renewed for each test.
class TestPersonLookup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void httpLookupStoresThePerson();
    void httpsChecksTheCertificate();
    void httpsTrustsTheConfiguredCertificate();
    void httpsNamesWhyACertificateIsRefused_data();
    void httpsNamesWhyACertificateIsRefused();
    void badAnswersStoreNothing_data();
    void badAnswersStoreNothing();
    void aKnownNumberIsNotStoredTwice();
    void localHitAsksNoServer();
    void remoteLookup_data();
    void remoteLookup();
    void remoteNamesAreChecked();
    void lostRemoteConnectionIsReopenedOnce();

private:
    // Points the window's remote settings at the test server and stores the column mapping for the
    // member table; table lets a test give a bad name.
    void useRemote(const QString &kind, const QString &table = QStringLiteral("member"));
    void giveLoginTimeout(MainWindow &w);
    void connectRemote(MainWindow &w, const QString &shown = QStringLiteral("连接远程数据库成功"));

    // These three are shared by all tests and built once in initTestCase.
    std::unique_ptr<TestCertificateAuthority> ca;
    std::unique_ptr<PostgresTestServer> pg;
    std::unique_ptr<OdbcTestSources> odbc;
    // These two are made in init and released in cleanup, one set per test.
    std::unique_ptr<TempWorkDir> dir;
    std::unique_ptr<RecordingNotifier> notifier;
};

void TestPersonLookup::initTestCase()
{
    ca = std::make_unique<TestCertificateAuthority>();
    QVERIFY2(ca->isValid(), qPrintable(ca->errorString()));
    pg = std::make_unique<PostgresTestServer>();
    QVERIFY2(pg->start(), qPrintable(pg->errorString()));
    QString error;
    // Three remote members with untidy data: doubled spaces, padded and differing gender codes,
    // birth dates in three forms, and NULL and empty optional fields.
    QVERIFY2(pg->execAsSuperUser({"CREATE TABLE member (num text, fullname text, gender text, born text, "
                                  "tall text, mobile text, remark text)",
                                  "INSERT INTO member VALUES ('R100', '王  小明', ' male ', '19850302', "
                                  "'172.5', '139', 'vip')",
                                  "INSERT INTO member VALUES ('R200', '张', 'F', '1990', '160', NULL, NULL)",
                                  "INSERT INTO member VALUES ('R300', '张三', '1', '1991-1-2', '165', '', '')",
                                  "GRANT ALL ON member TO qxuser"},
                                 &error),
             qPrintable(error));
    // The ODBC sources are built on top of the running PostgreSQL server.
    odbc = std::make_unique<OdbcTestSources>(*pg);
    QVERIFY2(odbc->isValid(), qPrintable(odbc->errorString()));
}

void TestPersonLookup::cleanupTestCase()
{
    // Released in reverse order of creation, since the ODBC sources depend on the server.
    odbc.reset();
    pg.reset();
    ca.reset();
}

void TestPersonLookup::init()
{
    // Each test starts with a fresh work directory and database, default settings, a Chinese UI
    // and the metric measure.
    dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
    global::resetToDefaults();
    global::language = QStringLiteral("简体中文");
    global::measure = QStringLiteral("SI");
    notifier = std::make_unique<RecordingNotifier>();
    wanted = Addresses();
}

void TestPersonLookup::cleanup()
{
    // Torn down in reverse: the database is closed before its directory goes.
    notifier.reset();
    closeDefaultDatabase();
    dir.reset();
}

void TestPersonLookup::httpLookupStoresThePerson()
{
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    server.route("GET", QStringLiteral("/person"), HttpTestResponse::json(liReply));
    wanted.person = server.url(QStringLiteral("/person")).toString();
    // A remote database address is set as well, to show the HTTP lookup is tried first.
    wanted.dbServer = QStringLiteral("127.0.0.1"); // the HTTP lookup has precedence
    MainWindow w;
    search(w, QStringLiteral("1002"));
    // The lookup is asynchronous; the test polls the register until the row appears.
    QTRY_VERIFY_WITH_TIMEOUT(!personRow(QStringLiteral("1002")).isEmpty(), pacedMs(30000));
    // Sex "2" is stored as the female character, the birth date as 1990, 5, 12, and the UUID
    // column holds the window's unit UUID.
    QCOMPARE(personRow(QStringLiteral("1002")),
             (QStringList{w.unitUUID, "1002", "Li", "女", "1990", "5", "12", "170", "", "7"}));
    const HttpTestRequest r = server.lastRequest();
    QCOMPARE(r.queryItem(QStringLiteral("memberid")), QStringLiteral("1002"));
    // The request names the member, and in from the unit making the request.
    QCOMPARE(r.queryItem(QStringLiteral("from")), w.unitUUID);
    QCOMPARE(w.remoteStateEdit->text(), QStringLiteral("人员已存入本地数据库"));
    QCOMPARE(w.personModel->filter(), QString()); // the whole register is shown again

    // A text with query characters travels whole.
    search(w, QStringLiteral("a&b=1 %"));
    // Waiting for the second request proves the text with &, =, space and % was encoded so the
    // server decodes it intact.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 2, pacedMs(30000));
    QCOMPARE(server.lastRequest().queryItem(QStringLiteral("memberid")), QStringLiteral("a&b=1 %"));
}

void TestPersonLookup::httpsChecksTheCertificate()
{
    HttpTestServer server;
    QVERIFY2(server.listenTls(*ca), qPrintable(server.errorString()));
    server.route("GET", QStringLiteral("/person"), HttpTestResponse::json(liReply));
    wanted.person = server.url(QStringLiteral("/person")).toString();
    {
        MainWindow w;
        search(w, QStringLiteral("1002"));
        QTRY_VERIFY_WITH_TIMEOUT(w.remoteStateEdit->text().startsWith(QStringLiteral("[HTTP]")), pacedMs(30000));
        QCOMPARE(personCount(), 0);
    }
    // Trust in the test CA lasts as long as this object, so the second window's lookup succeeds.
    ScopedDefaultSslTrust trust(ca->caCertificates());
    MainWindow w;
    search(w, QStringLiteral("1002"));
    QTRY_VERIFY_WITH_TIMEOUT(!personRow(QStringLiteral("1002")).isEmpty(), pacedMs(30000));
}

void TestPersonLookup::httpsTrustsTheConfiguredCertificate()
{
    HttpTestServer server;
    QVERIFY2(server.listenTls(*ca), qPrintable(server.errorString()));
    server.route("GET", QStringLiteral("/person"), HttpTestResponse::json(liReply));
    wanted.person = server.url(QStringLiteral("/person")).toString();
    // The site's certificate file as software.ini names it ([tls] caCertificates).
    QFile ini(dir->filePath(QStringLiteral("software.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[tls]\ncaCertificates=" + ca->caCertificatePath().toUtf8() + "\n");
    ini.close();
    QString error;
    // The setting is loaded as start-up would load it, before the window is built.
    QVERIFY2(tls::loadTrustSetting(ini.fileName(), &error), qPrintable(error));
    MainWindow w;
    search(w, QStringLiteral("1002"));
    // qWaitFor rather than QTRY, so the extra certificates are cleared even when the lookup fails,
    // before the check can end the test.
    const bool stored = QTest::qWaitFor([] { return !personRow(QStringLiteral("1002")).isEmpty(); }, pacedMs(30000));
    // Clears the global extra trust so later tests start without the test CA.
    tls::setExtraCertificates({});
    QVERIFY2(stored, qPrintable(w.remoteStateEdit->text()));
}

// A certificate the program refuses, made by openssl in `folder`: signed by
// the test CA unless self-signed, for `host`, valid between the two dates
// ("YYYYMMDDhhmmssZ"). False with the reason in `error`.
static bool makeServerCertificate(const TestCertificateAuthority &ca, const QString &folder, const QString &kind,
                           QSslCertificate *certificate, QSslKey *key, QString *error)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        *error = QStringLiteral("openssl is missing");
        return false;
    }
    const QDir dir(folder);
    // Only the "wrong host" kind names another host, by DNS name; every other kind is issued for
    // the loopback IP address, in both subject and subjectAltName.
    const QString host = kind == QLatin1String("wrong host") ? QStringLiteral("elsewhere.invalid")
                                                              : QStringLiteral("127.0.0.1");
    const QString san = kind == QLatin1String("wrong host") ? QStringLiteral("DNS:elsewhere.invalid")
                                                             : QStringLiteral("IP:127.0.0.1");
    {
        QFile ext(dir.filePath(QStringLiteral("server.ext")));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        // Extensions for a leaf server certificate, applied by the ca step through -extfile.
        ext.write("basicConstraints = critical, CA:FALSE\n"
                  "keyUsage = critical, digitalSignature, keyEncipherment\n"
                  "extendedKeyUsage = serverAuth\n"
                  "subjectAltName = " + san.toLatin1() + "\n");
        QFile conf(dir.filePath(QStringLiteral("ca.cnf")));
        if (!conf.open(QIODevice::WriteOnly))
            return false;
        // A minimal configuration for openssl ca, which needs a database file, a serial file and a
        // policy; the policy asks only that a common name be supplied.
        conf.write("[ca]\ndefault_ca = here\n[here]\ndatabase = index.txt\nnew_certs_dir = .\n"
                   "serial = serial\ndefault_md = sha256\npolicy = anything\n[anything]\ncommonName = supplied\n");
        // openssl ca needs the index file to exist, even when empty.
        QFile(dir.filePath(QStringLiteral("index.txt"))).open(QIODevice::WriteOnly);
        QFile serial(dir.filePath(QStringLiteral("serial")));
        if (!serial.open(QIODevice::WriteOnly))
            return false;
        serial.write("1000\n");
    }
    // The CA key is read from ca.key in the same folder as the CA certificate.
    const QString caKey = QFileInfo(ca.caCertificatePath()).dir().filePath(QStringLiteral("ca.key"));
    QList<QStringList> steps;
    if (kind == QLatin1String("self-signed")) {
        // Self-signed: one step makes the key and a certificate signed by that same key.
        steps << QStringList{"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-sha256", "-days", "30",
                             "-subj", "/CN=" + host, "-addext", "subjectAltName=" + san,
                             "-keyout", "server.key", "-out", "server.crt"};
    } else {
        // Otherwise a key and signing request are made first, then signed by the test CA.
        steps << QStringList{"req", "-newkey", "rsa:2048", "-nodes", "-sha256", "-subj", "/CN=" + host,
                             "-keyout", "server.key", "-out", "server.csr"};
        const bool expired = kind == QLatin1String("expired");
        // The expired kind gets a validity period already over; the others get a long span that
        // starts in the past.
        steps << QStringList{"ca", "-batch", "-notext", "-config", "ca.cnf", "-cert", ca.caCertificatePath(),
                             "-keyfile", caKey, "-in", "server.csr", "-out", "server.crt", "-extfile", "server.ext",
                             "-startdate", expired ? "20200101000000Z" : "20240101000000Z",
                             "-enddate", expired ? "20210101000000Z" : "20990101000000Z"};
    }
    for (const QStringList &arguments : qAsConst(steps)) {
        // Each step runs in folder so the relative file names resolve there, with a 30-second
        // limit; the first failure stops the chain and its description is returned.
        const peers::ProcessRun run = peers::runProcess(openssl, arguments, 30000, folder);
        if (!run.ok()) {
            *error = run.describe(QStringLiteral("openssl"));
            return false;
        }
    }
    QFile crt(dir.filePath(QStringLiteral("server.crt")));
    QFile pem(dir.filePath(QStringLiteral("server.key")));
    if (!crt.open(QIODevice::ReadOnly) || !pem.open(QIODevice::ReadOnly))
        return false;
    *certificate = QSslCertificate(crt.readAll(), QSsl::Pem);
    *key = QSslKey(pem.readAll(), QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
    // Both PEM files must parse for the certificate and key to be usable.
    return !certificate->isNull() && !key->isNull();
}

void TestPersonLookup::httpsNamesWhyACertificateIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // An unknown issuer and a self-signed certificate give the same reason; expiry and a host
    // mismatch each have their own.
    QTest::newRow("untrusted CA") << "CA not trusted" << "服务器的证书不受信任(自签名或签发机构未知)";
    QTest::newRow("self-signed") << "self-signed" << "服务器的证书不受信任(自签名或签发机构未知)";
    QTest::newRow("expired") << "expired" << "服务器的证书已过期";
    QTest::newRow("wrong host") << "wrong host" << "服务器的证书不是为这个地址签发的";
}

void TestPersonLookup::httpsNamesWhyACertificateIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    HttpTestServer server;
    // The untrusted case reuses the test CA's own server certificate; every other case gets a
    // certificate made for its row.
    if (kind == QLatin1String("CA not trusted")) {
        QVERIFY2(server.listenTls(*ca), qPrintable(server.errorString()));
    } else {
        QSslCertificate certificate;
        QSslKey key;
        QString error;
        QVERIFY2(makeServerCertificate(*ca, dir->path(), kind, &certificate, &key, &error), qPrintable(error));
        QVERIFY2(server.listenTls(certificate, key), qPrintable(server.errorString()));
    }
    server.route("GET", QStringLiteral("/person"), HttpTestResponse::json(liReply));
    wanted.person = server.url(QStringLiteral("/person")).toString();
    // The test CA is trusted but for the first case, so each row shows its own fault.
    std::unique_ptr<ScopedDefaultSslTrust> trust;
    if (kind != QLatin1String("CA not trusted"))
        trust = std::make_unique<ScopedDefaultSslTrust>(ca->caCertificates());
    MainWindow w;
    search(w, QStringLiteral("1002"));
    // The window reports the refusal with a fixed prefix followed by the reason.
    QTRY_VERIFY_WITH_TIMEOUT(w.remoteStateEdit->text().startsWith(QStringLiteral("[HTTP]")), pacedMs(30000));
    QCOMPARE(w.remoteStateEdit->text(), QStringLiteral("[HTTP]安全连接被拒绝:") + reason);
    QCOMPARE(personCount(), 0);
    // The handshake fails before any HTTP request is sent, so the server records none.
    QCOMPARE(server.requests().size(), 0);
}

void TestPersonLookup::badAnswersStoreNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("shown");
    // A 500 reply is checked only for the [HTTP] prefix. No marker, or a body that is not JSON
    // even though it contains the marker word, is reported as unrecognised, and a marker with no
    // member number fails to add the person.
    QTest::newRow("server error") << 500 << QByteArray("oops") << "[HTTP]";
    QTest::newRow("no marker") << 200 << QByteArray(R"({"memberid":"1002"})") << "人员查询服务器的回答无法识别";
    QTest::newRow("not json") << 200 << QByteArray("bcaUser<html>") << "人员查询服务器的回答无法识别";
    QTest::newRow("no number") << 200 << QByteArray(R"({"bcaUser":{"memberid":"1"}})") << "云端人员新增失败";
}

void TestPersonLookup::badAnswersStoreNothing()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, shown);
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    server.route("GET", QStringLiteral("/person"), HttpTestResponse::json(body, status));
    wanted.person = server.url(QStringLiteral("/person")).toString();
    MainWindow w;
    search(w, QStringLiteral("1002"));
    QTRY_VERIFY_WITH_TIMEOUT(w.remoteStateEdit->text().startsWith(shown), pacedMs(30000));
    QCOMPARE(personCount(), 0);
    // No failure is raised through the notifier; it is only shown in the state field.
    QVERIFY(notifier->messages.isEmpty());
}

void TestPersonLookup::aKnownNumberIsNotStoredTwice()
{
    // Person 1002 is already in the register, under an older name.
    QVERIFY(QSqlQuery().exec(QStringLiteral("insert into Person(UUID,UID,Name,Sex,BirthYear,Height) "
                                            "values('s','1002','Li Old','女',1990,'170.0')")));
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    server.route("GET", QStringLiteral("/person"), HttpTestResponse::json(liReply));
    wanted.person = server.url(QStringLiteral("/person")).toString();
    MainWindow w;
    search(w, QStringLiteral("Li Young")); // no local match by name
    // The answer names 1002; since that UID is already kept, the state mentions it and the
    // register keeps its one row with the old name.
    QTRY_VERIFY_WITH_TIMEOUT(w.remoteStateEdit->text().contains(QStringLiteral("1002")), pacedMs(30000));
    QCOMPARE(personCount(), 1);
    QCOMPARE(personRow(QStringLiteral("1002")).at(2), QStringLiteral("Li Old"));
}

void TestPersonLookup::localHitAsksNoServer()
{
    QVERIFY(QSqlQuery().exec(QStringLiteral("insert into Person(UUID,UID,Name,Sex,BirthYear,Height) "
                                            "values('s','1002','Li','女',1990,'170.0')")));
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    wanted.person = server.url(QStringLiteral("/person")).toString();
    MainWindow w;
    search(w, QStringLiteral("1002"));
    // The local search completes at once, with no server round trip to wait for.
    QCOMPARE(w.personModel->rowCount(), 1);
    // A number not kept here is asked for: once that request is in, the
    // server has seen no other.
    search(w, QStringLiteral("3003"));
    QTRY_VERIFY_WITH_TIMEOUT(!server.requests().isEmpty(), pacedMs(30000));
    // Exactly one request, for 3003, proves the first search asked the server nothing.
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.lastRequest().queryItem(QStringLiteral("memberid")), QStringLiteral("3003"));
}

void TestPersonLookup::useRemote(const QString &kind, const QString &table)
{
    // The remote settings as the window holds them after start, and the
    // person mapping as the settings dialog stores it.
    global::DBmode = 1;
    global::DBtype = kind;
    if (kind == QLatin1String("PostgreSQL")) {
        // PostgreSQL takes host:port, database and credentials from the test server.
        global::DBserver = QStringLiteral("%1:%2").arg(pg->host()).arg(pg->port());
        global::DBname = pg->database();
        global::DBaccount = pg->user();
        global::DBpassword = pg->password();
    } else {
        global::DBserver = QStringLiteral("dsn"); // the data source carries the server
    }
    QSqlQuery q;
    // The mapping names the remote column for each Person field; every row of RemotedbP is
    // updated.
    QVERIFY(q.prepare(QStringLiteral("UPDATE RemotedbP SET Persontable=?, UID='num', Name='fullname', "
                                     "Sex='gender', BirthYear='born', Height='tall', Phone='mobile', "
                                     "Note='remark'")));
    q.addBindValue(table);
    QVERIFY(q.exec());
}

void TestPersonLookup::giveLoginTimeout(MainWindow &w)
{
    // The test's own server, on the same cores: a login timeout for a loaded
    // machine, through the settings file as start-up reads it.
    const QString ini = dir->filePath(QStringLiteral("software.ini"));
    QVERIFY(PostgresTestServer::writeLoginTimeout(ini));
    // The window reads the file the same way it does at start.
    w.station().readSettings(ini);
}

void TestPersonLookup::connectRemote(MainWindow &w, const QString &shown)
{
    giveLoginTimeout(w);
    w.remoteDBButton->click();
    // The default expected text is the Chinese success message; the wait allows the server's full
    // login time.
    QTRY_COMPARE_WITH_TIMEOUT(w.remoteStateEdit->text(), shown, pacedMs(PostgresTestServer::kLoginWaitMs));
}

void TestPersonLookup::remoteLookup_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("row"); // UID, Name, Sex, year, month, day, Height, Phone, Note; empty: not found
    QTest::addColumn<QString>("shown");
    // Each case runs once over QPSQL and once over ODBC.
    for (const char *kind : {"PostgreSQL", "ODBC"}) {
        const QString d = QString::fromLatin1(kind);
        // Shows the cleaning: doubled inner spaces collapse to one, " male " is trimmed and shown
        // in the UI language, and 19850302 splits into 1985, 3, 2.
        QTest::addRow("%s number, pt", kind)
            << d << "português" << "R100" << QStringList{"R100", "王 小明", "Masculino", "1985", "3", "2", "172.5",
                                                         "139", "vip"}
            << "将远程人员插入本地";
        // An exact name match: 张 finds R200 only, not 张三; a year alone gives month and day 1, and
        // NULL fields come back empty.
        QTest::addRow("%s exact name", kind) << d << "简体中文" << "张"
                                             << QStringList{"R200", "张", "女", "1990", "1", "1", "160", "", ""}
                                             << "将远程人员插入本地";
        // A quote-laden text matches nothing; the state texts stay in Chinese whatever the UI
        // language.
        QTest::addRow("%s injection", kind) << d << "简体中文" << "x' OR '1'='1" << QStringList() << "远程库也没有此人";
        QTest::addRow("%s unknown", kind) << d << "English" << "R999" << QStringList() << "远程库也没有此人";
    }
}

void TestPersonLookup::remoteLookup()
{
    QFETCH(QString, kind);
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QStringList, row);
    QFETCH(QString, shown);
    global::language = language;
    // The window is built before useRemote, as settings are changed after start.
    MainWindow w;
    useRemote(kind);
    connectRemote(w);
    search(w, text);
    QTRY_COMPARE_WITH_TIMEOUT(w.remoteStateEdit->text(), shown, pacedMs(30000));
    if (row.isEmpty()) {
        QCOMPARE(personCount(), 0);
    } else {
        // mid(1) drops the UUID, which the expected row does not list.
        QCOMPARE(personRow(row.first()).mid(1), row);
        // Asking again finds the person here and stores nothing more.
        search(w, text);
        // The second search is answered from the register: still one row.
        QCOMPARE(w.personModel->rowCount(), 1);
        QCOMPARE(personCount(), 1);
    }
}

void TestPersonLookup::remoteNamesAreChecked()
{
    MainWindow w;
    // A table name carrying a second statement must be refused, not run.
    useRemote(QStringLiteral("PostgreSQL"), QStringLiteral("member; DROP TABLE member"));
    giveLoginTimeout(w);
    w.remoteDBButton->click();
    // Connecting names the setting at fault, RemotedbP.Persontable, and marks it unusable.
    QTRY_VERIFY_WITH_TIMEOUT(w.remoteStateEdit->text().contains(QStringLiteral("RemotedbP.Persontable")),
                             pacedMs(PostgresTestServer::kLoginWaitMs));
    QVERIFY(w.remoteStateEdit->text().contains(QStringLiteral("不可用")));
    // Cleared so the next wait sees a fresh report from the search itself.
    w.remoteStateEdit->clear();
    search(w, QStringLiteral("R100"));
    QTRY_VERIFY_WITH_TIMEOUT(w.remoteStateEdit->text().contains(QStringLiteral("不可用")), pacedMs(30000));
    QString error;
    // Counted as the superuser, the member table still has its three rows.
    QCOMPARE(pg->queryAsSuperUser(QStringLiteral("SELECT count(*) FROM member"), &error).value(0).value(0).toInt(), 3);
    QCOMPARE(personCount(), 0);
}

void TestPersonLookup::lostRemoteConnectionIsReopenedOnce()
{
    MainWindow w;
    useRemote(QStringLiteral("PostgreSQL"));
    // Height, phone and note are left unmapped, so only the other fields are read.
    QSqlQuery().exec(QStringLiteral("UPDATE RemotedbP SET Height='', Phone='', Note=''"));
    connectRemote(w);
    // The server ends the program's session; the connection still counts as open.
    QString error;
    // Ends every server session of the program's user, without the client being told.
    pg->queryAsSuperUser(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                        "WHERE usename = '%1'").arg(pg->user()),
                         &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    search(w, QStringLiteral("R100"));
    // The search succeeds after the connection is reopened; the wait allows a full login.
    QTRY_COMPARE_WITH_TIMEOUT(w.remoteStateEdit->text(), QStringLiteral("将远程人员插入本地"),
                              pacedMs(PostgresTestServer::kLoginWaitMs));
    // Column 7 is Height.
    QCOMPARE(personRow(QStringLiteral("R100")).at(7), QString()); // no height column mapped
}

// QTEST_MAIN builds a full application, which the MainWindow widgets need.
QTEST_MAIN(TestPersonLookup)
#include "tst_personlookup.moc"

// The uploads against real servers on 127.0.0.1: HTTP and HTTPS (a
// certificate authority of the test's own, trusted through the program's
// TLS setting or not at all), FTP (pyftpdlib, user and password), a port
// nobody listens on, a server that answers 500 or never.
#include "eventwait.h"
#include "fixtureresult.h"
#include "ftptestserver.h"
#include "httptestserver.h"
#include "lockwait.h"
#include "messagelog.h"
#include "peerprocess.h"
#include "resultjson.h"
#include "resultstore.h"
#include "resulttable.h"
#include "resultuploads.h"
#include "testcertificateauthority.h"
#include "testenv.h"
#include "tlsconfig.h"
#include "uploader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QFileInfo>
#include <QtTest>

#include <algorithm>
#include <functional>

#include <memory>

namespace {

using upload::Transfer;

QByteArray pictureBytes()
{
    QByteArray bytes("\xFF\xD8\xFF\xE0 not quite a JPEG, but bytes to compare\x00\x01\x02\xFF\xD9", 48);
    return bytes.repeated(300);
}

int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// The wait for a transfer's outcome: beyond the program's own transfer
// timeout (30 s), so the program, not the test, tells a transfer that took
// too long; the servers are the test's own and a busy machine only delays them.
constexpr int kOutcomeWaitMs = 60000;

struct Outcome
{
    bool ok = false;
    QString reason;
};

bool waitUntilCount(const QSignalSpy &spy, int count, int timeoutMs = kOutcomeWaitMs)
{
    return waitUntil([&] { return spy.size() >= count; }, timeoutMs);
}

// Waits for the one outcome of `uploader`.
Outcome waitForOutcome(QSignalSpy &spy, int timeoutMs = kOutcomeWaitMs)
{
    if (spy.isEmpty() && !spy.wait(timeoutMs))
        return {false, QStringLiteral("no outcome")};
    return {spy.first().at(2).toBool(), spy.first().at(3).toString()};
}

// The server as a reason names it: host and port.
QString serverOf(const QUrl &url)
{
    return QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
}

} // namespace

class TestUploadServers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void jsonGoesToTheServer();
    void jsonOutcome_data();
    void jsonOutcome();
    void timeoutCountsFromTheLastByte_data();
    void timeoutCountsFromTheLastByte();
    void httpsIsVerified_data();
    void httpsIsVerified();
    void pictureIsOnePart();
    void everyUploadToAHostNamesTheCertificate();
    void ftpPutsTheExactBytes();
    void ftpWrongPasswordStaysSecret();
    void ftpFailuresSayWhy_data();
    void ftpFailuresSayWhy();
    void ftpGivenUpSaysWhatWentOut_data();
    void ftpGivenUpSaysWhatWentOut();
    void controlCharactersNeverReachTheServer_data();
    void controlCharactersNeverReachTheServer();
    void noSavedPictureSendsNothing();
    void manyUploadsLeaveNoThreads();
    void ftpOutcomeHeldThroughALockWaitIsTold();
    void cancelAfterTheDataWentOut_data();
    void cancelAfterTheDataWentOut();
    void cancelBeforeTheDataWentOut();

private:
    QString savePicture(const QString &name);
    upload::UploadSettings settings() const;
    // The pictures to `ftp` into `folder` in FTP mode `ftpMode`, no result server.
    upload::UploadSettings ftpSettings(const FtpTestServer &ftp, int ftpMode, const QString &folder) const;

    std::unique_ptr<TestCertificateAuthority> m_ca;
    std::unique_ptr<TempWorkDir> m_dir;
    std::unique_ptr<HttpTestServer> m_http;
    QString m_testID = QStringLiteral("20261213093015");
};

void TestUploadServers::initTestCase()
{
    m_ca = std::make_unique<TestCertificateAuthority>();
    QVERIFY2(m_ca->isValid(), qPrintable(m_ca->errorString()));
}

void TestUploadServers::init()
{
    m_dir = std::make_unique<TempWorkDir>();
    QVERIFY(openFreshDefaultDatabase());
    QString error;
    QVERIFY2(storage::ResultTable().insert(fixtureResult(m_testID), &error), qPrintable(error));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("pictures")));
    m_http = std::make_unique<HttpTestServer>();
    QVERIFY2(m_http->listen(), qPrintable(m_http->errorString()));
    m_http->route("POST", QStringLiteral("/result"), HttpTestResponse::json(R"({"status":"ok"})"));
    m_http->route("POST", QStringLiteral("/picture"), HttpTestResponse::text("ok"));
    tls::setExtraCertificates({});
}

void TestUploadServers::cleanup()
{
    tls::setExtraCertificates({});
    m_http.reset();
    closeDefaultDatabase();
    m_dir.reset();
}

QString TestUploadServers::savePicture(const QString &name)
{
    const QString path = QDir(m_dir->filePath(QStringLiteral("pictures"))).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pictureBytes()) != pictureBytes().size())
        return QString();
    return path;
}

upload::UploadSettings TestUploadServers::settings() const
{
    upload::UploadSettings s;
    s.serverAddress = m_http->url(QStringLiteral("/result")).toString();
    s.reportAddress = m_http->url(QStringLiteral("/picture")).toString();
    s.backupFolder = m_dir->filePath(QStringLiteral("pictures"));
    s.ftpMode = 2;
    return s;
}

upload::UploadSettings TestUploadServers::ftpSettings(const FtpTestServer &ftp, int ftpMode,
                                                      const QString &folder) const
{
    upload::UploadSettings s = settings();
    s.serverAddress.clear();
    s.ftpMode = ftpMode;
    s.ftp = {ftp.host(), QString::number(ftp.port()), ftp.user(), ftp.password(), folder};
    return s;
}

void TestUploadServers::jsonGoesToTheServer()
{
    upload::ResultUploads uploads;
    QSignalSpy status(&uploads, &upload::ResultUploads::statusChanged);
    QSignalSpy done(&uploads, &upload::ResultUploads::transferFinished);
    upload::UploadSettings s = settings();
    s.reportAddress.clear();
    uploads.uploadFocused(m_testID, s);
    const Outcome outcome = waitForOutcome(done);
    QVERIFY2(outcome.ok, qPrintable(outcome.reason));
    QCOMPARE(m_http->requests().size(), 1);
    const HttpTestRequest r = m_http->lastRequest();
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
    const std::optional<QSqlRecord> row = storage::ResultTable().load(m_testID);
    QVERIFY(row);
    QCOMPARE(r.body, upload::resultUploadBody(*row));
    QCOMPARE(status.last().at(0).toString(), QStringLiteral("数据上传成功!"));
}

void TestUploadServers::jsonOutcome_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<HttpTestResponse>("answer");
    QTest::addColumn<int>("timeoutMs"); // the program's transfer timeout
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("known");    // false: sent, and no answer came
    QTest::addColumn<QString>("reason"); // %1: the server's host:port; empty: success
    // Answers that come at once get the program's own timeout: on a busy
    // machine the test's server may take seconds to give them.
    const int program = upload::Uploader().timeoutMs();
    const QString refused = QStringLiteral("服务器%1没有接收结果数据:");
    QTest::newRow("200 with ok") << "/result" << HttpTestResponse::text("token") << program << true << true << "";
    QTest::newRow("500 whose page says ok")
        << "/result" << HttpTestResponse::text("ok", 500) << program << false << true
        << refused + "HTTP 500 服务器内部出错,服务器回答“ok”";
    QTest::newRow("404") << "/elsewhere" << HttpTestResponse::text("ok") << program << false << true
                         << refused + "HTTP 404 服务器上没有这个地址,请检查上传地址,服务器回答“404 Not Found”";
    QTest::newRow("503 with the server's words")
        << "/result" << HttpTestResponse::text("database\n  in maintenance", 503) << program << false << true
        << refused + "HTTP 503 服务器暂时无法服务,请稍后再试,服务器回答“database in maintenance”";
    QTest::newRow("empty answer") << "/result" << HttpTestResponse::text("") << program << false << true
                                  << refused + "服务器的回答为空";
    QTest::newRow("OK in capitals") << "/result" << HttpTestResponse::text("OK") << program << false << true
                                    << refused + "服务器的回答不是ok";
    // Nothing listens there: nothing answered, nothing refused the data.
    QTest::newRow("refused port") << "closed" << HttpTestResponse() << program << false << true
                                  << refused + "连接被拒绝:这个地址和端口上没有服务器应答 (Connection refused)";
    // The server holds its answer far longer than the timeout (it got the
    // result and may well have stored it); both wait on the same event
    // loop, so the timeout always comes first. Whether it arrived is not
    // known, and that is what is said.
    QTest::newRow("no answer in time") << "/result" << HttpTestResponse::text("ok").delayed(5000) << 1000 << false
                                       << false << "服务器%1在1秒内没有回答,不知道它是否收到了结果数据";
    // A server that takes the connection and never answers the TLS
    // handshake: none of the data went out, so it surely has none of it.
    QTest::newRow("silent before the data went out") << "silent" << HttpTestResponse() << 1000 << false << true
                                                     << "服务器%1在1秒内没有回答,结果数据没有发出";
}

void TestUploadServers::jsonOutcome()
{
    QFETCH(QString, path);
    QFETCH(HttpTestResponse, answer);
    QFETCH(int, timeoutMs);
    QFETCH(bool, ok);
    QFETCH(bool, known);
    QFETCH(QString, reason);
    QUrl url = m_http->url(path);
    QTcpServer silent;
    if (path == QLatin1String("closed")) {
        url = m_http->url(QStringLiteral("/result"));
        url.setPort(peers::freeLoopbackPort());
    } else if (path == QLatin1String("silent")) {
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        url = QUrl(QStringLiteral("https://127.0.0.1:%1/result").arg(silent.serverPort()));
    } else {
        m_http->route("POST", QStringLiteral("/result"), answer);
    }
    upload::Uploader uploader(timeoutMs);
    QSignalSpy done(&uploader, &upload::Uploader::transferFinished);
    uploader.postJson(m_testID, url, "[{}]", "ok", 7);
    const Outcome outcome = waitForOutcome(done);
    QCOMPARE(outcome.ok, ok);
    QCOMPARE(outcome.reason, reason.isEmpty() ? QString() : reason.arg(serverOf(url)));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(4).toULongLong(), quint64(7)); // the send it belongs to
    QCOMPARE(done.first().at(5).toBool(), known);
    QCOMPARE(uploader.running(), 0);
}

// The transfer's timeout counts from the last byte that went either way: a
// server that takes a large body or gives its answer slowly but steadily,
// longer in all than the timeout with every pause much shorter, is waited
// for; one that falls silent (after the body, part way through it, part way
// through its answer) is given up a timeout after its last byte.
void TestUploadServers::timeoutCountsFromTheLastByte_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<bool>("ok");
    QTest::newRow("body taken slowly") << "slow body" << true;
    QTest::newRow("answer given slowly") << "slow answer" << true;
    QTest::newRow("silent after the body") << "silent after body" << false;
    QTest::newRow("silent part way through the body") << "silent in body" << false;
    QTest::newRow("silent part way through the answer") << "silent in answer" << false;
}

void TestUploadServers::timeoutCountsFromTheLastByte()
{
    QFETCH(QString, peer);
    QFETCH(bool, ok);
    // Pauses of a step (50 ms) against a timeout 60 times as long; the slow
    // peers go on for half as long again as the timeout.
    const int timeoutMs = 3000, stepMs = 50, slowMs = timeoutMs * 3 / 2;
    HttpReadPace pace;
    if (peer == QLatin1String("slow body"))
        pace = {128 * 1024, stepMs / 2, slowMs, -1};
    else if (peer == QLatin1String("silent in body"))
        pace = {16 * 1024, stepMs, 0, 256 * 1024};
    m_http->setReadPace(pace);
    HttpTestResponse answer =
        HttpTestResponse::json(R"({"status":"ok","note":")" + QByteArray(300, '.') + R"("})");
    if (peer == QLatin1String("slow answer"))
        answer.trickled(slowMs, stepMs);
    else if (peer == QLatin1String("silent after body"))
        answer.delayed(600000);
    else if (peer == QLatin1String("silent in answer"))
        answer = HttpTestResponse::withFault(HttpTestResponse::Fault::SilentInBody);
    m_http->route("POST", QStringLiteral("/result"), answer);

    // A body far larger than what the system buffers between the two.
    const QByteArray body = '[' + QByteArray(24 * 1024 * 1024, ' ') + ']';
    upload::Uploader uploader(timeoutMs);
    QSignalSpy done(&uploader, &upload::Uploader::transferFinished);
    QElapsedTimer sinceStart, sinceLastByte;
    sinceStart.start();
    sinceLastByte.start();
    uploader.postJson(m_testID, m_http->url(QStringLiteral("/result")), body);
    const QList<QNetworkReply *> replies = uploader.manager()->findChildren<QNetworkReply *>();
    QCOMPARE(replies.size(), 1);
    // The last byte that went either way, as the uploader hears of it: the
    // same signals, while the transfer runs. On a loaded machine news of
    // bytes may still wait in the queue when the uploader's timer ends the
    // transfer; it is delivered after the abort, and the uploader's timer
    // did not count it, so neither does this test.
    QNetworkReply *reply = replies.first();
    qint64 sent = 0, received = 0;
    connect(reply, &QNetworkReply::uploadProgress, this, [&, reply](qint64 bytes) {
        if (reply->isRunning() && bytes > sent)
            sent = bytes, sinceLastByte.restart();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [&, reply](qint64 bytes) {
        if (reply->isRunning() && bytes > received)
            received = bytes, sinceLastByte.restart();
    });
    const Outcome outcome = waitForOutcome(done, 120000);
    const qint64 quiet = sinceLastByte.elapsed(), total = sinceStart.elapsed();
    QCOMPARE(outcome.ok, ok);
    if (ok) {
        QVERIFY2(outcome.reason.isEmpty(), qPrintable(outcome.reason));
        QCOMPARE(m_http->lastRequest().body.size(), body.size());
        QVERIFY2(total > timeoutMs, qPrintable(QStringLiteral("the peer took %1 ms, not longer than the timeout")
                                                   .arg(total)));
    } else {
        const QUrl url = m_http->url(QStringLiteral("/result"));
        QCOMPARE(outcome.reason,
                 QStringLiteral("服务器%1在3秒内没有回答,不知道它是否收到了结果数据").arg(serverOf(url)));
        // A timer may end up to a twentieth early.
        QVERIFY2(quiet >= timeoutMs * 9 / 10, qPrintable(QStringLiteral("given up %1 ms after the last byte")
                                                              .arg(quiet)));
    }
}

void TestUploadServers::httpsIsVerified_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::newRow("certificate named in the settings") << true;
    QTest::newRow("no certificate named") << false;
}

void TestUploadServers::httpsIsVerified()
{
    QFETCH(bool, trusted);
    HttpTestServer https;
    QVERIFY2(https.listenTls(*m_ca), qPrintable(https.errorString()));
    https.route("POST", QStringLiteral("/result"), HttpTestResponse::text("ok"));
    if (trusted) {
        // As software.ini names it: [tls] caCertificates.
        QFile ini(m_dir->filePath(QStringLiteral("software.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[tls]\ncaCertificates=" + m_ca->caCertificatePath().toUtf8() + "\n");
        ini.close();
        QString error;
        QVERIFY2(tls::loadTrustSetting(ini.fileName(), &error), qPrintable(error));
    }
    upload::Uploader uploader;
    QSignalSpy done(&uploader, &upload::Uploader::transferFinished);
    uploader.postJson(m_testID, https.url(QStringLiteral("/result")), "[{}]");
    const Outcome outcome = waitForOutcome(done);
    QCOMPARE(outcome.ok, trusted);
    QCOMPARE(https.requests().size(), trusted ? 1 : 0);
    if (!trusted)
        QCOMPARE(outcome.reason, QStringLiteral("服务器%1没有接收结果数据:安全连接被拒绝:服务器的证书不受信任(自签名或签发机构未知)")
                                     .arg(serverOf(https.url())));
}

// The JSON and then the picture to the same host whose certificate is not
// trusted: both say why, not only the first.
void TestUploadServers::everyUploadToAHostNamesTheCertificate()
{
    HttpTestServer https;
    QVERIFY2(https.listenTls(*m_ca), qPrintable(https.errorString()));
    https.route("POST", QStringLiteral("/result"), HttpTestResponse::text("ok"));
    https.route("POST", QStringLiteral("/picture"), HttpTestResponse::text("ok"));
    upload::ResultUploads uploads;
    QSignalSpy done(&uploads, &upload::ResultUploads::transferFinished);
    upload::UploadSettings s = settings();
    s.serverAddress = https.url(QStringLiteral("/result")).toString();
    s.reportAddress = https.url(QStringLiteral("/picture")).toString();
    const QString saved = savePicture(QStringLiteral("A1_%1.jpg").arg(m_testID));
    for (int round = 0; round < 2; ++round) { // the second round reuses what the manager learnt
        done.clear();
        uploads.uploadStored(m_testID, saved, s);
        QVERIFY(waitUntilCount(done, 2));
        for (const QList<QVariant> &outcome : done) {
            QVERIFY(!outcome.at(2).toBool());
            QCOMPARE(outcome.at(3).toString(),
                     QStringLiteral("服务器%1没有接收%2:安全连接被拒绝:服务器的证书不受信任(自签名或签发机构未知)")
                         .arg(serverOf(https.url()),
                              outcome.at(0).value<Transfer>() == Transfer::Json ? "结果数据" : "报告图片"));
        }
    }
    QCOMPARE(https.requests().size(), 0);
}

void TestUploadServers::pictureIsOnePart()
{
    const QString name = QStringLiteral("A1_%1.jpg").arg(m_testID);
    QVERIFY(!savePicture(name).isEmpty());
    upload::ResultUploads uploads;
    QSignalSpy done(&uploads, &upload::ResultUploads::transferFinished);
    uploads.uploadFocused(m_testID, settings());
    QVERIFY(waitUntilCount(done, 2));
    for (const QList<QVariant> &outcome : done)
        QVERIFY2(outcome.at(2).toBool(), qPrintable(outcome.at(3).toString()));
    QCOMPARE(m_http->requests().size(), 2);
    HttpTestRequest picture;
    for (const HttpTestRequest &r : m_http->requests()) {
        if (r.path == QLatin1String("/picture"))
            picture = r;
    }
    QString error;
    const QList<MultipartPart> parts = picture.multipartParts(&error);
    QVERIFY2(parts.size() == 1, qPrintable(error));
    QCOMPARE(parts.at(0).name, QStringLiteral("image"));
    QCOMPARE(parts.at(0).fileName, name);
    QCOMPARE(parts.at(0).contentType, QByteArray("image/jpeg"));
    QCOMPARE(parts.at(0).data, pictureBytes());
}

void TestUploadServers::ftpPutsTheExactBytes()
{
    FtpTestServer ftp;
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
    QVERIFY(QDir(ftp.rootPath()).mkpath(QStringLiteral("pictures")));
    const QString name = QStringLiteral("A1_%1.jpg").arg(m_testID);
    const QString saved = savePicture(name);
    upload::ResultUploads uploads;
    QSignalSpy status(&uploads, &upload::ResultUploads::statusChanged);
    QSignalSpy done(&uploads, &upload::ResultUploads::transferFinished);
    const upload::UploadSettings s = ftpSettings(ftp, 0, QStringLiteral("/pictures/"));
    uploads.uploadStored(m_testID, saved, s);
    const Outcome outcome = waitForOutcome(done);
    QVERIFY2(outcome.ok, qPrintable(outcome.reason + ftp.logText()));
    QCOMPARE(readFile(ftp.rootPath() + QStringLiteral("/pictures/") + name), pictureBytes());
    QCOMPARE(status.last().at(0).toString(), QStringLiteral("报告FTP上传成功!"));
    QCOMPARE(m_http->requests().size(), 0); // no result server set
    // The session is closed once the upload is through: no login is left open on the site's server.
    QVERIFY2(waitUntil([&] { return ftp.sessionsClosed(); }, 30000), qPrintable(ftp.logText()));
}

void TestUploadServers::ftpWrongPasswordStaysSecret()
{
    FtpTestServer ftp;
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
    const QString wrong = QStringLiteral("Wr0ng-Secret!");
    QVERIFY(messagelog::truncateLog());
    messagelog::install();
    upload::ResultUploads uploads;
    QSignalSpy status(&uploads, &upload::ResultUploads::statusChanged);
    QSignalSpy done(&uploads, &upload::ResultUploads::transferFinished);
    upload::UploadSettings s = ftpSettings(ftp, 1, QStringLiteral("pictures"));
    s.ftp.password = wrong;
    QVERIFY(!savePicture(QStringLiteral("A1_%1.jpg").arg(m_testID)).isEmpty());
    uploads.uploadFocused(m_testID, s);
    const Outcome outcome = waitForOutcome(done);
    qInstallMessageHandler(nullptr);
    QVERIFY(!outcome.ok);
    QVERIFY(!outcome.reason.contains(wrong));
    QVERIFY(status.last().at(0).toString().startsWith(QStringLiteral("报告图片上传失败!请检查FTP连接:")));
    for (const QList<QVariant> &text : status)
        QVERIFY(!text.at(0).toString().contains(wrong));
    const QByteArray log = readFile(m_dir->filePath(messagelog::logFileName()));
    QVERIFY(log.contains("A1_20261213093015.jpg")); // the log did record the transfer
    QVERIFY(!log.contains(wrong.toUtf8()));
    QVERIFY(QDir(ftp.rootPath()).entryList(QDir::Files).isEmpty());
    // The session is closed once the upload is through: no login is left open on the site's server.
    QVERIFY2(waitUntil([&] { return ftp.sessionsClosed(); }, 30000), qPrintable(ftp.logText()));
}

void TestUploadServers::ftpFailuresSayWhy_data()
{
    QTest::addColumn<QString>("peer");    // "pyftpdlib", "down" (nothing listens), "silent" (greets, then nothing)
    QTest::addColumn<QString>("folder");  // the FTP folder of the settings
    QTest::addColumn<QString>("password"); // empty: the right one
    QTest::addColumn<int>("maxFileKiB");  // the server's disk: room for a file this large (0: any)
    QTest::addColumn<QString>("reason");  // %1: the server's host:port, %2: the file on the server
    const QString refused = QStringLiteral("服务器%1没有接收报告图片:");
    QTest::newRow("missing folder")
        << "pyftpdlib" << "nowhere" << "" << 0
        << refused + "服务器回答“550 No such file or directory.”,服务器上没有上传文件夹/nowhere,请检查FTP上传路径";
    // pyftpdlib's own words for a write that failed part way.
    QTest::newRow("full disk")
        << "pyftpdlib" << "pictures" << "" << 4
        << refused + "服务器回答“426 None; transfer aborted.”。服务器上可能留下了不完整的文件%2,请删除它或重新上传";
    // The server's own reply to the login, not Qt's "authentication required".
    QTest::newRow("wrong password") << "pyftpdlib" << "pictures" << "Wr0ng" << 0
                                    << refused + "服务器不接受用户名或密码,服务器回答“530 Authentication failed.”";
    // Nothing answered: no server's words are made up.
    QTest::newRow("server down") << "down" << "pictures" << "" << 0
                                 << refused + "连接被拒绝:这个地址和端口上没有服务器应答 (Connection refused)";
    QTest::newRow("silent after its greeting") << "silent" << "pictures" << "" << 0
                                               << "服务器%1在1秒内没有回答,报告图片没有上传";
}

// A refused upload says which server refused what and why, in the
// program's words beside the server's own, and names a file it may have
// left there cut; where nothing answered, it says so.
void TestUploadServers::ftpFailuresSayWhy()
{
    QFETCH(QString, peer);
    QFETCH(QString, folder);
    QFETCH(QString, password);
    QFETCH(int, maxFileKiB);
    QFETCH(QString, reason);
    FtpTestServer::Options options;
    options.maxFileKiB = maxFileKiB;
    FtpTestServer ftp(options);
    QTcpServer silent;
    QList<QTcpSocket *> greeted;
    QByteArray heard; // what the silent server was told
    upload::UploadSettings settings;
    if (peer == QLatin1String("pyftpdlib")) {
        QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
        QVERIFY(QDir(ftp.rootPath()).mkpath(QStringLiteral("pictures")));
        settings = ftpSettings(ftp, 0, folder);
    } else {
        settings = ftpSettings(ftp, 0, folder);
        settings.ftp.host = peers::loopbackHost();
        settings.ftp.port = QString::number(peers::freeLoopbackPort());
        if (peer == QLatin1String("silent")) {
            QVERIFY(silent.listen(QHostAddress(peers::loopbackHost())));
            settings.ftp.port = QString::number(silent.serverPort());
            connect(&silent, &QTcpServer::newConnection, this, [&] {
                while (QTcpSocket *s = silent.nextPendingConnection()) {
                    // A greeting of several lines, as many servers give one.
                    s->write("220-Welcome to the site's server\r\n220-second line\r\n220 ready\r\n");
                    connect(s, &QTcpSocket::readyRead, this, [&heard, s] { heard += s->readAll(); });
                    greeted << s;
                }
            });
        }
    }
    if (!password.isEmpty())
        settings.ftp.password = password;
    const QString name = QStringLiteral("A1_%1.jpg").arg(m_testID);
    const QString saved = savePicture(name);
    upload::ResultUploads uploads;
    if (peer == QLatin1String("silent"))
        uploads.uploader().setTimeoutMs(1000);
    QSignalSpy done(&uploads, &upload::ResultUploads::transferFinished);
    uploads.uploadStored(m_testID, saved, settings);
    const Outcome outcome = waitForOutcome(done, 30000);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.reason, reason.arg(QStringLiteral("%1:%2").arg(settings.ftp.host, settings.ftp.port),
                                        QStringLiteral("/%1/%2").arg(folder, name)));
    if (peer == QLatin1String("silent")) { // the greeting read whole, then the login began
        QCOMPARE(greeted.size(), 1);
        QCOMPARE(heard, QByteArray("USER ") + settings.ftp.user.toUtf8() + "\r\n");
    }
    if (peer == QLatin1String("pyftpdlib"))
        QVERIFY2(waitUntil([&] { return ftp.sessionsClosed(); }, 30000), qPrintable(ftp.logText()));
}

void TestUploadServers::ftpGivenUpSaysWhatWentOut_data()
{
    QTest::addColumn<QString>("behaviour"); // of the server (FtpTestServer::Options)
    QTest::addColumn<int>("size");          // of the picture
    QTest::addColumn<QString>("reason");    // %1: host:port, %2: the file on the server, %3: the size
    QTest::addColumn<bool>("known");        // whether the picture is surely not on the server whole
    const QString silent = QStringLiteral("服务器%1在3秒内没有回答");
    const QString cut = QStringLiteral("。服务器上可能留下了不完整的文件%2,请删除它或重新上传");
    // What the local socket took is no count of what reached the server:
    // a server that stops reading at 64 KiB leaves a large file partly in
    // the connection and a small one wholly in the system's buffers. Only
    // what the server confirmed is told, and that the rest is not known.
    const QString unconfirmed = silent + ",没有确认收到报告图片\\(共%3字节\\),不知道它收到了多少" + cut;
    QTest::newRow("none of it went out") << "silentAtStor" << 2000 << silent + ",报告图片没有发出" << true;
    QTest::newRow("the server stops reading a large file") << "stallsInFile" << 64 * 1024 * 1024 << unconfirmed << false;
    QTest::newRow("the server stops reading a picture of 300 KB")
        << "stallsInFile" << 300 * 1024 << unconfirmed << false;
    QTest::newRow("all of it went out, no word after") << "silentAfterFile" << 2000 << unconfirmed << false;
    // A server for FTPS only is no wrong password.
    QTest::newRow("the server takes FTPS only")
        << "demandsTls" << 2000
        << "服务器%1没有接收报告图片:服务器只接受加密的连接\\(FTPS\\),本程序以普通FTP上传,"
           "服务器回答“550 SSL/TLS required on the control channel.”"
        << true;
}

// An FTP put given up after STOR says what this side knows: nothing went
// out, or the server confirmed nothing of it and how much it took is not
// known; and names a file it may have left on the server cut; a server that takes only encrypted connections is told as such.
void TestUploadServers::ftpGivenUpSaysWhatWentOut()
{
    QFETCH(QString, behaviour);
    QFETCH(int, size);
    QFETCH(QString, reason);
    QFETCH(bool, known);
    FtpTestServer::Options options;
    options.behaviour = behaviour;
    FtpTestServer ftp(options);
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
    QVERIFY(QDir(ftp.rootPath()).mkpath(QStringLiteral("pictures")));
    const upload::UploadSettings settings = ftpSettings(ftp, 0, QStringLiteral("pictures"));
    const QString name = QStringLiteral("A1_%1.jpg").arg(m_testID);
    const QString saved = QDir(m_dir->filePath(QStringLiteral("pictures"))).filePath(name);
    {
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));
    }
    upload::ResultUploads uploads;
    uploads.uploader().setTimeoutMs(3000);
    QSignalSpy done(&uploads, &upload::ResultUploads::transferFinished);
    uploads.uploadStored(m_testID, saved, settings);
    const Outcome outcome = waitForOutcome(done, 60000);
    QVERIFY(!outcome.ok);
    const QString pattern = reason.arg(QRegularExpression::escape(QStringLiteral("%1:%2").arg(ftp.host()).arg(ftp.port())),
                                       QRegularExpression::escape(QStringLiteral("/pictures/%1").arg(name)),
                                       QString::number(size));
    QVERIFY2(QRegularExpression(QStringLiteral("^%1$").arg(pattern)).match(outcome.reason).hasMatch(),
             qPrintable(outcome.reason + QStringLiteral("\n") + pattern));
    QCOMPARE(done.first().at(5).toBool(), known);
}

void TestUploadServers::controlCharactersNeverReachTheServer_data()
{
    QTest::addColumn<QString>("field"); // host, user, password, folder, file
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("folder deletes") << "folder" << "pics\r\nDELE /victim1.txt\r\nNOOP"
                                    << "“FTP上传路径”中不能含有换行符或其他控制字符";
    QTest::newRow("folder makes a folder") << "folder" << "up\r\nMKD injected"
                                           << "“FTP上传路径”中不能含有换行符或其他控制字符";
    QTest::newRow("user deletes before the password") << "user" << "qxftp\r\nDELE /victim1.txt"
                                                      << "“FTP服务器用户名”中不能含有换行符或其他控制字符";
    QTest::newRow("password") << "password" << "pw\nDELE /victim1.txt"
                              << "“FTP服务器密码”中不能含有换行符或其他控制字符";
    QTest::newRow("host") << "host" << "127.0.0.1\r\nDELE /victim1.txt"
                          << "“FTP服务器IP”中不能含有换行符或其他控制字符";
    QTest::newRow("file name") << "file" << "A1\r\nDELE victim1.txt\r\n.jpg"
                               << "“报告图片文件名”中不能含有换行符或其他控制字符";
    QTest::newRow("next line, unicode") << "folder" << QStringLiteral("pics\u2028DELE /victim1.txt")
                                        << "“FTP上传路径”中不能含有换行符或其他控制字符";
}

void TestUploadServers::controlCharactersNeverReachTheServer()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    FtpTestServer ftp;
    QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
    QVERIFY(QDir(ftp.rootPath()).mkpath(QStringLiteral("pics")));
    const QByteArray victim("keep me");
    {
        QFile file(ftp.rootPath() + QStringLiteral("/victim1.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(victim), qint64(victim.size()));
    }
    const QString saved = savePicture(field == QLatin1String("file") ? value : QStringLiteral("A1_%1.jpg").arg(m_testID));
    QVERIFY(!saved.isEmpty());
    upload::ResultUploads uploads;
    QSignalSpy status(&uploads, &upload::ResultUploads::statusChanged);
    QSignalSpy done(&uploads, &upload::ResultUploads::transferFinished);
    upload::UploadSettings s = ftpSettings(ftp, 0, QStringLiteral("pics"));
    if (field == QLatin1String("host"))
        s.ftp.host = value;
    else if (field == QLatin1String("user"))
        s.ftp.user = value;
    else if (field == QLatin1String("password"))
        s.ftp.password = value;
    else if (field == QLatin1String("folder"))
        s.ftp.folder = value;
    uploads.uploadStored(m_testID, saved, s);
    // Refused at once, with its outcome like a transfer that failed.
    QCOMPARE(status.last().at(0).toString(), shown);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).value<Transfer>(), Transfer::Ftp);
    QVERIFY(!done.first().at(2).toBool());
    QCOMPARE(done.first().at(3).toString(), shown);
    done.clear();
    // Nothing went out: had it, the server would have had it by the time a
    // correct upload on a new connection is through.
    s.ftp = ftpSettings(ftp, 0, QStringLiteral("pics")).ftp;
    const QString good = savePicture(QStringLiteral("A1_%1.jpg").arg(m_testID));
    uploads.uploadStored(m_testID, good, s);
    const Outcome outcome = waitForOutcome(done);
    QVERIFY2(outcome.ok, qPrintable(outcome.reason + ftp.logText()));
    QCOMPARE(done.size(), 1);
    QCOMPARE(readFile(ftp.rootPath() + QStringLiteral("/victim1.txt")), victim);
    QVERIFY(!QFileInfo::exists(ftp.rootPath() + QStringLiteral("/injected")));
    QVERIFY(!QFileInfo::exists(ftp.rootPath() + QStringLiteral("/up")));
    QCOMPARE(QDir(ftp.rootPath() + QStringLiteral("/pics")).entryList(QDir::Files),
             QStringList{QStringLiteral("A1_%1.jpg").arg(m_testID)});
    QVERIFY2(!ftp.logText().contains(QStringLiteral("DELE")), qPrintable(ftp.logText()));
    // The session is closed once the upload is through: no login is left open on the site's server.
    QVERIFY2(waitUntil([&] { return ftp.sessionsClosed(); }, 30000), qPrintable(ftp.logText()));
}

void TestUploadServers::noSavedPictureSendsNothing()
{
    upload::ResultUploads uploads;
    QSignalSpy status(&uploads, &upload::ResultUploads::statusChanged);
    QSignalSpy done(&uploads, &upload::ResultUploads::transferFinished);
    uploads.uploadStored(m_testID, QString(), settings());
    // The picture's outcome comes too: failed, with its reason.
    QVERIFY(waitUntilCount(done, 2));
    for (const QList<QVariant> &outcome : done) {
        if (outcome.at(0).value<Transfer>() == Transfer::Json)
            QVERIFY2(outcome.at(2).toBool(), qPrintable(outcome.at(3).toString()));
        else
            QCOMPARE(outcome.at(3).toString(), QStringLiteral("结果%1没有保存的报告图片,图片未上传").arg(m_testID));
    }
    QCOMPARE(m_http->requests().size(), 1);
    QCOMPARE(m_http->lastRequest().path, QStringLiteral("/result"));
    QVERIFY(status.first().at(0).toString() == QStringLiteral("结果%1没有保存的报告图片,图片未上传").arg(m_testID));
}

void TestUploadServers::manyUploadsLeaveNoThreads()
{
    const QString saved = savePicture(QStringLiteral("A1_%1.jpg").arg(m_testID));
    upload::ResultUploads uploads;
    QSignalSpy done(&uploads, &upload::ResultUploads::transferFinished);
    // One round first: the network library's own threads are there from then on.
    uploads.uploadStored(m_testID, saved, settings());
    QVERIFY(waitUntilCount(done, 2));
    const int before = threadCount();
    for (int i = 0; i < 50; ++i)
        uploads.uploadStored(m_testID, saved, settings());
    QVERIFY(waitUntilCount(done, 2 + 100, 60000));
    for (const QList<QVariant> &outcome : done)
        QVERIFY2(outcome.at(2).toBool(), qPrintable(outcome.at(3).toString()));
    QCOMPARE(m_http->requests().size(), 102);
    QCOMPARE(uploads.uploader().running(), 0);
    QVERIFY2(threadCount() <= before + 1, qPrintable(QStringLiteral("%1 threads before, %2 after")
                                                         .arg(before).arg(threadCount())));
}

// An FTP put that ends while a statement waits for another program's lock
// on the local database is told once the wait is over, also when what was
// held before it makes a statement wait again (the put is gone by then).
void TestUploadServers::ftpOutcomeHeldThroughALockWaitIsTold()
{
    // An FTP server that takes the connection and never greets: the put
    // stays under way until it is cancelled.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    QVERIFY(!savePicture(QStringLiteral("A1_%1.jpg").arg(m_testID)).isEmpty());
    QString error;
    const QUrl url = upload::ftpUrl({QStringLiteral("127.0.0.1"), QString::number(silent.serverPort()),
                                     QStringLiteral("user"), QStringLiteral("pass"), QStringLiteral("pictures")},
                                    QStringLiteral("A1_%1.jpg").arg(m_testID), &error);
    QVERIFY2(url.isValid(), qPrintable(error));
    upload::Uploader uploader(60000);
    QSignalSpy done(&uploader, &upload::Uploader::transferFinished);
    uploader.putFtp(m_testID, url, m_dir->filePath(QStringLiteral("pictures/A1_%1.jpg").arg(m_testID)));
    QVERIFY(silent.waitForNewConnection(30000));

    // Another program holds the database; the program's statements wait
    // for it a short while and give up.
    const QString holderName = QStringLiteral("other_program");
    const auto letGo = qScopeGuard([&] {
        {
            QSqlDatabase holder = QSqlDatabase::database(holderName, false);
            QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
            holder.close();
        }
        QSqlDatabase::removeDatabase(holderName);
    });
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holderName);
        holder.setDatabaseName(QSqlDatabase::database().databaseName());
        QVERIFY(holder.open());
        QSqlQuery hold(holder);
        QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(hold.exec(QStringLiteral("update Unit set UnitName='other program'")));
    }
    QSqlDatabase db = QSqlDatabase::database();
    if (!storage::LockWait::install(db, 300))
        QSKIP("the database driver runs on another SQLite");
    auto write = [] { return QSqlQuery().exec(QStringLiteral("update Unit set UnitName='this program'")); };
    QVERIFY(!write());
    QVERIFY(storage::LockWait::instance().underWay());
    // Held: something that writes (and waits again), then the put's end.
    int written = 0;
    storage::LockWait::instance().whenFree(&uploader, [&] {
        write();
        ++written;
    });
    uploader.abort(m_testID);
    QVERIFY(done.isEmpty());
    QVERIFY(done.wait(30000));
    QCOMPARE(written, 1);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).value<Transfer>(), Transfer::Ftp);
    QCOMPARE(done.at(0).at(1).toString(), m_testID);
    QCOMPARE(done.at(0).at(2).toBool(), false);
    QVERIFY2(done.at(0).at(3).toString().contains(QStringLiteral("已取消")),
             qPrintable(done.at(0).at(3).toString()));
    QCOMPARE(uploader.running(), 0);
}

// A send cancelled after its data reached the server, before the server
// answered: the server holds it (whole), so it is never told as not
// delivered; whether the server took it is not known. Each kind of send,
// against the real servers.
void TestUploadServers::cancelAfterTheDataWentOut_data()
{
    QTest::addColumn<QString>("kind"); // "json", "picture" or "ftp"
    QTest::addColumn<QString>("reason");
    QTest::newRow("JSON post") << "json" << "已取消:结果数据已发出,没有等到服务器%1的回答,不知道它是否收到了";
    QTest::newRow("picture post") << "picture" << "已取消:报告图片已发出,没有等到服务器%1的回答,不知道它是否收到了";
    QTest::newRow("FTP put") << "ftp"
                             << "已取消:报告图片已开始发送,服务器%1没有确认收到,不知道它收到了多少。"
                                "服务器上可能留下了不完整的文件%2,请删除它或重新上传";
}

void TestUploadServers::cancelAfterTheDataWentOut()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString name = QStringLiteral("A1_%1.jpg").arg(m_testID);
    const QString saved = savePicture(name);
    QVERIFY(!saved.isEmpty());
    FtpTestServer::Options options;
    options.behaviour = QStringLiteral("silentAfterFile");
    FtpTestServer ftp(options);
    upload::UploadSettings s = settings();
    m_http->route("POST", QStringLiteral("/slow"), HttpTestResponse::text("ok").delayed(600000));
    std::function<bool()> arrived;
    QString server;
    if (kind == QLatin1String("ftp")) {
        QVERIFY2(ftp.start(), qPrintable(ftp.errorString()));
        QVERIFY(QDir(ftp.rootPath()).mkpath(QStringLiteral("pictures")));
        s = ftpSettings(ftp, 0, QStringLiteral("pictures"));
        const QString onServer = ftp.rootPath() + QStringLiteral("/pictures/") + name;
        arrived = [onServer] { return QFileInfo(onServer).size() == pictureBytes().size(); };
        server = QStringLiteral("%1:%2").arg(ftp.host()).arg(ftp.port());
        reason = reason.arg(server, QStringLiteral("/pictures/") + name);
    } else {
        const QUrl slow = m_http->url(QStringLiteral("/slow"));
        // The picture goes after the result data the server took.
        if (kind == QLatin1String("json")) {
            s.serverAddress = slow.toString();
            s.reportAddress.clear();
        } else {
            s.reportAddress = slow.toString();
        }
        arrived = [this] {
            const QList<HttpTestRequest> requests = m_http->requests();
            return std::any_of(requests.begin(), requests.end(),
                               [](const HttpTestRequest &r) { return r.path == QLatin1String("/slow"); });
        };
        reason = reason.arg(serverOf(slow));
    }
    upload::ResultUploads uploads;
    QSignalSpy done(&uploads, &upload::ResultUploads::transferFinished);
    uploads.uploadStored(m_testID, saved, s);
    QVERIFY2(waitUntil(arrived, 60000), qPrintable(ftp.logText()));
    const Transfer cancelled = kind == QLatin1String("json") ? Transfer::Json
                               : kind == QLatin1String("picture") ? Transfer::Picture
                                                                  : Transfer::Ftp;
    auto outcomeOf = [&]() -> const QList<QVariant> * {
        for (const QList<QVariant> &d : qAsConst(done)) {
            if (d.at(0).value<Transfer>() == cancelled)
                return &d;
        }
        return nullptr;
    };
    QVERIFY(!outcomeOf());
    uploads.uploader().abort(m_testID);
    QVERIFY(waitUntil([&] { return outcomeOf() != nullptr; }, 60000));
    const QList<QVariant> &outcome = *outcomeOf();
    QVERIFY(!outcome.at(2).toBool());
    // The progress that says the body went out may come after the cancel:
    // then the reason does not say that it went out, but never that it
    // was not delivered.
    const QString told = outcome.at(3).toString();
    QVERIFY2(told == reason || (kind != QLatin1String("ftp") && told == QStringLiteral("已取消:没有等到服务器%1的回答,不知道它是否收到了%2")
                                                                          .arg(serverOf(m_http->url(QStringLiteral("/slow"))),
                                                                               kind == QLatin1String("json") ? QStringLiteral("结果数据") : QStringLiteral("报告图片"))),
             qPrintable(told));
    QCOMPARE(outcome.at(5).toBool(), false); // not known
}

// A send cancelled while its connection was still being made (a server that
// takes the connection and never answers the TLS handshake): none of the
// data went out, so it is surely not delivered.
void TestUploadServers::cancelBeforeTheDataWentOut()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QUrl url(QStringLiteral("https://127.0.0.1:%1/result").arg(silent.serverPort()));
    upload::Uploader uploader;
    QSignalSpy done(&uploader, &upload::Uploader::transferFinished);
    uploader.postJson(m_testID, url, "[{}]");
    QVERIFY(waitUntil([&] { return silent.hasPendingConnections(); }, kOutcomeWaitMs));
    uploader.abort(m_testID);
    const Outcome outcome = waitForOutcome(done);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.reason, QStringLiteral("服务器%1没有接收结果数据:已取消").arg(serverOf(url)));
    QCOMPARE(done.first().at(5).toBool(), true); // known: not delivered
}

QTEST_GUILESS_MAIN(TestUploadServers)
#include "tst_upload_servers.moc"

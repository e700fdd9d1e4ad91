/*
 * Tests HttpTestServer from both ends at once. Each test starts its own server in the test thread
 * and routes a method and path to a canned HttpTestResponse or a handler. It then sends requests
 * through QNetworkAccessManager or a raw QTcpSocket and checks both the reply and the
 * HttpTestRequest list the server recorded. All waiting goes through QSignalSpy::wait or QTRY
 * macros, which spin the event loop; the server only reads and answers while that loop runs. The
 * TLS tests share one TestCertificateAuthority made in initTestCase, and parseMultipartFormData is
 * also tested on its own.
 */
#include "httptestserver.h"
#include "testcertificateauthority.h"
#include "testpace.h"

#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslSocket>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

// Base bound for every wait; each use passes it through pacedMs first.
const int kWaitMs = 10000;

// Waits (bounded) for the reply to finish; false when it did not.
bool waitFinished(QNetworkReply *reply)
{
    // A finished reply will not emit finished again, and a spy only records signals sent after it
    // exists, so without this check the wait would run to its bound and report failure.
    if (reply->isFinished())
        return true;
    QSignalSpy finished(reply, &QNetworkReply::finished);
    return finished.wait(pacedMs(kWaitMs));
}

int statusOf(QNetworkReply *reply)
{
    // A reply that never saw a status line has no such attribute, and toInt of the invalid
    // QVariant gives 0; the rows expecting status 0 rely on this.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Sends raw bytes on a fresh connection and returns everything the server
// wrote until it closed the connection (bounded). The event loop runs
// meanwhile, so the server in this thread can answer.
QByteArray exchangeRaw(quint16 port, const QByteArray &bytes)
{
    QTcpSocket socket;
    // The spy exists before connecting so a close right after the answer is not missed. On either
    // timeout a marker text is returned, so the caller's startsWith check fails and prints it.
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(pacedMs(kWaitMs)))
        return "no connection";
    socket.write(bytes);
    if (!closed.wait(pacedMs(kWaitMs)))
        return "not closed: " + socket.readAll();
    // Bytes received before the close stay in the socket's read buffer, so reading after
    // disconnected still yields the whole answer.
    return socket.readAll();
}

// Bytes that look like a small JPEG and hold CRLF and dashes inside.
QByteArray jpegLikeBytes()
{
    // The explicit size 11 is needed because the literal holds zero bytes, where the const char*
    // constructor would stop early. The CRLF and dash line mimic a boundary the parser must not
    // split on. char(i * 7) keeps the low 8 bits, so i = 40 gives 280, stored as 24. Total: 11 +
    // 22 + 2048 + 2 = 2083 bytes.
    QByteArray bytes("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11);
    bytes += "\r\n--not-the-boundary\r\n";
    for (int i = 0; i < 2048; ++i)
        bytes += char(i * 7);
    bytes += QByteArray("\xFF\xD9", 2);
    return bytes;
}

} // namespace

class TestPeersHttp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void getAnswersScriptedJsonAndRecordsQuery();
    void postJsonReachesHandler();
    void unroutedPathGets404();
    void multipartUploadIsSplitIntoParts();
    void faults_data();
    void faults();
    void delayedAnswerOutlastsClientTimeout();
    void keepAlive_data();
    void keepAlive();
    void chunkedAndPipelinedRequestsOnOneConnection();
    void expectContinueIsHonoured();
    void badRequestsAreRefused_data();
    void badRequestsAreRefused();
    void multipartParser_data();
    void multipartParser();
    void certificateNamesLoopback();
    void httpsWithTrustedCa();
    void httpsWithoutCaIsRejected();

private:
    // Created once in initTestCase and shared by the certificate and HTTPS tests; it outlives
    // every local server that borrows it through listenTls.
    std::unique_ptr<TestCertificateAuthority> m_ca;
};

void TestPeersHttp::initTestCase()
{
    m_ca = std::make_unique<TestCertificateAuthority>();
    QVERIFY2(m_ca->isValid(), qPrintable(m_ca->errorString()));
}

void TestPeersHttp::getAnswersScriptedJsonAndRecordsQuery()
{
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    server.route("GET", QStringLiteral("/api/person"),
                 HttpTestResponse::json(QByteArray(R"({"name":"张三","number":"A1"})")));
    QSignalSpy received(&server, &HttpTestServer::requestReceived);

    QNetworkAccessManager manager;
    // The query covers three encodings: %20 must arrive as a space, the percent-encoded UTF-8
    // bytes as the single character compared below, and a literal + must stay + rather than turn
    // into a space.
    QNetworkRequest request(server.url(QStringLiteral("/api/person?number=A%201&name=%E5%BC%A0&x=a+b")));
    request.setRawHeader("X-Token", "t1");
    // The reply is declared after the manager, so it is destroyed first when the scope ends.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QVERIFY(waitFinished(reply.get()));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(statusOf(reply.get()), 200);
    QVERIFY(reply->header(QNetworkRequest::ContentTypeHeader).toString().startsWith(QLatin1String("application/json")));
    QCOMPARE(QJsonDocument::fromJson(reply->readAll()).object().value(QLatin1String("name")).toString(), QStringLiteral("张三"));

    QCOMPARE(received.count(), 1);
    // requestReceived carries the request as its first argument, read back through QVariant.
    const auto seen = received.at(0).at(0).value<HttpTestRequest>();
    QCOMPARE(seen.method, QByteArray("GET"));
    QCOMPARE(seen.path, QStringLiteral("/api/person"));
    QCOMPARE(seen.queryItem(QStringLiteral("number")), QStringLiteral("A 1"));
    QCOMPARE(seen.queryItem(QStringLiteral("name")), QStringLiteral("张"));
    QCOMPARE(seen.queryItem(QStringLiteral("x")), QStringLiteral("a+b"));
    QVERIFY(!seen.hasQueryItem(QStringLiteral("missing")));
    // The header was sent as X-Token and is looked up in lower case, so header lookup must ignore
    // case.
    QCOMPARE(seen.header("x-token"), QByteArray("t1"));
    QVERIFY(!seen.secure);
    QCOMPARE(server.requests().size(), 1);
}

void TestPeersHttp::postJsonReachesHandler()
{
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    // A handler gets the parsed request and builds the answer from it; the 201 and the echoed
    // field show the handler, not a fixed response, produced the reply.
    server.route("POST", QStringLiteral("/upload"), [](const HttpTestRequest &request) {
        QJsonObject answer;
        answer.insert(QStringLiteral("stored"), request.json().object().value(QLatin1String("testId")));
        return HttpTestResponse::json(QJsonDocument(answer), 201);
    });

    QNetworkAccessManager manager;
    QNetworkRequest request(server.url(QStringLiteral("/upload")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QByteArray body = R"({"testId":"20240101093000","weight":61.5})";
    std::unique_ptr<QNetworkReply> reply(manager.post(request, body));
    QVERIFY(waitFinished(reply.get()));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(statusOf(reply.get()), 201);
    QCOMPARE(reply->readAll(), QByteArray(R"({"stored":"20240101093000"})"));

    const HttpTestRequest seen = server.lastRequest();
    QCOMPARE(seen.method, QByteArray("POST"));
    QCOMPARE(seen.body, body);
    QCOMPARE(seen.header("Content-Type"), QByteArray("application/json"));
    // The recorded Content-Length must equal the body's byte count.
    QCOMPARE(seen.header("Content-Length"), QByteArray::number(body.size()));
    QCOMPARE(seen.json().object().value(QLatin1String("weight")).toDouble(), 61.5);
}

void TestPeersHttp::unroutedPathGets404()
{
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    server.route("POST", QStringLiteral("/only-post"), HttpTestResponse::text("ok"));

    QNetworkAccessManager manager;
    // Routes match on method as well as path: a GET to the POST-only path gets 404 like an unknown
    // path, and both misses are still recorded, hence the count of 2.
    for (const QString &path : {QStringLiteral("/nowhere"), QStringLiteral("/only-post")}) {
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(server.url(path))));
        QVERIFY(waitFinished(reply.get()));
        QCOMPARE(reply->error(), QNetworkReply::ContentNotFoundError);
        QCOMPARE(statusOf(reply.get()), 404);
    }
    QCOMPARE(server.requests().size(), 2);
}

void TestPeersHttp::multipartUploadIsSplitIntoParts()
{
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    server.route("POST", QStringLiteral("/photo"), HttpTestResponse::json("{}"));

    // The multipart object is heap-allocated and reparented to the reply once the reply exists, so
    // it lives through the upload and is deleted with the reply.
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart field;
    field.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"personNumber\""));
    field.setBody("A1");
    QHttpPart photo;
    photo.setHeader(QNetworkRequest::ContentDispositionHeader,
                    QStringLiteral("form-data; name=\"photo\"; filename=\"A1.jpg\""));
    photo.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/jpeg"));
    photo.setBody(jpegLikeBytes());
    multi->append(field);
    multi->append(photo);

    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.post(QNetworkRequest(server.url(QStringLiteral("/photo"))), multi));
    multi->setParent(reply.get());
    QVERIFY(waitFinished(reply.get()));
    QCOMPARE(reply->error(), QNetworkReply::NoError);

    QString error;
    // multipartParts splits the recorded body again and leaves error empty on success; the photo
    // must equal a fresh jpegLikeBytes(), dash line included.
    const QList<MultipartPart> parts = server.lastRequest().multipartParts(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts.at(0).name, QStringLiteral("personNumber"));
    QVERIFY(parts.at(0).fileName.isEmpty());
    QCOMPARE(parts.at(0).data, QByteArray("A1"));
    QCOMPARE(parts.at(1).name, QStringLiteral("photo"));
    QCOMPARE(parts.at(1).fileName, QStringLiteral("A1.jpg"));
    QCOMPARE(parts.at(1).contentType, QByteArray("image/jpeg"));
    QCOMPARE(parts.at(1).data, jpegLikeBytes());
}

void TestPeersHttp::faults_data()
{
    QTest::addColumn<HttpTestResponse>("response");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("status");
    // Status 0 means no status line reached the client. A truncated body still delivers the 200
    // head, so the error comes from the early close while the status stays 200.
    QTest::newRow("server error") << HttpTestResponse::withStatus(500)
                                  << int(QNetworkReply::InternalServerError) << 500;
    QTest::newRow("closed without answer") << HttpTestResponse::withFault(HttpTestResponse::Fault::CloseWithoutAnswer)
                                           << int(QNetworkReply::RemoteHostClosedError) << 0;
    QTest::newRow("malformed answer") << HttpTestResponse::withFault(HttpTestResponse::Fault::MalformedAnswer)
                                      << int(QNetworkReply::RemoteHostClosedError) << 0;
    QTest::newRow("truncated body") << HttpTestResponse::withFault(HttpTestResponse::Fault::TruncatedBody)
                                    << int(QNetworkReply::RemoteHostClosedError) << 200;
}

void TestPeersHttp::faults()
{
    QFETCH(HttpTestResponse, response);
    QFETCH(int, error);
    QFETCH(int, status);
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    // The empty method on this route still serves the client's POST: the server error row expects
    // 500, not 404.
    server.route(QByteArray(), QStringLiteral("/lookup"), response);

    QNetworkAccessManager manager;
    QNetworkRequest request(server.url(QStringLiteral("/lookup")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    std::unique_ptr<QNetworkReply> reply(manager.post(request, QByteArray("{}")));
    QVERIFY(waitFinished(reply.get()));
    QCOMPARE(int(reply->error()), error);
    QCOMPARE(statusOf(reply.get()), status);
    // Qt may send the request once more after a silent close, so at least one.
    QVERIFY(!server.requests().isEmpty());
    QCOMPARE(server.requests().first().body, QByteArray("{}"));
}

void TestPeersHttp::delayedAnswerOutlastsClientTimeout()
{
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    // The patient request must sit through these 600 ms; the elapsed check below allows 50 ms of
    // slack.
    server.route("GET", QStringLiteral("/slow"), HttpTestResponse::text("late").delayed(600));
    // The impatient client's answer is held far longer than its timeout, so
    // a loaded machine that runs its timer late still sees it cut.
    server.route("GET", QStringLiteral("/slower"), HttpTestResponse::text("later").delayed(600000));

    QNetworkAccessManager manager;
    QNetworkRequest impatient(server.url(QStringLiteral("/slower")));
    // setTransferTimeout makes Qt abort the reply after 100 ms without progress, which shows up as
    // OperationCanceledError.
    impatient.setTransferTimeout(100);
    std::unique_ptr<QNetworkReply> cut(manager.get(impatient));
    QVERIFY(waitFinished(cut.get()));
    QCOMPARE(cut->error(), QNetworkReply::OperationCanceledError);

    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QNetworkReply> patient(manager.get(QNetworkRequest(server.url(QStringLiteral("/slow")))));
    QVERIFY(waitFinished(patient.get()));
    QCOMPARE(patient->error(), QNetworkReply::NoError);
    QCOMPARE(patient->readAll(), QByteArray("late"));
    QVERIFY(clock.elapsed() >= 550);
}

void TestPeersHttp::keepAlive_data()
{
    QTest::addColumn<bool>("keepAlive");
    QTest::addColumn<int>("connections");
    // With keep-alive the three sequential GETs share one connection; without it each request
    // opens its own.
    QTest::newRow("kept alive") << true << 1;
    QTest::newRow("closed after each") << false << 3;
}

void TestPeersHttp::keepAlive()
{
    QFETCH(bool, keepAlive);
    QFETCH(int, connections);
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    server.setKeepAlive(keepAlive);
    server.route("GET", QStringLiteral("/ping"), HttpTestResponse::text("pong"));

    QNetworkAccessManager manager;
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(server.url(QStringLiteral("/ping")))));
        QVERIFY(waitFinished(reply.get()));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("pong"));
    }
    QCOMPARE(server.requests().size(), 3);
    QCOMPARE(server.connectionCount(), connections);
    // Connections are numbered from 1 in opening order, so the last request's number equals the
    // count: 1 when kept alive, 3 otherwise.
    QCOMPARE(server.requests().last().connection, connections);
}

void TestPeersHttp::chunkedAndPipelinedRequestsOnOneConnection()
{
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    server.route("POST", QStringLiteral("/echo"), [](const HttpTestRequest &request) {
        return HttpTestResponse::text(request.body);
    });
    server.route("GET", QStringLiteral("/second"), HttpTestResponse::text("two"));

    // Chunk 7 carries "Hello, " with its ;note=x extension ignored, chunk 5 carries "world", the 0
    // chunk ends the body and X-Trailer follows as a trailer. The GET is pipelined behind it in
    // the same write. Its Connection: close makes the server close after answering, which is what
    // lets exchangeRaw return.
    const QByteArray answer = exchangeRaw(server.port(),
                                          "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                                          "7;note=x\r\nHello, \r\n5\r\nworld\r\n0\r\nX-Trailer: yes\r\n\r\n"
                                          "GET /second HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const int first = answer.indexOf("HTTP/1.1 200 OK");
    const int second = answer.indexOf("HTTP/1.1 200 OK", first + 1);
    // first == 0 means nothing precedes the first answer, and the echoed body must end exactly
    // where the second answer begins.
    QVERIFY2(first == 0 && second > first, answer.constData());
    QVERIFY(answer.mid(first, second - first).endsWith("\r\n\r\nHello, world"));
    QVERIFY(answer.endsWith("\r\n\r\ntwo"));
    QVERIFY(answer.mid(second).contains("Connection: close"));

    QCOMPARE(server.requests().size(), 2);
    const HttpTestRequest echo = server.requests().at(0);
    QVERIFY(echo.chunked);
    QCOMPARE(echo.body, QByteArray("Hello, world"));
    // The trailer ends up among the request's headers.
    QCOMPARE(echo.header("X-Trailer"), QByteArray("yes"));
    QCOMPARE(server.requests().at(1).connection, echo.connection);
}

void TestPeersHttp::expectContinueIsHonoured()
{
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    server.route("PUT", QStringLiteral("/file"), HttpTestResponse::withStatus(204));

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.port());
    QVERIFY(socket.waitForConnected(pacedMs(kWaitMs)));
    // Only the head goes out at first; the server must answer 100 Continue and hold the request
    // unrecorded until the 4 bytes named by Content-Length arrive.
    socket.write("PUT /file HTTP/1.1\r\nHost: x\r\nContent-Length: 4\r\nExpect: 100-continue\r\n\r\n");
    QByteArray interim;
    // readAll is accumulated inside the retry so bytes from earlier polls are kept; the macro
    // spins the event loop between tries.
    QTRY_VERIFY_WITH_TIMEOUT((interim += socket.readAll()).contains("\r\n\r\n"), pacedMs(kWaitMs));
    // The exact comparison also shows the 204 was not sent ahead of the body.
    QCOMPARE(interim, QByteArray("HTTP/1.1 100 Continue\r\n\r\n"));
    QVERIFY(server.requests().isEmpty());
    socket.write("data");
    QByteArray final;
    QTRY_VERIFY_WITH_TIMEOUT((final += socket.readAll()).contains("\r\n\r\n"), pacedMs(kWaitMs));
    QVERIFY(final.startsWith("HTTP/1.1 204 "));
    QCOMPARE(server.lastRequest().body, QByteArray("data"));
}

void TestPeersHttp::badRequestsAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    // Every row must be refused before routing, with the status given in its row.
    QTest::newRow("no request line") << QByteArray("hello\r\n\r\n") << 400;
    QTest::newRow("header without colon") << QByteArray("GET / HTTP/1.1\r\nHost x\r\n\r\n") << 400;
    QTest::newRow("length not a number") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 4x\r\n\r\nabcd") << 400;
    QTest::newRow("negative length") << QByteArray("POST / HTTP/1.1\r\nContent-Length: -4\r\n\r\nabcd") << 400;
    QTest::newRow("two lengths") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab") << 400;
    QTest::newRow("bad chunk size") << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n") << 400;
    QTest::newRow("chunk without its CRLF") << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabcd\r\n") << 400;
    QTest::newRow("unknown coding") << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n") << 501;
    // The test sets the body limit to 1000, so a declared 1000000 is refused from the head alone,
    // before any body bytes exist.
    QTest::newRow("body too large") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n") << 413;
    // Hex FFFFFFFFFF is 1099511627775, far over the 1000 limit and beyond 32 bits, and must still
    // give 413.
    QTest::newRow("chunks too large") << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFFFF\r\n") << 413;
    QTest::newRow("other version") << QByteArray("GET / HTTP/2.0\r\n\r\n") << 505;
    // 70 * 1024 = 71680 bytes with no line end at all; the server must answer 431 rather than keep
    // waiting for the head to end.
    QTest::newRow("endless head") << QByteArray(70 * 1024, 'a') << 431;
}

void TestPeersHttp::badRequestsAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    HttpTestServer server;
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    server.setMaxBodySize(1000);
    // The fallback would answer anything that got through parsing, so a 200 "taken" or any
    // recorded request would show a bad request slipping past the checks.
    server.setFallback([](const HttpTestRequest &) { return HttpTestResponse::text("taken"); });
    const QByteArray answer = exchangeRaw(server.port(), bytes);
    QVERIFY2(answer.startsWith("HTTP/1.1 " + QByteArray::number(status) + ' '), answer.left(200).constData());
    // Each refusal closes the connection; exchangeRaw only returns once that close happens.
    QVERIFY(answer.contains("Connection: close"));
    QVERIFY(server.requests().isEmpty());
}

void TestPeersHttp::multipartParser_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("names"); // empty: malformed

    const QByteArray type = "multipart/form-data; boundary=XyZ";
    // The preamble before the first boundary is dropped, part a has empty data, and the ; inside
    // the quoted filename does not end it.
    QTest::newRow("preamble, bare boundary, empty part")
        << type << QByteArray("ignored\r\n--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n\r\n"
                              "--XyZ\r\nContent-Disposition: form-data; name=\"b\"; filename=\"x;y.jpg\"\r\n\r\nB\r\n--XyZ--\r\n")
        << QStringList{"a", "b"};
    // The media type is matched regardless of case, other parameters may come before the boundary,
    // and a quoted boundary may hold a colon.
    QTest::newRow("quoted boundary") << QByteArray("Multipart/Form-Data; charset=utf-8; boundary=\"q:1\"")
                                     << QByteArray("--q:1\r\nContent-Disposition: form-data; name=\"k\"\r\n\r\nv\r\n--q:1--")
                                     << QStringList{"k"};
    // This row and every row after it is malformed and must yield no parts and a non-empty error.
    QTest::newRow("no boundary") << QByteArray("multipart/form-data") << QByteArray("--XyZ--") << QStringList();
    QTest::newRow("other type") << QByteArray("application/json; boundary=XyZ") << QByteArray("--XyZ--") << QStringList();
    QTest::newRow("boundary absent in body") << type << QByteArray("plain text") << QStringList();
    QTest::newRow("closing boundary missing")
        << type << QByteArray("--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nhalf") << QStringList();
    QTest::newRow("headers cut off") << type << QByteArray("--XyZ\r\nContent-Disposition: form-da") << QStringList();
    QTest::newRow("header without name") << type << QByteArray("--XyZ\r\nbroken\r\n\r\nx\r\n--XyZ--") << QStringList();
    QTest::newRow("not form-data") << type << QByteArray("--XyZ\r\nContent-Type: text/plain\r\n\r\nx\r\n--XyZ--")
                                   << QStringList();
    QTest::newRow("boundary then garbage") << type << QByteArray("--XyZgarbage") << QStringList();
}

void TestPeersHttp::multipartParser()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, names);
    QString error;
    const QList<MultipartPart> parts = parseMultipartFormData(contentType, body, &error);
    QStringList seen;
    for (const MultipartPart &part : parts)
        seen << part.name;
    QCOMPARE(seen, names);
    // An error is reported exactly when the row expects no parts.
    QCOMPARE(error.isEmpty(), !names.isEmpty());
    // Only the first row's parts are checked in detail; its names identify it.
    if (names == QStringList{"a", "b"}) {
        QVERIFY(parts.at(0).data.isEmpty());
        QCOMPARE(parts.at(1).fileName, QStringLiteral("x;y.jpg"));
        QCOMPARE(parts.at(1).data, QByteArray("B"));
    }
}

void TestPeersHttp::certificateNamesLoopback()
{
    const QSslCertificate server = m_ca->serverCertificate();
    const auto names = server.subjectAlternativeNames();
    QVERIFY(names.values(QSsl::IpAddressEntry).contains(QStringLiteral("127.0.0.1")));
    QVERIFY(names.values(QSsl::DnsEntry).contains(QStringLiteral("localhost")));
    QCOMPARE(server.issuerInfo(QSslCertificate::CommonName), m_ca->caCertificate().subjectInfo(QSslCertificate::CommonName));

    // ScopedDefaultSslTrust adds the CA to Qt's default trust until it leaves scope; with it,
    // verification passes for localhost and fails for a name the certificate lacks.
    ScopedDefaultSslTrust trust(m_ca->caCertificates());
    QVERIFY(QSslCertificate::verify({server}, QStringLiteral("localhost")).isEmpty());
    QVERIFY(!QSslCertificate::verify({server}, QStringLiteral("example.org")).isEmpty());
}

void TestPeersHttp::httpsWithTrustedCa()
{
    HttpTestServer server;
    QVERIFY2(server.listenTls(*m_ca), qPrintable(server.errorString()));
    QCOMPARE(server.url().scheme(), QStringLiteral("https"));
    server.route("GET", QStringLiteral("/secure"), HttpTestResponse::json("[1]"));

    // The CA count is taken before the scope so the checks after it show the trust was removed on
    // exit.
    const int before = QSslConfiguration::defaultConfiguration().caCertificates().size();
    {
        ScopedDefaultSslTrust trust(m_ca->caCertificates());
        QVERIFY(QSslConfiguration::defaultConfiguration().caCertificates().contains(m_ca->caCertificate()));
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(server.url(QStringLiteral("/secure")))));
        QVERIFY(waitFinished(reply.get()));
        QVERIFY2(reply->error() == QNetworkReply::NoError, qPrintable(reply->errorString()));
        QCOMPARE(reply->readAll(), QByteArray("[1]"));
        QVERIFY(reply->sslConfiguration().peerCertificate() == m_ca->serverCertificate());

        QNetworkRequest request(server.url(QStringLiteral("/secure")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        // The POST hits a GET-only route and gets 404, yet its body is recorded like any plain
        // request.
        std::unique_ptr<QNetworkReply> post(manager.post(request, QByteArray("{\"a\":1}")));
        QVERIFY(waitFinished(post.get()));
        QCOMPARE(statusOf(post.get()), 404);
    }
    QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates().size(), before);
    QVERIFY(!QSslConfiguration::defaultConfiguration().caCertificates().contains(m_ca->caCertificate()));

    QCOMPARE(server.requests().size(), 2);
    QVERIFY(server.requests().at(0).secure);
    QCOMPARE(server.requests().at(1).body, QByteArray("{\"a\":1}"));
}

void TestPeersHttp::httpsWithoutCaIsRejected()
{
    HttpTestServer server;
    QVERIFY2(server.listenTls(*m_ca), qPrintable(server.errorString()));
    server.route("GET", QStringLiteral("/secure"), HttpTestResponse::json("[1]"));

    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(server.url(QStringLiteral("/secure")))));
    // The spy is attached right after get(); the handshake only runs once waitFinished spins the
    // event loop.
    QSignalSpy sslErrors(reply.get(), &QNetworkReply::sslErrors);
    QVERIFY(waitFinished(reply.get()));
    QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
    QVERIFY(!sslErrors.isEmpty());
    // Nothing was recorded: the failed handshake ends the exchange before any request is read.
    QVERIFY(server.requests().isEmpty());

    // The same server with the CA on the request itself is fine. Qt keeps
    // the connection (with the configuration it was made with) for reuse.
    manager.clearConnectionCache();
    QNetworkRequest trusted(server.url(QStringLiteral("/secure")));
    // This trust lives only on the request, unlike the default trust the earlier test changes; the
    // single recorded request is this one.
    trusted.setSslConfiguration(m_ca->trustingConfiguration());
    std::unique_ptr<QNetworkReply> ok(manager.get(trusted));
    QVERIFY(waitFinished(ok.get()));
    QVERIFY2(ok->error() == QNetworkReply::NoError, qPrintable(ok->errorString()));
    QCOMPARE(server.requests().size(), 1);
}

QTEST_GUILESS_MAIN(TestPeersHttp)
#include "tst_peers_http.moc"

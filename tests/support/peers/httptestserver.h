#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>

class QSslSocket;
class TestCertificateAuthority;

using HttpHeaderList = QList<QPair<QByteArray, QByteArray>>;

// One part of a multipart/form-data body.
struct MultipartPart
{
    QString name;             // the form field name
    QString fileName;         // empty when the part is no file
    QByteArray contentType;   // empty when the part names none
    HttpHeaderList headers;   // every header of the part, as sent
    QByteArray data;
};

// Splits a multipart/form-data body. `contentType` is the request's
// Content-Type header (it carries the boundary). An empty list and `error`
// filled when the body does not follow the format.
QList<MultipartPart> parseMultipartFormData(const QByteArray &contentType, const QByteArray &body,
                                            QString *error = nullptr);

// A request as the server received it.
struct HttpTestRequest
{
    QByteArray method;                         // "GET", "POST", ...
    QByteArray target;                         // as sent: path and query, still encoded
    QString path;                              // decoded, without the query
    QList<QPair<QString, QString>> queryItems; // decoded ("+" stays "+")
    QByteArray version;                        // "HTTP/1.1"
    HttpHeaderList headers;                    // in order, names as sent
    QByteArray body;                           // the whole body, chunks joined
    bool chunked = false;                      // the body came chunked
    bool secure = false;                       // came over TLS
    int connection = 0;                        // serial number of its connection, from 1

    // The first header of that name (case-insensitive); empty when none.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    // The first query value of that key; empty when none.
    QString queryItem(const QString &key) const;
    bool hasQueryItem(const QString &key) const;
    // The body read as JSON (null document when it is none).
    QJsonDocument json() const;
    // The body split as multipart/form-data.
    QList<MultipartPart> multipartParts(QString *error = nullptr) const;
};
Q_DECLARE_METATYPE(HttpTestRequest)

// What the server answers to one request.
struct HttpTestResponse
{
    enum class Fault {
        None,
        CloseWithoutAnswer, // the connection is closed, nothing is written
        MalformedAnswer,    // bytes that are no HTTP, then the connection closes
                            // (Qt reports it like a closed connection)
        TruncatedBody,      // Content-Length promises more than is sent, then it closes
        SilentInBody,       // the head and the first half of the body, then nothing
                            // more: the connection stays open (a server that hangs)
    };

    int status = 200;
    HttpHeaderList headers;
    QByteArray body;
    int delayMs = 0;          // the answer (or the fault) comes this much later
    Fault fault = Fault::None;
    // The head goes at once, the body a piece every `trickleStepMs`, spread
    // over `trickleMs` (at least a byte a piece): a slow but steady answer.
    int trickleMs = 0;
    int trickleStepMs = 50;

    static HttpTestResponse json(const QByteArray &body, int status = 200);
    static HttpTestResponse json(const QJsonDocument &document, int status = 200);
    static HttpTestResponse text(const QByteArray &body, int status = 200);
    static HttpTestResponse withStatus(int status); // e.g. 500, with a short text body
    static HttpTestResponse withFault(Fault fault);

    HttpTestResponse &header(const QByteArray &name, const QByteArray &value);
    HttpTestResponse &delayed(int ms);
    HttpTestResponse &trickled(int forMs, int stepMs = 50);
};

// How the server reads what a client sends on a connection: at most
// `bytesPerStep` every `stepMs` for the first `forMs` of the connection,
// then as it comes; with `stopAfter` of 0 or more it reads no more than
// that many bytes of the connection at all and stays silent (a server that
// stops taking a body part way). The server's own receive buffer is made
// small, so the client's sending follows the reading.
struct HttpReadPace
{
    int bytesPerStep = 0; // 0: read everything as it comes
    int stepMs = 50;
    int forMs = 0;
    qint64 stopAfter = -1;
};
Q_DECLARE_METATYPE(HttpTestResponse)

// An HTTP/1.1 server on 127.0.0.1 inside the test process, plain or over
// TLS. Routes are scripted by method and path; everything else gets 404.
// Every complete request is recorded and announced by requestReceived()
// before it is answered, so a test can QSignalSpy::wait on it.
//
// Request bodies may come with Content-Length or chunked; "Expect:
// 100-continue" is honoured. Connections are kept alive unless the client
// asks to close or setKeepAlive(false) was called; pipelined requests are
// answered in order. A request that cannot be parsed gets 400 and the
// connection is closed; it is not recorded.
class HttpTestServer : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<HttpTestResponse(const HttpTestRequest &)>;

    explicit HttpTestServer(QObject *parent = nullptr);
    ~HttpTestServer() override;

    // Listens on 127.0.0.1; port 0 takes a free port. False on failure,
    // with errorString().
    bool listen(quint16 port = 0);
    bool listenTls(const QSslCertificate &certificate, const QSslKey &key, quint16 port = 0);
    bool listenTls(const TestCertificateAuthority &authority, quint16 port = 0);
    void close();

    QString errorString() const { return m_error; }
    bool isListening() const;
    bool isTls() const { return m_tls; }
    quint16 port() const;
    // http(s)://127.0.0.1:<port> followed by `pathAndQuery`.
    QUrl url(const QString &pathAndQuery = QStringLiteral("/")) const;

    // Scripts the answer to `method` (empty: any method) on `path` (no query).
    // A later call for the same method and path replaces the earlier one.
    void route(const QByteArray &method, const QString &path, const HttpTestResponse &response);
    void route(const QByteArray &method, const QString &path, const Handler &handler);
    void removeRoute(const QByteArray &method, const QString &path);
    // Answers every request that no route takes (the default answers 404).
    void setFallback(const Handler &handler);

    void setKeepAlive(bool keepAlive) { m_keepAlive = keepAlive; }
    // For the connections accepted from now on.
    void setReadPace(const HttpReadPace &pace) { m_readPace = pace; }
    // Largest request body taken; a larger one is answered 413 (default 64 MiB).
    void setMaxBodySize(qint64 bytes) { m_maxBody = bytes; }

    QList<HttpTestRequest> requests() const { return m_requests; }
    HttpTestRequest lastRequest() const { return m_requests.value(m_requests.size() - 1); }
    void clearRequests() { m_requests.clear(); }
    // Connections accepted so far (keep-alive reuse shows as fewer than requests).
    int connectionCount() const { return m_connectionSerial; }

signals:
    void requestReceived(const HttpTestRequest &request);

private:
    struct Connection;
    class Listener;

    bool startListening(quint16 port);
    void accept(qintptr descriptor);
    void onReadable(QSslSocket *socket);
    void readPaced(QSslSocket *socket);
    void take(QSslSocket *socket, const QByteArray &bytes);
    void trickle(QSslSocket *socket, const QByteArray &body, int step, int stepMs, bool close);
    void process(QSslSocket *socket);
    bool parseOne(QSslSocket *socket, Connection &c);
    void finishRequest(QSslSocket *socket, Connection &c);
    void answer(QSslSocket *socket, const HttpTestResponse &response, bool close);
    void refuse(QSslSocket *socket, int status);
    HttpTestResponse dispatch(const HttpTestRequest &request) const;

    Listener *m_listener = nullptr;
    bool m_tls = false;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QString m_error;
    bool m_keepAlive = true;
    HttpReadPace m_readPace;
    qint64 m_maxBody = 64 * 1024 * 1024;
    int m_connectionSerial = 0;
    std::map<QSslSocket *, std::unique_ptr<Connection>> m_connections;
    QHash<QPair<QByteArray, QString>, Handler> m_routes;
    Handler m_fallback;
    QList<HttpTestRequest> m_requests;
};

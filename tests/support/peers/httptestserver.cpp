#include "httptestserver.h"

#include "testcertificateauthority.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QUrlQuery>

namespace {

// A head with no blank line within 64 KiB is answered 431.
const int kMaxHeadBytes = 64 * 1024;
// Chunk-size and trailer lines longer than 4 KiB are answered 400.
const int kMaxLineBytes = 4 * 1024;

// Statuses not listed get the generic phrase: 418 yields "418 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
    }
}

// First match wins, names compared case-insensitively; a missing header and an empty one both give
// an empty array, which hasHeaderIn() tells apart.
QByteArray findHeader(const HttpHeaderList &headers, const QByteArray &name)
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

bool hasHeaderIn(const HttpHeaderList &headers, const QByteArray &name)
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// True when the comma-separated header value holds `token` (case-insensitive).
bool hasToken(const QByteArray &value, const QByteArray &token)
{
    // Example: "gzip, Chunked" holds the token "chunked".
    const QList<QByteArray> items = value.split(',');
    for (const QByteArray &item : items) {
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Used for methods and header names: non-empty, visible ASCII only, none of the listed separators;
// a space or a byte of 127 or more fails.
bool isToken(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 32 || c >= 127 || QByteArray("()<>@,;:\\\"/[]?={}").contains(ch))
            return false;
    }
    return true;
}

bool isHexNumber(const QByteArray &text)
{
    // Fifteen hex digits are at most 60 bits, so the later base-16 conversion always fits a
    // qint64; "0x" fails because 'x' is no hex digit.
    if (text.isEmpty() || text.size() > 15)
        return false;
    for (char ch : text) {
        if (!isxdigit(static_cast<unsigned char>(ch)))
            return false;
    }
    return true;
}

// Splits `a=1; b="x;y"; c` at semicolons outside quotes.
QList<QByteArray> splitParameters(const QByteArray &value)
{
    QList<QByteArray> items;
    QByteArray current;
    bool quoted = false;
    for (int i = 0; i < value.size(); ++i) {
        const char ch = value.at(i);
        // Inside quotes a backslash keeps its next character with it, so an escaped quote does not
        // end the quoted text.
        if (quoted && ch == '\\' && i + 1 < value.size()) {
            current += ch;
            current += value.at(++i);
            continue;
        }
        // Quote characters stay in the item; unquote() strips them later.
        if (ch == '"')
            quoted = !quoted;
        if (ch == ';' && !quoted) {
            items.append(current.trimmed());
            current.clear();
        } else {
            current += ch;
        }
    }
    // The last piece is always appended, so the result has at least one item; item 0 is the media
    // or disposition type.
    items.append(current.trimmed());
    return items;
}

QByteArray unquote(QByteArray value)
{
    value = value.trimmed();
    // A value that is not fully quoted comes back trimmed but otherwise as it is.
    if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"'))
        return value;
    QByteArray out;
    for (int i = 1; i + 1 < value.size(); ++i) {
        // The bound keeps a backslash right before the closing quote as a literal: "a\"b" becomes
        // a"b.
        if (value.at(i) == '\\' && i + 2 < value.size())
            ++i;
        out += value.at(i);
    }
    return out;
}

// The value of parameter `name` in a header like `form-data; name="a"`.
QByteArray headerParameter(const QByteArray &value, const QByteArray &name, bool *found = nullptr)
{
    const QList<QByteArray> items = splitParameters(value);
    // Starts at 1 to skip the leading type; the parameter name matches case-insensitively and the
    // first match wins.
    for (int i = 1; i < items.size(); ++i) {
        const int eq = items.at(i).indexOf('=');
        if (eq > 0 && items.at(i).left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            if (found)
                *found = true;
            return unquote(items.at(i).mid(eq + 1));
        }
    }
    if (found)
        *found = false;
    return QByteArray();
}

} // namespace

// ---------------------------------------------------------------- multipart

QList<MultipartPart> parseMultipartFormData(const QByteArray &contentType, const QByteArray &body,
                                            QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QList<MultipartPart>();
    };
    if (error)
        error->clear();
    // Only the media type is compared, lower-cased; the other parameters are read below.
    const QByteArray mediaType = splitParameters(contentType).value(0).toLower();
    if (mediaType != "multipart/form-data")
        return fail(QStringLiteral("the content type is not multipart/form-data"));
    const QByteArray boundary = headerParameter(contentType, "boundary");
    // An empty boundary or one longer than 200 bytes is refused.
    if (boundary.isEmpty() || boundary.size() > 200)
        return fail(QStringLiteral("the content type names no usable boundary"));

    const QByteArray delimiter = "--" + boundary;
    // The CRLF before an inner boundary belongs to the boundary, not to the part's data.
    const QByteArray innerDelimiter = "\r\n" + delimiter;
    int pos = 0;
    if (!body.startsWith(delimiter)) {
        const int first = body.indexOf(innerDelimiter);
        if (first < 0)
            return fail(QStringLiteral("the body holds no boundary"));
        // Skips the preamble: for "junk\r\n--b..." first is 4 and pos becomes 6, the start of
        // "--b".
        pos = first + 2; // a preamble precedes the first boundary
    }

    QList<MultipartPart> parts;
    for (;;) {
        // Every pass starts with pos on a "--boundary" and steps past it.
        pos += delimiter.size();
        // "--" right after a delimiter closes the body; any epilogue is ignored, and a body
        // holding only the closing delimiter gives an empty list without error.
        if (body.mid(pos, 2) == "--")
            return parts; // the closing boundary
        // Transport padding may follow a boundary before its line end.
        while (pos < body.size() && (body.at(pos) == ' ' || body.at(pos) == '\t'))
            ++pos;
        if (body.mid(pos, 2) != "\r\n")
            return fail(QStringLiteral("a boundary line does not end with CRLF"));
        pos += 2;

        MultipartPart part;
        // Headers end at an empty line (which may come at once: no headers).
        for (;;) {
            // A header block without its empty line fails the whole parse.
            const int lineEnd = body.indexOf("\r\n", pos);
            if (lineEnd < 0)
                return fail(QStringLiteral("a part's headers are not terminated"));
            const QByteArray line = body.mid(pos, lineEnd - pos);
            pos = lineEnd + 2;
            if (line.isEmpty())
                break;
            const int colon = line.indexOf(':');
            // A header line with no colon or an empty name fails; a line starting with a space is
            // taken as a header of its own.
            if (colon <= 0)
                return fail(QStringLiteral("a part header has no name"));
            part.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        // The part's data runs up to the next CRLF-plus-delimiter, so binary data is kept byte for
        // byte.
        const int dataEnd = body.indexOf(innerDelimiter, pos);
        if (dataEnd < 0)
            return fail(QStringLiteral("the closing boundary is missing"));
        part.data = body.mid(pos, dataEnd - pos);
        // +2 leaves pos on the next "--boundary", as the loop expects.
        pos = dataEnd + 2;

        const QByteArray disposition = findHeader(part.headers, "Content-Disposition");
        // A part with no Content-Disposition has an empty type and fails here too.
        if (splitParameters(disposition).value(0).compare("form-data", Qt::CaseInsensitive) != 0)
            return fail(QStringLiteral("a part is not form-data"));
        // Both are decoded as UTF-8; a part without a filename gets an empty fileName.
        part.name = QString::fromUtf8(headerParameter(disposition, "name"));
        part.fileName = QString::fromUtf8(headerParameter(disposition, "filename"));
        part.contentType = findHeader(part.headers, "Content-Type");
        parts.append(part);
    }
}

// ---------------------------------------------------------------- request

QByteArray HttpTestRequest::header(const QByteArray &name) const
{
    return findHeader(headers, name);
}

bool HttpTestRequest::hasHeader(const QByteArray &name) const
{
    return hasHeaderIn(headers, name);
}

QString HttpTestRequest::queryItem(const QString &key) const
{
    // First match, compared case-sensitively; a missing key gives a null string, which
    // hasQueryItem() tells apart from an empty value.
    for (const auto &item : queryItems) {
        if (item.first == key)
            return item.second;
    }
    return QString();
}

bool HttpTestRequest::hasQueryItem(const QString &key) const
{
    for (const auto &item : queryItems) {
        if (item.first == key)
            return true;
    }
    return false;
}

QJsonDocument HttpTestRequest::json() const
{
    // Invalid JSON or an empty body gives a null document.
    return QJsonDocument::fromJson(body);
}

QList<MultipartPart> HttpTestRequest::multipartParts(QString *error) const
{
    // Uses the request's own Content-Type to find the boundary.
    return parseMultipartFormData(header("Content-Type"), body, error);
}

// ---------------------------------------------------------------- response

HttpTestResponse HttpTestResponse::json(const QByteArray &body, int status)
{
    HttpTestResponse response;
    response.status = status;
    response.body = body;
    // header() appends, so adding Content-Type again later sends two Content-Type headers.
    response.header("Content-Type", "application/json; charset=utf-8");
    return response;
}

HttpTestResponse HttpTestResponse::json(const QJsonDocument &document, int status)
{
    return json(document.toJson(QJsonDocument::Compact), status);
}

HttpTestResponse HttpTestResponse::text(const QByteArray &body, int status)
{
    HttpTestResponse response;
    response.status = status;
    response.body = body;
    response.header("Content-Type", "text/plain; charset=utf-8");
    return response;
}

HttpTestResponse HttpTestResponse::withStatus(int status)
{
    // Example: 404 gives a text/plain body "404 Not Found\n".
    return text(QByteArray::number(status) + ' ' + reasonPhrase(status) + '\n', status);
}

HttpTestResponse HttpTestResponse::withFault(Fault fault)
{
    HttpTestResponse response;
    response.fault = fault;
    // answer() announces this body as 1000 bytes longer than it is, then closes after sending it.
    if (fault == Fault::TruncatedBody)
        response.body = "the first part of an answer that never ends";
    if (fault == Fault::SilentInBody)
        response.body = "an answer that stops half way and leaves the connection open";
    return response;
}

HttpTestResponse &HttpTestResponse::header(const QByteArray &name, const QByteArray &value)
{
    // Headers are written in insertion order, exactly as given, duplicates included.
    headers.append({name, value});
    return *this;
}

HttpTestResponse &HttpTestResponse::delayed(int ms)
{
    delayMs = ms;
    return *this;
}

HttpTestResponse &HttpTestResponse::trickled(int forMs, int stepMs)
{
    trickleMs = forMs;
    // The step is at least 1 ms, so the division in answer() never divides by zero.
    trickleStepMs = qMax(1, stepMs);
    return *this;
}

// ---------------------------------------------------------------- server

struct HttpTestServer::Connection
{
    // Head reads the request head; Body a Content-Length body; ChunkSize, ChunkData and Trailers
    // walk a chunked body.
    enum class State { Head, Body, ChunkSize, ChunkData, Trailers };
    State state = State::Head;
    QByteArray buffer;
    HttpTestRequest request;
    qint64 remaining = 0; // body or chunk bytes still to come
    bool busy = false;    // a delayed answer is pending; later requests wait
    bool closing = false; // no more requests are read
    // Numbered from 1 in accept order and copied into each request, so a test can see which
    // requests shared a connection.
    int serial = 0;
    HttpReadPace pace;    // how its bytes are read
    QElapsedTimer since;  // accepted
    qint64 taken = 0;     // bytes read while paced
    // A child of the socket, so it goes with the socket.
    QTimer *pacer = nullptr;

    // Whether the pacer reads (not the socket's readyRead).
    bool paced() const
    {
        // With stopAfter set the pacing never ends; otherwise it lasts forMs from accept. Example:
        // 1024 bytes per step, forMs 500, stopAfter -1: paced for the first 500 ms, then read
        // normally.
        return pace.bytesPerStep > 0 && (pace.stopAfter >= 0 || since.elapsed() < pace.forMs);
    }
};

class HttpTestServer::Listener : public QTcpServer
{
public:
    explicit Listener(HttpTestServer *owner) : QTcpServer(owner), m_owner(owner) {}

protected:
    // Wrapping the descriptor here lets it become a QSslSocket, so TLS can be started; the
    // pending-connection queue is never used.
    void incomingConnection(qintptr descriptor) override { m_owner->accept(descriptor); }

private:
    HttpTestServer *m_owner;
};

HttpTestServer::HttpTestServer(QObject *parent)
    : QObject(parent)
{
    // Lets the request type travel through queued connections and be stored in a QVariant, for
    // example by QSignalSpy.
    qRegisterMetaType<HttpTestRequest>();
}

HttpTestServer::~HttpTestServer()
{
    close();
}

bool HttpTestServer::listen(quint16 port)
{
    // Listening again first drops the old listener and every live connection.
    close();
    m_tls = false;
    return startListening(port);
}

bool HttpTestServer::listenTls(const QSslCertificate &certificate, const QSslKey &key, quint16 port)
{
    close();
    // False when Qt has no TLS backend available.
    if (!QSslSocket::supportsSsl()) {
        m_error = QStringLiteral("this Qt build cannot do TLS (the OpenSSL library is missing: Debian package libssl3)");
        return false;
    }
    if (certificate.isNull() || key.isNull()) {
        m_error = QStringLiteral("no server certificate or key for TLS");
        return false;
    }
    // The flag also sets the URL scheme and each request's secure field.
    m_tls = true;
    m_certificate = certificate;
    m_key = key;
    return startListening(port);
}

bool HttpTestServer::listenTls(const TestCertificateAuthority &authority, quint16 port)
{
    if (!authority.isValid()) {
        m_error = authority.errorString();
        return false;
    }
    return listenTls(authority.serverCertificate(), authority.serverKey(), port);
}

bool HttpTestServer::startListening(quint16 port)
{
    // One listener is reused across listen calls; it is owned by this object.
    if (!m_listener)
        m_listener = new Listener(this);
    // Port 0 lets the system choose; port() then reports the chosen one.
    if (!m_listener->listen(QHostAddress::LocalHost, port)) {
        m_error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(m_listener->errorString());
        return false;
    }
    m_error.clear();
    return true;
}

void HttpTestServer::close()
{
    if (m_listener)
        m_listener->close();
    for (auto &entry : m_connections) {
        QSslSocket *socket = entry.first;
        // Removes the handlers bound to this object, including the one that erases the map entry
        // on destruction, so nothing changes m_connections while it is walked and cleared.
        disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        socket->deleteLater();
    }
    // The Connection records go now; the sockets, and their pacers, go with deleteLater.
    m_connections.clear();
}

bool HttpTestServer::isListening() const
{
    return m_listener && m_listener->isListening();
}

quint16 HttpTestServer::port() const
{
    // 0 while not listening, so url() then has port 0.
    return isListening() ? m_listener->serverPort() : 0;
}

QUrl HttpTestServer::url(const QString &pathAndQuery) const
{
    QString tail = pathAndQuery;
    if (!tail.startsWith(QLatin1Char('/')))
        tail.prepend(QLatin1Char('/'));
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(port())
                    .arg(tail));
}

void HttpTestServer::route(const QByteArray &method, const QString &path, const HttpTestResponse &response)
{
    // The response is copied into the handler; every matching request gets that same response.
    route(method, path, [response](const HttpTestRequest &) { return response; });
}

void HttpTestServer::route(const QByteArray &method, const QString &path, const Handler &handler)
{
    // The method is upper-cased, so "get" registers GET; a second route with the same key replaces
    // the first; an empty method is the any-method route.
    m_routes.insert({method.toUpper(), path}, handler);
}

void HttpTestServer::removeRoute(const QByteArray &method, const QString &path)
{
    m_routes.remove({method.toUpper(), path});
}

void HttpTestServer::setFallback(const Handler &handler)
{
    m_fallback = handler;
}

HttpTestResponse HttpTestServer::dispatch(const HttpTestRequest &request) const
{
    // The path compared is the percent-decoded path without its query; an exact method match is
    // tried before the any-method route.
    auto it = m_routes.constFind({request.method, request.path});
    if (it == m_routes.constEnd())
        it = m_routes.constFind({QByteArray(), request.path});
    // A route stored with an empty handler falls through to the fallback.
    if (it != m_routes.constEnd() && it.value())
        return it.value()(request);
    if (m_fallback)
        return m_fallback(request);
    return HttpTestResponse::withStatus(404);
}

void HttpTestServer::accept(qintptr descriptor)
{
    // A QSslSocket serves plain HTTP too; without startServerEncryption it passes bytes
    // unencrypted.
    auto *socket = new QSslSocket(this);
    // A descriptor that cannot be taken is dropped without a record.
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    auto connection = std::make_unique<Connection>();
    connection->serial = ++m_connectionSerial;
    connection->pace = m_readPace;
    connection->since.start();
    if (m_readPace.bytesPerStep > 0) {
        // Qt stops taking bytes from the system once it holds a step, and
        // the system holds little more: the client can send no faster than
        // the server reads.
        socket->setReadBufferSize(m_readPace.bytesPerStep);
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, m_readPace.bytesPerStep);
        connection->pacer = new QTimer(socket);
        connect(connection->pacer, &QTimer::timeout, this, [this, socket] { readPaced(socket); });
        connection->pacer->start(qMax(1, m_readPace.stepMs));
    }
    // The map owns each Connection, keyed by its socket.
    m_connections[socket] = std::move(connection);

    connect(socket, &QSslSocket::readyRead, this, [this, socket] { onReadable(socket); });
    // Any disconnect or error deletes the socket later, and its destruction erases the record;
    // that is why the handlers below look the socket up again before using it.
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QAbstractSocket::errorOccurred, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, this, [this, socket] { m_connections.erase(socket); });

    if (m_tls) {
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // The client is not asked for a certificate.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->startServerEncryption();
    }
}

void HttpTestServer::onReadable(QSslSocket *socket)
{
    auto it = m_connections.find(socket);
    // While paced, readyRead is ignored and the bytes wait in the socket for the pacer.
    if (it == m_connections.end() || it->second->paced())
        return; // the pacer reads
    take(socket, socket->readAll());
}

void HttpTestServer::readPaced(QSslSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    Connection &c = *it->second;
    if (!c.paced()) {
        // The slow start is over: everything else as it comes.
        c.pacer->stop();
        // A read buffer size of 0 lifts the limit; whatever accumulated is then read at once.
        socket->setReadBufferSize(0);
        onReadable(socket);
        return;
    }
    qint64 bytes = c.pace.bytesPerStep;
    // Example: 4096 bytes per step with stopAfter 10000 reads 4096, 4096 and 1808, then nothing;
    // the rest stays unread while the timer keeps firing.
    if (c.pace.stopAfter >= 0)
        bytes = qMin(bytes, c.pace.stopAfter - c.taken);
    if (bytes <= 0)
        return; // silent from now on
    const QByteArray read = socket->read(bytes);
    c.taken += read.size();
    take(socket, read);
}

void HttpTestServer::take(QSslSocket *socket, const QByteArray &bytes)
{
    auto it = m_connections.find(socket);
    // Bytes that come after the connection was marked closing are dropped.
    if (it == m_connections.end() || it->second->closing || bytes.isEmpty())
        return;
    it->second->buffer += bytes;
    process(socket);
}

void HttpTestServer::process(QSslSocket *socket)
{
    // Each step consumes bytes or moves the state on, so this ends.
    for (;;) {
        auto it = m_connections.find(socket);
        if (it == m_connections.end())
            return;
        Connection &c = *it->second;
        // While busy, bytes stay buffered; the delayed or trickled answer calls process() again
        // when it ends.
        if (c.busy || c.closing)
            return;
        // False means more bytes are needed or the request was refused; the map is searched again
        // each pass because finishRequest() signals receivers that may drop the connection.
        if (!parseOne(socket, c))
            return;
    }
}

bool HttpTestServer::parseOne(QSslSocket *socket, Connection &c)
{
    switch (c.state) {
    case Connection::State::Head: {
        const int end = c.buffer.indexOf("\r\n\r\n");
        // Without a blank line, wait for more bytes unless the buffer already exceeds the limit; a
        // blank line found past the limit is refused as well.
        if (end < 0 || end > kMaxHeadBytes) {
            if (end > kMaxHeadBytes || c.buffer.size() > kMaxHeadBytes)
                refuse(socket, 431);
            return false;
        }
        const QByteArray head = c.buffer.left(end);
        // +4 also removes the blank line.
        c.buffer.remove(0, end + 4);

        HttpTestRequest request;
        request.connection = c.serial;
        request.secure = m_tls;
        // Splitting on LF and chopping CR also accepts bare-LF line ends inside the head.
        QList<QByteArray> lines = head.split('\n');
        for (QByteArray &line : lines) {
            if (line.endsWith('\r'))
                line.chop(1);
        }
        // Exactly three parts split on single spaces, so a double space fails; the target must
        // start with '/', so "*" or an absolute URL gets 400.
        const QList<QByteArray> start = lines.value(0).split(' ');
        if (start.size() != 3 || !isToken(start.at(0)) || !start.at(1).startsWith('/')) {
            refuse(socket, 400);
            return false;
        }
        // Anything not beginning "HTTP/1." (for example "HTTP/2.0") gets 505.
        if (!start.at(2).startsWith("HTTP/1.")) {
            refuse(socket, 505);
            return false;
        }
        request.method = start.at(0);
        request.target = start.at(1);
        request.version = start.at(2);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray &line = lines.at(i);
            const int colon = line.indexOf(':');
            // A folded continuation line starts with whitespace, fails the token test and gets
            // 400.
            if (colon <= 0 || !isToken(line.left(colon))) {
                refuse(socket, 400);
                return false;
            }
            request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
        }

        const int question = request.target.indexOf('?');
        const QByteArray rawPath = question < 0 ? request.target : request.target.left(question);
        // The path is percent-decoded; the query items are decoded separately below.
        request.path = QUrl::fromPercentEncoding(rawPath);
        if (question >= 0) {
            const QUrlQuery query(QString::fromUtf8(request.target.mid(question + 1)));
            request.queryItems = query.queryItems(QUrl::FullyDecoded);
        }

        const QByteArray transferEncoding = request.header("Transfer-Encoding");
        c.remaining = 0;
        // Transfer-Encoding wins: with both headers the body is read as chunks and Content-Length
        // is ignored.
        if (!transferEncoding.isEmpty()) {
            if (!hasToken(transferEncoding, "chunked")) {
                refuse(socket, 501);
                return false;
            }
            request.chunked = true;
        } else if (request.hasHeader("Content-Length")) {
            // Repeated Content-Length headers must agree: "5" and "5" pass, "5" and "6" get 400.
            QByteArray length;
            for (const auto &header : qAsConst(request.headers)) {
                if (header.first.compare("Content-Length", Qt::CaseInsensitive) != 0)
                    continue;
                if (!length.isNull() && header.second != length) {
                    refuse(socket, 400);
                    return false;
                }
                length = header.second;
            }
            // Digits only, no sign or spaces; more than 18 digits gives -1 and 400, since 18
            // digits always fit a qint64.
            bool ok = !length.isEmpty();
            for (char ch : length)
                ok = ok && ch >= '0' && ch <= '9';
            const qint64 size = length.size() <= 18 ? length.toLongLong(&ok) : -1;
            if (!ok || size < 0) {
                refuse(socket, 400);
                return false;
            }
            // Refused before any of the body is read.
            if (size > m_maxBody) {
                refuse(socket, 413);
                return false;
            }
            c.remaining = size;
        }
        // 100 Continue is sent only when a body follows; a request with no body is answered at
        // once.
        if ((request.chunked || c.remaining > 0) && hasToken(request.header("Expect"), "100-continue"))
            socket->write("HTTP/1.1 100 Continue\r\n\r\n");

        c.request = request;
        // A request without a body is finished in this same pass.
        if (request.chunked)
            c.state = Connection::State::ChunkSize;
        else if (c.remaining > 0)
            c.state = Connection::State::Body;
        else
            finishRequest(socket, c);
        return true;
    }
    case Connection::State::Body: {
        if (c.buffer.size() < c.remaining)
            return false;
        c.request.body = c.buffer.left(int(c.remaining));
        c.buffer.remove(0, int(c.remaining));
        finishRequest(socket, c);
        return true;
    }
    case Connection::State::ChunkSize: {
        const int lineEnd = c.buffer.indexOf("\r\n");
        if (lineEnd < 0 || lineEnd > kMaxLineBytes) {
            if (lineEnd > kMaxLineBytes || c.buffer.size() > kMaxLineBytes)
                refuse(socket, 400);
            return false;
        }
        // Chunk extensions after ';' are ignored.
        const QByteArray sizeText = c.buffer.left(lineEnd).split(';').value(0).trimmed();
        c.buffer.remove(0, lineEnd + 2);
        if (!isHexNumber(sizeText)) {
            refuse(socket, 400);
            return false;
        }
        const qint64 size = sizeText.toLongLong(nullptr, 16);
        // The body gathered so far plus this chunk is checked, so many small chunks cannot exceed
        // m_maxBody either.
        if (c.request.body.size() + size > m_maxBody) {
            refuse(socket, 413);
            return false;
        }
        c.remaining = size;
        // A zero-size chunk is the last one; trailers follow.
        c.state = size == 0 ? Connection::State::Trailers : Connection::State::ChunkData;
        return true;
    }
    case Connection::State::ChunkData: {
        // Waits for the whole chunk plus its CRLF; anything other than CRLF after the data gets
        // 400.
        if (c.buffer.size() < c.remaining + 2)
            return false;
        if (c.buffer.mid(int(c.remaining), 2) != "\r\n") {
            refuse(socket, 400);
            return false;
        }
        c.request.body += c.buffer.left(int(c.remaining));
        c.buffer.remove(0, int(c.remaining) + 2);
        c.state = Connection::State::ChunkSize;
        return true;
    }
    case Connection::State::Trailers: {
        const int lineEnd = c.buffer.indexOf("\r\n");
        if (lineEnd < 0 || lineEnd > kMaxLineBytes) {
            if (lineEnd > kMaxLineBytes || c.buffer.size() > kMaxLineBytes)
                refuse(socket, 400);
            return false;
        }
        const QByteArray line = c.buffer.left(lineEnd);
        c.buffer.remove(0, lineEnd + 2);
        // The empty line ends the request; trailer fields go into the request's headers, so
        // header() finds them.
        if (line.isEmpty()) {
            finishRequest(socket, c);
            return true;
        }
        const int colon = line.indexOf(':');
        if (colon <= 0 || !isToken(line.left(colon))) {
            refuse(socket, 400);
            return false;
        }
        c.request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
        return true;
    }
    }
    return false;
}

void HttpTestServer::finishRequest(QSslSocket *socket, Connection &c)
{
    // Copied out and the record reset, so the connection is ready for the next head even while
    // this answer is delayed.
    const HttpTestRequest request = c.request;
    c.request = HttpTestRequest();
    c.state = Connection::State::Head;
    c.remaining = 0;

    const QByteArray connectionHeader = request.header("Connection");
    // Example: HTTP/1.0 closes unless it sent "Connection: keep-alive"; HTTP/1.1 closes only on
    // "close"; m_keepAlive false closes after every request.
    const bool clientCloses = request.version == "HTTP/1.0" ? !hasToken(connectionHeader, "keep-alive")
                                                            : hasToken(connectionHeader, "close");
    const bool close = clientCloses || !m_keepAlive;
    // Nothing more is read from a connection that is going to close.
    c.closing = close;

    // Every finished request is recorded before it is dispatched, including requests whose
    // connection is dropped below.
    m_requests.append(request);
    emit requestReceived(request);
    // A directly connected receiver may have closed the server or the socket; then nothing is
    // answered.
    if (m_connections.find(socket) == m_connections.end())
        return; // a receiver dropped the connection

    const HttpTestResponse response = dispatch(request);
    if (response.delayMs <= 0) {
        answer(socket, response, close);
        return;
    }
    c.busy = true;
    // With the socket as context the timer never fires after the socket is gone; afterwards
    // process() picks up requests that were pipelined meanwhile.
    QTimer::singleShot(response.delayMs, socket, [this, socket, response, close] {
        auto it = m_connections.find(socket);
        if (it == m_connections.end())
            return;
        it->second->busy = false;
        answer(socket, response, close);
        process(socket);
    });
}

void HttpTestServer::answer(QSslSocket *socket, const HttpTestResponse &response, bool close)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    // Every fault ends the connection.
    if (response.fault != HttpTestResponse::Fault::None)
        close = true;
    if (close)
        it->second->closing = true;

    switch (response.fault) {
    case HttpTestResponse::Fault::CloseWithoutAnswer:
        // Nothing is written; bytes already queued are still flushed before the close.
        socket->disconnectFromHost();
        return;
    case HttpTestResponse::Fault::MalformedAnswer:
        socket->write("\x01\x02 this is no HTTP answer\r\n\r\n");
        socket->disconnectFromHost();
        return;
    case HttpTestResponse::Fault::None:
    case HttpTestResponse::Fault::TruncatedBody:
    case HttpTestResponse::Fault::SilentInBody:
        break;
    }

    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    for (const auto &header : response.headers)
        head += header.first + ": " + header.second + "\r\n";
    // A Content-Length given by the handler is sent as it is; for TruncatedBody the 43-byte body
    // is announced as 1043.
    if (!hasHeaderIn(response.headers, "Content-Length")) {
        qint64 length = response.body.size();
        if (response.fault == HttpTestResponse::Fault::TruncatedBody)
            length += 1000;
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    }
    if (!hasHeaderIn(response.headers, "Connection"))
        head += close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    head += "\r\n";
    // busy and closing stay set, so nothing more is parsed or sent and the socket stays open until
    // the client or close() ends it.
    if (response.fault == HttpTestResponse::Fault::SilentInBody) {
        // Nothing more, not even the end of the connection.
        it->second->busy = true;
        socket->write(head + response.body.left(response.body.size() / 2));
        return;
    }
    if (response.trickleMs > 0 && !response.body.isEmpty()) {
        socket->write(head);
        // Example: 1000 bytes over 500 ms in 100 ms steps gives 5 steps of 200 bytes; a 3-byte
        // body over 5 steps gives step 1, so only 3 writes.
        const int steps = qMax(1, response.trickleMs / response.trickleStepMs);
        const int step = qMax(1, int((response.body.size() + steps - 1) / steps));
        it->second->busy = true; // later requests wait for the end of this answer
        trickle(socket, response.body, step, response.trickleStepMs, close);
        return;
    }
    socket->write(head + response.body);
    if (close)
        socket->disconnectFromHost();
}

void HttpTestServer::trickle(QSslSocket *socket, const QByteArray &body, int step, int stepMs, bool close)
{
    // Each step schedules the next with the rest of the body; the socket as context ends the chain
    // when it is destroyed.
    QTimer::singleShot(stepMs, socket, [this, socket, body, step, stepMs, close] {
        auto it = m_connections.find(socket);
        if (it == m_connections.end())
            return;
        socket->write(body.left(step));
        if (body.size() > step) {
            trickle(socket, body.mid(step), step, stepMs, close);
            return;
        }
        // After the last piece, parsing resumes, or the connection closes.
        it->second->busy = false;
        if (close)
            socket->disconnectFromHost();
        else
            process(socket);
    });
}

void HttpTestServer::refuse(QSslSocket *socket, int status)
{
    // Every refusal closes the connection after its answer, and nothing more is read from it.
    answer(socket, HttpTestResponse::withStatus(status), true);
}

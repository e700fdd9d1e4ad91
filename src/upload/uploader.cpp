#include "uploader.h"

#include "ftpput.h"
#include "lockwait.h"
#include "outgoingnames.h"
#include "privacy.h"
#include "readingclock.h"
#include "sendoncebody.h"
#include "tlsconfig.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QHttpPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

namespace upload {
namespace {

const char *const kindProperty = "qxUploadKind";
const char *const testIDProperty = "qxUploadTestID";
const char *const timedOutProperty = "qxUploadTimedOut";
const char *const expectedProperty = "qxUploadExpected";
const char *const bytesSentProperty = "qxUploadBytesSent";
const char *const bytesReceivedProperty = "qxUploadBytesReceived";
const char *const cancelledProperty = "qxUploadCancelled";
const char *const sendProperty = "qxUploadSend";

const char *kindName(Transfer kind)
{
    switch (kind) {
    case Transfer::Json:
        return "JSON";
    case Transfer::Picture:
        return "picture";
    case Transfer::Ftp:
        return "FTP";
    }
    return "?";
}

QString tr(const char *text)
{
    return QCoreApplication::translate("upload", text);
}

// What a transfer carries, as the operator calls it.
QString cargo(Transfer kind)
{
    return kind == Transfer::Json ? tr("结果数据") : tr("报告图片");
}

// The server of `url` as the operator knows it from the settings.
QString serverName(const QUrl &url)
{
    const QString host = url.host();
    return url.port() > 0 ? QStringLiteral("%1:%2").arg(host).arg(url.port()) : host;
}

// What an HTTP status says, in plain words.
QString statusMeaning(int status)
{
    switch (status) {
    case 400: return tr("服务器认为请求无效");
    case 401: return tr("服务器要求登录");
    case 403: return tr("服务器拒绝访问");
    case 404: return tr("服务器上没有这个地址,请检查上传地址");
    case 405: return tr("这个地址不接受上传,请检查上传地址");
    case 408: return tr("服务器等待请求超时");
    case 413: return tr("数据太大,服务器不接受");
    case 500: return tr("服务器内部出错");
    case 502: return tr("服务器前面的网关出错");
    case 503: return tr("服务器暂时无法服务,请稍后再试");
    case 504: return tr("服务器前面的网关等待超时");
    default: break;
    }
    if (status >= 300 && status < 400)
        return tr("服务器把请求转到了别处,请检查上传地址");
    if (status >= 400 && status < 500)
        return tr("服务器不接受这个请求");
    return tr("服务器出错");
}

// What a failed connection means, in plain words; empty for an error
// without words of its own.
QString connectionWords(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return tr("连接被拒绝:这个地址和端口上没有服务器应答");
    case QAbstractSocket::RemoteHostClosedError: return tr("服务器在回答之前关闭了连接");
    case QAbstractSocket::HostNotFoundError: return tr("找不到服务器,请检查地址");
    case QAbstractSocket::SocketTimeoutError: return tr("连接服务器超时");
    case QAbstractSocket::NetworkError: return tr("网络不通");
    default: return QString();
    }
}

// A connection that failed before anything answered, in plain words, the
// socket's own text beside it for the site's technician.
QString connectionMeaning(QAbstractSocket::SocketError error, const QString &text)
{
    const QString meaning = connectionWords(error);
    return meaning.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(meaning, text);
}

// A network failure without an HTTP answer, in plain words, Qt's own
// text beside it for the site's technician.
QString networkMeaning(const QNetworkReply *reply)
{
    QString meaning;
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError: meaning = connectionWords(QAbstractSocket::ConnectionRefusedError); break;
    case QNetworkReply::RemoteHostClosedError: meaning = connectionWords(QAbstractSocket::RemoteHostClosedError); break;
    case QNetworkReply::HostNotFoundError: meaning = connectionWords(QAbstractSocket::HostNotFoundError); break;
    case QNetworkReply::TimeoutError: meaning = connectionWords(QAbstractSocket::SocketTimeoutError); break;
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError: meaning = connectionWords(QAbstractSocket::NetworkError); break;
    case QNetworkReply::AuthenticationRequiredError: meaning = tr("服务器不接受用户名或密码"); break;
    default: break;
    }
    const QString tlsText = tls::failureText(reply);
    if (reply->error() == QNetworkReply::SslHandshakeFailedError || meaning.isEmpty())
        return tlsText;
    return QStringLiteral("%1 (%2)").arg(meaning, tlsText);
}

// What a put given up after STOR may have left on the server at `path`,
// as far as this side knows: nothing when the server never said it was
// ready for the file; else an empty or a cut file. Empty when nothing.
QString leftOnServer(const FtpPut::Outcome &o, const QString &path)
{
    if (o.ok || o.step != FtpPut::Step::Storing || !o.storeAccepted)
        return QString();
    if (o.bytesSent <= 0)
        return tr("。服务器上可能留下了空文件%1,请删除它或重新上传").arg(path);
    return tr("。服务器上可能留下了不完整的文件%1,请删除它或重新上传").arg(path);
}

// Why the FTP server did not take the file: its own reply, with what the
// usual replies mean; or, where nothing answered, why the connection failed.
QString ftpRefusal(const FtpPut::Outcome &o, const QString &path)
{
    if (o.reply.isEmpty()) {
        const QString meaning = connectionMeaning(o.socketError, o.socketText);
        return (o.dataConnection ? tr("数据连接失败:%1").arg(meaning) : meaning) + leftOnServer(o, path);
    }
    if (demandsTls(o.reply))
        return tr("服务器只接受加密的连接(FTPS),本程序以普通FTP上传,服务器回答“%1”").arg(o.reply);
    if (o.step == FtpPut::Step::Login)
        return tr("服务器不接受用户名或密码,服务器回答“%1”").arg(o.reply);
    QString reason = tr("服务器回答“%1”").arg(o.reply);
    if (o.step != FtpPut::Step::Storing)
        return reason;
    const QString lower = o.reply.toLower();
    const int code = o.reply.left(3).toInt();
    if (o.bytesSent <= 0 && (lower.contains(QLatin1String("no such file")) || lower.contains(QLatin1String("not found"))
                             || lower.contains(QLatin1String("does not exist"))))
        reason += tr(",服务器上没有上传文件夹%1,请检查FTP上传路径").arg(QFileInfo(path).path());
    else if (code == 452 || code == 552 || lower.contains(QLatin1String("writing to local file"))
             || lower.contains(QLatin1String("space")) || lower.contains(QLatin1String("disk full"))
             || lower.contains(QLatin1String("quota")))
        reason += tr(",FTP服务器自己的磁盘无法写入(可能已满)");
    else if (lower.contains(QLatin1String("permission")) || lower.contains(QLatin1String("denied")))
        reason += tr(",FTP用户在这个文件夹没有写入权限");
    if (o.bytesSent > 0)
        reason += tr("。服务器上可能留下了不完整的文件%1,请删除它或重新上传").arg(path);
    return reason;
}

// A text for the log or the operator with the secret taken out.
QString withoutSecret(QString text, const QString &secret)
{
    text = maskUrlPassword(text);
    if (!secret.isEmpty())
        text.replace(secret, QStringLiteral("***"));
    return text;
}

} // namespace

bool demandsTls(const QString &reply)
{
    // The words of a demand, not any "ssl" or "tls" in a reply: a file or
    // folder named so, quoted back by the server, is no demand.
    static const QRegularExpression demand(
        QStringLiteral("(ssl|tls|ssl/tls|encryption) (is )?required|must use (encryption|ssl|tls)|must be encrypted"
                       "|reconnect using tls|ftp over tls|policy requires (ssl|tls)|prot p required"),
        QRegularExpression::CaseInsensitiveOption);
    return reply.left(3) == QLatin1String("534") || demand.match(reply).hasMatch();
}

QString joinFtpPath(const QString &folder, const QString &fileName)
{
    QString f = folder.trimmed();
    while (f.endsWith(QLatin1Char('/')))
        f.chop(1);
    if (!f.startsWith(QLatin1Char('/')))
        f.prepend(QLatin1Char('/'));
    if (f == QLatin1String("/"))
        return f + fileName;
    return f + QLatin1Char('/') + fileName;
}

QUrl ftpUrl(const FtpTarget &target, const QString &fileName, QString *error)
{
    // Each of them goes onto the FTP control connection as part of a line:
    // a control character would end the line and start a command.
    const std::pair<const QString *, const char *> outgoing[] = {
        {&target.host, QT_TRANSLATE_NOOP("upload", "FTP服务器IP")},
        {&target.user, QT_TRANSLATE_NOOP("upload", "FTP服务器用户名")},
        {&target.password, QT_TRANSLATE_NOOP("upload", "FTP服务器密码")},
        {&target.folder, QT_TRANSLATE_NOOP("upload", "FTP上传路径")},
        {&fileName, QT_TRANSLATE_NOOP("upload", "报告图片文件名")},
    };
    for (const auto &field : outgoing) {
        const QString refusal = controlCharacterRefusal(tr(field.second), *field.first);
        if (!refusal.isEmpty()) {
            if (error)
                *error = refusal;
            return QUrl();
        }
    }
    bool ok = false;
    const int port = target.port.trimmed().toInt(&ok);
    if (!ok || port < 1 || port > 65535) {
        if (error)
            *error = tr("ftp:端口号无效");
        return QUrl();
    }
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(target.host.trimmed(), QUrl::DecodedMode);
    url.setPort(port);
    url.setUserName(target.user, QUrl::DecodedMode);
    url.setPassword(target.password, QUrl::DecodedMode);
    url.setPath(joinFtpPath(target.folder, fileName), QUrl::DecodedMode);
    if (!url.isValid() || url.host().isEmpty()) {
        if (error)
            *error = tr("ftp:IP地址无效");
        return QUrl();
    }
    return url;
}

int readUploadTimeout(const QString &iniPath, int fallback)
{
    bool ok = false;
    const int ms = QSettings(iniPath, QSettings::IniFormat).value(QStringLiteral("upload/timeoutMs")).toInt(&ok);
    return ok && ms >= 1000 && ms <= 600000 ? ms : fallback;
}

Uploader::Uploader(int timeoutMs, QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_timeoutMs(timeoutMs)
{
    qRegisterMetaType<upload::Transfer>();
    tls::watch(m_manager);
    // A transfer's end is told once no statement of the program waits for
    // the local database (what listens may read or write it).
    connect(m_manager, &QNetworkAccessManager::finished, this, [this](QNetworkReply *reply) {
        const QPointer<QNetworkReply> finished = reply;
        storage::LockWait::instance().whenFree(this, [this, finished] {
            if (finished)
                onFinished(finished);
        });
    });
}

Uploader::~Uploader()
{
    // Transfers still under way end with the manager and the puts; nobody
    // hears of them.
    disconnect(m_manager, nullptr, this, nullptr);
    for (FtpPut *put : findChildren<FtpPut *>(QString(), Qt::FindDirectChildrenOnly))
        disconnect(put, nullptr, this, nullptr);
}

void Uploader::track(QNetworkReply *reply, Transfer kind, const QString &testID, quint64 send)
{
    ++m_running;
    reply->setProperty(kindProperty, int(kind));
    reply->setProperty(testIDProperty, testID);
    reply->setProperty(sendProperty, send);
    // Counted in time the program could read: an answer that came while
    // the program held its sockets is read before the transfer is given up.
    auto *timer = new readingclock::ReadingTimer(reply);
    connect(timer, &readingclock::ReadingTimer::timeout, reply, [reply] {
        reply->setProperty(timedOutProperty, true);
        reply->abort();
    });
    timer->start(m_timeoutMs);
    // The time counts from the last byte that went either way: a large body
    // is not given up while it is still going out, nor an answer while it
    // is still coming in; the answer is awaited in full time once the body
    // is all sent, and a server that stops part way is given up that long
    // after its last byte.
    const int timeoutMs = m_timeoutMs;
    connect(reply, &QNetworkReply::uploadProgress, timer, [reply, timer, timeoutMs](qint64 sent, qint64) {
        if (sent > reply->property(bytesSentProperty).toLongLong()) {
            reply->setProperty(bytesSentProperty, sent);
            timer->start(timeoutMs);
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, timer, [reply, timer, timeoutMs](qint64 received, qint64) {
        if (received > reply->property(bytesReceivedProperty).toLongLong()) {
            reply->setProperty(bytesReceivedProperty, received);
            timer->start(timeoutMs);
        }
    });
}

void Uploader::abort(const QString &testID)
{
    const QList<QNetworkReply *> replies = m_manager->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        if (reply->isRunning() && reply->property(kindProperty).isValid()
            && reply->property(testIDProperty).toString() == testID) {
            reply->setProperty(cancelledProperty, true);
            reply->abort();
        }
    }
    for (FtpPut *put : findChildren<FtpPut *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (put->isRunning() && put->property(testIDProperty).toString() == testID)
            put->cancel();
    }
}

void Uploader::fail(Transfer kind, const QString &testID, const QString &reason, quint64 send)
{
    qDebug().noquote() << "upload not started:" << testID << reason;
    // Announced from the event loop, as a finished transfer would be.
    QTimer::singleShot(0, this, [this, kind, testID, reason, send] {
        emit transferFinished(kind, testID, false, reason, send, true);
    });
}

void Uploader::postJson(const QString &testID, const QUrl &url, const QByteArray &body, const QByteArray &expected,
                        quint64 send)
{
    QNetworkRequest request(url);
    tls::prepare(request);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    qDebug().noquote() << "HTTP POST 上传数据" << testID << url.toString(QUrl::RemovePassword) << "bytes" << body.size();
    auto *once = new SendOnceBody(body);
    QNetworkReply *reply = m_manager->post(request, once);
    once->setParent(reply);
    reply->setProperty(expectedProperty, expected);
    track(reply, Transfer::Json, testID, send);
}

void Uploader::postPicture(const QString &testID, const QUrl &url, const QString &path, quint64 send)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        fail(Transfer::Picture, testID, tr("报告图片%1无法读取:%2").arg(QFileInfo(path).fileName(), file.errorString()),
             send);
        return;
    }
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    auto *once = new SendOnceBody(bytes, multiPart);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/jpeg"));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"image\"; filename=") + QFileInfo(path).fileName());
    part.setBodyDevice(once);
    multiPart->append(part);

    QNetworkRequest request(url);
    tls::prepare(request);
    qDebug().noquote() << "传输体成分报告图片" << testID << QFileInfo(path).fileName() << "to"
                       << url.toString(QUrl::RemovePassword);
    QNetworkReply *reply = m_manager->post(request, multiPart);
    multiPart->setParent(reply); // the body goes with the reply
    track(reply, Transfer::Picture, testID, send);
}

void Uploader::putFtp(const QString &testID, const QUrl &url, const QString &path, quint64 send)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(Transfer::Ftp, testID, tr("报告图片%1无法读取:%2").arg(QFileInfo(path).fileName(), file.errorString()),
             send);
        return;
    }
    const QByteArray bytes = file.readAll();
    qDebug().noquote() << "实时FTP上传,图片文件名:" << QFileInfo(path).fileName() << "图片大小:" << bytes.size()
                       << "to" << url.toString(QUrl::RemovePassword);
    ++m_running;
    auto *put = new FtpPut(url, bytes, m_timeoutMs, this);
    put->setProperty(testIDProperty, testID);
    // Told once no statement of the program waits for the local database,
    // as every transfer's end. The put goes on its own once it has finished
    // (maybe before the wait is over): what it came to is kept here.
    connect(put, &FtpPut::finished, this, [this, put, testID, send] {
        const FtpPut::Outcome outcome = put->outcome();
        const QUrl url = put->url();
        storage::LockWait::instance().whenFree(this, [this, outcome, url, testID, send] {
            onFtpFinished(outcome, url, testID, send);
        });
    });
    put->start();
}

void Uploader::onFtpFinished(const FtpPut::Outcome &o, const QUrl &url, const QString &testID, quint64 send)
{
    --m_running;
    const QString server = serverName(url);
    bool known = true;
    QString reason;
    if (o.ok) {
        // taken
    } else if (o.cancelled && o.storeAccepted && o.bytesSent > 0) {
        // Broken off while the file went out: how much of it the server
        // took is not known.
        known = false;
        reason = tr("已取消:%1已开始发送,服务器%2没有确认收到,不知道它收到了多少")
                     .arg(cargo(Transfer::Ftp), server)
            + leftOnServer(o, url.path());
    } else if (o.cancelled) {
        reason = tr("服务器%1没有接收%2:%3").arg(server, cargo(Transfer::Ftp), tr("已取消"));
    } else if (o.timedOut && o.step == FtpPut::Step::Storing) {
        // No word came back after STOR. What the local socket took is no
        // measure of what reached the server (the system's buffers hold
        // much of a file): only what the server confirmed is told, and it
        // confirms nothing before its final reply.
        const QString silent = tr("服务器%1在%2秒内没有回答").arg(server).arg(m_timeoutMs / 1000.0);
        if (!o.storeAccepted || o.bytesSent <= 0) {
            reason = silent + tr(",%1没有发出").arg(cargo(Transfer::Ftp));
        } else {
            known = false;
            reason = silent + tr(",没有确认收到%1(共%2字节),不知道它收到了多少").arg(cargo(Transfer::Ftp)).arg(o.size);
        }
        reason += leftOnServer(o, url.path());
    } else if (o.timedOut) {
        reason = tr("服务器%1在%2秒内没有回答,%3没有上传").arg(server).arg(m_timeoutMs / 1000.0).arg(cargo(Transfer::Ftp));
    } else if (o.reply.isEmpty() && o.step == FtpPut::Step::Storing && o.storeAccepted && o.bytesSent > 0) {
        // The connection ended after the file (or part of it) went out and
        // before the server's word on it, which alone says it has the file
        // whole: it may hold it whole, cut or not at all.
        known = false;
        reason = (o.socketError == QAbstractSocket::RemoteHostClosedError
                      ? tr("服务器%1在确认收到%2之前关闭了连接,不知道它收到了多少").arg(server, cargo(Transfer::Ftp))
                      : tr("连接在服务器%1确认收到%2之前中断(%3),不知道它收到了多少")
                            .arg(server, cargo(Transfer::Ftp), connectionMeaning(o.socketError, o.socketText)))
            + leftOnServer(o, url.path());
    } else {
        reason = tr("服务器%1没有接收%2:%3").arg(server, cargo(Transfer::Ftp), ftpRefusal(o, url.path()));
    }
    reason = withoutSecret(reason, url.password());
    qDebug().noquote() << "upload finished:" << kindName(Transfer::Ftp) << testID << (o.ok ? QStringLiteral("ok") : reason);
    emit transferFinished(Transfer::Ftp, testID, o.ok, reason, send, known);
}

void Uploader::onFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    for (readingclock::ReadingTimer *timer : reply->findChildren<readingclock::ReadingTimer *>())
        timer->stop();
    if (!reply->property(kindProperty).isValid())
        return;
    --m_running;
    const auto kind = Transfer(reply->property(kindProperty).toInt());
    const QString testID = reply->property(testIDProperty).toString();
    const quint64 send = reply->property(sendProperty).toULongLong();
    const QByteArray answer = reply->readAll();
    const QVariant expectedValue = reply->property(expectedProperty);
    const QByteArray expected = expectedValue.isValid() ? expectedValue.toByteArray() : QByteArrayLiteral("ok");
    const QUrl url = reply->url();
    // A password in the address is masked wherever the address shows.
    const QString secret = url.password();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Whether any of the data went to the connection: only then may the
    // server hold it.
    const SendOnceBody *body = reply->findChild<SendOnceBody *>();
    const bool dataWentOut = body && body->started();
    bool known = true;
    QString reason;
    QString detail;
    if (reply->property(cancelledProperty).toBool() && !dataWentOut) {
        reason = tr("服务器%1没有接收%2:%3").arg(serverName(url), cargo(kind), tr("已取消"));
    } else if (reply->property(cancelledProperty).toBool()) {
        // Broken off while under way: the server may have taken the data
        // whole before the cancel, and its answer was not awaited. The
        // progress that says how much went out comes from the network's
        // thread and may not have arrived yet; the body itself knows that
        // some of it went out.
        known = false;
        reason = reply->property(bytesSentProperty).toLongLong() > 0
            ? tr("已取消:%1已发出,没有等到服务器%2的回答,不知道它是否收到了").arg(cargo(kind), serverName(url))
            : tr("已取消:没有等到服务器%1的回答,不知道它是否收到了%2").arg(serverName(url), cargo(kind));
    } else if (reply->property(timedOutProperty).toBool() && !dataWentOut) {
        reason = tr("服务器%1在%2秒内没有回答,%3没有发出").arg(serverName(url)).arg(m_timeoutMs / 1000.0).arg(cargo(kind));
    } else if (reply->property(timedOutProperty).toBool()) {
        // Whether the server took what was sent is not known: it may have
        // stored it and never said so.
        known = false;
        reason = tr("服务器%1在%2秒内没有回答,不知道它是否收到了%3")
                     .arg(serverName(url)).arg(m_timeoutMs / 1000.0).arg(cargo(kind));
    } else if (status > 0 && (status < 200 || status > 299)) {
        // The server's status and what it means, and the start of its own
        // page: often the one line that says why.
        detail = QStringLiteral("HTTP %1 %2").arg(status).arg(statusMeaning(status));
        const QString page = QString::fromUtf8(answer.left(300)).simplified();
        if (!page.isEmpty())
            detail += tr(",服务器回答“%1”").arg(maskIdNumbersIn(page));
    } else if (reply->error() != QNetworkReply::NoError && status > 0) {
        // The server began to answer "taken" and the connection ended
        // before its answer was whole: what it would have said is not known.
        known = false;
        reason = tr("服务器%1的回答没有收完整,连接就中断了,不知道它是否收到了%2").arg(serverName(url), cargo(kind));
    } else if (reply->error() == QNetworkReply::ContentReSendError
               || (reply->error() != QNetworkReply::NoError && dataWentOut)) {
        // The data went out (the network library would have sent it again,
        // which the body does not allow), and no answer came: the server
        // may have taken it.
        known = false;
        reason = reply->error() == QNetworkReply::ContentReSendError
                || reply->error() == QNetworkReply::RemoteHostClosedError
            ? tr("服务器%1在回答之前关闭了连接,不知道它是否收到了%2").arg(serverName(url), cargo(kind))
            : tr("连接在服务器%1回答之前中断(%2),不知道它是否收到了%3")
                  .arg(serverName(url), networkMeaning(reply), cargo(kind));
    } else if (reply->error() != QNetworkReply::NoError) {
        // Nothing of the data went out.
        detail = networkMeaning(reply);
    } else if (answer.isEmpty()) {
        detail = tr("服务器的回答为空");
    } else if (!answer.contains(expected)) {
        detail = tr("服务器的回答不是%1").arg(QString::fromUtf8(expected));
    }
    // Which server refused what: the operator sees it in a line of many.
    if (!detail.isEmpty())
        reason = tr("服务器%1没有接收%2:%3").arg(serverName(url), cargo(kind), detail);
    reason = withoutSecret(reason, secret);
    const bool ok = reason.isEmpty();
    qDebug().noquote() << "upload finished:" << kindName(kind) << testID << (ok ? QStringLiteral("ok") : reason)
                       << "所有返回信息:" << withoutSecret(maskIdNumbersIn(QString::fromUtf8(answer.left(500))), secret);
    emit transferFinished(kind, testID, ok, reason, send, known);
}

} // namespace upload

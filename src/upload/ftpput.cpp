#include "ftpput.h"

#include "readingclock.h"

#include <QDebug>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpSocket>

namespace upload {

FtpPut::FtpPut(const QUrl &url, const QByteArray &bytes, int timeoutMs, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_bytes(bytes)
    , m_timeoutMs(timeoutMs)
    , m_control(new QTcpSocket(this))
    , m_timer(new readingclock::ReadingTimer(this))
{
    connect(m_timer, &readingclock::ReadingTimer::timeout, this, [this] {
        if (m_finished) { // the goodbye is not awaited any longer
            m_control->abort();
            deleteLater();
            return;
        }
        qDebug().noquote() << "FTP" << m_url.host() << "silent for" << m_timeoutMs << "ms at step" << m_outcome.step;
        m_outcome.timedOut = true;
        finish(false);
    });
    connect(m_control, &QTcpSocket::connected, this, [this] {
        stillMoving();
        m_outcome.step = Step::Greeting;
    });
    m_outcome.size = bytes.size();
    connect(m_control, &QTcpSocket::readyRead, this, &FtpPut::readReplies);
    connect(m_control, &QTcpSocket::bytesWritten, this, &FtpPut::stillMoving);
    connect(m_control, &QAbstractSocket::errorOccurred, this, &FtpPut::onControlError);
}

FtpPut::~FtpPut() = default;

void FtpPut::start()
{
    if (m_started)
        return;
    m_started = true;
    m_timer->start(m_timeoutMs);
    m_control->connectToHost(m_url.host(), quint16(m_url.port(21)));
}

void FtpPut::cancel()
{
    if (!isRunning())
        return;
    m_outcome.cancelled = true;
    finish(false);
}

void FtpPut::stillMoving()
{
    if (!m_finished)
        m_timer->start(m_timeoutMs);
}

void FtpPut::send(const QByteArray &command, bool secret)
{
    const int blank = command.indexOf(' ');
    m_command = blank < 0 ? command : command.left(blank);
    qDebug().noquote() << "FTP" << m_url.host() << ">" << (secret ? m_command + " ***" : command);
    m_control->write(command + "\r\n");
}

// Replies are lines "ddd text"; one of several lines starts "ddd-text" and
// ends with a line "ddd text" of the same code.
void FtpPut::readReplies()
{
    stillMoving();
    m_received += m_control->readAll();
    int end;
    while (!m_finished && (end = m_received.indexOf('\n')) >= 0) {
        QByteArray raw = m_received.left(end);
        m_received.remove(0, end + 1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = QString::fromUtf8(raw);
        bool numbered = false;
        const int code = line.left(3).toInt(&numbered);
        numbered = numbered && line.size() >= 3 && line.at(0).isDigit();
        const QChar mark = line.size() > 3 ? line.at(3) : QLatin1Char(' ');
        if (m_multiCode != 0) {
            if (numbered && code == m_multiCode && mark == QLatin1Char(' ')) {
                m_multiLines << line.mid(4);
                const QString text = m_multiLines.join(QLatin1Char(' ')).simplified();
                m_multiLines.clear();
                m_multiCode = 0;
                onReply(code, text);
            } else {
                m_multiLines << (numbered && code == m_multiCode && mark == QLatin1Char('-') ? line.mid(4) : line);
            }
            continue;
        }
        if (!numbered) {
            qDebug().noquote() << "FTP" << m_url.host() << "line that is no reply:" << line.left(200);
            continue;
        }
        if (mark == QLatin1Char('-')) {
            m_multiCode = code;
            m_multiLines << line.mid(4);
            continue;
        }
        onReply(code, line.mid(4).simplified());
    }
}

void FtpPut::refused(const QString &reply)
{
    m_outcome.reply = reply;
    finish(false);
}

void FtpPut::onReply(int code, const QString &text)
{
    const QString reply = text.isEmpty() ? QString::number(code) : QStringLiteral("%1 %2").arg(code).arg(text);
    qDebug().noquote() << "FTP" << m_url.host() << "<" << reply.left(300);
    if (code >= 100 && code < 200 && m_command != "STOR")
        return; // wait for the final reply
    const bool positive = code >= 100 && code < 400;
    switch (m_outcome.step) {
    case Step::Connecting:
    case Step::Greeting:
        if (code != 220)
            return refused(reply);
        m_outcome.step = Step::Login;
        send("USER " + m_url.userName(QUrl::FullyDecoded).toUtf8());
        return;
    case Step::Login:
        if (m_command == "USER" && code == 331) {
            send("PASS " + m_url.password(QUrl::FullyDecoded).toUtf8(), true);
            return;
        }
        if (code != 230 && code != 202)
            return refused(reply);
        m_outcome.step = Step::Preparing;
        send("TYPE I");
        return;
    case Step::Preparing:
        if (m_command == "TYPE") {
            if (code != 200)
                return refused(reply);
            const QHostAddress peer = m_control->peerAddress();
            bool mapped = false;
            peer.toIPv4Address(&mapped);
            send(peer.protocol() == QAbstractSocket::IPv6Protocol && !mapped ? "EPSV" : "PASV");
            return;
        }
        if ((m_command == "PASV" && code != 227) || (m_command == "EPSV" && code != 229))
            return refused(reply);
        openDataConnection(text);
        return;
    case Step::DataConnection:
        return refused(reply); // nothing was asked: the server speaks up to refuse
    case Step::Storing:
        if (code == 125 || code == 150) {
            m_outcome.storeAccepted = true;
            writeFile();
            return;
        }
        if (code >= 100 && code < 200)
            return;
        if (!positive || m_outcome.bytesSent < m_bytes.size())
            return refused(reply);
        m_outcome.step = Step::Done;
        finish(true);
        return;
    case Step::Done:
        return;
    }
}

void FtpPut::openDataConnection(const QString &reply)
{
    // The port the server names; the address is the one the control
    // connection reached (what a server behind a router writes into its
    // reply is no address this side can use, and no other host is talked to).
    int port = -1;
    if (m_command == "EPSV") {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\|\\|\\|(\\d+)\\|")).match(reply);
        if (m.hasMatch())
            port = m.captured(1).toInt();
    } else {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("(\\d+),(\\d+),(\\d+),(\\d+),(\\d+),(\\d+)")).match(reply);
        if (m.hasMatch())
            port = m.captured(5).toInt() * 256 + m.captured(6).toInt();
    }
    if (port <= 0 || port > 65535)
        return refused(QStringLiteral("%1 %2").arg(m_command == "EPSV" ? 229 : 227).arg(reply));
    m_outcome.step = Step::DataConnection;
    m_data = new QTcpSocket(this);
    connect(m_data, &QTcpSocket::connected, this, [this] {
        stillMoving();
        m_outcome.step = Step::Storing;
        send("STOR " + m_url.path(QUrl::FullyDecoded).toUtf8());
    });
    connect(m_data, &QTcpSocket::bytesWritten, this, [this](qint64 written) {
        stillMoving();
        m_outcome.bytesSent += written;
        if (m_outcome.bytesSent >= m_bytes.size())
            m_data->disconnectFromHost();
    });
    connect(m_data, &QAbstractSocket::errorOccurred, this, &FtpPut::onDataError);
    m_data->connectToHost(m_control->peerAddress(), quint16(port));
}

void FtpPut::writeFile()
{
    if (!m_data || m_data->state() != QAbstractSocket::ConnectedState)
        return;
    if (m_bytes.isEmpty())
        m_data->disconnectFromHost();
    else
        m_data->write(m_bytes);
}

void FtpPut::onDataError(QAbstractSocket::SocketError error)
{
    if (m_finished)
        return;
    // The server closing the data connection is the end of a transfer it
    // took (or refused: its reply on the control connection says which).
    if (error == QAbstractSocket::RemoteHostClosedError && m_outcome.step == Step::Storing)
        return;
    qDebug().noquote() << "FTP" << m_url.host() << "data connection:" << m_data->errorString();
    if (m_outcome.step == Step::Storing && m_outcome.storeAccepted)
        return; // the server's reply says what became of the file; the timeout ends a silent one
    m_outcome.dataConnection = true;
    m_outcome.socketError = error;
    m_outcome.socketText = m_data->errorString();
    finish(false);
}

void FtpPut::onControlError(QAbstractSocket::SocketError error)
{
    if (m_finished)
        return;
    // A reply that came with the close is read first.
    if (m_control->bytesAvailable() > 0)
        readReplies();
    if (m_finished)
        return;
    m_outcome.socketError = error;
    m_outcome.socketText = m_control->errorString();
    qDebug().noquote() << "FTP" << m_url.host() << "control connection:" << m_outcome.socketText;
    finish(false);
}

void FtpPut::finish(bool ok)
{
    if (m_finished)
        return;
    m_finished = true;
    m_outcome.ok = ok;
    leave();
    emit finished();
}

void FtpPut::leave()
{
    if (m_data)
        m_data->abort();
    if (m_outcome.timedOut || m_outcome.cancelled || m_control->state() != QAbstractSocket::ConnectedState) {
        m_control->abort();
        deleteLater();
        return;
    }
    // Goodbye, and gone once the server has closed (or the timeout is up).
    connect(m_control, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    m_command = "QUIT";
    m_control->write("QUIT\r\n");
    m_control->disconnectFromHost();
    m_timer->start(m_timeoutMs);
}

} // namespace upload

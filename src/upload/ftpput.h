#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QTcpSocket;

namespace readingclock { class ReadingTimer; }

namespace upload {

// One file put on an FTP server over a control connection of its own: the
// login (USER, PASS), binary type, a passive data connection (PASV; EPSV
// over IPv6) to the address the control connection reached, STOR of the
// URL's path, QUIT. Every reply is read whole (multi-line replies too), so
// a refusal carries the server's own words with their code ("530 Login
// incorrect."); a connection that never stood carries the socket's error
// instead, since then nothing answered. A put that moves no byte on either
// connection for as long as the timeout (counted from its start, then from
// its last byte, in time the program could read: readingclock.h) is broken
// off. Names and paths go out as UTF-8.
//
// Once it has finished (finished(), once) it says goodbye to the server
// and deletes itself when the connection is closed.
class FtpPut : public QObject
{
    Q_OBJECT

public:
    // How far the put came.
    enum class Step {
        Connecting,     // the control connection
        Greeting,       // the server's first reply
        Login,          // USER and PASS
        Preparing,      // binary type and the passive address
        DataConnection, // the data connection
        Storing,        // STOR sent: the file goes out
        Done,           // the server took the file
    };
    Q_ENUM(Step)

    struct Outcome
    {
        bool ok = false;
        Step step = Step::Connecting;
        // The server's reply that ended the put, its code first; empty when
        // none came (a connection that failed, a server that fell silent).
        QString reply;
        // A connection that failed: which one, its error and its text.
        bool dataConnection = false;
        QAbstractSocket::SocketError socketError = QAbstractSocket::UnknownSocketError;
        QString socketText;
        bool timedOut = false;
        bool cancelled = false;
        // STOR was answered "ready" (125, 150): from then on the server may
        // hold a file of that name, whole or not.
        bool storeAccepted = false;
        qint64 bytesSent = 0; // of the file, handed to the data connection
        qint64 size = 0;      // of the whole file
    };

    // `url`: ftp://user:password@host:port/path (upload::ftpUrl()).
    FtpPut(const QUrl &url, const QByteArray &bytes, int timeoutMs, QObject *parent = nullptr);
    ~FtpPut() override;

    void start();
    // Breaks the put off; it finishes, cancelled.
    void cancel();

    const Outcome &outcome() const { return m_outcome; }
    const QUrl &url() const { return m_url; }
    bool isRunning() const { return m_started && !m_finished; }

signals:
    void finished();

private:
    void readReplies();
    void onReply(int code, const QString &text);
    void send(const QByteArray &command, bool secret = false);
    void openDataConnection(const QString &reply);
    void writeFile();
    void onDataError(QAbstractSocket::SocketError error);
    void onControlError(QAbstractSocket::SocketError error);
    void refused(const QString &reply);
    void finish(bool ok);
    void stillMoving();
    void leave();

    QUrl m_url;
    QByteArray m_bytes;
    int m_timeoutMs;
    QTcpSocket *m_control = nullptr;
    QTcpSocket *m_data = nullptr;
    readingclock::ReadingTimer *m_timer = nullptr;
    QByteArray m_received;
    // A reply of several lines being read: its code and lines so far.
    int m_multiCode = 0;
    QStringList m_multiLines;
    QByteArray m_command; // the last command sent, without its argument
    Outcome m_outcome;
    bool m_started = false;
    bool m_finished = false;
};

} // namespace upload

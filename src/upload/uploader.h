#pragma once

#include "ftpput.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// The transfers of the uploads: the JSON of a result and the report picture
// as a multipart form (HTTP or HTTPS, through the program's one TLS setting)
// on one long-lived network manager, and the picture by FTP on a connection
// of its own (ftpput.h), which hands on the server's own reply. Each reply
// is deleted once it has finished; a transfer that moves no byte either way
// for as long as the timeout (counted from its start, then from its last
// byte sent or received, in time the program could read: readingclock.h)
// is ended and fails. Nothing goes out twice: a body is sent once
// (sendoncebody.h), and a connection that ends after some of the data went
// out and before the answer is told as such, whether the server took it not
// being known. Every outcome is announced once by transferFinished(), with
// the send it belongs to (a result may be sent again before the answers of
// an earlier send are in).
namespace upload {

enum class Transfer { Json, Picture, Ftp };

// Where an FTP upload goes, as the settings hold it.
struct FtpTarget
{
    QString host, port, user, password, folder;
};

// Whether an FTP server's reply asks for an encrypted connection (FTPS), as
// servers word it: "534 Policy requires SSL.", "550 SSL/TLS required on
// the control channel.", "530 Non-anonymous sessions must use encryption.",
// "522 Data connections must be encrypted.", "421 ... Please reconnect using
// TLS security mechanisms.", "521 PROT P required".
bool demandsTls(const QString &reply);

// The folder and the file name joined with exactly one "/", starting with
// "/" ("upload" or "/upload/" and "A1.jpg" give "/upload/A1.jpg").
QString joinFtpPath(const QString &folder, const QString &fileName);

// The address of `fileName` on the FTP server; empty with `error` when the
// port is not a number from 1 to 65535 or the host is not usable.
QUrl ftpUrl(const FtpTarget &target, const QString &fileName, QString *error = nullptr);

// How long a transfer may take, from `iniPath` ([upload] timeoutMs, 1000 to
// 600000); `fallback` when it is missing or not a number.
int readUploadTimeout(const QString &iniPath, int fallback = 30000);

class Uploader : public QObject
{
    Q_OBJECT

public:
    explicit Uploader(int timeoutMs = 30000, QObject *parent = nullptr);
    ~Uploader() override;

    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }

    // POST of `body` as application/json. Succeeds on a 2xx status whose
    // answer contains `expected` (case-sensitive). `testID` names the
    // transfer in the log and in transferFinished(), `send` (the caller's
    // number) which send of it this is.
    void postJson(const QString &testID, const QUrl &url, const QByteArray &body,
                  const QByteArray &expected = QByteArrayLiteral("ok"), quint64 send = 0);
    // POST of the file at `path` as the one part "image" of a multipart
    // form (file name: the file's own name). Succeeds like postJson.
    void postPicture(const QString &testID, const QUrl &url, const QString &path, quint64 send = 0);
    // FTP put of the file at `path` to `url` (ftpUrl()). Succeeds when the
    // server took it. `url`'s password never reaches a log or a reason.
    void putFtp(const QString &testID, const QUrl &url, const QString &path, quint64 send = 0);

    // Breaks off the transfers under way named `testID`; each finishes, failed,
    // with the reason that it was cancelled.
    void abort(const QString &testID);

    // Transfers started and not yet finished.
    int running() const { return m_running; }
    QNetworkAccessManager *manager() const { return m_manager; }

signals:
    // `reason`: why it failed, in plain words (empty on success). `known`
    // is false when no whole answer came after some of the data went out
    // (a close, a timeout, a cancel, an answer cut short): the server may or
    // may not have taken it (`ok` is false then).
    void transferFinished(upload::Transfer kind, const QString &testID, bool ok, const QString &reason,
                          quint64 send, bool known);

private:
    void track(QNetworkReply *reply, Transfer kind, const QString &testID, quint64 send);
    void onFinished(QNetworkReply *reply);
    void onFtpFinished(const FtpPut::Outcome &outcome, const QUrl &url, const QString &testID, quint64 send);
    void fail(Transfer kind, const QString &testID, const QString &reason, quint64 send);

    QNetworkAccessManager *m_manager = nullptr;
    int m_timeoutMs = 30000;
    int m_running = 0;
};

} // namespace upload

Q_DECLARE_METATYPE(upload::Transfer)

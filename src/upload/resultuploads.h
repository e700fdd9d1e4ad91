#pragma once

#include "uploader.h"

#include <QObject>
#include <QString>

// The two upload commands of a stored result: the automatic one after every
// stored result and the operator's for the result in focus. Each loads the
// stored row of the result (what is sent is what is stored), decides from
// the settings which transfers to start and starts them on the one
// Uploader; the outcome of each is told in the status line and the log.
// The remote database is written by its own write-back.
namespace upload {

struct UploadSettings
{
    QString serverAddress; // the result server (JSON)
    QString reportAddress; // the report picture server (multipart)
    QString backupFolder;  // where the report pictures are saved
    int ftpMode = 2;       // 0 automatic, 1 on demand, 2 never
    FtpTarget ftp;
};

class ResultUploads : public QObject
{
    Q_OBJECT

public:
    explicit ResultUploads(QObject *parent = nullptr);

    Uploader &uploader() { return *m_uploader; }

    // Which transfers a result's upload starts by these settings (the
    // automatic one after a stored result, or the operator's command).
    struct Planned
    {
        bool json = false, picture = false, ftp = false;
        // The picture would go to the picture server (or by FTP), but no
        // backup folder is set: no picture is saved, so none is sent, and
        // that is no failure.
        bool pictureWithoutFolder = false, ftpWithoutFolder = false;
        bool noBackupFolder() const { return pictureWithoutFolder || ftpWithoutFolder; }
    };
    static Planned planned(const UploadSettings &settings, bool automatic);

    // After a stored result: the picture by FTP when the FTP mode is 0 and
    // every FTP setting is there, the JSON when a result server is set and
    // then the picture to the report server when its address starts with
    // "http". `picturePath`: the picture saved for the result, empty when
    // none was saved (then no picture goes anywhere). `send`: the caller's
    // number of this send, handed back with each outcome.
    void uploadStored(const QString &testID, const QString &picturePath, const UploadSettings &settings,
                      quint64 send = 0);

    // The operator's command for the result in focus: the JSON and the
    // picture when the result server's address starts with "http", then
    // the picture by FTP when the FTP mode is 0 or 1. The picture is the
    // one saved for that result in the backup folder.
    void uploadFocused(const QString &testID, const UploadSettings &settings, quint64 send = 0);

signals:
    // A text for the status line, in the UI language.
    void statusChanged(const QString &text);
    // The outcome of each transfer planned() names, also of one that could
    // not be started (then at once, with the reason), with the send it
    // belongs to; `known` as Uploader::transferFinished says.
    void transferFinished(upload::Transfer kind, const QString &testID, bool ok, const QString &reason,
                          quint64 send, bool known);

private:
    void send(const QString &testID, const QString &picturePath, const UploadSettings &settings, bool automatic,
              quint64 sendNumber);
    bool sendJson(const QString &testID, const UploadSettings &settings, quint64 send);
    void sendPicture(const QString &testID, const QString &picturePath, const UploadSettings &settings,
                     quint64 send);
    void sendFtp(const QString &testID, const QString &picturePath, const UploadSettings &settings, quint64 send);
    void report(Transfer kind, const QString &testID, bool ok, const QString &reason, quint64 send, bool known);
    // A transfer that is not started: its reason in the status line, and
    // its outcome, failed, like that of a transfer that was.
    void refuse(Transfer kind, const QString &testID, const QString &reason, quint64 send);
    void status(const QString &text);

    Uploader *m_uploader = nullptr;
};

} // namespace upload

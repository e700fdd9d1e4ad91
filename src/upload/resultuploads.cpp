/*
 * Decides and starts the uploads of one stored result. Both public commands reach send, which asks
 * planned which transfers the settings allow and starts them, in an order that depends on whether
 * the upload is automatic, on the one Uploader. A transfer that cannot start becomes a failed
 * outcome through refuse. Uploader outcomes come back through report, which writes the status line
 * and the log and passes each outcome on, so a caller hears of every started or refused transfer
 * through transferFinished.
 */
#include "resultuploads.h"

#include "outgoingnames.h"

#include "resultfields.h"
#include "resultjson.h"
#include "resultstore.h"
#include "resulttable.h"
#include "privacy.h"

#include <QDebug>
#include <QFileInfo>
#include <QSqlRecord>

#include <optional>

namespace upload {

ResultUploads::ResultUploads(QObject *parent)
    : QObject(parent)
    , m_uploader(new Uploader(30000, this))
{
    // Every outcome from the Uploader goes through report before callers see it.
    connect(m_uploader, &Uploader::transferFinished, this, &ResultUploads::report);
}

void ResultUploads::status(const QString &text)
{
    emit statusChanged(text);
}

void ResultUploads::uploadStored(const QString &testID, const QString &picturePath, const UploadSettings &settings,
                                 quint64 send)
{
    qDebug() << "uploadData2" << testID;
    // automatic is true here: the FTP mode must be 0, and any non-empty server address counts.
    this->send(testID, picturePath, settings, true, send);
}

void ResultUploads::uploadFocused(const QString &testID, const UploadSettings &settings, quint64 send)
{
    qDebug() << "uploadData" << testID;
    // An empty test ID or "0" sends nothing and emits no transferFinished.
    if (testID.isEmpty() || testID == QLatin1String("0")) {
        qDebug() << "无测试ID,不上传";
        return;
    }
    // The picture saved for this result: the name its row records, in the
    // backup folder.
    QString error;
    // The row is read here only for its picture name. A row that cannot be loaded gives an empty
    // name, and sendJson loads it again and refuses the JSON.
    const std::optional<QSqlRecord> row = storage::ResultTable().load(testID, &error);
    const QString name =
        row ? QFileInfo(storage::resultText(*row, storage::ResultColumn::backupAddress)).fileName() : QString();
    this->send(testID, evaluation::picturePathInside(settings.backupFolder, name), settings, false, send);
}

ResultUploads::Planned ResultUploads::planned(const UploadSettings &settings, bool automatic)
{
    Planned p;
    // Example: ftpMode 1 plans FTP only for the operator's command. A server address without the
    // "http" prefix counts for the automatic upload but not for the command.
    p.ftp = automatic ? settings.ftpMode == 0 : (settings.ftpMode == 0 || settings.ftpMode == 1);
    p.json = automatic ? !settings.serverAddress.isEmpty() : settings.serverAddress.startsWith(QLatin1String("http"));
    p.picture = p.json && settings.reportAddress.startsWith(QLatin1String("http"));
    // A blank backup folder moves picture and FTP into the WithoutFolder flags, so send neither
    // starts them nor reports them as failures; only a log line says why.
    if (settings.backupFolder.trimmed().isEmpty()) {
        p.pictureWithoutFolder = p.picture;
        p.ftpWithoutFolder = p.ftp;
        p.picture = false;
        p.ftp = false;
    }
    return p;
}

void ResultUploads::send(const QString &testID, const QString &picturePath, const UploadSettings &settings,
                         bool automatic, quint64 sendNumber)
{
    const Planned plan = planned(settings, automatic);
    if (plan.noBackupFolder())
        qDebug() << "no backup folder set: no report picture is saved, none is sent" << testID;
    // The automatic upload puts the picture on the FTP server first; the
    // operator's command sends the JSON first.
    // Why no picture goes by FTP, in the log: the mode, or (logged above)
    // no backup folder.
    const bool ftpOff = !plan.ftp && !plan.ftpWithoutFolder;
    if (automatic) {
        if (plan.ftp)
            sendFtp(testID, picturePath, settings, sendNumber);
        else if (ftpOff)
            qDebug() << "设置为不自动上传ftp服务器,不上传";
    }

    if (plan.json) {
        // sent means the post was started, not that the server took the data. The picture waits
        // only on that, and it is refused when the JSON could not even start.
        const bool sent = sendJson(testID, settings, sendNumber);
        if (plan.picture) {
            if (sent)
                sendPicture(testID, picturePath, settings, sendNumber);
            else
                refuse(Transfer::Picture, testID, tr("结果数据没有上传,报告图片也没有上传"), sendNumber);
        }
    } else if (automatic) {
        qDebug() << "不post数据";
    } else {
        qDebug() << "无上传地址,不HTTP上传";
        status(tr("无post上传地址,不上传"));
    }

    if (!automatic) {
        if (plan.ftp)
            sendFtp(testID, picturePath, settings, sendNumber);
        else if (ftpOff)
            qDebug() << "设置不连接FTP服务器,不上传";
    }
}

void ResultUploads::refuse(Transfer kind, const QString &testID, const QString &reason, quint64 send)
{
    qDebug().noquote() << "upload of" << testID << "not started:" << reason;
    status(reason);
    // Emitted at once, with ok false and known true: nothing went out, so the outcome is certain.
    emit transferFinished(kind, testID, false, reason, send, true);
}

bool ResultUploads::sendJson(const QString &testID, const UploadSettings &settings, quint64 send)
{
    QString error;
    const std::optional<QSqlRecord> row = storage::ResultTable().load(testID, &error);
    if (!row) {
        qDebug().noquote() << "result to upload not found:" << testID << error;
        refuse(Transfer::Json, testID,
               error.isEmpty() ? tr("没有测试编号为%1的结果,不上传").arg(testID)
                               : tr("结果%1无法读取,不上传:%2").arg(testID, error),
               send);
        return false;
    }
    // A non-empty refusal for the server address stops the post and becomes the JSON's failed
    // outcome.
    const QString refusal = controlCharacterRefusal(tr("上传数据"), settings.serverAddress);
    if (!refusal.isEmpty()) {
        refuse(Transfer::Json, testID, refusal, send);
        return false;
    }
    const QByteArray body = resultUploadBody(*row);
    // The logged body has ID numbers masked; the body sent is unchanged. The server's answer must
    // contain "ok" for the upload to count as taken.
    qDebug().noquote() << "上传数据:" << maskIdNumbersIn(QString::fromUtf8(body));
    m_uploader->postJson(testID, QUrl(settings.serverAddress, QUrl::TolerantMode), body, QByteArrayLiteral("ok"),
                         send);
    return true;
}

void ResultUploads::sendPicture(const QString &testID, const QString &picturePath, const UploadSettings &settings,
                                quint64 send)
{
    if (picturePath.isEmpty() || !QFileInfo(picturePath).isFile()) {
        qDebug().noquote() << "no report picture saved for" << testID << "- nothing sent to the picture server"
                           << QFileInfo(picturePath).fileName();
        refuse(Transfer::Picture, testID, tr("结果%1没有保存的报告图片,图片未上传").arg(testID), send);
        return;
    }
    for (const auto &field : {std::make_pair(tr("上传报告图片"), settings.reportAddress),
                              std::make_pair(tr("报告图片文件名"), QFileInfo(picturePath).fileName())}) {
        const QString refusal = controlCharacterRefusal(field.first, field.second);
        if (!refusal.isEmpty()) {
            refuse(Transfer::Picture, testID, refusal, send);
            return;
        }
    }
    m_uploader->postPicture(testID, QUrl(settings.reportAddress, QUrl::TolerantMode), picturePath, send);
}

void ResultUploads::sendFtp(const QString &testID, const QString &picturePath, const UploadSettings &settings,
                            quint64 send)
{
    const FtpTarget &ftp = settings.ftp;
    // Checked in this order, and the first empty field gives the reason, so only one missing
    // setting is reported at a time. The texts are marked for translation and translated in the
    // loop.
    const std::pair<const QString *, const char *> checks[] = {
        {&ftp.host, QT_TR_NOOP("ftp:IP地址为空")},
        {&ftp.port, QT_TR_NOOP("ftp:端口号为空")},
        {&ftp.user, QT_TR_NOOP("ftp:服务器用户为空")},
        {&ftp.password, QT_TR_NOOP("ftp:服务器密码为空")},
        {&ftp.folder, QT_TR_NOOP("ftp:服务器路径不可读")},
    };
    for (const auto &check : checks) {
        if (check.first->isEmpty()) {
            refuse(Transfer::Ftp, testID, tr(check.second), send);
            return;
        }
    }
    if (picturePath.isEmpty() || !QFileInfo(picturePath).isFile()) {
        qDebug().noquote() << "no report picture saved for" << testID << "- nothing sent by FTP"
                           << QFileInfo(picturePath).fileName();
        refuse(Transfer::Ftp, testID, tr("结果%1没有保存的报告图片,图片未上传").arg(testID), send);
        return;
    }
    QString error;
    // ftpUrl returns an empty URL and sets error for a control character, a port outside 1–65535
    // or an invalid host.
    const QUrl url = ftpUrl(ftp, QFileInfo(picturePath).fileName(), &error);
    if (url.isEmpty()) {
        refuse(Transfer::Ftp, testID, error, send);
        return;
    }
    qDebug().noquote() << "FTPserver=" << ftp.host << " FTPuser=" << ftp.user << " FTPpath=" << ftp.folder;
    status(tr("FTP上传中"));
    m_uploader->putFtp(testID, url, picturePath, send);
}

void ResultUploads::report(Transfer kind, const QString &testID, bool ok, const QString &reason, quint64 send,
                           bool known)
{
    // An outcome whose result is not known is passed on with its own reason, without the success
    // or failure wording below.
    if (!ok && !known) {
        // No answer: the reason says that the outcome is not known.
        qDebug().noquote() << "upload of" << testID << "not answered:" << reason;
        status(reason);
        emit transferFinished(kind, testID, ok, reason, send, known);
        return;
    }
    switch (kind) {
    case Transfer::Json:
        qDebug().noquote() << "JSON upload of" << testID << (ok ? QStringLiteral("succeeded") : "failed: " + reason);
        status(ok ? tr("数据上传成功!") : tr("Post上传失败:%1").arg(reason));
        break;
    case Transfer::Picture:
        qDebug().noquote() << "picture upload of" << testID << (ok ? QStringLiteral("succeeded") : "failed: " + reason);
        status(ok ? tr("报告图片上传成功!") : tr("报告图片上传失败:%1").arg(reason));
        break;
    case Transfer::Ftp:
        qDebug().noquote() << (ok ? "报告FTP上传成功!" : "报告图片上传失败!请检查FTP连接!") << testID << reason;
        status(ok ? tr("报告FTP上传成功!") : tr("报告图片上传失败!请检查FTP连接:%1").arg(reason));
        break;
    }
    // Every outcome, whatever its kind, is re-emitted with the same arguments.
    emit transferFinished(kind, testID, ok, reason, send, known);
}

} // namespace upload

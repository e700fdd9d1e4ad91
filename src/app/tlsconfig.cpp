/*
 * Keeps one process-wide list of extra CA certificates and adds it to Qt's default SSL
 * configuration for each https request passed to prepare(). The list is filled from a file named
 * in the ini setting or given directly. watch() hooks a manager's sslErrors signal. It stores
 * readable refusal reasons on the reply, and on the manager keyed by host and port. failureText()
 * reads the reply's own reasons first. For a handshake failure with none, it falls back to the
 * manager's per-host ones. Certificates must be trusted before a request is prepared, because
 * configuration() reads the list only when called.
 */
#include "tlsconfig.h"

#include "tlsreasons.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSslError>
#include <QUrl>
#include <QVariantMap>

namespace tls {
namespace {

// A function-local static, so the list exists on first use whatever order static objects are set
// up in.
QList<QSslCertificate> &extra()
{
    static QList<QSslCertificate> certificates;
    return certificates;
}

const char *const refusalProperty = "qxTlsRefusal";
const char *const hostRefusalsProperty = "qxTlsHostRefusals";

QString hostKey(const QUrl &url)
{
    // The key lowercases the host and adds the port, 443 when none is given: "Example.org" gives
    // "example.org:443".
    return url.host().toLower() + QLatin1Char(':') + QString::number(url.port(443));
}

} // namespace

bool trustCertificateFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QCoreApplication::translate("tls", "证书文件“%1”无法读取:%2").arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // DER is tried only when the bytes hold no PEM certificate.
    QList<QSslCertificate> found = QSslCertificate::fromData(bytes, QSsl::Pem);
    if (found.isEmpty())
        found = QSslCertificate::fromData(bytes, QSsl::Der);
    if (found.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("tls", "证书文件“%1”中没有证书").arg(path);
        return false;
    }
    // Certificates already trusted are skipped, so loading the same file twice adds nothing.
    for (const QSslCertificate &c : found) {
        if (!extra().contains(c))
            extra() << c;
    }
    qDebug() << "trusted certificates from" << path << ":" << found.size();
    return true;
}

bool loadTrustSetting(const QString &iniPath, QString *error)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    const QString named = ini.value(QStringLiteral("tls/caCertificates")).toString().trimmed();
    if (named.isEmpty())
        return true;
    // A relative name is resolved against the ini file's folder: "/etc/app/software.ini" with
    // "site-ca.pem" gives "/etc/app/site-ca.pem".
    const QString path = QFileInfo(named).isAbsolute() ? named : QFileInfo(iniPath).absoluteDir().filePath(named);
    return trustCertificateFile(path, error);
}

QList<QSslCertificate> extraCertificates()
{
    return extra();
}

void setExtraCertificates(const QList<QSslCertificate> &certificates)
{
    // Replaces the whole list rather than adding to it.
    extra() = certificates;
}

QSslConfiguration configuration()
{
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    // With no extra certificates, the default configuration is returned unchanged.
    if (!extra().isEmpty())
        c.setCaCertificates(c.caCertificates() + extra());
    return c;
}

void prepare(QNetworkRequest &request)
{
    if (request.url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        request.setSslConfiguration(configuration());
}

void watch(QNetworkAccessManager *manager)
{
    QObject::connect(manager, &QNetworkAccessManager::sslErrors, manager,
                     [manager](QNetworkReply *reply, const QList<QSslError> &errors) {
                         qDebug() << "certificate refused:" << errors;
                         const QString reasons = tlsRefusalReasons(errors);
                         reply->setProperty(refusalProperty, reasons);
                         // A later request to the same host may fail its
                         // handshake without Qt naming the certificate again.
                         QVariantMap byHost = manager->property(hostRefusalsProperty).toMap();
                         // A later refusal for the same host and port overwrites the earlier
                         // reasons.
                         byHost.insert(hostKey(reply->url()), reasons);
                         manager->setProperty(hostRefusalsProperty, byHost);
                     });
}

QString failureText(const QNetworkReply *reply)
{
    if (!reply || reply->error() == QNetworkReply::NoError)
        return QString();
    QString refusal = reply->property(refusalProperty).toString();
    // The host fallback applies only to a handshake failure whose reply carries no reasons of its
    // own and still has a manager.
    if (refusal.isEmpty() && reply->error() == QNetworkReply::SslHandshakeFailedError && reply->manager())
        refusal = reply->manager()->property(hostRefusalsProperty).toMap().value(hostKey(reply->url())).toString();
    if (!refusal.isEmpty())
        return QCoreApplication::translate("tls", "安全连接被拒绝:%1").arg(refusal);
    return reply->errorString();
}

} // namespace tls

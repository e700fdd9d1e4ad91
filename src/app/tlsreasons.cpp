/*
 * Turns Qt's SSL errors into translated reasons an operator can read. reasonOf() maps each error
 * kind to one text. tlsRefusalReasons() keeps each distinct text once.
 */
#include "tlsreasons.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString reasonOf(const QSslError &error)
{
    // Every chain and trust error shares one "not trusted" text, so a self-signed chain yields a
    // single reason.
    switch (error.error()) {
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
    case QSslError::CertificateRejected:
    case QSslError::InvalidCaCertificate:
        return QCoreApplication::translate("tls", "服务器的证书不受信任(自签名或签发机构未知)");
    case QSslError::CertificateExpired:
        return QCoreApplication::translate("tls", "服务器的证书已过期");
    case QSslError::CertificateNotYetValid:
        return QCoreApplication::translate("tls", "服务器的证书尚未生效(请检查本机的日期和时间)");
    case QSslError::HostNameMismatch:
        return QCoreApplication::translate("tls", "服务器的证书不是为这个地址签发的");
    case QSslError::CertificateRevoked:
        return QCoreApplication::translate("tls", "服务器的证书已被吊销");
    default:
        return QCoreApplication::translate("tls", "服务器的证书无法验证(%1)").arg(error.errorString());
    }
}

} // namespace

QString tlsRefusalReasons(const QList<QSslError> &errors)
{
    QStringList reasons;
    for (const QSslError &error : errors) {
        const QString reason = reasonOf(error);
        // Duplicates are dropped by text, not kind. SelfSignedCertificate plus
        // UnableToGetLocalIssuerCertificate gives one reason. Default-case errors with different
        // Qt text each stay.
        if (!reasons.contains(reason))
            reasons << reason;
    }
    return reasons.join(QStringLiteral("; "));
}

#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The one TLS setting of the program, for every HTTPS request it makes (the
// person lookup, the result and picture uploads): Qt's default configuration
// (the system's certificates, SecureProtocols, the peer verified) and, for a
// site with a certificate of its own, the certificates of a file named in
// software.ini:
//
//     [tls]
//     caCertificates=site-ca.pem
//
// A certificate there is trusted in addition to the system's; nothing turns
// the verification off.
namespace tls {

// Reads the file named under [tls] caCertificates of `iniPath` (relative
// to the ini file's folder when not absolute) and trusts its certificates
// from now on. Nothing set: nothing changes, true. A file that cannot be
// read or holds no certificate: false, `error` says why, nothing is added.
bool loadTrustSetting(const QString &iniPath, QString *error = nullptr);

// Reads PEM (or DER) certificates from `path` and trusts them from now on.
bool trustCertificateFile(const QString &path, QString *error = nullptr);

// The certificates trusted beside the system's (tests put them back).
QList<QSslCertificate> extraCertificates();
void setExtraCertificates(const QList<QSslCertificate> &certificates);

// Qt's default configuration with the extra certificates added.
QSslConfiguration configuration();

// Gives `request` the configuration when its address is https (any case).
void prepare(QNetworkRequest &request);

// Keeps the reasons a certificate was refused with its reply, so that
// failureText() can name them (Qt's own error says only that the handshake
// failed). Call once per manager.
void watch(QNetworkAccessManager *manager);

// Why `reply` failed, in the UI language where the certificate was refused,
// else Qt's error text. Empty when it did not fail.
QString failureText(const QNetworkReply *reply);

} // namespace tls

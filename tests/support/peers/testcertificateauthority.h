#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

// A throw-away certificate authority and a server certificate it signed,
// made with the openssl command line in a temporary folder that lives as
// long as the object. The server certificate names 127.0.0.1 and localhost.
//
// The program checks certificates with Qt's defaults, so a test trusts the
// CA the way the program would trust a real one: through the process's
// default SSL configuration (see ScopedDefaultSslTrust below).
class TestCertificateAuthority
{
public:
    TestCertificateAuthority();

    // False when the files could not be made; errorString() says why.
    bool isValid() const { return m_valid; }
    QString errorString() const { return m_error; }

    QSslCertificate caCertificate() const { return m_caCertificate; }
    QList<QSslCertificate> caCertificates() const { return {m_caCertificate}; }
    QSslCertificate serverCertificate() const { return m_serverCertificate; }
    QSslKey serverKey() const { return m_serverKey; }

    // PEM files, for outside tools (curl --cacert, a server of another kind).
    QString caCertificatePath() const;
    QString serverCertificatePath() const;
    QString serverKeyPath() const;

    // `base` with the CA added to its trusted certificates, for code that
    // takes a configuration per request or per socket.
    QSslConfiguration trustingConfiguration(
        const QSslConfiguration &base = QSslConfiguration::defaultConfiguration()) const;

private:
    bool make();

    QTemporaryDir m_dir;
    bool m_valid = false;
    QString m_error;
    QSslCertificate m_caCertificate;
    QSslCertificate m_serverCertificate;
    QSslKey m_serverKey;
};

// Adds certificates to QSslConfiguration::defaultConfiguration() of this
// process for the lifetime of the object and puts the previous default back
// afterwards. Requests and sockets made while it lives, by the test or by
// the program under test, trust them.
//
//     TestCertificateAuthority ca;
//     QVERIFY2(ca.isValid(), qPrintable(ca.errorString()));
//     ScopedDefaultSslTrust trust(ca.caCertificates());
//
// A QNetworkAccessManager keeps finished connections for reuse; a test that
// changes the trust between two requests calls clearConnectionCache() on it.
class ScopedDefaultSslTrust
{
public:
    explicit ScopedDefaultSslTrust(const QList<QSslCertificate> &certificates);
    ~ScopedDefaultSslTrust();
    ScopedDefaultSslTrust(const ScopedDefaultSslTrust &) = delete;
    ScopedDefaultSslTrust &operator=(const ScopedDefaultSslTrust &) = delete;

private:
    QSslConfiguration m_previous;
};

#include "testcertificateauthority.h"

#include "peerprocess.h"

#include <QFile>
#include <QStandardPaths>

namespace {

// Limit for each single openssl run, not for the three runs together.
const int kOpensslTimeoutMs = 30000;

// Empty when the file cannot be opened, which the PEM parsers below turn into a null certificate
// or key, so a missing file is caught by the isNull() check in make().
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TestCertificateAuthority::TestCertificateAuthority()
{
    m_valid = make();
}

QString TestCertificateAuthority::caCertificatePath() const
{
    return m_dir.filePath(QStringLiteral("ca.crt"));
}

QString TestCertificateAuthority::serverCertificatePath() const
{
    return m_dir.filePath(QStringLiteral("server.crt"));
}

QString TestCertificateAuthority::serverKeyPath() const
{
    return m_dir.filePath(QStringLiteral("server.key"));
}

bool TestCertificateAuthority::make()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder for the test certificates: %1").arg(m_dir.errorString());
        return false;
    }
    // The fixed path is tried first, then a search of PATH; an empty result from both ends the
    // setup with an error.
    QString openssl = peers::firstExecutable({QStringLiteral("/usr/bin/openssl")});
    if (openssl.isEmpty())
        openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        m_error = QStringLiteral("the openssl command line tool is missing (Debian package openssl)");
        return false;
    }

    const QString caKey = m_dir.filePath(QStringLiteral("ca.key"));
    const QString serverCsr = m_dir.filePath(QStringLiteral("server.csr"));
    const QString extensions = m_dir.filePath(QStringLiteral("server.ext"));
    {
        // The inner scope closes the file, flushing its text, before openssl reads it in the
        // signing step.
        QFile ext(extensions);
        if (!ext.open(QIODevice::WriteOnly)) {
            m_error = QStringLiteral("cannot write %1").arg(extensions);
            return false;
        }
        ext.write("basicConstraints = critical, CA:FALSE\n"
                  "keyUsage = critical, digitalSignature, keyEncipherment\n"
                  "extendedKeyUsage = serverAuth\n"
                  "subjectAltName = IP:127.0.0.1, DNS:localhost\n");
    }

    struct Step
    {
        const char *what;
        QStringList arguments;
    };
    // Order matters: the third step needs the CA key and certificate from the first and the
    // request written by the second. A failing step stops the rest and names itself in the error.
    const QList<Step> steps = {
        {"making the test CA",
         {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-sha256", "-days", "3650",
          "-subj", "/O=Quenmorax tests/CN=Quenmorax Test CA",
          "-addext", "basicConstraints=critical,CA:TRUE",
          "-addext", "keyUsage=critical,keyCertSign,cRLSign",
          "-keyout", caKey, "-out", caCertificatePath()}},
        {"making the server key",
         {"req", "-newkey", "rsa:2048", "-nodes", "-sha256",
          "-subj", "/O=Quenmorax tests/CN=127.0.0.1",
          "-keyout", serverKeyPath(), "-out", serverCsr}},
        {"signing the server certificate",
         {"x509", "-req", "-in", serverCsr, "-CA", caCertificatePath(), "-CAkey", caKey,
          "-set_serial", "2", "-days", "825", "-sha256", "-extfile", extensions,
          "-out", serverCertificatePath()}},
    };
    for (const Step &step : steps) {
        const peers::ProcessRun run = peers::runProcess(openssl, step.arguments, kOpensslTimeoutMs, m_dir.path());
        if (!run.ok()) {
            m_error = run.describe(QStringLiteral("openssl, %1,").arg(QLatin1String(step.what)));
            return false;
        }
    }

    // These objects are what the getters return; a file that is missing or does not parse as PEM
    // leaves one null and fails the whole setup.
    m_caCertificate = QSslCertificate(readAll(caCertificatePath()), QSsl::Pem);
    m_serverCertificate = QSslCertificate(readAll(serverCertificatePath()), QSsl::Pem);
    m_serverKey = QSslKey(readAll(serverKeyPath()), QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
    if (m_caCertificate.isNull() || m_serverCertificate.isNull() || m_serverKey.isNull()) {
        m_error = QStringLiteral("the certificates made by openssl could not be read back");
        return false;
    }
    return true;
}

// Works on a copy, so `base`, and the process default it falls back to, stay unchanged.
QSslConfiguration TestCertificateAuthority::trustingConfiguration(const QSslConfiguration &base) const
{
    QSslConfiguration configuration = base;
    configuration.addCaCertificates(caCertificates());
    return configuration;
}

// The whole default at construction is kept; destroying this object restores exactly that, which
// also drops anything added to the default meanwhile by anyone else.
ScopedDefaultSslTrust::ScopedDefaultSslTrust(const QList<QSslCertificate> &certificates)
    : m_previous(QSslConfiguration::defaultConfiguration())
{
    QSslConfiguration configuration = m_previous;
    configuration.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

ScopedDefaultSslTrust::~ScopedDefaultSslTrust()
{
    QSslConfiguration::setDefaultConfiguration(m_previous);
}

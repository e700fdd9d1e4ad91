/*
 * Runs one FtpTestServer shared by the whole class and drives it with a Python ftplib client
 * started through peers::runProcess, then checks the server's root folder on disk. initTestCase
 * starts the server once and the upload and refusal tests use it. The missing-Python test builds
 * its own server. The stop test is declared last because it tears the shared server down.
 */
#include "ftptestserver.h"
#include "peerprocess.h"

#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A plain FTP client: Debian's python with ftplib, bounded by a timeout.
const char kUploadScript[] = R"(
import ftplib, sys
host, port, user, password, local, folder, name = sys.argv[1:8]
ftp = ftplib.FTP()
ftp.connect(host, int(port), timeout=60)
try:
    ftp.login(user, password)
except ftplib.error_perm as e:
    print(e)
    sys.exit(3)
ftp.mkd(folder)
ftp.cwd(folder)
with open(local, 'rb') as f:
    ftp.storbinary('STOR ' + name, f)
ftp.quit()
)";

// With -c, Python puts '-c' in sys.argv[0], so the seven values after the script fill
// sys.argv[1:8] as host, port, user, password, local, folder, name; keep both lists in that order.
// -I keeps user site-packages and PYTHON* variables out. A refused login exits 3, and any other
// ftplib error, such as mkd on an existing folder, ends the script with an uncaught exception.
peers::ProcessRun upload(const FtpTestServer &server, const QString &password, const QString &local,
                         const QString &folder, const QString &name)
{
    return peers::runProcess(QStringLiteral("/usr/bin/python3"),
                             {QStringLiteral("-I"), QStringLiteral("-c"), QLatin1String(kUploadScript), server.host(),
                              QString::number(server.port()), server.user(), password, local, folder, name},
                             120000);
}

} // namespace

class TestPeersFtp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void uploadLandsInTheRootFolder();
    void wrongPasswordIsRefused();
    void missingPythonIsNamed();
    void stopEndsTheServerAndRemovesItsFolder(); // last: it stops the shared server

private:
    FtpTestServer m_server;
    QTemporaryDir m_local;
};

void TestPeersFtp::initTestCase()
{
    QVERIFY(m_local.isValid());
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QVERIFY(m_server.isRunning());
    QVERIFY(QDir(m_server.rootPath()).exists());
}

void TestPeersFtp::uploadLandsInTheRootFolder()
{
    // The buffer is 4 leading bytes plus 100000 bytes cycling through 0..250, 100004 bytes in all,
    // and it is compared byte for byte after the upload.
    QByteArray picture("\xFF\xD8\xFF\xE0", 4);
    for (int i = 0; i < 100000; ++i)
        picture += char(i % 251);
    const QString local = m_local.filePath(QStringLiteral("photo.jpg"));
    QFile file(local);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(picture);
    file.close();

    const peers::ProcessRun run = upload(m_server, m_server.password(), local, QStringLiteral("pictures"),
                                         QStringLiteral("A1_20240101.jpg"));
    QVERIFY2(run.ok(), qPrintable(run.describe(QStringLiteral("the FTP upload"))));
    QFile uploaded(m_server.rootPath() + QStringLiteral("/pictures/A1_20240101.jpg"));
    QVERIFY(uploaded.open(QIODevice::ReadOnly));
    QCOMPARE(uploaded.readAll(), picture);
}

void TestPeersFtp::wrongPasswordIsRefused()
{
    // The local file is never created: the login fails first, the script exits 3 before opening
    // it, and so folder x must not appear.
    const peers::ProcessRun run = upload(m_server, QStringLiteral("wrong"), m_local.filePath(QStringLiteral("none")),
                                         QStringLiteral("x"), QStringLiteral("y"));
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.output.contains("530"), run.output.constData());
    QVERIFY(!QDir(m_server.rootPath() + QStringLiteral("/x")).exists());
}

void TestPeersFtp::missingPythonIsNamed()
{
    FtpTestServer::Options options;
    options.python = QStringLiteral("/nonexistent/python3");
    FtpTestServer missing(options);
    QVERIFY(!missing.start());
    QVERIFY(!missing.isRunning());
    QVERIFY2(missing.errorString().contains(options.python), qPrintable(missing.errorString()));
}

void TestPeersFtp::stopEndsTheServerAndRemovesItsFolder()
{
    // Root and port are read before stop() because the checks after it still need them; failing to
    // connect within 2000 ms shows nothing listens there any more.
    const QString root = m_server.rootPath();
    const quint16 port = m_server.port();
    m_server.stop();
    QVERIFY(!m_server.isRunning());
    QVERIFY(!QDir(root).exists());
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(!probe.waitForConnected(2000));
}

QTEST_GUILESS_MAIN(TestPeersFtp)
#include "tst_peers_ftp.moc"

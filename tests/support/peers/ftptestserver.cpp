/*
 * Runs a pyftpdlib FTP server for one test as a child python process on a loopback port, with a
 * temporary folder holding the served "root", the server's log and the "go" file that tell()
 * creates. start() checks for python and the pyftpdlib module, makes the folder, then tries up to
 * kAttempts free ports. On each it launches plain `python -m pyftpdlib`, a /bin/sh wrapper that
 * sets a file-size limit first, or the embedded script for a changed behaviour, and waits for a
 * 220 greeting. Every failure goes through fail(), which records the text and stops. stop() ends
 * the process and removes the folder, after which rootPath(), logText() and tell() give nothing.
 */
#include "ftptestserver.h"

#include "peerprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>

namespace {

// Only an attempt whose process exited with "in use" in its log is retried on a new port; three
// such races in a row end start() with an error.
const int kAttempts = 3; // a free port can be taken by someone else before the server binds it

} // namespace

namespace {

// pyftpdlib with one step changed (Options::behaviour); its arguments: host,
// port, root, user, password, behaviour.
const char *const kBehaviourScript = R"PY(
import os, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, DTPHandler
from pyftpdlib.servers import FTPServer

host, port, root, user, password, behaviour = sys.argv[1:7]
told = os.path.join(os.path.dirname(root), "go")

class Dtp(DTPHandler):
    stalled = False

    def handle_read(self):
        if behaviour == "stallsInFile" and self.tot_bytes_received >= 65536:
            # Reads no more: the bytes wait in the connection, unread.
            self.stalled = True
            self.del_channel()
            return
        if behaviour == "closesInFile" and self.tot_bytes_received >= 65536:
            # Gone part way into the file: both connections end.
            self.cmd_channel.close()
            return
        return super().handle_read()

    handle_read_event = handle_read

    def modify_ioloop_events(self, *args, **kwargs):
        if not self.stalled:
            return super().modify_ioloop_events(*args, **kwargs)

class Handler(FTPHandler):
    dtp_handler = Dtp

    def ftp_USER(self, line):
        if behaviour == "demandsTls":
            self.respond("550 SSL/TLS required on the control channel.")
            return
        return super().ftp_USER(line)

    def ftp_STOR(self, file, mode="w"):
        if behaviour == "silentAtStor":
            return
        if behaviour == "closesAtStor":
            self.close()
            return
        return super().ftp_STOR(file, mode)

    def respond(self, resp, *args, **kwargs):
        if behaviour in ("silentAfterFile", "stallsInFile") and resp.startswith("226"):
            return
        if behaviour == "closesAfterFile" and resp.startswith("226"):
            # Once the file is closed (this runs inside the data channel's close).
            self.ioloop.call_later(0, self.close)
            return
        if behaviour == "answersWhenTold" and resp.startswith("226") and not os.path.exists(told):
            self.ioloop.call_later(0.02, self.respond, resp, *args, **kwargs)
            return
        result = super().respond(resp, *args, **kwargs)
        if behaviour == "answersThenCloses" and resp.startswith("226"):
            self.close_when_done()
        return result

authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")
Handler.authorizer = authorizer
server = FTPServer((host, int(port)), Handler)
print("serving", behaviour, flush=True)
server.serve_forever()
)PY";

} // namespace

FtpTestServer::FtpTestServer()
    : FtpTestServer(Options())
{
}

FtpTestServer::FtpTestServer(const Options &options)
    : m_options(options)
{
}

FtpTestServer::~FtpTestServer()
{
    // Without this the child process would outlive the object and the folder would stay behind.
    stop();
}

QString FtpTestServer::host() const
{
    return peers::loopbackHost();
}

void FtpTestServer::tell()
{
    // Before start() or after stop() there is no folder, so there is nothing to signal.
    if (!m_dir)
        return;
    // The script looks only at whether "go" exists beside "root", so creating an empty file is
    // enough.
    QFile go(m_dir->filePath(QStringLiteral("go")));
    go.open(QIODevice::WriteOnly);
}

QString FtpTestServer::rootPath() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("root")) : QString();
}

QString FtpTestServer::logText() const
{
    return m_dir ? peers::fileTail(m_dir->filePath(QStringLiteral("server.log")), 64 * 1024) : QString();
}

bool FtpTestServer::sessionsClosed() const
{
    // Before start() or after stop() this answers false, as it does when the log cannot be read.
    if (!m_dir)
        return false;
    QFile file(m_dir->filePath(QStringLiteral("server.log")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The whole log: a tail could have lost an "opened" line.
    const QByteArray log = file.readAll();
    // Example: two "opened" lines and one "closed" give false; a log with no "opened" line also
    // gives false, so a server nobody used does not count as closed.
    const int opened = log.count("FTP session opened");
    return opened > 0 && log.count("FTP session closed") >= opened;
}

bool FtpTestServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

bool FtpTestServer::fail(const QString &text)
{
    // stop() also removes the folder and its log, so a caller that wants the log in the message
    // must read it before calling this.
    m_error = text;
    stop();
    return false;
}

bool FtpTestServer::start()
{
    // A second call while running keeps the same port and folder.
    if (isRunning())
        return true;
    m_error.clear();
    if (peers::firstExecutable({m_options.python}).isEmpty())
        return fail(QStringLiteral("%1 is missing (Debian package python3)").arg(m_options.python));
    // Ask once, quickly, so a missing module gets its own clear message.
    const peers::ProcessRun probe = peers::runProcess(
        m_options.python, {QStringLiteral("-I"), QStringLiteral("-c"), QStringLiteral("import pyftpdlib")}, 20000);
    // -I runs python isolated from user site packages and PYTHON* environment variables, the same
    // way the server is later run, so the probe sees the same modules.
    if (!probe.ok())
        return fail(probe.describe(QStringLiteral("importing pyftpdlib (Debian package python3-pyftpdlib)")));

    // Replacing the pointer removes any earlier folder; every start gets a fresh root and log.
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid() || !QDir(m_dir->path()).mkdir(QStringLiteral("root")))
        return fail(QStringLiteral("no temporary folder for the FTP server"));

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // A port of 0 means no free port was found.
        m_port = peers::freeLoopbackPort();
        if (m_port == 0)
            return fail(QStringLiteral("no free TCP port on 127.0.0.1 for the FTP server"));
        m_process = std::make_unique<QProcess>();
        // Standard error is merged into standard output, so both go to server.log, appended across
        // attempts, and a failed attempt's output stays in the log.
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->setStandardInputFile(QProcess::nullDevice());
        // The log goes to a file: a pipe nobody reads could fill and stall the server.
        m_process->setStandardOutputFile(m_dir->filePath(QStringLiteral("server.log")), QIODevice::Append);
        m_process->setWorkingDirectory(m_dir->path());
        QString program = m_options.python;
        // -w gives the user write permission; root is the "root" subfolder created above.
        QStringList arguments = {QStringLiteral("-I"), QStringLiteral("-m"), QStringLiteral("pyftpdlib"),
                                 QStringLiteral("-i"), peers::loopbackHost(),
                                 QStringLiteral("-p"), QString::number(m_port),
                                 QStringLiteral("-d"), rootPath(),
                                 QStringLiteral("-u"), m_options.user,
                                 QStringLiteral("-P"), m_options.password,
                                 QStringLiteral("-w")};
        if (m_options.maxFileKiB > 0) {
            // The shell's file-size limit counts blocks of 512 bytes. Python
            // ignores the signal of a write past it: the write fails with
            // "File too large", as one on a full disk fails.
            arguments.prepend(program);
            // The limit is in 512-byte blocks, so KiB are doubled: maxFileKiB 100 gives "ulimit -f
            // 200".
            arguments.prepend(QStringLiteral("ulimit -f %1 && exec \"$@\"").arg(m_options.maxFileKiB * 2));
            // The prepends and this insert build: /bin/sh -c "<ulimit script>" ftpserver <python>
            // -I -m pyftpdlib ...; "ftpserver" becomes $0 and "$@" expands to the python command
            // line that exec runs.
            arguments.insert(1, QStringLiteral("ftpserver"));
            arguments.prepend(QStringLiteral("-c"));
            program = QStringLiteral("/bin/sh");
        }
        // A behaviour replaces the argument list wholesale; the script reads its six values from
        // sys.argv[1:7] in exactly this order.
        if (!m_options.behaviour.isEmpty()) {
            arguments = QStringList{QStringLiteral("-I"), QStringLiteral("-c"), QString::fromLatin1(kBehaviourScript),
                                    peers::loopbackHost(), QString::number(m_port), rootPath(), m_options.user,
                                    m_options.password, m_options.behaviour};
        }
        m_process->start(program, arguments);
        if (!m_process->waitForStarted(10000))
            return fail(QStringLiteral("%1 could not be started: %2").arg(m_options.python, m_process->errorString()));
        // Success leaves the process running and the port in m_port.
        if (waitForGreeting(m_options.startTimeoutMs))
            return true;
        // Read before kill(): a process still running (something listening but no 220) is told
        // apart from one that exited by itself, and the log is captured before the process is
        // killed.
        const bool died = m_process->state() != QProcess::Running;
        const QString log = logText();
        m_process->kill();
        m_process->waitForFinished(5000);
        m_process.reset();
        // Any failure other than an exited process reporting the address "in use" ends start() at
        // once instead of retrying.
        if (!died || !log.contains(QLatin1String("in use")))
            return fail(QStringLiteral("the FTP server did not come up on 127.0.0.1:%1 within %2 ms\n%3")
                            .arg(m_port).arg(m_options.startTimeoutMs).arg(log));
    }
    // logText() is evaluated before fail() removes the folder.
    return fail(QStringLiteral("the FTP server could not bind a free port on 127.0.0.1 in %1 attempts\n%2")
                    .arg(kAttempts).arg(logText()));
}

bool FtpTestServer::waitForGreeting(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Passed to the port wait so it can stop waiting once the process has exited.
    const auto alive = [this] { return m_process->state() == QProcess::Running; };
    while (clock.elapsed() < timeoutMs) {
        // The wait gets only what is left of the overall budget.
        if (!peers::waitForLoopbackPort(m_port, int(timeoutMs - clock.elapsed()), alive))
            return false;
        // Something listens; it is ours when it greets with 220.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        if (socket.waitForConnected(2000)) {
            // Reads until a whole greeting line has arrived or time runs out, each read waiting at
            // most one second.
            QByteArray greeting;
            while (!greeting.contains('\n') && clock.elapsed() < timeoutMs && socket.waitForReadyRead(1000))
                greeting += socket.readAll();
            // QUIT ends the probe's FTP session on the server instead of leaving it to a bare
            // reset.
            socket.write("QUIT\r\n");
            socket.waitForBytesWritten(1000);
            socket.abort();
            // A program other than this server that took the port would not normally greet with
            // 220, so only this counts as up.
            if (greeting.startsWith("220"))
                return true;
        }
        if (!alive())
            return false;
        // A short pause before the next connect attempt.
        peers::pumpEvents(25);
    }
    return false;
}

void FtpTestServer::stop()
{
    if (m_process) {
        if (m_process->state() != QProcess::NotRunning) {
            // terminate first, kill only when it has not exited within five seconds.
            m_process->terminate();
            if (!m_process->waitForFinished(5000)) {
                m_process->kill();
                m_process->waitForFinished(5000);
            }
        }
        m_process.reset();
    }
    // Removes root, the log and any "go" file with the folder.
    m_dir.reset();
}

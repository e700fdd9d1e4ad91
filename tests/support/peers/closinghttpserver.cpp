/*
 * Runs a small Python HTTP receiver on a loopback port that answers the first `answered` requests
 * normally and then misbehaves at the chosen closeAt point, so a test can watch a client meet
 * closed or cut connections. start() picks a free port, launches the script and waits until the
 * port accepts, retrying when another process took the port first. The script appends what it
 * received to held.log in a temporary folder; requestsBegun(), bodiesHeld() and resultsHeld()
 * reread that log, and tell() creates the go file that releases a request held under whenTold.
 * stop() kills the process, and the destructor calls it.
 */
#include "closinghttpserver.h"

#include "peerprocess.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

const int kAttempts = 3; // a free port can be taken by someone else before the server binds it

// Arguments: host, port, folder, closeAt, answered, answer. It writes one
// line per request head ("head N") and per body read whole ("held N
// results") to folder/held.log, and answers a "whenTold" request once
// folder/go exists.
const char *const kScript = R"PY(
import json, os, socket, sys, threading, time

host, port, folder, close_at, answered, answer = sys.argv[1:7]
answered = int(answered)
answer = answer.encode()
lock = threading.Lock()
count = [0]

def log(line):
    with lock:
        with open(os.path.join(folder, "held.log"), "a") as f:
            f.write(line + "\n")

def results_in(body):
    try:
        value = json.loads(body.decode("utf-8"))
        return len(value) if isinstance(value, list) else 1
    except Exception:
        return 1

def read_until(conn, buf, enough):
    while not enough(buf):
        data = conn.recv(65536)
        if not data:
            return None
        buf += data
    return buf

def serve(conn):
    buf = b""
    try:
        while True:
            buf = read_until(conn, buf, lambda b: b"\r\n\r\n" in b)
            if buf is None:
                return
            head, _, buf = buf.partition(b"\r\n\r\n")
            length = 0
            for line in head.split(b"\r\n")[1:]:
                name, _, value = line.partition(b":")
                if name.strip().lower() == b"content-length":
                    length = int(value.strip())
            with lock:
                count[0] += 1
                n = count[0]
            point = close_at if n > answered else "none"
            log("head %d" % n)
            if point == "beforeBody":
                return
            if point == "inBody":
                read_until(conn, buf, lambda b: len(b) >= length // 2)
                return
            buf = read_until(conn, buf, lambda b: len(b) >= length)
            if buf is None:
                return
            body, buf = buf[:length], buf[length:]
            log("held %d %d" % (n, results_in(body)))
            if point == "afterBody":
                return
            if point == "whenTold":
                while not os.path.exists(os.path.join(folder, "go")):
                    time.sleep(0.02)
            if point == "cutAnswer":
                conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: %d\r\n\r\n%s"
                             % (len(answer) + 1000, answer))
                return
            closing = point == "answerThenClose"
            conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: %d\r\nConnection: %s\r\n\r\n%s"
                         % (len(answer), b"close" if closing else b"keep-alive", answer))
            if closing:
                return
    except OSError:
        pass
    finally:
        conn.close()

listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind((host, int(port)))
listener.listen(16)
print("serving", close_at, flush=True)
while True:
    conn, _ = listener.accept()
    threading.Thread(target=serve, args=(conn,), daemon=True).start()
)PY";

} // namespace

ClosingHttpServer::ClosingHttpServer(const Options &options)
    : m_options(options)
{
}

ClosingHttpServer::~ClosingHttpServer()
{
    // Kills a running receiver so no Python process outlives the object; the temporary folder is
    // removed when m_dir goes.
    stop();
}

bool ClosingHttpServer::fail(const QString &text)
{
    // Keeps the reason for the caller and kills any process already started, so a failed start
    // leaves nothing running; it returns false so start() can return it directly.
    m_error = text;
    stop();
    return false;
}

bool ClosingHttpServer::start()
{
    m_error.clear();
    // An empty result means the interpreter named in the options was not found, and the message
    // says what to install.
    if (peers::firstExecutable({m_options.python}).isEmpty())
        return fail(QStringLiteral("%1 is missing (Debian package python3)").arg(m_options.python));
    // A fresh folder on each start, so log lines from an earlier run never count toward this one's
    // requests.
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        return fail(QStringLiteral("no temporary folder for the HTTP receiver"));
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Each attempt asks for a new port, since another process may take a free port before the
        // script binds it.
        m_port = peers::freeLoopbackPort();
        if (m_port == 0)
            return fail(QStringLiteral("no free TCP port on 127.0.0.1 for the HTTP receiver"));
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        // Output and errors go together into server.log, appended across attempts, so a Python
        // traceback such as a failed bind can be read by logText().
        m_process->setStandardInputFile(QProcess::nullDevice());
        m_process->setStandardOutputFile(m_dir->filePath(QStringLiteral("server.log")), QIODevice::Append);
        // -I runs Python isolated from the user's environment and site packages; the arguments
        // follow the order the script unpacks from sys.argv[1:7].
        m_process->start(m_options.python,
                         {QStringLiteral("-I"), QStringLiteral("-c"), QString::fromLatin1(kScript), peers::loopbackHost(),
                          QString::number(m_port), m_dir->path(), m_options.closeAt,
                          QString::number(m_options.answered), QString::fromUtf8(m_options.answer)});
        if (!m_process->waitForStarted(10000))
            return fail(QStringLiteral("%1 could not be started: %2").arg(m_options.python, m_process->errorString()));
        // Lets the wait end early once the script has died, instead of waiting out the whole start
        // timeout.
        const auto alive = [this] { return m_process->state() == QProcess::Running; };
        if (peers::waitForLoopbackPort(m_port, m_options.startTimeoutMs, alive))
            return true;
        // Read before the kill, so a script that exited by itself is told apart from one this code
        // ends.
        const bool died = !alive();
        const QString log = logText();
        m_process->kill();
        m_process->waitForFinished(5000);
        m_process.reset();
        // Only a script that died with "in use" in its output, as a bind on a port taken
        // meanwhile, leads to another attempt; a slow start or any other error fails at once with
        // the log attached. E.g. two deaths by a taken address and a third start that comes up
        // return true on the third attempt.
        if (!died || !log.contains(QLatin1String("in use")))
            return fail(QStringLiteral("the HTTP receiver did not come up on 127.0.0.1:%1 within %2 ms\n%3")
                            .arg(m_port).arg(m_options.startTimeoutMs).arg(log));
    }
    // Reached only after kAttempts deaths by a taken port.
    return fail(QStringLiteral("the HTTP receiver could not bind a free port in %1 attempts").arg(kAttempts));
}

void ClosingHttpServer::stop()
{
    if (m_process) {
        // A process already gone is only reset; otherwise it is killed and waited for up to 5 s,
        // so its port and files are let go before a new start or the end of the object.
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
        m_process.reset();
    }
}

QUrl ClosingHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://%1:%2%3").arg(peers::loopbackHost()).arg(m_port).arg(path));
}

void ClosingHttpServer::tell()
{
    // The file's existence is the whole signal: the script polls for it every 20 ms, so creating
    // it is enough, and since it stays it also releases every later whenTold request.
    QFile go(m_dir->filePath(QStringLiteral("go")));
    go.open(QIODevice::WriteOnly);
}

QStringList ClosingHttpServer::heldLines() const
{
    // Before start() there is no folder; the empty path fails to open and no lines are returned.
    QFile file(m_dir ? m_dir->filePath(QStringLiteral("held.log")) : QString());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reread on each call because the script appends as requests arrive; SkipEmptyParts drops the
    // empty piece after the last newline.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int ClosingHttpServer::requestsBegun() const
{
    int heads = 0;
    // The script writes a "head N" line as soon as a request's head is read and before any
    // deliberate close, so this counts requests even when their body was cut.
    for (const QString &line : heldLines())
        heads += line.startsWith(QLatin1String("head ")) ? 1 : 0;
    return heads;
}

int ClosingHttpServer::bodiesHeld() const
{
    int bodies = 0;
    // "held" lines appear only for bodies read in full, so requests closed beforeBody or inBody
    // are not counted.
    for (const QString &line : heldLines())
        bodies += line.startsWith(QLatin1String("held ")) ? 1 : 0;
    return bodies;
}

int ClosingHttpServer::resultsHeld() const
{
    int results = 0;
    for (const QString &line : heldLines()) {
        // The third field is the script's count for that body: the length of a JSON list, else 1;
        // e.g. "held 2 5" adds 5.
        if (line.startsWith(QLatin1String("held ")))
            results += line.section(QLatin1Char(' '), 2, 2).toInt();
    }
    return results;
}

QString ClosingHttpServer::logText() const
{
    // The last 16 KiB of the script's output and the last 4 KiB of its request log, for a failure
    // message; empty before start().
    return m_dir ? peers::fileTail(m_dir->filePath(QStringLiteral("server.log")), 16 * 1024)
                       + peers::fileTail(m_dir->filePath(QStringLiteral("held.log")), 4096)
                 : QString();
}

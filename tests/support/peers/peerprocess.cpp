/*
 * Small helpers the test peers share. freeLoopbackPort and waitForLoopbackPort deal with TCP ports
 * on 127.0.0.1. runProcess wraps QProcess with deadlines scaled by pacedMs and reports into a
 * ProcessRun, which describe turns into an error message. pumpEvents keeps this thread's event
 * loop turning during polls. processIsGone and fileTail help stop servers and quote their logs.
 */
#include "peerprocess.h"

#include "testpace.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <signal.h>
#include <sys/types.h>

namespace peers {

QString loopbackHost()
{
    return QStringLiteral("127.0.0.1");
}

quint16 freeLoopbackPort()
{
    QTcpServer probe;
    // Port 0 lets the system pick any free port. The listener closes at once so the caller can
    // bind it.
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

QString firstExecutable(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return QString();
}

QString ProcessRun::describe(const QString &what) const
{
    QString text = what + QStringLiteral(" failed");
    // errorText wins over the exit code. For example, exit code 1 with output "oops" gives "X
    // failed with exit code 1\noops", keeping at most the last 2000 characters of output.
    if (!errorText.isEmpty())
        text += QStringLiteral(": ") + errorText;
    else if (finished)
        text += QStringLiteral(" with exit code %1").arg(exitCode);
    const QString out = QString::fromLocal8Bit(output).trimmed();
    if (!out.isEmpty())
        text += QStringLiteral("\n") + out.right(2000);
    return text;
}

ProcessRun runProcess(const QString &program, const QStringList &arguments, int calmMs,
                      const QString &workingDirectory, const QProcessEnvironment &environment)
{
    const int timeoutMs = pacedMs(calmMs);
    ProcessRun run;
    QProcess process;
    // Merged channels keep stdout and stderr in one stream in arrival order. The null stdin gives
    // a prompting program end-of-file instead of a wait.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    // An empty environment means the child inherits this process's environment.
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(pacedMs(10000))) {
        run.errorText = QStringLiteral("%1 could not be started (%2)").arg(program, process.errorString());
        return run;
    }
    run.started = true;
    if (process.waitForFinished(timeoutMs)) {
        run.finished = true;
        // A crash gives exitCode -1, so ok() is false even though finished is true.
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        if (process.exitStatus() != QProcess::NormalExit)
            run.errorText = QStringLiteral("%1 crashed").arg(program);
    } else {
        run.errorText = QStringLiteral("%1 did not finish within %2 ms").arg(program).arg(timeoutMs);
        // The bounded wait after kill lets the process end before its remaining output is read.
        process.kill();
        process.waitForFinished(pacedMs(5000));
    }
    run.output = process.readAll();
    return run;
}

void pumpEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitForLoopbackPort(quint16 port, int timeoutMs, const std::function<bool()> &alive)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        const int left = int(timeoutMs - clock.elapsed());
        // Each attempt waits between 1 ms and 1 s. For example, with timeoutMs 3000 and 400 ms
        // gone, left is 2600 and the attempt waits 1000.
        if (probe.waitForConnected(qBound(1, left, 1000))) {
            probe.abort();
            return true;
        }
        probe.abort();
        // alive is asked only after a failed attempt, so a port that answers wins even if the
        // process has just died.
        if (alive && !alive())
            return false;
        pumpEvents(25);
    }
    return false;
}

bool processIsGone(qint64 pid)
{
    // Signal 0 only tests the pid. Any failure, including a permission refusal, counts as gone,
    // and pid 0 or below is never signalled.
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // An unreadable stat file means the process is assumed to be still running.
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) S ...": the state follows the last closing parenthesis.
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    // The state letter sits two bytes after the last ')'. For example, "123 (postgres) Z 1 ..."
    // yields "Z"; the last ')' is used because the name itself may contain parentheses.
    return close > 0 && line.mid(close + 2, 1) == "Z";
}

QString fileTail(const QString &path, int maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    if (file.size() > maxBytes)
        file.seek(file.size() - maxBytes);
    return QString::fromLocal8Bit(file.readAll()).trimmed();
}

} // namespace peers

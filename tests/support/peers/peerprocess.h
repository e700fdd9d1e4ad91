#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

// Small tools the test peers share: free loopback ports, bounded runs of
// outside programs and bounded waits for a listening port.
namespace peers {

// The loopback address every peer listens on.
QString loopbackHost();

// The login timeout a test gives the program for a database server of its
// own (the longest the program's settings file takes), and the test's own
// wait for a step that logs in (the program tries the server, then opens
// it: two logins) with room beyond it. Such a server is the test's child on
// the same cores: on a loaded machine a login that takes a moment on an idle
// one can take many seconds, and a test that means to reach the server must
// not fail for that. Tests of the timeout itself use a listener that never
// answers instead.
constexpr int kLoginTimeoutSeconds = 60;
constexpr int kLoginWaitMs = (2 * kLoginTimeoutSeconds + 30) * 1000;

// A TCP port on 127.0.0.1 that was free a moment ago; 0 when none could be
// had. Another process may still take it before the caller binds it, so
// callers that start outside servers retry with a new port on failure.
quint16 freeLoopbackPort();

// The first of `candidates` that is an executable file, else empty.
QString firstExecutable(const QStringList &candidates);

struct ProcessRun
{
    bool started = false;
    bool finished = false; // false: still running at the deadline, then killed
    int exitCode = -1;
    QByteArray output;     // standard output and error together
    QString errorText;     // why it could not start, or that it timed out

    bool ok() const { return started && finished && exitCode == 0; }
    // One line for an error message: the command's failure and its output.
    QString describe(const QString &what) const;
};

// Runs `program` to its end, waiting at most `calmMs` at the machine's pace
// (pacedMs, testpace.h; then it is killed).
ProcessRun runProcess(const QString &program, const QStringList &arguments, int calmMs,
                      const QString &workingDirectory = QString(),
                      const QProcessEnvironment &environment = QProcessEnvironment());

// Keeps the event loop running for about `ms` milliseconds (for polls with a
// deadline; servers living in this thread keep serving meanwhile).
void pumpEvents(int ms);

// True as soon as a TCP connection to 127.0.0.1:`port` succeeds, false after
// `timeoutMs` (of wall time: the caller paces it). `alive` is asked between
// attempts; when it says false the wait ends at once (the server process
// died).
bool waitForLoopbackPort(quint16 port, int timeoutMs, const std::function<bool()> &alive = {});

// True when no process `pid` runs any more (a zombie nobody reaped yet
// counts as gone).
bool processIsGone(qint64 pid);

// The last `maxBytes` of a text file (for error messages quoting a log).
QString fileTail(const QString &path, int maxBytes = 2000);

} // namespace peers

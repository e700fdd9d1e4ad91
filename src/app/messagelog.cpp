#include "messagelog.h"

#include "filewrite.h"
#include "privacy.h"

#include "clock.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
QtMessageHandler previousMessageHandler = nullptr;

// Whether `path` leads to a pipe (or a socket): the log is never opened there.
bool isPipe(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
#else
    Q_UNUSED(path)
    return false;
#endif
}

// The log file stays open from truncation or the first record on: opening
// and closing it for every record cost more than the work being logged.
struct OpenLog
{
    QMutex mutex;
    QFile file;
    bool failing = false; // the last record did not reach the disk
    bool refused = false;  // the log's name stands for a pipe (said once)
    // What the system said when the file could not be opened or written,
    // told in the operator's words when asked.
    bool troubled = false;
    QString said;
    int error = 0;
    qint64 needed = 0;

    void failed(qint64 bytes)
    {
        troubled = true;
        said = file.errorString();
        error = file.error();
        needed = bytes;
    }
};

OpenLog &openLog()
{
    static OpenLog log;
    return log;
}
} // namespace

namespace messagelog {

QString logFileName()
{
    return QStringLiteral("log.txt");
}

QString levelWord(int type)
{
    switch (type) {
    case QtDebugMsg: return QStringLiteral("Debug");
    case QtWarningMsg: return QStringLiteral("Warning:");
    case QtCriticalMsg: return QStringLiteral("Critical:");
    case QtFatalMsg: return QStringLiteral("Fatal:");
    case QtInfoMsg: return QStringLiteral("Info");
    default: return QStringLiteral("Err");
    }
}

QString formatRecord(int type, const QDateTime &when, const char *file, int line,
                     const char *function, const QString &message)
{
    static const QString pattern = QStringLiteral("%1 File:%2  Line:%3  Function:%4\r\n  %5");
    // The time text changes once a second: it is made once a second.
    thread_local qint64 second = -1;
    thread_local QString timeText;
    const qint64 now = when.toMSecsSinceEpoch() / 1000;
    if (now != second || timeText.isEmpty()) {
        second = now;
        timeText = when.toString(QStringLiteral("MM-dd hh:mm:ss"));
    }
    const QString record = pattern.arg(timeText,
                                       QString::fromUtf8(file),
                                       QString::number(line),
                                       QString::fromUtf8(function),
                                       message);
    return levelWord(type) + record;
}

bool truncateLog()
{
    OpenLog &log = openLog();
    QMutexLocker lock(&log.mutex);
    log.file.close();
    log.file.setFileName(logFileName());
    log.failing = false;
    log.troubled = false;
    // A pipe there is not the log: never opened (nobody may read it, and
    // the program would wait for a reader).
    if (isPipe(log.file.fileName()))
        return false;
    if (log.file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    log.failed(0);
    return false;
}

QString writeProblem()
{
    OpenLog &log = openLog();
    QMutexLocker lock(&log.mutex);
    const QString name = log.file.fileName().isEmpty() ? logFileName() : log.file.fileName();
    if (isPipe(name))
        return filewrite::notAFile(name);
    if (!log.troubled)
        return QString();
    return filewrite::failureText(log.said, log.error, name, log.needed);
}

void install()
{
    const QtMessageHandler previous = qInstallMessageHandler(logMessageHandler);
    // Installed again (a second start in the same process): it still hands
    // on to the handler it found first, never to itself.
    if (previous != logMessageHandler)
        previousMessageHandler = previous;
}

} // namespace messagelog

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // No identity-card number reaches the log or the console in full.
    const QString msg = maskIdNumbersIn(text);
    const QString record = messagelog::formatRecord(type, Clock::instance().now(), context.file,
                                                    context.line, context.function, msg);
    {
        OpenLog &log = openLog();
        QMutexLocker lock(&log.mutex);
        if (!log.file.isOpen()) {
            log.file.setFileName(messagelog::logFileName());
            // A pipe there is not the log: said once on the console, never
            // opened (the program would wait for a reader).
            const bool refused = isPipe(log.file.fileName());
            if (!refused) {
                if (!log.file.open(QIODevice::WriteOnly | QIODevice::Append) && !log.troubled)
                    log.failed(0);
            } else if (!log.refused) {
                fprintf(stderr, "log %s not written: it is a pipe, not a file\n", qPrintable(log.file.fileName()));
            }
            log.refused = refused;
        }
        if (log.file.isOpen()) {
            // One record per message, on disk before the next one.
            const QByteArray bytes = (log.failing ? QByteArray("\r\n") : QByteArray()) + record.toUtf8() + "\r\n";
            if (log.file.write(bytes) != bytes.size() || !log.file.flush()) {
                // A log that cannot be written (a full disk) is said once
                // on the console; the file is opened again for the next
                // record, which starts on a line of its own.
                if (!log.failing)
                    fprintf(stderr, "log %s not written: %s\n", qPrintable(log.file.fileName()),
                            qPrintable(log.file.errorString()));
                log.failing = true;
                log.failed(bytes.size());
                log.file.close();
            } else if (log.failing) {
                log.failing = false;
                log.troubled = false;
            }
        }
    }
    if (previousMessageHandler)
        previousMessageHandler(type, context, msg);
}

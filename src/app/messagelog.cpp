#include "messagelog.h"

#include "clock.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>

namespace {
QtMessageHandler previousMessageHandler = nullptr;
}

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
    const QString record = pattern.arg(when.toString(QStringLiteral("MM-dd hh:mm:ss")),
                                       QString::fromUtf8(file),
                                       QString::number(line),
                                       QString::fromUtf8(function),
                                       message);
    return levelWord(type) + record;
}

bool truncateLog()
{
    QFile file(logFileName());
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.close();
    return ok;
}

void install()
{
    previousMessageHandler = qInstallMessageHandler(logMessageHandler);
}

} // namespace messagelog

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    const QString record = messagelog::formatRecord(type, Clock::instance().now(), context.file,
                                                    context.line, context.function, msg);
    {
        static QMutex logMutex;
        QMutexLocker lock(&logMutex);
        QFile file(messagelog::logFileName());
        if (file.open(QIODevice::ReadWrite | QIODevice::Append)) {
            QTextStream out(&file);
            out << record << "\r\n";
            out.flush();
            file.close();
        }
    }
    if (previousMessageHandler)
        previousMessageHandler(type, context, msg);
}

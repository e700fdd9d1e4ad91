#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The message log "log.txt": every message of the process is appended to it
// as one record, under a mutex, and then passed on to the handler that was
// in force before.

namespace messagelog {

// The file name of the log, relative to the working directory.
QString logFileName();

// The level word put in front of a record: "Debug", "Warning:", "Critical:",
// "Fatal:", "Info", or "Err" for any other type value.
QString levelWord(int type);

// One record without its closing "\r\n": the level word directly followed by
// "<time> File:<file>  Line:<line>  Function:<function>\r\n  <message>".
// The placeholders are filled in one pass, so a "%1" inside a file name or a
// message reaches the log unchanged.
QString formatRecord(int type, const QDateTime &when, const char *file, int line,
                     const char *function, const QString &message);

// Empties the log file (creating it when missing). False when it cannot be
// written (writeProblem() says why).
bool truncateLog();

// Why the log file could not be emptied or the last record did not reach
// it, in the operator's words and the UI language in force when asked;
// empty while records reach it.
QString writeProblem();

// Installs the handler; keeps the handler that was in force before.
void install();

} // namespace messagelog

// The handler itself (installed by messagelog::install()).
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);

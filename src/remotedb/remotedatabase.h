#pragma once

// The remote SQL database: its connection, the write-back of stored results
// and the person lookup, all on a thread of their own. Opening a database
// that does not answer waits up to the login timeout there, so the window
// and the instrument link go on meanwhile; requests run one after another
// in the order they were made, and every outcome comes back as a signal on
// the thread that owns this object.

#include "personsearch.h"
#include "remotemaps.h"
#include "writeback.h"

#include <QObject>
#include <QString>

#include <optional>

class QThread;

namespace remotedb {

// What a connection run needs; the caller fills it from the settings.
struct ConnectionSettings
{
    // 0 connect and write back, 1 connect only, anything else: no connection.
    int mode = 2;
    // "SqlServer"/"SQLSERVER", "MySQL"/"MYSQL"/"mysql", "ODBC"/"odbc" (data
    // source "BCADB32"), "Oracle" (data source "BCADB64") or "PostgreSQL";
    // compared exactly.
    QString type;
    QString server;   // PostgreSQL host, "host:port" for another port than 5432
    QString database; // PostgreSQL database name
    QString account;
    QString password; // never logged
    QString language; // the UI language, for the status texts
    int loginTimeoutSeconds = 5;
};

// How a kind of database is reached.
struct ConnectionPlan
{
    bool known = false;
    QString driver;          // "QODBC" or "QPSQL"
    QString dataSource;      // ODBC: "BCADB32" or "BCADB64"
    bool withCredentials = false;
    QString host;            // PostgreSQL
    int port = 5432;
    QString connectOptions;  // the login timeout in the driver's words
    QString logLine;         // logged before the open
};
ConnectionPlan planConnection(const ConnectionSettings &settings);

// The login timeout from `iniPath` ([remotedb] loginTimeoutSeconds, 1 to
// 60); `fallback` when it is missing or not a number.
int readLoginTimeout(const QString &iniPath, int fallback = 5);

// The person names of the mapping as the person search takes them.
personsearch::RemoteNames personNames(const NameMap &persons);

// Trial opens still running on threads of their own: a driver that ignores
// the login timeout may hold one for minutes after the program stopped
// waiting for it.
int trialsRunning();
// Waits at most `ms` milliseconds until no trial open runs; true when none
// runs any more.
bool waitForTrials(int ms);
// Threads of remote databases that were not waited for to their end
// (RemoteDatabase::stopWithin()): still inside a request of the driver.
int threadsLeftRunning();

class Worker;

class RemoteDatabase : public QObject
{
    Q_OBJECT

public:
    enum class LinkState {
        NotWanted,      // the mode says no connection
        NotConfigured,  // no server set
        Failed,         // the database did not open
        Connected,      // open, both mappings loaded
        MappingRefused, // open, but a mapping holds a bad name
    };
    Q_ENUM(LinkState)

    enum class WriteOutcome {
        Inserted, // a new remote row, filled
        Updated,  // the existing remote row of the TestID, filled again
        Skipped,  // nothing to do: no result table mapped, or TestID "0"
        Failed,   // not written (the status line says why); the local row stays
        // Sent, and the connection ended before the database's answer (the
        // commit, or a statement outside a transaction): it may have been
        // written or not.
        Unanswered,
    };
    Q_ENUM(WriteOutcome)

    explicit RemoteDatabase(const QString &connectionName = QStringLiteral("conn2"), QObject *parent = nullptr);
    // Waits for the request under way to its end (stopWithin() may bound
    // that before).
    ~RemoteDatabase() override;

    // Ends its thread: the requests behind the one under way are dropped,
    // and the one under way is waited for at most `ms` (-1: to its end; a
    // remote database may hold a write up without end). True when the thread
    // ended; else it is left to end on its own (threadsLeftRunning()) and
    // nothing more is heard from it. Nothing may be asked afterwards.
    bool stopWithin(int ms);

    // Connects anew (a connection made before is released first). The
    // mappings are read from the local database now and taken into use when
    // the connection succeeds.
    void connectDatabase(const ConnectionSettings &settings);
    // Writes one stored result through the result mapping, on the
    // connection made last.
    void writeResult(const WriteBackRecord &record);
    // The same with the settings in force now: a connection made with other
    // settings (changed since), or none wanted when it was made (the mode
    // was "不连接"), is made anew with these first, the mappings loaded then.
    void writeResult(const WriteBackRecord &record, const ConnectionSettings &inForce);
    // Looks a person up in the remote person table (by number when the text
    // has a digit, else by name), on the connection made last or with the
    // settings in force as writeResult() does.
    void lookupPerson(const QString &text, const QString &language);
    void lookupPerson(const QString &text, const ConnectionSettings &inForce);

    QString connectionName() const { return m_connectionName; }

signals:
    // Every step worth logging or showing, in the UI language (a write's
    // steps and outcome too).
    void statusChanged(const QString &text);
    // The state of the connection alone, with its reason when it failed
    // (also a statusChanged): what the box beside the button shows. What
    // became of each write is told by writeFinished.
    void connectionChanged(const QString &text);
    void connectFinished(remotedb::RemoteDatabase::LinkState state);
    // `reason`: why it was Skipped or Failed (UI language), empty otherwise;
    // `send`: the record's.
    void writeFinished(const QString &testID, remotedb::RemoteDatabase::WriteOutcome outcome, const QString &reason,
                       quint64 send);
    // `lookup.status` NoTable/UnsafeName/NotFound/Found; `reached` false when
    // the database could not be asked at all (the status line says why).
    void personLookedUp(const QString &text, const personsearch::RemoteLookup &lookup, bool reached);

private:
    void request(const WriteBackRecord &record, const std::optional<ConnectionSettings> &inForce);

    QString m_connectionName;
    QThread *m_thread = nullptr;
    Worker *m_worker = nullptr;
};

} // namespace remotedb

Q_DECLARE_METATYPE(personsearch::RemoteLookup)

#pragma once

#include "peerprocess.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

// A PostgreSQL server of its own for one test: initdb into a temporary
// folder, postgres on 127.0.0.1 at a free port (its unix socket inside the
// folder too), a database owned by a login role with a password. Password
// authentication (scram-sha-256) over TCP for every role.
//
// When the test runs as root the server runs as the `postgres` system user
// (the folder is handed to it), as postgres refuses to run as root.
// stop() (also on destruction) shuts it down fast and removes the folder.
class PostgresTestServer
{
public:
    struct Options
    {
        QString database = QStringLiteral("qxtest");
        QString user = QStringLiteral("qxuser");
        QString password = QStringLiteral("qx-user-pw");
        QString superPassword = QStringLiteral("qx-super-pw");
        // A deadline for a loaded machine of two cores, where a start has
        // been seen to take over a minute; a start that succeeds ends it.
        int startTimeoutMs = 180000;
        // Where initdb, pg_ctl and postgres are; empty: the newest
        // /usr/lib/postgresql/<version>/bin (Debian package postgresql).
        QString binDir;
    };

    // The login timeout a test gives the program for this server, and the
    // test's own wait for a step that logs in: those for a loaded machine
    // (peerprocess.h).
    static constexpr int kLoginTimeoutSeconds = peers::kLoginTimeoutSeconds;
    static constexpr int kLoginWaitMs = peers::kLoginWaitMs;
    // Sets that timeout in the program's settings file at `iniPath`
    // ([remotedb] loginTimeoutSeconds), keeping what else it holds.
    static bool writeLoginTimeout(const QString &iniPath);

    PostgresTestServer();
    explicit PostgresTestServer(const Options &options);
    ~PostgresTestServer();
    PostgresTestServer(const PostgresTestServer &) = delete;
    PostgresTestServer &operator=(const PostgresTestServer &) = delete;

    // Makes and starts the server, then the role and database. False with
    // errorString() when anything is missing or fails; the waits are bounded.
    bool start();
    void stop();
    bool isRunning() const { return m_running; }
    QString errorString() const { return m_error; }

    QString host() const;          // 127.0.0.1
    quint16 port() const { return m_port; }
    QString database() const { return m_options.database; }
    QString user() const { return m_options.user; }
    QString password() const { return m_options.password; }
    QString superUser() const;     // postgres
    QString superPassword() const { return m_options.superPassword; }
    QString socketDirectory() const;
    QString binDirectory() const { return m_binDir; }
    QString logText() const;       // the server's log so far

    // Adds a QPSQL connection named `connectionName` to this server's
    // database (as the test role, or as the superuser) and opens it. The
    // caller checks isOpen() and removes the connection when done.
    QSqlDatabase openConnection(const QString &connectionName, bool asSuperUser = false) const;

    // Runs statements as the superuser in the test database, one after the
    // other (no result). False with `error` filled at the first failure.
    bool execAsSuperUser(const QStringList &statements, QString *error = nullptr);
    bool execAsSuperUser(const QString &statement, QString *error = nullptr);
    // The rows of a query run as the superuser (empty and `error` on failure).
    QList<QVariantList> queryAsSuperUser(const QString &statement, QString *error = nullptr);

private:
    bool fail(const QString &text);
    bool prepareFolder();
    bool initialise();
    bool launch();
    bool createRoleAndDatabase();
    QSqlDatabase superConnection();
    void closeSuperConnection();
    // Runs one of the server's programs, as `postgres` when we are root.
    bool runTool(const QString &tool, const QStringList &arguments, int timeoutMs, const QString &what);

    Options m_options;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_binDir;
    QString m_runAs; // runuser when the server runs as another user
    quint16 m_port = 0;
    bool m_running = false;
    QString m_error;
    QString m_superConnectionName;
};

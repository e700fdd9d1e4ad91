/*
 * Runs a private PostgreSQL server for one test. start checks the names and server programs, then
 * runs prepareFolder, initialise, launch and createRoleAndDatabase, in that order. prepareFolder
 * makes the temporary folder, socket folder and password file, and hands them to the postgres user
 * when root. initialise runs initdb and appends settings. launch runs pg_ctl on a free loopback
 * port, retrying when the port is taken. Every failure goes through fail, which records the
 * message and calls stop. External programs run via runTool. A named superuser QSqlDatabase
 * connection is opened lazily for the SQL helpers and removed by stop, which also shuts the server
 * down and deletes the folder.
 */
#include "postgrestestserver.h"

#include "peerprocess.h"
#include "testpace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVersionNumber>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

const char kSuperUser[] = "postgres";
const int kAttempts = 3; // a free port can be taken by someone else before postgres binds it

bool isPlainIdentifier(const QString &name)
{
    // The names are put into SQL between double quotes, so only a letter or underscore followed by
    // up to 62 word characters is allowed. For example, "test_db" passes and "test-db" fails.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return pattern.match(name).hasMatch();
}

QString quoteLiteral(QString text)
{
    // Doubling single quotes keeps the password inside one SQL string literal. For example, it's
    // becomes 'it''s'.
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The newest /usr/lib/postgresql/<version>/bin that has the server programs.
QString findServerBinaries()
{
    const QDir root(QStringLiteral("/usr/lib/postgresql"));
    QString best;
    QVersionNumber bestVersion;
    const QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : versions) {
        const QString bin = root.filePath(name + QStringLiteral("/bin"));
        // Folder names that are not versions are skipped. Comparing them as versions ranks 16
        // above 9.6, which string order would not.
        const QVersionNumber version = QVersionNumber::fromString(name);
        if (version.isNull())
            continue;
        bool complete = true;
        for (const char *tool : {"initdb", "pg_ctl", "postgres"})
            complete = complete && !peers::firstExecutable({bin + QLatin1Char('/') + QLatin1String(tool)}).isEmpty();
        if (complete && (best.isEmpty() || version > bestVersion)) {
            best = bin;
            bestVersion = version;
        }
    }
    return best;
}

bool chownTree(const QString &path, uid_t uid, gid_t gid)
{
    // Changes the path itself first, then recurses; the first failure stops the walk. Directories
    // that are symlinks are not descended.
    if (::chown(QFile::encodeName(path).constData(), uid, gid) != 0)
        return false;
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink())
        return true;
    const QFileInfoList entries = QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (!chownTree(entry.absoluteFilePath(), uid, gid))
            return false;
    }
    return true;
}

} // namespace

PostgresTestServer::PostgresTestServer()
    : PostgresTestServer(Options())
{
}

PostgresTestServer::PostgresTestServer(const Options &options)
    : m_options(options)
    , m_superConnectionName(QStringLiteral("qx_testpeers_pg_super_%1").arg(quintptr(this)))
{
}

PostgresTestServer::~PostgresTestServer()
{
    stop();
}

QString PostgresTestServer::host() const
{
    return peers::loopbackHost();
}

QString PostgresTestServer::superUser() const
{
    return QLatin1String(kSuperUser);
}

QString PostgresTestServer::socketDirectory() const
{
    return m_dir ? m_dir->filePath(QStringLiteral("socket")) : QString();
}

QString PostgresTestServer::logText() const
{
    // Only the last 64 KiB of the log is returned, and nothing once stop has removed the folder.
    return m_dir ? peers::fileTail(m_dir->filePath(QStringLiteral("server.log")), 64 * 1024) : QString();
}

bool PostgresTestServer::fail(const QString &text)
{
    // stop resets the server and drops the folder, so a failed start leaves nothing running. The
    // false return lets callers write return fail(...).
    m_error = text;
    stop();
    return false;
}

bool PostgresTestServer::start()
{
    // A second start on a running server does nothing and keeps its port.
    if (m_running)
        return true;
    m_error.clear();
    if (!isPlainIdentifier(m_options.database) || !isPlainIdentifier(m_options.user))
        return fail(QStringLiteral("the test database and role names must be plain identifiers"));
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        return fail(QStringLiteral("Qt's PostgreSQL driver QPSQL is missing (Debian package libqt5sql5-psql)"));

    // An explicit binDir in the options overrides the search.
    m_binDir = m_options.binDir.isEmpty() ? findServerBinaries() : m_options.binDir;
    for (const char *tool : {"initdb", "pg_ctl", "postgres"}) {
        if (m_binDir.isEmpty() || peers::firstExecutable({m_binDir + QLatin1Char('/') + QLatin1String(tool)}).isEmpty()) {
            return fail(QStringLiteral("the PostgreSQL server program %1 was not found in %2 (Debian package postgresql)")
                            .arg(QLatin1String(tool),
                                 m_binDir.isEmpty() ? QStringLiteral("/usr/lib/postgresql/<version>/bin") : m_binDir));
        }
    }

    m_runAs.clear();
    // The PostgreSQL server refuses to run as root, so as root every tool is started through
    // runuser as the postgres user.
    if (::geteuid() == 0) {
        m_runAs = peers::firstExecutable({QStringLiteral("/usr/sbin/runuser"), QStringLiteral("/sbin/runuser"),
                                          QStringLiteral("/usr/bin/runuser")});
        if (m_runAs.isEmpty())
            return fail(QStringLiteral("runuser is missing (Debian package util-linux); it is needed to run postgres as its own user"));
    }

    // The order matters: prepareFolder hands the folder to postgres only when m_runAs was set
    // above. Each step calls fail itself on error.
    if (!prepareFolder() || !initialise() || !launch() || !createRoleAndDatabase())
        return false;
    return true;
}

bool PostgresTestServer::prepareFolder()
{
    // The folder is placed under QDir::tempPath, so TMPDIR decides where the data lives.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/qx-postgres-XXXXXX"));
    if (!m_dir->isValid())
        return fail(QStringLiteral("no temporary folder for PostgreSQL: %1").arg(m_dir->errorString()));
    if (!QDir(m_dir->path()).mkdir(QStringLiteral("socket")))
        return fail(QStringLiteral("cannot make the socket folder in %1").arg(m_dir->path()));
    QFile passwordFile(m_dir->filePath(QStringLiteral("superuser.pw")));
    // initdb reads the superuser password from this file through --pwfile.
    if (!passwordFile.open(QIODevice::WriteOnly) || passwordFile.write(m_options.superPassword.toUtf8() + '\n') < 0)
        return fail(QStringLiteral("cannot write %1").arg(passwordFile.fileName()));
    passwordFile.close();

    // When not root, the server runs as this user, so the folder keeps its owner.
    if (m_runAs.isEmpty())
        return true;
    const struct passwd *account = ::getpwnam(kSuperUser);
    if (!account)
        return fail(QStringLiteral("the system user postgres is missing (Debian package postgresql-common makes it)"));
    if (!chownTree(m_dir->path(), account->pw_uid, account->pw_gid))
        return fail(QStringLiteral("cannot hand %1 to the postgres user").arg(m_dir->path()));
    // postgres must be able to walk down to its folder.
    for (QDir up(QFileInfo(m_dir->path()).absolutePath()); !up.isRoot(); up.cdUp()) {
        if (!QFileInfo(up.path()).permission(QFile::ExeOther))
            return fail(QStringLiteral("the postgres user cannot enter %1; point TMPDIR at a folder every user may enter")
                            .arg(up.path()));
    }
    return true;
}

bool PostgresTestServer::runTool(const QString &tool, const QStringList &arguments, int timeoutMs, const QString &what)
{
    QString program = m_binDir + QLatin1Char('/') + tool;
    QStringList args = arguments;
    if (!m_runAs.isEmpty()) {
        // The call becomes runuser -u postgres -- <bin>/<tool> <arguments>.
        args = QStringList{QStringLiteral("-u"), QLatin1String(kSuperUser), QStringLiteral("--"), program} + arguments;
        program = m_runAs;
    }
    // Settings of the caller's own PostgreSQL use must not leak in.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList keys = environment.keys();
    for (const QString &key : keys) {
        if (key.startsWith(QLatin1String("PG")))
            environment.remove(key);
    }
    // The C locale keeps the tools' messages in English, which launch relies on when it looks for
    // "could not bind" or "in use" in the log.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    const peers::ProcessRun run = peers::runProcess(program, args, timeoutMs, m_dir->path(), environment);
    if (!run.ok()) {
        m_error = run.describe(what);
        return false;
    }
    return true;
}

bool PostgresTestServer::initialise()
{
    const QStringList arguments = {
        QStringLiteral("-D"), m_dir->filePath(QStringLiteral("data")),
        QStringLiteral("-U"), QLatin1String(kSuperUser),
        QStringLiteral("--pwfile=") + m_dir->filePath(QStringLiteral("superuser.pw")),
        QStringLiteral("--auth=scram-sha-256"),
        QStringLiteral("--encoding=UTF8"),
        QStringLiteral("--locale=C"),
        QStringLiteral("--no-sync"),
    };
    // initdb gets at least 60 s of calm time, whatever startTimeoutMs is. fail is given m_error
    // from runTool so the message stays while stop runs.
    if (!runTool(QStringLiteral("initdb"), arguments, qMax(m_options.startTimeoutMs, 60000), QStringLiteral("initdb")))
        return fail(m_error);

    QFile config(m_dir->filePath(QStringLiteral("data/postgresql.conf")));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Append))
        return fail(QStringLiteral("cannot extend %1").arg(config.fileName()));
    QByteArray extra = "\n# A throw-away server for one test.\n"
                       "listen_addresses = '127.0.0.1'\n"
                       "unix_socket_directories = '" + socketDirectory().toUtf8() + "'\n"
                       "password_encryption = 'scram-sha-256'\n"
                       "max_connections = 40\n"
                       "shared_buffers = 16MB\n"
                       "fsync = off\n"
                       "synchronous_commit = off\n"
                       "full_page_writes = off\n"
                       "log_min_messages = warning\n"
                       "log_connections = off\n";
    if (config.write(extra) != extra.size())
        return fail(QStringLiteral("cannot extend %1").arg(config.fileName()));
    return true;
}

bool PostgresTestServer::launch()
{
    const QString log = m_dir->filePath(QStringLiteral("server.log"));
    // pg_ctl's own wait too, at the machine's pace (and runTool paces the
    // wait for pg_ctl).
    const int waitSeconds = qMax(5, pacedMs(m_options.startTimeoutMs) / 1000);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // A new port is taken on each attempt, since the previous one was lost to another process.
        m_port = peers::freeLoopbackPort();
        if (m_port == 0)
            return fail(QStringLiteral("no free TCP port on 127.0.0.1 for PostgreSQL"));
        const QStringList arguments = {
            QStringLiteral("-D"), m_dir->filePath(QStringLiteral("data")),
            QStringLiteral("-l"), log,
            QStringLiteral("-o"), QStringLiteral("-p %1").arg(m_port),
            QStringLiteral("-w"), QStringLiteral("-t"), QString::number(waitSeconds),
            QStringLiteral("start"),
        };
        // The outer limit is pg_ctl's own wait plus 10 s, so pg_ctl normally reports its own
        // timeout first.
        if (runTool(QStringLiteral("pg_ctl"), arguments, waitSeconds * 1000 + 10000, QStringLiteral("pg_ctl start"))) {
            m_running = true;
            if (!peers::waitForLoopbackPort(m_port, pacedMs(m_options.startTimeoutMs)))
                return fail(QStringLiteral("PostgreSQL started but does not accept connections on 127.0.0.1:%1\n%2")
                                .arg(m_port).arg(peers::fileTail(log)));
            return true;
        }
        const QString serverLog = peers::fileTail(log);
        // Only bind failures are retried. Any other failure ends at once with pg_ctl's message and
        // the log tail.
        if (!serverLog.contains(QLatin1String("could not bind")) && !serverLog.contains(QLatin1String("in use")))
            return fail(m_error + QStringLiteral("\n") + serverLog);
        // Someone took the port in between: stop whatever half started, try another.
        runTool(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), m_dir->filePath(QStringLiteral("data")), QStringLiteral("-m"),
                                           QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("-t"),
                                           QString::number(pacedMs(10000) / 1000), QStringLiteral("stop")},
                20000, QStringLiteral("pg_ctl stop"));
    }
    return fail(QStringLiteral("PostgreSQL could not bind a free port on 127.0.0.1 in %1 attempts\n%2")
                    .arg(kAttempts).arg(peers::fileTail(log)));
}

bool PostgresTestServer::writeLoginTimeout(const QString &iniPath)
{
    // Writes into the given ini file; sync flushes it so status reports whether the write worked.
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.setValue(QStringLiteral("remotedb/loginTimeoutSeconds"), kLoginTimeoutSeconds);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

QSqlDatabase PostgresTestServer::openConnection(const QString &connectionName, bool asSuperUser) const
{
    // The returned handle may be closed; the caller checks isOpen and lastError.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(host());
    db.setPort(m_port);
    db.setDatabaseName(m_options.database);
    db.setUserName(asSuperUser ? superUser() : m_options.user);
    db.setPassword(asSuperUser ? m_options.superPassword : m_options.password);
    db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(kLoginTimeoutSeconds));
    db.open();
    return db;
}

bool PostgresTestServer::createRoleAndDatabase()
{
    // Connects to the built-in postgres database, because the test database does not exist yet.
    const QString name = m_superConnectionName + QStringLiteral("_setup");
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(host());
        db.setPort(m_port);
        db.setDatabaseName(QLatin1String(kSuperUser));
        db.setUserName(superUser());
        db.setPassword(m_options.superPassword);
        db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(kLoginTimeoutSeconds));
        if (!db.open()) {
            error = QStringLiteral("cannot connect to the new PostgreSQL server as its superuser: %1").arg(db.lastError().text());
        } else {
            const QStringList statements = {
                QStringLiteral("CREATE ROLE \"%1\" LOGIN PASSWORD %2").arg(m_options.user, quoteLiteral(m_options.password)),
                QStringLiteral("CREATE DATABASE \"%1\" OWNER \"%2\" ENCODING 'UTF8'").arg(m_options.database, m_options.user),
            };
            for (const QString &statement : statements) {
                QSqlQuery query(db);
                if (!query.exec(statement)) {
                    error = QStringLiteral("making the test role and database failed: %1").arg(query.lastError().text());
                    break;
                }
            }
            db.close();
        }
    }
    // Removed on success and failure alike, so the setup connection name never stays registered.
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty())
        return fail(error);
    return true;
}

QSqlDatabase PostgresTestServer::superConnection()
{
    if (!QSqlDatabase::contains(m_superConnectionName))
        return openConnection(m_superConnectionName, true);
    // database(name, false) does not open the connection itself; a closed one is reopened here
    // instead.
    QSqlDatabase db = QSqlDatabase::database(m_superConnectionName, false);
    if (!db.isOpen())
        db.open();
    return db;
}

void PostgresTestServer::closeSuperConnection()
{
    if (!QSqlDatabase::contains(m_superConnectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_superConnectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_superConnectionName);
}

bool PostgresTestServer::execAsSuperUser(const QStringList &statements, QString *error)
{
    if (!m_running) {
        if (error)
            *error = QStringLiteral("the PostgreSQL test server is not running");
        return false;
    }
    QSqlDatabase db = superConnection();
    if (!db.isOpen()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    // The first failing statement stops the rest. Statements that already ran are not undone here.
    for (const QString &statement : statements) {
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(statement, query.lastError().text());
            return false;
        }
    }
    return true;
}

bool PostgresTestServer::execAsSuperUser(const QString &statement, QString *error)
{
    return execAsSuperUser(QStringList{statement}, error);
}

QList<QVariantList> PostgresTestServer::queryAsSuperUser(const QString &statement, QString *error)
{
    QList<QVariantList> rows;
    if (!m_running) {
        if (error)
            *error = QStringLiteral("the PostgreSQL test server is not running");
        return rows;
    }
    QSqlDatabase db = superConnection();
    QSqlQuery query(db);
    // The error text comes from the connection when it is closed, else from the query.
    if (!db.isOpen() || !query.exec(statement)) {
        if (error)
            *error = db.isOpen() ? query.lastError().text() : db.lastError().text();
        return rows;
    }
    while (query.next()) {
        QVariantList row;
        // Each row lists the column values in select order. An error also returns an empty list,
        // so only the error text tells it apart from zero rows.
        for (int i = 0; i < query.record().count(); ++i)
            row.append(query.value(i));
        rows.append(row);
    }
    return rows;
}

void PostgresTestServer::stop()
{
    // The named connection is closed first so it is not left pointing at a stopped server or a
    // deleted folder.
    closeSuperConnection();
    const QString data = m_dir ? m_dir->filePath(QStringLiteral("data")) : QString();
    // A server that started only half (or too slowly) is stopped as well.
    if (m_dir && QFile::exists(data + QStringLiteral("/postmaster.pid"))) {
        // runTool overwrites m_error, so the message saved here is restored; this keeps the reason
        // passed to fail.
        const QString saved = m_error;
        const bool stopped = runTool(QStringLiteral("pg_ctl"),
                                     {QStringLiteral("-D"), data, QStringLiteral("-m"), QStringLiteral("fast"),
                                      QStringLiteral("-w"), QStringLiteral("-t"), QString::number(pacedMs(30000) / 1000),
                                      QStringLiteral("stop")},
                                     40000, QStringLiteral("pg_ctl stop"));
        m_error = saved;
        if (!stopped) {
            // Last resort: the postmaster's process id is the pid file's first line.
            QFile pidFile(data + QStringLiteral("/postmaster.pid"));
            if (pidFile.open(QIODevice::ReadOnly)) {
                const qint64 pid = pidFile.readLine().trimmed().toLongLong();
                // toLongLong gives 0 for unreadable text, and pid 1 is never a postmaster, so only
                // pids above 1 are killed.
                if (pid > 1) {
                    ::kill(pid_t(pid), SIGKILL);
                    QElapsedTimer clock;
                    clock.start();
                    // Waits up to about 10 s (paced) for the killed process to go; a zombie counts
                    // as gone.
                    while (!peers::processIsGone(pid) && clock.elapsed() < pacedMs(10000))
                        peers::pumpEvents(25);
                }
            }
        }
    }
    m_running = false;
    // Deleting the QTemporaryDir removes the data folder, the log and the password file.
    m_dir.reset();
}

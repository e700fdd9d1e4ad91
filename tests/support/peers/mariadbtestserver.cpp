/*
 * Runs a throwaway MariaDB server for one test. start() finds the server, install and client
 * programs, makes a temporary folder, initialises a data directory in it and launches mariadbd on
 * a free loopback port, retrying when the log shows the port was taken. Once the port answers, it
 * creates the database and user through the command-line client over the folder's socket. exec()
 * and query() also go through runClient(), so they work only between a successful start() and
 * stop(). Every failed start goes through fail(), which calls stop(), so no process or folder is
 * left behind.
 */
#include "mariadbtestserver.h"

#include "peerprocess.h"
#include "testpace.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <unistd.h>

namespace {

const int kAttempts = 3; // a free port can be taken by someone else before mariadbd binds it

// Accepts 1 to 63 characters: a letter or underscore, then letters, digits or underscores. The
// database and user names are pasted into the setup statements without escaping, so only such
// names get through.
bool isPlainIdentifier(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return pattern.match(name).hasMatch();
}

// Builds a single-quoted SQL literal by doubling each backslash and each quote; for example a\b'c
// becomes 'a\\b''c'.
QString quoteLiteral(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// start() treats an empty result from any of these three lookups as the program being absent. The
// MariaDB name is listed before the older MySQL one.
QString serverProgram()
{
    return peers::firstExecutable({QStringLiteral("/usr/sbin/mariadbd"), QStringLiteral("/usr/sbin/mysqld")});
}

QString installProgram()
{
    return peers::firstExecutable({QStringLiteral("/usr/bin/mariadb-install-db"), QStringLiteral("/usr/bin/mysql_install_db")});
}

QString clientProgram()
{
    return peers::firstExecutable({QStringLiteral("/usr/bin/mariadb"), QStringLiteral("/usr/bin/mysql")});
}

} // namespace

MariaDbTestServer::MariaDbTestServer()
    : MariaDbTestServer(Options())
{
}

MariaDbTestServer::MariaDbTestServer(const Options &options)
    : m_options(options)
{
}

// Stops the process and removes the folder, so neither outlives the object.
MariaDbTestServer::~MariaDbTestServer()
{
    stop();
}

QString MariaDbTestServer::host() const
{
    return peers::loopbackHost();
}

// False before start(), after stop(), and once mariadbd has exited on its own.
bool MariaDbTestServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QString MariaDbTestServer::logText() const
{
    // Empty once stop() has dropped the folder. Otherwise the log is read through peers::fileTail
    // with a 64 KiB limit.
    return m_dir ? peers::fileTail(m_dir->filePath(QStringLiteral("server.log")), 64 * 1024) : QString();
}

// Returns false so callers can write return fail(...). m_error is set before stop(), and stop()
// leaves it alone, so errorString() still explains the failure.
bool MariaDbTestServer::fail(const QString &text)
{
    m_error = text;
    stop();
    return false;
}

bool MariaDbTestServer::start()
{
    // A second start() on a running server keeps its port and data.
    if (isRunning())
        return true;
    m_error.clear();
    if (!isPlainIdentifier(m_options.database) || !isPlainIdentifier(m_options.user))
        return fail(QStringLiteral("the test database and user names must be plain identifiers"));
    const QString server = serverProgram();
    const QString install = installProgram();
    // The client is checked up front, although it is first used only after the server runs, so a
    // missing client fails before any install work.
    if (server.isEmpty() || install.isEmpty() || clientProgram().isEmpty())
        return fail(QStringLiteral("mariadbd, mariadb-install-db or the mariadb client is missing "
                                   "(Debian packages mariadb-server and mariadb-client)"));
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/qx-mariadb-XXXXXX"));
    if (!m_dir->isValid())
        return fail(QStringLiteral("no temporary folder for MariaDB: %1").arg(m_dir->errorString()));
    // When the effective user id is 0, --user=root is added to both the install and the server
    // command lines.
    const bool root = ::geteuid() == 0;
    // Temporary tables in a folder of this server's own: in the shared
    // /tmp, two servers set up side by side take each other's files
    // ("Unknown table 'mysql.tmp_user_sys'").
    const QString tmp = m_dir->filePath(QStringLiteral("tmp"));
    if (!QDir().mkpath(tmp))
        return fail(QStringLiteral("cannot make %1").arg(tmp));
    // The install and the server share these arguments, so both ignore option files and use the
    // same data and temp folders.
    QStringList common = {QStringLiteral("--no-defaults"),
                          QStringLiteral("--datadir=") + m_dir->filePath(QStringLiteral("data")),
                          QStringLiteral("--tmpdir=") + tmp};
    if (root)
        common << QStringLiteral("--user=root");

    // The install gets at least 60 s, unpaced: a startTimeoutMs of 10000 still waits up to 60000
    // ms.
    const peers::ProcessRun installed = peers::runProcess(
        install,
        common + QStringList{QStringLiteral("--auth-root-authentication-method=normal"), QStringLiteral("--skip-test-db")},
        qMax(m_options.startTimeoutMs, 60000), m_dir->path());
    if (!installed.ok())
        return fail(installed.describe(QStringLiteral("mariadb-install-db")));

    const QString socket = m_dir->filePath(QStringLiteral("socket"));
    // Each attempt takes a new port, and up to kAttempts tries are made before giving up.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        m_port = peers::freeLoopbackPort();
        if (m_port == 0)
            return fail(QStringLiteral("no free TCP port on 127.0.0.1 for MariaDB"));
        // Clears the previous attempt's log, so the "in use" check below sees only this attempt's
        // output.
        QFile::remove(m_dir->filePath(QStringLiteral("server.log")));
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->setStandardInputFile(QProcess::nullDevice());
        m_process->setStandardOutputFile(QProcess::nullDevice());
        m_process->setWorkingDirectory(m_dir->path());
        m_process->start(server, common + QStringList{
                                              QStringLiteral("--socket=") + socket,
                                              QStringLiteral("--port=%1").arg(m_port),
                                              QStringLiteral("--bind-address=127.0.0.1"),
                                              QStringLiteral("--skip-name-resolve"),
                                              QStringLiteral("--log-error=") + m_dir->filePath(QStringLiteral("server.log")),
                                              QStringLiteral("--pid-file=") + m_dir->filePath(QStringLiteral("server.pid")),
                                              QStringLiteral("--innodb-buffer-pool-size=16M"),
                                              QStringLiteral("--innodb-log-file-size=8M"),
                                              QStringLiteral("--skip-log-bin"),
                                              QStringLiteral("--max-connections=40"),
                                          });
        // This only confirms that the program was launched. Readiness is judged by the port
        // answering.
        if (!m_process->waitForStarted(pacedMs(m_options.startTimeoutMs)))
            return fail(QStringLiteral("%1 could not be started: %2").arg(server, m_process->errorString()));
        // Lets the port wait end early when mariadbd exits instead of listening.
        const auto alive = [this] { return m_process->state() == QProcess::Running; };
        if (peers::waitForLoopbackPort(m_port, pacedMs(m_options.startTimeoutMs), alive)) {
            const QStringList statements = {
                QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4").arg(m_options.database),
                QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY %2").arg(m_options.user, quoteLiteral(m_options.password)),
                QStringLiteral("CREATE USER '%1'@'localhost' IDENTIFIED BY %2").arg(m_options.user, quoteLiteral(m_options.password)),
                QStringLiteral("GRANT ALL ON %1.* TO '%2'@'127.0.0.1'").arg(m_options.database, m_options.user),
                QStringLiteral("GRANT ALL ON %1.* TO '%2'@'localhost'").arg(m_options.database, m_options.user),
            };
            for (const QString &statement : statements) {
                QString error;
                if (!runClient(statement, false, nullptr, &error))
                    return fail(QStringLiteral("making the test user and database failed: %1").arg(error));
            }
            return true;
        }
        // The log is read before the kill. Only "in use" in it, meaning the port was lost to
        // another process, leads to another attempt; any other failure ends start() with the log
        // attached.
        const QString log = logText();
        m_process->kill();
        m_process->waitForFinished(pacedMs(5000));
        m_process.reset();
        if (!log.contains(QLatin1String("in use")))
            return fail(QStringLiteral("MariaDB did not come up on 127.0.0.1:%1 within %2 ms\n%3")
                            .arg(m_port).arg(m_options.startTimeoutMs).arg(log));
    }
    // Reached only when every attempt hit a port already in use.
    return fail(QStringLiteral("MariaDB could not bind a free port on 127.0.0.1 in %1 attempts\n%2")
                    .arg(kAttempts).arg(logText()));
}

// Runs one mariadb client process as root over the folder's socket, not over TCP. --batch and
// --skip-column-names give tab-separated rows with no header line, which query() relies on. With
// inDatabase, the test database is passed as the default database.
bool MariaDbTestServer::runClient(const QString &statement, bool inDatabase, QByteArray *output, QString *error)
{
    if (!isRunning()) {
        if (error)
            *error = QStringLiteral("the MariaDB test server is not running");
        return false;
    }
    QStringList arguments = {QStringLiteral("--no-defaults"),
                             QStringLiteral("--socket=") + m_dir->filePath(QStringLiteral("socket")),
                             QStringLiteral("--user=root"),
                             QStringLiteral("--batch"),
                             QStringLiteral("--skip-column-names"),
                             QStringLiteral("--default-character-set=utf8mb4"),
                             QStringLiteral("--execute=") + statement};
    if (inDatabase)
        arguments << m_options.database;
    const peers::ProcessRun run = peers::runProcess(clientProgram(), arguments, peers::kLoginWaitMs, m_dir->path());
    if (!run.ok()) {
        if (error)
            *error = run.describe(statement);
        return false;
    }
    if (output)
        *output = run.output;
    return true;
}

// Each statement is its own client process. The run stops at the first failure, and earlier
// statements stay applied.
bool MariaDbTestServer::exec(const QStringList &statements, QString *error)
{
    for (const QString &statement : statements) {
        if (!runClient(statement, true, nullptr, error))
            return false;
    }
    return true;
}

bool MariaDbTestServer::exec(const QString &statement, QString *error)
{
    return exec(QStringList{statement}, error);
}

// Splits the client output on newlines, then on tabs, and skips empty lines so the trailing
// newline adds no row. For example, "1\tNULL\nx\ty\n" gives two rows: ["1", null] and ["x", "y"].
QList<QVariantList> MariaDbTestServer::query(const QString &statement, QString *error)
{
    QList<QVariantList> rows;
    QByteArray output;
    if (!runClient(statement, true, &output, error))
        return rows;
    const QList<QByteArray> lines = output.split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        QVariantList row;
        for (const QByteArray &cell : line.split('\t'))
            row << (cell == "NULL" ? QVariant() : QVariant(QString::fromUtf8(cell)));
        rows << row;
    }
    return rows;
}

// Asks the server to terminate and waits up to 20 s (paced), then kills it and waits up to 5 s
// more. Dropping m_dir then removes the folder. Calling stop() again does nothing, and m_port
// keeps its last value.
void MariaDbTestServer::stop()
{
    if (m_process) {
        if (m_process->state() != QProcess::NotRunning) {
            // The server shuts down cleanly on its termination signal.
            m_process->terminate();
            if (!m_process->waitForFinished(pacedMs(20000))) {
                m_process->kill();
                m_process->waitForFinished(pacedMs(5000));
            }
        }
        m_process.reset();
    }
    m_dir.reset();
}

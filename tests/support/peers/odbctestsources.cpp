/*
 * Builds unixODBC data sources for one test. Each constructor first calls prepare, which checks
 * the temporary folder, Qt's QODBC driver, the driver shared object found on disk and that the
 * server is running. It then builds the odbcinst.ini text (driver sections and an [ODBC] section)
 * and the odbc.ini text (a name list and one section per data source), and passes both to install.
 * install writes the files and only then points ODBCSYSINI and ODBCINI at them, saving the old
 * state first. m_valid is set only there, so the destructor restores the environment only for an
 * object that changed it.
 */
#include "odbctestsources.h"

#include "mariadbtestserver.h"
#include "peerprocess.h"
#include "postgrestestserver.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>

namespace {

// Section name of the PostgreSQL driver in odbcinst.ini. The name list and each PostgreSQL
// source's Driver line repeat this same text, so the driver manager can resolve it.
const char kDriverName[] = "PostgreSQL Unicode";
const char kSqliteDriverName[] = "SQLite3";

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // True only when the file opened, was emptied by Truncate and took every byte; a short write
    // counts as failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Debian's multiarch place first, then any other architecture's, then
// wherever the package says it put the driver.
QString findDriver(const QString &file, const QString &package)
{
    QStringList candidates = {QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/") + file};
    const QStringList arches = QDir(QStringLiteral("/usr/lib")).entryList({QStringLiteral("*-linux-gnu*")}, QDir::Dirs);
    for (const QString &arch : arches)
        candidates.append(QStringLiteral("/usr/lib/%1/odbc/%2").arg(arch, file));
    candidates.append(QStringLiteral("/usr/lib/odbc/") + file);
    for (const QString &candidate : qAsConst(candidates)) {
        if (QFile::exists(candidate))
            return candidate;
    }
    // Fallback: ask dpkg for the package's file list, with a 10 s calm timeout that runProcess
    // paces. A missing dpkg or an unknown package only makes listing not ok, and the search ends
    // empty.
    const peers::ProcessRun listing = peers::runProcess(QStringLiteral("dpkg"), {QStringLiteral("-L"), package}, 10000);
    if (listing.ok()) {
        const QList<QByteArray> lines = listing.output.split('\n');
        for (const QByteArray &line : lines) {
            const QString path = QString::fromLocal8Bit(line.trimmed());
            // Matching '/' + file keeps a listed "xpsqlodbcw.so" from matching "psqlodbcw.so". The
            // exists check skips listed paths that are no longer on disk.
            if (path.endsWith(QLatin1Char('/') + file) && QFile::exists(path))
                return path;
        }
    }
    // An empty result is what prepare and the SQLite check treat as a missing driver.
    return QString();
}

} // namespace

QString OdbcTestSources::findPostgresDriver()
{
    return findDriver(QStringLiteral("psqlodbcw.so"), QStringLiteral("odbc-postgresql"));
}

QString OdbcTestSources::findMariaDbDriver()
{
    return findDriver(QStringLiteral("libmaodbc.so"), QStringLiteral("odbc-mariadb"));
}

QString OdbcTestSources::findSqliteDriver()
{
    return findDriver(QStringLiteral("libsqlite3odbc.so"), QStringLiteral("libsqliteodbc"));
}

// Delegates with an empty SQLite map, so only PostgreSQL sections and sources are written.
OdbcTestSources::OdbcTestSources(const PostgresTestServer &server, const QStringList &names)
    : OdbcTestSources(server, names, {})
{
}

OdbcTestSources::OdbcTestSources(const PostgresTestServer &server, const QStringList &postgresNames,
                                 const QMap<QString, QString> &sqliteFiles)
    : m_names(postgresNames + sqliteFiles.keys())
{
    // The PostgreSQL driver and a running server are checked even when postgresNames is empty,
    // since the PostgreSQL driver section is always written.
    if (!prepare(findPostgresDriver(), server.isRunning(),
                 QStringLiteral("the PostgreSQL ODBC driver psqlodbcw.so was not found (Debian package odbc-postgresql)"),
                 QStringLiteral("PostgreSQL")))
        return;

    QString sqliteDriver;
    // The SQLite driver is searched for only when SQLite sources were asked for; otherwise its
    // odbcinst section is left out.
    if (!sqliteFiles.isEmpty()) {
        sqliteDriver = findSqliteDriver();
        if (sqliteDriver.isEmpty()) {
            m_error = QStringLiteral("the SQLite ODBC driver libsqlite3odbc.so was not found (Debian package libsqliteodbc)");
            return;
        }
    }

    const QByteArray driver = kDriverName;
    const QByteArray sqlite = kSqliteDriverName;
    // The Driver line holds the absolute path that prepare stored in m_driverPath.
    QByteArray odbcinst = "[" + driver + "]\n"
                          "Description = PostgreSQL ODBC driver (Unicode)\n"
                          "Driver = " + m_driverPath.toUtf8() + "\n"
                          "UsageCount = 1\n\n";
    if (!sqliteDriver.isEmpty()) {
        odbcinst += "[" + sqlite + "]\n"
                    "Description = SQLite 3 ODBC driver\n"
                    "Driver = " + sqliteDriver.toUtf8() + "\n"
                    "UsageCount = 1\n\n";
    }
    odbcinst += "[ODBC]\n"
                "Trace = No\n"
                "Pooling = No\n";
    // Each name maps to a driver section name here. The per-source sections follow: SQLite ones
    // first, then PostgreSQL.
    QByteArray odbc = "[ODBC Data Sources]\n";
    for (const QString &name : postgresNames)
        odbc += name.toUtf8() + " = " + driver + "\n";
    for (auto it = sqliteFiles.cbegin(); it != sqliteFiles.cend(); ++it)
        odbc += it.key().toUtf8() + " = " + sqlite + "\n";
    for (auto it = sqliteFiles.cbegin(); it != sqliteFiles.cend(); ++it) {
        odbc += "\n[" + it.key().toUtf8() + "]\n"
                "Description = Quenmorax test database (SQLite)\n"
                "Driver = " + sqlite + "\n"
                "Database = " + QFile::encodeName(it.value()) + "\n"
                "Timeout = 60000\n";
    }
    // Every PostgreSQL source carries the same host, port, database, user and password, so the
    // sources differ only in name.
    for (const QString &name : postgresNames) {
        odbc += "\n[" + name.toUtf8() + "]\n"
                "Description = Quenmorax test database\n"
                "Driver = " + driver + "\n"
                "Servername = " + server.host().toUtf8() + "\n"
                "Port = " + QByteArray::number(server.port()) + "\n"
                "Database = " + server.database().toUtf8() + "\n"
                "Username = " + server.user().toUtf8() + "\n"
                "Password = " + server.password().toUtf8() + "\n"
                "SSLmode = disable\n";
    }
    // A failure here leaves m_valid false and m_error set, which isValid and errorString report.
    install(odbcinst, odbc);
}

OdbcTestSources::OdbcTestSources(const MariaDbTestServer &server, const QStringList &names)
    : m_names(names)
{
    if (!prepare(findMariaDbDriver(), server.isRunning(),
                 QStringLiteral("the MariaDB ODBC driver libmaodbc.so was not found (Debian package odbc-mariadb)"),
                 QStringLiteral("MariaDB")))
        return;
    // "MariaDB Unicode" is written as a literal here and again in the name list and each Driver
    // line, so all of these must stay equal.
    const QByteArray odbcinst = "[MariaDB Unicode]\n"
                                "Description = MariaDB Connector/ODBC\n"
                                "Driver = " + m_driverPath.toUtf8() + "\n"
                                "UsageCount = 1\n\n"
                                "[ODBC]\n"
                                "Trace = No\n"
                                "Pooling = No\n";
    QByteArray odbc = "[ODBC Data Sources]\n";
    for (const QString &name : names)
        odbc += name.toUtf8() + " = MariaDB Unicode\n";
    for (const QString &name : names) {
        odbc += "\n[" + name.toUtf8() + "]\n"
                "Description = Quenmorax test database (MariaDB)\n"
                "Driver = MariaDB Unicode\n"
                "Server = " + server.host().toUtf8() + "\n"
                "Port = " + QByteArray::number(server.port()) + "\n"
                "Database = " + server.database().toUtf8() + "\n"
                "User = " + server.user().toUtf8() + "\n"
                "Password = " + server.password().toUtf8() + "\n"
                "CONN_TIMEOUT = " + QByteArray::number(peers::kLoginTimeoutSeconds) + "\n";
    }
    install(odbcinst, odbc);
}

// Checks run in this order, and the first one that fails sets m_error. m_driverPath is stored
// before its empty check, so driverPath() shows the search result even on failure.
bool OdbcTestSources::prepare(const QString &driverPath, bool serverRunning, const QString &noDriver,
                              const QString &serverKind)
{
    // The temporary folder is made when m_dir is constructed; this reports that its creation
    // failed.
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder for the ODBC files: %1").arg(m_dir.errorString());
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
        m_error = QStringLiteral("Qt's ODBC driver QODBC is missing (Debian packages libqt5sql5-odbc and unixodbc)");
        return false;
    }
    m_driverPath = driverPath;
    if (m_driverPath.isEmpty()) {
        m_error = noDriver;
        return false;
    }
    if (!serverRunning) {
        m_error = QStringLiteral("the %1 test server the data sources point at is not running").arg(serverKind);
        return false;
    }
    return true;
}

bool OdbcTestSources::install(const QByteArray &odbcinst, const QByteArray &odbc)
{
    // The || short-circuits, so odbc.ini is not written when odbcinst.ini fails. The environment
    // is left untouched in both cases.
    if (!writeFile(odbcinstIniPath(), odbcinst) || !writeFile(odbcIniPath(), odbc)) {
        m_error = QStringLiteral("cannot write the ODBC files in %1").arg(m_dir.path());
        return false;
    }

    // qgetenv gives an empty value for both an unset and an empty variable. The separate flag lets
    // the destructor unset the variable instead of leaving it empty.
    m_hadSysIni = qEnvironmentVariableIsSet("ODBCSYSINI");
    m_previousSysIni = qgetenv("ODBCSYSINI");
    m_hadIni = qEnvironmentVariableIsSet("ODBCINI");
    m_previousIni = qgetenv("ODBCINI");
    // ODBCSYSINI names the folder that holds odbcinst.ini; ODBCINI is the full path of odbc.ini.
    qputenv("ODBCSYSINI", QFile::encodeName(m_dir.path()));
    qputenv("ODBCINI", QFile::encodeName(odbcIniPath()));
    // Set only after both variables changed, so the destructor restores the environment only when
    // there is something to restore.
    m_valid = true;
    return true;
}

OdbcTestSources::~OdbcTestSources()
{
    // After this body the member m_dir is destroyed, and QTemporaryDir by default removes the
    // folder with both files.
    if (!m_valid)
        return;
    if (m_hadSysIni)
        qputenv("ODBCSYSINI", m_previousSysIni);
    else
        qunsetenv("ODBCSYSINI");
    if (m_hadIni)
        qputenv("ODBCINI", m_previousIni);
    else
        qunsetenv("ODBCINI");
}

QString OdbcTestSources::odbcIniPath() const
{
    return m_dir.filePath(QStringLiteral("odbc.ini"));
}

QString OdbcTestSources::odbcinstIniPath() const
{
    return m_dir.filePath(QStringLiteral("odbcinst.ini"));
}

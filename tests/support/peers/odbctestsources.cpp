#include "odbctestsources.h"

#include "peerprocess.h"
#include "postgrestestserver.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>

namespace {

const char kDriverName[] = "PostgreSQL Unicode";

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace

QString OdbcTestSources::findPostgresDriver()
{
    // Debian's multiarch place first, then any other architecture's, then
    // wherever the package says it put the driver.
    QStringList candidates = {QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so")};
    const QStringList arches = QDir(QStringLiteral("/usr/lib")).entryList({QStringLiteral("*-linux-gnu*")}, QDir::Dirs);
    for (const QString &arch : arches)
        candidates.append(QStringLiteral("/usr/lib/%1/odbc/psqlodbcw.so").arg(arch));
    candidates.append(QStringLiteral("/usr/lib/odbc/psqlodbcw.so"));
    for (const QString &candidate : qAsConst(candidates)) {
        if (QFile::exists(candidate))
            return candidate;
    }
    const peers::ProcessRun listing = peers::runProcess(QStringLiteral("dpkg"), {QStringLiteral("-L"), QStringLiteral("odbc-postgresql")}, 10000);
    if (listing.ok()) {
        const QList<QByteArray> lines = listing.output.split('\n');
        for (const QByteArray &line : lines) {
            const QString path = QString::fromLocal8Bit(line.trimmed());
            if (path.endsWith(QLatin1String("/psqlodbcw.so")) && QFile::exists(path))
                return path;
        }
    }
    return QString();
}

OdbcTestSources::OdbcTestSources(const PostgresTestServer &server, const QStringList &names)
    : m_names(names)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder for the ODBC files: %1").arg(m_dir.errorString());
        return;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
        m_error = QStringLiteral("Qt's ODBC driver QODBC is missing (Debian packages libqt5sql5-odbc and unixodbc)");
        return;
    }
    m_driverPath = findPostgresDriver();
    if (m_driverPath.isEmpty()) {
        m_error = QStringLiteral("the PostgreSQL ODBC driver psqlodbcw.so was not found (Debian package odbc-postgresql)");
        return;
    }
    if (!server.isRunning()) {
        m_error = QStringLiteral("the PostgreSQL test server the data sources point at is not running");
        return;
    }

    const QByteArray driver = kDriverName;
    const QByteArray odbcinst = "[" + driver + "]\n"
                                "Description = PostgreSQL ODBC driver (Unicode)\n"
                                "Driver = " + m_driverPath.toUtf8() + "\n"
                                "UsageCount = 1\n\n"
                                "[ODBC]\n"
                                "Trace = No\n"
                                "Pooling = No\n";
    QByteArray odbc = "[ODBC Data Sources]\n";
    for (const QString &name : qAsConst(m_names))
        odbc += name.toUtf8() + " = " + driver + "\n";
    for (const QString &name : qAsConst(m_names)) {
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
    if (!writeFile(odbcinstIniPath(), odbcinst) || !writeFile(odbcIniPath(), odbc)) {
        m_error = QStringLiteral("cannot write the ODBC files in %1").arg(m_dir.path());
        return;
    }

    m_hadSysIni = qEnvironmentVariableIsSet("ODBCSYSINI");
    m_previousSysIni = qgetenv("ODBCSYSINI");
    m_hadIni = qEnvironmentVariableIsSet("ODBCINI");
    m_previousIni = qgetenv("ODBCINI");
    qputenv("ODBCSYSINI", QFile::encodeName(m_dir.path()));
    qputenv("ODBCINI", QFile::encodeName(odbcIniPath()));
    m_valid = true;
}

OdbcTestSources::~OdbcTestSources()
{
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

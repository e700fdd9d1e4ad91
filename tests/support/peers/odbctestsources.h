#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class MariaDbTestServer;
class PostgresTestServer;

// unixODBC data sources for one test, pointing at a PostgresTestServer
// through Debian's psqlODBC driver. odbcinst.ini and odbc.ini are written to
// a temporary folder, and ODBCSYSINI / ODBCINI of this process point there
// for the lifetime of the object (the previous values come back after).
//
// Make it before the process opens its first ODBC connection: the driver
// manager may keep what it read. The data sources carry the server, port,
// database, user and password, so "DSN=BCADB32" alone connects; a caller
// may still give UID/PWD of its own.
class OdbcTestSources
{
public:
    static QStringList defaultNames() { return {QStringLiteral("BCADB32"), QStringLiteral("BCADB64")}; }

    explicit OdbcTestSources(const PostgresTestServer &server, const QStringList &names = defaultNames());
    // As above for `postgresNames`; every entry of `sqliteFiles` (data source
    // name -> database file) is a data source of the SQLite ODBC driver
    // (Debian package libsqliteodbc) on that file instead.
    OdbcTestSources(const PostgresTestServer &server, const QStringList &postgresNames,
                    const QMap<QString, QString> &sqliteFiles);
    // Data sources `names` on a running MariaDbTestServer through MariaDB's
    // own ODBC driver (Debian package odbc-mariadb), with its defaults: an
    // update counts the rows it changed, not those it found.
    OdbcTestSources(const MariaDbTestServer &server, const QStringList &names);
    ~OdbcTestSources();
    OdbcTestSources(const OdbcTestSources &) = delete;
    OdbcTestSources &operator=(const OdbcTestSources &) = delete;

    // False when the driver or Qt's ODBC driver is missing or the files could
    // not be written; errorString() says why. The environment is untouched then.
    bool isValid() const { return m_valid; }
    QString errorString() const { return m_error; }

    QStringList names() const { return m_names; }
    QString driverPath() const { return m_driverPath; }
    QString folder() const { return m_dir.path(); }
    QString odbcIniPath() const;
    QString odbcinstIniPath() const;

    // The psqlODBC driver's shared object (Unicode flavour), empty when missing.
    static QString findPostgresDriver();
    // MariaDB's ODBC driver libmaodbc.so (Debian package odbc-mariadb).
    static QString findMariaDbDriver();
    // The SQLite 3 ODBC driver's shared object, empty when missing.
    static QString findSqliteDriver();

private:
    // Checks what every kind of data source needs; false with m_error set.
    bool prepare(const QString &driverPath, bool serverRunning, const QString &noDriver, const QString &serverKind);
    // Writes the two files and points the process at them.
    bool install(const QByteArray &odbcinst, const QByteArray &odbc);

    QTemporaryDir m_dir;
    QStringList m_names;
    QString m_driverPath;
    bool m_valid = false;
    QString m_error;
    bool m_hadSysIni = false;
    bool m_hadIni = false;
    QByteArray m_previousSysIni;
    QByteArray m_previousIni;
};

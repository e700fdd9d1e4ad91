#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

// A MariaDB server of its own for one test: mariadb-install-db into a
// temporary folder, mariadbd on 127.0.0.1 at a free port (its socket inside
// the folder), a database and a login user with a password that may use it
// over TCP. Debian packages mariadb-server (and, for the program's side,
// odbc-mariadb). As root the server runs as root (mariadbd is told so
// explicitly), touching nothing outside its folder.
//
// The statements of the test run as the server's root user through the
// `mariadb` client over the socket, so no Qt driver is needed for them.
// stop() (also on destruction) shuts the server down and removes the folder.
class MariaDbTestServer
{
public:
    struct Options
    {
        QString database = QStringLiteral("qxtest");
        QString user = QStringLiteral("qxuser");
        QString password = QStringLiteral("qx-user-pw");
        int startTimeoutMs = 60000;
    };

    MariaDbTestServer();
    explicit MariaDbTestServer(const Options &options);
    ~MariaDbTestServer();
    MariaDbTestServer(const MariaDbTestServer &) = delete;
    MariaDbTestServer &operator=(const MariaDbTestServer &) = delete;

    // Makes and starts the server, then the user and database. False with
    // errorString() when anything is missing or fails; the waits are bounded.
    bool start();
    void stop();
    bool isRunning() const;
    QString errorString() const { return m_error; }

    QString host() const; // 127.0.0.1
    quint16 port() const { return m_port; }
    QString database() const { return m_options.database; }
    QString user() const { return m_options.user; }
    QString password() const { return m_options.password; }
    QString logText() const; // the server's error log so far

    // Runs statements as root in the test database, one after the other.
    // False with `error` filled at the first failure.
    bool exec(const QStringList &statements, QString *error = nullptr);
    bool exec(const QString &statement, QString *error = nullptr);
    // The rows of a query run as root: every value as text, NULL as a null
    // QVariant. Empty and `error` on failure.
    QList<QVariantList> query(const QString &statement, QString *error = nullptr);

private:
    bool fail(const QString &text);
    bool runClient(const QString &statement, bool inDatabase, QByteArray *output, QString *error);

    Options m_options;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QString m_error;
};

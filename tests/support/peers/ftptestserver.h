#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class QProcess;

// An FTP server for one test: `/usr/bin/python3 -m pyftpdlib` (Debian's
// python and package python3-pyftpdlib) on 127.0.0.1 at a free port, one
// user with a password and write permission, its root a temporary folder the
// test can look into. Stopped (terminate, then kill) and the folder removed
// by stop() or on destruction.
class FtpTestServer
{
public:
    struct Options
    {
        QString user = QStringLiteral("qxftp");
        QString password = QStringLiteral("qx-ftp-pw");
        int startTimeoutMs = 20000;
        QString python = QStringLiteral("/usr/bin/python3");
        // When above 0: the server cannot write a file larger than this
        // (a file-size limit on its process, in whole KiB), so an upload
        // runs into "disk full" part way, as on a server whose disk fills.
        int maxFileKiB = 0;
        // How the server behaves beyond plain pyftpdlib (the same server,
        // one step changed): "" (as it is), "demandsTls" (answers USER as
        // a server that takes only FTPS does), "silentAtStor" (takes STOR
        // without a word and reads no byte), "stallsInFile" (says ready for
        // the file, reads 64 KiB of it and then neither reads nor answers),
        // "silentAfterFile" (reads the whole file, never says it has it),
        // and ends the connection at a point of the put: "closesAtStor"
        // (at STOR, before any byte of the file), "closesInFile" (after 64
        // KiB of the file), "closesAfterFile" (the whole file read, before
        // its "226"), "answersThenCloses" (right after its "226"); or
        // "answersWhenTold" (the "226" for a file read whole waits for
        // tell()).
        QString behaviour;
    };

    FtpTestServer();
    explicit FtpTestServer(const Options &options);
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer &) = delete;
    FtpTestServer &operator=(const FtpTestServer &) = delete;

    // Starts the server and waits (bounded) until it greets. False with
    // errorString() when python or pyftpdlib is missing or it does not come up.
    bool start();
    void stop();
    bool isRunning() const;
    QString errorString() const { return m_error; }

    QString host() const;      // 127.0.0.1
    quint16 port() const { return m_port; }
    QString user() const { return m_options.user; }
    QString password() const { return m_options.password; }
    // The folder the FTP user sees as "/"; uploads land here.
    QString rootPath() const;
    QString logText() const;   // what the server printed so far
    // From now on an "answersWhenTold" server answers.
    void tell();
    // True once the server has had a session and every session it opened
    // has been closed again.
    bool sessionsClosed() const;

private:
    bool fail(const QString &text);
    bool waitForGreeting(int timeoutMs);

    Options m_options;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QString m_error;
};

#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class QProcess;

// An HTTP/1.1 receiver that ends the connection at a chosen point of a
// request, in a process of its own (Debian's /usr/bin/python3, nothing but
// its standard library) on 127.0.0.1 at a free port. Being another process
// it goes on reading and answering while the test's process is held (a wait
// for the database, a backup), as a site's server does.
//
// Every request gets the same treatment, whatever its path: the first
// `answered` requests are answered "200" with `answer` (keep-alive), every
// later one meets `closeAt`:
//   "none"             answered like the first ones
//   "beforeBody"       the head is read, then the connection is closed
//   "inBody"           half of the body is read, then it is closed
//   "afterBody"        the whole body is read, then it is closed without a word
//   "cutAnswer"        the whole body is read, "200" comes with the start of
//                      its answer, and the connection closes before the rest
//   "answerThenClose"  the whole body is read, answered with "Connection:
//                      close", and the connection is closed
//   "whenTold"         the whole body is read; the answer comes once tell()
//                      was called
// What the receiver holds is what it read whole: bodiesHeld() counts the
// requests whose body it read to the end, resultsHeld() the results in
// them (a JSON array counts its elements, any other body one).
class ClosingHttpServer
{
public:
    struct Options
    {
        QString closeAt = QStringLiteral("none");
        int answered = 0;
        QByteArray answer = QByteArrayLiteral("upload ok");
        QString python = QStringLiteral("/usr/bin/python3");
        int startTimeoutMs = 20000;
    };

    explicit ClosingHttpServer(const Options &options);
    ~ClosingHttpServer();
    ClosingHttpServer(const ClosingHttpServer &) = delete;
    ClosingHttpServer &operator=(const ClosingHttpServer &) = delete;

    // Starts it and waits (bounded) until it listens. False with
    // errorString() when python is missing or it does not come up.
    bool start();
    void stop();
    QString errorString() const { return m_error; }

    // http://127.0.0.1:<port> followed by `path`.
    QUrl url(const QString &path) const;
    // From now on a "whenTold" receiver answers what it holds.
    void tell();

    int requestsBegun() const; // request heads it read
    int bodiesHeld() const;
    int resultsHeld() const;
    QString logText() const;

private:
    bool fail(const QString &text);
    QStringList heldLines() const;

    Options m_options;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QString m_error;
};

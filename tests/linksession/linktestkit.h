#pragma once

// What the link session tests share: a window that records what the session
// asks of it, a serial device that records what is written, and a TCP pair
// on a loopback address of the test's own whose far end reads the command
// blocks.

#include "global.h"
#include "linksession.h"
#include "testpace.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>

class RecordingWindow : public qxlink::LinkWindow
{
public:
    qxlink::LinkSession *session = nullptr; // for the hand-over and the poll timer

    QStringList states;
    bool valid = false;
    bool polling = false;
    QStringList warnings; // "title|text"
    int unlocks = 0;
    int stops = 0;
    bool pcMode = false;
    QString personText = QStringLiteral("#123#tester#1#45#170.0#0#0");
    QList<QPair<QString, qxlink::ReceivedRecord>> handOvers;
    int displays = 0;
    int tids = 0; // batch steps told
    // The poll timer of the window (started by startPolling).
    QTimer timer;
    // What stopPCctrl does beyond counting (the window's own stop).
    std::function<void()> onStop;

    RecordingWindow()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (session)
                session->checkBCAState();
        });
    }

    void showLinkState(const QString &text) override { states << text; }
    void showLinkValid(bool v) override { valid = v; }
    void startPolling() override
    {
        polling = true;
        if (session)
            timer.start(session->tickIntervalMs());
    }
    void stopPolling() override
    {
        polling = false;
        timer.stop();
    }
    void warn(const QString &title, const QString &text, const QString &) override
    {
        warnings << title + QLatin1Char('|') + text;
    }
    bool pcTestMode() const override { return pcMode; }
    void unlockPersonInfo() override
    {
        ++unlocks;
        pcMode = false;
    }
    void stopPCctrl() override
    {
        ++stops;
        if (onStop)
            onStop();
    }
    QString netPersonText() override { return personText; }
    void saveTestData(const QString &testID, const qxlink::ReceivedRecord &record) override
    {
        handOvers.append({testID, record});
    }
    void displayData() override { ++displays; }
    void tidChanged() override { ++tids; }
    QStringList interruptions;
    void batchInterrupted(const QString &reason) override { interruptions << reason; }
};

// A serial line stand-in: what the session writes is kept, what a test
// puts in is read.
class RecordingDevice : public QIODevice
{
public:
    QByteArray incoming;
    QByteArray written;
    bool openFails = false;
    QByteArray writtenBeforeClose; // what had been written when the device was closed

    bool open(OpenMode mode) override
    {
        if (openFails)
            return false;
        return QIODevice::open(mode);
    }
    void close() override
    {
        writtenBeforeClose = written;
        QIODevice::close();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return incoming.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, incoming.size());
        memcpy(data, incoming.constData(), size_t(n));
        incoming.remove(0, int(n));
        return n;
    }
    qint64 writeData(const char *data, qint64 size) override
    {
        written.append(data, int(size));
        return size;
    }
};

// The codes of the frames in `bytes`, written as the commands are named
// ("01", "0D"); the person frame is "03".
inline QStringList frameCodes(const QByteArray &bytes)
{
    QStringList codes;
    int at = 0;
    while (at + 12 <= bytes.size()) {
        if (quint8(bytes.at(at)) != 0xAA || quint8(bytes.at(at + 1)) != 0xBB)
            return codes << QStringLiteral("?");
        const int len = quint8(bytes.at(at + 8));
        codes << QString::fromLatin1(bytes.mid(at + 2, 1).toHex().toUpper());
        at += qMax(len, 12);
    }
    if (at != bytes.size())
        codes << QStringLiteral("?");
    return codes;
}

// The session's end of a TCP pair: a socket that counts the bytes written
// to it, so the far end knows how many it still has to read.
class CountingSocket : public QTcpSocket
{
public:
    qint64 writtenBytes = 0;

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 n = QTcpSocket::writeData(data, size);
        if (n > 0)
            writtenBytes += n;
        return n;
    }
};

// A loopback address of this test process's own (127.43.x.y, from the
// process id), so test runs side by side never meet on a port.
inline QHostAddress ownLoopbackAddress()
{
    const quint32 pid = quint32(QCoreApplication::applicationPid());
    const quint32 x = (pid / 254) % 256;
    const quint32 y = 1 + pid % 254;
    return QHostAddress((127u << 24) | (43u << 16) | (x << 8) | y);
}

// A TCP connection on the process's own loopback address: `client` is the
// session's socket, `peer` the instrument's end.
class LoopbackPair
{
public:
    QTcpServer server;
    CountingSocket client;
    QTcpSocket *peer = nullptr;
    // The bytes the last call of sent() read, as they came.
    QByteArray lastRaw;

    bool open()
    {
        if (!server.listen(ownLoopbackAddress(), 0))
            return false;
        client.connectToHost(server.serverAddress(), server.serverPort());
        if (!client.waitForConnected(pacedMs(30000)) || !server.waitForNewConnection(pacedMs(30000)))
            return false;
        return acceptPeer();
    }

    // The address and port the session connects to.
    QString address() const { return server.serverAddress().toString(); }
    quint16 port() const { return server.serverPort(); }

    // Takes the session's new connection (after it reconnected) as the
    // instrument's end; what was written on the old one is forgotten.
    bool acceptAgain(int timeoutMs = 3000)
    {
        QElapsedTimer t;
        t.start();
        while (!(server.hasPendingConnections() && client.state() == QAbstractSocket::ConnectedState)
               && t.elapsed() < timeoutMs) {
            server.waitForNewConnection(10);
            QCoreApplication::processEvents();
        }
        if (client.state() != QAbstractSocket::ConnectedState)
            return false;
        delete peer;
        return acceptPeer();
    }

    // The instrument writes `bytes`; true once they are all readable on the
    // session's socket (bounded wait).
    bool reply(const QByteArray &bytes, int timeoutMs = 3000)
    {
        const qint64 want = client.bytesAvailable() + bytes.size();
        peer->write(bytes);
        peer->flush();
        QElapsedTimer t;
        t.start();
        while (client.bytesAvailable() < want && t.elapsed() < timeoutMs)
            client.waitForReadyRead(20);
        return client.bytesAvailable() >= want;
    }

    // The command blocks the session wrote since the last call, as texts.
    // Waits (bounded) until every byte written has arrived, so a call right
    // after a tick sees exactly what that tick sent.
    QStringList sent(int timeoutMs = 3000)
    {
        const qint64 want = client.writtenBytes - m_consumed;
        client.flush();
        QElapsedTimer t;
        t.start();
        while (m_buffer.size() < want && t.elapsed() < timeoutMs) {
            m_buffer += peer->readAll();
            if (m_buffer.size() < want) {
                client.flush();
                peer->waitForReadyRead(20);
            }
        }
        lastRaw = m_buffer.left(int(want));
        m_buffer.remove(0, lastRaw.size());
        m_consumed += lastRaw.size();
        QStringList texts = blocks(lastRaw);
        if (lastRaw.size() < want)
            texts << QStringLiteral("<missing %1 bytes>").arg(want - lastRaw.size());
        return texts;
    }

private:
    bool acceptPeer()
    {
        peer = server.nextPendingConnection();
        m_buffer.clear();
        m_consumed = client.writtenBytes;
        return peer != nullptr;
    }

    // The texts of the blocks in `bytes` (00 00, a 32-bit big-endian
    // length, the text); anything else is shown as "<junk ...>".
    static QStringList blocks(const QByteArray &bytes)
    {
        QStringList texts;
        int at = 0;
        while (at + 6 <= bytes.size() && bytes.at(at) == 0 && bytes.at(at + 1) == 0) {
            const quint32 n = (quint32(quint8(bytes.at(at + 2))) << 24) | (quint32(quint8(bytes.at(at + 3))) << 16)
                              | (quint32(quint8(bytes.at(at + 4))) << 8) | quint32(quint8(bytes.at(at + 5)));
            if (at + 6 + qint64(n) > bytes.size())
                break;
            texts << QString::fromUtf8(bytes.mid(at + 6, int(n)));
            at += 6 + int(n);
        }
        if (at < bytes.size())
            texts << QStringLiteral("<junk %1>").arg(QString::fromLatin1(bytes.mid(at).toHex(' ')));
        return texts;
    }

    QByteArray m_buffer;  // read from the peer, not yet returned
    qint64 m_consumed = 0; // client.writtenBytes already accounted for
};

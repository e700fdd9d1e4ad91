#pragma once

// What the link session tests share: a window that records what the session
// asks of it, a serial device that records what is written, and a TCP pair
// on 127.0.0.1 whose far end reads the command blocks.

#include "global.h"
#include "linksession.h"

#include <QByteArray>
#include <QElapsedTimer>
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
    int uploads = 0;
    QList<int> tids;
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
    void uploadData2() override { ++uploads; }
    void tidChanged(int batchIndex) override { tids << batchIndex; }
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

// A TCP connection on 127.0.0.1: `client` is the session's socket, `peer`
// the instrument's end.
class LoopbackPair
{
public:
    QTcpServer server;
    QTcpSocket client;
    QTcpSocket *peer = nullptr;
    QByteArray received;

    bool open()
    {
        if (!server.listen(QHostAddress::LocalHost, 0))
            return false;
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        if (!client.waitForConnected(3000) || !server.waitForNewConnection(3000))
            return false;
        peer = server.nextPendingConnection();
        return peer != nullptr;
    }

    // The command blocks that arrived, as texts; waits (bounded) until
    // `count` of them are there.
    QStringList commands(int count, int timeoutMs = 3000)
    {
        client.flush();
        QStringList texts = parse(false);
        QElapsedTimer t;
        t.start();
        while (texts.size() < count && t.elapsed() < timeoutMs) {
            client.flush();
            peer->waitForReadyRead(50);
            received += peer->readAll();
            texts = parse(false);
        }
        return parse(true);
    }

private:
    QStringList parse(bool consume)
    {
        QStringList texts;
        int at = 0;
        while (at + 6 <= received.size()) {
            const quint32 n = (quint32(quint8(received.at(at + 2))) << 24) | (quint32(quint8(received.at(at + 3))) << 16)
                              | (quint32(quint8(received.at(at + 4))) << 8) | quint32(quint8(received.at(at + 5)));
            if (at + 6 + int(n) > received.size())
                break;
            texts << QString::fromUtf8(received.mid(at + 6, int(n)));
            at += 6 + int(n);
        }
        if (consume)
            received.remove(0, at);
        return texts;
    }
};

#pragma once

// What the two protocols of the instrument link share: the link's settings,
// the link state both of them read and write, what a protocol asks of the
// session it belongs to (LinkHost), and the operations every protocol
// carries out in its own way (LinkProtocol).
//
// The serial line (serialprotocol.h) and TCP (tcpprotocol.h) each implement
// LinkProtocol. The link session (linksession.h) owns both, with the
// settings, the state and the reply watch, and hands each operation to the
// protocol of the link mode in force (global::commMode). Both are always
// there: the link mode can change while the program runs.

#include "linkwindow.h"
#include "replywatch.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace qxlink {

// The link's timing, ports and limits, with the program's defaults.
struct LinkSettings
{
    int serialTickMs = 250;          // poll period on a serial line
    int netTickMs = 500;             // poll period over TCP
    int serialWatchdogTicks = 900;   // PC control ended after more ticks than this without progress
    int netWatchdogTicks = 180;
    quint16 lanPort = 16888;         // TCP port of an instrument on the LAN
    quint16 modulePort = 3003;       // TCP port of the instrument's network module
    QString moduleAddress = QStringLiteral("192.168.9.1");
    int serialReadBufferBytes = 1024;
    int maxFrameBytes = 1024;        // longest serial frame looked for
    int writeFlushMs = 500;          // how long a disconnect waits for its cancel to go out
    // A TCP reply that cannot tell its own end is taken as whole after a
    // silent tick that is also at least this long (the instrument never
    // pauses this long inside a reply).
    int replySilenceMs = 200;
    // A command whose reply has not come after this long is sent again,
    // at most maxResends times; then the instrument counts as not
    // answering: the operator is told, PC control and a batch end, and
    // the link goes on asking for the state at the same pace.
    int replyTimeoutMs = 2000;
    int maxResends = 3;
    // The serial ports the system lists; empty: QSerialPortInfo's.
    std::function<QStringList()> listSerialPorts;
};

// The TCP port of an instrument address: the network module at
// `moduleAddress` ("192.168.9.1") listens on 3003, any other instrument on
// the LAN port (16888).
quint16 instrumentPortFor(const QString &deviceIP, quint16 lanPort = 16888, quint16 modulePort = 3003,
                          const QString &moduleAddress = QStringLiteral("192.168.9.1"));

// The state of the link that both protocols keep up. The flags the rest of
// the program asks about (PC control, the batch transfer, the open link) and
// the instrument's model are the session's own (LinkHost); the batch count
// and the person record stay in namespace global.
struct LinkState
{
    QString statusText;         // the instrument's status line, as last set
    bool testing = false;       // the body-composition measurement has started
    bool weighing = false;      // the instrument is weighing
    // Serial line: the person frame follows every handled frame until the
    // instrument has taken it. Also set when a TCP person text is taken,
    // where nothing acts on it.
    bool personPending = false;
    int pcCtrlTicks = 0;        // ticks under PC control without progress
    int ticksSinceReply = 0;    // ticks since a frame or reply was last handled
    QByteArray lastCommand;     // the bytes written last (a frame, or a command block)
    // The time of the current tick; of the hand-over while a record is
    // handed over.
    QDateTime receiveTime;
    QString testID;             // the TestID of the record handed over last
    // The instrument's last state said that the result of a test waits to
    // be read ("new data"), and whether reading that result was given up
    // (the instrument did not answer the requests for it). A result given
    // up is not asked for again while the instrument goes on saying it
    // waits: that would be the same wait, begun again and again. It is
    // asked for once more when the instrument has reported another state
    // (a new test), on a new link ("连接仪器", a TCP connection made anew),
    // and it is taken whenever it comes (late).
    bool recordWaiting = false;
    bool recordGivenUp = false;
    // The instrument on a TCP link did not name its model when asked (the
    // operator was told). A result cannot be stored without it, so while
    // this holds the model is not asked for again at the poll's pace: only
    // on a new link ("连接仪器", a TCP connection made anew), for a batch the
    // operator starts, or when the instrument offers a new result.
    bool modelGivenUp = false;

    // The instrument's state says whether a test's result waits to be read:
    // true when the link is to ask for it now.
    bool takeRecordState(bool waiting)
    {
        if (waiting && !recordWaiting)
            modelGivenUp = false; // a new result: its model is asked for once more
        recordWaiting = waiting;
        if (!waiting)
            recordGivenUp = false;
        return waiting && !recordGivenUp;
    }
};

// A link flag as the log has always shown it: "ON" or "OFF".
inline const char *onOff(bool on) { return on ? "ON" : "OFF"; }

// What a protocol asks of the session it belongs to.
class LinkHost
{
public:
    virtual LinkWindow &window() = 0;
    virtual const LinkSettings &settings() const = 0;
    virtual LinkState &state() = 0;
    virtual ReplyWatch &watch() = 0;
    // One tick of the reply watch in which the awaited answer did not come:
    // the command is written again by the protocol in force, or the
    // instrument counts as not answering (the operator is told). Acts only
    // when `mayWrite`; true when it wrote or gave up in this tick.
    virtual bool watchReply(bool mayWrite) = 0;
    // The texts of the record being received, both protocols' parts.
    virtual ReceivedRecord receivedRecord() const = 0;
    // Forgets what was received and not yet handled, on both links.
    virtual void clearReceived() = 0;

    // The link flags the session owns and the protocols report to it: the
    // instrument is under PC control, a batch transfer runs, the link is
    // open.
    virtual bool pcControl() const = 0;
    virtual bool batchRunning() const = 0;
    virtual bool linkOpen() const = 0;
    virtual void reportPcControl(bool on) = 0;
    virtual void reportLinkOpen(bool open) = 0;
    // The model of the instrument on the link now open, as the instrument
    // named itself (empty: not known yet). The session keeps it; the
    // protocols report it (empty: forgotten, the link lost).
    virtual QString deviceType() const = 0;
    virtual void reportDeviceType(const QString &model) = 0;
    // The batch transfer is over (the instrument holds no further data, the
    // connection was lost, the instrument stopped answering).
    virtual void reportBatchOver() = 0;

protected:
    ~LinkHost() = default;
};

// One protocol of the link: how it opens, polls, cancels and closes.
class LinkProtocol
{
public:
    explicit LinkProtocol(LinkHost &host)
        : m_host(host)
    {
    }
    virtual ~LinkProtocol() = default;

    LinkProtocol(const LinkProtocol &) = delete;
    LinkProtocol &operator=(const LinkProtocol &) = delete;

    // The poll period of this link.
    virtual int tickIntervalMs() const = 0;
    // The link is there: the serial port open, the TCP connection standing.
    virtual bool connected() const = 0;
    // Opens the link: the serial port named in the settings, or the TCP
    // connection to the instrument's address.
    virtual void connectLink() = 0;
    // Closes the link without a word to the instrument.
    virtual void close() = 0;
    // One poll tick at `now`.
    virtual void tick(const QDateTime &now) = 0;
    // The cancel of PC control a disconnect sends before it closes the link.
    virtual void sendCancel() = 0;
    // The operator stops a PC-controlled test: the cancel that fits the
    // link and its state.
    virtual void cancelPcControl() = 0;
    // Writes again the command whose answer did not come.
    virtual void writeAgain(const QByteArray &bytes) = 0;
    // The instrument counts as not answering: from now on the state is
    // asked for (and awaited) at the same pace, so it is found again.
    virtual void awaitStateQuery() = 0;
    // Forgets what was received and not yet handled.
    virtual void clearReceived() = 0;
    // Forgets the parts of the record being received.
    virtual void forgetRecord() = 0;
    // The instrument stopped answering: whatever of a record had come stays
    // unstored.
    virtual void forgetExchange() = 0;
    // Adds this link's texts of the record being received.
    virtual void addRecordTexts(ReceivedRecord &record) const = 0;
    // A record of a batch transfer is on its way: asked for and not yet
    // received whole (nor given up).
    virtual bool batchRecordOnItsWay() const = 0;
    // The batch record on its way is not taken: what comes of it is
    // dropped, nothing more of it is asked for, and nothing of it is
    // stored (it stays on the instrument).
    virtual void dropBatchRecordOnItsWay() = 0;
    // The link starts afresh (connect, disconnect).
    virtual void reset() {}

protected:
    LinkHost &m_host;
};

} // namespace qxlink

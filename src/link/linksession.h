#pragma once

// The instrument link session: the link as the main window runs it.
//
// One LinkSession holds the link state of the window (the status text, the
// test and weighing flags, the watchdog counter, the next TCP command, the
// receive buffers and the record being received) and carries out the
// window's link operations: connecting and disconnecting, one poll tick, the
// handling of every serial frame and TCP reply, and the sending of the next
// TCP command. It never creates a port: whoever owns the serial port and the
// TCP socket hands them in (setSerialPort, setSocket), and a test hands in
// its own devices. It talks back to the window only through LinkWindow.
//
// The shared state of the link (commMode, portName, deviceIP, connectFlag,
// deviceType, PCCtrlState, OperateInfo, personInfoHex, batchSwitch,
// batchIndex, batchTotal, personData, currentTestID) is read and written in
// namespace global, as the rest of the program expects it there.
//
// Polling: the window calls checkBCAState() every tickIntervalMs() (250 ms on
// a serial line, 500 ms over TCP). A tick on the serial line reads what
// arrived, cuts at most one whole frame and hands it to the serial handler,
// which answers it with the next command; the tick itself never writes. A
// tick over TCP reconnects a lost socket, hands the next whole reply to the
// network handler, or, when nothing arrived, chooses the next poll command
// itself; a connected TCP tick that hands on a reply or finds silence ends
// with exactly one send.

#include "framecutter.h"
#include "netreplygatherer.h"
#include "replywatch.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace qxlink {

struct SerialFrame;
struct NetReply;

// The texts of one complete received result, as the handlers hand it over.
struct ReceivedRecord
{
    bool serial = true;
    QDateTime receiveTime;
    // Serial line: the decoded texts of the data frames 85 to 89.
    QByteArray personData, wholeData, segData, impCHData, impData;
    // TCP: the texts after "MYDATA#" and "MYDZKD#".
    QString wholeDataNet, impDataNet;
};

// What the session needs of the window.
class LinkWindow
{
public:
    virtual ~LinkWindow() = default;

    // The instrument's status line.
    virtual void showLinkState(const QString &text) = 0;
    // The state picture: the instrument has answered (valid) or not.
    virtual void showLinkValid(bool valid) = 0;
    // Starts or stops the poll timer (the window's timerStart / timerStop).
    virtual void startPolling() = 0;
    virtual void stopPolling() = 0;
    // A warning box; with buttonText, one button of that text.
    virtual void warn(const QString &title, const QString &text, const QString &buttonText = QString()) = 0;
    // The window is in PC-controlled test mode (newFlag 2).
    virtual bool pcTestMode() const = 0;
    // Releases the person panel (and leaves PC-controlled test mode).
    virtual void unlockPersonInfo() = 0;
    // Ends PC control as the stop button does.
    virtual void stopPCctrl() = 0;
    // Builds the TCP person text of the person locked for the test.
    virtual QString netPersonText() = 0;
    // A complete result has arrived: evaluate and store it. `testID` is the
    // receive time "yyyyMMddhhmmss" (also in global::currentTestID).
    virtual void saveTestData(const QString &testID, const ReceivedRecord &record) = 0;
    // Shows the result in focus.
    virtual void displayData() = 0;
    // The automatic upload of the result just stored.
    virtual void uploadData2() = 0;
    // The window's tidChanged(int) signal.
    virtual void tidChanged(int batchIndex) = 0;
    // A record of a batch transfer arrived incomplete and was not handed
    // over: it counts as handled and not stored.
    virtual void recordNotHandedOver() {}
    // A batch transfer could not go on (the connection was lost, or the
    // instrument stopped answering): the session has ended it
    // (global::batchSwitch "OFF"); `reason` says why, for the operator.
    virtual void batchInterrupted(const QString &reason) { Q_UNUSED(reason); }
};

// The TCP port of an instrument address: the network module at
// `moduleAddress` ("192.168.9.1") listens on 3003, any other instrument on
// the LAN port (16888).
quint16 instrumentPortFor(const QString &deviceIP, quint16 lanPort = 16888, quint16 modulePort = 3003,
                          const QString &moduleAddress = QStringLiteral("192.168.9.1"));

class LinkSession
{
    // Status texts are the window's own: translated in its context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    struct Settings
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

    explicit LinkSession(LinkWindow &window);
    LinkSession(LinkWindow &window, const Settings &settings);
    ~LinkSession();

    LinkSession(const LinkSession &) = delete;
    LinkSession &operator=(const LinkSession &) = delete;

    Settings &settings() { return m_settings; }
    const Settings &settings() const { return m_settings; }

    // The serial port (a QSerialPort in the program; opened or not) and the
    // TCP socket. Not owned.
    void setSerialPort(QIODevice *port) { m_serial = port; }
    void setSocket(QAbstractSocket *socket) { m_socket = socket; }
    QIODevice *serialPort() const { return m_serial; }
    QAbstractSocket *socket() const { return m_socket; }

    // Poll period for the link mode in force.
    int tickIntervalMs() const;

    // ---- the window's link operations ----
    // "连接仪器": opens the serial port named by global::portName (or the
    // next port the system lists), or connects the socket to
    // global::deviceIP.
    void connectBCA();
    // "断开连接": cancels PC control on the instrument, closes the link,
    // ends PC control and releases the person panel.
    void disconnectBCA();
    // The silent close before the settings dialog: no cancel is sent.
    void disconnectBCA2();
    // The socket's state into the status line (on its stateChanged).
    void showNetState();
    // One poll tick.
    void checkBCAState();

    // Handles one received serial frame (its bytes, head to tail).
    void deposeBCAserialstate(const QByteArray &frame);
    // Handles one TCP reply, as the tick does for a new reply: it becomes
    // netReply (and, with the replies read with it, `sameRead`).
    void handleNetReply(const QByteArray &reply, const QList<QByteArray> &sameRead = {});
    // Handles netReply.
    void deposeBCANetstate();
    // Sends the pending TCP command (netCommand, or the one-shot
    // global::OperateInfo); afterwards the next command is "STATUS".
    void SendNetinfo();
    // The link's part of stopping a PC-controlled test: the cancel that fits
    // the link, then PCCtrlState "OFF". The caller releases the panel.
    void cancelPcControl();
    // Forgets what was received and not yet handled (buffers, gatherer and
    // the record being received).
    void clearReceived();

    // Writes bytes to the serial line (a command frame or the person frame)
    // and waits for their answer like every command of the session.
    void sendSerial(const QByteArray &bytes);
    // A TCP command written by someone else (the batch dialog's "BATCHD"):
    // its reply is waited for, and the command sent again, like the
    // session's own.
    void awaitNetReply(const QString &command);

    // The command whose reply is awaited, or empty; how often it was sent
    // again; whether the instrument counts as not answering.
    QByteArray awaitedCommand() const { return m_watch.awaitedBytes(); }
    int resends() const { return m_watch.resends(); }
    bool instrumentSilent() const { return m_watch.givenUp(); }

    // The texts of the record being received, as they stand.
    ReceivedRecord receivedRecord() const;

    // ---- what the window tells the link ----
    // The TCP person text of the person locked for a PC-controlled test:
    // sent with "INFORM" once the instrument has entered PC control. The
    // person counts as pending until the instrument has taken it.
    void setPersonText(const QString &text);
    // The person of the test is done with (its result was stored): the next
    // PC-controlled test asks the window for its person text afresh.
    void clearPersonText();
    // A batch transfer is about to start: the TCP reply handled last is
    // forgotten, so a first reply of the batch that repeats it is acted on.
    void prepareBatch();
    // The batch dialog wrote `command` ("BATCHD#..."): its answer is waited
    // for, and the command sent again, like the session's own; a stop still
    // pending from a transfer that was broken off is dropped, so it cannot
    // end the new one.
    void beginNetBatch(const QString &command);
    // The next TCP command tells the instrument to stop its batch transfer
    // ("STOPBA").
    void stopNetBatch();
    // The link's part of ending a batch transfer: the person frame is no
    // longer pending, and the instrument is told to stop its transfer over
    // TCP (stopNetBatch()).
    void endBatch();
    // The instrument's weighing is over as far as the link is concerned (the
    // link goes down now): a stop of PC control cancels at once instead of
    // waiting for the weighing to fail.
    void weighingEnded();

    // ---- kept for the old tests; to be removed ----
    bool testFlag() const { return m_testing; }
    void setTestFlag(bool testing) { m_testing = testing; }
    bool weighingFlag() const { return m_weighing; }
    bool sendPersonFlag() const { return m_personPending; }

    // ---- link state, named as the window keeps it ----
    QString resultstr;                              // status text of the instrument
    int pcCtrlTicks = 0;                            // ticks under PC control without progress
    QString netCommand = QStringLiteral("STATUS");  // next TCP command
    QByteArray netReply;                            // the TCP reply being handled
    QByteArray lastNetReply;                        // the previous new reply
    int NetCounter = 0;                             // seconds without a connection
    int silentCounter = 0;
    // Seconds are counted on the program's clock as whole seconds since the
    // epoch, so the count goes on across midnight; any change of the second
    // (also a clock set back) counts as a new one.
    qint64 tickSecond = 0;                          // the second of this tick
    qint64 lastTickSecond = 0;                      // the last second counted
    QByteArray serialBytes;                         // the last serial read
    QByteArray serialHex;                           // its hex text
    QByteArray serialFrame;                         // hex text of the frame cut in this tick
    int saveSwitch = 0;                             // 1 once the whole-body frame of the record came
    QString testID;
    QDateTime receiveTime;
    QByteArray wholeData, segData, impCHData, impData; // serial record texts
    QString wholeDataNet, impDataNet;               // TCP record texts
    QString personText;                             // TCP person text for "INFORM"
    QStringList portList;                           // serial ports not yet tried
    QString instrumentAddress;
    quint16 instrumentPort = 0;

    // The exchange as it stands, for a watch over replies that do not come:
    // the bytes written last (a frame, or a command block) and the ticks
    // since a frame or reply was last handled.
    QByteArray lastCommand;
    int ticksSinceReply = 0;

    // Receive buffers.
    const FrameCutter &serialBuffer() const { return m_cutter; }
    const NetReplyGatherer &netGatherer() const { return m_gatherer; }
    // Whole TCP replies read but not yet handled.
    const QList<QByteArray> &pendingReplies() const { return m_replies; }

private:
    void initialise();
    void writeSerial(const QByteArray &bytes);
    void writeSerialCommand(const char *frameText);
    void serialTick();
    void netTick();
    bool newSecond() const { return tickSecond != lastTickSecond; }
    void countSecond();
    void receiveNetResult(const NetReply &reply);
    bool receiveNetImpedance(const NetReply &reply);
    void storeSerialRecord();
    bool dropPendingFrames();
    void noFurtherData();
    void forgetRecord();
    void closeSerial();
    void endPcControlOnDisconnect(bool wasPcMode);
    // The reply watch.
    void resetWatch();
    void replyArrived();
    bool watchReply(bool mayWrite);
    void resend();
    void giveUp(bool firstTime);
    void connectionLost();
    QString netStateText(QAbstractSocket::SocketState state) const;

    LinkWindow &m_window;
    Settings m_settings;
    QIODevice *m_serial = nullptr;
    QAbstractSocket *m_socket = nullptr;
    QString m_openPortName;      // the serial port opened last
    FrameCutter m_cutter;
    NetReplyGatherer m_gatherer;
    QList<QByteArray> m_replies; // whole replies not yet handled
    QList<QByteArray> m_sameRead; // the replies read together with netReply
    QElapsedTimer m_sinceBytes;   // since the last TCP bytes arrived
    // Serial record parts (codes 85 to 88) received since the last person
    // frame: a record is handed over only with all of them.
    int m_recordParts = 0;
    // The data frame handled last: the same frame again is the answer to a
    // command that went out twice and is not acted on a second time.
    QByteArray m_lastDataFrame;
    ReplyWatch m_watch;
    bool m_wasConnected = false; // the socket was connected at the last tick
    bool m_testing = false;       // the measurement has started
    bool m_weighing = false;      // the instrument is weighing
    // Serial line: the person frame follows every handled frame until the
    // instrument has taken it. Over TCP: a person text was taken for the test.
    bool m_personPending = false;
};

// How long the link waits for the instrument's answer before asking again,
// and how often it asks before telling the operator: group "link" of the
// ini file at `iniPath`, keys "replyTimeoutMs" (500 to 60000) and
// "maxResends" (0 to 10). Values out of range are brought into it; missing
// or unreadable ones leave the settings as they are.
void readLinkSettings(LinkSession::Settings &settings, const QString &iniPath);

} // namespace qxlink

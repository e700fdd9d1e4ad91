#pragma once

// The instrument link over TCP: connecting to the instrument (the LAN port,
// or the network module's), the poll tick, the gathering of whole replies,
// the handling of every reply in a batch transfer and outside one, the
// sending of the next command, reconnecting, and what a lost connection
// means: the model asked for again before anything else, a batch taken up
// where it was, and the time away counted like an instrument's silence.
//
// Commands and replies are the text protocol of netprotocol.h; replies are
// gathered from the byte stream by netreplygatherer.h. A tick reconnects a
// lost socket, hands the next whole reply to handleReply(), or, when nothing
// arrived, chooses the next poll command itself; a connected tick that
// hands on a reply or finds silence ends with exactly one send(). Each
// handled reply chooses the next command, and send() writes it.

#include "linkprotocol.h"
#include "netreplygatherer.h"
#include "readingclock.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

namespace qxlink {

struct NetReply;
enum class NetReplyKind;

class TcpProtocol : public LinkProtocol
{
    // Status texts are the window's own: translated in its context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit TcpProtocol(LinkHost &host);

    // The TCP socket. Not owned.
    void setSocket(QAbstractSocket *socket) { m_socket = socket; }
    QAbstractSocket *socket() const { return m_socket; }

    int tickIntervalMs() const override;
    bool connected() const override;
    // Connects the socket to global::deviceIP (the address in force now),
    // unless it is connected or on its way.
    void connectLink() override;
    // Disconnects the socket, or abandons a connection on its way.
    void close() override;
    void tick(const QDateTime &now) override;
    void sendCancel() override;
    void cancelPcControl() override;
    void writeAgain(const QByteArray &bytes) override;
    void awaitStateQuery() override;
    void clearReceived() override;
    void forgetRecord() override;
    void forgetExchange() override;
    void addRecordTexts(ReceivedRecord &record) const override;
    void reset() override;

    // Sends the next command (nextCommand(), or the one-shot operation
    // asked for: "CANCEL"/"PCCTRL") and awaits its answer; afterwards the
    // next command is "STATUS". An operation asked for waits for a
    // connected socket.
    void send();
    // A command written by someone else (the batch dialog's "BATCHD"): its
    // reply is waited for, and the command sent again, like the link's own.
    void awaitReply(const QString &command);
    // Handles one reply, as the tick does for a new reply; `sameRead` are
    // the replies read with it.
    void handleReply(const QByteArray &reply, const QList<QByteArray> &sameRead = {});
    // The socket's state into the status line.
    void showState();
    // The network module's own cancel ("cancelTest", without a block).
    void cancelModuleTest();

    // The answer awaited now is the instrument's model ("GETTYP").
    bool awaitingModel() const;

    // The command the next send() writes.
    QString nextCommand() const { return m_command; }
    // The instrument is to be told to stop its batch transfer ("STOPBA"):
    // the stop is owed until it has gone out on a connection, as soon as it
    // may (stopMayGo), before anything else the link chooses; a request of
    // the transfer still waiting is dropped, and PC control asked for
    // meanwhile follows it. Only a new transfer's request replaces it.
    void requestStopBatch();
    // A batch transfer starts with `command` ("BATCHD#..."): while the
    // instrument's model is not known it is asked for first ("GETTYP"), so
    // no record of the transfer is stored without it.
    void beginBatch(const QString &command);
    // The person text sent with "INFORM"; empty: asked of the window when
    // the instrument has entered PC control.
    void setPersonText(const QString &text) { m_personText = text; }
    // The next command sent is "PCCTRL" (a new attempt; while the
    // instrument's model is not known it is asked for first, "GETTYP", and
    // PC control after it) or "CANCEL".
    void requestPcControl()
    {
        m_operation = Operation::PcControl;
        m_lostInAttempt = false;
    }
    void requestCancel() { m_operation = Operation::Cancel; }
    // The reply handled last is forgotten: the next one is acted on even
    // when it repeats it.
    void forgetLastReply() { m_lastReply.clear(); }

    // The texts of the record being received.
    const QString &resultText() const { return m_wholeDataNet; }
    const QString &impedanceText() const { return m_impDataNet; }

private:
    // The PC-controlled test of this link, one step at a time. A reply moves
    // it only from the step it answers: the answer to a command of an
    // earlier test (its cancel, its request for PC control, a state it
    // reported), read late, finds the test at another step and moves
    // nothing.
    enum class PcTest {
        None,      // no PC-controlled test: none asked for, or it ended (its result stored, stopped, given up)
        Model,     // PC control waits for the instrument's model ("GETTYP")
        Control,   // "PCCTRL" went out (or the connection was made anew): PC control is yet to show
        Person,    // under PC control: the person went out ("INFORM"); the instrument waits for the
                   // person to step on, or weighs
        WeightIn,  // the weight is in: the test is started ("STTEST")
        Measuring, // the body composition is measured, or its result is read
        Cancelling // the link cancelled PC control itself (the test failed): its answer ends the test
    };

    // handle() and its steps, one for each kind of reply outside a batch.
    void handle();
    void answerReply(const NetReply &reply);
    void answerPcControlOk();
    void answerPcControlStep(NetReplyKind kind);
    void answerImpedance(const NetReply &reply);
    void answerStatus(int code);
    void answerTestStatus(int code);
    void answerIdleStatus(int code);
    void sendPerson();
    void refusePerson(const QString &why);
    bool takeModel(const NetReply &reply);
    QString takeCommandAfterModel();
    QString resultOrModelRequest() const;
    QString modelRequest() const;
    void handleBatchReply(const NetReply &reply);
    void receiveResult(const NetReply &reply);
    bool receiveImpedance(const NetReply &reply);
    QString takeRepliesBeforeClose();
    void connectionLost(const QString &unsent);
    void breakBatch();
    bool stopMayGo() const;
    void setPcTest(PcTest step);
    bool pcTestHeld() const;
    void cancelToEndPcTest(const QString &why);
    void endCancelledPcTest();
    void watchPcControl(int code);
    void countTicksOutOfPcControl();
    void endPcTestOutOfControl();
    void endPcTest(const QString &why, bool onlyWhileTesting);
    void forgetPcAttempt();
    // A batch transfer runs and the answer to its last command (not a poll)
    // is awaited.
    bool batchAwaitsAnswer() const;
    bool newSecond() const { return m_tickSecond != m_lastTickSecond; }
    void countSecond();
    void refreshInstrumentPort();
    QString stateText(QAbstractSocket::SocketState state) const;

    QAbstractSocket *m_socket = nullptr;
    QString m_instrumentAddress;
    quint16 m_instrumentPort = 0;
    QString m_command = QStringLiteral("STATUS"); // the next command
    QString m_personText;                          // person text for "INFORM"
    enum class Operation { None, PcControl, Cancel };
    Operation m_operation = Operation::None;       // one-shot, sent before the next command
    PcTest m_pcTest = PcTest::None;
    QString m_cancelWhy; // Cancelling: what failed, for the operator
    // The connection was lost during this PC-control attempt, before its
    // result came.
    bool m_lostInAttempt = false;
    // Ticks since the instrument, in a PC-controlled test the link holds,
    // reported standby without PC control ("STATUS#0"); -1 while it reports
    // the states of a test under PC control.
    int m_ticksOutOfPcControl = -1;
    // The command the watch awaits has gone out on the connection standing
    // (it is not written again when a reply chooses it once more).
    bool m_awaitedOnWire = false;
    // The command a reply chose that could not go out (no connection).
    QString m_unsent;
    NetReplyGatherer m_gatherer;
    QList<QByteArray> m_replies;  // whole replies not yet handled
    QList<QByteArray> m_sameRead; // the replies read together with m_reply
    QByteArray m_reply;           // the reply being handled
    QByteArray m_lastReply;       // the previous new reply
    // Since the last bytes arrived, in time the program could read: a
    // reply is not taken as ended for a silence the program caused.
    readingclock::ReadingClock m_sinceBytes;
    bool m_wasConnected = false;  // the socket was connected at the last tick
    // The texts after "MYDATA#" and "MYDZKD#" of the record being received.
    QString m_wholeDataNet, m_impDataNet;
    // The result request written last was a batch one ("BTDATA"), and the
    // result being received answered one.
    bool m_resultAskedInBatch = false;
    // The command that waits for the model's answer: a batch request begun
    // before the model was known, or what a batch was doing when its
    // connection was lost.
    QString m_afterModel;
    bool m_stopOwed = false; // "STOPBA" is to go out (requestStopBatch)
    bool m_recordInBatch = false;
    // Seconds are counted on the program's clock as whole seconds since the
    // epoch, so the count goes on across midnight; any change of the second
    // (also a clock set back) counts as a new one.
    qint64 m_tickSecond = 0;     // the second of this tick
    qint64 m_lastTickSecond = 0; // the last second counted
    int m_secondsAway = 0;       // seconds without a connection (for the log)
    int m_silentSeconds = 0;     // silent seconds while idle
};

} // namespace qxlink

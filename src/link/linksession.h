#pragma once

// The instrument link session: the one link the main window and the
// measurement flow talk to.
//
// A LinkSession owns the link's settings, the link state (the status text,
// the test and weighing flags, the pending person, the watchdog counter),
// the reply watch (replywatch.h) and both protocols: the serial line
// (serialprotocol.h) and TCP (tcpprotocol.h), which share the LinkProtocol
// interface (linkprotocol.h). Each operation of the window goes to the
// protocol of the link mode in force, global::commMode "serial" or "net",
// which the settings dialog can change while the program runs. The session
// never creates a port: whoever owns the serial port and the TCP socket
// hands them in (setSerialPort, setSocket), and a test hands in its own
// devices. It talks back to the window only through LinkWindow
// (linkwindow.h); the window tells it what it means to do through the
// typed operations below, never by setting its state.
//
// The link flags are the session's own, and it is their one writer: whether
// the instrument is under PC control (pcControl), whether a batch transfer
// runs (batchRunning) and whether the link is open (linkOpen). The protocols
// report to it, the window and the dialogs ask it and tell it through the
// operations below. Every reader asks at the moment it decides; the moments
// a window must follow (a batch broken off, its progress) reach it through
// LinkWindow.
//
// The other shared state the rest of the program reads (commMode, portName,
// deviceIP, batchTotal, personData) is read and written in namespace global.
//
// Polling: the window calls checkBCAState() every tickIntervalMs() (250 ms
// on a serial line, 500 ms over TCP). The session counts the ticks under PC
// control without progress (the watchdog ends PC control), then the
// protocol in force takes the tick: on the serial line it reads, cuts at
// most one whole frame and answers it; over TCP it reconnects, handles the
// next whole reply or chooses the next poll command. A command whose answer
// does not come is written again by the protocol, and when the resends are
// used up the session tells the operator and ends PC control and a batch.

#include "linkprotocol.h"
#include "linkwindow.h"
#include "replywatch.h"
#include "serialprotocol.h"
#include "tcpprotocol.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

class QIODevice;

namespace qxlink {

class LinkSession : private LinkHost
{
    // Status texts are the window's own: translated in its context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    using Settings = LinkSettings;

    explicit LinkSession(LinkWindow &window);
    LinkSession(LinkWindow &window, const Settings &settings);
    ~LinkSession();

    LinkSession(const LinkSession &) = delete;
    LinkSession &operator=(const LinkSession &) = delete;

    Settings &settings() { return m_settings; }
    const Settings &settings() const override { return m_settings; }

    // The serial port (a QSerialPort in the program; opened or not) and the
    // TCP socket. Not owned.
    void setSerialPort(QIODevice *port) { m_serialLink.setPort(port); }
    void setSocket(QAbstractSocket *socket) { m_tcpLink.setSocket(socket); }
    QIODevice *serialPort() const { return m_serialLink.port(); }
    QAbstractSocket *socket() const { return m_tcpLink.socket(); }

    // Poll period for the link mode in force.
    int tickIntervalMs() const;

    // ---- the window's link operations ----
    // "连接仪器": opens the serial port named by global::portName (or the
    // next port the system lists), or connects the socket to
    // global::deviceIP.
    void connectBCA();
    // "断开连接": cancels PC control on the instrument, closes the link,
    // ends PC control and releases the person panel. Both disconnects (and
    // a connection lost) leave the model unknown until the instrument on the
    // next link names it; no batch transfer runs on a closed link.
    void disconnectBCA();
    // The silent close before the settings dialog: no cancel is sent.
    void disconnectBCA2();
    // The socket's state into the status line (on its stateChanged).
    void showNetState();
    // One poll tick.
    void checkBCAState();

    // Sends the pending TCP command (the one the last reply chose, or the
    // one-shot operation asked for); afterwards the next command is
    // "STATUS".
    void SendNetinfo();
    // The link's part of stopping a PC-controlled test: the cancel that fits
    // the link; PC control is over. The caller releases the panel.
    void cancelPcControl();
    // Forgets what was received and not yet handled (buffers, gatherer and
    // the record being received), on both links.
    void clearReceived() override;

    // Writes bytes to the serial line (a command frame or the person frame)
    // and waits for their answer like every command of the session.
    void sendSerial(const QByteArray &bytes);
    // A TCP command written by someone else (the batch dialog's "BATCHD"):
    // its reply is waited for, and the command sent again, like the
    // session's own.
    void awaitNetReply(const QString &command);

    // The texts of the record being received, as they stand.
    ReceivedRecord receivedRecord() const override;

    // ---- the link flags ----
    // The instrument is under PC control ("ON" in the log).
    bool pcControl() const override { return m_pcControl; }
    // A batch transfer runs.
    bool batchRunning() const override { return m_batchRunning; }
    // The link is open: the serial port answered or the socket connected.
    bool linkOpen() const override { return m_linkOpen; }
    // What someone beside the protocols saw of the instrument (the protocol
    // test dialog reads the link by hand): PC control entered or left, the
    // link opened or closed.
    void reportPcControl(bool on) override;
    void reportLinkOpen(bool open) override;
    // The link stands as the operator left it: the serial line answered on
    // its open port, or the TCP connection was asked for ("连接仪器", or by
    // hand) and not closed since, also while the instrument has closed it
    // and the tick makes it anew (only the tick does: without polling a
    // TCP link that dropped never comes back). Polling goes on after a
    // pause (the batch dialog, the protocol test dialog) while it holds.
    bool linkHeld() const;
    // The protocol test dialog's hand asked for the TCP connection, or
    // closed it.
    void reportNetLinkHeld(bool held) { m_netLinkHeld = held; }
    // The model of the instrument on the link now open, as it named itself;
    // empty until it has (every connect and disconnect forgets it). The
    // session is its one keeper: the station asks it for the model a result
    // is stored with, the window for what the operator is told.
    QString deviceType() const override { return m_deviceType; }
    void reportDeviceType(const QString &model) override;

    // ---- what the window tells the link ----
    // The TCP person text of the person locked for a PC-controlled test:
    // sent with "INFORM" once the instrument has entered PC control. The
    // person counts as pending.
    void setPersonText(const QString &text);
    // The serial person frame (hex text) of the person locked for a
    // PC-controlled test: written while the person is pending.
    void setPersonFrame(const QString &hex);
    // The next TCP command asks the instrument for PC control ("PCCTRL", a
    // new attempt: its person goes out once PC control is taken), or
    // cancels ("CANCEL"); it goes out with the next send on a connected
    // socket.
    void requestPcControl();
    void requestCancel();
    // The person of the test is done with (its result was stored): when the
    // instrument next enters PC control, the window is asked for the person
    // text afresh (LinkWindow::netPersonText).
    void clearPersonText();
    // A batch transfer is about to start: the TCP reply handled last is
    // forgotten, so a first reply of the batch that repeats it is acted on,
    // and so is the count of records an earlier transfer was announced.
    void prepareBatch();
    // A batch transfer starts with `command` ("BATCHD#..."): it is the next
    // command the link sends, in step with the replies, and its answer is
    // waited for like every other; a stop still pending from a transfer
    // that was broken off gives way to it, so it cannot end the new one.
    void beginNetBatch(const QString &command);
    // The instrument is told to stop its batch transfer ("STOPBA") as soon
    // as a TCP connection can carry it: on the connection standing once
    // the record on its way is in, or on the next one once the instrument
    // has named itself; nothing the link or the operator asks for
    // meanwhile takes its place (PC control asked for follows it).
    void stopNetBatch();
    // A batch transfer runs from now on (the batch dialog's start).
    void startBatch();
    // The link's part of ending a batch transfer: it no longer runs, the
    // person frame is no longer pending, and the instrument is told to stop
    // its transfer over TCP (stopNetBatch; also after a serial batch: a link
    // turned to TCP sends it first, as it always has).
    void endBatch();
    // The transfer ended by the operator still has exchanges on the wire:
    // its record on its way (asked for and not yet in whole), or over TCP
    // the stop about to go out. The link goes on with them as the poll
    // ticks; nothing more of the transfer is asked for.
    bool batchWindingDown() const;
    // The record of the ended transfer on its way is not taken (the batch
    // dialog closed): what comes of it is dropped, its rest is not asked
    // for, and nothing of it is stored.
    void dropBatchRecordOnItsWay();
    // The instrument's weighing is over as far as the link is concerned (the
    // link goes down now): a stop of PC control cancels at once instead of
    // waiting for the weighing to fail.
    void weighingEnded();

private:
    enum class Mode { Serial, Net, Other };
    static Mode mode();

    // LinkHost, for the protocols.
    LinkWindow &window() override { return m_window; }
    LinkState &state() override { return m_state; }
    ReplyWatch &watch() override { return m_watch; }
    bool watchReply(bool mayWrite) override;
    void reportBatchOver() override;

    // The protocol that ticks, resends and asks after giving up: the serial
    // line in serial mode, TCP otherwise.
    LinkProtocol &pollingLink();
    // The protocol that cancels PC control: TCP in net mode, the serial line
    // otherwise.
    LinkProtocol &cancellingLink();
    void resetWatch();
    void giveUp(bool firstTime);
    void closeLinks();
    void forgetModel();
    void forgetRecord();
    void endPcControlOnDisconnect(bool wasPcMode);

    LinkWindow &m_window;
    Settings m_settings;
    LinkState m_state;
    ReplyWatch m_watch;
    SerialProtocol m_serialLink;
    TcpProtocol m_tcpLink;
    QString m_deviceType;
    bool m_pcControl = false;
    bool m_batchRunning = false;
    bool m_linkOpen = false;
    bool m_netLinkHeld = false; // the TCP connection asked for and not closed
};

// How long the link waits for the instrument's answer before asking again,
// and how often it asks before telling the operator: group "link" of the
// ini file at `iniPath`, keys "replyTimeoutMs" (500 to 60000) and
// "maxResends" (0 to 10). Values out of range are brought into it; missing
// or unreadable ones leave the settings as they are.
void readLinkSettings(LinkSession::Settings &settings, const QString &iniPath);

} // namespace qxlink

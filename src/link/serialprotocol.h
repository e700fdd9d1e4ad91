#pragma once

// The instrument link over the serial line (9600 baud, 8N1): opening the
// port, the poll tick, the handling of every frame the instrument sends, the
// assembly of a record from its data frames (85 to 89), and the person frame
// sent again until the instrument has taken it.
//
// The line is command and answer: every frame the instrument sends is
// answered with the next command frame, and a poll tick itself never
// writes. A tick reads what arrived, cuts at most one whole frame
// (framecutter.h) and hands it to handleFrame(); when no frame could be
// handled the reply watch counts the tick. The frames themselves are read
// by serialframes.h.
//
// setUpInstrumentPort() is the one place that sets a serial port up for the
// instrument; the protocol test dialog uses it too.

#include "framecutter.h"
#include "linkprotocol.h"
#include "serialframes.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QIODevice;
class QSerialPort;

namespace qxlink {

// Sets `port` up for the instrument: the name, 9600 baud both ways, 8 data
// bits, no parity, one stop bit, no flow control, and a read buffer of
// `readBufferBytes`. The port is not opened.
void setUpInstrumentPort(QSerialPort &port, const QString &portName, int readBufferBytes);

class SerialProtocol : public LinkProtocol
{
    // Status texts are the window's own: translated in its context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit SerialProtocol(LinkHost &host);

    // The serial port (a QSerialPort in the program; opened or not). Not
    // owned.
    void setPort(QIODevice *port) { m_port = port; }
    QIODevice *port() const { return m_port; }
    // The person frame (hex text) written while the person is pending.
    void setPersonFrame(const QString &hex) { m_personFrame = hex; }

    int tickIntervalMs() const override;
    bool connected() const override;
    // Opens the port named by global::portName, or the next port the system
    // lists (one more on every call), and asks for the state.
    void connectLink() override;
    // Closes the port; a cancel written just before goes out first.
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
    // A part of a record (05 to 09) asked for and not yet answered, or some
    // of its parts in and the rest still to come.
    bool batchRecordOnItsWay() const override;
    void dropBatchRecordOnItsWay() override;

    // Writes bytes (a command frame or the person frame) and awaits their
    // answer like every command of the link. A closed port takes nothing.
    void write(const QByteArray &bytes);
    // Handles one received frame (its bytes, head to tail) and answers it.
    void handleFrame(const QByteArray &frame);

private:
    // The steps of handleFrame(), one for each kind of frame.
    bool takeAsAnswer(const QByteArray &frameBytes, FrameKind kind);
    void answerFrame(const SerialFrame &frame, FrameKind kind, const QByteArray &frameBytes);
    void finishAnswer();
    void answerStandby(const SerialFrame &frame);
    void noteInstrumentThere(const SerialFrame &frame);
    void answerPcControlStep(FrameKind kind);
    void answerNextRecordReply();
    void answerMeasurement(FrameKind kind);
    void answerQuery(FrameKind kind);
    void takeRecordPart(const SerialFrame &frame, FrameKind kind);
    void takeLastRecordPart(const SerialFrame &frame);

    void writeCommand(const char *frameText);
    bool recordWhole() const;
    void storeRecord();
    bool dropPendingFrames();
    void noFurtherData();

    QIODevice *m_port = nullptr;
    QString m_openPortName;  // the port opened last
    QString m_personFrame;   // the person frame of the PC-controlled test (hex text)
    QStringList m_portList;  // serial ports not yet tried
    FrameCutter m_cutter;
    QByteArray m_frameCut;
    // The record being received: the decoded texts of its data frames, and
    // which of the parts 85 to 88 came since the last person frame (a
    // record is handed over only with all of them).
    QByteArray m_wholeData, m_segData, m_impCHData, m_impData;
    int m_saveSwitch = 0;
    int m_recordParts = 0;
    // The data frame handled last: the same frame again is the answer to a
    // command that went out twice and is not acted on a second time.
    QByteArray m_lastDataFrame;
    // The request for a record part or the next record written last, while
    // its answer is awaited: a late state reply does not answer it.
    QByteArray m_recordRequest;
    // PC control asked for (02) and not yet granted: only its
    // acknowledgement (82) answers it. What comes in between (the answers
    // to commands written before it, the state replies) is handled as
    // always, but the request stays awaited: asked again, and the
    // operator told when it is never granted.
    bool m_pcControlAwaited = false;
    // The record on its way is dropped when its next part comes: nothing of
    // it is stored and nothing more of it asked for.
    bool m_dropRecord = false;
    // A state reply (which names the model) came since the link opened the
    // port: only then is a record taken.
    bool m_stateHeard = true;
};

} // namespace qxlink

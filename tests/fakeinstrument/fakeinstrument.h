#pragma once

// A fake body composition analyser for tests and for running the program by
// hand: it speaks the instrument's side of the serial protocol (over a
// pseudo-terminal it creates) and of the TCP text protocol (on a loopback
// address, 127.0.0.1 unless told otherwise),
// runs scripted scenarios and injects faults on demand. README.md describes
// its behaviour wherever the real instrument's is not known.

#include "fakerecords.h"
#include "fakewire.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QFile;
class QSocketNotifier;
class QTcpServer;
class QTcpSocket;

class FakeInstrument : public QObject
{
    Q_OBJECT
public:
    enum class Link { Serial, Tcp };
    Q_ENUM(Link)

    enum class Scenario {
        Idle,             // standby; answers whatever comes
        PcControlledTest, // standby until the PC takes control and sends a person
        InstrumentTest,   // the instrument starts a test by itself after startDelayMs
        Batch,            // stored records ready for collection
    };
    Q_ENUM(Scenario)

    enum class Fault {
        SlowBytes,           // reply written one byte at a time, byteDelayMs apart
        MergedWrites,        // reply held back and written together with the next one
        Garbage,             // junk bytes written in front of the reply
        BadChecksum,         // serial: the reply's SUM byte is wrong
        DropReply,           // reply never written
        DisconnectMidRecord, // half a record part written, then the line goes down
        AwkwardLengths,      // serial: frame 85 padded to 35 bytes, 86 to 89 to 208 bytes
        LateEcho,            // the record part before the last one written again, late, in front of the reply
        LateState,           // state replies held until the next command, written after its reply; the reply named
                             // lost, and standby reported until that request comes again
        HoldReply,           // reply held back until releaseHeldReplies(), the same command not answered
                             // meanwhile: an answer that comes late, after the program has given it up
        CloseAfterReply,     // TCP: the reply written whole, then the instrument closes the connection and
                             // lets PC control go
        LateReplies,         // the reply written lateReplyMs late, and every reply behind it in order, one per
                             // lateReplyMs: answers of one test read after the next has begun
    };
    Q_ENUM(Fault)

    enum class ReplyFraming {
        Bare,  // TCP replies are the bare texts (the default)
        Block, // TCP replies come in the same block as the commands
    };
    Q_ENUM(ReplyFraming)

    // Phases of the instrument; the status numbers of both links follow from them.
    enum class Phase {
        Standby,     // serial 01, TCP 0 (10 while under PC control)
        Weighing,    // serial 02, TCP 1
        WeightDone,  // serial 03, TCP 2
        Measuring,   // serial 02, TCP 3
        ResultReady, // serial 05, TCP 4
        Querying,    // serial 07, TCP 5 (serial batch: the operator's query)
        QueryReady,  // serial 0A, TCP 6
        QueryEmpty,  // serial 09, TCP 0 (reported once, then standby)
    };
    Q_ENUM(Phase)

    struct Timings
    {
        int replyDelayMs = 20;     // between a command and its reply
        int byteDelayMs = 5;       // SlowBytes: between two bytes
        int mergeHoldMs = 1000;    // MergedWrites: longest hold of a reply
        int startDelayMs = 2000;   // InstrumentTest: until the person steps on
        int weighMs = 4000;        // weighing
        int weightShownMs = 1500;  // weight shown before a test the instrument started goes on
        int measureMs = 8000;      // impedance measurement
        int queryMs = 1500;        // serial batch: the instrument's own query
        int outageMs = 3000;       // DisconnectMidRecord on the serial line: silence after the cut
        int netOutageMs = 0;       // DisconnectMidRecord over TCP: no one listens this long after the cut
        int lateReplyMs = 500;     // LateReplies: how late a reply comes, and the least time between two
    };

    // All timings divided by `factor` (at least 1 ms each), for fast tests.
    static Timings fastTimings(int factor = 100);

    static const QStringList &models();
    static quint8 serialModelCode(const QString &model);
    static QString faultName(Fault fault);
    static bool faultFromName(const QString &name, Fault *fault);
    static QString scenarioName(Scenario scenario);
    static bool scenarioFromName(const QString &name, Scenario *scenario);

    explicit FakeInstrument(QObject *parent = nullptr);
    ~FakeInstrument() override;

    // ---- set-up (any time) ----
    void setModel(const QString &model); // one of models(); default "BCA-M1"
    QString model() const { return m_model; }
    // Another instrument behind the same link: from the next connection on
    // (a TCP client accepted, the serial line opened again by the program)
    // the fake answers as `model`. Empty: no change.
    void setModelAfterReconnect(const QString &model);
    void setTimings(const Timings &timings) { m_timings = timings; }
    Timings timings() const { return m_timings; }
    void setReplyFraming(ReplyFraming framing) { m_framing = framing; }
    // Fixture folder; the built-in fixtures when never called. False with
    // errorString() when the files cannot be read.
    bool setFixtureDir(const QString &dir);
    const FakeFixtures &fixtures() const { return m_fixtures; }
    // The instrument's clock (test times); the system clock by default.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    QDateTime now() const;
    // Every log line is also appended to this file.
    bool setLogFile(const QString &path);
    // Number of records stored in the instrument (default 3).
    void setStoredRecordCount(int count);
    int storedRecordCount() const { return m_storedCount; }
    // Range of test dates the operator chose on the instrument for a serial
    // batch; invalid dates mean all records.
    void setSerialBatchRange(const QDate &from, const QDate &to);

    // A fault on the replies to `onCommand` (serial: the command code in hex,
    // "06"; TCP: the command word, "ETDATA"; empty: every reply, or for
    // DisconnectMidRecord every record part), `times` times (-1: always).
    void addFault(Fault fault, const QString &onCommand = QString(), int times = -1);
    void clearFaults();
    // HoldReply: the replies held back go out now, in the order asked for
    // (no other fault hits them), and the record they carry counts as
    // delivered as they are written. The number held is heldReplies().
    void releaseHeldReplies();
    int heldReplies() const { return m_serialOut.heldUntilReleased.size() + m_tcpOut.heldUntilReleased.size(); }

    // ---- links ----
    // Creates a pseudo-terminal pair and returns the path of its slave side,
    // which the program opens like any serial port. Empty on failure.
    QString startSerial();
    QString serialPath() const { return m_ptyPath; }
    // Listens on 127.0.0.1; port 0 picks a free port (see tcpPort()).
    bool startTcp(quint16 port = 0);
    // Listens on `address`, which must be a loopback address (any of
    // 127.0.0.0/8, or ::1): a test gives each fake an address of its own and
    // so can use the instrument's real port without colliding with another
    // test. False with errorString() for any other address or when the
    // address and port are taken.
    bool startTcp(const QHostAddress &address, quint16 port);
    QHostAddress tcpAddress() const;
    quint16 tcpPort() const;
    // Closes both links and stops every timer.
    void stop();
    QString errorString() const { return m_error; }

    // ---- scenarios ----
    void startScenario(Scenario scenario);
    Scenario scenario() const { return m_scenario; }

    // ---- observation ----
    Phase phase() const { return m_phase; }
    bool underPcControl() const { return m_pcControl; }
    quint8 serialStatus() const;
    int netStatus() const;
    QString lastPersonRecord() const { return m_lastPerson; }
    int clothesWeight() const { return m_clothes; }
    int recordsDelivered() const { return m_delivered; }
    QStringList log() const { return m_log; }
    QStringList receivedCommands() const { return m_commands; }
    // Every reply asked for so far has been written: none waits for its
    // delay, is held back to be merged or is still going out byte by byte.
    bool repliesWritten() const;
    // Lines of the log that record what was written (" TX ").
    QStringList writes() const;
    // Bytes read from and written to a link so far, over every connection
    // (what the log shows as RX and TX), and the TCP clients accepted so far:
    // a client can tell from them that every byte it sent has been read and
    // answered, and every answer has been written.
    qint64 bytesRead(Link link) const { return m_bytesRead[int(link)]; }
    qint64 bytesWritten(Link link) const { return m_bytesWritten[int(link)]; }
    int clientsAccepted() const { return m_clientsAccepted; }

signals:
    void commandReceived(FakeInstrument::Link link, const QString &command);
    void personRecordReceived(FakeInstrument::Link link, const QString &text);
    void clothesWeightReceived(int kilograms);
    void phaseChanged(FakeInstrument::Phase phase);
    // A whole record went out (its last part was written); storedIndex -1
    // for a new measurement.
    void recordDelivered(FakeInstrument::Link link, int storedIndex);
    void scenarioFinished(FakeInstrument::Scenario scenario);
    void clientConnected();
    void clientDisconnected();
    void lineCut(FakeInstrument::Link link);

private:
    struct FaultRule
    {
        Fault fault;
        QString onCommand;
        int times;
    };
    struct Reply
    {
        QByteArray bytes;
        QString key;          // command that asked for it
        bool recordPart = false;
        bool finishesRecord = false;
        quint8 dataCode = 0;  // serial data frames: code and text, to re-pad
        QByteArray ascii;
        bool echoed = false;  // LateEcho: the echo went out before it
        bool heldBack = false; // LateEcho: held like a merged reply
        bool released = false; // HoldReply: let go late; no fault hits it again
        std::function<void()> onWritten;
    };
    struct Chunk
    {
        QByteArray bytes;
        bool slow = false;
    };
    struct Out
    {
        QList<QPair<qint64, Reply>> due; // replies waiting for their delay
        QByteArray held;                 // MergedWrites
        QByteArray parts[2];             // LateEcho: the last record part and the one before it
        bool echoPending = false;        // LateEcho: the echoed reply waits for the next command
        QList<Chunk> queue;              // bytes waiting to be written
        QByteArray pending;              // serial: not yet taken by the pty
        QList<Reply> lateStates;         // LateState: state replies waiting for the next command
        QList<Reply> heldUntilReleased;  // HoldReply: replies waiting for releaseHeldReplies()
        qint64 lateAt = -1;              // LateReplies: when the last reply paced late is due
        QTimer dueTimer;
        QTimer holdTimer;
        QTimer byteTimer;
    };

    // links
    void onPtyReadable();
    void onPtyWritable();
    void onNewConnection();
    void onSocketReadable();
    void onSocketGone();
    void onLineOpened();
    void takeModelAfterReconnect(const QString &how);
    void listenAgain();
    bool lineDown(Link link) const;
    Out &out(Link link) { return link == Link::Serial ? m_serialOut : m_tcpOut; }

    // protocol
    void handleSerialFrame(const QByteArray &raw, quint8 code, const QByteArray &payload, bool checksumOk);
    void handleNetCommand(const QByteArray &command, bool raw);
    void sendSerial(const QString &key, const QByteArray &frame, bool recordPart = false,
                    bool finishesRecord = false, std::function<void()> onWritten = {});
    void sendSerialData(const QString &key, quint8 code, FixtureKind kind, const FakeRecord *record);
    void sendNet(const QString &key, const QString &text, bool recordPart = false, bool finishesRecord = false,
                 std::function<void()> onWritten = {});
    QByteArray stateFrame();
    QString netStatusText() const;

    // output path
    void queueReply(Link link, Reply reply);
    void releaseDue(Link link);
    void emitReply(Link link, Reply reply);
    void flushHeld(Link link);
    void enqueueBytes(Link link, const QByteArray &bytes, bool slow);
    void pumpQueue(Link link);
    void writeNow(Link link, const QByteArray &bytes);
    void cutLine(Link link, const QByteArray &partial);
    bool takeFault(Fault fault, Link link, const QString &key, bool recordPart);
    bool faultActive(Fault fault) const;
    void resetOut(Link link);

    // instrument
    void setPhase(Phase phase);
    void beginTest(bool pcControlled);
    void onPhaseTimer();
    void finishMeasurementRead();
    void leavePcControl();
    const FakeRecord *readableRecord();
    void startSerialQuery();
    void finishScenarioIf(Scenario scenario);
    void logLine(const QString &line);
    void logBytes(Link link, const char *dir, const QByteArray &bytes, const QString &note = QString());

    // set-up
    QString m_model = QStringLiteral("BCA-M1");
    QString m_modelAfterReconnect;
    Timings m_timings;
    ReplyFraming m_framing = ReplyFraming::Bare;
    FakeFixtures m_fixtures;
    std::function<QDateTime()> m_clock;
    int m_storedCount = 3;
    QDate m_rangeFrom, m_rangeTo;
    QList<FaultRule> m_faults;
    // LateState: the request whose reply was lost; until it comes again the
    // instrument counts itself as sending and reports standby.
    QString m_lostRequest;
    QString m_error;

    // state
    Scenario m_scenario = Scenario::Idle;
    Phase m_phase = Phase::Standby;
    bool m_pcControl = false;
    QTimer m_phaseTimer;
    QTimer m_scenarioTimer;
    QString m_lastPerson;                  // person record text as received
    FakeRecord m_pcRecord;                 // person of the PC-controlled test
    bool m_testIsPc = false;
    FakeRecord m_measurement;              // result of the last test
    bool m_haveMeasurement = false;
    bool m_measurementDelivered = false;
    QVector<FakeRecord> m_serialBatch;     // records of the serial query
    int m_serialCursor = 0;
    bool m_cursorDelivered = false;
    QVector<FakeRecord> m_netBatch;        // records of a BATCHD
    int m_netCursor = 0;
    bool m_netBatchOn = false;
    int m_clothes = -1;
    int m_delivered = 0;
    qint64 m_bytesRead[2] = {0, 0};
    qint64 m_bytesWritten[2] = {0, 0};
    int m_clientsAccepted = 0;

    // serial line
    int m_master = -1;
    int m_slave = -1;
    QString m_ptyPath;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    int m_openWatch = -1; // inotify: the program opening the slave side
    QSocketNotifier *m_openNotifier = nullptr;
    fakewire::SerialFrameReader m_serialReader;
    qint64 m_serialDownUntil = 0;

    // TCP
    QTcpServer *m_server = nullptr;
    QHostAddress m_listenAddress; // where the fake listens, also while it stays away
    quint16 m_listenPort = 0;
    QTimer m_awayTimer;           // DisconnectMidRecord over TCP: until it listens again
    QPointer<QTcpSocket> m_socket;
    fakewire::TcpCommandReader m_tcpReader;

    // outputs and log
    Out m_serialOut;
    Out m_tcpOut;
    QElapsedTimer m_uptime;
    QStringList m_log;
    QStringList m_commands;
    std::unique_ptr<QFile> m_logFile;
};

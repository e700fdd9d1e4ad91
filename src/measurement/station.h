#pragma once

// The measurement station: the instrument link, the measurement flow, the
// uploads of stored results and the remote write-back, wired once, without
// a window.
//
//   link session -> received record -> flow (evaluated, stored, drawn)
//                                        -> remote database (DBmode 0)
//                                        -> result, picture and FTP uploads
//
// The composition root builds the station and hands it its settings; a
// window that shows it calls its operations (connect, poll, a PC-controlled
// test, a batch transfer, a result sent again, the link by hand for the
// protocol test) and listens to its signals. It hands out none of its parts
// and asks no window: every decision (when a batch is over, whether a
// PC-controlled test runs, the person's text for the instrument) is taken
// here, from its own state and its settings, so a station without a window
// (a test, a tool) polls, stores, uploads and writes back all the same.

#include "deliveryledger.h"
#include "destinationoutcomes.h"
#include "evaluator.h"
#include "linksession.h"
#include "linkwindow.h"
#include "personsearch.h"
#include "probereplies.h"
#include "remotedatabase.h"
#include "measurementflow.h"
#include "resultuploads.h"

#include <QAbstractSocket>
#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QSqlRecord;
namespace readingclock { class ReadingTimer; }

namespace measurement {

// The person of a PC-controlled test as it goes to the instrument.
struct PcTestPerson
{
    QString uid;        // the person number sent to the instrument
    bool male = true;
    int birthYear = 0;
    double heightCm = 0;
    // Years. The station works it out when the test starts, from the birth
    // date the register holds for `uid` then (after any save), on the day
    // of the start; both links send it and the result is evaluated with it.
    int age = 0;
    QString clothes;    // the clothes weight as entered (kg)
    // What the received result is checked against (the panel as locked).
    evaluation::RegisteredPerson locked;
};

// How long the program, once its last window is closed, waits for what it
// still sends: [exit] sendWaitMs of the settings file `iniPath` (0 to
// 120000), else `fallback`.
int readExitWait(const QString &iniPath, int fallback = 10000);

class Station : public QObject
{
    Q_OBJECT

public:
    // `flow`: the flow to hand records to (owned by the caller); null: the
    // station makes its own.
    explicit Station(MeasurementFlow *flow = nullptr, QObject *parent = nullptr);
    ~Station() override;

    // ---- settings, given by the composition root (or a test) ----
    // The link, remote database and upload settings of the program's
    // settings file ([link], [remotedb], [upload]).
    void readSettings(const QString &iniPath);
    // The link's own settings (ports, ticks, reply waits): set before it
    // connects.
    qxlink::LinkSettings &linkSettings();
    // The site identifier (Unit.UUID) every stored result carries; a
    // station not given one takes the Unit table's at its first result.
    void setSiteId(const QString &uuid) { m_siteId = uuid; }
    // The upload and remote database settings in force (the settings
    // dialog changes them at once).
    static upload::UploadSettings uploadSettings();
    remotedb::ConnectionSettings remoteSettings() const;

    // ---- the instrument link ----
    // "连接仪器": the serial port or the TCP connection of the settings in
    // force; polling starts when the link mode is automatic.
    void connectInstrument();
    // "断开连接": PC control cancelled on the instrument, the link closed.
    void disconnectInstrument();
    // The same without a word to the instrument (before the settings change).
    void disconnectQuietly();
    // One poll of the instrument's state, now.
    void pollOnce();
    // Forgets what was received and not yet handled.
    void forgetReceived();
    // The instrument's weighing is over as far as the link is concerned.
    void weighingEnded();
    // What the link stands at now.
    bool linkOpen() const;
    bool pcControl() const;
    bool batchRunning() const;
    // The model of the instrument on the link now open, as it named itself
    // (empty until it has); the station is its one keeper.
    QString instrumentModel() const;
    // The instrument can be spoken to now: the serial link open, or the TCP
    // connection standing.
    bool instrumentReachable() const;

    // Polling the instrument: at the link's tick, or every `intervalMs`.
    void startPolling(int intervalMs = -1);
    void stopPolling();
    bool isPolling() const;
    int pollIntervalMs() const;

    // ---- the PC-controlled test ----
    // The person goes to the instrument (serial: PC control is asked for
    // first when the instrument is not under it yet), at the age of the birth
    // date the register holds for the person now: whatever `person.age` and
    // `person.locked.age` say is replaced. When the register cannot be read
    // (another program holds the database) nothing is sent: warned() says
    // why, pcTestEnded(false) follows, and the answer is false.
    bool startPcControl(const PcTestPerson &person);
    // Ends PC control on the instrument and on this side (pcTestEnded).
    void stopPcControl();
    bool pcTestRunning() const { return m_pcPerson.has_value(); }

    // ---- a batch transfer ----
    // Prepared (counts back to nothing), the records asked for (serial: the
    // instrument's query), begun with the batch command (TCP), ended (by the
    // operator; the station ends it itself when its count is reached, the
    // link is lost or the database is damaged).
    void prepareBatch();
    void requestBatchRecords();
    void beginBatch(const QString &netCommand);
    void endBatch();
    // The batch is done with (its dialog closed): a transfer still running
    // ends, and polling goes on when the link mode is automatic and the
    // link stands as the operator left it (a TCP link being made anew
    // included).
    void closeBatch();
    // A batch was asked for on a link that is not there: the instrument is
    // told to stop once it is.
    void abandonBatch();
    struct BatchCounts
    {
        int handled = 0;
        int stored = 0;
        int notStored = 0;
        int picturesNotSaved = 0; // report pictures that were to be saved and were not
    };
    // The counts of the transfer under way or ended last.
    BatchCounts batchCounts() const;
    // Why the records counted as not stored were not stored (each reason once).
    QStringList notStoredReasons() const;
    // Why the report pictures counted as not saved were not saved (each
    // reason once).
    QStringList picturesNotSavedReasons() const;

    // ---- results going out ----
    // Opens the remote database with the settings in force
    // (remoteConnectionChanged, remoteConnectFinished).
    void connectRemoteDatabase();
    // Looks a person up in the remote database (remotePersonLookedUp).
    void lookUpRemotePerson(const QString &text);
    // The result `testID` as stored goes out again by hand: its JSON and
    // picture, the FTP upload as the settings say, and the remote database
    // (modes 0 and 1). False (nothing sent) when it cannot be read; `error`
    // says why (empty: no such row).
    bool uploadAgain(const QString &testID, QString *error);
    // The report picture of the newest stored result made again when it is
    // missing or cut: the program stopped (killed, the power gone) between
    // storing a result and writing its picture. Asked at start. Why it
    // could not be made (empty: there, made, or nothing to make).
    QString remakeNewestPicture();

    // ---- the end of the program ----
    // What still goes out: the results whose destinations (the remote
    // database, the servers) have not answered yet, one line each
    // ("<TestID>: remote database, FTP server").
    QStringList stillSending() const { return m_deliveries.underWay(); }
    // How long the program, once its last window is closed, waits for what
    // still goes out ([exit] sendWaitMs of the settings file).
    int exitWaitMs() const { return m_exitWaitMs; }
    // The program ends: the remote database's thread ends within `ms`; a
    // request under way that takes longer (a write the remote database
    // holds up) is left behind, and nothing more is heard of it.
    void stopRemoteDatabase(int ms);

    // ---- the link by hand (the protocol test dialog) ----
    // The operator's hand has the link: polling stops, and what comes is
    // handed over as it is (handSerialRead, handNetRead) until it is taken
    // back; what the hand left behind is forgotten then, and polling goes on
    // when the link mode is automatic and the link stands as the operator
    // left it.
    void lendLinkToHand();
    void takeLinkBack();
    bool linkLentToHand() const { return m_lentToHand; }
    enum class HandOpen { AlreadyOpen, NoPortChosen, OpenFailed, Opened, Connecting, NoLinkMode };
    // Opens the serial port or starts the TCP connection, nothing more (no
    // command, no polling). The link counts as open once it is: the serial
    // port at once, TCP when the connection stands.
    HandOpen openLinkByHand();
    struct HandClosed
    {
        bool serialWasOpen = false;
        QAbstractSocket::SocketState netBefore = QAbstractSocket::UnconnectedState;
    };
    // Closes both links as they are.
    HandClosed closeLinkByHand();
    // Writes to the link as it is; false when it is not open.
    bool writeSerialByHand(const QByteArray &bytes);
    bool writeNetByHand(const QString &command);
    bool serialPortOpen() const;
    QAbstractSocket::SocketState netState() const;
    // The instrument's TCP port for the address in force.
    quint16 instrumentPort() const;

signals:
    // What the link shows and says.
    void linkStateShown(const QString &text);
    void linkValidShown(bool valid);
    // A warning for the operator; with `buttonText`, one button of that text.
    void warned(const QString &title, const QString &text, const QString &buttonText);
    // Polling started or stopped.
    void pollingChanged(bool polling);
    // The PC-controlled test is over: its result arrived (`resultArrived`)
    // or it was stopped, cancelled or lost.
    void pcTestEnded(bool resultArrived);
    // The result in focus changed (a result stored or received).
    void resultInFocus(const QString &testID);
    // The station puts a result in focus: a record came in under `testID`,
    // or was stored under it. The owner of the result in focus follows it.
    void focusMoved(const QString &testID);
    // A complete received record was handed to the evaluation.
    void recordEvaluated(const QString &testID, bool evaluated);
    // A stored result, after the station has counted it and before it goes
    // to the remote database and the uploads.
    void resultStored(const QString &testID, const storage::ResultValues &row, const QString &picturePath);
    void resultStoredWithNote(const QString &testID, const QString &text);
    // The measurement was stored before, under `testID`; `pictureProblem`:
    // why its missing report picture could not be made again (empty: none
    // was missing, or it was made).
    void duplicateReceived(const QString &testID, const QString &pictureProblem = QString());
    void resultRefused(const QString &testID, const QString &operatorText);
    // A stored result goes out to the remote database and the servers now:
    // `automatic` after it was stored, else by hand (uploadAgain).
    void resultGoesOut(const QString &testID, bool automatic);
    // What became of the result that went out last at each destination,
    // and the tally of its batch (or the last batch): after it went out and
    // after each answer of any result.
    void destinationsChanged(const DestinationOutcomes &outcomes);
    // The remote database's answer to a write of a result, as it gave it
    // (inserted, updated, skipped or failed, with its reason).
    void remoteWriteFinished(const QString &testID, remotedb::RemoteDatabase::WriteOutcome outcome,
                             const QString &reason);
    // Every result of a batch transfer has its answers, the transfer being
    // over: the batch's count per destination and the TestIDs that failed.
    void batchDeliveriesFinished(const DestinationOutcomes::Batch &batch);
    // Progress of a batch transfer: records handled, stored, not stored (a
    // record handed over but not stored counts as handled and not as stored,
    // so a transfer reaches its end either way).
    void batchProgress(int handled, int stored, int notStored);
    // The batch transfer received everything: the station ends it now.
    void batchFinished(int handled, int stored, int notStored);
    // A batch transfer could not go on: `reason`, and the counts.
    void batchInterrupted(const QString &reason, int handled, int stored, int notStored);
    // The database file is damaged (told once); `batchStopped`: a running
    // batch transfer was ended for it (its counts: batchCounts()).
    void databaseDamaged(const QString &detail, bool batchStopped);
    // The remote database: the state of its connection (the box beside its
    // button), a connection attempt's end, a person looked up.
    void remoteConnectionChanged(const QString &text);
    void remoteConnectFinished(remotedb::RemoteDatabase::LinkState state);
    void remotePersonLookedUp(const QString &text, const personsearch::RemoteLookup &found, bool reached);
    // The link by hand: bytes read from the serial line, a TCP reply read
    // (the station has taken what it tells of the instrument).
    void handSerialRead(const QByteArray &bytes);
    void handNetRead(const qxlink::ProbeNetReading &reading);
    void netStateChanged(QAbstractSocket::SocketState state);

private:
    class SessionPartner;
    // How report pictures are made now (the backup folder and the sheet as
    // the settings say).
    static PictureSettings pictureSettings();
    // Puts `testID` in focus and announces it (focusMoved).
    void moveFocus(const QString &testID);
    // A complete record from the link: evaluated, stored and drawn by the flow.
    void receive(const QString &testID, const qxlink::ReceivedRecord &record);
    void onResultStored(const QString &testID, const storage::ResultValues &row, const QString &picturePath);
    // The person's text for the instrument (serial: kept for sending; TCP:
    // given to the link and returned).
    QString preparePerson(const PcTestPerson &person);
    // A result goes out now: which destinations it has by the settings.
    // Returns the number of this send, which its answers carry.
    quint64 startDeliveries(const QString &testID, bool automatic, const QString &pictureProblem);
    // Whether a result goes to the remote database: after it was stored
    // (`automatic`) or by hand.
    static bool remoteWanted(bool automatic);
    // The stored row of `testID` to the remote database, with the settings in force.
    void writeBack(const QString &testID, const QSqlRecord &row, const QString &pictureName, bool byHand,
                   quint64 send);
    // An answer of a destination to send `send` of a result (Written,
    // Failed, Unanswered, or NotSent for a destination left out) is in.
    void deliveryAnswered(const QString &testID, quint64 send, DestinationOutcomes::Destination destination,
                          DestinationOutcomes::State state, const QString &reason);
    // The counts of a running transfer, and its end when they say so.
    void announceProgress(int handled, int stored, int notStored);
    // Polling goes on after a pause (a dialog closed) when the link mode is
    // automatic and the link stands as the operator left it.
    void resumePolling();
    void batchOver();
    void onDatabaseDamaged(const QString &detail);
    void readByHand();

    MeasurementFlow *m_flow = nullptr;
    std::unique_ptr<SessionPartner> m_partner;
    std::unique_ptr<qxlink::LinkSession> m_link;
    upload::ResultUploads *m_uploads = nullptr;
    remotedb::RemoteDatabase *m_remote = nullptr;
    readingclock::ReadingTimer *m_pollTimer = nullptr;
    std::optional<PcTestPerson> m_pcPerson;
    DeliveryLedger m_deliveries;
    // Why the picture of a result being stored was not saved, until it goes out.
    QHash<QString, QString> m_pictureProblems;
    QString m_siteId;
    QString m_focus = QStringLiteral("0"); // the result the station last put in focus
    QString m_personFrame;                  // the serial person frame of the PC-controlled test
    int m_remoteLoginTimeoutSeconds = 5;
    int m_exitWaitMs = 10000;
    bool m_batchUnderWay = false; // begun and not yet ended
    bool m_lentToHand = false;
};

} // namespace measurement

Q_DECLARE_METATYPE(DestinationOutcomes)
Q_DECLARE_METATYPE(DestinationOutcomes::Batch)

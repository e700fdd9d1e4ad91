#pragma once

// The measurement station: the instrument link, the measurement flow, the
// uploads of stored results and the remote write-back, wired once, without
// a window.
//
//   link session -> received record -> flow (evaluated, stored, drawn)
//                                        -> remote database (DBmode 0)
//                                        -> result, picture and FTP uploads
//
// The composition root builds the station, hands it its settings and gives
// it to the main window. A window that shows the station implements the
// session's window interface (qxlink::LinkWindow) for what it shows and is
// asked (the status line, the warnings, the person panel) and listens to the
// station's signals; the station stores every record itself. Without a
// window (a test, a tool) the station polls, stores, uploads and writes back
// all the same, and announces its warnings by signal.

#include "deliveryledger.h"
#include "destinationoutcomes.h"
#include "evaluator.h"
#include "linksession.h"
#include "linkwindow.h"
#include "measurementflow.h"
#include "resultuploads.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QTimer;
namespace remotedb { class RemoteDatabase; }

namespace measurement {

// The person of a PC-controlled test as it goes to the instrument.
struct PcTestPerson
{
    QString uid;        // the person number sent to the instrument
    bool male = true;
    int birthYear = 0;
    double heightCm = 0;
    int age = 0;        // years, as the TCP person text gives it
    QString clothes;    // the clothes weight as entered (kg)
    // What the received result is checked against (the panel as locked).
    evaluation::RegisteredPerson locked;
};

class Station : public QObject
{
    Q_OBJECT

public:
    // `flow`: the flow to hand records to (owned by the caller); null: the
    // station makes its own.
    explicit Station(MeasurementFlow *flow = nullptr, QObject *parent = nullptr);
    ~Station() override;

    qxlink::LinkSession &link() { return *m_link; }
    MeasurementFlow &flow() { return *m_flow; }
    upload::ResultUploads &uploads() { return *m_uploads; }
    remotedb::RemoteDatabase &remoteDatabase() { return *m_remote; }

    // The window that shows the station (null: none). It is told what the
    // session tells a window, after the station has done its own part.
    void attachWindow(qxlink::LinkWindow *window) { m_window = window; }

    // The link, remote database and upload settings of the program's
    // settings file ([link], [remotedb], [upload]).
    void readSettings(const QString &iniPath);
    // The site identifier (Unit.UUID) every stored result carries.
    void setSiteId(const QString &uuid) { m_siteId = uuid; }

    // The upload settings in force (the settings dialog changes them at once).
    static upload::UploadSettings uploadSettings();
    // Opens the remote database with the settings in force; reports in
    // remoteDatabase().statusChanged.
    void connectRemoteDatabase();
    // The result `testID` as stored goes out again by hand: its JSON and
    // picture, the FTP upload as the settings say, and the remote database
    // (modes 0 and 1). False (nothing sent) when it cannot be read; `error`
    // says why (empty: no such row).
    bool uploadAgain(const QString &testID, QString *error);

    // Polling the instrument: at the link's tick, or every `intervalMs`.
    void startPolling(int intervalMs = -1);
    void stopPolling();
    bool isPolling() const;
    int pollIntervalMs() const;

    // A PC-controlled test: the person goes to the instrument (serial: PC
    // control is asked for first when the instrument is not under it yet).
    void startPcControl(const PcTestPerson &person);
    // The person's frame (serial, kept for sending) or text (TCP, given to
    // the link and returned); serial returns "0".
    QString preparePerson(const PcTestPerson &person);
    // Ends PC control on the instrument and on this side.
    void stopPcControl();
    bool pcTestRunning() const { return m_pcPerson.has_value(); }

    // A batch transfer: prepared (counts back to nothing), the records asked
    // for (serial: the instrument's query), begun with the batch command
    // (TCP), ended (the count reached, the operator, a damaged database).
    void prepareBatch();
    void requestBatchRecords();
    void beginBatch(const QString &netCommand);
    void endBatch();

signals:
    // What the session shows and says (also told to the window).
    void linkStateShown(const QString &text);
    void warned(const QString &title, const QString &text);
    // A stored result, after the station has counted it and before it goes
    // to the remote database and the uploads.
    void resultStored(const QString &testID, const storage::ResultValues &row, const QString &picturePath);
    // A stored result goes out to the remote database and the servers now:
    // `automatic` after it was stored, else by hand (uploadAgain).
    void resultGoesOut(const QString &testID, bool automatic);
    // What became of the result that went out last at each destination,
    // and the tally of its batch (or the last batch): after it went out and
    // after each answer of any result.
    void destinationsChanged(const DestinationOutcomes &outcomes);
    // Every result of a batch transfer has its answers, the transfer being
    // over: the batch's count per destination and the TestIDs that failed.
    void batchDeliveriesFinished(const DestinationOutcomes::Batch &batch);
    // Progress of a batch transfer: records handled, stored, not stored (a
    // record handed over but not stored counts as handled and not as stored,
    // so a transfer reaches its end either way).
    void batchProgress(int handled, int stored, int notStored);
    // A batch transfer could not go on: `reason`, and how many were stored.
    void batchInterrupted(const QString &reason, int stored);

private:
    class SessionPartner;
    // A complete record from the link: evaluated, stored and drawn by the flow.
    void receive(const QString &testID, const qxlink::ReceivedRecord &record);
    void onResultStored(const QString &testID, const storage::ResultValues &row, const QString &picturePath);
    // A result goes out now: which destinations it has by the settings.
    void startDeliveries(const QString &testID, bool automatic, const QString &pictureProblem);
    // An answer of a destination (or a destination left out) is in.
    void deliveryAnswered(const QString &testID, DestinationOutcomes::Destination destination, bool ok,
                          const QString &reason, bool notSent = false);
    void batchOver();

    MeasurementFlow *m_flow = nullptr;
    std::unique_ptr<SessionPartner> m_partner;
    std::unique_ptr<qxlink::LinkSession> m_link;
    upload::ResultUploads *m_uploads = nullptr;
    remotedb::RemoteDatabase *m_remote = nullptr;
    QTimer *m_pollTimer = nullptr;
    qxlink::LinkWindow *m_window = nullptr;
    std::optional<PcTestPerson> m_pcPerson;
    DeliveryLedger m_deliveries;
    // Why the picture of a result being stored was not saved, until it goes out.
    QHash<QString, QString> m_pictureProblems;
    QString m_siteId;
    int m_remoteLoginTimeoutSeconds = 5;
};

} // namespace measurement

Q_DECLARE_METATYPE(DestinationOutcomes)
Q_DECLARE_METATYPE(DestinationOutcomes::Batch)

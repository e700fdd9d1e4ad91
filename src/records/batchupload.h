#pragma once

#include "selection.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <memory>

class QThread;
namespace upload { class Uploader; enum class Transfer; }

// The batch upload of stored results to the result server, for selections
// of any size: the results are read and their JSON made on a thread of
// their own, in parts of bounded size (each part one JSON array, the batch
// body of its results), and posted one part after the other through the
// uploads' transfer; the next part is made while one is under way, so at
// most two parts are in memory. A part succeeds on a 2xx answer containing
// "upload ok". The first part that fails ends the upload (the server would
// most likely refuse the rest too); a cancel ends it at once. The outcome
// says how many results each part delivered.
namespace records {

struct BatchUploadLimits
{
    int resultsPerPart = 1000;          // at most this many results in one part
    int bytesPerPart = 4 * 1024 * 1024; // and no more bytes than this (one result at least)
};

struct BatchUploadOutcome
{
    struct Part
    {
        int first = 0;     // index of its first TestID in the selection
        int results = 0;   // results it carried (and delivered when ok)
        bool ok = false;
        // A part that failed without an answer after it went out (given up
        // on, cancelled): the server may have taken it.
        bool known = true;
        QString reason;    // why it failed
    };
    int selected = 0;      // TestIDs selected
    int delivered = 0;     // results the server took
    int unknown = 0;       // results of parts whose answer never came: whether they arrived is not known
    int withoutRow = 0;    // selected TestIDs without a stored result (nothing to send)
    QList<Part> parts;     // the parts posted, in order
    bool cancelled = false;
    QString failure;       // why the upload ended early (empty: it did not)
    int notSent() const { return selected - delivered - unknown - withoutRow; }
    bool ok() const { return failure.isEmpty() && !cancelled; }
};

// "第1–3部分各 1000 条, 第4部分 12 条": how many results each part
// delivered, runs of equal parts told once (UI language).
QString partsText(const QList<BatchUploadOutcome::Part> &parts);

class PartBuilder;

class BatchUpload : public QObject
{
    Q_OBJECT

public:
    // Posts through `uploader` (its timeout and TLS setting); the results
    // are read from the database file of the default connection.
    explicit BatchUpload(upload::Uploader &uploader, const BatchUploadLimits &limits = {}, QObject *parent = nullptr);
    ~BatchUpload() override;

    // Starts the upload of the results of `selection`, in its order, to
    // `url`. The TestIDs are gone through on the upload's thread.
    void start(const Selection &selection, const QUrl &url);
    // Ends the upload: the part under way is broken off, no other is sent.
    void cancel();
    bool running() const { return m_running; }

signals:
    // Results delivered so far and results selected.
    void progress(int delivered, int selected);
    void finished(const records::BatchUploadOutcome &outcome);

private:
    friend class PartBuilder;
    void partBuilt(int first, int next, int results, int withoutRow, const QByteArray &body, const QString &error,
                   bool last);
    void transferFinished(upload::Transfer kind, const QString &label, bool ok, const QString &reason, quint64 send,
                          bool known);
    void postNext();
    void finish(const QString &failure);
    // Emits progress() with the results delivered so far.
    void tell();

    // The uploader may go first (both belong to the same window).
    QPointer<upload::Uploader> m_uploader;
    BatchUploadLimits m_limits;
    QThread *m_thread = nullptr;
    PartBuilder *m_builder = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    QUrl m_url;
    BatchUploadOutcome m_outcome;
    bool m_running = false;
    // The part made and waiting to be posted, and the one under way.
    struct Ready
    {
        bool valid = false;
        int first = 0, next = 0, results = 0;
        QByteArray body;
    } m_ready;
    QString m_label;      // of the part under way (empty: none)
    int m_postedFirst = 0, m_postedResults = 0;
    bool m_building = false;
    bool m_lastBuilt = false; // no part is left to make
    int m_serial = 0;
    bool m_telling = false; // progress() is being emitted (tell())
};

} // namespace records

Q_DECLARE_METATYPE(records::BatchUploadOutcome)

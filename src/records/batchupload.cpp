#include "batchupload.h"

#include "failurereason.h"

#include "batchbody.h"
#include "lockwait.h"
#include "resultkeys.h"
#include "uploader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSqlDatabase>
#include <QSqlError>
#include <QThread>

namespace records {

namespace {

QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("records", text, disambiguation, n);
}

} // namespace

QString partsText(const QList<BatchUploadOutcome::Part> &parts)
{
    QStringList runs;
    for (int i = 0; i < parts.size();) {
        int end = i;
        while (end + 1 < parts.size() && parts.at(end + 1).ok == parts.at(i).ok
               && parts.at(end + 1).known == parts.at(i).known && parts.at(end + 1).results == parts.at(i).results)
            ++end;
        const QString which = end == i ? tr("第%1部分").arg(i + 1) : tr("第%1–%2部分").arg(i + 1).arg(end + 1);
        const QString count = end == i ? tr("%n 条", nullptr, parts.at(i).results) : tr("各 %n 条", nullptr, parts.at(i).results);
        runs << which + QLatin1Char(' ') + count
                + (parts.at(i).ok ? QString() : parts.at(i).known ? tr("(没有送达)") : tr("(结果不明)"));
        i = end + 1;
    }
    return runs.join(QStringLiteral(", "));
}

// Reads the results and makes the parts, on the upload's own thread, with
// a connection of its own to the database file. The results are read a
// page at a time, each page one statement run to its end, so a writer (a
// measurement being stored) never waits on the upload for long.
class PartBuilder : public QObject
{
public:
    PartBuilder(const Selection &selection, const QString &databaseFile, const BatchUploadLimits &limits,
                std::shared_ptr<std::atomic<bool>> cancel, QPointer<BatchUpload> front)
        : m_selection(selection)
        , m_file(databaseFile)
        , m_limits(limits)
        , m_cancel(std::move(cancel))
        , m_front(front)
    {
    }

    // Makes the next part and hands it to the front.
    void build()
    {
        QString error;
        const int first = m_taken;
        int results = 0, withoutRow = 0;
        QByteArray body("[");
        QStringList named;
        if (open(&error)) {
            while (results < m_limits.resultsPerPart && !*m_cancel) {
                if (m_ready.isEmpty() && !readPage(&error))
                    break;
                if (m_ready.isEmpty())
                    break; // every TestID gone through
                const Read &read = m_ready.first();
                if (read.row.isEmpty()) {
                    ++withoutRow;
                    ++m_taken;
                    m_ready.removeFirst();
                    continue;
                }
                const QByteArray object = QJsonDocument(batchObject(read.row)).toJson(QJsonDocument::Compact);
                // One result at least, else none that would pass the limit.
                if (results > 0 && body.size() + 1 + object.size() + 1 > m_limits.bytesPerPart)
                    break;
                if (results > 0)
                    body += ',';
                body += object;
                named << QString::fromUtf8(read.testID);
                ++results;
                ++m_taken;
                m_ready.removeFirst();
            }
        }
        body += ']';
        // A read given up because of the cancel is the cancel.
        if (*m_cancel)
            error.clear();
        if (!error.isEmpty())
            body.clear();
        const bool last = m_ready.isEmpty() && m_exhausted;
        // Which results go in this part, logged here rather than all at
        // once on the window's thread (200,000 TestIDs are a line of 3 MB).
        if (!named.isEmpty())
            qDebug().noquote() << "批量上传体成分数据,第" << first + 1 << "至" << m_taken << "条,测试编号:"
                               << named.join(QLatin1Char(','));
        QPointer<BatchUpload> front = m_front;
        const int next = m_taken;
        // Taken once no statement of the window's thread waits for the
        // local database.
        QMetaObject::invokeMethod(
            front.data(),
            [front, first, next, results, withoutRow, body, error, last] {
                storage::LockWait::instance().whenFree(front,
                                                       [front, first, next, results, withoutRow, body, error, last] {
                                                           if (front)
                                                               front->partBuilt(first, next, results, withoutRow,
                                                                                body, error, last);
                                                       });
            },
            Qt::QueuedConnection);
    }

    void release() { m_reader.reset(); }

private:
    struct Read
    {
        QByteArray testID;
        QVector<QVariant> row; // empty: no result stored under it
    };

    bool open(QString *error)
    {
        if (!m_reader)
            m_reader = std::make_unique<storage::ReaderConnection>(m_file, m_cancel);
        return m_reader->open(error);
    }

    // The next page of TestIDs of the selection, read.
    bool readPage(QString *error)
    {
        const QVector<QByteArray> page = m_selection.next(&m_position, storage::kReadPageRows);
        if (page.isEmpty()) {
            m_exhausted = true;
            return true;
        }
        QVector<QVector<QVariant>> rows;
        if (!storage::ResultPageReader(batchColumns(), m_reader->database()).read(page, &rows, error))
            return false;
        for (int i = 0; i < page.size(); ++i)
            m_ready.append({page.at(i), rows.at(i)});
        return true;
    }

    const Selection m_selection;
    const QString m_file;
    const BatchUploadLimits m_limits;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    QPointer<BatchUpload> m_front;
    std::unique_ptr<storage::ReaderConnection> m_reader;
    int m_position = 0;   // where the next page of the selection starts
    bool m_exhausted = false;
    int m_taken = 0;      // TestIDs of the selection gone into parts (or without a row)
    QList<Read> m_ready;  // read, not yet in a part
};

BatchUpload::BatchUpload(upload::Uploader &uploader, const BatchUploadLimits &limits, QObject *parent)
    : QObject(parent)
    , m_uploader(&uploader)
    , m_limits(limits)
    , m_cancel(std::make_shared<std::atomic<bool>>(false))
{
    qRegisterMetaType<records::BatchUploadOutcome>();
    m_limits.resultsPerPart = qMax(1, m_limits.resultsPerPart);
    connect(m_uploader, &upload::Uploader::transferFinished, this, &BatchUpload::transferFinished);
}

BatchUpload::~BatchUpload()
{
    *m_cancel = true;
    if (m_uploader) {
        disconnect(m_uploader, nullptr, this, nullptr);
        if (!m_label.isEmpty())
            m_uploader->abort(m_label);
    }
    if (m_thread) {
        // The part being made is finished or given up first; its connection
        // goes on its own thread.
        QMetaObject::invokeMethod(m_builder, [builder = m_builder] { builder->release(); },
                                  Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_builder;
        delete m_thread;
    }
}

void BatchUpload::start(const Selection &selection, const QUrl &url)
{
    if (m_running || m_thread)
        return;
    m_running = true;
    m_url = url;
    m_outcome = BatchUploadOutcome();
    m_outcome.selected = selection.count();
    qDebug() << "batch upload of" << selection.count() << "results in parts of at most" << m_limits.resultsPerPart
             << "results and" << m_limits.bytesPerPart << "bytes to" << url.toString(QUrl::RemovePassword);
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("batch upload"));
    m_builder = new PartBuilder(selection, storage::ReaderConnection::fileOfDefault(), m_limits, m_cancel, this);
    m_builder->moveToThread(m_thread);
    m_thread->start();
    m_building = true;
    QMetaObject::invokeMethod(m_builder, [builder = m_builder] { builder->build(); }, Qt::QueuedConnection);
    tell();
    if (m_running && m_outcome.cancelled)
        finish(QString());
}

void BatchUpload::tell()
{
    // A listener may let events in while it shows the count (a modal
    // progress dialog's setValue() does). What comes meanwhile (a part made,
    // a cancel) is taken up once the count is told, never inside it: else
    // the upload could end (and its window take the progress away) under
    // the listener's feet, or go on from a state the caller no longer holds.
    const QScopedValueRollback<bool> telling(m_telling, true);
    emit progress(m_outcome.delivered, m_outcome.selected);
}

void BatchUpload::cancel()
{
    if (!m_running)
        return;
    qDebug() << "batch upload cancelled after" << m_outcome.delivered << "results";
    *m_cancel = true;
    m_outcome.cancelled = true;
    if (m_telling)
        return; // taken up once the count is told (tell())
    if (!m_label.isEmpty() && m_uploader)
        m_uploader->abort(m_label); // its outcome comes back and ends the upload
    else
        finish(QString());
}

void BatchUpload::partBuilt(int first, int next, int results, int withoutRow, const QByteArray &body,
                            const QString &error, bool last)
{
    if (m_telling) {
        // Handed over while the count is told: taken up after it (tell()).
        QMetaObject::invokeMethod(
            this, [this, first, next, results, withoutRow, body, error, last] {
                partBuilt(first, next, results, withoutRow, body, error, last);
            },
            Qt::QueuedConnection);
        return;
    }
    m_building = false;
    if (!m_running)
        return;
    m_outcome.withoutRow += withoutRow;
    if (!error.isEmpty()) {
        qWarning().noquote() << "batch upload: the results could not be read:" << error;
        finish(tr("结果无法读取: %1").arg(storage::failureReason(error)));
        return;
    }
    if (m_outcome.cancelled) {
        if (m_label.isEmpty())
            finish(QString());
        return;
    }
    m_lastBuilt = last;
    if (results > 0)
        m_ready = {true, first, next, results, body};
    else if (!m_lastBuilt) {
        // Only TestIDs without a result: on to the next ones.
        m_building = true;
        QMetaObject::invokeMethod(m_builder, [builder = m_builder] { builder->build(); }, Qt::QueuedConnection);
        return;
    }
    if (m_label.isEmpty())
        postNext();
}

void BatchUpload::postNext()
{
    if (!m_ready.valid) {
        if (m_lastBuilt && !m_building)
            finish(QString());
        return;
    }
    const Ready part = m_ready;
    m_ready = Ready();
    m_postedFirst = part.first;
    m_postedResults = part.results;
    m_label = QStringLiteral("batch part %1 (results %2 to %3 of %4)")
                  .arg(++m_serial)
                  .arg(part.first + 1)
                  .arg(part.next)
                  .arg(m_outcome.selected);
    if (!m_uploader) {
        finish(tr("已取消"));
        return;
    }
    m_uploader->postJson(m_label, m_url, part.body, QByteArrayLiteral("upload ok"));
    // The next part is made while this one is under way.
    if (!m_lastBuilt) {
        m_building = true;
        QMetaObject::invokeMethod(m_builder, [builder = m_builder] { builder->build(); }, Qt::QueuedConnection);
    }
}

void BatchUpload::transferFinished(upload::Transfer, const QString &label, bool ok, const QString &reason, quint64,
                                   bool known)
{
    if (label != m_label || m_label.isEmpty())
        return;
    m_label.clear();
    BatchUploadOutcome::Part part;
    part.first = m_postedFirst;
    part.results = m_postedResults;
    part.ok = ok;
    part.known = ok || known;
    part.reason = reason;
    m_outcome.parts << part;
    if (!part.known)
        m_outcome.unknown += part.results;
    qDebug().noquote() << "batch upload part" << m_outcome.parts.size()
                       << (ok ? "delivered" : part.known ? "failed:" : "not answered:") << reason
                       << part.results << "results";
    if (!ok) {
        finish(m_outcome.cancelled ? QString() : reason);
        return;
    }
    m_outcome.delivered += part.results;
    tell();
    if (m_outcome.cancelled) {
        finish(QString());
        return;
    }
    postNext();
}

void BatchUpload::finish(const QString &failure)
{
    if (!m_running)
        return;
    m_running = false;
    *m_cancel = true;
    m_outcome.failure = failure;
    m_ready = Ready();
    qDebug().noquote() << "batch upload ended: delivered" << m_outcome.delivered << "of" << m_outcome.selected
                       << "not known" << m_outcome.unknown
                       << "without a stored result" << m_outcome.withoutRow << "parts:" << partsText(m_outcome.parts)
                       << (failure.isEmpty() ? QString() : "failure: " + failure)
                       << (m_outcome.cancelled ? "cancelled" : "");
    emit finished(m_outcome);
}

} // namespace records

#include "exportjob.h"

#include "filewrite.h"
#include "progresspace.h"
#include "resultkeys.h"

#include <QDebug>
#include <QSaveFile>
#include <QThread>

namespace records {

ExportJob::ExportJob(QObject *parent)
    : QObject(parent)
{
}

ExportJob::~ExportJob()
{
    if (!m_thread)
        return;
    *m_stop = true;
    m_thread->wait();
    delete m_thread;
}

namespace {

// The export itself, on the connection `db`; the file put in place of the
// old one once every line reached the disk. A failure or a cancel drops it:
// the file that was there stays.
ExportOutcome writeFile(QSaveFile &file, const Selection &selection, bool everything, const QSqlDatabase &db,
                        const Progress &step, const Stopped &stopped)
{
    ExportOutcome outcome = everything ? exportTable(file, step, db, stopped)
                                       : exportSelection(file, selection, step, db, stopped);
    if (outcome.ok && !outcome.cancelled) {
        outcome.ok = filewrite::commit(file, &outcome.error);
    } else {
        // A write that failed is told in the operator's words; a read
        // that failed keeps its own.
        if (outcome.writeFailed || file.error() != QFileDevice::NoError)
            outcome.error = filewrite::failureText(file, file.fileName());
        file.cancelWriting();
    }
    return outcome;
}

} // namespace

void ExportJob::start(std::unique_ptr<QSaveFile> file, const Selection &selection, bool everything)
{
    if (m_thread || m_done)
        return;
    const QString database = storage::ReaderConnection::fileOfDefault();
    const int interval = progressIntervalMs;
    // The progress, at a human pace, and the cancel, asked after each row.
    const auto steps = [this, interval, stop = m_stop] {
        auto pace = std::make_shared<ProgressPace>(interval);
        return Progress([this, pace, stop](int done, int total) {
            if (pace->due(done, total))
                QMetaObject::invokeMethod(this, [this, done, total] { emit progress(done, total); },
                                          Qt::QueuedConnection);
            return !*stop;
        });
    };
    const Stopped stopped = [stop = m_stop] { return bool(*stop); };
    if (database.isEmpty()) {
        // A database no other connection can read (in memory): written
        // here, on the program's own connection.
        const ExportOutcome outcome =
            writeFile(*file, selection, everything, QSqlDatabase::database(), steps(), stopped);
        m_done = true;
        QMetaObject::invokeMethod(this, [this, outcome] { emit finished(outcome); }, Qt::QueuedConnection);
        return;
    }
    QSaveFile *out = file.release();
    m_thread = QThread::create([this, out, selection, everything, database, step = steps(), stopped, stop = m_stop] {
        const std::unique_ptr<QSaveFile> owned(out);
        ExportOutcome outcome;
        storage::ReaderConnection reader(database, stop);
        if (reader.open(&outcome.error)) {
            outcome = writeFile(*owned, selection, everything, reader.database(), step, stopped);
        } else {
            owned->cancelWriting();
        }
        // Stopped while it waited for the database (a wait given up for the
        // cancel fails as busy): a cancel, with nothing written.
        if (*stop && !outcome.ok && !outcome.writeFailed) {
            outcome.ok = true;
            outcome.cancelled = true;
            outcome.error.clear();
        }
        // The job waits for this thread before it goes: it is there.
        QMetaObject::invokeMethod(this, [this, outcome] { end(outcome); }, Qt::QueuedConnection);
    });
    m_thread->setObjectName(QStringLiteral("result export"));
    // The file is written and closed on the export's thread.
    out->moveToThread(m_thread);
    m_thread->start();
}

void ExportJob::cancel()
{
    if (!running())
        return;
    qDebug() << "result export cancelled";
    *m_stop = true;
}

void ExportJob::end(const ExportOutcome &outcome)
{
    m_done = true;
    m_thread->wait();
    emit finished(outcome);
}

} // namespace records

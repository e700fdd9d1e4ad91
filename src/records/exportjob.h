#pragma once

#include "resultexport.h"
#include "selection.h"

#include <QObject>

#include <atomic>
#include <memory>

class QSaveFile;
class QThread;

namespace records {

// An export of results to a file, written on a thread of its own with a
// connection of its own to the database file: the window goes on while the
// rows are read and written, its progress shows at a human pace, and a
// cancel ends the export after the line under way. The file is kept with
// the whole lines written (also after a cancel), or dropped on a failure.
class ExportJob : public QObject
{
    Q_OBJECT
public:
    explicit ExportJob(QObject *parent = nullptr);
    // Stops the export under way and waits for its thread.
    ~ExportJob() override;

    // How often progress() is emitted at most.
    int progressIntervalMs = 100;

    // Writes the results of `selection`, or every stored result when
    // `everything`, into `file` (opened for writing; the job's from now on).
    // The rows are read from the database file of the default connection.
    void start(std::unique_ptr<QSaveFile> file, const Selection &selection, bool everything);
    // Ends the export after the line under way.
    void cancel();
    bool running() const { return m_thread != nullptr && !m_done; }

signals:
    // Results gone through so far, of `total`.
    void progress(int done, int total);
    // The export ended, the file kept or dropped.
    void finished(const records::ExportOutcome &outcome);

private:
    void end(const ExportOutcome &outcome);

    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
    bool m_done = false;
};

} // namespace records

#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace measurement {
class Station;
}

// The dialog of a batch transfer: all stored records or a range of
// collection dates, the progress, and the buttons that start, refresh and
// stop the transfer. It starts and ends the transfer with the station's
// operations and shows what the station announces (progress, the end with
// its counts, a transfer broken off, where the results went); whether a
// transfer runs and when it is over is the station's to say. The main
// window listens to its signals for what it shows itself.
class batchdlg : public QDialog
{
    Q_OBJECT
public:
    explicit batchdlg(measurement::Station &station);

    // The command that starts the transfer over TCP for the dialog's choice.
    QString batchCommand() const;

    QSpinBox *fromYear = nullptr, *fromMonth = nullptr, *fromDay = nullptr;
    QSpinBox *toYear = nullptr, *toMonth = nullptr, *toDay = nullptr;
    QRadioButton *allButton = nullptr;
    QLabel *countValue = nullptr, *stateValue = nullptr, *collectedValue = nullptr;
    QLabel *notStoredValue = nullptr; // records handed over that could not be stored
    QLabel *summaryValue = nullptr;   // at the end: received, stored, stored before, not stored
    // Where the stored results went: the counts per destination, then the
    // failed TestIDs; a box of a few lines that scrolls, however many failed.
    QPlainTextEdit *deliveriesValue = nullptr;
    QLabel *databaseWaitValue = nullptr; // a statement waiting for the local database, and why
    QProgressBar *progress = nullptr;
    QPushButton *startButton = nullptr, *refreshButton = nullptr, *stopButton = nullptr;

signals:
    void signBeginBatch();
    void signEndBatch();
    void signRefreshBatch();

public slots:
    // Progress of the running transfer: `handled` records handed over, the
    // collected count shows `stored`, `notStored` the records that could not
    // be stored (the rest of `handled` had been stored before).
    void displayBatchProgress(int handled, int stored, int notStored = 0);
    // The transfer received everything: the summary names all of them.
    void displayBatchEnd(int handled, int stored, int notStored = 0);
    // The transfer was broken off (lost connection, silent instrument):
    // `handled` records handed over, `stored` of them stored. Another
    // start is possible.
    void showInterrupted(int handled, int stored, int notStored = 0);
    // The operator's stop is taken; the record asked for before it is still
    // on its way (it is counted as it comes).
    void showStopping(int handled, int stored, int notStored);
    // The operator's stop is done: the counts are what the database holds
    // of the transfer. Another start is possible.
    void showStopped(int handled, int stored, int notStored);
    // Where the transfer's stored results went, as the station tells it
    // (counts per destination, the TestIDs that failed); `failed` shows it
    // in red.
    void showDeliveries(const QString &text, bool failed);
    void emBeginBatch();
    void emEndBatch();
    void emRefreshBatch();
    void allButtomFunction();

public:
    // Why the records not stored so far were not stored (each reason once,
    // for the operator); the summary at the end names them.
    void setNotStoredReasons(const QStringList &reasons) { m_notStoredReasons = reasons; }
    // The report pictures not saved so far and why (each reason once); the
    // summary at the end counts them beside the records not stored.
    void setPicturesNotSaved(int count, const QStringList &reasons)
    {
        m_picturesNotSaved = count;
        m_pictureReasons = reasons;
    }

    // However the dialog goes (its close button, Escape, a button that
    // accepts), a transfer still running ends with it.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // The wrapped texts keep all their lines in sight at the dialog's width.
    void resizeEvent(QResizeEvent *event) override;

private:
    void endRunningTransfer();
    void showState(int handled, int stored, int notStored, bool finished);
    void showProgress(int handled, bool finished);
    void showCounts(int handled, int stored, int notStored, bool finished);
    void showCountWords(int stored, int notStored);

    measurement::Station &m_station;
    QLabel *m_notice = nullptr;
    QLabel *m_collectedCaption = nullptr, *m_collectedUnit = nullptr;
    QLabel *m_notStoredCaption = nullptr, *m_notStoredUnit = nullptr;
    bool m_interrupted = false; // showing a transfer broken off or stopped
    bool m_stopping = false;    // the operator's stop waits for the record on its way
    QStringList m_notStoredReasons;
    int m_picturesNotSaved = 0;
    QStringList m_pictureReasons;
};

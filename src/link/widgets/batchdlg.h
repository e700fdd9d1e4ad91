#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The dialog of a batch transfer: all stored records or a range of
// collection dates, the progress, and the buttons that start, refresh and
// stop the transfer. The main window's slots answer its signals.
class batchdlg : public QDialog
{
    Q_OBJECT
public:
    batchdlg();

    // The command that starts the transfer over TCP for the dialog's choice.
    QString batchCommand() const;

    QSpinBox *fromYear = nullptr, *fromMonth = nullptr, *fromDay = nullptr;
    QSpinBox *toYear = nullptr, *toMonth = nullptr, *toDay = nullptr;
    QRadioButton *allButton = nullptr;
    QLabel *countValue = nullptr, *stateValue = nullptr, *collectedValue = nullptr;
    QProgressBar *progress = nullptr;
    QPushButton *startButton = nullptr, *refreshButton = nullptr, *stopButton = nullptr;

signals:
    void signBeginBatch();
    void signEndBatch();
    void signRefreshBatch();
    void signclear();

public slots:
    // Progress after a step of the transfer: `data` records handled and stored.
    void displayTid(int data);
    // Progress when not every handled record was stored: the transfer ends
    // by `handled`, the collected count shows `stored`.
    void displayBatchProgress(int handled, int stored);
    // The transfer was broken off (lost connection, silent instrument):
    // `handled` records handed over, `stored` of them stored. Another
    // start is possible.
    void showInterrupted(int handled, int stored);
    void emBeginBatch();
    void emEndBatch();
    void emRefreshBatch();
    void allButtomFunction();

public:
    // However the dialog goes (its close button, Escape, a button that
    // accepts), a transfer still running ends with it.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void endRunningTransfer();

    bool m_interrupted = false; // showing a broken-off transfer
};

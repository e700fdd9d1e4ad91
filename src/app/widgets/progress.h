#pragma once

#include <QString>

#include <functional>

class ProgressPace;
class QProgressDialog;

// The two helpers every long list operation uses to show its progress.

// Titles the dialog, fixes its width at 300, sets the range 0..total,
// shows it and sets the value 0.
void startProgress(QProgressDialog *dialog, int total, const QString &title);

// Draws a progress just started on the screen before work that holds the
// window's thread for a while without a step (a file read for its
// encoding, a delete's first rows): returns once it is drawn (waiting for
// the window system at most 100 ms), so that work never runs without a
// sign.
void drawProgressNow(QProgressDialog *dialog);

// The pointer shows the program busy from the making of this object to its
// end, shown at once (the window system gets the change before the work
// starts): for a window that reads a long list before it can show, made
// right after the click and ended before the window opens.
class BusyPointer
{
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

// Keeps the dialog up from the click until the caller closes it, after the
// last step of what follows the work (the list read again, a count): it
// does not close itself at the last step, and a cancel does not take it
// away but turns it into a note that the work is stopping.
void keepUntilClosed(QProgressDialog *dialog);

// Closes the dialog when done == total or when cancel was pressed, unless
// it is kept until closed (the caller checks wasCanceled() itself and
// leaves its loop), sets the value and the label, and lets pending events
// run once.
void stepProgress(QProgressDialog *dialog, int done, int total, const QString &action,
                  const QString &language);

// The step callback of a long job whose total is known only as it runs:
// raises the dialog's maximum to the total, shows a step when `pace` says
// so (with stepProgress) and answers false once cancel was pressed. The
// dialog and the pace outlive the job.
std::function<bool(int done, int total)> progressSteps(QProgressDialog *dialog, ProgressPace *pace,
                                                      const QString &action, const QString &language);

#pragma once

#include <QProgressDialog>
#include <QString>

#include <functional>
#include <memory>

class ProgressPace;
class QCloseEvent;
class QWidget;

// The progress of every long operation of the program. It stays on the
// screen from startProgress() until the program closes it (close()), after
// the last step of what follows the work (the list read again, a count):
// it does not close itself at its last step, and the operator's cancel,
// however given (its 取消 button, the Escape key, the window's own close
// button), does not take it away either: the work is told (canceled(),
// wasCanceled()) and the dialog says that the work is stopping, drawn at
// once, until the program closes it. A dialog without a cancel button
// cannot be cancelled or closed by the operator at all. It is modal to the
// window it stands over.
class WorkProgress : public QProgressDialog
{
    Q_OBJECT

public:
    explicit WorkProgress(QWidget *parent = nullptr);

    // Hidden only by the program's own close().
    void setVisible(bool visible) override;

    // The value, maximum and label of `done` of `total` (progressLabel()),
    // unless the operator cancelled: the dialog then goes on saying that
    // the work is stopping. Runs no event loop.
    void showStep(int done, int total, const QString &action, const QString &language);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void operatorCancelled();

    bool m_closing = false; // the program's close() under way
};

// Titles the dialog, gives it its first `label`, fixes its width at 300,
// sets the range 0..total, shows it, sets the value 0 and draws it on the
// screen (drawProgressNow): it shows what it says from its first picture.
void startProgress(WorkProgress *dialog, int total, const QString &title, const QString &label);

// Draws a progress just started on the screen before work that holds the
// window's thread for a while without a step (a file read for its
// encoding, a delete's first rows): returns once it is drawn, so that work
// never runs without a sign. A window manager maps a new window only after
// a round trip or two, longer on a loaded machine: the pointer shows the
// program busy while the dialog is waited for (two seconds at most), and
// the dialog is drawn once the window system shows it.
void drawProgressNow(QProgressDialog *dialog);

// Calls `drawn` once, after the first paint of `window` while the window
// system shows it (posted: the paint has been handed over by then); never
// when the window goes first.
void whenFirstDrawn(QWidget *window, std::function<void()> drawn);

// The pointer shows the program busy from the making of this object to its
// end, shown at once (the window system gets the change before the work
// starts): for a window that reads a long list before it can show, made
// right after the click.
class BusyPointer
{
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

    // Ends the busy pointer once `window` is on the screen and drawn (its
    // first paint while the window system shows it has been handed over),
    // or at the end of this object, whichever comes first: the pointer
    // says the program works until the operator sees the window.
    void endOnceDrawn(QWidget *window);
    // Ends it now (once; the end of the object then does nothing).
    void end();

private:
    std::shared_ptr<bool> m_on;
};

// While the operator is asked something in the middle of the program's
// work (a file's encoding, a line to take or skip), every progress on the
// screen that shows its work as busy (no total yet: a bar moving back and
// forth) stands still, from the making of this object to its end: the
// program waits for the answer, and the moving bar would be drawn at the
// screen's pace all that time (a twentieth of a core for nothing).
class StillWhileAsked
{
public:
    StillWhileAsked();
    ~StillWhileAsked();
    StillWhileAsked(const StillWhileAsked &) = delete;
    StillWhileAsked &operator=(const StillWhileAsked &) = delete;

private:
    struct Held;
    std::shared_ptr<Held> m_held;
};

// Shows the step (WorkProgress::showStep) and lets pending events run
// once; the caller checks wasCanceled() itself and leaves its loop.
void stepProgress(WorkProgress *dialog, int done, int total, const QString &action, const QString &language);

// The step callback of a long job whose total is known only as it runs:
// raises the dialog's maximum to the total, shows a step when `pace` says
// so (with stepProgress) and answers false once cancel was pressed. The
// dialog and the pace outlive the job.
std::function<bool(int done, int total)> progressSteps(WorkProgress *dialog, ProgressPace *pace,
                                                      const QString &action, const QString &language);

#pragma once

#include <QString>

#include <functional>
#include <memory>

class ProgressPace;
class QProgressDialog;
class QWidget;

// The two helpers every long list operation uses to show its progress.

// Titles the dialog, gives it its first `label`, fixes its width at 300,
// sets the range 0..total, shows it, sets the value 0 and draws it on the
// screen (drawProgressNow): it shows what it says from its first picture.
void startProgress(QProgressDialog *dialog, int total, const QString &title, const QString &label);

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

#include "progress.h"

#include "progresspace.h"
#include "progresstext.h"
#include "readingclock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QThread>
#include <QWindow>

WorkProgress::WorkProgress(QWidget *parent)
    : QProgressDialog(parent)
{
    // The window it stands over takes no input meanwhile (a second click
    // of the button that started the work, Escape closing that window):
    // the work runs in steps that let events through.
    setWindowModality(Qt::WindowModal);
    // Closed by the program, not by its last step.
    setAutoClose(false);
    setAutoReset(false);
    // The operator's cancel (the button, Escape, the window's close
    // button) comes here in place of the dialog's own cancel(), which
    // would hide it (connected by name when the dialog was made).
    disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));
    connect(this, &QProgressDialog::canceled, this, &WorkProgress::operatorCancelled);
}

void WorkProgress::setVisible(bool visible)
{
    // Escape without a cancel button (QDialog::reject()) and the dialog's
    // own cancel() would hide it: only the program's close() does.
    if (!visible && isVisible() && !m_closing)
        return;
    QProgressDialog::setVisible(visible);
}

void WorkProgress::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous()) {
        // The window's close button: a cancel where there is one; the
        // dialog stays either way.
        event->ignore();
        const QPushButton *cancel = findChild<QPushButton *>();
        if (cancel && cancel->isEnabled() && !wasCanceled())
            emit canceled();
        return;
    }
    // The program's close(): the dialog goes (Qt's cancel() hides it).
    m_closing = true;
    QProgressDialog::closeEvent(event);
    m_closing = false;
}

void WorkProgress::operatorCancelled()
{
    if (m_closing || !isVisible()) {
        cancel();
        return;
    }
    if (wasCanceled())
        return; // said once
    // Qt's cancel() sets the flag the work looks at, and resets the bar:
    // the bar keeps what was done.
    QProgressBar *bar = findChild<QProgressBar *>();
    const int done = bar ? bar->value() : -1;
    cancel();
    if (bar && done >= bar->minimum())
        bar->setValue(done);
    setLabelText(QCoreApplication::translate("progress", "正在停止,请稍候..."));
    // Taken once: the button and its key do nothing more.
    if (QPushButton *button = findChild<QPushButton *>())
        button->setEnabled(false);
    if (QShortcut *escape = findChild<QShortcut *>())
        escape->setEnabled(false);
    // On the screen now: what follows (the list read again) may hold the
    // window's thread without a turn of the event loop.
    repaint();
}

void WorkProgress::showStep(int done, int total, const QString &action, const QString &language)
{
    if (wasCanceled())
        return; // it says that the work stops
    if (maximum() != total)
        setMaximum(total);
    // The bar itself: the dialog's setValue() runs the event loop when the
    // dialog is modal.
    if (QProgressBar *bar = findChild<QProgressBar *>())
        bar->setValue(qBound(bar->minimum(), done, bar->maximum()));
    setLabelText(progressLabel(done, total, action, language));
}

void startProgress(WorkProgress *dialog, int total, const QString &title, const QString &label)
{
    // The pointer says the program works while the dialog is made ready
    // for the screen (its first showing lays it out and styles it), until
    // it is drawn.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto plainAgain = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    // At least this wide; wider where its label needs it (large type).
    dialog->setMinimumWidth(300);
    dialog->setRange(0, total);
    dialog->show();
    dialog->setValue(0);
    // On the screen before the work starts, however late the window
    // manager maps it.
    drawProgressNow(dialog);
}

namespace {

bool waitingForTheWindowSystem(const QWidget *window)
{
    return window->isVisible() && window->windowHandle() && !window->windowHandle()->isExposed();
}

// Ends a busy pointer that is still on (once).
void endBusy(bool &on)
{
    if (!on)
        return;
    on = false;
    QApplication::restoreOverrideCursor();
}

// Calls a function after the first paint of a window that the window
// system shows.
class FirstDrawn : public QObject
{
public:
    FirstDrawn(QWidget *window, std::function<void()> drawn)
        : QObject(window)
        , m_drawn(std::move(drawn))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && m_drawn && window->windowHandle()
            && window->windowHandle()->isExposed()) {
            QMetaObject::invokeMethod(
                this,
                [this, drawn = std::move(m_drawn)] {
                    drawn();
                    deleteLater();
                },
                Qt::QueuedConnection);
            m_drawn = nullptr;
        }
        return false;
    }

private:
    std::function<void()> m_drawn;
};

} // namespace

namespace {

// Waits, two seconds at most, while `waiting` holds: the windows are
// painted, the operator's input waits, and the pointer says the program
// works (set without a turn of its own: the passes hand it to the window
// system, and no timer runs meanwhile).
void waitForTheWindowSystem(const std::function<bool()> &waiting)
{
    if (!waiting())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto plainAgain = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // No socket is read meanwhile: no wait for a peer counts this time.
    const readingclock::Hold held;
    QElapsedTimer waited;
    waited.start();
    while (waiting() && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers
                                        | QEventLoop::X11ExcludeTimers);
        if (waiting())
            QThread::msleep(2);
    }
}

} // namespace

void drawProgressNow(QProgressDialog *dialog)
{
    // A window shown is drawn only once the window system has mapped it.
    waitForTheWindowSystem([dialog] { return waitingForTheWindowSystem(dialog); });
    if (dialog->isVisible())
        dialog->repaint();
}

BusyPointer::BusyPointer()
    : m_on(std::make_shared<bool>(true))
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

BusyPointer::~BusyPointer()
{
    end();
}

void BusyPointer::end()
{
    endBusy(*m_on);
}

void whenFirstDrawn(QWidget *window, std::function<void()> drawn)
{
    new FirstDrawn(window, std::move(drawn));
}

void BusyPointer::endOnceDrawn(QWidget *window)
{
    if (!*m_on)
        return;
    whenFirstDrawn(window, [on = m_on] { endBusy(*on); });
}

void stepProgress(WorkProgress *dialog, int done, int total, const QString &action, const QString &language)
{
    dialog->showStep(done, total, action, language);
    QCoreApplication::processEvents();
}

std::function<bool(int, int)> progressSteps(WorkProgress *dialog, ProgressPace *pace, const QString &action,
                                            const QString &language)
{
    return [dialog, pace, action, language](int done, int total) {
        if (pace->due(done, total))
            stepProgress(dialog, done, total, action, language);
        return !dialog->wasCanceled();
    };
}

struct StillWhileAsked::Held
{
    QList<QPointer<QProgressBar>> bars;
};

StillWhileAsked::StillWhileAsked()
    : m_held(std::make_shared<Held>())
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *progress = qobject_cast<QProgressDialog *>(window);
        if (!progress || !progress->isVisible() || progress->minimum() != 0 || progress->maximum() != 0)
            continue;
        // Its moving bar out of sight meanwhile: the toolkit moves a busy
        // bar for as long as it is shown, whatever it is set to.
        if (auto *bar = progress->findChild<QProgressBar *>(); bar && bar->isVisible()) {
            bar->hide();
            m_held->bars << bar;
        }
    }
}

StillWhileAsked::~StillWhileAsked()
{
    for (const QPointer<QProgressBar> &bar : qAsConst(m_held->bars)) {
        if (bar)
            bar->show();
    }
}

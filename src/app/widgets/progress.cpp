#include "progress.h"

#include "progresspace.h"
#include "progresstext.h"
#include "readingclock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>
#include <QWindow>

void startProgress(QProgressDialog *dialog, int total, const QString &title, const QString &label)
{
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

// Notes the window system showing a window (an expose that leaves it
// exposed) from its making on.
class ExposeSeen : public QObject
{
public:
    explicit ExposeSeen(QWindow *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }
    ~ExposeSeen() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    bool seen() const { return m_seen || !m_window; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && m_window && m_window->isExposed())
            m_seen = true;
        return false;
    }

private:
    QPointer<QWindow> m_window;
    bool m_seen = false;
};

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

void keepUntilClosed(QProgressDialog *dialog)
{
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    // The dialog's cancel hides it (its own handler runs first, connected
    // when the dialog was made): shown again at once, saying it stops.
    // Only the operator's press does this; the caller's close at the end
    // does not bring it back.
    QPushButton *cancel = dialog->findChild<QPushButton *>();
    if (!cancel)
        return;
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog, cancel] {
        dialog->setLabelText(QCoreApplication::translate("progress", "正在停止,请稍候..."));
        cancel->setEnabled(false);
        // Hidden and shown again, the window is mapped again by the window
        // manager: it is drawn once the window system shows it anew (its
        // old exposure says nothing of that).
        std::unique_ptr<ExposeSeen> exposed;
        if (dialog->windowHandle())
            exposed = std::make_unique<ExposeSeen>(dialog->windowHandle());
        dialog->show();
        if (exposed)
            waitForTheWindowSystem([&exposed, dialog] { return dialog->isVisible() && !exposed->seen(); });
        drawProgressNow(dialog);
    });
}

void stepProgress(QProgressDialog *dialog, int done, int total, const QString &action,
                  const QString &language)
{
    // A dialog kept until closed says it stops once cancelled: no step
    // overwrites that.
    if (!dialog->autoClose() && dialog->wasCanceled())
        return;
    if (dialog->autoClose() && (done == total || dialog->wasCanceled()))
        dialog->close();
    dialog->setValue(done);
    dialog->setLabelText(progressLabel(done, total, action, language));
    QCoreApplication::processEvents();
}

std::function<bool(int, int)> progressSteps(QProgressDialog *dialog, ProgressPace *pace, const QString &action,
                                            const QString &language)
{
    return [dialog, pace, action, language](int done, int total) {
        if (dialog->maximum() != total)
            dialog->setMaximum(total);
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

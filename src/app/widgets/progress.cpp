#include "progress.h"

#include "progresspace.h"
#include "progresstext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QWindow>

void startProgress(QProgressDialog *dialog, int total, const QString &title)
{
    dialog->setWindowTitle(title);
    // At least this wide; wider where its label needs it (large type).
    dialog->setMinimumWidth(300);
    dialog->setRange(0, total);
    dialog->show();
    dialog->setValue(0);
}

void drawProgressNow(QProgressDialog *dialog)
{
    // A window shown is drawn only once the window system has mapped it:
    // waited for a moment at most, then drawn at once.
    QElapsedTimer waited;
    waited.start();
    while (dialog->isVisible() && dialog->windowHandle() && !dialog->windowHandle()->isExposed()
           && waited.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers
                                            | QEventLoop::X11ExcludeTimers,
                                        5);
    if (dialog->isVisible())
        dialog->repaint();
}

BusyPointer::BusyPointer()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

BusyPointer::~BusyPointer()
{
    QApplication::restoreOverrideCursor();
}

void stepProgress(QProgressDialog *dialog, int done, int total, const QString &action,
                  const QString &language)
{
    if (done == total)
        dialog->close();
    if (dialog->wasCanceled())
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

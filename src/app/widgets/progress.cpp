#include "progress.h"

#include "progresspace.h"
#include "progresstext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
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
        dialog->show();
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

#pragma once

// A cancel given as the operator gives it: the Cancel button of the
// progress dialog the work shows pressed, or the Escape key pressed in it,
// once.

#include <QApplication>
#include <QEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <climits>
#include <functional>

// While it lives, presses the Cancel button of a shown progress dialog once
// the dialog's value is at or past `at` (AtOnce: as soon as it shows). Only
// once: the press itself sends events the filter sees again, and a dialog
// kept on screen while the work stops is not pressed twice. `then`, when
// given, runs on the next turn of the event loop after the press, when the
// work has heard of the cancel.
class ProgressCanceller : public QObject
{
public:
    static constexpr int AtOnce = INT_MIN;
    enum class How { Button, Escape };

    explicit ProgressCanceller(int at, std::function<void()> then = {}, How how = How::Button)
        : m_at(at), m_then(std::move(then)), m_how(how)
    {
        qApp->installEventFilter(this);
    }
    ~ProgressCanceller() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *) override
    {
        if (cancelled)
            return false;
        for (QObject *o = watched; o; o = o->parent()) {
            if (auto *progress = qobject_cast<QProgressDialog *>(o)) {
                // Only a shown dialog is complete enough to be asked.
                QPushButton *button = progress->findChild<QPushButton *>();
                if (button && button->isEnabled() && progress->isVisible() && progress->value() >= m_at
                    && !progress->wasCanceled()) {
                    cancelled = true;
                    if (m_how == How::Button) {
                        button->click();
                    } else {
                        // The dialog in front has the keyboard, as on a desktop.
                        QApplication::setActiveWindow(progress);
                        QTest::keyClick(progress, Qt::Key_Escape);
                    }
                    if (m_then)
                        QTimer::singleShot(0, progress, m_then);
                }
                break;
            }
        }
        return false;
    }

    bool cancelled = false;

private:
    int m_at;
    std::function<void()> m_then;
    How m_how;
};

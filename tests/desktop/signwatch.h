#pragma once

#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QVector>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

// Watches, from a thread and an X connection of its own, what an operator
// sees of the program on a real X server while it works:
//   - whether the window's thread answers (a call posted to it every few
//     milliseconds is taken),
//   - the pointer's shape where it stands (the server's own cursor, read
//     with XFIXES),
//   - whether a progress dialog is on the screen and drawn (the server
//     drew into its window since it was shown: XDAMAGE on the root window
//     reports every drawing; a window the program never drew into keeps
//     what lay beneath it).
// It clicks as the operator does (XTEST), into the window under the point.
class SignWatch : public QObject
{
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    // One look at the screen.
    struct Sample
    {
        Clock::time_point at;
        // The window's thread took a call in the last 50 ms: told, but no
        // sign by itself (a window that waits for the window manager
        // answers, and the operator sees nothing of the click).
        bool answers = false;
        bool busy = false;     // the pointer shows the program busy
        bool progress = false; // a progress dialog is shown and drawn
        QString cursor;        // the pointer's name
        quint64 cursorKey = 0; // its picture
    };

    // The longest stretch without a sign (the busy pointer, a progress).
    struct Stretch
    {
        qint64 ms = 0;
        qint64 startMs = 0; // since the click
        QString seen;       // what the screen showed then
    };

    SignWatch();
    ~SignWatch() override;

    // Opens the X connection and starts looking; false with the reason.
    bool start(QString *why);

    // A click at `at` (global X coordinates) made by the watch's thread;
    // the looks of a measure start here.
    void click(QPoint at);
    // The Escape key pressed instead, into the window that has the focus.
    void pressEscape();
    // The pointer moved to `to` (global), as a hand resting on the
    // program's window; returns once a look has been taken there.
    bool movePointerTo(QPoint to);
    // The mouse dragged with its button held from `from` to `to`.
    void drag(QPoint from, QPoint to);
    // The window manager of this display held still for `ms` from the
    // moment the program took each click (as on a loaded desktop, where it
    // maps a new window late); false when it was not found.
    bool holdWindowManagerAtClicks(int ms);
    // A click on the cancel button of the progress dialog on the screen
    // once one has been drawn for `afterMs`.
    void cancelOnceDrawn(int afterMs);
    bool cancelClicked() const { return m_cancelClicked; }

    // The looks since the last click(), and the stretch without a sign up
    // to now.
    QVector<Sample> samplesSinceClick() const;
    // Up to `untilMs` since the click.
    Stretch longestWithoutSign(qint64 untilMs) const;
    qint64 msSinceClick() const;

    // Learns the pointer the program shows busy on this server (a cursor
    // the toolkit made has no name): the pointer is moved to `over`, a
    // window of the program, and the busy pointer set while it is read.
    // False when it could not be seen.
    bool learnBusyPointer(QPoint over);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct X;
    void run();

    std::unique_ptr<X> m_x;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_lastAnswerNs{0};
    std::atomic<bool> m_pingPending{false};
    mutable std::mutex m_lock;
    // Guarded by m_lock:
    QVector<Sample> m_samples;
    Clock::time_point m_clickAt;
    bool m_clickQueued = false;
    bool m_escape = false;
    QPoint m_dragTo; // the end of a drag from m_clickPoint (null: a click)
    QPoint m_clickPoint;
    int m_cancelAfterMs = -1;
    QPoint m_cancelPoint; // the cancel button's middle within its window
    unsigned long m_cancelWindow = 0; // that window (0: no cancel shown)
    struct Shown
    {
        unsigned long window = 0;
        Clock::time_point shownAt;
    };
    QVector<Shown> m_progress;
    std::atomic<bool> m_cancelClicked{false};
    QPoint m_moveTo; // a move of the pointer asked for (null: none)
    QSet<quint64> m_busyKeys;
    std::atomic<int> m_wmPid{0};
    std::atomic<int> m_holdWmMs{0};
    std::atomic<bool> m_holdArmed{false};
    std::atomic<qint64> m_wmHeldNs{0};
    quint64 m_lastKey = 0;
    quint64 m_looks = 0; // looks taken so far
    bool m_learning = false;
    quint64 m_learnNot = 0;
};

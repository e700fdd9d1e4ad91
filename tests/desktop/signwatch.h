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
        // The window's thread so far, from the system's scheduler: the
        // time it ran, and the time it was ready to run and waited for a
        // processor (a loaded machine's doing, not the program's).
        qint64 ranNs = -1; // -1: not known
        qint64 queuedNs = 0;
    };

    // A stretch without a sign (the busy pointer, a progress): its wall
    // time, and of it the time the window's thread ran and the time it
    // waited for a processor. What is left of the wall is the program's
    // own: it worked, or it waited (for the window manager, a lock, a
    // reply) showing nothing.
    struct Stretch
    {
        qint64 ms = 0;
        qint64 ranMs = -1; // -1: not known (no scheduler figures)
        qint64 queuedMs = 0;
        qint64 startMs = 0; // since the click
        QString seen;       // what the screen showed then
        // The part of the stretch that is the program's: all of it but the
        // time its thread waited for a processor.
        qint64 programMs() const { return ms - queuedMs; }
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
    // once one has been drawn for `afterMs`; or, with `escape`, the Escape
    // key pressed once such a progress has the keyboard.
    void cancelOnceDrawn(int afterMs, bool escape = false);
    bool cancelClicked() const { return m_cancelClicked; }

    // The looks since the last click(), and the stretch without a sign up
    // to now.
    QVector<Sample> samplesSinceClick() const;
    // Up to `untilMs` since the click: the stretch whose part that is the
    // program's is the longest, and the longest by the wall.
    Stretch longestWithoutSign(qint64 untilMs) const;
    Stretch longestWallWithoutSign(qint64 untilMs) const;
    qint64 msSinceClick() const;

    // Learns the pointers the program shows busy on this server (a cursor
    // the toolkit made has no name): the pointer is moved to `over`, a
    // window of the program, and each busy pointer (the wait, and the
    // arrow working in the background) set while it is read. False when
    // one could not be seen.
    bool learnBusyPointer(QPoint over);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct X;
    void run();
    QVector<Stretch> stretchesWithoutSign(qint64 untilMs) const;

    std::unique_ptr<X> m_x;
    long m_windowThread = 0; // the window's thread, as the system knows it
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
    bool m_cancelByEscape = false;
    QPoint m_cancelPoint; // the cancel button's middle within its window
    unsigned long m_cancelWindow = 0; // that window (0: no cancel shown)
    bool m_progressActive = false; // a progress shown has the keyboard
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

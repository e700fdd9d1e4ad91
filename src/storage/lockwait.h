#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>

class QSqlDatabase;

namespace storage {

// How a statement of the program waits for a lock another program holds on
// the local database (a database tool, a second copy of the program).
//
// SQLite's own wait sleeps inside the statement: the window froze for the
// whole wait. Here the wait is the program's: between its tries the
// program's windows are painted and the wait is announced (waiting(), each
// second) with its reason, so the operator sees why nothing moves; at its
// limit the statement fails as before ("database is locked").
//
// The limit (`lockWaitMs`) holds for what the operator asked for, not for
// each statement: the statements that meet the lock before the program is
// back in its event loop (one click, one import, one store) share it, and
// once it is spent each of them gives up at the first lock it meets. What
// waits in SQLite's own way (the connections of other threads, below) is
// not counted here.
//
// Re-entrancy. A statement waits inside SQLite, on the one GUI thread: no
// other statement may run on that connection until it is done. So the pass
// between two tries lets through what keeps the windows painted and holds
// back everything that could start a statement or open a box:
//   - the operator's input (clicks, keys) waits in the window system's
//     queue and is delivered after the wait; closing a window is refused
//     while the wait lasts;
//   - socket notifications wait (nothing is read from the instrument link
//     or the network meanwhile). The event loop of most platforms keeps
//     them itself; the GLib one (Linux) delivers them all the same, and
//     the pass drops them there: such a notification says a socket can be
//     read or written, and GLib says it again at every turn of the event
//     loop while that holds, so it comes again after the wait;
//   - every timer event is held back: a timer whose event is held stays
//     armed and fires once the wait is over, a repeating one skips its
//     beats (the remote database's start). The waits for a peer (the
//     link's tick and reply waits, upload timeouts, the FTP stall timer)
//     count with readingclock.h, whose clocks stand still for the whole
//     wait: what a peer sent meanwhile is read before any of them ends;
//   - a paint runs no statement: a view draws only what was read before
//     (a list's page not read yet is read after the paint, the report
//     sheet when its window is told what to show).
// What passes: calls posted to the GUI thread are delivered, for Qt's
// event loop offers no way to keep them. They are
//   - queued signals from other threads (the remote database's answers,
//     the parts of a batch upload, a sort's new order, an export's end),
//   - calls queued with QMetaObject::invokeMethod() and single shots of
//     0 ms (QTimer::singleShot(0, ...) is such a call: the uploader's
//     finished transfers arrive so),
//   - the window system's paint and layout events themselves.
// Each of them that may lead to a statement or a box passes its work on
// through whenFree(), which keeps it until the wait is over: the remote
// database's answers (remotedatabase.cpp), finished transfers and uploads
// (uploader.cpp), the parts of a batch upload (batchupload.cpp), the
// remote person look-up (mainwindow.cpp), a list's rows read again
// (rowpages.cpp), the first rows of a list in a sort's new order
// (resultlistmodel.cpp) and the report sheet (paintarea.cpp). An export's
// end touches no statement and opens no box. What slips
// through is named in the log as a fault: a statement that starts on a
// watched connection, and a modal window shown, while a statement waits
// ("... inside a wait for the local database").
//
// Reads a window makes on its own, not asked by the operator (a list's
// page a view showed), wait a moment at most and without a pass (Quiet),
// so the window stays responsive; what could not be read is shown as
// waiting and read again a moment later (RowPages). The wait is over once
// the statement is done and the
// program is back in its event loop: then waitOver() is announced and what
// whenFree() kept runs, in the order it came.
class LockWait : public QObject
{
    Q_OBJECT

public:
    static LockWait &instance();

    // Every statement on the open connection `db` waits up to `limitMs` for
    // a lock another program holds, as above. Connections used on the GUI
    // thread only. False, with Qt's own blocking wait of `limitMs` in force,
    // when the SQLite the driver runs on is not the one the program was
    // built with (its handle cannot be used safely then).
    static bool install(QSqlDatabase &db, int limitMs);

    // A connection of a thread of its own (a sort, an export, the parts of
    // a batch upload): each statement waits up to `limitMs` for a lock and
    // gives up at once when `*stop` is set, so that whoever set it and
    // waits for the thread is not held. `wait` outlives the connection.
    // False (SQLite's own wait in force) as for install().
    struct StoppableWait
    {
        int limitMs = 0;
        const std::atomic<bool> *stop = nullptr;
        // Told, on the connection's thread, at each slice of a wait how long
        // the statement has waited so far (unset: told to nobody).
        std::function<void(qint64 waitedMs)> waiting;
    };
    static bool installStoppable(QSqlDatabase &db, const StoppableWait *wait);

    // The limit the program's own connection was given (install()), or 0.
    int limitMs() const { return m_limitMs; }

    // A statement is waiting, or has waited and the program is not back in
    // its event loop yet.
    bool underWay() const { return m_underWay; }
    // The program is inside a statement's wait now: what runs is the pass
    // that paints the windows, so nothing may be read from the database.
    bool inWait() const { return m_inBusy > 0; }

    // Runs `work` now when no wait is under way, else once it is over, in
    // the order given; dropped when `context` is gone by then.
    void whenFree(QObject *context, std::function<void()> work);

    // The statements started on the program's own connection (install())
    // since the program began: a test sees from it whether a step (a paint)
    // ran one.
    quint64 statementsStarted() const { return m_statements.load(); }

    // Statements started while an object of this class lives wait a moment
    // at most and without a pass (a read the operator did not ask for).
    class Quiet
    {
    public:
        Quiet();
        ~Quiet();
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;
    };

    // Holds the program as a statement's wait does (above: the windows are
    // painted; the operator's input, timers, sockets and what whenFree()
    // is given wait) while `busy` answers true, for work of a thread of its
    // own that the program must not write beside (a backup): `turn` runs
    // on the GUI thread between two passes (a progress shown), and must
    // start no statement. GUI thread only.
    void holdWhile(const std::function<bool()> &busy, const std::function<void()> &turn);

    // What the operator is told while a statement waits (UI language).
    static QString operatorText(qint64 waitedMs, int limitMs);

signals:
    // A statement waits for the database: shown after a moment, then each
    // second, with the reason and how long it has waited.
    void waiting(const QString &text);
    // The wait that waiting() told of is over (the statement ran, or gave
    // up and failed with its own error).
    void waitOver();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LockWait() = default;
    static int onBusy(void *context, int count);
    static int onStatement(unsigned type, void *context, void *statement, void *text);
    int busy(int count, int limitMs);
    void pass();
    void checkLater();
    void waitIsOver();

    struct Held
    {
        QPointer<QObject> context;
        std::function<void()> work;
    };

    QElapsedTimer m_clock;      // since the waiting statement first met the lock
    qint64 m_spentMs = 0;       // waited by the earlier statements of this wait
    qint64 m_statementMs = 0;   // waited by the statement now (or last) waiting
    bool m_underWay = false;
    std::atomic<int> m_limitMs{0}; // read by the readers of other threads
    bool m_told = false;        // waiting() was emitted for this wait
    bool m_checkPosted = false;
    int m_inBusy = 0;           // inside the busy handler now (nested: a statement of a pass)
    int m_quiet = 0;
    qint64 m_toldSecond = -1;
    QList<Held> m_held;
    std::atomic<quint64> m_statements{0};
};

} // namespace storage

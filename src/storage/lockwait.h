#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QSqlDatabase;

namespace storage {

// How a statement of the program waits for a lock another program holds on
// the local database (a database tool, a second copy of the program).
//
// SQLite's own wait sleeps inside the statement: the window froze for the
// whole wait. Here the wait is the program's: the statement still waits up
// to its limit (`lockWaitMs`) and then fails as before ("database is
// locked"), but between its tries the program's windows are painted and
// the wait is announced (waiting(), each second) with its reason, so the
// operator sees why nothing moves.
//
// Re-entrancy. A statement waits inside SQLite, on the one GUI thread: no
// other statement may run on that connection until it is done. So the pass
// between two tries lets through what keeps the windows painted and holds
// back everything that could start a statement:
//   - the operator's input (clicks, keys) waits in the window system's
//     queue and is delivered after the wait; closing a window is refused
//     while the wait lasts;
//   - socket notifications wait (nothing is read from the instrument link
//     or the network meanwhile);
//   - every timer event is held back: a timer whose event is held stays
//     armed and fires once the wait is over, a repeating one skips its
//     beats (the link's tick, reply waits, upload timeouts, the remote
//     database's start);
//   - calls posted to the GUI thread are delivered (Qt's event loop offers
//     no way to keep them): the answers that other threads post and that
//     may lead to a statement (the remote database, finished network
//     transfers, the parts of a batch upload) are passed on through
//     whenFree(), which keeps them until the wait is over;
//   - what a view paints is read only from what it holds: a list's page
//     not read yet, and the report sheet, are read after the wait
//     (inWait()).
// Statements started while a window paints (a list's page) wait without a
// pass (Quiet): a paint cannot paint again from within itself. The wait is
// over once the statement is done and the program is back in its event
// loop: then waitOver() is announced and what whenFree() kept runs, in the
// order it came.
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

    // A statement is waiting, or has waited and the program is not back in
    // its event loop yet.
    bool underWay() const { return m_underWay; }
    // The program is inside a statement's wait now: what runs is the pass
    // that paints the windows, so nothing may be read from the database.
    bool inWait() const { return m_inBusy > 0; }

    // Runs `work` now when no wait is under way, else once it is over, in
    // the order given; dropped when `context` is gone by then.
    void whenFree(QObject *context, std::function<void()> work);

    // Statements started while an object of this class lives wait without
    // a pass (they run while a window paints).
    class Quiet
    {
    public:
        Quiet();
        ~Quiet();
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;
    };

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
    bool m_underWay = false;
    bool m_told = false;        // waiting() was emitted for this wait
    bool m_checkPosted = false;
    int m_inBusy = 0;           // inside the busy handler now (nested: a statement of a pass)
    int m_quiet = 0;
    qint64 m_toldSecond = -1;
    QList<Held> m_held;
};

} // namespace storage

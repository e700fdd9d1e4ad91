#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The time a wait for a peer may count: only the time the program could
// read what the peer sent.
//
// Now and then the program holds its input and its sockets on the window's
// thread: while a statement waits for another program's lock on the local
// database, while a backup runs, while the window system is given a moment
// to show a window (storage::LockWait, the progress windows). Nothing is read
// from the network, the instrument link or an FTP server meanwhile, and no
// timer runs. A peer that answered during such a hold has answered; a wait
// whose deadline counted the hold would give it up for silence the program
// itself caused (an upload told "no answer in 30 s" while the answer waited
// unread). So every wait for a peer (the upload timeouts, the FTP stall
// timer, the link's poll tick that counts its reply waits, a reply's silence)
// counts with the clocks below, which stand still while the program holds.
namespace readingclock {

// Milliseconds the program has held its input and sockets since it began,
// the hold under way included.
qint64 heldMs();

// Marks a hold for as long as it lives (the window's thread; holds inside a
// hold count once).
class Hold
{
public:
    Hold();
    ~Hold();
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;
};

// Like QElapsedTimer, less the time held since start().
class ReadingClock
{
public:
    void start();
    void invalidate() { m_wall.invalidate(); }
    bool isValid() const { return m_wall.isValid(); }
    // Milliseconds since start() in which the program could read.
    qint64 elapsed() const;

private:
    QElapsedTimer m_wall;
    qint64 m_heldAtStart = 0;
};

// Like QTimer, its interval counted in time the program could read: a
// timeout due during a hold comes once the rest of the interval has passed
// after it, so what a peer sent meanwhile is read first. Single shot unless
// setSingleShot(false); a repeating one counts each beat from the last.
class ReadingTimer : public QObject
{
    Q_OBJECT

public:
    explicit ReadingTimer(QObject *parent = nullptr);

    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }
    void setInterval(int ms) { m_intervalMs = qMax(0, ms); }
    int interval() const { return m_intervalMs; }
    // (Re)starts the count from now.
    void start(int ms);
    void start() { start(m_intervalMs); }
    void stop();
    bool isActive() const { return m_active; }

signals:
    void timeout();

private:
    void due();

    QTimer m_timer;
    ReadingClock m_clock;
    int m_intervalMs = 0;
    bool m_singleShot = true;
    bool m_active = false;
};

} // namespace readingclock

#include "readingclock.h"

#include <atomic>

namespace readingclock {

namespace {

// Monotonic milliseconds since the first look.
qint64 now()
{
    static const QElapsedTimer since = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return since.elapsed();
}

std::atomic<qint64> heldBefore{0}; // the holds that are over
std::atomic<qint64> holdStart{-1}; // the hold under way began then (-1: none)
int depth = 0;                     // holds open now (the window's thread)

} // namespace

qint64 heldMs()
{
    const qint64 start = holdStart.load();
    return heldBefore.load() + (start >= 0 ? now() - start : 0);
}

Hold::Hold()
{
    if (depth++ == 0)
        holdStart = now();
}

Hold::~Hold()
{
    if (--depth == 0) {
        heldBefore += now() - holdStart.load();
        holdStart = -1;
    }
}

void ReadingClock::start()
{
    m_wall.start();
    m_heldAtStart = heldMs();
}

qint64 ReadingClock::elapsed() const
{
    if (!m_wall.isValid())
        return 0;
    return qMax<qint64>(0, m_wall.elapsed() - (heldMs() - m_heldAtStart));
}

ReadingTimer::ReadingTimer(QObject *parent)
    : QObject(parent)
{
    // Not early: a coarse timer may end a twentieth before its time, and the
    // rest would be waited for once more.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ReadingTimer::due);
}

void ReadingTimer::start(int ms)
{
    m_intervalMs = qMax(0, ms);
    m_active = true;
    m_clock.start();
    m_timer.start(m_intervalMs);
}

void ReadingTimer::stop()
{
    m_active = false;
    m_timer.stop();
}

void ReadingTimer::due()
{
    if (!m_active)
        return;
    const qint64 read = m_clock.elapsed();
    if (read < m_intervalMs) {
        // Part of the interval went by while the program held its sockets:
        // the rest is waited for now.
        m_timer.start(int(m_intervalMs - read));
        return;
    }
    if (m_singleShot) {
        m_active = false;
    } else {
        m_clock.start();
        m_timer.start(m_intervalMs);
    }
    emit timeout();
}

} // namespace readingclock

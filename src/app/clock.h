#pragma once

#include <QDateTime>

// The program's one source of "now": TestIDs, ages, "today" and log times
// all ask it, so a test can fix the time.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const;
    QDate today() const { return now().date(); }

    // The clock in force; the system clock unless a test installed another.
    static Clock &instance();
    // Installs `clock` (not owned); nullptr goes back to the system clock.
    static void setInstance(Clock *clock);
};

// A clock that stands still at a set time (for tests and replays).
class FixedClock : public Clock
{
public:
    explicit FixedClock(const QDateTime &at) : m_at(at) {}
    QDateTime now() const override { return m_at; }
    void set(const QDateTime &at) { m_at = at; }
    void advance(qint64 seconds) { m_at = m_at.addSecs(seconds); }

private:
    QDateTime m_at;
};

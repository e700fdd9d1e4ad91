#include "calendarday.h"

#include "clock.h"

#include <QDateTime>

#include <atomic>

namespace {

std::atomic<CalendarDay *> made{nullptr};

// The shortest wait for the next day: a clock that stands still just
// before its midnight (a fixed one) is looked at no more than once a second.
constexpr qint64 kLeastWaitMs = 1000;

} // namespace

CalendarDay::CalendarDay(QObject *parent)
    : QObject(parent)
{
    m_nextDay.setSingleShot(true);
    // To the millisecond: a coarse timer may end minutes early on a wait
    // of hours.
    m_nextDay.setTimerType(Qt::PreciseTimer);
    connect(&m_nextDay, &QTimer::timeout, this, &CalendarDay::look);
    m_day = Clock::instance().today();
    look();
}

CalendarDay::~CalendarDay()
{
    CalendarDay *self = this;
    made.compare_exchange_strong(self, nullptr);
}

void CalendarDay::look()
{
    const QDateTime now = Clock::instance().now();
    const QDate day = now.date();
    const QDateTime midnight(day.addDays(1), QTime(0, 0), now.timeSpec());
    m_nextDay.start(int(qBound(kLeastWaitMs, now.msecsTo(midnight) + 1, qint64(24) * 3600 * 1000)));
    if (day == m_day)
        return;
    m_day = day;
    emit changed(m_day);
}

CalendarDay *CalendarDay::existing()
{
    return made.load();
}

namespace global {

CalendarDay &calendarDay()
{
    static CalendarDay owner;
    made.store(&owner);
    return owner;
}

} // namespace global

#include "clock.h"

#include "calendarday.h"

#include <atomic>

namespace {
Clock systemClock;
std::atomic<Clock *> installed{nullptr};
}

QDateTime Clock::now() const
{
    return QDateTime::currentDateTime();
}

Clock &Clock::instance()
{
    Clock *c = installed.load();
    return c ? *c : systemClock;
}

void Clock::setInstance(Clock *clock)
{
    installed.store(clock);
    // The day is looked at again on the clock now in force.
    if (CalendarDay *day = CalendarDay::existing())
        QMetaObject::invokeMethod(day, &CalendarDay::look);
}

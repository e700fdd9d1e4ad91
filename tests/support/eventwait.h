#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include "testpace.h"

// Runs the event loop until `done()` holds or `calmMs` has passed at the
// machine's pace (pacedMs, testpace.h); true when it held. Unlike
// QTest::qWaitFor it does not sleep between rounds, so peers with
// millisecond timers (the fake instrument) keep their pace.
template <typename Condition> bool waitUntil(Condition done, int calmMs)
{
    const int timeoutMs = pacedMs(calmMs);
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer beat; // wakes the loop now and then to look at the clock
    beat.start(2);
    QEventLoop loop;
    while (!done()) {
        if (elapsed.elapsed() >= timeoutMs)
            return false;
        loop.processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

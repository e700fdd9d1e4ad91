#include "testpace.h"

#include "pacemeter.h"

#include <QString>

#include <algorithm>
#include <climits>

#include <unistd.h>

namespace {

double positiveFromEnvironment(const char *name, double fallback)
{
    bool ok = false;
    const double value = qEnvironmentVariable(name).toDouble(&ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

double testPace()
{
    static const double cap = positiveFromEnvironment("QX_TEST_PACE_CAP", QX_TEST_PACE_CAP);
    static const double atStart = [] {
        const double given = positiveFromEnvironment("QX_TEST_PACE", 0);
        return given > 0 ? given : pacemeter::probe();
    }();
    pacemeter::Sched own;
    for (const auto &thread : pacemeter::threadsOf(::getpid())) {
        own.runMs += thread.second.runMs;
        own.waitMs += thread.second.waitMs;
    }
    // A fifth of a second of CPU time tells this process's pace apart from
    // the grain of its first slices.
    return pacemeter::bounded(std::max(atStart, pacemeter::paceOf(own, 200, pacemeter::kCalm)), cap);
}

int pacedMs(int calmMs)
{
    return int(std::min<double>(INT_MAX, calmMs * testPace()));
}

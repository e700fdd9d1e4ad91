#pragma once

// The machine's pace: how many times longer work takes here and now than on
// a calm machine, measured from the time a thread waits for a processor.
// Plain C++ (no Qt), shared by the tests' launcher (pacedrun.cpp) and the
// tests themselves (testpace.h).

#include <sys/types.h>

#include <utility>
#include <vector>

namespace pacemeter {

// The pace of a machine with nothing else running.
constexpr double kCalm = 1.0;

// The CPU time threads used and the time they waited, runnable, for a
// processor, in milliseconds (the kernel's schedstat).
struct Sched
{
    double runMs = 0;
    double waitMs = 0;
};

// A thread that only computes, timed: it spins on the calling thread until
// it has used `cpuMs` of CPU time (or `wallCapMs` of wall time passed) and
// gives its wall time over its CPU time, so 3 where it got a third of a
// processor. Never below kCalm.
double probe(double cpuMs = 40, double wallCapMs = 3000);

// (run + wait) / run: 3 where runnable threads waited twice as long for a
// processor as they ran. `fallback` when they ran less than `enoughMs`, too
// little to tell.
double paceOf(const Sched &s, double enoughMs, double fallback);

// Every thread of process `pid` with its counts so far, by thread id; empty
// when the process is gone or the kernel keeps no such counts.
std::vector<std::pair<long, Sched>> threadsOf(pid_t pid);

// `value` held between kCalm and `cap`.
double bounded(double value, double cap);

} // namespace pacemeter

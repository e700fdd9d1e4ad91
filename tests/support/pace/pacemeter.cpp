/*
 * Measures the machine's pace in two ways. probe() times a busy loop on the calling thread against
 * the wall clock, and threadsOf() reads each thread's run and wait from
 * /proc/<pid>/task/<tid>/schedstat, which paceOf() turns into a pace. bounded() holds any pace
 * between kCalm and a cap; nothing here keeps state between calls, so callers combine the results.
 */
#include "pacemeter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include <dirent.h>

namespace pacemeter {

namespace {

double clockMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    // Milliseconds from the given clock, so a thread's CPU time and its wall time compare in one
    // unit.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace

double probe(double cpuMs, double wallCapMs)
{
    const double wall0 = clockMs(CLOCK_MONOTONIC);
    const double cpu0 = clockMs(CLOCK_THREAD_CPUTIME_ID);
    // volatile forces every step of the loop to be done, so each pass truly spends CPU time.
    volatile unsigned spin = 0;
    double cpu = 0, wall = 0;
    do {
        for (int i = 0; i < 20000; ++i)
            spin = spin * 1664525u + 1013904223u;
        cpu = clockMs(CLOCK_THREAD_CPUTIME_ID) - cpu0;
        wall = clockMs(CLOCK_MONOTONIC) - wall0;
    } while (cpu < cpuMs && wall < wallCapMs);
    return cpu > 0 ? std::max(kCalm, wall / cpu) : kCalm;
}

double paceOf(const Sched &s, double enoughMs, double fallback)
{
    // Too little run time to tell returns the fallback, e.g. 5 ms run against the launcher's 20
    // ms; this also keeps the division below from dividing by zero.
    if (s.runMs < enoughMs || s.runMs <= 0)
        return fallback;
    return std::max(kCalm, (s.runMs + s.waitMs) / s.runMs);
}

std::vector<std::pair<long, Sched>> threadsOf(pid_t pid)
{
    std::vector<std::pair<long, Sched>> threads;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return threads;
    while (const dirent *entry = readdir(dir)) {
        char *end = nullptr;
        const long tid = std::strtol(entry->d_name, &end, 10);
        if (!end || *end || tid <= 0)
            continue;
        // "<run ns> <waited ns> <slices>"
        FILE *file = std::fopen((tasks + '/' + entry->d_name + "/schedstat").c_str(), "r");
        if (!file)
            continue;
        unsigned long long run = 0, waited = 0;
        if (std::fscanf(file, "%llu %llu", &run, &waited) == 2)
            threads.push_back({tid, Sched{run / 1e6, waited / 1e6}});
        std::fclose(file);
    }
    closedir(dir);
    return threads;
}

double bounded(double value, double cap)
{
    // A cap below kCalm is raised to kCalm, so the result is never under 1.
    return std::min(std::max(value, kCalm), std::max(cap, kCalm));
}

} // namespace pacemeter

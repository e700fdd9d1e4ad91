// A check of the benchmarks themselves: preloaded (LD_PRELOAD) into a
// process whose executable is named in QX_CPU_DOUBLE_ONLY (names separated
// by commas, e.g. "quenmorax,bench_datalist"), it makes every millisecond of
// CPU time that process uses cost one more: whenever the process has used
// CPU time, the thread the kernel tells spins as long again. The processes
// a doubled one starts (sqlite3, a floor, a receiver) keep their pace: it
// takes itself out of their environment. A benchmark run under
// it must miss a limit: that is what says its figures catch a doubling.
//
//   LD_PRELOAD=libqx_cpudouble.so QX_CPU_DOUBLE_ONLY=bench_startup,quenmorax bench_startup
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/time.h>
#include <unistd.h>

namespace {

double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double armedAtMs = 0; // the process's CPU time when the timer was last armed

void arm()
{
    armedAtMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    itimerval once{};
    once.it_value.tv_usec = 1000; // one-shot: no signal while the handler spins
    setitimer(ITIMER_PROF, &once, nullptr);
}

void onProfile(int)
{
    const int saved = errno;
    const double used = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - armedAtMs;
    const double until = cpuMs(CLOCK_THREAD_CPUTIME_ID) + used;
    while (cpuMs(CLOCK_THREAD_CPUTIME_ID) < until) {
    }
    arm();
    errno = saved;
}

bool named()
{
    const char *only = std::getenv("QX_CPU_DOUBLE_ONLY");
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (!only || n <= 0)
        return false;
    exe[n] = '\0';
    const char *slash = std::strrchr(exe, '/');
    const char *base = slash ? slash + 1 : exe;
    const size_t length = std::strlen(base);
    for (const char *p = only; *p;) {
        const char *end = std::strchr(p, ',');
        const size_t size = end ? size_t(end - p) : std::strlen(p);
        if (size == length && std::strncmp(p, base, size) == 0)
            return true;
        p += size + (end ? 1 : 0);
    }
    return false;
}

__attribute__((constructor)) void start()
{
    if (!named())
        return;
    struct sigaction action{};
    action.sa_handler = onProfile;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPROF, &action, nullptr);
    unsetenv("LD_PRELOAD");
    arm();
}

} // namespace

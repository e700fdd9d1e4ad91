// A check of the benchmarks themselves: preloaded (LD_PRELOAD) into a
// process whose executable is named in QX_CPU_DOUBLE_ONLY (names separated
// by commas, e.g. "quenmorax,bench_datalist"), it makes every millisecond of
// CPU time that process uses cost one more: whenever the process has used
// CPU time, the thread the kernel tells spins as long again. The processes
// a doubled one starts keep their pace unless they are named too: sqlite3,
// a receiver and a floor that is the benchmark itself started again are not
// doubled (the doubled process takes its own name out of the list its
// children get), the program a benchmark starts is. A benchmark run under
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

// The executable's own name, from /proc/self/exe; empty when unknown.
const char *ownName(char *exe, size_t size)
{
    const ssize_t n = readlink("/proc/self/exe", exe, size - 1);
    if (n <= 0)
        return "";
    exe[n] = '\0';
    const char *slash = std::strrchr(exe, '/');
    return slash ? slash + 1 : exe;
}

void takeOwnNameOut()
{
    const char *only = std::getenv("QX_CPU_DOUBLE_ONLY");
    char exe[4096];
    const char *base = ownName(exe, sizeof exe);
    if (!only || !*base)
        return;
    static char rest[4096];
    size_t used = 0;
    const size_t length = std::strlen(base);
    for (const char *p = only; *p;) {
        const char *end = std::strchr(p, ',');
        const size_t size = end ? size_t(end - p) : std::strlen(p);
        if (!(size == length && std::strncmp(p, base, size) == 0) && size > 0
            && used + size + 2 < sizeof rest) {
            if (used > 0)
                rest[used++] = ',';
            std::memcpy(rest + used, p, size);
            used += size;
        }
        p += size + (end ? 1 : 0);
    }
    rest[used] = '\0';
    if (used == 0)
        unsetenv("LD_PRELOAD"); // nothing left to double below it
    setenv("QX_CPU_DOUBLE_ONLY", rest, 1);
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
    // Its children get the list without its own name: a floor that is this
    // executable started again keeps its pace, a named program it starts
    // (the benchmark's quenmorax) is doubled as well.
    takeOwnNameOut();
    arm();
}

} // namespace

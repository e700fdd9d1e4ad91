// Runs one test at the machine's pace:
//
//   qx_pacedrun <budget seconds> <cap> <program> [arguments...]
//
// The budget is the test's time on a calm machine with room to spare. A
// loaded machine runs the same test slower, and a test that fails only for
// that says nothing of the program, so the budget is counted in calm
// seconds: every interval of wall time counts as itself divided by the pace
// of that interval, how many times longer the test's threads took than they
// ran (run + time waited for a processor, over run: the kernel's schedstat of
// every thread of the test and of every process it started). The test is
// ended (SIGTERM to its process group, SIGKILL after a grace) once the calm
// seconds pass the budget, and the line says so.
//
// The test gets the pace measured as it starts (QX_TEST_PACE, by a short
// computation timed on this thread: testpace.h stretches its deadlines by
// it), the cap (QX_TEST_PACE_CAP), and QtTest's own time-out of one test
// function (QTEST_FUNCTION_TIMEOUT, five minutes unless set) times the cap:
// this launcher, which follows the pace while the test runs, is what ends a
// test that hangs. A pace already given in QX_TEST_PACE is the least it
// takes (e.g. under valgrind). The pace is held to the cap: CTest's own
// timeout of the test is the budget times the cap.
//
// The exit code is the test's; a test killed by a signal ends this launcher
// by the same signal, so CTest names it.

#include "pacemeter.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How often the pace is read while the test runs.
constexpr double kSampleSeconds = 1.0;
// A stopped test's grace to end itself (QtTest prints its stacks) before
// it is killed, in calm seconds.
constexpr double kGraceSeconds = 30.0;
// The least CPU time over an interval that tells its pace.
constexpr double kEnoughRunMs = 20.0;

double nowSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

double positive(const char *text, double fallback)
{
    if (!text)
        return fallback;
    char *end = nullptr;
    const double value = std::strtod(text, &end);
    return end != text && value > 0 ? value : fallback;
}

// `root` and every process below it, from the parents /proc names.
std::vector<pid_t> processTree(pid_t root)
{
    std::multimap<pid_t, pid_t> children; // parent -> child
    if (DIR *proc = opendir("/proc")) {
        while (const dirent *entry = readdir(proc)) {
            char *end = nullptr;
            const long pid = std::strtol(entry->d_name, &end, 10);
            if (!end || *end || pid <= 0)
                continue;
            FILE *file = std::fopen((std::string("/proc/") + entry->d_name + "/stat").c_str(), "r");
            if (!file)
                continue;
            char line[1024];
            const size_t n = std::fread(line, 1, sizeof line - 1, file);
            std::fclose(file);
            line[n] = '\0';
            // "pid (name) state ppid ...": the name may hold blanks and ")".
            const char *close = std::strrchr(line, ')');
            char state = 0;
            long parent = 0;
            if (close && std::sscanf(close + 1, " %c %ld", &state, &parent) == 2)
                children.insert({pid_t(parent), pid_t(pid)});
        }
        closedir(proc);
    }
    std::vector<pid_t> tree{root};
    for (size_t i = 0; i < tree.size(); ++i) {
        const auto range = children.equal_range(tree[i]);
        for (auto it = range.first; it != range.second; ++it)
            tree.push_back(it->second);
    }
    return tree;
}

// The run and wait of the test's threads since the last look.
class TreeWatch
{
public:
    explicit TreeWatch(pid_t root) : m_root(root) {}

    pacemeter::Sched sinceLastLook()
    {
        pacemeter::Sched added;
        std::map<long, pacemeter::Sched> seen;
        for (const pid_t pid : processTree(m_root)) {
            for (const auto &thread : pacemeter::threadsOf(pid)) {
                const auto before = m_last.find(thread.first);
                const pacemeter::Sched was = before == m_last.end() ? pacemeter::Sched() : before->second;
                added.runMs += std::max(0.0, thread.second.runMs - was.runMs);
                added.waitMs += std::max(0.0, thread.second.waitMs - was.waitMs);
                seen[thread.first] = thread.second;
            }
        }
        m_last.swap(seen);
        m_total.runMs += added.runMs;
        m_total.waitMs += added.waitMs;
        return added;
    }
    const pacemeter::Sched &total() const { return m_total; }

private:
    pid_t m_root;
    std::map<long, pacemeter::Sched> m_last;
    pacemeter::Sched m_total;
};

void setNumber(const char *name, double value, const char *format)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    setenv(name, text, 1);
}

int usage()
{
    std::fprintf(stderr, "usage: qx_pacedrun <budget seconds> <cap> <program> [arguments...]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4)
        return usage();
    const double budget = positive(argv[1], 0);
    const double cap = positive(argv[2], 0);
    if (budget <= 0 || cap < pacemeter::kCalm)
        return usage();

    const double least = pacemeter::bounded(positive(std::getenv("QX_TEST_PACE"), pacemeter::kCalm), cap);
    const double atStart = pacemeter::bounded(std::max(least, pacemeter::probe()), cap);
    setNumber("QX_TEST_PACE", atStart, "%.2f");
    setNumber("QX_TEST_PACE_CAP", cap, "%g");
    setNumber("QTEST_FUNCTION_TIMEOUT", positive(std::getenv("QTEST_FUNCTION_TIMEOUT"), 300000) * cap, "%.0f");

    sigset_t watched, previous;
    sigemptyset(&watched);
    for (const int s : {SIGCHLD, SIGTERM, SIGINT, SIGHUP})
        sigaddset(&watched, s);
    sigprocmask(SIG_BLOCK, &watched, &previous);

    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("qx_pacedrun: fork");
        return 1;
    }
    if (child == 0) {
        // A group of its own, so that what the test started is ended with
        // it; ended too when this launcher is killed.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        execvp(argv[3], argv + 3);
        std::fprintf(stderr, "qx_pacedrun: cannot run %s: %s\n", argv[3], std::strerror(errno));
        _exit(127);
    }
    setpgid(child, child);

    TreeWatch tree(child);
    const double started = nowSeconds();
    double lastLook = started, calmSeconds = 0, pace = atStart, endAt = -1;
    const char *ended = nullptr; // why the test was stopped
    int status = 0;
    for (;;) {
        const pid_t gone = waitpid(child, &status, WNOHANG);
        if (gone == child)
            break;
        const double now = nowSeconds();
        if (now - lastLook >= kSampleSeconds) {
            const pacemeter::Sched interval = tree.sinceLastLook();
            pace = pacemeter::bounded(std::max(least, pacemeter::paceOf(interval, kEnoughRunMs, pace)), cap);
            calmSeconds += (now - lastLook) / pace;
            lastLook = now;
            if (!ended && calmSeconds > budget) {
                ended = "passed its budget";
                std::printf("qx_pacedrun: %s passed its budget of %.0f s at the machine's pace: %.0f s of wall "
                            "time, %.0f s at a calm pace (pace %.2f at the start, %.2f now); stopped\n",
                            argv[3], budget, now - started, calmSeconds, atStart, pace);
                std::fflush(stdout);
                kill(-child, SIGTERM);
                endAt = now + kGraceSeconds * pace;
            }
        }
        if (endAt >= 0 && now > endAt) {
            kill(-child, SIGKILL);
            endAt = -1;
        }
        timespec wait{0, 250000000};
        siginfo_t info{};
        const int s = sigtimedwait(&watched, &info, &wait);
        if (s == SIGTERM || s == SIGINT || s == SIGHUP) {
            // Stopped from outside (CTest, the operator): passed on.
            kill(-child, s);
            if (!ended) {
                ended = "stopped";
                endAt = nowSeconds() + kGraceSeconds * pace;
            }
        }
    }
    const pacemeter::Sched &total = tree.total();
    std::printf("qx_pacedrun: %.1f s of wall time, the pace %.2f at the start and %.2f over the run (CPU %.1f s, "
                "%.1f s waited for a processor); budget %.0f s at a calm pace\n",
                nowSeconds() - started, atStart, pacemeter::paceOf(total, kEnoughRunMs, atStart), total.runMs / 1e3,
                total.waitMs / 1e3, budget);
    std::fflush(stdout);
    if (WIFSIGNALED(status)) {
        // Ended by the same signal, without a core of this launcher.
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        const int s = WTERMSIG(status);
        std::signal(s, SIG_DFL);
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, s);
        sigprocmask(SIG_UNBLOCK, &only, nullptr);
        kill(getpid(), s);
        return 128 + s;
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    return ended && code == 0 ? 1 : code;
}

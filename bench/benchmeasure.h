#pragma once

// What every benchmark measures with: wall and CPU time of this process and
// of the programs it runs beside it (sqlite3, the program itself), the
// resident memory of this process, and the limits a figure is held to.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <initializer_list>
#include <utility>


// Wall and CPU time of one timed run, in milliseconds; negative when the run
// failed.
struct Timing
{
    double wallMs = -1;
    double cpuMs = -1;
    bool ok() const { return wallMs >= 0 && cpuMs >= 0; }
};

// Times the work between start() and stop() in this process: the wall clock
// and the CPU time of all its threads.
class TimedWork
{
public:
    void start();
    Timing stop() const;

private:
    qint64 m_wallNs = 0;
    double m_cpuStartMs = 0;
};

// The CPU time of all threads of this process so far, in milliseconds.
double processCpuMs();
// The CPU time of the running process `pid` so far (all its threads), in
// milliseconds; -1 when it cannot be read.
double otherProcessCpuMs(qint64 pid);

// Runs `program` with `arguments` to its end, its standard output written to
// `outFile` (none: discarded), and times it: the wall clock from its start
// and the CPU time it used. Failed (negative) when it could not start, did
// not end within `timeoutMs` or ended with a code other than 0.
Timing timedProcess(const QString &program, const QStringList &arguments, const QString &outFile = QString(),
                    int timeoutMs = 600000);
// The same with `input` on the program's standard input, for input too long
// for the command line (whose arguments the system caps). The input is put
// in a file before the clock starts, so the time is the program's alone, as
// with arguments.
Timing timedProcessWithInput(const QString &program, const QStringList &arguments, const QByteArray &input,
                             const QString &outFile = QString(), int timeoutMs = 600000);

// A statement and the values for its "?" placeholders.
struct Read
{
    QString sql;
    QVariantList values;
};
// `reads` run in this process through the program's database driver on
// the default connection, every row of each read: the least a window
// showing those rows can do, beside it in the same process (where a
// sqlite3 process's own start would be most of the time of a small read).
// Failed when a statement fails.
Timing timedReads(const QVector<Read> &reads);
// The same, run again and again until `atLeastMs` of wall time have passed:
// the time of one run of them (a read of a millisecond or less, timed once,
// is mostly the clock's and the scheduler's grain).
Timing timedReadsRepeated(const QVector<Read> &reads, double atLeastMs = 25);

// The medians of wall and CPU time of `runs` (medianOf, benchdata.h); a
// failed timing when one run failed or there is none.
Timing medianTiming(const QVector<Timing> &runs);

// The CPU time of the calling thread so far, in milliseconds.
double threadCpuMs();

// The longest freezes of the window's thread while a piece of work runs in
// its event loop: the longest gap between two ticks of a 10 ms timer on
// that thread (wall time, what the operator sees), and the most CPU time
// the thread itself took between two ticks (a gap's rest is time it waited
// for a processor, which a busy machine makes longer).
struct Freeze
{
    double gapMs = 0;
    double busyMs = 0;
    bool ended = false; // the work ended within the time allowed
};
// Starts `work` from the event loop and watches until `ended` holds (asked
// at every tick), at most `timeoutMs`.
Freeze watchFreezes(const std::function<void()> &work, const std::function<bool()> &ended, int timeoutMs = 1800000);

// Notes when a progress dialog is first drawn after start(): installed on
// the application while a click runs, it measures how long the operator
// waits for the sign that work goes on.
class ProgressWatch : public QObject
{
public:
    ProgressWatch();
    ~ProgressWatch() override;
    void start();
    // Milliseconds from start() to the first paint of a progress dialog;
    // negative while none was drawn.
    double drawnAfterMs() const { return m_drawnAfterMs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qint64 m_startNs = 0;
    double m_drawnAfterMs = -1;
};

// A click that opens a modal window (a list read before it shows): the time
// until the pointer shows the program busy, looked at on the event loop's
// first turn after the click (when it is not busy then, the sign is the
// window itself), and until the window shows; the window is then closed.
// Failed timings when no window showed.
struct OpeningSigns
{
    Timing sign, shown;
};
OpeningSigns openingSigns(const std::function<void()> &click);

// The machine's load average over the last minute, as /proc/loadavg says.
QString loadAverage();

// A key pressed and let go on `target` as the operator presses it (with
// `modifiers`), and the events it caused handled.
void pressKey(QObject *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// `sql` for the sqlite3 shell: each "?" replaced by its value of `values`,
// quoted (the benchmarks' own values, none holding a quote).
QString sqliteShellText(const QString &sql, const QVariantList &values);

// A limit that depends on the size a figure is measured at (each figure's
// own, from its figure on this kind of machine with room for a loaded one,
// so that a doubling of it misses): the limit listed for the largest size
// at or below `size`, the smallest size's below them all.
class SizedLimit
{
public:
    SizedLimit(std::initializer_list<std::pair<int, double>> bySize);
    double at(int size) const;

private:
    QVector<std::pair<int, double>> m_bySize; // by size, ascending
};

// The limits of one benchmark run: each figure is printed with its limit
// and whether it kept it; the run exits with exitCode(), 1 when a figure
// missed its limit (or a measurement failed), so a regression shows at once.
//
// A figure's limit is its calm limit from the table of limits
// (bench/limits.tsv, written by bench/calibrate.py from calm runs of the
// benchmark: see the README), held to the ceiling the benchmark gives (what
// the operator may wait, or the figure's own bound at a size the table does
// not hold). With QX_BENCH_CEILINGS_ONLY=1 the table is left aside and every
// figure is held to its ceiling alone, as the calibration runs them.
//
// A figure against a floor outside the program (sqlite3 in a process of its
// own) shifts when the machine is loaded: the floor waits for a processor in
// another way than the program does, and a doubled program may then keep its
// limit. So the run watches how long its own threads waited for a processor:
// when that was more than a fifth of their time, it says the machine was
// loaded and exits 2, "not judged", whatever the figures: never 0.
class Limits
{
public:
    Limits();
    // Prints "<what>: <value> <unit> (limit <limit> <unit>) ok|MISSED" and
    // counts a value above the limit: the calm limit of this benchmark's
    // figure `what`, at most `ceiling`.
    bool atMost(const QString &what, double value, double ceiling, const QString &unit = QString());
    // A bound the operator is promised, not a limit of the figure (a sign of
    // work within 100 ms of a click: a figure of a millisecond whose
    // doubling means nothing): prints "<what>: <value> <unit>, within
    // <bound> <unit>: yes|NO" and counts a value past it as missed.
    bool within(const QString &what, double value, double bound, const QString &unit = QString());
    // A measurement that could not be made counts as missed.
    void failed(const QString &what);
    int missed() const { return m_missed; }
    // Prints the closing line and gives the exit code.
    int exitCode() const;

private:
    int m_missed = 0;
    int m_uncalibrated = 0;
    QHash<QString, double> m_calm; // figure -> calm limit, of this benchmark
};

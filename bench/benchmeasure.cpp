/*
 * Supplies the timing and judging tools the benchmarks share. Wall time comes from the monotonic
 * clock and CPU time from the process or thread CPU clocks, and TimedWork pairs the two between
 * start() and stop(). A child process is timed by the change in this process's children usage
 * across its wait. GUI figures come from application-wide event filters. Limits reads this
 * benchmark's calm limits once when built and checks each figure. exitCode, asked last, turns the
 * misses and the processor wait of the whole run into 0, 1 or 2.
 */
#include "benchmeasure.h"

#include "benchdata.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QProgressDialog>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

// Nanoseconds on the monotonic clock, which changes to the system clock do not move: 2 s and 500
// ns give 2,000,000,500.
qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// User plus system time: 1 s of user time and 250,000 µs of system time give 1,250 ms.
double rusageMs(const rusage &u)
{
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

} // namespace

void TimedWork::start()
{
    m_cpuStartMs = processCpuMs();
    m_wallNs = monotonicNs();
}

// stop() leaves the start in place, so it can be read several times, each reading giving the time
// since start(); openingSigns and timedReadsRepeated rely on that.
Timing TimedWork::stop() const
{
    Timing t;
    t.wallMs = (monotonicNs() - m_wallNs) / 1e6;
    t.cpuMs = processCpuMs() - m_cpuStartMs;
    return t;
}

double processCpuMs()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return used.tv_sec * 1000.0 + used.tv_nsec / 1e6;
}

double otherProcessCpuMs(qint64 pid)
{
    // Fields 14 and 15 of /proc/<pid>/stat (user and system time in clock
    // ticks), counted after the command name, which may hold blanks.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    // After ")": state is field 3, so utime (14) and stime (15) are at 11, 12.
    if (fields.size() < 13)
        return -1;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
    // Ticks divided by ticks per second: 25 ticks at 100 per second give 250 ms, so the figure
    // moves in whole ticks. The result is -1 when the file cannot be read or has too few fields.
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

namespace {

// timedProcess(), its standard input read from `inFile` when there is one.
Timing timedProcessReading(const QString &program, const QStringList &arguments, const QString &inFile,
                           const QString &outFile, int timeoutMs)
{
    QProcess process;
    if (!inFile.isEmpty())
        process.setStandardInputFile(inFile);
    process.setStandardOutputFile(outFile.isEmpty() ? QProcess::nullDevice() : outFile);
    process.setStandardErrorFile(QProcess::nullDevice());
    rusage before{};
    getrusage(RUSAGE_CHILDREN, &before);
    const qint64 started = monotonicNs();
    process.start(program, arguments);
    // A timeout, a crash or a non-zero exit code all count as failure: the process is killed,
    // waited for briefly, and a failed Timing is returned.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(10000);
        return Timing();
    }
    Timing t;
    t.wallMs = (monotonicNs() - started) / 1e6;
    // The children this process has waited for: the one just ended.
    rusage after{};
    getrusage(RUSAGE_CHILDREN, &after);
    t.cpuMs = rusageMs(after) - rusageMs(before);
    return t;
}

} // namespace

Timing timedProcess(const QString &program, const QStringList &arguments, const QString &outFile, int timeoutMs)
{
    return timedProcessReading(program, arguments, QString(), outFile, timeoutMs);
}

Timing timedProcessWithInput(const QString &program, const QStringList &arguments, const QByteArray &input,
                             const QString &outFile, int timeoutMs)
{
    // The input goes through a temporary file so the child reads it as a file. Closing it first
    // makes every byte visible, and the file stays until in is destroyed, after the child has
    // ended.
    QTemporaryFile in;
    if (!in.open() || in.write(input) != input.size() || !in.flush())
        return Timing();
    in.close();
    return timedProcessReading(program, arguments, in.fileName(), outFile, timeoutMs);
}

Timing timedReads(const QVector<Read> &reads)
{
    TimedWork work;
    work.start();
    qint64 values = 0;
    for (const Read &read : reads) {
        QSqlQuery query;
        query.setForwardOnly(true);
        if (!query.prepare(read.sql))
            return Timing();
        for (const QVariant &value : read.values)
            query.addBindValue(value);
        if (!query.exec())
            return Timing();
        const int columns = query.record().count();
        // Each value is read and its non-nulls counted, so the time includes fetching every column
        // of every row, not only running the query.
        while (query.next()) {
            for (int column = 0; column < columns; ++column)
                values += query.value(column).isNull() ? 0 : 1;
        }
    }
    const Timing t = work.stop();
    return values >= 0 ? t : Timing();
}

// Repeats the reads until their wall time reaches atLeastMs and returns the mean per run: reads of
// 0.2 ms with atLeastMs 50 run about 250 times, capped at 100,000 runs.
Timing timedReadsRepeated(const QVector<Read> &reads, double atLeastMs)
{
    TimedWork work;
    work.start();
    int runs = 0;
    Timing t;
    do {
        if (!timedReads(reads).ok())
            return Timing();
        ++runs;
        t = work.stop();
    } while (t.wallMs < atLeastMs && runs < 100000);
    return Timing{t.wallMs / runs, t.cpuMs / runs};
}

Timing medianTiming(const QVector<Timing> &runs)
{
    QVector<double> wall, cpu;
    for (const Timing &t : runs) {
        if (!t.ok())
            return Timing();
        wall << t.wallMs;
        cpu << t.cpuMs;
    }
    if (runs.isEmpty())
        return Timing();
    // The wall and CPU medians are taken separately, so they may come from different runs.
    return Timing{medianOf(wall), medianOf(cpu)};
}

// Covers only the calling thread, so work on other threads does not count in watchFreezes' busy
// time.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

Freeze watchFreezes(const std::function<void()> &work, const std::function<bool()> &ended, int timeoutMs)
{
    Freeze f;
    QEventLoop loop;
    QElapsedTimer sinceTick;
    QTimer ticker;
    // A precise timer ticks every 10 ms, so a late tick means the loop was blocked.
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(10);
    double cpuAtTick = threadCpuMs();
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        const double cpu = threadCpuMs();
        // The longest wall time between two ticks: work that blocks the loop for 250 ms shows a
        // gap of about 250 ms.
        f.gapMs = std::max(f.gapMs, sinceTick.nsecsElapsed() / 1e6);
        // The most CPU this thread spent between two ticks, which tells a blocked loop that
        // computed from one that waited.
        f.busyMs = std::max(f.busyMs, cpu - cpuAtTick);
        cpuAtTick = cpu;
        sinceTick.restart();
        // ended() is asked only on a tick, so the end is seen within about one interval.
        if (ended()) {
            f.ended = true;
            loop.quit();
        }
    });
    // The work is posted, so it runs inside the loop once exec() has started with the ticker
    // running. The timeout quits the loop and leaves ended false.
    QTimer::singleShot(0, &loop, work);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    sinceTick.start();
    ticker.start();
    loop.exec();
    ticker.stop();
    return f;
}

ProgressWatch::ProgressWatch()
{
    qApp->installEventFilter(this);
}

ProgressWatch::~ProgressWatch()
{
    qApp->removeEventFilter(this);
}

void ProgressWatch::start()
{
    m_drawnAfterMs = -1;
    m_startNs = monotonicNs();
}

bool ProgressWatch::eventFilter(QObject *watched, QEvent *event)
{
    // After start(), only the first paint of a progress dialog is timed; m_drawnAfterMs stays -1
    // when none was painted. Returning false lets the paint go on.
    if (event->type() == QEvent::Paint && m_drawnAfterMs < 0 && qobject_cast<QProgressDialog *>(watched))
        m_drawnAfterMs = (monotonicNs() - m_startNs) / 1e6;
    return false;
}

namespace {

// Notes the first modal window shown and closes it once its loop runs.
class ShownWatch : public QObject
{
public:
    explicit ShownWatch(const std::function<void()> &shown) : m_shown(shown) { qApp->installEventFilter(this); }
    ~ShownWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isModal() && !m_seen) {
            m_seen = true;
            m_shown();
            // Because it is queued, the reject runs once the dialog's own loop handles events,
            // which ends its exec and lets the click return.
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_shown;
    bool m_seen = false;
};

} // namespace

OpeningSigns openingSigns(const std::function<void()> &click)
{
    OpeningSigns signs;
    TimedWork work;
    // The timer is tied to context, so if it has not fired when this function returns, it is
    // dropped along with context.
    QObject context;
    // Runs on the event loop's first turn after the click.
    QTimer::singleShot(0, &context, [&] {
        // An override cursor set at that moment counts as the click's first sign, timed from
        // work.start().
        if (QApplication::overrideCursor())
            signs.sign = work.stop();
    });
    ShownWatch watch([&] { signs.shown = work.stop(); });
    work.start();
    click(); // back once the window is closed
    // Without such a cursor, the window's showing is the first sign.
    if (!signs.sign.ok())
        signs.sign = signs.shown;
    return signs;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    // Returns the first field of /proc/loadavg, the one-minute load, or an empty string when the
    // file cannot be read.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().split(' ').value(0)) : QString();
}

void pressKey(QObject *target, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &up);
    QCoreApplication::processEvents();
}

QString sqliteShellText(const QString &sql, const QVariantList &values)
{
    QString text;
    int value = 0;
    // Each ? becomes the next value as quoted text: "UID=? and Sex=?" with P000001 and 男 gives
    // UID='P000001' and Sex='男'. A ? with no value left gets ''.
    for (const QChar c : sql)
        text += c == QLatin1Char('?') ? QLatin1Char('\'') + values.value(value++).toString() + QLatin1Char('\'')
                                      : QString(c);
    return text;
}

SizedLimit::SizedLimit(std::initializer_list<std::pair<int, double>> bySize)
    : m_bySize(bySize)
{
    std::sort(m_bySize.begin(), m_bySize.end());
}

double SizedLimit::at(int size) const
{
    // The last entry whose size is not above the asked size wins, and below the smallest size the
    // first limit holds; with no entries the limit is 0. With 1,000→2 and 100,000→3, sizes 500 and
    // 50,000 give 2, and 200,000 gives 3.
    double limit = m_bySize.isEmpty() ? 0 : m_bySize.first().second;
    for (const auto &entry : m_bySize) {
        if (entry.first <= size)
            limit = entry.second;
    }
    return limit;
}

namespace {

// Milliseconds this process's threads have run and have waited for a
// processor (the kernel's schedstat of each thread still running).
std::pair<double, double> runAndWaitMs()
{
    double run = 0, wait = 0;
    QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The first two fields of schedstat, running and waiting time in nanoseconds, are turned
        // into milliseconds; threads that have ended are not counted.
        const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
        run += fields.value(0).toDouble() / 1e6;
        wait += fields.value(1).toDouble() / 1e6;
    }
    return {run, wait};
}

} // namespace

Limits::Limits()
{
    // With QX_BENCH_CEILINGS_ONLY=1 the table is not read, so m_calm stays empty and every figure
    // is held to its ceiling without being counted as uncalibrated.
    if (qEnvironmentVariableIntValue("QX_BENCH_CEILINGS_ONLY") == 1) {
        std::printf("every figure held to its ceiling alone (QX_BENCH_CEILINGS_ONLY)\n");
        return;
    }
    // Rows of "benchmark <TAB> figure <TAB> limit <TAB> ..."; "#" starts a
    // comment line.
    const QString benchmark = QCoreApplication::applicationName();
    QFile table(QStringLiteral(QX_BENCH_LIMITS));
    if (!table.open(QIODevice::ReadOnly)) {
        std::printf("no table of limits (%s): every figure held to its ceiling\n", QX_BENCH_LIMITS);
        return;
    }
    for (const QByteArray &line : table.readAll().split('\n')) {
        if (line.startsWith('#'))
            continue;
        // Blank or short lines fail the number test on the third field and are skipped, and only
        // rows whose first field matches the application name are kept.
        const QList<QByteArray> fields = line.split('\t');
        bool number = false;
        const double limit = fields.value(2).toDouble(&number);
        if (fields.size() >= 3 && number && QString::fromUtf8(fields.at(0)) == benchmark)
            m_calm.insert(QString::fromUtf8(fields.at(1)), limit);
    }
}

namespace {

// A figure or limit with three significant digits, without an exponent.
QByteArray figureText(double v)
{
    const double a = std::abs(v);
    // Keeps three significant digits: 123.4 prints 123, 12.34 prints 12.3, and 1.2345 prints 1.23.
    const char *format = a >= 100 ? "%.0f" : a >= 10 ? "%.1f" : "%.3g";
    return QString::asprintf(format, v).toLatin1();
}

// Whether `value` keeps `limit` as both are printed: a figure is compared
// at the rounding it is read at, so a line never says "5.1 (limit 5.1)
// MISSED" nor passes a figure it prints above its limit.
bool keeps(double value, double limit)
{
    // 5.104 prints as 5.1 and so keeps a limit of 5.1, while 5.14 prints as 5.14 and misses it.
    return figureText(value).toDouble() <= figureText(limit).toDouble();
}

} // namespace

bool Limits::atMost(const QString &what, double value, double ceiling, const QString &unit)
{
    const auto calm = m_calm.constFind(what);
    const bool calibrated = calm != m_calm.constEnd();
    // A calm limit can only tighten the ceiling: calm 1.3 with ceiling 1.6 gives 1.3, and calm 2.0
    // gives 1.6.
    const double limit = calibrated ? std::min(*calm, ceiling) : ceiling;
    // A figure counts as uncalibrated only when the table has rows for this benchmark but none for
    // this figure.
    if (!calibrated && !m_calm.isEmpty())
        ++m_uncalibrated;
    const bool kept = keeps(value, limit);
    if (!kept)
        ++m_missed;
    const QString u = unit.isEmpty() ? QString() : QLatin1Char(' ') + unit;
    std::printf("%s: %s%s (limit %s%s%s) %s\n", qPrintable(what), figureText(value).constData(), qPrintable(u),
                figureText(limit).constData(), qPrintable(u),
                calibrated || m_calm.isEmpty() ? "" : ", its ceiling: no calm limit at this size", kept ? "ok" : "MISSED");
    std::fflush(stdout);
    return kept;
}

bool Limits::within(const QString &what, double value, double bound, const QString &unit)
{
    const bool kept = keeps(value, bound);
    if (!kept)
        ++m_missed;
    const QString u = unit.isEmpty() ? QString() : QLatin1Char(' ') + unit;
    std::printf("%s: %s%s, within %s%s: %s\n", qPrintable(what), figureText(value).constData(), qPrintable(u),
                figureText(bound).constData(), qPrintable(u), kept ? "yes" : "NO");
    std::fflush(stdout);
    return kept;
}

void Limits::failed(const QString &what)
{
    ++m_missed;
    std::printf("%s: not measured (failed) MISSED\n", qPrintable(what));
    std::fflush(stdout);
}

int Limits::exitCode() const
{
    if (m_uncalibrated > 0)
        std::printf("%d figure(s) held to their ceiling alone: the table of limits has none for them\n",
                    m_uncalibrated);
    // Over the whole run: the benchmark's figures are measured before its
    // limits are asked.
    const std::pair<double, double> now = runAndWaitMs();
    const double run = now.first, waited = now.second;
    // For example, 800 ms run and 300 ms waited give 27 %, which is above 20 %, so the verdict is
    // 2 whatever was missed. Without any schedstat figures the share is 0.
    const double waitedShare = run + waited > 0 ? waited / (run + waited) : 0;
    std::printf("the benchmark's threads waited %.0f %% of their time for a processor\n", 100 * waitedShare);
    if (waitedShare > 0.2) {
        // Loaded: a figure kept may hide a doubling, a figure missed may be
        // the load's.
        std::printf("%d figure(s) missed the limit, but the machine was loaded: not judged "
                    "(run it again on a calm machine)\n",
                    m_missed);
        std::fflush(stdout);
        return 2;
    }
    if (m_missed > 0) {
        std::printf("%d figure(s) missed the limit\n", m_missed);
        std::fflush(stdout);
        return 1;
    }
    std::printf("every figure within its limit\n");
    std::fflush(stdout);
    return 0;
}

#include "benchmeasure.h"

#include "benchdata.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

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
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

Timing timedProcess(const QString &program, const QStringList &arguments, const QString &outFile, int timeoutMs)
{
    QProcess process;
    process.setStandardOutputFile(outFile.isEmpty() ? QProcess::nullDevice() : outFile);
    process.setStandardErrorFile(QProcess::nullDevice());
    rusage before{};
    getrusage(RUSAGE_CHILDREN, &before);
    const qint64 started = monotonicNs();
    process.start(program, arguments);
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
        while (query.next()) {
            for (int column = 0; column < columns; ++column)
                values += query.value(column).isNull() ? 0 : 1;
        }
    }
    const Timing t = work.stop();
    return values >= 0 ? t : Timing();
}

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
    return Timing{medianOf(wall), medianOf(cpu)};
}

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
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(10);
    double cpuAtTick = threadCpuMs();
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        const double cpu = threadCpuMs();
        f.gapMs = std::max(f.gapMs, sinceTick.nsecsElapsed() / 1e6);
        f.busyMs = std::max(f.busyMs, cpu - cpuAtTick);
        cpuAtTick = cpu;
        sinceTick.restart();
        if (ended()) {
            f.ended = true;
            loop.quit();
        }
    });
    QTimer::singleShot(0, &loop, work);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    sinceTick.start();
    ticker.start();
    loop.exec();
    ticker.stop();
    return f;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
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
    double limit = m_bySize.isEmpty() ? 0 : m_bySize.first().second;
    for (const auto &entry : m_bySize) {
        if (entry.first <= size)
            limit = entry.second;
    }
    return limit;
}

bool Limits::atMost(const QString &what, double value, double limit, const QString &unit)
{
    const bool kept = value <= limit;
    if (!kept)
        ++m_missed;
    const QString u = unit.isEmpty() ? QString() : QLatin1Char(' ') + unit;
    std::printf("%s: %.2f%s (limit %.2f%s) %s\n", qPrintable(what), value, qPrintable(u), limit, qPrintable(u),
                kept ? "ok" : "MISSED");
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
    if (m_missed == 0) {
        std::printf("every figure within its limit\n");
    } else {
        std::printf("%d figure(s) missed the limit\n", m_missed);
    }
    std::fflush(stdout);
    return m_missed == 0 ? 0 : 1;
}

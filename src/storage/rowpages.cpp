#include "rowpages.h"

#include "lockwait.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace storage {

namespace {

// A clock that only goes forward, for the retry ticks.
qint64 nowMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

const QVector<QVariant> *RowPages::row(int row, int rowCount, int columns, QAbstractItemModel *model)
{
    Q_UNUSED(columns)
    const int page = row / pageRows;
    auto found = m_pages.constFind(page);
    if (found == m_pages.constEnd()) {
        // Asked for while a view paints: read after the paint.
        m_waiting.insert(page);
        if (!m_askedSet.contains(page)) {
            m_askedSet.insert(page);
            m_asked.append(page);
        } else if (m_asked.last() != page) {
            // Asked again: among the pages asked last, whatever was asked
            // since its first ask.
            m_asked.removeOne(page);
            m_asked.append(page);
        }
        readSoon(model, rowCount);
        return nullptr;
    }
    if (m_used.last() != page) {
        m_used.removeOne(page);
        m_used.append(page);
    }
    return &found.value().at(row - page * pageRows);
}

const QVector<QVector<QVariant>> &RowPages::keep(int page, QVector<QVector<QVariant>> values, int rows, int columns)
{
    m_waiting.remove(page);
    m_failed.remove(page);
    if (m_askedSet.remove(page))
        m_asked.removeAll(page);
    values.resize(rows);
    // A row deleted since the list was made shows empty.
    for (QVector<QVariant> &v : values) {
        if (v.size() != columns)
            v.resize(columns);
    }
    if (m_pages.size() >= keptPages && !m_used.isEmpty())
        m_pages.remove(m_used.takeFirst());
    m_used.append(page);
    return m_pages.insert(page, values).value();
}

void RowPages::told(QAbstractItemModel *model, int page, int rowCount, int columns)
{
    const int first = page * pageRows;
    const int last = std::min(first + pageRows, rowCount) - 1;
    if (model && first <= last && columns > 0)
        emit model->dataChanged(model->index(first, 0), model->index(last, columns - 1));
}

void RowPages::toldRuns(QAbstractItemModel *model, QList<int> pages, int rowCount, int columns)
{
    // One notice for each run of pages that follow each other.
    std::sort(pages.begin(), pages.end());
    for (int i = 0; i < pages.size();) {
        int j = i + 1;
        while (j < pages.size() && pages.at(j) == pages.at(j - 1) + 1)
            ++j;
        const int first = pages.at(i) * pageRows;
        const int last = std::min((pages.at(j - 1) + 1) * pageRows, rowCount) - 1;
        if (model && first <= last && columns > 0)
            emit model->dataChanged(model->index(first, 0), model->index(last, columns - 1));
        i = j;
    }
}

bool RowPages::readPage(int row, int rowCount, int columns, QAbstractItemModel *model)
{
    if (row < 0 || row >= rowCount)
        return true;
    const int page = row / pageRows;
    const int first = page * pageRows;
    const int last = std::min(first + pageRows, rowCount);
    QVector<QVector<QVariant>> values;
    if (!LockWait::instance().inWait() && m_fetch(first, last, &values)) {
        m_pages.remove(page);
        m_used.removeOne(page);
        keep(page, std::move(values), last - first, columns);
        told(model, page, rowCount, columns);
        return true;
    }
    m_waiting.insert(page);
    m_failed.insert(page);
    m_retryAt = nowMs() + retryMs;
    told(model, page, rowCount, columns);
    askAgainLater(model, rowCount);
    return false;
}

bool RowPages::readWaiting(const QVector<int> &rows, int rowCount, int columns, QAbstractItemModel *model)
{
    QSet<int> pages;
    for (const int row : rows) {
        if (m_waiting.contains(row / pageRows))
            pages.insert(row / pageRows);
    }
    bool all = true;
    for (const int page : qAsConst(pages)) {
        const int first = page * pageRows;
        const int last = std::min(first + pageRows, rowCount);
        QVector<QVector<QVariant>> values;
        if (LockWait::instance().inWait() || !m_fetch(first, last, &values)) {
            all = false;
            continue;
        }
        keep(page, std::move(values), last - first, columns);
        told(model, page, rowCount, columns);
    }
    return all;
}

QVariant RowPages::notReadData(int row, int role) const
{
    // Not read yet, its read on its way: nothing shown, and nothing said.
    return m_failed.contains(row / pageRows) ? waitingData(role) : QVariant();
}

QVariant RowPages::waitingData(int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return QCoreApplication::translate("storage", "等待数据库…");
    case Qt::ToolTipRole:
        return QCoreApplication::translate("storage", "本地数据库正被其他程序占用,这一行还没有读出,数据库空闲后自动显示");
    default:
        return QVariant();
    }
}

void RowPages::readSoon(QAbstractItemModel *model, int rowCount)
{
    // While a retry tick is pending, the pages asked for wait for it.
    if (!model || m_readPending || m_retryPending)
        return;
    m_readPending = true;
    const int generation = m_generation;
    QPointer<QAbstractItemModel> list(model);
    const qint64 delay = std::max<qint64>(0, m_retryAt - nowMs());
    // From the event loop, after the paint that asked, and not before a
    // wait for the database is over.
    QTimer::singleShot(int(delay), model, [this, list, generation, rowCount] {
        LockWait::instance().whenFree(list, [this, list, generation, rowCount] {
            if (!list || generation != m_generation)
                return;
            m_readPending = false;
            readAsked(list, rowCount);
        });
    });
}

void RowPages::readAsked(QAbstractItemModel *model, int rowCount)
{
    const int columns = model->columnCount();
    const QList<int> asked = m_asked;
    m_asked.clear();
    m_askedSet.clear();
    if (columns <= 0 || rowCount != model->rowCount())
        return;
    // The pages a view asked for last; those asked long before are read
    // when a view asks for them again. They are no longer waiting, and the
    // views are told: one that still shows them asks for them again.
    const int cut = std::max(0, asked.size() - keptPages);
    QList<int> dropped;
    for (int i = 0; i < cut; ++i) {
        const int page = asked.at(i);
        if (m_pages.contains(page))
            continue;
        m_waiting.remove(page);
        m_failed.remove(page);
        dropped << page;
    }
    toldRuns(model, dropped, rowCount, columns);
    const QList<int> pages = asked.mid(cut);
    QList<int> unread;
    for (const int page : qAsConst(pages)) {
        if (m_pages.contains(page))
            continue;
        if (!unread.isEmpty() || LockWait::instance().inWait()) {
            // Once one page could not be read, the others wait for the
            // next tick: each would wait for the same lock.
            unread << page;
            continue;
        }
        const int first = page * pageRows;
        const int last = std::min(first + pageRows, rowCount);
        QVector<QVector<QVariant>> values;
        bool read = false;
        {
            // A slice at most: the window's thread is not held.
            const LockWait::Quiet quiet;
            read = m_fetch(first, last, &values);
        }
        if (!read) {
            unread << page;
            continue;
        }
        keep(page, std::move(values), last - first, columns);
        told(model, page, rowCount, columns);
    }
    if (unread.isEmpty())
        return;
    m_retryAt = nowMs() + retryMs;
    for (const int page : qAsConst(unread)) {
        m_waiting.insert(page);
        m_failed.insert(page);
        // Shown as waiting; the views that still show it ask for it again.
        told(model, page, rowCount, columns);
    }
    askAgainLater(model, rowCount);
}

void RowPages::askAgainLater(QAbstractItemModel *model, int rowCount)
{
    if (!model || m_retryPending)
        return;
    m_retryPending = true;
    const int generation = m_generation;
    QPointer<QAbstractItemModel> list(model);
    QTimer::singleShot(retryMs, model, [this, list, generation, rowCount] {
        if (!list || generation != m_generation)
            return;
        m_retryPending = false;
        if (!m_asked.isEmpty())
            readSoon(list, rowCount);
    });
}

void RowPages::clear()
{
    m_pages.clear();
    m_used.clear();
    m_waiting.clear();
    m_failed.clear();
    m_asked.clear();
    m_askedSet.clear();
    m_readPending = false;
    m_retryPending = false;
    m_retryAt = 0;
    ++m_generation;
}

void RowPages::forget(int row)
{
    const int page = row / pageRows;
    m_pages.remove(page);
    m_used.removeOne(page);
}

} // namespace storage

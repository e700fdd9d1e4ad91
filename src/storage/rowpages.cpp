#include "rowpages.h"

#include "lockwait.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace storage {

const QVector<QVariant> *RowPages::row(int row, int rowCount, int columns, const Fetch &fetch, QAbstractItemModel *model)
{
    const int page = row / pageRows;
    auto found = m_pages.constFind(page);
    if (found == m_pages.constEnd()) {
        bool read = false;
        QVector<QVector<QVariant>> values;
        const int first = page * pageRows;
        const int last = std::min(first + pageRows, rowCount);
        if (!LockWait::instance().inWait()) {
            // Read while a view paints: a lock is waited for a moment at
            // most, without painting.
            const LockWait::Quiet quiet;
            read = fetch(first, last, &values);
        }
        if (!read) {
            m_waiting.insert(page);
            readAgainLater(model, rowCount);
            return nullptr;
        }
        return &keep(page, std::move(values), last - first, columns).at(row - first);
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

bool RowPages::readWaiting(const QVector<int> &rows, int rowCount, int columns, const Fetch &fetch,
                           QAbstractItemModel *model)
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
        if (LockWait::instance().inWait() || !fetch(first, last, &values)) {
            all = false;
            continue;
        }
        keep(page, std::move(values), last - first, columns);
        if (model && first < last && columns > 0)
            emit model->dataChanged(model->index(first, 0), model->index(last - 1, columns - 1));
    }
    return all;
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

void RowPages::readAgainLater(QAbstractItemModel *model, int rowCount)
{
    if (!model || m_retryPending)
        return;
    m_retryPending = true;
    const int generation = m_generation;
    QPointer<QAbstractItemModel> list(model);
    // The rows waiting are asked for again by the views that show them:
    // a moment later, and not before a wait for the database is over.
    QTimer::singleShot(retryMs, model, [this, list, generation, rowCount] {
        LockWait::instance().whenFree(list, [this, list, generation, rowCount] {
            if (!list || generation != m_generation)
                return;
            m_retryPending = false;
            const int columns = list->columnCount();
            if (columns <= 0 || rowCount != list->rowCount())
                return;
            const QList<int> pages = m_waiting.values();
            for (const int page : pages) {
                const int first = page * pageRows;
                const int last = std::min(first + pageRows, rowCount) - 1;
                if (first <= last)
                    emit list->dataChanged(list->index(first, 0), list->index(last, columns - 1));
            }
        });
    });
}

void RowPages::clear()
{
    m_pages.clear();
    m_used.clear();
    m_waiting.clear();
    m_retryPending = false;
    ++m_generation;
}

void RowPages::forget(int row)
{
    const int page = row / pageRows;
    m_pages.remove(page);
    m_used.removeOne(page);
}

} // namespace storage

#include "rowpages.h"

#include "lockwait.h"

#include <QAbstractItemModel>

#include <algorithm>

namespace storage {

const QVector<QVariant> &RowPages::row(int row, int rowCount, int columns, const Fetch &fetch, QAbstractItemModel *model)
{
    const int page = row / pageRows;
    auto found = m_pages.constFind(page);
    if (found == m_pages.constEnd()) {
        if (LockWait::instance().inWait()) {
            showAgainAfterWait(model);
            m_blank.fill(QVariant(), columns);
            return m_blank;
        }
        const int first = page * pageRows;
        const int last = std::min(first + pageRows, rowCount);
        // Read while a view paints: a lock is waited for without painting.
        const LockWait::Quiet quiet;
        QVector<QVector<QVariant>> values = fetch(first, last);
        values.resize(last - first);
        // A row deleted since the list was made shows empty.
        for (QVector<QVariant> &v : values) {
            if (v.size() != columns)
                v.resize(columns);
        }
        if (m_pages.size() >= keptPages && !m_used.isEmpty())
            m_pages.remove(m_used.takeFirst());
        found = m_pages.insert(page, values);
        m_used.append(page);
    } else if (m_used.last() != page) {
        m_used.removeOne(page);
        m_used.append(page);
    }
    return found.value().at(row - page * pageRows);
}

void RowPages::showAgainAfterWait(QAbstractItemModel *model)
{
    if (!model || m_showAgain)
        return;
    m_showAgain = true;
    LockWait::instance().whenFree(model, [this, model] {
        m_showAgain = false;
        const int rows = model->rowCount();
        const int columns = model->columnCount();
        if (rows > 0 && columns > 0)
            emit model->dataChanged(model->index(0, 0), model->index(rows - 1, columns - 1));
    });
}

void RowPages::clear()
{
    m_pages.clear();
    m_used.clear();
}

void RowPages::forget(int row)
{
    const int page = row / pageRows;
    m_pages.remove(page);
    m_used.removeOne(page);
}

} // namespace storage

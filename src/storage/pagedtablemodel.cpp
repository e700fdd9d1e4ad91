/*
 * Lists the rows of one table by key: select() reads only the keys of the filtered rows, in the
 * order set, and the inherited pages call fetchRows() for the columns of a range of rows when they
 * need them. The key vector is the list itself: rowCount(), keyAt() and refreshRow() all go by it,
 * and fetchRows() looks keys up in it by row. A failed select() keeps the list shown before rather
 * than emptying it. After a good select() the first rows are read at once, so a view's first paint
 * finds them read.
 */
#include "pagedtablemodel.h"

#include "databasehealth.h"
#include "tablesupport.h"

#include <QDebug>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace storage {

// The base model calls back through this function for each page it reads; the order starts as
// newest key first, for key ID "ID DESC".
PagedTableModel::PagedTableModel(const QString &table, const QStringList &columns, const QString &key,
                                 QObject *parent, const QSqlDatabase &db)
    : RowPagesModel(parent, [this](int first, int last, QVector<QVector<QVariant>> *read) {
        return fetchRows(first, last, read);
    })
    , m_table(table)
    , m_key(key)
    , m_db(db)
    , m_orderBy(key + QStringLiteral(" DESC"))
{
    setColumnNames(columns);
}

void PagedTableModel::setBoundFilter(const SqlFilter &filter)
{
    m_filter = filter;
}

bool PagedTableModel::select()
{
    m_error.clear();
    QVector<qint64> keys;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // An empty filter text lists every row; otherwise its condition follows WHERE and its values
    // are bound, never written into the text.
    const QString where = m_filter.text.isEmpty() ? QString() : QStringLiteral(" WHERE ") + m_filter.text;
    // The statement is logged, never its values (a search text).
    bool ok = runBound(query,
                       QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4").arg(m_key, m_table, where, m_orderBy),
                       m_filter.values, &m_error);
    if (ok) {
        while (query.next())
            keys.append(query.value(0).toLongLong());
        // A failure met while stepping (a lock, a corrupt page) shows only here, after next() has
        // returned false, so the keys read so far are not taken as the whole list.
        if (query.lastError().isValid()) {
            m_error = query.lastError().text();
            DatabaseHealth::instance().noteFailure(query.lastError(), m_db);
            ok = false;
        }
    }
    if (!ok) {
        // Not read is not "no rows": the list stays as it was (the rows
        // read before), and the caller says why.
        qDebug().noquote() << m_table << "list failed, the list shown is kept:" << m_error;
        return false;
    }
    // Drops the spare capacity of the vector, which is kept for as long as the list shows these
    // rows.
    keys.squeeze();
    beginResetModel();
    m_keys = keys;
    // The kept pages are cleared inside the reset, so no view paints a page of the old list under
    // the new keys.
    pages().clear();
    // With 10 keys and m_firstRows of one page, only row 0 is read; with fewer keys than
    // m_firstRows the loop stops at the key count.
    endResetModel();
    // The first rows are read with the list, before any view paints them.
    for (int row = 0; row < qMin(m_firstRows, int(m_keys.size())); row += RowPages::pageRows)
        pages().readPage(row, m_keys.size(), columnNames().size(), this);
    return true;
}

qint64 PagedTableModel::keyAt(int row) const
{
    // 0 stands for "no row": out-of-range rows, negative ones included, give it.
    return row >= 0 && row < m_keys.size() ? m_keys.at(row) : 0;
}

void PagedTableModel::refreshRow(int row)
{
    if (row < 0 || row >= m_keys.size())
        return;
    // The kept page holding this row is dropped, so readPage() reads it from the table and not
    // from memory.
    pages().forget(row);
    // Read now, after the change, not by the paint that shows it.
    pages().readPage(row, m_keys.size(), columnNames().size(), this);
    emit dataChanged(index(row, 0), index(row, columnNames().size() - 1));
}

int PagedTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: no index has children.
    return parent.isValid() ? 0 : m_keys.size();
}

// Reads the columns of rows first to last-1 (last excluded) in one statement, one placeholder per
// key: first=100, last=103 gives "IN (?,?,?)" and three slots. The rows come back in any order, so
// each is put in its key's slot; a key no longer in the table leaves its slot empty. False makes
// the page show as waiting.
bool PagedTableModel::fetchRows(int first, int last, QVector<QVector<QVariant>> *values) const
{
    *values = QVector<QVector<QVariant>>(last - first);
    QHash<qint64, int> at; // where each key stands in the page
    QVariantList keys;
    QString marks;
    for (int row = first; row < last; ++row) {
        at.insert(m_keys.at(row), row - first);
        keys << m_keys.at(row);
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    QString error;
    if (!runBound(query,
                  QStringLiteral("SELECT %1,%2 FROM %3 WHERE %1 IN (%4)")
                      .arg(m_key, columnNames().join(QLatin1Char(',')), m_table, marks),
                  keys, &error)) {
        qDebug().noquote() << m_table << "list rows not read, shown as waiting:" << error;
        return false;
    }
    const int count = columnNames().size();
    while (query.next()) {
        // A row whose key is not one of this page's is skipped.
        const auto found = at.constFind(query.value(0).toLongLong());
        if (found == at.constEnd())
            continue;
        QVector<QVariant> &row = (*values)[found.value()];
        row.reserve(count);
        for (int column = 0; column < count; ++column)
            row.append(query.value(column + 1));
    }
    if (query.lastError().isValid()) {
        qDebug().noquote() << m_table << "list rows not read, shown as waiting:" << query.lastError().text();
        return false;
    }
    return true;
}

} // namespace storage

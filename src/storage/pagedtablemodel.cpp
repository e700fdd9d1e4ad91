#include "pagedtablemodel.h"

#include "databasehealth.h"
#include "tablesupport.h"

#include <QDebug>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace storage {

PagedTableModel::PagedTableModel(const QString &table, const QStringList &columns, const QString &key,
                                 QObject *parent, const QSqlDatabase &db)
    : QAbstractTableModel(parent)
    , m_table(table)
    , m_columns(columns)
    , m_key(key)
    , m_db(db)
    , m_orderBy(key + QStringLiteral(" DESC"))
    , m_captions(columns.size())
    , m_pages([this](int first, int last, QVector<QVector<QVariant>> *read) { return fetchRows(first, last, read); })
{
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
    const QString where = m_filter.text.isEmpty() ? QString() : QStringLiteral(" WHERE ") + m_filter.text;
    // The statement is logged, never its values (a search text).
    bool ok = runBound(query,
                       QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4").arg(m_key, m_table, where, m_orderBy),
                       m_filter.values, &m_error);
    if (ok) {
        while (query.next())
            keys.append(query.value(0).toLongLong());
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
    keys.squeeze();
    beginResetModel();
    m_keys = keys;
    m_pages.clear();
    endResetModel();
    // The first rows are read with the list, before any view paints them.
    for (int row = 0; row < qMin(m_firstRows, int(m_keys.size())); row += RowPages::pageRows)
        m_pages.readPage(row, m_keys.size(), m_columns.size(), this);
    return true;
}

qint64 PagedTableModel::keyAt(int row) const
{
    return row >= 0 && row < m_keys.size() ? m_keys.at(row) : 0;
}

void PagedTableModel::refreshRow(int row)
{
    if (row < 0 || row >= m_keys.size())
        return;
    m_pages.forget(row);
    // Read now, after the change, not by the paint that shows it.
    m_pages.readPage(row, m_keys.size(), m_columns.size(), this);
    emit dataChanged(index(row, 0), index(row, m_columns.size() - 1));
}

int PagedTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_keys.size();
}

int PagedTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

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
                      .arg(m_key, m_columns.join(QLatin1Char(',')), m_table, marks),
                  keys, &error)) {
        qDebug().noquote() << m_table << "list rows not read, shown as waiting:" << error;
        return false;
    }
    const int count = m_columns.size();
    while (query.next()) {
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

QVariant PagedTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_keys.size() || index.column() >= m_columns.size())
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)
        return QVariant();
    const QVector<QVariant> *values = m_pages.row(index.row(), m_keys.size(), m_columns.size(),
                                                   const_cast<QAbstractItemModel *>(static_cast<const QAbstractItemModel *>(this)));
    if (!values)
        return m_pages.notReadData(index.row(), role);
    return role == Qt::ToolTipRole ? QVariant() : values->at(index.column());
}

Qt::ItemFlags PagedTableModel::flags(const QModelIndex &index) const
{
    // A row not read is neither picked nor put in a form.
    if (index.isValid() && m_pages.waiting(index.row()))
        return Qt::ItemNeverHasChildren;
    return QAbstractTableModel::flags(index);
}

bool PagedTableModel::rowRead(int row)
{
    if (row < 0 || row >= m_keys.size())
        return false;
    return m_pages.ensureRead(row, m_keys.size(), m_columns.size(), this);
}

bool PagedTableModel::rowsRead(const QVector<int> &rows)
{
    return m_pages.readWaiting(rows, m_keys.size(), m_columns.size(), this);
}

QVariant PagedTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole) && section >= 0
        && section < m_columns.size()) {
        const QString &caption = m_captions.at(section);
        return caption.isNull() ? m_columns.at(section) : caption;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool PagedTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || section < 0
        || section >= m_columns.size())
        return false;
    m_captions[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

} // namespace storage

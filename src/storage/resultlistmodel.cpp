#include "resultlistmodel.h"

#include "sqlidentifiers.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace storage {

namespace {

bool run(QSqlQuery &query, const QString &sql, const QVariantList &values, QString *error)
{
    if (!query.prepare(sql)) {
        *error = query.lastError().text();
        return false;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        *error = query.lastError().text();
        return false;
    }
    return true;
}

} // namespace

QByteArray ResultListModel::Keys::at(int row) const
{
    const int begin = row > 0 ? ends.at(row - 1) : 0;
    return text.mid(begin, ends.at(row) - begin);
}

ResultListModel::ResultListModel(QObject *parent, const QSqlDatabase &db)
    : QAbstractTableModel(parent)
    , m_db(db)
{
}

bool ResultListModel::loadKeys(const QString &order, Keys *keys, QString *error) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!run(query, QStringLiteral("SELECT TestID FROM Result") + m_where.sql + order, m_where.values, error))
        return false;
    keys->text.clear();
    keys->ends.clear();
    keys->text.reserve(16 * 1024);
    while (query.next()) {
        keys->text += query.value(0).toString().toUtf8();
        keys->ends.append(keys->text.size());
    }
    if (query.lastError().isValid()) {
        *error = query.lastError().text();
        return false;
    }
    keys->text.squeeze();
    keys->ends.squeeze();
    return true;
}

bool ResultListModel::show(const QStringList &columns, const ResultRows &rows, QString *error)
{
    beginResetModel();
    m_columns.clear();
    m_rows = rows;
    m_where = resultWhere(rows);
    // The statement text apart from its values: a typed name is a value.
    qDebug().noquote() << "result list:" << selectResults(rows, columns).sql;
    m_keys = Keys();
    m_pages.clear();
    m_error.clear();
    bool ok = true;
    for (const QString &column : columns) {
        if (!isSafeIdentifier(column)) {
            m_error = QStringLiteral("not a column: %1").arg(column);
            ok = false;
        }
    }
    if (ok) {
        m_columns = columns;
        ok = loadKeys(resultOrder(m_rows), &m_keys, &m_error);
        if (!ok)
            m_keys = Keys();
    }
    m_captions = QVector<QString>(m_columns.size());
    endResetModel();
    if (!ok) {
        qDebug().noquote() << "result list failed:" << m_error;
        if (error)
            *error = m_error;
    }
    return ok;
}

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_keys.size();
}

int ResultListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QString ResultListModel::testIdAt(int row) const
{
    if (row < 0 || row >= m_keys.size())
        return QString();
    return QString::fromUtf8(m_keys.at(row));
}

QVector<QVector<QVariant>> ResultListModel::fetchRows(int first, int last) const
{
    QVector<QVector<QVariant>> values(last - first);
    // Where each key stands in the page: the rows come back in the
    // database's order.
    QHash<QByteArray, int> at;
    QVariantList keys;
    QString marks;
    for (int row = first; row < last; ++row) {
        const QByteArray key = m_keys.at(row);
        at.insert(key, row - first);
        keys << QString::fromUtf8(key);
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    QString error;
    const QString sql = QStringLiteral("SELECT TestID,") + m_columns.join(QLatin1Char(','))
                        + QStringLiteral(" FROM Result WHERE TestID IN (") + marks + QLatin1Char(')');
    if (run(query, sql, keys, &error)) {
        const int columns = m_columns.size();
        while (query.next()) {
            const auto found = at.constFind(query.value(0).toString().toUtf8());
            if (found == at.constEnd())
                continue;
            QVector<QVariant> &row = values[found.value()];
            row.reserve(columns);
            for (int column = 0; column < columns; ++column)
                row.append(query.value(column + 1));
        }
    } else {
        qDebug().noquote() << "result list rows failed:" << error;
    }
    return values;
}

QVariant ResultListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_keys.size() || index.column() >= m_columns.size())
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    return m_pages
        .row(index.row(), m_keys.size(), m_columns.size(),
             [this](int first, int last) { return fetchRows(first, last); },
             const_cast<QAbstractItemModel *>(static_cast<const QAbstractItemModel *>(this)))
        .at(index.column());
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole) && section >= 0
        && section < m_columns.size()) {
        const QString &caption = m_captions.at(section);
        return caption.isNull() ? m_columns.at(section) : caption;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool ResultListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || section < 0
        || section >= m_columns.size())
        return false;
    m_captions[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

void ResultListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_columns.size())
        return;
    ResultRows sortedRows = m_rows;
    sortedRows.orderColumn = m_columns.at(column);
    sortedRows.ascending = order == Qt::AscendingOrder;
    const QString by = resultOrder(sortedRows);
    Keys sorted;
    QString error;
    if (!loadKeys(by, &sorted, &error)) {
        qDebug().noquote() << "result list sort failed:" << error;
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Every persistent index (the selection, the row in focus) moves with
    // its row's key.
    const QModelIndexList before = persistentIndexList();
    QHash<QByteArray, int> wanted;
    for (const QModelIndex &index : before)
        wanted.insert(m_keys.at(index.row()), -1);
    int missing = wanted.size();
    for (int row = 0; row < sorted.size() && missing > 0; ++row) {
        const auto found = wanted.find(sorted.at(row));
        if (found != wanted.end() && found.value() < 0) {
            found.value() = row;
            --missing;
        }
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before) {
        const int row = wanted.value(m_keys.at(index.row()), -1);
        after << (row < 0 ? QModelIndex() : createIndex(row, index.column()));
    }
    m_keys = sorted;
    m_rows = sortedRows;
    m_pages.clear();
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace storage

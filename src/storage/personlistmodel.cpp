#include "personlistmodel.h"

#include "databasehealth.h"
#include "tablesupport.h"

#include <QDebug>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace storage {

const QStringList &PersonListModel::columns()
{
    static const QStringList names = QStringLiteral("ID,UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone,Note")
                                         .split(QLatin1Char(','));
    return names;
}

PersonListModel::PersonListModel(QObject *parent, const QSqlDatabase &db)
    : QAbstractTableModel(parent)
    , m_db(db)
    , m_captions(columns().size())
    , m_pages([this](int first, int last, QVector<QVector<QVariant>> *read) { return fetchRows(first, last, read); })
{
}

void PersonListModel::setBoundFilter(const SqlFilter &filter)
{
    m_filter = filter;
}

bool PersonListModel::select()
{
    m_error.clear();
    QVector<int> ids;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const QString where = m_filter.text.isEmpty() ? QString() : QStringLiteral(" WHERE ") + m_filter.text;
    // The statement is logged, never its values (a search text).
    bool ok = runBound(query, QStringLiteral("SELECT ID FROM Person") + where + QStringLiteral(" ORDER BY ID DESC"),
                       m_filter.values, &m_error);
    if (ok) {
        while (query.next())
            ids.append(query.value(0).toInt());
        if (query.lastError().isValid()) {
            m_error = query.lastError().text();
            DatabaseHealth::instance().noteFailure(query.lastError(), m_db);
            ok = false;
        }
    }
    if (!ok) {
        // Not read is not "nobody": the list stays as it was (the persons
        // read before), and the caller says why.
        qDebug().noquote() << "person list failed, the list shown is kept:" << m_error;
        return false;
    }
    ids.squeeze();
    beginResetModel();
    m_ids = ids;
    m_pages.clear();
    endResetModel();
    // The first persons are read with the list, before any view paints them.
    m_pages.readPage(0, m_ids.size(), columns().size(), this);
    return true;
}

int PersonListModel::idAt(int row) const
{
    return row >= 0 && row < m_ids.size() ? m_ids.at(row) : 0;
}

void PersonListModel::refreshRow(int row)
{
    if (row < 0 || row >= m_ids.size())
        return;
    m_pages.forget(row);
    // Read now, after the change, not by the paint that shows it.
    m_pages.readPage(row, m_ids.size(), columns().size(), this);
    emit dataChanged(index(row, 0), index(row, columns().size() - 1));
}

int PersonListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_ids.size();
}

int PersonListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns().size();
}

bool PersonListModel::fetchRows(int first, int last, QVector<QVector<QVariant>> *values) const
{
    *values = QVector<QVector<QVariant>>(last - first);
    QHash<int, int> at; // where each row number stands in the page
    QVariantList ids;
    QString marks;
    for (int row = first; row < last; ++row) {
        at.insert(m_ids.at(row), row - first);
        ids << m_ids.at(row);
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    QString error;
    if (!runBound(query,
                  QStringLiteral("SELECT ") + columns().join(QLatin1Char(',')) + QStringLiteral(" FROM Person WHERE ID IN (")
                      + marks + QLatin1Char(')'),
                  ids, &error)) {
        qDebug().noquote() << "person list rows not read, shown as waiting:" << error;
        return false;
    }
    const int count = columns().size();
    while (query.next()) {
        const auto found = at.constFind(query.value(0).toInt());
        if (found == at.constEnd())
            continue;
        QVector<QVariant> &row = (*values)[found.value()];
        row.reserve(count);
        for (int column = 0; column < count; ++column)
            row.append(query.value(column));
    }
    if (query.lastError().isValid()) {
        qDebug().noquote() << "person list rows not read, shown as waiting:" << query.lastError().text();
        return false;
    }
    return true;
}

QVariant PersonListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_ids.size() || index.column() >= columns().size())
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)
        return QVariant();
    const QVector<QVariant> *values = m_pages.row(index.row(), m_ids.size(), columns().size(),
                                                   const_cast<QAbstractItemModel *>(static_cast<const QAbstractItemModel *>(this)));
    if (!values)
        return m_pages.notReadData(index.row(), role);
    return role == Qt::ToolTipRole ? QVariant() : values->at(index.column());
}

Qt::ItemFlags PersonListModel::flags(const QModelIndex &index) const
{
    // A person not read is neither picked nor put in the form.
    if (index.isValid() && m_pages.waiting(index.row()))
        return Qt::ItemNeverHasChildren;
    return QAbstractTableModel::flags(index);
}

bool PersonListModel::rowRead(int row)
{
    if (row < 0 || row >= m_ids.size())
        return false;
    return m_pages.ensureRead(row, m_ids.size(), columns().size(), this);
}

bool PersonListModel::rowsRead(const QVector<int> &rows)
{
    return m_pages.readWaiting(rows, m_ids.size(), columns().size(), this);
}

QVariant PersonListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole) && section >= 0
        && section < columns().size()) {
        const QString &caption = m_captions.at(section);
        return caption.isNull() ? columns().at(section) : caption;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool PersonListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || section < 0
        || section >= columns().size())
        return false;
    m_captions[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

} // namespace storage

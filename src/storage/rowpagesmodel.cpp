/*
 * Adapts a RowPages cache to a Qt table model. data() asks RowPages for a row's page without
 * running a statement; when the page is not kept it gets null and shows notReadData() instead,
 * while RowPages reads the page after the paint and emits dataChanged. flags() strips every flag
 * from rows whose read failed, and rowRead()/rowsRead() read pages right away for operator
 * actions. Header captions fall back to the column names.
 */
#include "rowpagesmodel.h"

namespace storage {

RowPagesModel::RowPagesModel(QObject *parent, RowPages::Fetch fetch)
    : QAbstractTableModel(parent)
    , m_pages(std::move(fetch))
{
}

void RowPagesModel::setColumnNames(const QStringList &names)
{
    m_names = names;
    // Null captions make headerData() show the names until setHeaderData() stores a caption.
    m_captions = QVector<QString>(names.size());
}

int RowPagesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_names.size();
}

QVariant RowPagesModel::data(const QModelIndex &index, int role) const
{
    const int rows = rowCount();
    if (!index.isValid() || index.row() >= rows || index.column() >= m_names.size())
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)
        return QVariant();
    // RowPages needs a non-const model so it can emit dataChanged once the page is read.
    const QVector<QVariant> *values = m_pages.row(index.row(), rows, m_names.size(),
                                                   const_cast<QAbstractItemModel *>(static_cast<const QAbstractItemModel *>(this)));
    if (!values)
        return m_pages.notReadData(index.row(), role);
    // A row that was read has no tooltip; only a waiting row gets one, from waitingData().
    return role == Qt::ToolTipRole ? QVariant() : values->at(index.column());
}

Qt::ItemFlags RowPagesModel::flags(const QModelIndex &index) const
{
    // A row not read is neither picked nor put in a form.
    if (index.isValid() && m_pages.waiting(index.row()))
        return Qt::ItemNeverHasChildren;
    return QAbstractTableModel::flags(index);
}

bool RowPagesModel::rowRead(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    return m_pages.ensureRead(row, rowCount(), m_names.size(), this);
}

bool RowPagesModel::rowsRead(const QVector<int> &rows)
{
    return m_pages.readWaiting(rows, rowCount(), m_names.size(), this);
}

QVariant RowPagesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole) && section >= 0
        && section < m_names.size()) {
        const QString &caption = m_captions.at(section);
        // isNull, not isEmpty: a caption set to "" stays blank instead of falling back to the
        // name.
        return caption.isNull() ? m_names.at(section) : caption;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool RowPagesModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || section < 0
        || section >= m_names.size())
        return false;
    m_captions[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

} // namespace storage

#pragma once

#include "rowpages.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVector>

namespace storage {

// A table model of a long list whose rows are read a page at a time
// (RowPages) by what `fetch` reads: what a view is given of a row, the
// rows read off the paint and shown as waiting while they cannot be read,
// and the columns' captions. The list's length is the subclass's
// (rowCount()).
class RowPagesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // A row whose page could not be read (the database held by another
    // program) says it is waiting, holds no value and cannot be selected;
    // it is read again (RowPages). data() runs no statement: a row whose
    // page is not kept is read right after the paint that asked for it.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The row `row` could not be read yet.
    bool waiting(int row) const { return m_pages.waiting(row); }
    // Reads the rows of `rows` that are waiting (an operator's action: the
    // lock is waited for as by any statement); false when some are still
    // not read.
    bool rowsRead(const QVector<int> &rows);
    // The row `row` read, now when it was not (an operator's action: the
    // row picked, put in a form; the lock waited for as by any statement);
    // false when it could not be read (it is shown waiting).
    bool rowRead(int row);
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

    // The columns listed, by name (the captions until others are set).
    const QStringList &columnNames() const { return m_names; }

protected:
    RowPagesModel(QObject *parent, RowPages::Fetch fetch);
    // Other columns: their captions are their names again.
    void setColumnNames(const QStringList &names);
    RowPages &pages() const { return m_pages; }

private:
    QStringList m_names;
    QVector<QString> m_captions;
    mutable RowPages m_pages;
};

} // namespace storage

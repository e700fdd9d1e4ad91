#pragma once

#include "sqlfilter.h"
#include "rowpages.h"

#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

namespace storage {

// The rows of one table a list shows, however many there are: the model
// knows every listed row's key (a whole-number column: the row number) in
// list order, and reads a row's columns only when a view asks for them, a
// page of rows at a time; it keeps only the last few pages it read
// (RowPages). So the 200,000th row is shown at once, and memory does not
// grow with the rows scrolled past.
class PagedTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Lists `columns` (checked names) of `table`, each row known by `key`.
    PagedTableModel(const QString &table, const QStringList &columns, const QString &key, QObject *parent,
                    const QSqlDatabase &db);

    const QStringList &columnNames() const { return m_columns; }
    // Where `name` stands among the columns, or -1.
    int fieldIndex(const QString &name) const { return m_columns.indexOf(name); }

    // The rows `filter` finds (its values bound), or every row for an
    // empty filter; select() lists them.
    void setBoundFilter(const SqlFilter &filter);
    // The filter's condition, empty when every row is listed.
    QString filter() const { return m_filter.text; }
    // The order select() lists the rows in, as an ORDER BY clause of the
    // model's own column names (never a text from outside).
    void setOrderBy(const QString &orderBy) { m_orderBy = orderBy; }
    // Lists the rows of the filter in the order. False with the database's
    // reason in lastError() when it fails: the list then stays as it was.
    bool select();
    QString lastError() const { return m_error; }
    // How many of the first rows select() reads with the list, before any
    // view paints them (a page at least).
    void setFirstRowsRead(int rows) { m_firstRows = rows; }

    // The key of the row in `row`, or 0.
    qint64 keyAt(int row) const;
    // The row of the key `key`, or -1 when the list does not show it.
    int rowOfKey(qint64 key) const { return m_keys.indexOf(key); }
    // Reads the row in `row` again (after it was changed): the list shows
    // the new values in place, at the same row.
    void refreshRow(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // A row whose page could not be read (the database held by another
    // program) says it is waiting, holds no value and cannot be selected;
    // it is read again (RowPages). data() runs no statement: a row whose
    // page is not kept is read right after the paint that asked for it.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The row in `row` could not be read yet.
    bool waiting(int row) const { return m_pages.waiting(row); }
    // Reads the rows of `rows` that are waiting (an operator's action:
    // the lock is waited for as by any statement); false when some are
    // still not read.
    bool rowsRead(const QVector<int> &rows);
    // The row `row` read, now when it was not (an operator's action: the
    // row picked, put in a form; the lock waited for as by any statement);
    // false when it could not be read (it is shown waiting).
    bool rowRead(int row);
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

private:
    bool fetchRows(int first, int last, QVector<QVector<QVariant>> *values) const;

    const QString m_table;
    const QStringList m_columns;
    const QString m_key;
    QSqlDatabase m_db;
    SqlFilter m_filter;
    QString m_orderBy;
    int m_firstRows = RowPages::pageRows;
    QVector<qint64> m_keys; // the listed rows' keys, in list order
    QVector<QString> m_captions;
    QString m_error;
    mutable RowPages m_pages;
};

} // namespace storage

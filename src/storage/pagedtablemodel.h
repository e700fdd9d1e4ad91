#pragma once

#include "rowpagesmodel.h"
#include "sqlfilter.h"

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
class PagedTableModel : public RowPagesModel
{
    Q_OBJECT
public:
    // Lists `columns` (checked names) of `table`, each row known by `key`.
    PagedTableModel(const QString &table, const QStringList &columns, const QString &key, QObject *parent,
                    const QSqlDatabase &db);

    // Where `name` stands among the columns, or -1.
    int fieldIndex(const QString &name) const { return columnNames().indexOf(name); }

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

private:
    bool fetchRows(int first, int last, QVector<QVector<QVariant>> *values) const;

    const QString m_table;
    const QString m_key;
    QSqlDatabase m_db;
    SqlFilter m_filter;
    QString m_orderBy;
    int m_firstRows = RowPages::pageRows;
    QVector<qint64> m_keys; // the listed rows' keys, in list order
    QString m_error;
};

} // namespace storage

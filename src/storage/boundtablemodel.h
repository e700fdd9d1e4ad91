#pragma once

#include <QSqlTableModel>
#include <QString>
#include <QVariantList>

// A table model whose filter binds its values: the filter text holds a "?"
// for each value, so a search text (a quote, a NUL character, anything the
// operator types) is a value and never part of the statement.
namespace storage {

// A WHERE condition with a "?" for each of `values`, in order.
struct SqlFilter
{
    QString text;
    QVariantList values;
};

class BoundTableModel : public QSqlTableModel
{
public:
    using QSqlTableModel::QSqlTableModel;

    // Filters the rows by `filter` with its values bound. A plain
    // setFilter() afterwards takes its place.
    void setBoundFilter(const SqlFilter &filter);

    // A failed select says why in the database's words, also for a table
    // whose columns could not be read when it was named.
    bool select() override;
    // No more rows are read inside a statement's wait for the database (a
    // view laid out meanwhile): the view asks again later.
    bool canFetchMore(const QModelIndex &parent = QModelIndex()) const override;

private:
    SqlFilter m_bound;
};

} // namespace storage

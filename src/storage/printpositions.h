#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// Table Print: where the pre-printed forms place each item, one row per
// form. The print position editor reads and writes its rows only here.
namespace printpositions {

// Row `row` of table Print (in table order): its primary key (null when
// the table has no one-column key) and the values of `columns`; `found` is
// false when the table has no such row, or when it could not be read: then
// `error` has the database's text (empty when the read ran).
struct Row
{
    bool found = false;
    QString error;
    QVariant key;
    QHash<QString, QVariant> values;
};
Row readRow(int row, const QStringList &columns);

// Writes `values` into `columns` of the row with primary key `key` in one
// statement and reads them back before the change is kept: all or nothing.
// False, with the reason in `error`, when the row is missing, the database
// refused or a value reads back otherwise.
bool updateRow(const QVariant &key, const QStringList &columns, const QVariantList &values, QString *error);

} // namespace printpositions

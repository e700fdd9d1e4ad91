#pragma once

#include "pagedtablemodel.h"

#include <QSqlDatabase>
#include <QStringList>

namespace storage {

// The persons a list shows, however many are registered, newest first: a
// page of persons read at a time, known by their row number (column ID),
// as PagedTableModel reads them. The columns are those of table Person in
// table order (ID, UUID, UID, Name, Sex, BirthYear, BirthMonth, BirthDay,
// Height, Phone, Note): the person form maps them by position.
class PersonListModel : public PagedTableModel
{
    Q_OBJECT
public:
    explicit PersonListModel(QObject *parent = nullptr, const QSqlDatabase &db = QSqlDatabase::database());

    static const QStringList &columns();

    // The row number (column ID) of the person in `row`, or 0.
    int idAt(int row) const { return int(keyAt(row)); }
    // The row of the person with row number (column ID) `id`, or -1 when
    // the list does not show that person.
    int rowOfId(int id) const { return rowOfKey(id); }
};

} // namespace storage

#pragma once

#include "boundtablemodel.h"

class QSqlTableModel;
class QString;

// Sets up `model` on table Person: manual submit, newest row first, every
// row, and the column captions. Used by every window that lists persons.
void initializeModelPerson(QSqlTableModel *model);

// How many of the persons found a search names in its log record.
constexpr int foundRowsLogged = 5;

// Shows the persons that `filter` finds (the list fetches further rows as
// they are shown) and logs one record: how many were found and the ID and
// name of the first foundRowsLogged of them. Returns the count.
int selectPersons(storage::BoundTableModel *model, const storage::SqlFilter &filter);

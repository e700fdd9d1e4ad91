#pragma once

#include "boundtablemodel.h"

class QSqlTableModel;
class QString;

// Sets up `model` on table Person: manual submit, newest row first, every
// row, and the column captions. Used by every window that lists persons.
void initializeModelPerson(QSqlTableModel *model);

// How many of the persons found a search names in its log record.
constexpr int foundRowsLogged = 5;

// Shows the persons that `filter` finds, every row fetched (the list is
// read to its end), and logs one record: the count and the ID and name of
// the first foundRowsLogged of them. Returns the count.
int selectPersons(storage::BoundTableModel *model, const storage::SqlFilter &filter);

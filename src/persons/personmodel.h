#pragma once

class QSqlTableModel;
class QString;

// Sets up `model` on table Person: manual submit, newest row first, every
// row, and the column captions. Used by every window that lists persons.
void initializeModelPerson(QSqlTableModel *model);

// Shows the persons that `filter` finds, every row fetched (the list is
// read to its end), and logs each one's ID and name. Returns the count.
int selectPersons(QSqlTableModel *model, const QString &filter);

#pragma once

class QSqlTableModel;

// Sets up `model` on table Person: manual submit, newest row first, every
// row, and the column captions. Used by every window that lists persons.
void initializeModelPerson(QSqlTableModel *model);

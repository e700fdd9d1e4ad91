#pragma once

#include "resultcolumns.h"

#include <QSqlRecord>
#include <QString>
#include <QVariant>

// Reading a row of table Result by column. Readers name a column only
// through ResultColumn, the one list, so a name the table lacks does not
// build.
namespace storage {

// The value of `column` in `record`, a row read from table Result. An
// empty record (no row found) gives an invalid value. A row without the
// column was read by a statement that did not select it: a fault of the
// program, stopped at once with the column named instead of read as
// nothing (0 or an empty text on a patient's report).
QVariant resultField(const QSqlRecord &record, ResultColumn column);
QString resultText(const QSqlRecord &record, ResultColumn column);
// The stored number; 0 when it holds none (an empty text, NULL, no row).
double resultNumber(const QSqlRecord &record, ResultColumn column);

} // namespace storage

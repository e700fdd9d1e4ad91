#pragma once

#include "remotemaps.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Writing one stored result into the remote result table named by the
// result mapping: the row is found by its TestID, created with TestID,
// person number and picture name when it is missing, and then every mapped
// field is set in one update, insert and update in one transaction. Names
// come from a checked mapping and are sent unquoted, as the site's own
// statements write them, so the server folds them alike; values are always
// bound.
namespace remotedb {

// What is written: the row as table Result holds it (read back, so what
// goes out is what is stored, an empty value empty) and the file name of
// its report picture (without folder; empty when no picture was saved).
struct WriteBackRecord
{
    QString testID;
    QSqlRecord row;
    QString pictureName;
    // Asked for by the operator ("上传数据"), not after a stored test: only
    // the text shown when no result table is mapped differs.
    bool byHand = false;
    // Which send of the result this is (the caller's number), handed back
    // with the outcome.
    quint64 send = 0;
};

// The fields the update assigns, in order (157 names; `UID` is assigned
// last, after them).
const QStringList &updatedFields();

// The value sent for one field, the stored value as stored: texts as they
// are; BirthYear, LiverRisk and Body_age as whole numbers; ASMI, OH and DW
// with two decimals; every other number in general form with six
// significant digits ("65.4", "20", "1.2e-05"), always with a point; a
// stored number with more digits than these forms show keeps them all
// ("65.45" stays 65.45, not 65.5). A value the row stores empty (NULL, an
// empty text, no finite number) is sent as NULL.
QVariant fieldValue(const WriteBackRecord &record, const QString &field);

// The number forms above, on their own.
QString generalNumber(double value);
QString twoDecimals(double value);

struct Statement
{
    QString text;
    QVariantList values;

    bool isEmpty() const { return text.isEmpty(); }
    // The statement and, apart from it, its values: what the log shows
    // (identity-card numbers masked).
    QString logText() const;
};

struct WriteBackPlan
{
    Statement check;  // SELECT TestID FROM table WHERE TestID=?
    Statement insert; // insert into table (TestID,UID,ImgFile) values (?, ?, ?)
    Statement update; // update table set name=?,...,UID=? where TestID=?
    // delete from table where TestID=?: takes back the row the insert made
    // when the update after it fails (a table that cannot roll back).
    Statement remove;
};

// The statements for `record`. The map must be usable and name the table and the TestID
// column; empty UID or ImgFile names are left out of the statements.
WriteBackPlan planWriteBack(const NameMap &results, const WriteBackRecord &record);

} // namespace remotedb

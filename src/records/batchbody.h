#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The body of the batch upload of results: one JSON array, one object per
// result, posted in one request to the result server. Its keys and value
// forms are this upload's own (the upload after each test has others);
// servers rely on both as they are.
namespace records {

// The columns a result object is made from.
const QStringList &batchColumns();

// The object of one stored row (read with batchColumns()): 82 members,
// every value a JSON string. Numbers in fixed notation with one or two
// decimals, VFI and Score in the shorter general form ("10", "7.5"), the
// body age as a whole number; an empty or non-numeric value is 0 in its
// form. "sex" is "1" for a male word (or "1"), else "2"; a body type name
// is sent as its code "1" to "9", any other text unchanged.
QJsonObject batchObject(const QSqlRecord &row);
// The same of the values of a row in batchColumns() order.
QJsonObject batchObject(const QVector<QVariant> &values);

// The compact UTF-8 JSON array of the results with these TestIDs, in this
// order; a TestID without a stored result gives no object, so none gives
// "[]". A database failure leaves `error` set (and gives what was read).
QByteArray batchBody(const QStringList &testIDs, QString *error = nullptr,
                     const QSqlDatabase &db = QSqlDatabase::database());

} // namespace records

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QSqlRecord>
#include <QString>

// The JSON form of one stored result for the result server: an object of
// 94 members, every value a string, sent as a compact array that holds it
// alone. Everything comes from the stored row of the result (masses in kg,
// heights in cm, as stored; the operator's name, body type and instrument
// model stored with it), never from what a window shows.
namespace upload {

// Value forms of the object.
QString fixed(double value, int decimals); // "70.0", "0.90"
QString general(double value);             // at most six significant digits: "8", "8.5"
// "1" for a male word (男, male, Male, Masculino) or "1", else "2".
QString sexCode(const QString &sex);

// The object of the stored row `row` (a record of table Result read by
// column name). A value the row lacks or that is not a number goes out as 0.
QJsonObject resultUploadObject(const QSqlRecord &row);

// The request body: the compact array holding the object, UTF-8.
QByteArray resultUploadBody(const QSqlRecord &row);

} // namespace upload

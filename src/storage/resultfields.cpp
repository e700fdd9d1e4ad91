/*
 * Reads one Result column by looking up its spelled name in the record; resultText and
 * resultNumber convert through QVariant, so NULL, an empty record or a non-numeric text give "" or
 * 0.
 */
#include "resultfields.h"

#include <QtGlobal>

namespace storage {

QVariant resultField(const QSqlRecord &record, ResultColumn column)
{
    if (record.isEmpty())
        return QVariant();
    const int index = record.indexOf(columnName(column));
    if (index < 0)
        qFatal("Result column %s read from a row that was read without it", qPrintable(columnName(column)));
    return record.value(index);
}

QString resultText(const QSqlRecord &record, ResultColumn column)
{
    return resultField(record, column).toString();
}

double resultNumber(const QSqlRecord &record, ResultColumn column)
{
    return resultField(record, column).toDouble();
}

} // namespace storage

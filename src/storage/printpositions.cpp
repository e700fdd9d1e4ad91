/*
 * Reads and writes rows of table Print for the print position editor. readRow fetches a row by its
 * place in the table and keeps that row's key, taken from the table's primary index by keyColumn,
 * so that updateRow can name the same row later. updateRow runs one UPDATE inside a transaction,
 * with quoted column names and bound values. It then checks that exactly one row changed and reads
 * the columns back, comparing them as text. Only then does it commit and announce the settings in
 * force.
 */
#include "printpositions.h"
#include "settingsinforce.h"

#include "settingstables.h"
#include "sqlidentifiers.h"
#include "tablesupport.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

namespace printpositions {

namespace {

// The table name is spliced unquoted into every statement below and into the index lookup.
const QString printTable = QStringLiteral("Print");

// The key column of the table; empty when it cannot be told, and then
// `*error` says why: the database's own words when it could not be asked
// (another program holds it), else that the table has no single key.
QString keyColumn(QString *error = nullptr)
{
    QSqlDatabase db = QSqlDatabase::database();
    const QSqlIndex key = db.primaryIndex(printTable);
    // A compound key (count 2 or more) and no key (count 0) both give an empty name, since no
    // single value can name a row.
    if (key.count() == 1)
        return key.fieldName(0);
    if (error) {
        // A probe that selects no rows tells the two cases apart: it fails only when the table
        // cannot be reached, and then its error text is passed on.
        QSqlQuery probe(db);
        *error = probe.exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 0").arg(printTable))
                     ? QStringLiteral("table Print has no key column")
                     : probe.lastError().text();
    }
    return QString();
}

} // namespace

Row readRow(int row, const QStringList &columns)
{
    Row out;
    // out.error is handed to the read itself, so any failure text reaches the caller while found
    // stays false.
    const QSqlRecord record = settingstables::readRow(printTable, row, &out.error);
    if (record.isEmpty())
        return out;
    out.found = true;
    // No error pointer is passed here: without a single key the key stays null, and updateRow then
    // refuses the row.
    const QString key = keyColumn();
    if (!key.isEmpty())
        out.key = record.value(key);
    // A column the record lacks is stored as an invalid value, not refused.
    for (const QString &column : columns)
        out.values.insert(column, record.value(column));
    return out;
}

bool updateRow(const QVariant &key, const QStringList &columns, const QVariantList &values, QString *error)
{
    // A null key is what readRow leaves when the table has no single key; nothing is written.
    if (key.isNull()) {
        *error = QStringLiteral("table Print has no such row");
        qDebug() << "Print row not saved:" << *error;
        return false;
    }
    const QString keyName = keyColumn(error);
    if (keyName.isEmpty()) {
        qDebug() << "Print row not saved:" << *error;
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database();
    const QSqlDriver *driver = db.driver();
    QStringList assignments;
    QStringList quoted;
    // Names are quoted while values are bound by position, so `values` needs one entry per column,
    // in the same order.
    for (const QString &column : columns) {
        assignments << quotedIdentifier(driver, column) + QStringLiteral(" = ?");
        quoted << quotedIdentifier(driver, column);
    }
    const QString keyText = quotedIdentifier(driver, keyName);

    // Every return between begin and commit leaves the transaction uncommitted.
    storage::SqlTransaction transaction(db);
    if (!transaction.begin(error))
        return false;
    QSqlQuery update(db);
    const QString statement = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                  .arg(printTable, assignments.join(QStringLiteral(", ")), keyText);
    qDebug() << "Print row" << key << "saving" << columns << "values" << values;
    // The key is bound last, for the WHERE placeholder: columns {X, Y} bind values[0], values[1],
    // then key.
    if (!storage::runBound(update, statement, QVariantList(values) << key, error))
        return false;
    // 0 rows means the key names no row any more.
    if (update.numRowsAffected() != 1) {
        *error = QStringLiteral("table Print has no row %1").arg(key.toString());
        qDebug() << "Print row not saved:" << *error;
        return false;
    }
    // What the row holds now is what was asked for.
    QSqlQuery check(db);
    if (!storage::runBound(check,
                           QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                               .arg(quoted.join(QStringLiteral(", ")), printTable, keyText),
                           {key}, error))
        return false;
    if (!check.next()) {
        *error = QStringLiteral("table Print has no row %1").arg(key.toString());
        return false;
    }
    for (int i = 0; i < columns.size(); ++i) {
        // Comparing as text treats 5 and "5" as equal; any other difference cancels the whole
        // change.
        if (check.value(i).toString() != values.at(i).toString()) {
            *error = QStringLiteral("column %1 reads back as %2").arg(columns.at(i), check.value(i).toString());
            qDebug() << "Print row not saved:" << *error;
            return false;
        }
    }
    if (!transaction.commit(error))
        return false;
    // What the sheets print is a setting in force.
    global::settingsInForce().announce();
    return true;
}

} // namespace printpositions

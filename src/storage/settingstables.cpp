#include "settingstables.h"

#include "databasehealth.h"
#include "sqlidentifiers.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace settingstables {

namespace {

// Reads the rows of `table` up to `lastRow` (all of them when negative).
// False, with the database's text in `error`, when the read could not run.
bool readTable(const QString &table, int lastRow, QList<QSqlRecord> *rows, QString *error)
{
    QSqlDatabase db = QSqlDatabase::database();
    // The table names are the program's own, never outside input.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool ok = query.exec(QStringLiteral("SELECT * FROM %1").arg(quotedIdentifier(db.driver(), table)));
    while (ok && (lastRow < 0 || rows->size() <= lastRow) && query.next())
        *rows << query.record();
    // A step that failed ends the rows as the last one does: told apart by
    // its error.
    if (ok && query.lastError().isValid())
        ok = false;
    if (ok)
        return true;
    const QSqlError failure = query.lastError();
    storage::DatabaseHealth::instance().noteFailure(failure, db);
    QString text = failure.databaseText().isEmpty() ? failure.text() : failure.databaseText();
    if (text.trimmed().isEmpty())
        text = QStringLiteral("table %1 could not be read").arg(table);
    qWarning() << "settings table not read:" << table << text;
    rows->clear();
    if (error)
        *error = text;
    return false;
}

} // namespace

QSqlRecord readRow(const QString &table, int row, QString *error)
{
    if (error)
        error->clear();
    QList<QSqlRecord> rows;
    if (row < 0 || !readTable(table, row, &rows, error) || row >= rows.size())
        return QSqlRecord();
    return rows.at(row);
}

QList<QSqlRecord> readRows(const QString &table, QString *error)
{
    if (error)
        error->clear();
    QList<QSqlRecord> rows;
    readTable(table, -1, &rows, error);
    return rows;
}

QString commModeFromColumnText(const QString &columnText)
{
    return columnText == QStringLiteral("网口") ? QStringLiteral("net") : QStringLiteral("serial");
}

ServerAddresses splitServerAddress(const QString &stored)
{
    ServerAddresses a;
    if (!stored.contains(QLatin1Char(';'))) {
        a.server = stored;
        return a;
    }
    const QStringList parts = stored.split(QLatin1Char(';'));
    a.server = parts.value(0);
    a.person = parts.value(1);
    a.report = parts.value(2);
    return a;
}

} // namespace settingstables

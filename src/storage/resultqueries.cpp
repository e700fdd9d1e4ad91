/*
 * Builds the SELECT and COUNT statements on Result that a list view runs, and runs the count.
 * resultCondition turns the filter into a condition with its values, resultWhere puts " WHERE "
 * before it, and resultOrder adds the order. selectResults and countResults share the same WHERE
 * clause and values, so a page of rows and its total agree on which rows count. The typed text
 * only ever travels as a bound value, while the order column enters the text only after
 * isSafeIdentifier accepts it.
 */
#include "resultqueries.h"

#include "resulttable.h"
#include "sqlidentifiers.h"
#include "tablesupport.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSqlError>

namespace storage {

QString resultSearchColumn(const QString &text)
{
    // Compiled once and shared by all calls. For example, "A12" searches UID, while "Ann" searches
    // Name.
    static const QRegularExpression digit(QStringLiteral("\\d"));
    return columnName(text.contains(digit) ? ResultColumn::UID : ResultColumn::Name);
}

BoundStatement resultCondition(const ResultRows &rows)
{
    switch (rows.filter) {
    case ResultFilter::All:
        return {};
    case ResultFilter::Person:
        return {QStringLiteral("UID = ?"), {rows.text}};
    case ResultFilter::Contains:
    case ResultFilter::StartsWith: {
        // LIKE with the operator's text taken literally: "%", "_" and "\"
        // match only themselves.
        QString pattern = escapeLike(rows.text) + QLatin1Char('%');
        // For example, StartsWith with text "5_a" binds "5\_a%" and Contains binds "%5\_a%".
        // Because the text holds a digit, both compare against UID.
        if (rows.filter == ResultFilter::Contains)
            pattern.prepend(QLatin1Char('%'));
        return {QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(resultSearchColumn(rows.text)), {pattern}};
    }
    }
    // Reached only by a filter value outside the listed ones; such a list gets no condition and so
    // takes every row.
    return {};
}

BoundStatement resultWhere(const ResultRows &rows)
{
    BoundStatement where = resultCondition(rows);
    if (!where.sql.isEmpty())
        where.sql.prepend(QLatin1String(" WHERE "));
    return where;
}

QString resultOrder(const ResultRows &rows)
{
    if (!rows.orderColumn.isEmpty()) {
        // A name that fails the check is never spliced into the statement; the list then falls
        // back to the table's own order, not to newestFirst.
        if (!isSafeIdentifier(rows.orderColumn))
            return {};
        // For example, orderColumn "Weight", descending, gives " ORDER BY CAST(Weight AS REAL)
        // DESC,Weight DESC,TestID DESC". TestID breaks ties between equal values.
        const QString direction = rows.ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
        // Values are stored as text: numbers compare as numbers, other texts
        // (all 0 as numbers) as texts.
        return QStringLiteral(" ORDER BY CAST(%1 AS REAL)%2,%1%2,TestID%2").arg(rows.orderColumn, direction);
    }
    // newestFirst counts only when no order column is set.
    return rows.newestFirst ? QStringLiteral(" ORDER BY TestID DESC") : QString();
}

BoundStatement selectResults(const ResultRows &rows, const QStringList &columns)
{
    const BoundStatement where = resultWhere(rows);
    // The values come from the WHERE clause alone, because the ORDER BY clause has no
    // placeholders.
    return {QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM Result") + where.sql
                + resultOrder(rows),
            where.values};
}

BoundStatement countResults(const ResultRows &rows)
{
    const BoundStatement where = resultWhere(rows);
    return {QStringLiteral("SELECT COUNT(*) FROM Result") + where.sql, where.values};
}

std::optional<int> resultCount(const ResultRows &rows, QString *error, const QSqlDatabase &db)
{
    const BoundStatement count = countResults(rows);
    QSqlQuery query(db);
    if (!runBound(query, count.sql, count.values, error))
        return std::nullopt;
    // A COUNT that runs but yields no row is still a failure. The error is the driver's if it gave
    // one, else "no count".
    if (!query.next()) {
        failWith(error, query.lastError().isValid() ? query.lastError().text() : QStringLiteral("no count"));
        return std::nullopt;
    }
    return query.value(0).toInt();
}

} // namespace storage

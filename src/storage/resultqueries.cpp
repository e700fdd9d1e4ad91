#include "resultqueries.h"

#include "databasehealth.h"
#include "resulttable.h"
#include "sqlidentifiers.h"
#include "tablesupport.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSqlError>

namespace storage {

QString resultSearchColumn(const QString &text)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    return columnName(text.contains(digit) ? ResultColumn::UID : ResultColumn::Name);
}

namespace {

// Column names go into the statement text: each must be a plain name.
bool columnsRefused(const QStringList &columns, QString *error)
{
    for (const QString &column : columns) {
        if (!isSafeIdentifier(column)) {
            qWarning() << "not a column:" << column;
            return !failWith(error, QStringLiteral("not a column: %1").arg(column));
        }
    }
    return false;
}

} // namespace

BoundStatement resultWhere(const ResultRows &rows)
{
    switch (rows.filter) {
    case ResultFilter::All:
        return {};
    case ResultFilter::Person:
        return {QStringLiteral(" WHERE UID = ?"), {rows.text}};
    case ResultFilter::Contains:
    case ResultFilter::StartsWith: {
        // LIKE with the operator's text taken literally: "%", "_" and "\"
        // match only themselves.
        QString pattern = escapeLike(rows.text) + QLatin1Char('%');
        if (rows.filter == ResultFilter::Contains)
            pattern.prepend(QLatin1Char('%'));
        return {QStringLiteral(" WHERE %1 LIKE ? ESCAPE '\\'").arg(resultSearchColumn(rows.text)), {pattern}};
    }
    }
    return {};
}

QString resultOrder(const ResultRows &rows)
{
    if (!rows.orderColumn.isEmpty()) {
        if (!isSafeIdentifier(rows.orderColumn))
            return {};
        const QString direction = rows.ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
        // Values are stored as text: numbers compare as numbers, other texts
        // (all 0 as numbers) as texts.
        return QStringLiteral(" ORDER BY CAST(%1 AS REAL)%2,%1%2,TestID%2").arg(rows.orderColumn, direction);
    }
    return rows.newestFirst ? QStringLiteral(" ORDER BY TestID DESC") : QString();
}

BoundStatement selectResults(const ResultRows &rows, const QStringList &columns)
{
    const BoundStatement where = resultWhere(rows);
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
    if (!query.next()) {
        failWith(error, query.lastError().isValid() ? query.lastError().text() : QStringLiteral("no count"));
        return std::nullopt;
    }
    return query.value(0).toInt();
}

ResultScan::ResultScan(const QSqlDatabase &db)
    : m_query(db)
{
    m_query.setForwardOnly(true);
}

bool ResultScan::start(const ResultRows &rows, const QStringList &columns, QString *error)
{
    if (columnsRefused(rows.orderColumn.isEmpty() ? columns : columns + QStringList{rows.orderColumn}, error))
        return false;
    const BoundStatement select = selectResults(rows, columns);
    return runBound(m_query, select.sql, select.values, error);
}

QString ResultScan::failure() const
{
    return m_query.lastError().isValid() ? m_query.lastError().text() : QString();
}

ResultLookup::ResultLookup(const QStringList &columns, const QSqlDatabase &db)
    : m_query(db)
    , m_columns(columns)
    , m_sql(QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM Result WHERE TestID = ?"))
{
    m_query.setForwardOnly(true);
}

ResultLookup::Read ResultLookup::read(const QString &testID, QString *error)
{
    // Prepared at the first read, so a lookup of no TestID runs nothing.
    if (!m_prepared) {
        if (columnsRefused(m_columns, error))
            return Read::Refused;
        if (!m_query.prepare(m_sql)) {
            const QString text = m_query.lastError().text();
            qWarning() << "statement refused:" << m_sql << text;
            DatabaseHealth::instance().noteFailure(m_query.lastError());
            failWith(error, text);
            return Read::Refused;
        }
        m_prepared = true;
    }
    m_query.finish();
    m_query.bindValue(0, testID);
    if (!m_query.exec()) {
        const QString text = m_query.lastError().text();
        qWarning() << "statement failed:" << m_sql << text;
        DatabaseHealth::instance().noteFailure(m_query.lastError());
        failWith(error, text);
        return Read::Failed;
    }
    return m_query.next() ? Read::Found : Read::None;
}

} // namespace storage

#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The statements on table Result that lists, exports and upload bodies
// build on: the rows a list view selects (its filter and order) and their
// count (the reads by page: resultkeys.h). Every value the operator typed
// or chose is bound, never written into the statement text; column names
// are the program's own (the callers' lists of Result columns), and a name
// that is not a plain identifier is refused before anything runs.
namespace storage {

// Which rows a list takes.
enum class ResultFilter {
    All,        // every result
    Person,     // the results of one person: UID equal to `text`
    Contains,   // UID (when `text` holds a digit) or Name contains `text`
    StartsWith, // UID (when `text` holds a digit) or Name starts with `text`
};

struct ResultRows
{
    ResultFilter filter = ResultFilter::All;
    QString text;          // what the filter compares with, taken literally
    bool newestFirst = false;
    // When set, the rows are ordered by this column instead (numbers as
    // numbers, then as texts, then by TestID), as a list sorted by one of
    // its captions shows them.
    QString orderColumn;
    bool ascending = true;
};

// The column a search text looks in: "UID" when it holds a decimal digit,
// else "Name".
QString resultSearchColumn(const QString &text);

// A statement and the values bound to its "?" placeholders, in order.
struct BoundStatement
{
    QString sql;
    QVariantList values;
};

// The condition of `rows` (empty for every row) and its values.
BoundStatement resultCondition(const ResultRows &rows);
// The WHERE clause (with its leading blank, empty for every row) of `rows`
// and its values.
BoundStatement resultWhere(const ResultRows &rows);
// The ORDER BY clause (with its leading blank) of `rows`, or empty (the
// table's own order). An order column that is not a plain name orders
// nothing (the reads refuse it).
QString resultOrder(const ResultRows &rows);
// The rows of `rows` (its filter and order) with `columns`.
BoundStatement selectResults(const ResultRows &rows, const QStringList &columns);
// How many rows `rows` selects.
BoundStatement countResults(const ResultRows &rows);

// The number of rows `rows` selects; none (the reason in `error`) when the
// database fails.
std::optional<int> resultCount(const ResultRows &rows, QString *error = nullptr,
                               const QSqlDatabase &db = QSqlDatabase::database());

} // namespace storage

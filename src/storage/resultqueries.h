#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The reads of table Result that lists, exports and upload bodies make: the
// rows a list view selects (its filter and order), their count, and rows
// fetched one TestID after another. Every value the operator typed or chose
// is bound, never written into the statement text; column names are the
// program's own (the callers' lists of Result columns), and a name that is
// not a plain identifier is refused before anything runs.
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

// The WHERE clause (with its leading blank, empty for every row) of `rows`
// and its values.
BoundStatement resultWhere(const ResultRows &rows);
// The ORDER BY clause (with its leading blank) of `rows`, or empty (the
// table's own order). An order column that is not a plain name orders
// nothing (ResultScan refuses it).
QString resultOrder(const ResultRows &rows);
// The rows of `rows` (its filter and order) with `columns`.
BoundStatement selectResults(const ResultRows &rows, const QStringList &columns);
// How many rows `rows` selects.
BoundStatement countResults(const ResultRows &rows);

// The number of rows `rows` selects; none (the reason in `error`) when the
// database fails.
std::optional<int> resultCount(const ResultRows &rows, QString *error = nullptr,
                               const QSqlDatabase &db = QSqlDatabase::database());

// The rows `rows` selects, read forward one at a time, so memory does not
// grow with the table.
class ResultScan
{
public:
    explicit ResultScan(const QSqlDatabase &db = QSqlDatabase::database());
    // Runs the read with `columns`; false with the reason (a refused column
    // name or the database's).
    bool start(const ResultRows &rows, const QStringList &columns, QString *error);
    // Moves to the next row; false after the last one (or on a failure:
    // failure() tells).
    bool next() { return m_query.next(); }
    // The row the scan stands on, its values in the order of the columns.
    const QSqlQuery &row() const { return m_query; }
    // Why reading the rows stopped early, or empty.
    QString failure() const;

private:
    QSqlQuery m_query;
};

// Rows of Result with `columns`, looked up by TestID one after another:
// the statement is prepared once, the TestID bound each time.
class ResultLookup
{
public:
    explicit ResultLookup(const QStringList &columns, const QSqlDatabase &db = QSqlDatabase::database());

    enum class Read {
        Found,   // row() is the result
        None,    // no result is stored under the TestID
        Refused, // the database refused the statement: no TestID can be read
        Failed,  // the read of this TestID failed
    };
    // Reads the result stored under `testID`; on Refused and Failed the
    // database's reason goes to `error`.
    Read read(const QString &testID, QString *error);
    const QSqlQuery &row() const { return m_query; }

private:
    QSqlQuery m_query;
    QStringList m_columns;
    QString m_sql;
    bool m_prepared = false;
};

} // namespace storage

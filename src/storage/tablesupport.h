#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <optional>

class QSqlError;
class QSqlQuery;

// What ResultTable and PersonTable share: running a bound statement with its
// failure reported, and the transaction of a multi-row change.
namespace storage {

// Prepares `statement` on `query` (when it is not prepared yet), binds
// `values` in order and runs it. A failure is logged (the statement text,
// never the values) and its text goes to `error`.
bool runBound(QSqlQuery &query, const QString &statement, const QVariantList &values, QString *error);

// runBound() in two steps, for a statement run very many times with its
// values bound one by one (addBindValue()) in between: prepares `statement`
// unless `query` holds it already, then runs it. False (with the text) on
// a failure, as runBound().
bool prepareOnce(QSqlQuery &query, const QString &statement, QString *error);
bool runPrepared(QSqlQuery &query, QString *error);

// Begins a transaction on `db` that will write: "BEGIN IMMEDIATE", so the
// write lock is taken at once and a lock another program holds is waited
// for like any statement (a deferred "BEGIN" that reads and then writes is
// refused at once with "database is locked"). False with the database's
// failure in `failure` (when given). Ended by QSqlDatabase::commit() or
// rollback().
bool beginWriting(const QSqlDatabase &db, QSqlError *failure = nullptr);

// One transaction of a multi-row change: begun by begin() (beginWriting()), kept by
// commit(), and rolled back when the object goes without a commit (an early
// return on a failed statement leaves nothing behind).
class SqlTransaction
{
public:
    explicit SqlTransaction(const QSqlDatabase &db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    // False (with the database's text in `error`) when it cannot begin.
    bool begin(QString *error);
    // False (with the text) when the commit fails; the transaction is then
    // rolled back.
    bool commit(QString *error);

private:
    QSqlDatabase m_db;
    bool m_open = false;
};

// Sets `*error` (when given) to `text` and returns false.
bool failWith(QString *error, const QString &text);

} // namespace storage

// Bound statements and transactions of the Result and Person tables.
#include "tablesupport.h"

#include "databasehealth.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace storage {

namespace {

// The database's text of a failure; never empty, so a caller can tell a
// failure by its error text.
QString failureText(const QSqlError &e, const QString &what)
{
    const QString text = e.text();
    return text.trimmed().isEmpty() ? what + QStringLiteral(" failed") : text;
}

} // namespace

bool prepareOnce(QSqlQuery &query, const QString &statement, QString *error)
{
    if (query.lastQuery() == statement || query.prepare(statement))
        return true;
    const QString text = failureText(query.lastError(), QStringLiteral("preparing the statement"));
    qWarning() << "statement refused:" << statement << text;
    DatabaseHealth::instance().noteFailure(query.lastError());
    return failWith(error, text);
}

bool runPrepared(QSqlQuery &query, QString *error)
{
    if (query.exec())
        return true;
    const QString text = failureText(query.lastError(), QStringLiteral("the statement"));
    qWarning() << "statement failed:" << query.lastQuery() << text;
    DatabaseHealth::instance().noteFailure(query.lastError());
    return failWith(error, text);
}

bool runBound(QSqlQuery &query, const QString &statement, const QVariantList &values, QString *error)
{
    if (!prepareOnce(query, statement, error))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return runPrepared(query, error);
}

bool beginWriting(const QSqlDatabase &db, QSqlError *failure)
{
    QSqlQuery begin(db);
    if (begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return true;
    if (failure)
        *failure = begin.lastError();
    return false;
}

SqlTransaction::SqlTransaction(const QSqlDatabase &db)
    : m_db(db)
{
}

SqlTransaction::~SqlTransaction()
{
    if (!m_open || m_db.rollback())
        return;
    // Some failures (a full disk, an I/O error) make SQLite roll the
    // transaction back itself: nothing is left to roll back, and nothing
    // was kept.
    const QSqlError error = m_db.lastError();
    if (error.databaseText().contains(QLatin1String("no transaction is active"), Qt::CaseInsensitive))
        qDebug() << "the database rolled the transaction back itself";
    else
        qWarning() << "rollback failed:" << error.text();
}

bool SqlTransaction::begin(QString *error)
{
    QSqlError failure;
    m_open = beginWriting(m_db, &failure);
    if (!m_open) {
        const QString text = failureText(failure, QStringLiteral("beginning a transaction"));
        qWarning() << "transaction could not begin:" << text;
        DatabaseHealth::instance().noteFailure(failure, m_db);
        return failWith(error, text);
    }
    return true;
}

bool SqlTransaction::commit(QString *error)
{
    if (m_db.commit()) {
        m_open = false;
        return true;
    }
    const QString text = failureText(m_db.lastError(), QStringLiteral("the commit"));
    qWarning() << "commit failed:" << text;
    DatabaseHealth::instance().noteFailure(m_db.lastError(), m_db);
    return failWith(error, text);
}

bool failWith(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace storage

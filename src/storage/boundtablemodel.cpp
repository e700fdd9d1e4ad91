#include "boundtablemodel.h"

#include "databasehealth.h"
#include "lockwait.h"

#include <QDebug>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace storage {

void BoundTableModel::setBoundFilter(const SqlFilter &filter)
{
    m_bound = filter;
    setFilter(filter.text);
}

bool BoundTableModel::select()
{
    // The table's columns are read when it is named: read while another
    // program held the database, there are none, and Qt's select says
    // only "Unable to find table". The table is asked again, so the failure
    // is the database's own (a lock, a damaged file), as every read tells it.
    if (record().isEmpty() && !tableName().isEmpty()) {
        QSqlQuery probe(database());
        const QString table = database().driver()->escapeIdentifier(tableName(), QSqlDriver::TableName);
        if (!probe.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table))) {
            qDebug() << "select failed: the columns of" << tableName() << "not read:" << probe.lastError().text();
            DatabaseHealth::instance().noteFailure(probe.lastError(), database());
            setLastError(probe.lastError());
            return false;
        }
    }
    // Without values (or after a plain setFilter) the model selects as
    // every table model does.
    if (m_bound.values.isEmpty() || filter() != m_bound.text)
        return QSqlTableModel::select();
    const QString statement = selectStatement();
    if (statement.isEmpty())
        return false;
    // Changes not yet submitted go, as a select drops them.
    revertAll();
    QSqlQuery query(database());
    bool ok = query.prepare(statement);
    for (const QVariant &value : qAsConst(m_bound.values))
        query.addBindValue(value);
    ok = ok && query.exec();
    if (!ok) {
        // The statement is logged, never the values (a search text).
        qDebug() << "select failed:" << statement << query.lastError().text();
        DatabaseHealth::instance().noteFailure(query.lastError(), database());
    }
    setQuery(query);
    return ok && !lastError().isValid();
}

bool BoundTableModel::canFetchMore(const QModelIndex &parent) const
{
    return !LockWait::instance().inWait() && QSqlTableModel::canFetchMore(parent);
}

} // namespace storage

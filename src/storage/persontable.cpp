// The statements on table Person: lookups, the register's inserts (one
// person, or a file's worth in one transaction), the edit that carries into
// the person's results, and deletion.
#include "persontable.h"
#include "databasehealth.h"

#include "resulttable.h"
#include "tablesupport.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace storage {

namespace {

// The order fromRow() reads by position: ID at 0, then the ten texts.
const QString columns = QStringLiteral("ID,UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone,Note");

PersonRecord fromRow(const QSqlQuery &q)
{
    PersonRecord p;
    p.id = q.value(0).toInt();
    // The ten texts in column order, so value(i + 1) fills texts[i]: value(3) lands in name.
    QString *const texts[] = {&p.uuid,     &p.uid,      &p.name,   &p.sex,   &p.birthYear,
                              &p.birthMonth, &p.birthDay, &p.height, &p.phone, &p.note};
    for (int i = 0; i < 10; ++i)
        *texts[i] = q.value(i + 1).toString();
    return p;
}

QSqlQuery reader(const QSqlDatabase &db)
{
    // Forward-only lets the driver step through the rows without keeping them for going back.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    return q;
}

// ID is left out: the database gives it.
const QString insertStatement = QStringLiteral("INSERT INTO Person (UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,"
                                               "Height,Phone,Note) VALUES (?,?,?,?,?,?,?,?,?,?)");

QVariantList insertValues(const PersonRecord &p)
{
    // In the order of insertStatement's placeholders.
    return {p.uuid, p.uid, p.name, p.sex, p.birthYear, p.birthMonth, p.birthDay, p.height, p.phone, p.note};
}

} // namespace

PersonTable::PersonTable(const QSqlDatabase &db)
    : m_db(db)
{
}

std::optional<PersonRecord> PersonTable::find(const QString &uid, QString *error) const
{
    const ReadOutcome<PersonRecord> read = lookUp(uid);
    // A failed read and no such person both give std::nullopt; only the text in `error`, when
    // given, says which.
    if (read.failed() && error)
        *error = read.error;
    return read.found() ? std::optional<PersonRecord>(read.value) : std::nullopt;
}

ReadOutcome<PersonRecord> PersonTable::lookUp(const QString &uid) const
{
    const QString statement =
        QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Person WHERE UID = ? ORDER BY ID LIMIT 1");
    QSqlQuery q = reader(m_db);
    QString error;
    if (!runBound(q, statement, {uid}, &error))
        return ReadOutcome<PersonRecord>::failure(error);
    if (q.next())
        return ReadOutcome<PersonRecord>::foundValue(fromRow(q));
    // next() is false both at the end and on a failure; lastError() tells them apart.
    if (q.lastError().isValid()) {
        DatabaseHealth::instance().noteFailure(q.lastError(), m_db);
        return ReadOutcome<PersonRecord>::failure(q.lastError().text());
    }
    return ReadOutcome<PersonRecord>::none();
}

std::optional<bool> PersonTable::exists(const QString &uid, QString *error) const
{
    QSqlQuery q = reader(m_db);
    if (!runBound(q, QStringLiteral("SELECT 1 FROM Person WHERE UID = ?"), {uid}, error))
        return std::nullopt;
    return q.next();
}

std::optional<int> PersonTable::count(QString *error) const
{
    QSqlQuery q = reader(m_db);
    // No row back is taken as a failure too.
    if (!runBound(q, QStringLiteral("SELECT count(*) FROM Person"), {}, error) || !q.next())
        return std::nullopt;
    return q.value(0).toInt();
}

std::optional<QVector<PersonRecord>> PersonTable::all(QString *error) const
{
    QSqlQuery q = reader(m_db);
    if (!runBound(q, QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Person ORDER BY ID"), {}, error))
        return std::nullopt;
    QVector<PersonRecord> persons;
    while (q.next())
        persons << fromRow(q);
    return persons;
}

bool PersonTable::forEach(const std::function<bool(const PersonRecord &)> &each, QString *error) const
{
    QSqlQuery q = reader(m_db);
    if (!runBound(q, QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Person ORDER BY ID"), {}, error))
        return false;
    while (q.next()) {
        // `each` answering false ends the walk as a success, not as a failure.
        if (!each(fromRow(q)))
            return true;
    }
    // A failure met while stepping ends the loop like the last row, so it is checked here.
    if (q.lastError().isValid())
        return failWith(error, q.lastError().text());
    return true;
}

std::optional<QSet<QString>> PersonTable::knownUIDs(QString *error) const
{
    QSqlQuery q = reader(m_db);
    if (!runBound(q, QStringLiteral("SELECT UID FROM Person"), {}, error))
        return std::nullopt;
    QSet<QString> uids;
    // A UID registered twice appears once.
    while (q.next())
        uids.insert(q.value(0).toString());
    return uids;
}

bool PersonTable::insert(const PersonRecord &person, QString *error)
{
    QSqlQuery q(m_db);
    // One statement in no transaction of its own.
    return runBound(q, insertStatement, insertValues(person), error);
}

PersonTable::ManyInserted PersonTable::insertMany(const QVector<PersonRecord> &rows,
                                                  const std::function<bool(int index)> &afterRow)
{
    ManyInserted result;
    PersonInserter inserter(m_db);
    // Nothing began, so ok stays false and every count 0.
    if (!inserter.begin(&result.error))
        return result;
    for (int i = 0; i < rows.size(); ++i) {
        switch (inserter.add(rows.at(i), &result.error)) {
        case PersonInserter::Added::Failed:
            // Nothing of this transaction is kept, so the count goes back to 0; the inserter goes
            // without a commit.
            result.inserted = 0;
            return result; // rolled back
        case PersonInserter::Added::Duplicate:
            ++result.duplicates;
            break;
        case PersonInserter::Added::Inserted:
            ++result.inserted;
            break;
        }
        // Asked after the row is counted: with 5 rows and a stop at index 1, rows 0 and 1 are
        // committed, ok and cancelled both true.
        if (afterRow && !afterRow(i)) {
            result.cancelled = true;
            break;
        }
    }
    if (!inserter.commit(&result.error)) {
        result.inserted = 0;
        return result;
    }
    result.ok = true;
    return result;
}

bool PersonTable::update(const PersonRecord &p, QString *error)
{
    SqlTransaction transaction(m_db);
    if (!transaction.begin(error))
        return false;
    const QString statement = QStringLiteral(
        "UPDATE Person SET Name=?,Sex=?,BirthYear=?,BirthMonth=?,BirthDay=?,Height=?,Phone=?,Note=? WHERE UID=?");
    QSqlQuery q(m_db);
    if (!runBound(q, statement,
                  {p.name, p.sex, p.birthYear, p.birthMonth, p.birthDay, p.height, p.phone, p.note, p.uid}, error))
        return false;
    // Phone and note stay in Person; the six other values go to the results in the same
    // transaction, so a failure here returns before the commit and the Person change is not kept
    // either.
    if (!ResultTable(m_db).carryPerson(p.uid, {p.name, p.sex, p.birthYear, p.birthMonth, p.birthDay, p.height},
                                       error))
        return false;
    return transaction.commit(error);
}

PersonTable::Removed PersonTable::remove(const QList<int> &ids,
                                         const std::function<bool(int step, int total)> &beforeEach)
{
    Removed result;
    SqlTransaction transaction(m_db);
    if (!transaction.begin(&result.error))
        return result;
    QSqlQuery q(m_db);
    for (int k = 0; k < ids.size(); ++k) {
        // With ids {7,9,12} and a stop at step 2, only 7 is deleted; ok and cancelled are both
        // true.
        if (beforeEach && !beforeEach(k + 1, ids.size())) {
            result.cancelled = true;
            break;
        }
        if (!runBound(q, QStringLiteral("DELETE FROM Person WHERE ID = ?"), {ids.at(k)}, &result.error)) {
            // A failed delete returns before the commit, so none of the earlier deletes are kept.
            result.deleted = 0;
            return result;
        }
        // Counts each DELETE run, whether or not a row had that ID.
        ++result.deleted;
    }
    if (!transaction.commit(&result.error)) {
        result.deleted = 0;
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace storage

namespace storage {

PersonInserter::PersonInserter(const QSqlDatabase &db)
    : m_transaction(db)
    , m_check(db)
    , m_insert(db)
{
    // The check only reads the one row, so forward-only is enough.
    m_check.setForwardOnly(true);
}

bool PersonInserter::begin(QString *error)
{
    return m_transaction.begin(error);
}

PersonInserter::Added PersonInserter::add(const PersonRecord &person, QString *error)
{
    // The check runs inside the transaction, so it also finds a number this same transaction
    // inserted earlier: a number twice in one file counts once, then as a duplicate.
    if (!runBound(m_check, QStringLiteral("SELECT 1 FROM Person WHERE UID = ?"), {person.uid}, error))
        return Added::Failed;
    const bool registered = m_check.next();
    // Ends the check's read before the insert runs and before the next add() runs it again.
    m_check.finish();
    if (registered)
        return Added::Duplicate;
    if (!runBound(m_insert, insertStatement, insertValues(person), error))
        return Added::Failed;
    return Added::Inserted;
}

bool PersonInserter::commit(QString *error)
{
    return m_transaction.commit(error);
}

} // namespace storage

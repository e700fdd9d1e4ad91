// The statements on table Person: lookups, the register's inserts (one
// person, or a file's worth in one transaction), the edit that carries into
// the person's results, and deletion.
#include "persontable.h"

#include "resulttable.h"
#include "tablesupport.h"

#include <QDebug>
#include <QSqlQuery>
#include <QSqlRecord>

namespace storage {

namespace {

const QString columns = QStringLiteral("ID,UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height,Phone,Note");

PersonRecord fromRow(const QSqlQuery &q)
{
    PersonRecord p;
    p.id = q.value(0).toInt();
    QString *const texts[] = {&p.uuid,     &p.uid,      &p.name,   &p.sex,   &p.birthYear,
                              &p.birthMonth, &p.birthDay, &p.height, &p.phone, &p.note};
    for (int i = 0; i < 10; ++i)
        *texts[i] = q.value(i + 1).toString();
    return p;
}

QSqlQuery reader(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    return q;
}

const QString insertStatement = QStringLiteral("INSERT INTO Person (UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,"
                                               "Height,Phone,Note) VALUES (?,?,?,?,?,?,?,?,?,?)");

QVariantList insertValues(const PersonRecord &p)
{
    return {p.uuid, p.uid, p.name, p.sex, p.birthYear, p.birthMonth, p.birthDay, p.height, p.phone, p.note};
}

} // namespace

PersonTable::PersonTable(const QSqlDatabase &db)
    : m_db(db)
{
}

std::optional<PersonRecord> PersonTable::find(const QString &uid, QString *error) const
{
    const QString statement =
        QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Person WHERE UID = ? ORDER BY ID LIMIT 1");
    QSqlQuery q = reader(m_db);
    if (!runBound(q, statement, {uid}, error) || !q.next())
        return std::nullopt;
    return fromRow(q);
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

std::optional<QSet<QString>> PersonTable::knownUIDs(QString *error) const
{
    QSqlQuery q = reader(m_db);
    if (!runBound(q, QStringLiteral("SELECT UID FROM Person"), {}, error))
        return std::nullopt;
    QSet<QString> uids;
    while (q.next())
        uids.insert(q.value(0).toString());
    return uids;
}

bool PersonTable::insert(const PersonRecord &person, QString *error)
{
    QSqlQuery q(m_db);
    return runBound(q, insertStatement, insertValues(person), error);
}

PersonTable::ManyInserted PersonTable::insertMany(const QVector<PersonRecord> &rows,
                                                  const std::function<bool(int index)> &afterRow)
{
    ManyInserted result;
    SqlTransaction transaction(m_db);
    if (!transaction.begin(&result.error))
        return result;
    std::optional<QSet<QString>> registered = knownUIDs(&result.error);
    if (!registered)
        return result;
    QSqlQuery q(m_db);
    for (int i = 0; i < rows.size(); ++i) {
        const PersonRecord &p = rows.at(i);
        if (registered->contains(p.uid)) {
            ++result.duplicates;
        } else {
            if (!runBound(q, insertStatement, insertValues(p), &result.error)) {
                result.inserted = 0;
                return result; // rolled back
            }
            registered->insert(p.uid);
            ++result.inserted;
        }
        if (afterRow && !afterRow(i)) {
            result.cancelled = true;
            break;
        }
    }
    if (!transaction.commit(&result.error)) {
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
        if (beforeEach && !beforeEach(k + 1, ids.size())) {
            result.cancelled = true;
            break;
        }
        if (!runBound(q, QStringLiteral("DELETE FROM Person WHERE ID = ?"), {ids.at(k)}, &result.error)) {
            result.deleted = 0;
            return result;
        }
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

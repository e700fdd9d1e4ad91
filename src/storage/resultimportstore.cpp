// The statements of a result file's import: the person check, the two
// inserts and the read of a result stored before, prepared once and run for
// the lines inside one transaction.
#include "resultimportstore.h"

#include "resultcolumns.h"

namespace storage {

namespace {

const QString personCheck = QStringLiteral("SELECT 1 FROM Person WHERE UID = ?");
const QString personInsert = QStringLiteral(
    "INSERT INTO Person (UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height) VALUES (?,?,?,?,?,?,?,?)");

QString resultInsert()
{
    QStringList marks;
    for (int i = 0; i < ResultImportStore::columns().size(); ++i)
        marks << QStringLiteral("?");
    // The check and the insert in one statement (a table of an earlier
    // version may lack the key on TestID, so no conflict clause).
    return QStringLiteral("INSERT INTO Result (") + ResultImportStore::columns().join(QLatin1Char(','))
        + QStringLiteral(") SELECT ") + marks.join(QLatin1Char(','))
        + QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM Result WHERE TestID = ?)");
}

} // namespace

const QStringList &ResultImportStore::columns()
{
    // Every column in table order but the picture's path: an imported
    // result has no picture here.
    static const QStringList names = [] {
        QStringList n;
        for (int i = 0; i < ResultColumnCount; ++i) {
            if (ResultColumn(i) != ResultColumn::backupAddress)
                n << columnName(ResultColumn(i));
        }
        return n;
    }();
    return names;
}

ResultImportStore::ResultImportStore(const QSqlDatabase &db)
    : m_db(db)
    , m_transaction(db)
    , m_personCheck(db)
    , m_personInsert(db)
    , m_resultInsert(db)
    , m_resultRead(db)
{
    m_personCheck.setForwardOnly(true);
    m_resultRead.setForwardOnly(true);
}

bool ResultImportStore::begin(QString *error)
{
    return m_transaction.begin(error);
}

std::optional<bool> ResultImportStore::personRegistered(const QString &uid, QString *error)
{
    if (!runBound(m_personCheck, personCheck, {uid}, error))
        return std::nullopt;
    const bool registered = m_personCheck.next();
    m_personCheck.finish();
    return registered;
}

ResultImportStore::Added ResultImportStore::addResult(const QVector<QVariant> &values, QString *error)
{
    // A TestID stored already is no failure: the row stays as it is, and
    // no row is changed. The values are bound one by one as they stand (a
    // file of 200,000 lines binds 33 million).
    static const QString insert = resultInsert();
    static const int testID = columns().indexOf(columnName(ResultColumn::TestID));
    if (!prepareOnce(m_resultInsert, insert, error))
        return Added::Failed;
    for (const QVariant &value : values)
        m_resultInsert.addBindValue(value);
    m_resultInsert.addBindValue(values.value(testID));
    if (!runPrepared(m_resultInsert, error))
        return Added::Failed;
    return m_resultInsert.numRowsAffected() > 0 ? Added::Stored : Added::AlreadyStored;
}

bool ResultImportStore::addPerson(const PersonRecord &p, QString *error)
{
    return runBound(m_personInsert, personInsert,
                    {p.uuid, p.uid, p.name, p.sex, p.birthYear, p.birthMonth, p.birthDay, p.height}, error);
}

std::optional<QVector<QVariant>> ResultImportStore::storedResult(const QString &testID, QString *error)
{
    static const QString read =
        QStringLiteral("SELECT ") + columns().join(QLatin1Char(',')) + QStringLiteral(" FROM Result WHERE TestID = ?");
    if (!runBound(m_resultRead, read, {testID}, error))
        return std::nullopt;
    if (!m_resultRead.next()) {
        m_resultRead.finish();
        if (error)
            *error = QStringLiteral("no result %1").arg(testID);
        return std::nullopt;
    }
    QVector<QVariant> values;
    values.reserve(columns().size());
    for (int i = 0; i < columns().size(); ++i)
        values << m_resultRead.value(i);
    m_resultRead.finish();
    return values;
}

bool ResultImportStore::commit(QString *error)
{
    return m_transaction.commit(error);
}

} // namespace storage

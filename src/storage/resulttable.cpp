// The statements on table Result: inserting an evaluated row, finding
// TestIDs and measurements, reading rows for the window, the report and a
// person's history, the list search, deletions and the diagnosis.
#include "resulttable.h"

#include "tablesupport.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlError>

namespace storage {

namespace {

const QString testIdFormat = QStringLiteral("yyyyMMddhhmmss");

// The condition that leaves out the anonymous rows. A row without a name
// fails it too, as it always has.
QString anonymousCondition(ResultTable::AnonymousRows rows)
{
    return rows == ResultTable::AnonymousRows::Skipped ? QStringLiteral(" AND Name<>'*'") : QString();
}

// A query for reading rows once, front to back.
QSqlQuery reader(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    return q;
}

} // namespace

QString escapeLike(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

ResultTable::ResultTable(const QSqlDatabase &db)
    : m_db(db)
{
}

bool ResultTable::insert(const ResultValues &row, QString *error)
{
    QSqlQuery q(m_db);
    return runBound(q, resultInsertStatement(), resultRowValues(row), error);
}

bool ResultTable::remove(const QStringList &testIDs, QString *error)
{
    SqlTransaction transaction(m_db);
    if (!transaction.begin(error))
        return false;
    QSqlQuery q(m_db);
    for (const QString &testID : testIDs) {
        if (!runBound(q, QStringLiteral("DELETE FROM Result WHERE TestID = ?"), {testID}, error))
            return false; // rolled back
    }
    return transaction.commit(error);
}

bool ResultTable::carryPerson(const QString &uid, const PersonCarry &p, QString *error)
{
    const QString statement =
        QStringLiteral("UPDATE Result SET Name=?,Sex=?,BirthYear=?,BirthMonth=?,BirthDay=?,Height=? WHERE UID=?");
    QSqlQuery q(m_db);
    return runBound(q, statement, {p.name, p.sex, p.birthYear, p.birthMonth, p.birthDay, p.height, uid}, error);
}

bool ResultTable::storeDiagnosis(const QString &testID, const DiagnosisTexts &texts, QString *error)
{
    QSqlQuery q(m_db);
    return runBound(q, QStringLiteral("UPDATE Result SET Diagnosis = ?, Doctor = ? WHERE TestID = ?"),
                    {texts.diagnosis, texts.doctor, testID}, error);
}

bool ResultTable::storeDiagnosisText(const QString &testID, const QString &diagnosis, QString *error)
{
    QSqlQuery q(m_db);
    return runBound(q, QStringLiteral("UPDATE Result SET Diagnosis = ? WHERE TestID = ?"), {diagnosis, testID}, error);
}

std::optional<bool> ResultTable::isTaken(const QString &testID, QString *error) const
{
    QSqlQuery q = reader(m_db);
    if (!runBound(q, QStringLiteral("SELECT 1 FROM Result WHERE TestID = ?"), {testID}, error))
        return std::nullopt;
    return q.next();
}

std::optional<QString> ResultTable::firstFreeTestID(const QString &testID, QString *error) const
{
    QDateTime at = QDateTime::fromString(testID, testIdFormat);
    if (!at.isValid() || testID.size() != 14)
        return std::nullopt;
    QSqlQuery q = reader(m_db);
    // Bounded: a day's worth of seconds is far more than any clinic stores at once.
    for (int step = 0; step < 86400; ++step) {
        const QString candidate = at.toString(testIdFormat);
        if (!runBound(q, QStringLiteral("SELECT 1 FROM Result WHERE TestID = ?"), {candidate}, error))
            return std::nullopt;
        if (!q.next())
            return candidate;
        at = at.addSecs(1);
    }
    return std::nullopt;
}

const QStringList &ResultTable::measurementColumns()
{
    static const QStringList columns = [] {
        QStringList c = QStringLiteral("UID,DeviceType,TestDate,Weight,Fat,Bone,Protein,Water,ICW,ECW,Muscle,LBM,"
                                       "PBF,WHR,Edema,VFI,Subcutaneous_fat,Score")
                            .split(QLatin1Char(','));
        for (const char *segment : {"TR", "LA", "RA", "LL", "RL"})
            for (const char *part : {"_fat", "_bone", "_water"})
                c << QLatin1String(segment) + QLatin1String(part);
        for (int f = 0; f < FrequencyCount; ++f) {
            const QString kHz = QString::number(frequencyKHz(Frequency(f)));
            for (int s = 0; s < SegmentCount; ++s)
                c << segmentName(Segment(s)) + kHz;
            for (int ch = 1; ch <= ChannelCount; ++ch)
                c << QStringLiteral("T%1KCH%2").arg(kHz).arg(ch);
        }
        return c;
    }();
    return columns;
}

std::optional<QString> ResultTable::sameMeasurement(const ResultValues &row, QString *error) const
{
    QStringList conditions;
    QVariantList values;
    for (const QString &column : measurementColumns()) {
        conditions << column + QStringLiteral(" IS ?"); // null-safe: an empty text may be stored as NULL
        values << resultColumnValue(row, column);
    }
    const QString statement = QStringLiteral("SELECT TestID FROM Result WHERE ")
                              + conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" LIMIT 1");
    QSqlQuery q = reader(m_db);
    if (!runBound(q, statement, values, error) || !q.next())
        return std::nullopt;
    return q.value(0).toString();
}

std::optional<QString> ResultTable::newestTestID(const QString &uid, AnonymousRows rows, QString *error) const
{
    const QString statement = QStringLiteral("SELECT TestID FROM Result WHERE UID = ?") + anonymousCondition(rows)
                              + QStringLiteral(" ORDER BY TestID DESC LIMIT 1");
    QSqlQuery q = reader(m_db);
    if (!runBound(q, statement, {uid}, error) || !q.next())
        return std::nullopt;
    return q.value(0).toString();
}

std::optional<QSqlRecord> ResultTable::load(const QString &testID, QString *error) const
{
    QSqlQuery q = reader(m_db);
    if (!runBound(q, QStringLiteral("SELECT * FROM Result WHERE TestID = ? LIMIT 1"), {testID}, error) || !q.next())
        return std::nullopt;
    return q.record();
}

std::optional<QVector<QSqlRecord>> ResultTable::history(const QString &uid, AnonymousRows rows,
                                                        QString *error) const
{
    const QString statement = QStringLiteral("SELECT * FROM Result WHERE UID = ?") + anonymousCondition(rows)
                              + QStringLiteral(" ORDER BY TestID");
    QSqlQuery q = reader(m_db);
    if (!runBound(q, statement, {uid}, error))
        return std::nullopt;
    QVector<QSqlRecord> found;
    while (q.next())
        found << q.record();
    return found;
}

const QStringList &ResultTable::summaryColumns()
{
    static const QStringList columns = QStringLiteral(
        "UID,TestID,Name,Sex,Height,TestDate,Weight,Standard_weight,Weight_control,LBM,Body_age,Score,"
        "Water,Fat,PBF,Protein,Muscle,Bone,BMI,BMR,VFI,WHR,SMM,bodyType").split(QLatin1Char(','));
    return columns;
}

std::optional<QVariantList> ResultTable::summary(const QString &testID, QString *error) const
{
    const QString statement = QStringLiteral("SELECT ") + summaryColumns().join(QLatin1Char(','))
                              + QStringLiteral(" FROM Result WHERE TestID = ?");
    QSqlQuery q = reader(m_db);
    if (!runBound(q, statement, {testID}, error) || !q.next())
        return std::nullopt;
    QVariantList values;
    for (int i = 0; i < summaryColumns().size(); ++i)
        values << q.value(i);
    return values;
}

std::optional<DiagnosisTexts> ResultTable::diagnosis(const QString &testID, QString *error) const
{
    QSqlQuery q = reader(m_db);
    if (!runBound(q, QStringLiteral("SELECT Diagnosis, Doctor FROM Result WHERE TestID = ?"), {testID}, error)
        || !q.next())
        return std::nullopt;
    return DiagnosisTexts{q.value(0).toString(), q.value(1).toString()};
}

const QStringList &ResultTable::searchableColumns()
{
    static const QStringList columns = {QStringLiteral("UID"), QStringLiteral("Name")};
    return columns;
}

const QStringList &ResultTable::searchListColumns()
{
    static const QStringList columns = QStringLiteral(
        "UID,TestID,Name,BirthYear,Sex,TestDate,Height,Weight,Water,Fat,PBF,Bone,Protein,Muscle,BMI,Body_age,"
        "bodyType,Score,LA_muscle,RA_muscle,TR_muscle,LL_muscle,RL_muscle,LA_fat,RA_fat,TR_fat,LL_fat,RL_fat,"
        "Edema,LA_edema,RA_edema,TR_edema,LL_edema,RL_edema,LA_water,RA_water,TR_water,LL_water,RL_water,"
        "LA_ECW,RA_ECW,TR_ECW,LL_ECW,RL_ECW").split(QLatin1Char(','));
    return columns;
}

std::optional<QSqlQuery> ResultTable::search(const QString &column, const QString &typed, QString *error) const
{
    if (!searchableColumns().contains(column)) {
        const QString refused = QStringLiteral("results cannot be searched by column \"%1\"").arg(column);
        qWarning() << refused;
        failWith(error, refused);
        return std::nullopt;
    }
    const QString statement = QStringLiteral("SELECT ") + searchListColumns().join(QLatin1Char(','))
                              + QStringLiteral(" FROM Result WHERE %1 LIKE ? ESCAPE '\\'").arg(column);
    QSqlQuery q(m_db);
    if (!runBound(q, statement, {escapeLike(typed) + QLatin1Char('%')}, error))
        return std::nullopt;
    return q;
}

} // namespace storage

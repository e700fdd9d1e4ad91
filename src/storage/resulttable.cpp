// The statements on table Result: inserting an evaluated row, finding
// TestIDs and measurements, reading rows for the window, the report and a
// person's history, the list search, deletions and the diagnosis.
#include "resulttable.h"

#include <cmath>

#include "tablesupport.h"
#include "testids.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlError>

namespace storage {

namespace {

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

// The instrument time kept for a deleted result goes with it, so a later
// result under the same TestID never takes it for its own. A database that
// has no such table has nothing to forget.
void forgetInstrumentTime(const QSqlDatabase &db, const QString &testID)
{
    QSqlQuery q(db);
    if (q.prepare(QStringLiteral("DELETE FROM InstrumentTime WHERE TestID = ?"))) {
        q.addBindValue(testID);
        q.exec();
    }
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

bool ResultTable::insert(const ResultValues &row, const QString &instrumentTime, QString *error)
{
    if (instrumentTime.isEmpty())
        return insert(row, error);
    SqlTransaction transaction(m_db);
    if (!transaction.begin(error))
        return false;
    QSqlQuery q(m_db);
    if (!runBound(q, resultInsertStatement(), resultRowValues(row), error))
        return false; // rolled back
    QSqlQuery t(m_db);
    if (!runBound(t, QStringLiteral("INSERT OR REPLACE INTO InstrumentTime (TestID, Time) VALUES (?, ?)"),
                  {row.TestID, instrumentTime}, error))
        return false;
    return transaction.commit(error);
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
        forgetInstrumentTime(m_db, testID);
    }
    return transaction.commit(error);
}

ResultTable::Removed ResultTable::removeEach(const QStringList &testIDs,
                                             const std::function<bool(int step, int total)> &beforeEach)
{
    Removed result;
    SqlTransaction transaction(m_db);
    if (!transaction.begin(&result.error))
        return result;
    QSqlQuery q(m_db);
    for (const QString &testID : testIDs) {
        if (beforeEach && !beforeEach(result.handled + 1, testIDs.size())) {
            result.cancelled = true;
            break;
        }
        if (!runBound(q, QStringLiteral("DELETE FROM Result WHERE TestID = ?"), {testID}, &result.error)) {
            result.deleted = 0;
            return result; // rolled back
        }
        result.deleted += qMax(0, q.numRowsAffected());
        forgetInstrumentTime(m_db, testID);
        ++result.handled;
    }
    if (!transaction.commit(&result.error)) {
        result.deleted = 0;
        return result;
    }
    result.ok = true;
    return result;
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
    // Counted on as calendar time: every second follows the one before,
    // whatever the local zone does at that hour.
    std::optional<QDateTime> at = testids::timeOf(testID);
    if (!at)
        return std::nullopt;
    QSqlQuery q = reader(m_db);
    // Bounded: a day's worth of seconds is far more than any clinic stores at once.
    for (int step = 0; step < 86400; ++step) {
        const QString candidate = testids::textOf(*at);
        if (!runBound(q, QStringLiteral("SELECT 1 FROM Result WHERE TestID = ?"), {candidate}, error))
            return std::nullopt;
        if (!q.next())
            return candidate;
        at = at->addSecs(1);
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
    return sameMeasurement(row, QString(), error);
}

std::optional<QString> ResultTable::sameMeasurement(const ResultValues &row, const QString &instrumentTime,
                                                    QString *error) const
{
    QStringList conditions;
    QVariantList values;
    for (const QString &column : measurementColumns()) {
        conditions << column + QStringLiteral(" IS ?"); // null-safe: an empty text may be stored as NULL
        values << resultColumnValue(row, column);
    }
    if (!instrumentTime.isEmpty()) {
        conditions << QStringLiteral("IFNULL((SELECT Time FROM InstrumentTime WHERE InstrumentTime.TestID = "
                                     "Result.TestID), ?) = ?");
        values << instrumentTime << instrumentTime;
    }
    const QString statement = QStringLiteral("SELECT TestID FROM Result WHERE ")
                              + conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" LIMIT 1");
    QSqlQuery q = reader(m_db);
    if (!runBound(q, statement, values, error) || !q.next())
        return std::nullopt;
    return q.value(0).toString();
}

std::optional<QString> ResultTable::instrumentTime(const QString &testID, QString *error) const
{
    QSqlQuery q = reader(m_db);
    if (!runBound(q, QStringLiteral("SELECT Time FROM InstrumentTime WHERE TestID = ?"), {testID}, error) || !q.next())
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

std::optional<ResultValues> ResultTable::loadValues(const QString &testID, QString *error) const
{
    const std::optional<QSqlRecord> row = load(testID, error);
    if (!row)
        return std::nullopt;
    return resultValuesFromRecord(*row);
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

std::optional<QVector<QSqlRecord>> ResultTable::trend(const QString &uid, int count, QString *error) const
{
    QSqlQuery q = reader(m_db);
    if (!runBound(q, QStringLiteral("SELECT Weight,SMM,PBF FROM Result WHERE UID = ? ORDER BY TestID DESC LIMIT ?"),
                  {uid, count}, error))
        return std::nullopt;
    QVector<QSqlRecord> found;
    while (q.next())
        found.prepend(q.record());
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

namespace storage {

ResultValues resultValuesFromRecord(const QSqlRecord &record)
{
    ResultValues r;
    auto has = [&](const QString &name) { return record.indexOf(name) >= 0; };
    auto num = [&](const QString &name) {
        bool ok = false;
        const double v = record.value(name).toDouble(&ok);
        return ok ? v : 0.0;
    };
    auto whole = [&](const QString &name) { return int(std::trunc(num(name))); };
    auto text = [&](const QString &name) { return record.value(name).toString(); };

    for (const auto &t : {std::make_pair("UUID", &ResultValues::UUID), std::make_pair("UID", &ResultValues::UID),
                          std::make_pair("Name", &ResultValues::Name), std::make_pair("Sex", &ResultValues::Sex),
                          std::make_pair("TestDate", &ResultValues::TestDate),
                          std::make_pair("TestID", &ResultValues::TestID),
                          std::make_pair("BodyType", &ResultValues::BodyType),
                          std::make_pair("DeviceType", &ResultValues::DeviceType),
                          std::make_pair("Doctor", &ResultValues::Doctor),
                          std::make_pair("backupAddress", &ResultValues::backupAddress),
                          std::make_pair("Diagnosis", &ResultValues::Diagnosis)})
        r.*(t.second) = text(QLatin1String(t.first));
    static const struct { const char *name; double ResultValues::*m; } numbers[] = {
        {"Fat", &ResultValues::Fat}, {"Bone", &ResultValues::Bone}, {"Protein", &ResultValues::Protein},
        {"Water", &ResultValues::Water}, {"ICW", &ResultValues::ICW}, {"ECW", &ResultValues::ECW},
        {"Muscle", &ResultValues::Muscle}, {"LBM", &ResultValues::LBM}, {"Height", &ResultValues::Height},
        {"Weight", &ResultValues::Weight}, {"Standard_weight", &ResultValues::Standard_weight},
        {"Weight_control", &ResultValues::Weight_control}, {"Fat_control", &ResultValues::Fat_control},
        {"Muscle_control", &ResultValues::Muscle_control}, {"PBF", &ResultValues::PBF}, {"SMM", &ResultValues::SMM},
        {"BMI", &ResultValues::BMI}, {"WHR", &ResultValues::WHR}, {"BMR", &ResultValues::BMR},
        {"Edema", &ResultValues::Edema}, {"VFI", &ResultValues::VFI},
        {"Subcutaneous_fat", &ResultValues::Subcutaneous_fat}, {"Score", &ResultValues::Score},
        {"OH", &ResultValues::OH}, {"DW", &ResultValues::DW},
    };
    for (const auto &n : numbers)
        r.*(n.m) = num(QLatin1String(n.name));
    r.BirthYear = whole(QStringLiteral("BirthYear"));
    r.Body_age = whole(QStringLiteral("Body_age"));
    r.evaluationAge = r.Body_age;
    r.LiverRisk = whole(QStringLiteral("LiverRisk"));
    r.Uploaded = record.value(QStringLiteral("Uploaded")).toBool();
    const QString asmi = text(QStringLiteral("ASMI")).trimmed();
    r.hasASMI = !asmi.isEmpty() && has(QStringLiteral("ASMI"));
    r.ASMI = num(QStringLiteral("ASMI"));

    static const struct { const char *suffix; double SegmentValues::*m; } parts[] = {
        {"_fat", &SegmentValues::fat},     {"_muscle", &SegmentValues::muscle}, {"_bone", &SegmentValues::bone},
        {"_water", &SegmentValues::water}, {"_LBM", &SegmentValues::LBM},       {"_edema", &SegmentValues::edema},
        {"_ICW", &SegmentValues::ICW},     {"_ECW", &SegmentValues::ECW},
    };
    for (int s = 0; s < SegmentCount; ++s) {
        for (const auto &p : parts)
            r.segment[s].*(p.m) = num(segmentName(Segment(s)) + QLatin1String(p.suffix));
    }
    for (int f = 0; f < FrequencyCount; ++f) {
        for (int s = 0; s < SegmentCount; ++s)
            r.impedance[f][s] = num(segmentName(Segment(s)) + QString::number(frequencyKHz(Frequency(f))));
        for (int ch = 0; ch < ChannelCount; ++ch)
            r.channel[f][ch] = num(QStringLiteral("T%1KCH%2").arg(frequencyKHz(Frequency(f))).arg(ch + 1));
    }
    static const struct { const char *name; Range Ranges::*m; } ranges[] = {
        {"Weight", &Ranges::Weight}, {"Water", &Ranges::Water},   {"ICW", &Ranges::ICW},   {"ECW", &Ranges::ECW},
        {"Edema", &Ranges::Edema},   {"Protein", &Ranges::Protein}, {"Bone", &Ranges::Bone}, {"Fat", &Ranges::Fat},
        {"PBF", &Ranges::PBF},       {"Muscle", &Ranges::Muscle}, {"SMM", &Ranges::SMM},   {"BMI", &Ranges::BMI},
        {"WHR", &Ranges::WHR},
    };
    for (const auto &rg : ranges) {
        (r.ranges.*(rg.m)).Max = num(QLatin1String(rg.name) + QLatin1String("_Max"));
        (r.ranges.*(rg.m)).Min = num(QLatin1String(rg.name) + QLatin1String("_Min"));
    }
    return r;
}

} // namespace storage

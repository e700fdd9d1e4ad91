// The statements on table Result: inserting an evaluated row, finding
// TestIDs and measurements, reading rows for the window, the report and a
// person's history, the list search, deletions and the diagnosis.
#include "resulttable.h"

#include <cmath>

#include "resultfields.h"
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
    // SQL compares a NULL Name as unknown, so such rows drop out along with the anonymous "*".
    return rows == ResultTable::AnonymousRows::Skipped ? QStringLiteral(" AND Name<>'*'") : QString();
}

// A query for reading rows once, front to back.
QSqlQuery reader(const QSqlDatabase &db)
{
    // Forward-only lets the driver skip keeping earlier rows for going back; these readers only
    // call next().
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
    // When prepare fails, for example because the table does not exist, nothing runs. The exec
    // result is ignored, so a failed time deletion never undoes the Result deletion.
    if (q.prepare(QStringLiteral("DELETE FROM InstrumentTime WHERE TestID = ?"))) {
        q.addBindValue(testID);
        q.exec();
    }
}

} // namespace

// Puts a backslash before each backslash, "%" and "_". For example, "50%_a" becomes "50\%\_a".
// This pairs with the ESCAPE '\' of the statements that use it.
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

// A single statement with no transaction of its own; its values come in the same order as
// resultInsertStatement's columns.
bool ResultTable::insert(const ResultValues &row, QString *error)
{
    QSqlQuery q(m_db);
    return runBound(q, resultInsertStatement(), resultRowValues(row), error);
}

bool ResultTable::insert(const ResultValues &row, const QString &instrumentTime, QString *error)
{
    // With no instrument time there is nothing to keep together, so the plain insert is enough.
    if (instrumentTime.isEmpty())
        return insert(row, error);
    SqlTransaction transaction(m_db);
    if (!transaction.begin(error))
        return false;
    // Returning before commit leaves the transaction uncommitted, so neither the row nor its time
    // remains.
    if (!insertWithin(row, instrumentTime, error))
        return false; // rolled back
    return transaction.commit(error);
}

// The caller must already hold a transaction. INSERT OR REPLACE overwrites any time already kept
// for the same TestID.
bool ResultTable::insertWithin(const ResultValues &row, const QString &instrumentTime, QString *error)
{
    QSqlQuery q(m_db);
    if (!runBound(q, resultInsertStatement(), resultRowValues(row), error))
        return false;
    if (instrumentTime.isEmpty())
        return true;
    QSqlQuery t(m_db);
    return runBound(t, QStringLiteral("INSERT OR REPLACE INTO InstrumentTime (TestID, Time) VALUES (?, ?)"),
                    {row.TestID, instrumentTime}, error);
}

// All or nothing: one failed deletion returns before commit. A TestID that matches no row is not
// an error.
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

// beforeEach receives the 1-based step and the total; returning false stops the loop. Rows deleted
// before a cancel are still committed, and ok is set.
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
        // numRowsAffected can be -1 when the driver cannot tell, so it is clamped to 0. A repeated
        // TestID adds 0 the second time.
        result.deleted += qMax(0, q.numRowsAffected());
        forgetInstrumentTime(m_db, testID);
        ++result.handled;
    }
    // A failed commit keeps nothing, so the count is reset to 0.
    if (!transaction.commit(&result.error)) {
        result.deleted = 0;
        return result;
    }
    result.ok = true;
    return result;
}

// Changes every result row of this UID, not just the newest one.
bool ResultTable::carryPerson(const QString &uid, const PersonCarry &p, QString *error)
{
    const QString statement =
        QStringLiteral("UPDATE Result SET Name=?,Sex=?,BirthYear=?,BirthMonth=?,BirthDay=?,Height=? WHERE UID=?");
    QSqlQuery q(m_db);
    return runBound(q, statement, {p.name, p.sex, p.birthYear, p.birthMonth, p.birthDay, p.height, uid}, error);
}

// Writes both texts; storeDiagnosisText below leaves Doctor as it is.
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

// nullopt means the query failed; otherwise the result says whether any row has this TestID.
std::optional<bool> ResultTable::isTaken(const QString &testID, QString *error) const
{
    QSqlQuery q = reader(m_db);
    if (!runBound(q, QStringLiteral("SELECT 1 FROM Result WHERE TestID = ?"), {testID}, error))
        return std::nullopt;
    return q.next();
}

// Returns testID itself when it is free, else the next free second. For example, if …120000 is
// taken and …120001 is free, the answer is …120001. A TestID that timeOf cannot read gives nullopt
// without writing error.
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

// These are the columns two rows must share to count as the same measurement: identification,
// whole-body values, fat, bone and water of each segment, and every impedance and channel. Name
// and TestID are not among them.
const QStringList &ResultTable::measurementColumns()
{
    static const QStringList columns = [] {
        using C = ResultColumn;
        QStringList c = columnNames({C::UID, C::DeviceType, C::TestDate, C::Weight, C::Fat, C::Bone, C::Protein,
                                     C::Water, C::ICW, C::ECW, C::Muscle, C::LBM, C::PBF, C::WHR, C::Edema, C::VFI,
                                     C::Subcutaneous_fat, C::Score});
        for (Segment segment : {TR, LA, RA, LL, RL})
            for (SegmentPart part : {PartFat, PartBone, PartWater})
                c << columnName(segmentColumn(segment, part));
        for (int f = 0; f < FrequencyCount; ++f) {
            for (int s = 0; s < SegmentCount; ++s)
                c << columnName(impedanceColumn(Frequency(f), Segment(s)));
            for (int ch = 1; ch <= ChannelCount; ++ch)
                c << columnName(channelColumn(Frequency(f), ch));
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
    // Each value is bound in its stored form, formatted by f1 or f2, so it compares equal to what
    // insert wrote for the same row.
    for (const QString &column : measurementColumns()) {
        conditions << column + QStringLiteral(" IS ?"); // null-safe: an empty text may be stored as NULL
        values << resultColumnValue(row, column);
    }
    if (!instrumentTime.isEmpty()) {
        // A stored row with no kept time takes the given time from IFNULL and matches any time. A
        // row with a kept time must equal it. That is why instrumentTime is bound twice.
        conditions << QStringLiteral("IFNULL((SELECT Time FROM InstrumentTime WHERE InstrumentTime.TestID = "
                                     "Result.TestID), ?) = ?");
        values << instrumentTime << instrumentTime;
    }
    const QString statement = QStringLiteral("SELECT TestID FROM Result WHERE ")
                              + conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" LIMIT 1");
    QSqlQuery q = reader(m_db);
    // Both a failed query and no match give nullopt; only a failure writes error.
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
    // The newest row is the greatest TestID in text order.
    const QString statement = QStringLiteral("SELECT TestID FROM Result WHERE UID = ?") + anonymousCondition(rows)
                              + QStringLiteral(" ORDER BY TestID DESC LIMIT 1");
    QSqlQuery q = reader(m_db);
    if (!runBound(q, statement, {uid}, error) || !q.next())
        return std::nullopt;
    return q.value(0).toString();
}

std::optional<QString> ResultTable::newestStoredTestID(QString *error) const
{
    QSqlQuery q = reader(m_db);
    if (!runBound(q, QStringLiteral("SELECT TestID FROM Result ORDER BY TestID DESC LIMIT 1"), {}, error)
        || !q.next())
        return std::nullopt;
    return q.value(0).toString();
}

std::optional<QSqlRecord> ResultTable::load(const QString &testID, QString *error) const
{
    QSqlQuery q = reader(m_db);
    // Takes every column, so the record carries whatever columns the table has.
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
    // Oldest first, in ascending TestID order.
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
    using C = ResultColumn;
    // Fetches the newest count rows. Prepending turns them back into oldest-first order; for
    // example, with count 3 over five rows, 5, 4, 3 are read and 3, 4, 5 are returned.
    const QString statement = QStringLiteral("SELECT %1 FROM Result WHERE UID = ? ORDER BY TestID DESC LIMIT ?")
                                  .arg(columnNames({C::Weight, C::SMM, C::PBF}).join(QLatin1Char(',')));
    if (!runBound(q, statement, {uid, count}, error))
        return std::nullopt;
    QVector<QSqlRecord> found;
    while (q.next())
        found.prepend(q.record());
    return found;
}

const QStringList &ResultTable::summaryColumns()
{
    using C = ResultColumn;
    static const QStringList columns =
        columnNames({C::UID, C::TestID, C::Name, C::Sex, C::Height, C::TestDate, C::Weight, C::Standard_weight,
                     C::Weight_control, C::LBM, C::Body_age, C::Score, C::Water, C::Fat, C::PBF, C::Protein,
                     C::Muscle, C::Bone, C::BMI, C::BMR, C::VFI, C::WHR, C::SMM, C::BodyType});
    return columns;
}

// The values come in summaryColumns order, one per column.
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
    const QString columns = columnNames({ResultColumn::Diagnosis, ResultColumn::Doctor}).join(QLatin1Char(','));
    const QString statement = QStringLiteral("SELECT %1 FROM Result WHERE TestID = ?").arg(columns);
    if (!runBound(q, statement, {testID}, error) || !q.next())
        return std::nullopt;
    // Diagnosis first, Doctor second, in the order of the SELECT.
    return DiagnosisTexts{q.value(0).toString(), q.value(1).toString()};
}

const QStringList &ResultTable::searchableColumns()
{
    static const QStringList columns = columnNames({ResultColumn::UID, ResultColumn::Name});
    return columns;
}

const QStringList &ResultTable::searchListColumns()
{
    static const QStringList columns = [] {
        using C = ResultColumn;
        QStringList c = columnNames({C::UID, C::TestID, C::Name, C::BirthYear, C::Sex, C::TestDate, C::Height,
                                     C::Weight, C::Water, C::Fat, C::PBF, C::Bone, C::Protein, C::Muscle, C::BMI,
                                     C::Body_age, C::BodyType, C::Score});
        // Each segment part goes left arm, right arm, trunk, left leg, right leg.
        auto segments = [&c](SegmentPart part) {
            for (Segment segment : {LA, RA, TR, LL, RL})
                c << columnName(segmentColumn(segment, part));
        };
        segments(PartMuscle);
        segments(PartFat);
        c << columnName(C::Edema);
        segments(PartEdema);
        segments(PartWater);
        segments(PartECW);
        return c;
    }();
    return columns;
}

std::optional<QSqlQuery> ResultTable::search(const QString &column, const QString &typed, QString *error) const
{
    // The column is written into the statement text, so only UID and Name get past this check.
    if (!searchableColumns().contains(column)) {
        const QString refused = QStringLiteral("results cannot be searched by column \"%1\"").arg(column);
        qWarning() << refused;
        failWith(error, refused);
        return std::nullopt;
    }
    const QString statement = QStringLiteral("SELECT ") + searchListColumns().join(QLatin1Char(','))
                              + QStringLiteral(" FROM Result WHERE %1 LIKE ? ESCAPE '\\'").arg(column);
    QSqlQuery q(m_db);
    // A prefix search: typed "Ann" matches names starting with "Ann". A "%" or "_" in the typed
    // text matches only itself.
    if (!runBound(q, statement, {escapeLike(typed) + QLatin1Char('%')}, error))
        return std::nullopt;
    // The query comes back active and positioned before its first row; the caller steps through
    // it.
    return q;
}

} // namespace storage

namespace storage {

// Reverses buildColumns: every column the insert writes is read back into its member. Text columns
// come through resultText, and numbers come through resultNumber.
ResultValues resultValuesFromRecord(const QSqlRecord &record)
{
    using C = ResultColumn;
    ResultValues r;
    auto num = [&](ResultColumn column) { return resultNumber(record, column); };
    // Whole numbers drop their fraction, so "35.9" gives 35.
    auto whole = [&](ResultColumn column) { return int(std::trunc(num(column))); };
    auto text = [&](ResultColumn column) { return resultText(record, column); };

    static const struct { ResultColumn column; QString ResultValues::*m; } texts[] = {
        {C::UUID, &ResultValues::UUID},         {C::UID, &ResultValues::UID},
        {C::Name, &ResultValues::Name},         {C::Sex, &ResultValues::Sex},
        {C::TestDate, &ResultValues::TestDate}, {C::TestID, &ResultValues::TestID},
        {C::BodyType, &ResultValues::BodyType}, {C::DeviceType, &ResultValues::DeviceType},
        {C::Doctor, &ResultValues::Doctor},     {C::backupAddress, &ResultValues::backupAddress},
        {C::Diagnosis, &ResultValues::Diagnosis},
    };
    for (const auto &t : texts)
        r.*(t.m) = text(t.column);
    static const struct { ResultColumn column; double ResultValues::*m; } numbers[] = {
        {C::Fat, &ResultValues::Fat}, {C::Bone, &ResultValues::Bone}, {C::Protein, &ResultValues::Protein},
        {C::Water, &ResultValues::Water}, {C::ICW, &ResultValues::ICW}, {C::ECW, &ResultValues::ECW},
        {C::Muscle, &ResultValues::Muscle}, {C::LBM, &ResultValues::LBM}, {C::Height, &ResultValues::Height},
        {C::Weight, &ResultValues::Weight}, {C::Standard_weight, &ResultValues::Standard_weight},
        {C::Weight_control, &ResultValues::Weight_control}, {C::Fat_control, &ResultValues::Fat_control},
        {C::Muscle_control, &ResultValues::Muscle_control}, {C::PBF, &ResultValues::PBF}, {C::SMM, &ResultValues::SMM},
        {C::BMI, &ResultValues::BMI}, {C::WHR, &ResultValues::WHR}, {C::BMR, &ResultValues::BMR},
        {C::Edema, &ResultValues::Edema}, {C::VFI, &ResultValues::VFI},
        {C::Subcutaneous_fat, &ResultValues::Subcutaneous_fat}, {C::Score, &ResultValues::Score},
        {C::OH, &ResultValues::OH}, {C::DW, &ResultValues::DW},
    };
    for (const auto &n : numbers)
        r.*(n.m) = num(n.column);
    r.BirthYear = whole(C::BirthYear);
    r.Body_age = whole(C::Body_age);
    // A stored body age is already what was written, so taking it as evaluationAge too makes a row
    // that is written again store the same value.
    r.evaluationAge = r.Body_age;
    r.LiverRisk = whole(C::LiverRisk);
    r.Uploaded = resultField(record, C::Uploaded).toBool();
    // An empty or blank ASMI text means the row had no ASMI; num still reads whatever number the
    // field gives.
    r.hasASMI = !text(C::ASMI).trimmed().isEmpty();
    r.ASMI = num(C::ASMI);

    // These loops mirror the segment, impedance, channel and range loops of buildColumns, with the
    // same indices and the same 1-based channel names.
    for (int s = 0; s < SegmentCount; ++s) {
        for (int part = PartFat; part <= PartECW; ++part)
            r.segment[s].*segmentMember(SegmentPart(part)) = num(segmentColumn(Segment(s), SegmentPart(part)));
    }
    for (int f = 0; f < FrequencyCount; ++f) {
        for (int s = 0; s < SegmentCount; ++s)
            r.impedance[f][s] = num(impedanceColumn(Frequency(f), Segment(s)));
        for (int ch = 0; ch < ChannelCount; ++ch)
            r.channel[f][ch] = num(channelColumn(Frequency(f), ch + 1));
    }
    for (int q = 0; q < RangeCount; ++q) {
        (r.ranges.*rangeMember(RangeOf(q))).Max = num(rangeColumn(RangeOf(q), RangeMax));
        (r.ranges.*rangeMember(RangeOf(q))).Min = num(rangeColumn(RangeOf(q), RangeMin));
    }
    return r;
}

} // namespace storage

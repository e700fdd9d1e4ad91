/*
 * Turns one stored result row and the checked result mapping into the statements that write it to
 * the remote table. makeUpdatedFields fixes the assignment order once. fieldValue converts each
 * stored value to the text that is bound, or to NULL, using fullForm for numbers. planWriteBack
 * assembles the check, insert, update and remove statements with positional placeholders, pairing
 * each placeholder with its value in the same order. logText renders a statement for the log.
 */
#include "writeback.h"

#include "privacy.h"
#include "resultcolumns.h"
#include "resultfields.h"

#include <QLocale>

#include <cmath>

namespace remotedb {

namespace {

using C = storage::ResultColumn;

QStringList makeUpdatedFields()
{
    using namespace storage;
    // UID is absent from this list, so planWriteBack can append it once at the end.
    QStringList f = columnNames({C::Diagnosis, C::Doctor, C::UUID, C::Name, C::Sex, C::BirthYear, C::TestDate,
                                 C::Fat, C::Bone, C::Protein, C::Water, C::ICW, C::ECW, C::Muscle, C::LBM,
                                 C::Height, C::Weight, C::Standard_weight, C::Weight_control, C::Fat_control,
                                 C::Muscle_control, C::PBF, C::SMM, C::BMI, C::WHR, C::BMR, C::Edema, C::VFI});
    // The composition goes trunk, left arm, right arm, left leg, right leg;
    // the rest right arm, left arm, trunk, right leg, left leg.
    for (Segment segment : {TR, LA, RA, LL, RL}) {
        // Segment-major with five parts each, unlike the mapping's part-major order; Edema, ICW
        // and ECW come further down.
        for (SegmentPart part : {PartFat, PartMuscle, PartBone, PartWater, PartLBM})
            f << columnName(segmentColumn(segment, part));
    }
    for (int frequency = 0; frequency < FrequencyCount; ++frequency) {
        for (int segment = 0; segment < SegmentCount; ++segment)
            f << columnName(impedanceColumn(Frequency(frequency), Segment(segment)));
    }
    f << columnNames({C::BodyType, C::LiverRisk});
    for (SegmentPart part : {PartEdema, PartICW, PartECW}) {
        for (int segment = 0; segment < SegmentCount; ++segment)
            f << columnName(segmentColumn(Segment(segment), part));
    }
    f << columnName(C::DeviceType);
    for (int frequency = 0; frequency < FrequencyCount; ++frequency) {
        for (int channel = 1; channel <= ChannelCount; ++channel)
            f << columnName(channelColumn(Frequency(frequency), channel));
    }
    f << columnNames({C::ASMI, C::OH, C::DW, C::Body_age, C::Score});
    for (int quantity = 0; quantity < RangeCount; ++quantity) {
        f << columnName(rangeColumn(RangeOf(quantity), RangeMax))
          << columnName(rangeColumn(RangeOf(quantity), RangeMin));
    }
    return f;
}

// Only these columns go out as stored text; every other column is parsed as a number.
bool isText(C column)
{
    switch (column) {
    case C::UUID:
    case C::UID:
    case C::Name:
    case C::Sex:
    case C::TestDate:
    case C::Diagnosis:
    case C::Doctor:
    case C::BodyType:
    case C::DeviceType:
        return true;
    default:
        return false;
    }
}

} // namespace

const QStringList &updatedFields()
{
    static const QStringList fields = makeUpdatedFields();
    return fields;
}

namespace {

// `value` in `format` with `digits` digits, or as many more as it takes to
// give `value` back: the form never drops what the stored number holds.
QString fullForm(double value, char format, int digits)
{
    // The C locale keeps the point whatever the UI language.
    const QLocale c = QLocale::c();
    QString text;
    // Tries more digits until the text reads back as exactly the same double. For example, 0.1+0.2
    // prints as "0.3" at six 'g' digits, does not compare equal, and reaches "0.30000000000000004"
    // at 17. If no count up to 17 matches, the 17-digit text is returned.
    for (int d = digits; d <= 17; ++d) {
        text = c.toString(value, format, d);
        bool ok = false;
        if (c.toDouble(text, &ok) == value && ok)
            break;
    }
    return text;
}

} // namespace

QString generalNumber(double value)
{
    return fullForm(value, 'g', 6);
}

QString twoDecimals(double value)
{
    return fullForm(value, 'f', 2);
}

QVariant fieldValue(const WriteBackRecord &record, const QString &field)
{
    if (field == QLatin1String("ImgFile")) // the mapping's own: the picture, no Result column
        return record.pictureName;
    C column;
    // A field that names no Result column is sent as a null string.
    if (!storage::findResultColumn(field, &column))
        return QVariant(QVariant::String);
    // TestID comes from the record itself, not from the stored row.
    if (column == C::TestID)
        return record.testID;
    const QVariant stored = storage::resultField(record.row, column);
    if (isText(column))
        return stored.isNull() ? QVariant(QVariant::String) : QVariant(stored.toString());
    // Numbers are sent as the local row keeps them: its stored text read back.
    const QString text = stored.toString().trimmed();
    bool ok = false;
    const double number = text.toDouble(&ok);
    // Empty text, unparsable text, infinity and NaN are all sent as NULL.
    if (text.isEmpty() || !ok || !std::isfinite(number))
        return QVariant(QVariant::String);
    // qRound64 rounds halves away from zero, so 1990.5 becomes "1991".
    if (column == C::BirthYear || column == C::LiverRisk || column == C::Body_age)
        return QString::number(qRound64(number));
    if (column == C::ASMI || column == C::OH || column == C::DW)
        return twoDecimals(number);
    return generalNumber(number);
}

QString Statement::logText() const
{
    QStringList shown;
    for (const QVariant &value : values)
        // An identity-card number (a person's number may be one) shows its last four characters only.
        shown << (value.isNull() ? QStringLiteral("NULL")
                                 : QLatin1Char('"') + maskIdNumbersIn(value.toString()) + QLatin1Char('"'));
    return text + QStringLiteral("  values: [") + shown.join(QStringLiteral(", ")) + QLatin1Char(']');
}

WriteBackPlan planWriteBack(const NameMap &results, const WriteBackRecord &record)
{
    WriteBackPlan plan;
    // These names are not checked again here; the caller must pass a usable map that names the
    // table and TestID.
    const QString table = remoteName(results.name(QStringLiteral("Resulttable")));
    const QString key = remoteName(results.name(storage::columnName(C::TestID)));
    const QString uidName = results.name(storage::columnName(C::UID));
    const QString pictureName = results.name(QStringLiteral("ImgFile"));

    // %1 appears twice, so the key column is both selected and compared.
    plan.check.text = QStringLiteral("SELECT %1 FROM %2 WHERE %1=?").arg(key, table);
    plan.check.values << record.testID;
    plan.remove.text = QStringLiteral("delete from %1 where %2=?").arg(table, key);
    plan.remove.values << record.testID;

    // Columns and values are appended in pairs, so each "?" lines up with its value whichever
    // optional names are mapped.
    QStringList columns{key};
    plan.insert.values << record.testID;
    if (!uidName.isEmpty()) {
        columns << remoteName(uidName);
        plan.insert.values << fieldValue(record, storage::columnName(C::UID));
    }
    if (!pictureName.isEmpty()) {
        columns << remoteName(pictureName);
        plan.insert.values << record.pictureName;
    }
    QStringList marks;
    // One placeholder per column; three columns give "?, ?, ?".
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    plan.insert.text = QStringLiteral("insert into %1 (%2) values (%3)")
                           .arg(table, columns.join(QLatin1Char(',')), marks.join(QStringLiteral(", ")));

    QStringList assignments;
    // Unmapped fields are skipped, so both the SET list and the values cover mapped fields only.
    for (const QString &field : updatedFields()) {
        const QString name = results.name(field);
        if (name.isEmpty())
            continue;
        assignments << remoteName(name) + QStringLiteral("=?");
        plan.update.values << fieldValue(record, field);
    }
    if (!uidName.isEmpty()) {
        assignments << remoteName(uidName) + QStringLiteral("=?");
        plan.update.values << fieldValue(record, storage::columnName(C::UID));
    }
    if (!assignments.isEmpty()) {
        plan.update.text = QStringLiteral("update %1 set %2 where %3=?")
                               .arg(table, assignments.join(QLatin1Char(',')), key);
        // The key's value goes last, matching the WHERE placeholder that follows every assignment.
        plan.update.values << record.testID;
    } else {
        // With nothing to assign, the text stays empty, so isEmpty() reports that there is no
        // update to run.
        plan.update.values.clear();
    }
    return plan;
}

} // namespace remotedb

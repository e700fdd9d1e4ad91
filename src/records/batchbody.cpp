/*
 * Turns stored results into the JSON objects of the batch upload. kMembers maps each JSON key to a
 * result column and a number form, and batchColumns() derives from it the column list that pages
 * are read with. batchIndex() gives each column's position in that list, so both batchObject()
 * overloads can hand objectOf() a lookup by column. batchBody() pages through a Selection of
 * TestIDs, reads each page with that column list and joins the objects into one array.
 */
#include "batchbody.h"

#include "resultcolumns.h"
#include "resultfields.h"
#include "resultkeys.h"
#include "resultqueries.h"
#include "selection.h"
#include "sexwords.h"

#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <functional>

namespace records {

namespace {

// How a column's value is written: as its text, in fixed notation with one or two decimals, in the
// general form, or as a whole number.
enum class Form { Text, Fixed1, Fixed2, General, Whole };

using C = storage::ResultColumn;

// One JSON key and the column and form its value comes from.
struct Member
{
    const char *key;
    C column;
    Form form;
};

// The members taken from a column, in the order they are made; the
// constants and the sex and body type are set apart.
const Member kMembers[] = {
    {"UUID", C::UUID, Form::Text},
    {"deviceType", C::DeviceType, Form::Text},
    {"UID", C::UID, Form::Text},
    {"memberid", C::UID, Form::Text},
    {"testID", C::TestID, Form::Text},
    {"testDate", C::TestDate, Form::Text},
    {"name", C::Name, Form::Text},
    {"birthYear", C::BirthYear, Form::Text},
    {"height", C::Height, Form::Text},
    {"Weight", C::Weight, Form::Fixed1},
    {"Fat", C::Fat, Form::Fixed1},
    {"Bone", C::Bone, Form::Fixed1},
    {"Protein", C::Protein, Form::Fixed1},
    {"Water", C::Water, Form::Fixed1},
    {"ICW", C::ICW, Form::Fixed1},
    {"ECW", C::ECW, Form::Fixed1},
    {"Muscle", C::Muscle, Form::Fixed1},
    {"LBM", C::LBM, Form::Fixed1},
    {"SMM", C::SMM, Form::Fixed1},
    {"PBF", C::PBF, Form::Fixed1},
    {"BMI", C::BMI, Form::Fixed1},
    {"BMR", C::BMR, Form::Fixed1},
    {"WHR", C::WHR, Form::Fixed2},
    {"Edema", C::Edema, Form::Fixed2},
    {"VFI", C::VFI, Form::General},
    {"BodyAge", C::Body_age, Form::Whole},
    {"Score", C::Score, Form::General},
    {"Standard_weight", C::Standard_weight, Form::Fixed1},
    {"Weight_control", C::Weight_control, Form::Fixed1},
    {"Fat_control", C::Fat_control, Form::Fixed1},
    {"Muscle_control", C::Muscle_control, Form::Fixed1},
    {"LiverRisk", C::LiverRisk, Form::Fixed1},
    {"TR_fat", C::TR_fat, Form::Fixed1},
    {"LA_fat", C::LA_fat, Form::Fixed1},
    {"RA_fat", C::RA_fat, Form::Fixed1},
    {"LL_fat", C::LL_fat, Form::Fixed1},
    {"RL_fat", C::RL_fat, Form::Fixed1},
    {"TR_water", C::TR_water, Form::Fixed1},
    {"LA_water", C::LA_water, Form::Fixed1},
    {"RA_water", C::RA_water, Form::Fixed1},
    {"LL_water", C::LL_water, Form::Fixed1},
    {"RL_water", C::RL_water, Form::Fixed1},
    {"TR_muscle", C::TR_muscle, Form::Fixed1},
    {"LA_muscle", C::LA_muscle, Form::Fixed1},
    {"RA_muscle", C::RA_muscle, Form::Fixed1},
    {"LL_muscle", C::LL_muscle, Form::Fixed1},
    {"RL_muscle", C::RL_muscle, Form::Fixed1},
    {"TR_bone", C::TR_bone, Form::Fixed1},
    {"LA_bone", C::LA_bone, Form::Fixed1},
    {"RA_bone", C::RA_bone, Form::Fixed1},
    {"LL_bone", C::LL_bone, Form::Fixed1},
    {"RL_bone", C::RL_bone, Form::Fixed1},
    {"WeightMax", C::Weight_Max, Form::Fixed1},
    {"WeightMin", C::Weight_Min, Form::Fixed1},
    {"FatMax", C::Fat_Max, Form::Fixed1},
    {"FatMin", C::Fat_Min, Form::Fixed1},
    {"BoneMax", C::Bone_Max, Form::Fixed1},
    {"BoneMin", C::Bone_Min, Form::Fixed1},
    {"ProteinMax", C::Protein_Max, Form::Fixed1},
    {"ProteinMin", C::Protein_Min, Form::Fixed1},
    {"WaterMax", C::Water_Max, Form::Fixed1},
    {"WaterMin", C::Water_Min, Form::Fixed1},
    {"MuscleMax", C::Muscle_Max, Form::Fixed1},
    {"MuscleMin", C::Muscle_Min, Form::Fixed1},
    {"SMMMax", C::SMM_Max, Form::Fixed1},
    {"SMMMin", C::SMM_Min, Form::Fixed1},
    {"PBFMax", C::PBF_Max, Form::Fixed1},
    {"PBFMin", C::PBF_Min, Form::Fixed1},
    {"BMIMax", C::BMI_Max, Form::Fixed1},
    {"BMIMin", C::BMI_Min, Form::Fixed1},
    {"WHRMax", C::WHR_Max, Form::Fixed1},
    {"WHRMin", C::WHR_Min, Form::Fixed1},
    {"EdemaMax", C::Edema_Max, Form::Fixed2},
    {"EdemaMin", C::Edema_Min, Form::Fixed2},
    {"ASMI", C::ASMI, Form::Fixed1},
    {"Diagnosis", C::Diagnosis, Form::Text},
};

// Every form but Text goes through the value's text, so an empty or non-numeric value becomes 0:
// Fixed1 makes "72.345" into "72.3" and "" into "0.0"; General makes "7.50" into "7.5" and "10"
// into "10"; Whole makes "" into "0".
QString formed(const QVariant &value, Form form)
{
    switch (form) {
    case Form::Text:
        return value.toString();
    case Form::Fixed1:
        return QString::number(value.toString().toDouble(), 'f', 1);
    case Form::Fixed2:
        return QString::number(value.toString().toDouble(), 'f', 2);
    case Form::General:
        return QString::number(value.toString().toDouble(), 'g', 6);
    case Form::Whole:
        return QString::number(value.toString().toInt());
    }
    // Reached only by a value outside the five forms.
    return QString();
}

// The body type code of a stored body type name; other texts unchanged.
QString bodyTypeCode(const QString &stored)
{
    static const char *const names[] = {"隐性肥胖型", "肌肉不足型", "消瘦型",     "脂肪过多型", "健康匀称型",
                                        "低脂肪型",   "肥胖型",     "超重肌肉型", "运动员型"};
    // The name at position i gives the code i + 1, so the first name gives "1" and the ninth gives
    // "9".
    for (int i = 0; i < 9; ++i) {
        if (stored == QString::fromUtf8(names[i]))
            return QString::number(i + 1);
    }
    return stored;
}

// The value of `column`, which a row read with batchColumns() holds at
// `index`: found there without a search among the names (a row of 80
// columns would otherwise be searched 80 times); any other row by the
// checked lookup.
QVariant valueOf(const QSqlRecord &row, int index, C column)
{
    // The name check keeps a row whose columns stand in another order, or a missing index (-1),
    // from being read at the wrong place.
    if (index >= 0 && index < row.count() && row.fieldName(index) == storage::columnName(column))
        return row.value(index);
    return storage::resultField(row, column);
}

} // namespace

// Listed once per column and built on the first call; "UID" and "memberid" read the same column,
// which is listed once.
const QStringList &batchColumns()
{
    static const QStringList columns = [] {
        QStringList names;
        for (const Member &m : kMembers) {
            const QString name = storage::columnName(m.column);
            if (!names.contains(name))
                names << name;
        }
        // Sex and BodyType are appended after the members' columns, because objectOf() converts
        // them on their own rather than through kMembers.
        return names << storage::columnNames({C::Sex, C::BodyType});
    }();
    return columns;
}

namespace {

// The object of a row whose value of each column `value` gives.
QJsonObject objectOf(const std::function<QVariant(C)> &value)
{
    QJsonObject o;
    o.insert(QStringLiteral("message"), QStringLiteral("DataUpload"));
    // Always an empty string; only "message" and this key precede the members.
    o.insert(QStringLiteral("deviceID"), QString());
    for (const Member &m : kMembers)
        o.insert(QLatin1String(m.key), formed(value(m.column), m.form));
    const QString sex = value(C::Sex).toString();
    // Empty or unknown text gives "2", like any word that isMale() rejects.
    o.insert(QStringLiteral("sex"),
             sexwords::isMale(sex) || sex == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2"));
    o.insert(QStringLiteral("BodyType"), bodyTypeCode(value(C::BodyType).toString()));
    // The VFI range is sent as these constants and is never read from the row.
    o.insert(QStringLiteral("VFI_Max"), QStringLiteral("10.0"));
    o.insert(QStringLiteral("VFI_Min"), QStringLiteral("5.0"));
    return o;
}

// Where each column stands in batchColumns().
int batchIndex(C column)
{
    // Built on the first call from batchColumns(), so it matches that list; a column not in it
    // gives -1.
    static const QHash<QString, int> at = [] {
        QHash<QString, int> indexes;
        const QStringList &columns = batchColumns();
        for (int i = 0; i < columns.size(); ++i)
            indexes.insert(columns.at(i), i);
        return indexes;
    }();
    return at.value(storage::columnName(column), -1);
}

} // namespace

QJsonObject batchObject(const QSqlRecord &row)
{
    // The row's own field names are checked, so a row read with other columns still finds its
    // values.
    return objectOf([&](C column) { return valueOf(row, batchIndex(column), column); });
}

QJsonObject batchObject(const QVector<QVariant> &values)
{
    // QVector::value() turns a missing position (-1, or a shorter row) into an empty QVariant,
    // which formed() writes as "" or as 0 in its form.
    return objectOf([&](C column) { return values.value(batchIndex(column)); });
}

QByteArray batchBody(const QStringList &testIDs, QString *error, const QSqlDatabase &db)
{
    QJsonArray array;
    // One reader serves every page; each page is read with the same column list that batchIndex()
    // assumes.
    storage::ResultPageReader reader(batchColumns(), db);
    int at = 0;
    const Selection selection(testIDs);
    // next() moves `at` past the page it returns, and an empty page ends the loop once every
    // TestID has been gone through.
    for (QVector<QByteArray> page = selection.next(&at, storage::kReadPageRows); !page.isEmpty();
         page = selection.next(&at, storage::kReadPageRows)) {
        QVector<QVector<QVariant>> rows;
        QString failure;
        if (!reader.read(page, &rows, &failure)) {
            if (error)
                *error = failure;
            qWarning() << "batch upload read failed:" << failure;
            // The loop stops at the first failed page, so the array keeps the objects of the pages
            // read before it.
            break;
        }
        for (const QVector<QVariant> &row : qAsConst(rows)) {
            // An empty row stands for a TestID without a stored result, and it gives no object.
            if (!row.isEmpty())
                array.append(batchObject(row));
        }
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace records

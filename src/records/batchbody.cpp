#include "batchbody.h"

#include "sexwords.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>

namespace records {

namespace {

enum class Form { Text, Fixed1, Fixed2, General, Whole };

struct Member
{
    const char *key;
    const char *column;
    Form form;
};

// The members taken from a column, in the order they are made; the
// constants and the sex and body type are set apart.
const Member kMembers[] = {
    {"UUID", "UUID", Form::Text},
    {"deviceType", "DeviceType", Form::Text},
    {"UID", "UID", Form::Text},
    {"memberid", "UID", Form::Text},
    {"testID", "TestID", Form::Text},
    {"testDate", "TestDate", Form::Text},
    {"name", "Name", Form::Text},
    {"birthYear", "BirthYear", Form::Text},
    {"height", "Height", Form::Text},
    {"Weight", "Weight", Form::Fixed1},
    {"Fat", "Fat", Form::Fixed1},
    {"Bone", "Bone", Form::Fixed1},
    {"Protein", "Protein", Form::Fixed1},
    {"Water", "Water", Form::Fixed1},
    {"ICW", "ICW", Form::Fixed1},
    {"ECW", "ECW", Form::Fixed1},
    {"Muscle", "Muscle", Form::Fixed1},
    {"LBM", "LBM", Form::Fixed1},
    {"SMM", "SMM", Form::Fixed1},
    {"PBF", "PBF", Form::Fixed1},
    {"BMI", "BMI", Form::Fixed1},
    {"BMR", "BMR", Form::Fixed1},
    {"WHR", "WHR", Form::Fixed2},
    {"Edema", "Edema", Form::Fixed2},
    {"VFI", "VFI", Form::General},
    {"BodyAge", "Body_age", Form::Whole},
    {"Score", "Score", Form::General},
    {"Standard_weight", "Standard_weight", Form::Fixed1},
    {"Weight_control", "Weight_control", Form::Fixed1},
    {"Fat_control", "Fat_control", Form::Fixed1},
    {"Muscle_control", "Muscle_control", Form::Fixed1},
    {"LiverRisk", "LiverRisk", Form::Fixed1},
    {"TR_fat", "TR_fat", Form::Fixed1},
    {"LA_fat", "LA_fat", Form::Fixed1},
    {"RA_fat", "RA_fat", Form::Fixed1},
    {"LL_fat", "LL_fat", Form::Fixed1},
    {"RL_fat", "RL_fat", Form::Fixed1},
    {"TR_water", "TR_water", Form::Fixed1},
    {"LA_water", "LA_water", Form::Fixed1},
    {"RA_water", "RA_water", Form::Fixed1},
    {"LL_water", "LL_water", Form::Fixed1},
    {"RL_water", "RL_water", Form::Fixed1},
    {"TR_muscle", "TR_muscle", Form::Fixed1},
    {"LA_muscle", "LA_muscle", Form::Fixed1},
    {"RA_muscle", "RA_muscle", Form::Fixed1},
    {"LL_muscle", "LL_muscle", Form::Fixed1},
    {"RL_muscle", "RL_muscle", Form::Fixed1},
    {"TR_bone", "TR_bone", Form::Fixed1},
    {"LA_bone", "LA_bone", Form::Fixed1},
    {"RA_bone", "RA_bone", Form::Fixed1},
    {"LL_bone", "LL_bone", Form::Fixed1},
    {"RL_bone", "RL_bone", Form::Fixed1},
    {"WeightMax", "Weight_Max", Form::Fixed1},
    {"WeightMin", "Weight_Min", Form::Fixed1},
    {"FatMax", "Fat_Max", Form::Fixed1},
    {"FatMin", "Fat_Min", Form::Fixed1},
    {"BoneMax", "Bone_Max", Form::Fixed1},
    {"BoneMin", "Bone_Min", Form::Fixed1},
    {"ProteinMax", "Protein_Max", Form::Fixed1},
    {"ProteinMin", "Protein_Min", Form::Fixed1},
    {"WaterMax", "Water_Max", Form::Fixed1},
    {"WaterMin", "Water_Min", Form::Fixed1},
    {"MuscleMax", "Muscle_Max", Form::Fixed1},
    {"MuscleMin", "Muscle_Min", Form::Fixed1},
    {"SMMMax", "SMM_Max", Form::Fixed1},
    {"SMMMin", "SMM_Min", Form::Fixed1},
    {"PBFMax", "PBF_Max", Form::Fixed1},
    {"PBFMin", "PBF_Min", Form::Fixed1},
    {"BMIMax", "BMI_Max", Form::Fixed1},
    {"BMIMin", "BMI_Min", Form::Fixed1},
    {"WHRMax", "WHR_Max", Form::Fixed1},
    {"WHRMin", "WHR_Min", Form::Fixed1},
    {"EdemaMax", "Edema_Max", Form::Fixed2},
    {"EdemaMin", "Edema_Min", Form::Fixed2},
    {"ASMI", "ASMI", Form::Fixed1},
    {"Diagnosis", "Diagnosis", Form::Text},
};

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
    return QString();
}

// The body type code of a stored body type name; other texts unchanged.
QString bodyTypeCode(const QString &stored)
{
    static const char *const names[] = {"隐性肥胖型", "肌肉不足型", "消瘦型",     "脂肪过多型", "健康匀称型",
                                        "低脂肪型",   "肥胖型",     "超重肌肉型", "运动员型"};
    for (int i = 0; i < 9; ++i) {
        if (stored == QString::fromUtf8(names[i]))
            return QString::number(i + 1);
    }
    return stored;
}

} // namespace

const QStringList &batchColumns()
{
    static const QStringList columns = QStringLiteral(
        "TestID,DeviceType,UUID,UID,Name,Sex,BirthYear,Height,TestDate,Weight,Fat,Bone,Protein,Water,ICW,ECW,Muscle,"
        "LBM,Standard_weight,Weight_control,Fat_control,Muscle_control,PBF,SMM,BMI,WHR,BMR,Edema,VFI,Body_age,"
        "Score,BodyType,LiverRisk,TR_fat,LA_fat,RA_fat,LL_fat,RL_fat,TR_water,LA_water,RA_water,LL_water,RL_water,"
        "TR_muscle,LA_muscle,RA_muscle,LL_muscle,RL_muscle,TR_bone,LA_bone,RA_bone,LL_bone,RL_bone,Weight_Max,"
        "Weight_Min,Fat_Max,Fat_Min,Bone_Max,Bone_Min,Protein_Max,Protein_Min,Water_Max,Water_Min,Muscle_Max,"
        "Muscle_Min,SMM_Max,SMM_Min,PBF_Max,PBF_Min,BMI_Max,BMI_Min,WHR_Max,WHR_Min,Edema_Max,Edema_Min,ASMI,"
        "Diagnosis")
                                          .split(QLatin1Char(','));
    return columns;
}

QJsonObject batchObject(const QSqlRecord &row)
{
    QJsonObject o;
    o.insert(QStringLiteral("message"), QStringLiteral("DataUpload"));
    o.insert(QStringLiteral("deviceID"), QString());
    for (const Member &m : kMembers)
        o.insert(QLatin1String(m.key), formed(row.value(QLatin1String(m.column)), m.form));
    const QString sex = row.value(QStringLiteral("Sex")).toString();
    o.insert(QStringLiteral("sex"),
             sexwords::isMale(sex) || sex == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2"));
    o.insert(QStringLiteral("BodyType"), bodyTypeCode(row.value(QStringLiteral("BodyType")).toString()));
    o.insert(QStringLiteral("VFI_Max"), QStringLiteral("10.0"));
    o.insert(QStringLiteral("VFI_Min"), QStringLiteral("5.0"));
    return o;
}

QByteArray batchBody(const QStringList &testIDs, QString *error, const QSqlDatabase &db)
{
    QJsonArray array;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString sql =
        QStringLiteral("SELECT ") + batchColumns().join(QLatin1Char(',')) + QStringLiteral(" FROM Result WHERE TestID=?");
    if (!query.prepare(sql)) {
        if (error)
            *error = query.lastError().text();
        qWarning() << "batch upload statement refused:" << query.lastError().text();
        return QByteArrayLiteral("[]");
    }
    for (const QString &testID : testIDs) {
        query.bindValue(0, testID);
        if (!query.exec()) {
            if (error)
                *error = query.lastError().text();
            qWarning() << "batch upload read failed:" << query.lastError().text();
            continue;
        }
        if (query.next())
            array.append(batchObject(query.record()));
        query.finish();
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace records

// The statements of a result file's import: the person and TestID checks
// and the two inserts, prepared once and run for every line inside one
// transaction.
#include "resultimportstore.h"

namespace storage {

namespace {

const QString personCheck = QStringLiteral("SELECT 1 FROM Person WHERE UID = ?");
const QString personInsert = QStringLiteral(
    "INSERT INTO Person (UUID,UID,Name,Sex,BirthYear,BirthMonth,BirthDay,Height) VALUES (?,?,?,?,?,?,?,?)");
const QString resultCheck = QStringLiteral("SELECT 1 FROM Result WHERE TestID = ?");

QString resultInsert()
{
    QStringList marks;
    for (int i = 0; i < ResultImportStore::columns().size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO Result (") + ResultImportStore::columns().join(QLatin1Char(','))
        + QStringLiteral(")VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace

const QStringList &ResultImportStore::columns()
{
    static const QStringList names = [] {
        QStringList n = QStringLiteral(
                            "UUID,UID,Name,Sex,BirthYear,TestDate,Fat,Bone,Protein,Water,ICW,ECW,Muscle,LBM,Height,"
                            "Weight,Standard_weight,Weight_control,Fat_control,Muscle_control,PBF,SMM,BMI,WHR,BMR,"
                            "Edema,VFI,Subcutaneous_fat,Body_age,Score,TR_fat,TR_muscle,TR_bone,TR_water,TR_LBM,"
                            "LA_fat,LA_muscle,LA_bone,LA_water,LA_LBM,RA_fat,RA_muscle,RA_bone,RA_water,RA_LBM,"
                            "LL_fat,LL_muscle,LL_bone,LL_water,LL_LBM,RL_fat,RL_muscle,RL_bone,RL_water,RL_LBM,"
                            "RA5,LA5,TR5,RL5,LL5,RA50,LA50,TR50,RL50,LL50,RA100,LA100,TR100,RL100,LL100,RA250,"
                            "LA250,TR250,RL250,LL250,RA500,LA500,TR500,RL500,LL500,BodyType,LiverRisk,RA_edema,"
                            "LA_edema,TR_edema,RL_edema,LL_edema,RA_ICW,LA_ICW,TR_ICW,RL_ICW,LL_ICW,RA_ECW,LA_ECW,"
                            "TR_ECW,RL_ECW,LL_ECW,Uploaded,TestID,DeviceType")
                            .split(QLatin1Char(','));
        for (int f : {5, 50, 100, 250, 500})
            for (int ch = 1; ch <= 6; ++ch)
                n << QStringLiteral("T%1KCH%2").arg(f).arg(ch);
        n << QStringLiteral("ASMI,OH,DW,Doctor,Weight_Max,Weight_Min,Water_Max,Water_Min,ICW_Max,ICW_Min,ECW_Max,"
                            "ECW_Min,Edema_Max,Edema_Min,Protein_Max,Protein_Min,Bone_Max,Bone_Min,Fat_Max,Fat_Min,"
                            "PBF_Max,PBF_Min,Muscle_Max,Muscle_Min,SMM_Max,SMM_Min,BMI_Max,BMI_Min,WHR_Max,WHR_Min,"
                            "Diagnosis,BirthMonth,BirthDay")
                 .split(QLatin1Char(','));
        return n;
    }();
    return names;
}

ResultImportStore::ResultImportStore(const QSqlDatabase &db)
    : m_db(db)
    , m_transaction(db)
    , m_personCheck(db)
    , m_personInsert(db)
    , m_resultCheck(db)
    , m_resultInsert(db)
    , m_testIdIndex(columns().indexOf(QStringLiteral("TestID")))
{
    m_personCheck.setForwardOnly(true);
    m_resultCheck.setForwardOnly(true);
}

bool ResultImportStore::begin(QString *error)
{
    return m_transaction.begin(error);
}

ResultImportStore::Added ResultImportStore::add(const QVariantList &values, const PersonRecord &person,
                                                bool *personAdded, QString *error)
{
    *personAdded = false;
    if (!runBound(m_personCheck, personCheck, {person.uid}, error))
        return Added::Failed;
    const bool registered = m_personCheck.next();
    m_personCheck.finish();
    if (!registered) {
        if (!runBound(m_personInsert, personInsert,
                      {person.uuid, person.uid, person.name, person.sex, person.birthYear, person.birthMonth,
                       person.birthDay, person.height},
                      error))
            return Added::Failed;
        *personAdded = true;
    }
    if (!runBound(m_resultCheck, resultCheck, {values.value(m_testIdIndex)}, error))
        return Added::Failed;
    const bool stored = m_resultCheck.next();
    m_resultCheck.finish();
    if (stored)
        return Added::AlreadyStored;
    static const QString insert = resultInsert();
    if (!runBound(m_resultInsert, insert, values, error))
        return Added::Failed;
    return Added::Stored;
}

bool ResultImportStore::commit(QString *error)
{
    return m_transaction.commit(error);
}

} // namespace storage
